// The audit rows of cancellations, the releases of a document and the
// delivery-control questions of invoicing.
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/auditoria.h"
#include "model/pedidos/servicos/auditoria_bo.h"
#include "model/pedidos/servicos/controleentrega_dao.h"
#include "model/pedidos/servicos/liberacoes_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_servicos_auditoria_liberacoes_test {

namespace {

// The service is a single instance, destroyed after each test so that the next one starts with a
// new one.
class AuditoriaBO : public TesteComBanco {
protected:
    void TearDown() override { TAuditoriaBO::destruirInstancia(); }
};

// For the DAOs, which are built directly on the connection of the base fixture.
class LiberacoesEntregas : public TesteComConexao {};

}  // namespace

TEST_F(AuditoriaBO, WritesTheCancellationRowOrReportsWhyNot)
{
    TAuditoriaBO* bo = TAuditoriaBO::get();
    // A null record is answered with false; a write that fails raises an exception instead, as the
    // end of this test shows.
    EXPECT_FALSE(bo->RegistraAuditoria(nullptr));

    TAuditoria a;
    a.Id = QStringLiteral("A1");
    a.Codempresa = a.Codempresapedido = QStringLiteral("01");
    a.Tipopedido = QStringLiteral("51");
    a.Codpedido = QStringLiteral("00000040");
    a.Numnf = QStringLiteral("000123");
    a.Serie = QStringLiteral("1");
    a.Motivo = QString::fromUtf8("Cliente desistiu da compra");
    a.Acao = TAuditoria::taCancelamentoSistema;
    a.Usuario = a.Usuariosolicitante = a.Usuarioalcada = QStringLiteral("ANA");
    // A valid date with a null time becomes midnight in Qt; the hour of the cancellation travels
    // apart, as text, in Hora.
    a.Data = QDateTime(QDate(2026, 12, 18), QTime());
    a.Hora = QStringLiteral("10:11:12");
    a.Sistema = QStringLiteral("KWF");
    a.Tipodocumentopedido = tdNF;
    EXPECT_TRUE(bo->RegistraAuditoria(&a));
    // One string checks eight columns at once. The first 4 is the stored value of
    // taCancelamentoSistema and the last 4 that of tdNF; the 0 is TIPO, which the test never sets.
    EXPECT_EQ(banco.valor("SELECT CODPEDIDO || '|' || NUMNF || '|' || MOTIVO || '|' || ACAO || '|' || TIPO || '|' || "
                          "USUARIOALCADA || '|' || HORA || '|' || TIPODOCUMENTOPEDIDO FROM AUDITORIA")
                  .toString(),
              QString::fromUtf8("00000040|000123|Cliente desistiu da compra|4|0|ANA|10:11:12|4"));

    // 300 characters do not fit the column, so the database refuses the row and its error must
    // come back as an Exception that opens with the service's own text.
    a.Motivo = QString(300, QLatin1Char('x'));
    try {
        bo->RegistraAuditoria(&a);
        ADD_FAILURE() << "a reason longer than its column";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Falha ao registrar Log da movimentação.\r")))
            << e.Message().toStdString();
    }
}

TEST_F(LiberacoesEntregas, ReleasesOfOneDocumentAreDeleted)
{
    // Rows 1 and 2 share the whole key and must go together; row 3 differs only in the document
    // type, 55 instead of 56, and must stay.
    banco.executar("INSERT INTO LIBERACOES (ID, CODEMPRESA, TIPODOCUMENTO, DOCUMENTO) VALUES (1, '01', '56', '00000040')");
    banco.executar("INSERT INTO LIBERACOES (ID, CODEMPRESA, TIPODOCUMENTO, DOCUMENTO) VALUES (2, '01', '56', '00000040')");
    banco.executar("INSERT INTO LIBERACOES (ID, CODEMPRESA, TIPODOCUMENTO, DOCUMENTO) VALUES (3, '01', '55', '00000040')");
    TLiberacoesDao dao(cn.get());
    EXPECT_TRUE(dao.ExcluiLiberacoes(QStringLiteral("01"), QStringLiteral("00000040"), QStringLiteral("56")));
    EXPECT_EQ(banco.valor("SELECT LIST(ID) FROM LIBERACOES").toString(), QStringLiteral("3"));
    // Nothing is left to delete for that key, and the DAO says so with false.
    EXPECT_FALSE(dao.ExcluiLiberacoes(QStringLiteral("01"), QStringLiteral("00000040"), QStringLiteral("56")));
}

TEST_F(LiberacoesEntregas, DeliveryControlRowsOfAnOrder)
{
    TControleentregaDao dao(cn.get());
    EXPECT_TRUE(dao.TabelaVazia());
    EXPECT_FALSE(dao.ExistePedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000040")));
    banco.executar("INSERT INTO CONTROLEENTREGA (CODEMPRESA, CODCONTENTREGA, TIPOPEDIDO, CODPEDIDO) "
                   "VALUES ('01', '00000001', '55', '00000040')");
    EXPECT_FALSE(dao.TabelaVazia());
    EXPECT_TRUE(dao.ExistePedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000040")));
    // One digit away from the stored order, so the number really takes part in the search.
    EXPECT_FALSE(dao.ExistePedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000041")));

    // A blank key part asks nothing: not even a missing table is noticed.
    cn->Close();
    // The connection that has queried the table was closed just before, since Firebird does not
    // drop a table that is still in use. A new connection and a new DAO take over afterwards.
    banco.executar("DROP TABLE CONTROLEENTREGA");
    cn = banco.novaConexao();
    TControleentregaDao semTabela(cn.get());
    // The order number is only a blank. With the table gone, a query would raise an error, so a
    // plain false proves that none was sent.
    EXPECT_FALSE(semTabela.ExistePedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral(" ")));
    try {
        // The same call with a complete key does reach the database, and the missing table comes
        // back as an exception with the DAO's text.
        semTabela.ExistePedido(QStringLiteral("01"), QStringLiteral("55"), QStringLiteral("00000040"));
        ADD_FAILURE() << "no table";
    } catch (const std::exception& e) {
        EXPECT_TRUE(MensagemDe(e).startsWith(QStringLiteral(
            "Houve um erro ao verificar se existe algum registro do pedido na tabela CONTROLEENTREGA.\r")));
    }
}

}  // namespace teste_model_pedidos_servicos_auditoria_liberacoes_test
