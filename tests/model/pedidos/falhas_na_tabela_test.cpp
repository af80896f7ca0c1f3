// The DAOs whose reads and writes are the generic DAO's word a database
// failure as it does: the operation's text, the table's name, ". " and the
// cause, still a database error. Each case fails on a real database, by a
// condition on a column the table lacks or by a value its character set
// cannot hold.
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/item_baixar_dao.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/os_oscabecalho_dao.h"
#include "support/banco_teste.h"

#include <functional>
#include <gtest/gtest.h>

namespace teste_model_pedidos_falhas_na_tabela_test {

using FalhasNaTabela = TesteComConexao;

// Drives reads and writes of several DAOs into a database failure and checks the wording and type
// of what comes out. A DAO that words its own failures differently, or lets the bare cause
// through, breaks its case here.
TEST_F(FalhasNaTabela, NomeiamATabelaComoODaoGenerico)
{
    // Serves the methods that take a condition. Those that take just a code or an object are made
    // to fail with the character below.
    const TCondicaoSQL semColuna(QStringLiteral("COLUNA_QUE_NAO_EXISTE = 1"));
    // Not a character of the database's WIN1252.
    const QString fora = QStringLiteral("\u65E5");
    TPedidocDaoImpl pedidos(cn.get());
    TClienteDao clientes(cn.get());
    TVendedorDaoImpl vendedores(cn.get());
    TOs_oscabecalhoDAO servicos(cn.get());
    TItemBaixarDAO baixas(cn.get());
    TAlteracoesTributariasParceiroDAO alteracoes(cn.get());
    // For the two write cases, the objects carry the unstorable character in a single field, which
    // is enough to make the statement fail.
    TCliente cliente;
    cliente.SetCodcliente(fora);
    TAlteracoesTributariasParceiro alteracao;
    alteracao.SetMotivo(fora);

    // The singular text covers whatever looks for one record, including the existence checks and
    // the single field; the plural one covers the lists. Both end in a space because the table
    // name is joined straight on.
    const QString um = QStringLiteral("Não foi possível retornar o registro da tabela ");
    const QString varios = QStringLiteral("Não foi possível retornar os registros da tabela ");
    const struct {
        const char* caso;
        // The lambdas capture by reference, so the DAOs and objects above must stay alive while
        // the cases run.
        std::function<void()> passo;
        // Whole text expected before the cause, for example the singular text followed by
        // "CLIENTE. ".
        QString prefixo;
    } casos[] = {
        {"pedido por filtro", [&] { pedidos.RetornaPedidoPorFiltro(semColuna, false, false); }, um + "PEDIDOC. "},
        {"lista de pedidos", [&] { pedidos.RetornaLista(semColuna, false); }, varios + "PEDIDOC. "},
        {"pedido existe", [&] { pedidos.ExistePedido("01", "55", fora); }, um + "PEDIDOC. "},
        {"cliente", [&] { clientes.RetornaCliente(fora); }, um + "CLIENTE. "},
        {"campo do cliente", [&] { clientes.RetornaCampo(semColuna, "NOME"); }, um + "CLIENTE. "},
        {"cliente gravado", [&] { clientes.AtualizaCliente(cliente); },
         QStringLiteral("Não foi possível atualizar o registro na tabela CLIENTE. ")},
        {"vendedor", [&] { vendedores.RetornaVendedor(fora); }, um + "VENDEND. "},
        {"lista de vendedores", [&] { vendedores.RetornaVendedores(semColuna); }, varios + "VENDEND. "},
        {"ordem de serviço", [&] { servicos.RetornaOS(semColuna); }, um + "OS_OSCABECALHO. "},
        {"produto base existe", [&] { baixas.Existe(semColuna); }, um + "ITEMBAIXAR. "},
        {"componentes", [&] { baixas.RetornaLista(semColuna); }, varios + "ITEMBAIXAR. "},
        {"alteração do parceiro", [&] { alteracoes.Retornar(semColuna); }, um + "ALTERACOESTRIBPARCEIRO. "},
        {"alteração gravada", [&] { alteracoes.Inserir(alteracao); },
         QStringLiteral("Não foi possível inserir o registro da tabela ALTERACOESTRIBPARCEIRO. ")},
    };
    for (const auto& c : casos) {
        try {
            c.passo();
            // Recorded without stopping, so the remaining cases still run and each is named in the
            // output.
            ADD_FAILURE() << c.caso << ": nenhuma falha";
        } catch (const db::EDatabaseError& e) {
            // Just the beginning is compared, since the cause is the database's own text.
            EXPECT_TRUE(e.Message().startsWith(c.prefixo)) << c.caso << ": " << e.Message().toStdString();
            // A message equal to the prefix would pass the check above; being longer shows that a
            // cause follows it.
            EXPECT_GT(e.Message().size(), c.prefixo.size()) << c.caso << ": sem a causa";
        } catch (const std::exception& e) {
            // Reached when the failure has lost its database error type, even if its text is
            // right.
            ADD_FAILURE() << c.caso << ": não é uma falha do banco: " << e.what();
        }
    }
}

}  // namespace teste_model_pedidos_falhas_na_tabela_test
