/*
 * Checks the warnings and answers the entry form gives about the branch's tax regime, the NF-e
 * environment, daylight saving, zero values, billing and fingerprint release. Tests change
 * database rows, screen fields, the machine's time zone or the clock, then call RegimeAmbiente and
 * compare its result or the dialogs recorded. Those dialogs accumulate within a test, so a check
 * covers everything shown since the last limpar().
 */
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"

#include "core/funcoes/relogio.h"
#include "core/instalacao/rotinas_maquina.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_teste.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"

#include <QTimeZone>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_taxes_regime_ambiente_dig_em_nf_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Makes sure branch 01 exists, because configura() only updates FILIAIS and its PARANFE row names
// that branch.
class RegimeAmbiente : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'LOJA') "
                                      "MATCHING (CODEMPRESA)"));
    }
    void TearDown() override
    {
        MotorDigEmNfTeste::TearDown();
        // Zone and clock are set through free functions and would outlive the fixture, so both are
        // given empty values before another test runs.
        DefinirFusoHorarioMaquina(QTimeZone());
        relogio::fixar({});
    }
    TRegimeAmbienteDigEmNf& regime() { return motor->RegimeAmbiente(); }
    // Sets the regime on all branches and replaces the NF-e settings. With an empty ambiente no
    // PARANFE row remains, which means an NF-e not configured, and crt is ignored.
    void configura(const QString& regime, const QString& ambiente, const QString& crt)
    {
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = '%1'").arg(regime));
        banco.executar(QStringLiteral("DELETE FROM PARANFE"));
        if (!ambiente.isEmpty())
            banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES "
                                          "('01', '%1', '%2')")
                               .arg(ambiente, crt));
        // Drops the parameters already read, so that the next question sees the rows just written.
        TParametrosBO::destruirInstancia();
    }
};

// The branch's regime against the NF-e's regime code, only once the NF-e
// is configured.
TEST_F(RegimeAmbiente, RegimeContraOCodigoDaNFe)
{
    // Regime S agrees with codes 1 and 2, and N with 3. The last case pairs S with 3 but has no
    // environment, so it is not reported.
    struct Caso {
        const char *regime, *ambiente, *crt;
        bool inconsistente;
    } casos[] = {
        {"S", "1", "2", false}, {"S", "2", "1", false}, {"S", "1", "3", true},
        {"N", "1", "3", false}, {"N", "2", "1", true},  {"S", "", "3", false},
    };
    for (const Caso& c : casos) {
        configura(QLatin1String(c.regime), QLatin1String(c.ambiente), QLatin1String(c.crt));
        EXPECT_EQ(regime().FRegimeInconsistente(), c.inconsistente) << c.regime << c.ambiente << c.crt;
        EXPECT_EQ(regime().FAmbienteProducao(), QLatin1String(c.ambiente) == QLatin1String("1"));
    }
    // The loop ended with the NF-e not configured, so the warning must stay silent here; S with
    // code 3 then brings it up once.
    dialogos.limpar();
    regime().PAvisaRegimeInconsistente();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    configura(QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("3"));
    regime().PAvisaRegimeInconsistente();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Atenção. Há uma inconsistência")));

    dialogos.limpar();
    // This check also speaks: it stays quiet while a regime is set, and with an empty one returns
    // true and names the branch in a dialog.
    EXPECT_FALSE(regime().FRegimeTributarioNaoInformado());
    configura(QString(), QString(), QString());
    EXPECT_TRUE(regime().FRegimeTributarioNaoInformado());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar "
                                                              "a configuração do regime tributário para a\rfilial: 01.")));
}

// A clock without daylight saving is warned about once a day for the whole
// installation (the date is kept in the database).
TEST_F(RegimeAmbiente, HorarioDeVeraoUmaVezPorDia)
{
    relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
    // In December New York is on standard time, yet nothing is shown: what counts is that the zone
    // has daylight saving, not that it is in force. The silent call does not use up the day's
    // warning either, since UTC still warns afterwards.
    DefinirFusoHorarioMaquina(QTimeZone(QByteArray("America/New_York")));
    regime().PAvisaHorarioVerao();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    DefinirFusoHorarioMaquina(QTimeZone(QByteArray("UTC")));
    regime().PAvisaHorarioVerao();
    regime().PAvisaHorarioVerao();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("horário de verão")));

    // A second engine on its own connection, with the parameters dropped, stands for another
    // workstation. The count stays at 1 because the date comes from the database.
    TParametrosBO::destruirInstancia();
    auto outraConexao = banco.novaConexao();
    TMotorDigEmNf outraEstacao(visao, outraConexao.get());
    outraEstacao.RegimeAmbiente().PAvisaHorarioVerao();
    EXPECT_EQ(dialogos.textos().size(), 1);

    // The next calendar day allows one more warning, even at the same hour.
    relogio::fixar(QDateTime(QDate(2026, 12, 20), QTime(9, 0)));
    regime().PAvisaHorarioVerao();
    EXPECT_EQ(dialogos.textos().size(), 2);
}

// A service invoice warns about an item at zero, else about a zero total;
// other documents warn about nothing.
TEST_F(RegimeAmbiente, ValorZeradoDaNotaDeServico)
{
    visao.DefinirTexto(QStringLiteral("CodPedido"), QStringLiteral("00000151"));
    visao.DefinirTexto(QStringLiteral("CodCliente"), QStringLiteral("000001"));
    visao.DefinirTexto(QStringLiteral("ValorTotal"), QStringLiteral("0,00"));
    // The item starts with a price of 10, so at first only the total on the screen is zero.
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, ID_ITEM, QUANTIDADE, PRECOUNIT) VALUES ('01', '51', '00000151', "
                                  "'000001', 'S00001', '0000', 1, 1, 10)"));
    // Operation type 2 silences the warning even with the NFS-e flag on and a total of 0,00.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
    motor->GravacaoCab().DefinirEmiteNFSe(true);
    regime().PAvisaValorZerado();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Three calls give two messages: total 0,00 warns about the order, total 10,00 with price 10
    // says nothing, and price 0 in PEDIDOI warns about the item although the total is still 10,00.
    motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("1"));
    regime().PAvisaValorZerado();
    visao.DefinirTexto(QStringLiteral("ValorTotal"), QStringLiteral("10,00"));
    regime().PAvisaValorZerado();
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET PRECOUNIT = 0"));
    regime().PAvisaValorZerado();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O pedido está com valor zerado."),
                                               QStringLiteral("O pedido possui item(ns) com valor zerado.")));
}

// Stands in for the fingerprint dialog and keeps the customer codes it receives; returning
// normally counts as a release.
struct DialogosBiometria : IDialogosDigEmNf {
    QStringList clientes;
    void SenhaBiometrica(const QString& CodCliente) override { clientes << CodCliente; }
};

TEST_F(RegimeAmbiente, FaturadoEBiometria)
{
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, FATURADO) "
                                  "VALUES ('01', '51', '00000151', '000001', 'N')"));
    EXPECT_TRUE(regime().FPedidoNaoFaturado(QStringLiteral("01"), QStringLiteral("00000151"), QStringLiteral("51")));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'S'"));
    EXPECT_FALSE(regime().FPedidoNaoFaturado(QStringLiteral("01"), QStringLiteral("00000151"), QStringLiteral("51")));
    // An order that does not exist is not reported as unbilled.
    EXPECT_FALSE(regime().FPedidoNaoFaturado(QStringLiteral("01"), QStringLiteral("00000152"), QStringLiteral("51")));

    // No fingerprint dialog registered: nothing pretends the release ran.
    EXPECT_ANY_THROW(regime().PLiberacaoBiometrica(QStringLiteral("123")));
    DialogosBiometria biometria;
    // Registered for this scope only, and declared after biometria so that it is undone before the
    // object it points to is destroyed.
    Registro<IDialogosDigEmNf>::Substituicao com(&biometria);
    regime().PLiberacaoBiometrica(QStringLiteral("123"));
    // The code reaches the dialog padded with zeros to eight digits: 123 becomes 00000123.
    EXPECT_THAT(biometria.clientes, ElementsAre(QStringLiteral("00000123")));
    EXPECT_TRUE(motor->RegimeAmbiente().LiberacaoBiometrica());
}

}  // namespace

}  // namespace teste_invoicing_entryform_taxes_regime_ambiente_dig_em_nf_test
