// Whether a DAV was already consumed (billed, closed by a coupon, printed,
// imported), whether the branch uses DAVs and the fiscal-device rules, and
// whether an invoice came from a valid DAV.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

#include <vector>

namespace teste_model_pedidos_dav_verifica_utilizacao_do_dav_test {

namespace {

using Verifica = TVerificaUtilizacaoDoDAV;

// Validity dates below are chosen around this day: the 8th has expired, and the 9th is the last
// day that still counts.
const QDate kHoje(2026, 3, 9);

// Fixture for checks that are called without an object and draw on shared session, connection and
// parameter state. The tests must therefore set that state up before a check and clear it
// afterwards.
class UtilizacaoDoDav : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // Ten in the morning, not midnight: a DAV valid until today must still pass, which a
        // comparison including the time of day would refuse.
        relogio::fixar(kHoje.startOfDay().addSecs(10 * 3600));
        // RetornaTipoUtilizacao takes no branch, so the logged one is the only way to tell it
        // whose settings to read.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        // The clock and the two singletons outlive the fixture object, so a later test would
        // otherwise start with this test's time, branch and connection.
        relogio::fixar({});
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    void executar(const std::vector<const char*>& Linhas)
    {
        for (const char* sql : Linhas)
            banco.executar(QString::fromUtf8(sql));
        // Dropped after the rows are written, so that the next check builds the parameters anew
        // and sees them. Dropping it first would leave room for old values to be read in between.
        TParametrosBO::destruirInstancia();
    }

    // As a member it is built before SetUp runs and destroyed after TearDown, so it spans all use
    // of the parameters in a test.
    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

// Both, only DAVs, only the fiscal-device rules, neither, for the logged
// branch.
TEST_F(UtilizacaoDoDav, TipoDeUtilizacaoDaFilialLogada)
{
    // The result adds 1 for the fiscal-device rules and 2 for the use of DAVs: S with 1 gives 3, N
    // with 1 gives 2, S with 0 gives 1, and N with 0 gives 0.
    const struct {
        const char* pafecf;
        int utilizaDav;
        int esperado;
    } casos[] = {{"S", 1, 3}, {"N", 1, 2}, {"S", 0, 1}, {"N", 0, 0}};
    for (const auto& caso : casos) {
        // The expected number differs in each case, so it is enough to identify the failing one.
        SCOPED_TRACE(caso.esperado);
        // Each case inserts its settings for the same branch, so the rows of the case before must
        // go first.
        banco.executar("DELETE FROM PARAMECF");
        banco.executar("DELETE FROM PARADIVEMP");
        banco.executar(QStringLiteral("INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', '%1')")
                           .arg(QLatin1String(caso.pafecf)));
        banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) "
                                      "VALUES ('01', 'UTILIZADAV', %1)")
                           .arg(caso.utilizaDav));
        // Without this, the second case could still be answered from the parameters of the first.
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(Verifica::RetornaTipoUtilizacao(), caso.esperado);
    }
    // Another branch's settings do not count.
    banco.executar("UPDATE PARAMECF SET CODEMPRESA = '02'");
    // The last case left UTILIZADAV at 0. It is raised to 1 together with the move to the other
    // branch, because a 0 there would give the same result even if the wrong branch were read.
    banco.executar("UPDATE PARADIVEMP SET ID_CODEMPRESA = '02', CAMPOINTEGER = 1");
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(Verifica::RetornaTipoUtilizacao(), 0);
}

// Each way a DAV is consumed, one DAV per case. Branch "02" uses DAVs
// (UTILIZADAV 1): there a coupon consumes the DAV only when its order came
// from a billed DAV. The quote billed and the billed DAV that imported it
// count only when billed documents are asked about.
TEST_F(UtilizacaoDoDav, CadaFormaDeConsumirODav)
{
    // Only branch 02 gets this setting. Branch 01 has none, so the coupon cases of the two
    // branches follow different rules.
    executar({"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) VALUES ('02', 'UTILIZADAV', 1)"});
    // A case holds the rows that may consume its DAV and the answer they should give. Cases that
    // should not count differ from a counting one in a single respect, such as the branch, the
    // customer or the kind of the imported DAV, so a failure points to the condition that was
    // lost.
    const struct Caso {
        const char* nome;
        const char* empresa;
        // Every case has its own DAV number because rows are not deleted between cases. A reused
        // number would let the rows of an earlier case answer for a later one.
        const char* dav;
        // In the coupon cases of branch 02 the order's number is the last two digits of the PDV
        // followed by the coupon: 0001 and 000106 give 01000106. That order then names the DAV it
        // imported, whose TIPODAV decides: F consumes it, P does not.
        std::vector<const char*> linhas;
        // The answer when billed documents are included in the question.
        bool esperado;
        // The default lets most cases leave it out. It is true only for the billed quote and for
        // the DAV imported by another billed DAV.
        bool soFaturados = false;  // found only when billed documents are asked about
    } casos[] = {
        {"nada consumiu o DAV", "01", "00000001", {}, false},
        {"nota fiscal do DAV", "01", "00000002",
         {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV) "
          "VALUES ('01', '000002', '1', '01', '00000002')"},
         true},
        {"nota fiscal de outra filial nao conta", "01", "00000003",
         {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODEMPRESADAV, CODPEDIDODAV) "
          "VALUES ('01', '000003', '1', '02', '00000003')"},
         false},
        {"cupom sem DAV na filial", "01", "00000004",
         {"INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CODEMPRESADAV, CODDAV) "
          "VALUES ('000104', '0001', '01', '00000001', '01', '00000004')"},
         true},
        {"cupom de outro cliente nao conta", "01", "00000005",
         {"INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CODEMPRESADAV, CODDAV) "
          "VALUES ('000105', '0001', '01', '00000009', '01', '00000005')"},
         false},
        {"cupom com DAV cujo pedido veio de DAV faturado", "02", "00000006",
         {"INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CODEMPRESADAV, CODDAV) "
          "VALUES ('000106', '0001', '02', '00000001', '02', '00000006')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
          "CODPEDIDOIMPORTADO) VALUES ('02', '56', '01000106', '02', '55', '00000006')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV) VALUES ('02', '55', '00000006', 'F')"},
         true},
        {"cupom com DAV cujo pedido veio de pre-venda", "02", "00000007",
         {"INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CODEMPRESADAV, CODDAV) "
          "VALUES ('000107', '0001', '02', '00000001', '02', '00000007')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
          "CODPEDIDOIMPORTADO) VALUES ('02', '56', '01000107', '02', '55', '00000007')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV) VALUES ('02', '55', '00000007', 'P')"},
         false},
        {"cupom com DAV sem pedido importado", "02", "00000008",
         {"INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, CODEMPRESADAV, CODDAV) "
          "VALUES ('000108', '0001', '02', '00000001', '02', '00000008')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('02', '56', '01000108')"},
         false},
        {"pedido de nota importou o DAV", "01", "00000009",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
          "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000109', '01', '55', '00000009')"},
         true},
        {"impresso pela impressora fiscal", "01", "00000010",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, COODAVIMPFISCAL) "
          "VALUES ('01', '55', '00000010', '000321')"},
         true},
        {"contador fiscal em branco", "01", "00000011",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, COODAVIMPFISCAL) "
          "VALUES ('01', '55', '00000011', '   ')"},
         false},
        {"orcamento faturado", "01", "00000012",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODEMPRESAORC, CODORC) "
          "VALUES ('01', '51', '00000112', '00000001', '01', '00000012')",
          "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO) "
          "VALUES ('01', '000112', '1', '51', '00000112')"},
         true, true},
        {"faturado em outro DAV", "01", "00000013",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODEMPRESAIMPORTADO, "
          "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', '00000113', 'S', '01', '55', '00000013')"},
         true, true},
        {"importado em outro DAV ainda nao faturado", "01", "00000014",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODEMPRESAIMPORTADO, "
          "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '55', '00000114', 'N', '01', '55', '00000014')"},
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The rows go in just before the check, and executar also drops the cached parameters, so
        // the UTILIZADAV of the case's branch is read afresh.
        executar(caso.linhas);
        const QString empresa = QLatin1String(caso.empresa);
        const QString dav = QLatin1String(caso.dav);
        // Texts come trimmed from the screens' fields or not: both count.
        EXPECT_EQ(Verifica::VerificaDAVImportado(cn.get(), empresa + QLatin1Char(' '), true,
                                                 QStringLiteral(" 00000001"), dav),
                  caso.esperado);
        // The same rows are asked about again without billed documents. DAV 00000012, a billed
        // quote, is found by the first call and not by this one; DAV 00000002, consumed by an
        // invoice, is found by both.
        EXPECT_EQ(Verifica::VerificaDAVImportado(cn.get(), empresa, false, QStringLiteral("00000001"), dav),
                  caso.esperado && !caso.soFaturados);
    }
    // A quote is billed only for the customer and with all three texts.
    EXPECT_FALSE(Verifica::VerificaOrcamentoFaturado(cn.get(), QStringLiteral("01"), QStringLiteral("00000002"), true,
                                                     QStringLiteral("00000012")));
    // The rows of the billed quote 00000012 are still in the database, so only the customer can
    // make these two calls fail: another customer above, and here a blank one, which counts as
    // missing.
    EXPECT_FALSE(Verifica::VerificaOrcamentoFaturado(cn.get(), QStringLiteral("01"), QStringLiteral(" "), true,
                                                     QStringLiteral("00000012")));
}

// A database whose invoices do not record their DAV skips the invoice check
// without failing.
TEST_F(UtilizacaoDoDav, NotaSemColunaDoDavNaoFalha)
{
    // Both columns go, so the invoice check has nothing to compare the DAV with and has to answer
    // false instead of running its query.
    banco.executar("ALTER TABLE NFSAIDC DROP CODEMPRESADAV");
    banco.executar("ALTER TABLE NFSAIDC DROP CODPEDIDODAV");
    // The connection is opened after the tables changed, so it starts out with the new structure.
    // The old one is closed only once the new one exists.
    cn = banco.novaConexao();
    EXPECT_FALSE(Verifica::VerificaNotaDAV(cn.get(), QStringLiteral("01"), QStringLiteral("00000001")));
    // The complete check has to get past the skipped invoice step to its other steps, and with no
    // rows for this DAV the answer stays false.
    EXPECT_FALSE(Verifica::VerificaDAVImportado(cn.get(), QStringLiteral("01"), true, QStringLiteral("00000001"),
                                                QStringLiteral("00000001")));
}

// A DAV valid until yesterday is valid when its validity is not checked and
// not when it is; a quote kind or a header without a kind is no valid DAV;
// the invoice order that imported a pre-sale comes from a valid DAV.
TEST_F(UtilizacaoDoDav, ValidadeDoDavENotaDeDav)
{
    // Orders of type 55 are the DAVs themselves: 1 expired yesterday, 2 ends today, 3 is a quote
    // and 4 has no kind. Those of type 51 are invoice orders: 101 imported DAV 1, 103 imported the
    // quote, and 104 imported nothing.
    executar({"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, DTVALIDADEDOCTO) "
              "VALUES ('01', '55', '00000001', 'P', '2026-03-08')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, DTVALIDADEDOCTO) "
              "VALUES ('01', '55', '00000002', 'D', '2026-03-09')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, TIPODAV, DTVALIDADEDOCTO) "
              "VALUES ('01', '55', '00000003', 'O', '2026-04-09')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DTVALIDADEDOCTO) "
              "VALUES ('01', '55', '00000004', '2026-04-09')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
              "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000101', '01', '55', '00000001')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
              "CODPEDIDOIMPORTADO) VALUES ('01', '51', '00000103', '01', '55', '00000003')",
              "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '51', '00000104')"});
    const QString filial = QStringLiteral("01");
    const QString tipo = QStringLiteral("55");
    EXPECT_TRUE(Verifica::VerificaDAVValido(cn.get(), filial, false, QStringLiteral("00000001"), tipo));
    // The same DAV as in the line above; only the flag that asks for the validity check differs.
    EXPECT_FALSE(Verifica::VerificaDAVValido(cn.get(), filial, true, QStringLiteral("00000001"), tipo));
    EXPECT_TRUE(Verifica::VerificaDAVValido(cn.get(), filial, true, QStringLiteral("00000002"), tipo));
    // The validity runs to April and is not even checked, so the refusal can only come from the
    // kind O.
    EXPECT_FALSE(Verifica::VerificaDAVValido(cn.get(), filial, false, QStringLiteral("00000003"), tipo));
    EXPECT_FALSE(Verifica::VerificaDAVValido(cn.get(), filial, false, QStringLiteral("00000004"), tipo));
    // A blank branch counts as missing and gives false, although DAV 1 passes with the branch
    // filled in.
    EXPECT_FALSE(Verifica::VerificaDAVValido(cn.get(), QStringLiteral(" "), false, QStringLiteral("00000001"), tipo));

    // The imported DAV expired on the 8th, yet the order counts: its origin is judged without the
    // validity date.
    EXPECT_TRUE(Verifica::VerificaNotaDeDAV(cn.get(), filial, QStringLiteral("00000101")));
    EXPECT_FALSE(Verifica::VerificaNotaDeDAV(cn.get(), filial, QStringLiteral("00000103")));
    EXPECT_FALSE(Verifica::VerificaNotaDeDAV(cn.get(), filial, QStringLiteral("00000104")));
    // An order that does not exist and an empty number both give false, not an error.
    EXPECT_FALSE(Verifica::VerificaNotaDeDAV(cn.get(), filial, QStringLiteral("00000999")));
    EXPECT_FALSE(Verifica::VerificaNotaDeDAV(cn.get(), filial, QString()));
}

// A failing query reaches the caller behind the check's own prefix.
TEST_F(UtilizacaoDoDav, FalhaComOPrefixoDaVerificacao)
{
    // Coupons that do not record the DAV they closed.
    banco.executar("ALTER TABLE ENCERRA DROP CODDAV");
    cn = banco.novaConexao();
    // A plain try block is used because the message has to be examined, which EXPECT_THROW does
    // not offer.
    try {
        Verifica::VerificaCupomDAV(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"),
                                   QStringLiteral("00000001"));
        // Reached only if the check returns normally. The failure is recorded without ending the
        // test, so the second check below still runs.
        ADD_FAILURE() << "expected a failure";
    } catch (const EMovanta& e) {
        // The coupon check puts no words of its own before the carriage return. The column name in
        // the rest shows that the database's own message is passed on.
        EXPECT_TRUE(e.Message().startsWith(QLatin1Char('\r'))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QLatin1String("CODDAV"))) << e.Message().toStdString();
    }
    // The quote check looks for its quote through CODORC, so dropping that column makes its query
    // fail. Unlike the coupon check, it has a sentence as its prefix, followed by a line break.
    banco.executar("ALTER TABLE PEDIDOC DROP CODORC");
    cn = banco.novaConexao();
    try {
        Verifica::VerificaOrcamentoFaturado(cn.get(), QStringLiteral("01"), QStringLiteral("00000001"), true,
                                            QStringLiteral("00000001"));
        ADD_FAILURE() << "expected a failure";
    } catch (const EMovanta& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao validar se o documento já foi importado:\r\n")))
            << e.Message().toStdString();
    }
}

// The count is the number of characters after the last point, with no regard to the locale. A
// comma is no separator here, so 12,5 gives 0.
TEST(CasasDecimais, DepoisDoUltimoPonto)
{
    EXPECT_EQ(RetornaQuantidadeCasasDecimais(QStringLiteral("12,5")), 0);
    // Counting from the first point would give 6 for this text; only the 75 after the last one
    // counts.
    EXPECT_EQ(RetornaQuantidadeCasasDecimais(QStringLiteral("1.250.75")), 2);
    // A point with nothing after it and a text without any point give the same answer, 0, so
    // callers cannot tell the two apart.
    EXPECT_EQ(RetornaQuantidadeCasasDecimais(QStringLiteral("3.")), 0);
    EXPECT_EQ(RetornaQuantidadeCasasDecimais(QString()), 0);
}

}  // namespace teste_model_pedidos_dav_verifica_utilizacao_do_dav_test
