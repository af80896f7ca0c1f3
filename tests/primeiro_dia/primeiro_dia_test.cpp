// A shop's first day, the way a clerk walks it, from the program's first
// start on a new database to its first sales: the steps run in order on the
// same database, each from the codes the ones before it left.
#include "primeiro_dia/primeiro_dia.h"

namespace teste_primeiro_dia_primeiro_dia_test {

using primeiro_dia::PrimeiroDia;

TEST_F(PrimeiroDia, DoBancoNovoAoCadastroDaLoja)
{
    ASSERT_NO_FATAL_FAILURE(entrarNaLojaNova());
    ASSERT_NO_FATAL_FAILURE(completarFilial());
    ASSERT_NO_FATAL_FAILURE(cadastrarTabelas());
    ASSERT_NO_FATAL_FAILURE(cadastrarOperacao());
    ASSERT_NO_FATAL_FAILURE(cadastrarPerfilDeImposto());
    ASSERT_NO_FATAL_FAILURE(ajustarParametrosGerais());
    // ADMIN of a new database may set every price (CADUSUA.PRECOSAALTERAR's
    // default), so the product register opens them to him.
    ASSERT_NO_FATAL_FAILURE(cadastrarProdutos());
    ASSERT_NO_FATAL_FAILURE(cadastrarCliente());
    ASSERT_NO_FATAL_FAILURE(cadastrarPrazo());
    ASSERT_NO_FATAL_FAILURE(configurarNFe());
    ASSERT_NO_FATAL_FAILURE(prepararCadastrosNFe());
    ASSERT_NO_FATAL_FAILURE(digitarPedidoNFe());
    ASSERT_NO_FATAL_FAILURE(ajustarParametrosDoBalcao());
    ASSERT_NO_FATAL_FAILURE(abrirLancamentos());
    ASSERT_NO_FATAL_FAILURE(receberCaixaDaRetaguarda());
    ASSERT_NO_FATAL_FAILURE(definirContaDoBalcao());
    ASSERT_NO_FATAL_FAILURE(cadastrarGerente());
    ASSERT_NO_FATAL_FAILURE(integrarOperacaoAoCaixa());
    ASSERT_NO_FATAL_FAILURE(venderNoBalcao());
}

}  // namespace teste_primeiro_dia_primeiro_dia_test
