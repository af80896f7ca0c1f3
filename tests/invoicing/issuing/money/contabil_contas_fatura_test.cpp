// The account codes of the integration rules: a code is looked up among
// every branch's codes unless each branch keeps its own accounts, and gives
// the reduced account its row names.
#include "invoicing/issuing/money/contabil_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_money_contabil_contas_fatura_test {

namespace {

using ::testing::ElementsAre;

class ContabilContasFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        for (const char* linha : {"'C1', '02', 'CR', 222", "'C2', '01', 'AC', 111", "'C3', '01', 'XY', 333"})
            banco.executar(QStringLiteral("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) "
                                          "VALUES (%1)")
                               .arg(QLatin1String(linha)));
    }
};

TEST_F(ContabilContasFatura, CodigoDeQualquerFilialOuDaPropria)
{
    struct Caso {
        const char* contasPorFilial;
        const char* empresa;
        const char* conta;
        bool localiza;  // the code has a row
        bool resolve;   // and the row gives an account
        int reduzida;   // the account, -1 when left as it was
    };
    const Caso casos[] = {
        {"N", "01", "C1", true, true, 222},   // another branch's code counts
        {"N", "01", "C2", true, true, 111},
        {"N", "01", "XX", false, false, -1},
        {"N", "01", "C3", true, false, -1},   // a row of no known kind
        {"S", "01", "C1", false, false, -1},  // only the branch's own codes
        {"S", "02", "C1", true, true, 222},
        {"S", "01", "C2", true, true, 111},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.contasPorFilial), QLatin1String(c.empresa),
                                                    QLatin1String(c.conta))
                         .toStdString());
        parametros(QStringLiteral("PARACTB"),
                   QStringLiteral("CONTASPORFILIAL = '%1'").arg(QLatin1String(c.contasPorFilial)));
        criaMotor();
        TContabilFatura contabil(*motor);
        const QString empresa = QLatin1String(c.empresa);
        const QString conta = QLatin1String(c.conta);
        EXPECT_EQ(contabil.FLocalizaIntContaCtI(empresa, conta), c.localiza);
        if (c.localiza) {
            EXPECT_EQ(contabil.IntContaCtI().FieldByName(QStringLiteral("CODCONTA")).AsString(), conta);
        }
        int reduzida = -1;
        EXPECT_EQ(contabil.FLocalizaContaRedu(empresa, conta, reduzida), c.resolve);
        EXPECT_EQ(reduzida, c.reduzida);
    }
    // The row of no known kind is reported.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O campo \"TipoCodConta\" do registro corrente na tabela \"IntContaCtI\" "
                                           "não está configurado corretamente (AC, AT ou CR)!")));
}

// An entry line the database refuses (here its key is taken) stops the
// integration with the database's reason, and writes nothing.
TEST_F(ContabilContasFatura, LinhaRecusadaPeloBancoAvisaEPara)
{
    criaMotor();
    banco.executar(QStringLiteral("INSERT INTO LANCCTB (CODEMPRESA, NUMEROLANC, SEQUENCIA, NATUREZA, VALORLANC) "
                                  "VALUES ('01', 7, 0, 'C', 1)"));
    TContabilFatura contabil(*motor);
    EXPECT_FALSE(contabil.PGrava_LancCtb(QStringLiteral("01"), 0, QStringLiteral("VENDA"), QStringLiteral("1"),
                                         QStringLiteral("010126120000"), QStringLiteral("ADMIN"), QString(), 50,
                                         QStringLiteral("C"), QStringLiteral("01/01/2026"), QStringLiteral("000123"),
                                         QStringLiteral("D"), QStringLiteral("111"), 7));
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().front().tipo, TipoMensagem::Informacao);
    const QString texto = dialogos.mensagens().front().texto;
    EXPECT_TRUE(texto.startsWith(
        QStringLiteral("Atenção... A integração contábil dessa nota não poderá ser incluída. Motivo:\r")));
    EXPECT_GT(texto.size(), 80);  // the database's reason follows
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM LANCCTB")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT VALORLANC FROM LANCCTB")).toDouble(), 1);
}

}  // namespace

}  // namespace teste_invoicing_issuing_money_contabil_contas_fatura_test
