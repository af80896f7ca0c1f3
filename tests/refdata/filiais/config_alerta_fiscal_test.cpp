/*
 * Checks when the fiscal alert appears at login. Each test saves a configuration for branch 01
 * through TConfigAlertaFiscalController, and those about display then fix the clock on a chosen
 * day, run VerificaAlertaFiscal and compare the texts of the dialogs it raised. The session
 * registered for the test says that ANA is logged in, so the list of users saved decides whether
 * she is warned. Session and clock are global state, set for a test and withdrawn in TearDown.
 */
#include "refdata/filiais/config_alerta_fiscal_controller.h"

#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/falha.h"

#include <gtest/gtest.h>

namespace teste_refdata_filiais_config_alerta_fiscal_test {

namespace {

// Session with fixed answers. The alert tests rest on the user name, ANA, which they put in or
// leave out of the saved list.
class UsuarioLogado : public ISessaoAtual {
public:
    QString usuario = QStringLiteral("ANA");
    QString CodigoFilial() override { return QStringLiteral("01"); }
    QString CnpjFilial() override { return {}; }
    QString NomeFilial() override { return {}; }
    QString NomeUsuario() override { return usuario; }
    int NivelAcesso(const QString&) override { return 3; }
    QString NomeComputador() override { return QStringLiteral("PC"); }
};

class AlertaFiscal : public TesteComBanco {
protected:
    // The registry is given the address of a fixture member, so TearDown has to withdraw it before
    // the fixture is destroyed, or the next lookup would follow a dangling pointer.
    void SetUp() override { Registro<ISessaoAtual>::registrar(&sessao); }
    void TearDown() override
    {
        Registro<ISessaoAtual>::registrar(nullptr);
        // Passes an invalid date-time so that the day fixed by this test is not carried into the
        // next one.
        relogio::fixar(QDateTime());
    }
    // Saves the branch 01 configuration (start day 10 of 01/2024) with the users given.
    void configura(int ativo, int sintegra, const QStringList& usuarios, const QString& mesAno = QStringLiteral("01/2024"))
    {
        TConfiguraalertafiscal c;
        c.SetCodempresa(QStringLiteral("01"));
        c.SetAtivo(ativo);
        c.SetAlertaSintegra(sintegra);
        c.SetDiaInicioAlerta(10);
        c.SetMesAnoInicioAlerta(mesAno);
        TColUsuarioalertafiscal lista;
        for (const QString& u : usuarios) {
            auto item = std::make_unique<TUsuarioalertafiscal>();
            item->SetUsuario(u);
            lista.Adiciona(std::move(item));
        }
        // ASSERT needs a void function and leaves only configura when it fails; the calling test
        // would still run on.
        ASSERT_TRUE(TConfigAlertaFiscalController::getInstancia()->Grava(c, &lista));
        // The key of the saved row comes back in the object handed to Grava.
        EXPECT_GT(c.GetId(), 0);
    }
    // The alerts shown at a login on that day.
    QStringList alertasEm(const QDate& dia)
    {
        relogio::fixar(QDateTime(dia, QTime(9, 0)));
        // Created before the check so that it is in place when the dialogs come up, and anew on
        // each call so that texts from an earlier day are not counted again.
        DialogosRoteirizados dialogos;
        TConfigAlertaFiscalController::getInstancia()->VerificaAlertaFiscal(QStringLiteral("01"));
        return dialogos.textos();
    }
    static QString texto(const char* mes)
    {
        return QStringLiteral("ALERTA DE GERAÇÃO DO ARQUIVO SINTEGRA\r\rO arquivo do Sintegra referente ao mês \"")
               + QString::fromUtf8(mes)
               + QStringLiteral("\" deve ser gerado.\rUtilize a rotina de geração do Sintegra dos módulos Livros, "
                                "\rSintegra ou Retaguarda ECF para efetuar a geração do arquivo.");
    }
    UsuarioLogado sessao;
};

TEST_F(AlertaFiscal, GravarDuasVezesMantemUmaConfiguracaoETrocaOsUsuarios)
{
    configura(1, 1, {QStringLiteral("ANA"), QStringLiteral("BIA")});
    // The second save must update the row of branch 01 and drop ANA and BIA. The join below also
    // proves that CAIO's row points to the configuration that remains.
    configura(1, 0, {QStringLiteral("CAIO")});
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONFIGURAALERTAFISCAL")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT ALERTASINTEGRA FROM CONFIGURAALERTAFISCAL")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(U.USUARIO) FROM USUARIOALERTAFISCAL U "
                                         "JOIN CONFIGURAALERTAFISCAL C ON C.ID = U.ID_CONFIGURAALERTAFISCAL")).toString(),
              QStringLiteral("CAIO"));
}

TEST_F(AlertaFiscal, JanelaEMesDeReferencia)
{
    // The month asked for is the one before the month in which the window opened. With start day
    // 10, 5 March still lies in the window opened on 10 February, hence January; from 10 March on
    // it is February.
    configura(1, 1, {QStringLiteral("ANA")});
    EXPECT_EQ(alertasEm(QDate(2024, 3, 5)), QStringList{texto("Janeiro")});    // window 10/02 to 09/03
    EXPECT_EQ(alertasEm(QDate(2024, 3, 12)), QStringList{texto("Fevereiro")}); // window 10/03 to 09/04
    EXPECT_EQ(alertasEm(QDate(2024, 3, 10)), QStringList{texto("Fevereiro")}); // first day of the window
}

TEST_F(AlertaFiscal, CasosSemAlerta)
{
    // Every configura call replaces the previous configuration, so each case below differs from
    // one that would alert in a single point.
    configura(1, 0, {QStringLiteral("ANA")});
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12)).isEmpty());  // Sintegra alert off

    configura(1, 1, {QStringLiteral("BIA")});
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12)).isEmpty());  // user not listed

    configura(1, 1, {});
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12)).isEmpty());  // nobody listed

    configura(1, 1, {QStringLiteral("ANA")}, QStringLiteral("04/2024"));
    EXPECT_TRUE(alertasEm(QDate(2024, 3, 12)).isEmpty());  // starts in the future
    EXPECT_EQ(alertasEm(QDate(2024, 4, 10)).size(), 1);

    // On 10 April the window has just opened and the reference month is March, so a log row for
    // 03/2024 silences the alert that the line above still got.
    banco.executar(QStringLiteral("INSERT INTO LOGALERTAFISCAL (CODEMPRESA, MESANO) VALUES ('01', '03/2024')"));
    EXPECT_TRUE(alertasEm(QDate(2024, 4, 10)).isEmpty());  // month already dealt with
}

TEST_F(AlertaFiscal, DiaEMesInvalidosLevantamErroDeConversao)
{
    // Month 13 is accepted on saving, since configura asserts that Grava succeeds; the conversion
    // fails later, when the alert is checked.
    configura(1, 1, {QStringLiteral("ANA")}, QStringLiteral("13/2024"));
    relogio::fixar(QDateTime(QDate(2024, 3, 12), QTime(9, 0)));
    EXPECT_FALSE(falha([] { TConfigAlertaFiscalController::getInstancia()->VerificaAlertaFiscal(QStringLiteral("01")); })
                     .isEmpty());
}

TEST_F(AlertaFiscal, FalhaAoGravarDesfazTudo)
{
    TConfiguraalertafiscal c;
    c.SetCodempresa(QStringLiteral("01"));
    TColUsuarioalertafiscal lista;
    // The configuration itself is valid and the failure comes from the list, so both counts at
    // zero show that the configuration and the first ANA were rolled back along with the refused
    // row.
    for (const char* u : {"ANA", "ANA"}) {  // the unique key refuses the second
        auto item = std::make_unique<TUsuarioalertafiscal>();
        item->SetUsuario(QString::fromLatin1(u));
        lista.Adiciona(std::move(item));
    }
    EXPECT_TRUE(falha([&] { TConfigAlertaFiscalController::getInstancia()->Grava(c, &lista); })
                    .startsWith(QStringLiteral("Falha ao gravar os dados de Configuração de Alerta Fiscal.Ocorreu um erro ao "
                                               "tentar inserir os dados da TUsuarioalertafiscalDAO.\rMotivo: ")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONFIGURAALERTAFISCAL")).toInt(), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM USUARIOALERTAFISCAL")).toInt(), 0);
}

}  // namespace

}  // namespace teste_refdata_filiais_config_alerta_fiscal_test
