// The product's NFS-e activity rows as the entry form asks for them: one
// check takes any activity that is not NULL, the other only one with text.
#include "core/db/sql_connection.h"
#include "model/pedidos/itens/servicos/servico_codatividade.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_itens_servicos_servico_codatividade_dao_test {

namespace {

TEST(AtividadesDoServico, AtividadeNulaOuEmBranco)
{
    BancoDeTeste banco;
    struct Caso {
        const char* CodProd;
        const char* Atividade;  // SQL text of the value; nullptr for no row
        bool TemCodigo;
        bool Preenchido;
    };
    const Caso casos[] = {
        {"000001", "'0107'", true, true},
        {"000002", "'   '", true, false},
        {"000003", "NULL", false, false},
        {"000004", nullptr, false, false},
    };
    for (const Caso& c : casos)
        if (c.Atividade)
            banco.executar(QStringLiteral("INSERT INTO SERVICO_CODATIVIDADE (CODPROD, CODMUNICIPIO, CODIGOATIVIDADE) "
                                          "VALUES ('%1', '3550308', %2)")
                               .arg(QLatin1String(c.CodProd), QLatin1String(c.Atividade)));
    auto cn = banco.novaConexao();
    TServico_codatividadeDao dao(cn.get());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.CodProd);
        EXPECT_EQ(dao.TemCodigoAtividade(QLatin1String(c.CodProd)), c.TemCodigo);
        EXPECT_EQ(dao.TemCodigoAtividadePreenchido(QLatin1String(c.CodProd)), c.Preenchido);
    }
}

}  // namespace

}  // namespace teste_model_pedidos_itens_servicos_servico_codatividade_dao_test
