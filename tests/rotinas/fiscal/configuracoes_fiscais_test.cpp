// What the fiscal screens ask before they offer a feature to the logged
// branch and user, over a real database.
#include "core/db/sql_connection.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"
#include "support/banco_teste.h"
#include "support/sessao_teste.h"

#include <gtest/gtest.h>

namespace teste_rotinas_fiscal_configuracoes_fiscais_test {

using namespace configuracoesFiscais;

namespace {

// The routines under test get only a connection, so the branch they answer for comes from the
// session held here, branch 01 and user MARIA. The session must stay alive for as long as a test
// calls them.
class ConfiguracoesFiscais : public TesteComBanco {
protected:
    std::unique_ptr<TSQLConnection> cn = banco.novaConexao();
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("MARIA")};
};

TEST_F(ConfiguracoesFiscais, NfceSoComAmbienteDaFilial)
{
    // Three steps for the same branch: no PARANFCE row, a row with a blank environment, then
    // environment '2'. The row alone is not enough, because TIPOAMBIENTE must also be filled.
    EXPECT_FALSE(FUtilizaNFCe(cn.get()));
    banco.executar("INSERT INTO PARANFCE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '')");
    EXPECT_FALSE(FUtilizaNFCe(cn.get()));
    banco.executar("UPDATE PARANFCE SET TIPOAMBIENTE = '2'");
    EXPECT_TRUE(FUtilizaNFCe(cn.get()));
}

TEST_F(ConfiguracoesFiscais, SatQuandoATabelaTemColunaDeFilial)
{
    EXPECT_TRUE(FUtilizaSAT(cn.get()));  // whatever its rows hold
    banco.executar("DROP TABLE PARASAT");
    // The table comes back under the same name but without a branch column, so the answer depends
    // on the columns and not on whether PARASAT exists.
    banco.executar("CREATE TABLE PARASAT (OUTRA INTEGER)");
    // The catalogue is asked once per connection: a new one sees the change.
    const auto outra = banco.novaConexao();
    EXPECT_FALSE(FUtilizaSAT(outra.get()));
}

TEST_F(ConfiguracoesFiscais, RedfSoEmSaoPauloERetroativaPeloParametro)
{
    // These are updates and not inserts, so the test database must already hold a PARANF row and
    // branch 01. If nothing matched, the positive checks below would fail.
    banco.executar("UPDATE PARANF SET UTILIZAREDF = 'S', PERMITEDATARECEBERRETROATIVA = 'N'");
    banco.executar("UPDATE FILIAIS SET ESTADO = 'RJ' WHERE CODEMPRESA = '01'");
    // UTILIZAREDF is already 'S' here, so the refusal comes from the state RJ alone. Changing only
    // ESTADO to SP turns the answer round.
    EXPECT_FALSE(FUtilizaREDF(cn.get()));
    banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    EXPECT_TRUE(FUtilizaREDF(cn.get()));
    EXPECT_FALSE(FPermiteDataReceberRetroativa(cn.get()));
    banco.executar("UPDATE PARANF SET PERMITEDATARECEBERRETROATIVA = 'S'");
    EXPECT_TRUE(FPermiteDataReceberRetroativa(cn.get()));
}

TEST_F(ConfiguracoesFiscais, IntegracaoG2kaSoNoModoOffline)
{
    banco.executar("INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, INTEGG2KA, UTILIZAOFFLINEG2KA) "
                   "VALUES ('01', '1', 'S', 'N')");
    // The integration flag is 'S' and the environment is filled, yet the answer is no until the
    // offline flag is also 'S'.
    EXPECT_FALSE(FUtilizaIntegracaoG2KA(cn.get()));
    banco.executar("UPDATE PARANFSE SET UTILIZAOFFLINEG2KA = 'S'");
    EXPECT_TRUE(FUtilizaIntegracaoG2KA(cn.get()));
    banco.executar("UPDATE PARANFSE SET TIPOAMBIENTE = ''");
    // Both G2KA flags are still 'S'. Blanking the environment is enough to turn the integration
    // off.
    EXPECT_FALSE(FUtilizaIntegracaoG2KA(cn.get()));
}

TEST_F(ConfiguracoesFiscais, OperacoesDeExportacaoEFiltroDoUsuario)
{
    // Operation 01 is type A with code 2, 05 is type 1 with code 1, and 07 is type A with a null
    // code. Together they separate the stored code from the yes or no answer, which also looks at
    // the type.
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('01', 'A', '2')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, OPERACAOEXPORTACAO) VALUES ('05', '1', '1')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO) VALUES ('07', 'A')");
    EXPECT_EQ(FOperacaoExportacao(cn.get(), QStringLiteral("01")), 2);
    // A null code and an operation that does not exist both read as 0, so a caller cannot tell
    // them apart by this result.
    EXPECT_EQ(FOperacaoExportacao(cn.get(), QStringLiteral("07")), 0);
    EXPECT_EQ(FOperacaoExportacao(cn.get(), QStringLiteral("99")), 0);
    EXPECT_TRUE(FEhOperacaoExportacao(cn.get(), QStringLiteral("01")));
    EXPECT_FALSE(FEhOperacaoExportacao(cn.get(), QStringLiteral("05")));  // not an entry by own document
    EXPECT_FALSE(FEhOperacaoExportacao(cn.get(), QStringLiteral("07")));
    EXPECT_FALSE(FEhOperacaoExportacao(cn.get(), QStringLiteral("99")));

    QString filtro = QStringLiteral("lixo");
    FFiltroOperacoesUsuario(cn.get(), filtro);
    // With no rows for MARIA the filter is emptied, not left at its old text, so appending it to a
    // query restricts nothing.
    EXPECT_EQ(filtro, QString());
    banco.executar("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('MARIA', '01')");
    banco.executar("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('MARIA', '05')");
    // JOSE's row must not appear in the filter built for MARIA.
    banco.executar("INSERT INTO CDOPERC_CADUSUA (USUARIO, CODOPER) VALUES ('JOSE', '07')");
    FFiltroOperacoesUsuario(cn.get(), filtro);
    // The list order is not part of the contract, so both orders pass. The leading " And " lets
    // the text be appended to an existing condition.
    EXPECT_TRUE(filtro == QStringLiteral(" And CdOperC.CodOper In ('01','05')")
                || filtro == QStringLiteral(" And CdOperC.CodOper In ('05','01')"))
        << filtro.toStdString();
}

TEST_F(ConfiguracoesFiscais, ContingenciaECertificadoDaFilial)
{
    QString uf = QStringLiteral("lixo");
    banco.executar("UPDATE FILIAIS SET ESTADO = 'SP' WHERE CODEMPRESA = '01'");
    PRetornaUFContingenciaSVC(QStringLiteral("01"), cn.get(), uf);
    EXPECT_EQ(uf, QStringLiteral("VA"));
    banco.executar("UPDATE FILIAIS SET ESTADO = 'PR' WHERE CODEMPRESA = '01'");
    PRetornaUFContingenciaSVC(QStringLiteral("01"), cn.get(), uf);
    EXPECT_EQ(uf, QStringLiteral("VR"));
    // An unknown branch clears the result. It still held "VR" from the call before, so a routine
    // that left it untouched would fail here.
    PRetornaUFContingenciaSVC(QStringLiteral("77"), cn.get(), uf);
    EXPECT_EQ(uf, QString());

    QString texto = QStringLiteral("antes");
    PRetornaTextoCertificado(cn.get(), QStringLiteral("01"), texto);
    EXPECT_EQ(texto, QString());  // no certificate of the branch
    banco.executar("INSERT INTO NFECERT (CODEMPRESA, SERIALHD, TEXTOCERTIFICADO, CERTIFICADOA3) "
                   "VALUES ('01', 'OUTRA-MAQUINA', 'CN=EMPRESA', 'N')");
    PRetornaTextoCertificado(cn.get(), QStringLiteral("01"), texto);
    EXPECT_EQ(texto, QStringLiteral("CN=EMPRESA"));  // the branch's first when this machine has none
}

}  // namespace

}  // namespace teste_rotinas_fiscal_configuracoes_fiscais_test
