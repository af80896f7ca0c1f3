// The tax regime of a branch and the payments and operation types a branch
// taxed by presumed profit on a cash basis refuses.
#include "core/db/sql_connection.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_impostos_regime_valida_regime_tributario_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared as a whole with the dialog text, so any change to the wording has to be made in both
// places. It is expected when a cheque is part of the payment.
const QString kMensagemForma = QStringLiteral(
    "A filial utilizada possui configuração de lucro presumido em regime de caixa no SPED. Para a emissão de nota "
    "fiscal a forma de pagamento deverá ser Convênio, Dinheiro, Financiamento ou Receber.");
// Expected for a sale at sight while LIQUIDARDOCAVISTAREC is '2'.
const QString kMensagemAVista = QStringLiteral(
    "A filial utilizada possui configuração de lucro presumido em regime de caixa no SPED. Para a emissão de nota "
    "fiscal com prazo de pagamento à vista, o parâmetro \"Vendas a vista integração com receber\" (cadastros => "
    "parâmetros => locais => aba gerais) deverá ser configurado com opção diferente de \"não gerar\".");

// The regime is passed in as a number, so the payment tests need no branch data. Regime 3 is
// presumed profit on a cash basis, the one that refuses payments here; regime 4 is presumed profit
// without it.
class RegimeTributario : public TesteComConexao {
protected:
    qint16 regime() { return TValidaRegimeTributario::FRetornaRegimeEmpresa(cn.get(), QStringLiteral("01")); }
    // There is no WHERE, so each row of PARACAD is changed. The table must already have a row, or
    // the update does nothing.
    void integracaoAVista(const char* Valor)
    {
        banco.executar(QStringLiteral("UPDATE PARACAD SET LIQUIDARDOCAVISTAREC = '%1'").arg(QLatin1String(Valor)));
    }
    bool naoPermitido(qint16 Regime, const TDadosPrazoPagamento& Prazo)
    {
        return TValidaRegimeTributario::FPagamentoNaoPermitido(cn.get(), {QStringLiteral("01"), Regime}, Prazo);
    }
    // The cheque is handed to the form's list and not deleted here.
    static void cheque(TFormaPagamentoMovanta& Forma, double Valor)
    {
        auto c = new TFormaCheque;
        c->SetDtEmissao(QDate(2026, 3, 10));
        c->SetDtEntrada(QDate(2026, 3, 10));
        c->SetVlrCheque(Valor);
        Forma.Cheques().Adicionar(c);
    }
    DialogosRoteirizados dialogos;
};

}  // namespace

// The branch register comes first: P gives 3, or 4 when the second column is 1. S gives 1, or 5
// when PARANFE holds '2'. The SPED settings count when the register is blank or null, and there
// 'P' needs 'C' to give 3 and otherwise gives 4. Anything not recognised gives 0.
TEST_F(RegimeTributario, RegimeOfTheBranchRegisterElseOfItsSpedSettings)
{
    // The texts are pieces of SQL with their own quotes, so a case can hold NULL as well as a
    // value.
    struct Caso {
        const char* filial;   // REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO
        const char* paranfe;  // CODREGTRIBUT, or nullptr for no row
        const char* sped;     // REGIMECONTABIL, APURACAOLUCROPRES, or nullptr for no row
        qint16 regime;
    };
    const Caso casos[] = {
        {"'P', NULL", nullptr, nullptr, 3},
        {"'P', 0", nullptr, nullptr, 3},
        {"'P', 1", nullptr, nullptr, 4},
        {"'R', 0", nullptr, nullptr, 2},
        {"'S', 0", nullptr, nullptr, 1},
        {"'S', 0", "'2'", nullptr, 5},
        {"'S', 0", "'1'", nullptr, 1},
        {"'P', 0", nullptr, "'R', ''", 3},  // the register decides
        {"NULL, 0", nullptr, nullptr, 0},
        {"' ', 0", nullptr, "'P', 'C'", 3},
        {"NULL, 0", nullptr, "'P', NULL", 4},
        {"NULL, 0", nullptr, "'R', NULL", 2},
        {"NULL, 0", nullptr, "NULL, 'C'", 0},
        {"NULL, 0", "'2'", "'X', 'C'", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.filial) + " / " + (c.paranfe ? c.paranfe : "-") + " / " + (c.sped ? c.sped : "-"));
        // Splits "'P', NULL" into 'P' and NULL. The separator is a comma and a space, so a case
        // written without the space would give one piece and break filial[1].
        const QStringList filial = QString::fromLatin1(c.filial).split(QStringLiteral(", "));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET REGIMETRIBUTARIO = %1, FORMAAPURACAOLPRESUMIDO = %2 "
                                      "WHERE CODEMPRESA = '01'")
                           .arg(filial[0], filial[1]));
        // Rows from the previous case are removed first, since a case with nullptr means that the
        // table has no row for the branch.
        banco.executar("DELETE FROM PARANFE");
        banco.executar("DELETE FROM PARAMSPED");
        if (c.paranfe)
            banco.executar(QStringLiteral("INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', %1)")
                               .arg(QLatin1String(c.paranfe)));
        if (c.sped)
            banco.executar(QStringLiteral("INSERT INTO PARAMSPED (CODEMPRESA, REGIMECONTABIL, APURACAOLUCROPRES) "
                                          "VALUES ('01', %1)")
                               .arg(QLatin1String(c.sped)));
        EXPECT_EQ(regime(), c.regime);
        // The second entry point fills a struct of the caller. It must agree with the direct
        // function for each case and also carry the branch code.
        TDadosEmpresa empresa;
        TValidaRegimeTributario::PCarregaRegimeEmpresa(cn.get(), QStringLiteral("01"), empresa);
        EXPECT_EQ(empresa.CodEmpresa, "01");
        EXPECT_EQ(empresa.Regime, c.regime);
    }
}

TEST_F(RegimeTributario, PaymentForms)
{
    // The value that refuses sales at sight, so the accepted cases below pass for another reason
    // than this setting.
    integracaoAVista("2");
    TFormaPagamentoMovanta dinheiro;
    dinheiro.ValorDinheiro = 100;
    // Half cash and half cheque: the cash part does not make the payment acceptable.
    TFormaPagamentoMovanta comCheque;
    comCheque.ValorDinheiro = 50;
    cheque(comCheque, 50);
    // A total with no cash or cheque, which leaves the amount to be received later.
    TFormaPagamentoMovanta receber;
    receber.GetCondicao().SetValorTotal(100);

    struct Caso {
        qint16 regime;
        const TFormaPagamentoMovanta* forma;
        const char* prazo;
        bool recusado;
        QString mensagem;
    };
    const Caso casos[] = {
        {3, &dinheiro, "000", false, {}},  // all in cash, whatever the integration
        {3, &comCheque, "", true, kMensagemForma},
        {1, &comCheque, "", false, {}},
        {3, &receber, "000", true, kMensagemAVista},
        {4, &receber, "000", false, {}},
        {3, &receber, "", false, {}},  // not at sight
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.regime);
        // One recorder serves all the cases, so messages left from the previous case would break
        // the exact comparison.
        dialogos.limpar();
        TDadosPrazoPagamento prazo{QString::fromLatin1(c.prazo), QDate(2026, 3, 10), c.forma, nullptr};
        EXPECT_EQ(naoPermitido(c.regime, prazo), c.recusado);
        if (c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(TipoMensagem::Informacao), ElementsAre(c.mensagem));
    }
}

// With no payment form given, the decision rests on the term, the due dates and the integration
// setting.
TEST_F(RegimeTributario, SaleAtSightFollowsTheReceivablesIntegration)
{
    const TDadosPrazoPagamento aVista{QStringLiteral("000"), QDate(2026, 3, 10), nullptr, nullptr};
    integracaoAVista("2");
    EXPECT_TRUE(naoPermitido(3, aVista));
    EXPECT_THAT(dialogos.textos(), ElementsAre(kMensagemAVista));
    dialogos.limpar();
    integracaoAVista("1");
    EXPECT_FALSE(naoPermitido(3, aVista));

    // An installment due on the issue day makes the sale at sight too.
    integracaoAVista("2");
    TColParcelas parcelas;
    auto p = new TParcelas;
    p->SetVencimento(QDate(2026, 3, 10));
    parcelas.Adicionar(p);
    // Term 030 is not at sight by its code, but the installment falls due on the issue day, 10
    // March. With the issue on 11 March the dates differ and the sale is accepted, although the
    // installment is then already past due.
    EXPECT_TRUE(naoPermitido(3, {QStringLiteral("030"), QDate(2026, 3, 10), nullptr, &parcelas}));
    EXPECT_FALSE(naoPermitido(3, {QStringLiteral("030"), QDate(2026, 3, 11), nullptr, &parcelas}));

    try {
        // Regime 1 refuses no payment in these tests, yet the short code still raises the error,
        // so the length is checked whatever the regime. An empty code is accepted in the payment
        // form cases.
        naoPermitido(1, {QStringLiteral("12"), QDate(2026, 3, 10), nullptr, nullptr});
        ADD_FAILURE() << "a two-character term passed";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O código do prazo de pagamento deve conter 3 digitos.");
    }
}

TEST_F(RegimeTributario, OperationTypeMustGenerateReceivables)
{
    const TDadosEmpresa caixa{QStringLiteral("01"), 3};
    const TDadosEmpresa competencia{QStringLiteral("01"), 4};
    // The last argument says whether the operation generates receivables. Just the cash basis
    // regime together with false is refused.
    EXPECT_FALSE(TValidaRegimeTributario::FOperacaoNaoPermitida(cn.get(), caixa, true));
    EXPECT_FALSE(TValidaRegimeTributario::FOperacaoNaoPermitida(cn.get(), competencia, false));
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    EXPECT_TRUE(TValidaRegimeTributario::FOperacaoNaoPermitida(cn.get(), caixa, false));
    // Applies the same rule for an order and puts its number in the message. The two alerts are
    // compared in the order of these calls.
    EXPECT_TRUE(TValidaRegimeTributario::FExigeGerarReceber(caixa, false, QStringLiteral("501")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre("A filial utilizada possui configuração de lucro presumido em regime de caixa.\rPara a "
                            "emissão de nota fiscal o tipo de operação deverá ser configurado para gerar receber.",
                            "A filial utilizada possui configuração de lucro presumido em regime de caixa.\rPara a "
                            "emissão de nota fiscal o tipo de operação vinculado ao pedido 501 deverá ser "
                            "configurado para gerar receber."));

    // All in cash needs no receivables; anything else asks the operation.
    dialogos.limpar();
    TFormaPagamentoMovanta dinheiro;
    dinheiro.ValorDinheiro = 80;
    TFormaPagamentoMovanta receber;
    receber.GetCondicao().SetValorTotal(80);
    const TDadosPrazoPagamento emDinheiro{{}, QDate(2026, 3, 10), &dinheiro, nullptr};
    const TDadosPrazoPagamento aReceber{{}, QDate(2026, 3, 10), &receber, nullptr};
    EXPECT_FALSE(TValidaRegimeTributario::FPagamentoExigeReceber(cn.get(), caixa, false, emDinheiro));
    // The same operation passes with the cash payment above and is refused here because an amount
    // is left to receive. An operation that generates receivables passes again below, so one
    // message is recorded for the three calls.
    EXPECT_TRUE(TValidaRegimeTributario::FPagamentoExigeReceber(cn.get(), caixa, false, aReceber));
    EXPECT_FALSE(TValidaRegimeTributario::FPagamentoExigeReceber(cn.get(), caixa, true, aReceber));
    EXPECT_EQ(dialogos.textos().size(), 1);
}

}  // namespace teste_model_impostos_regime_valida_regime_tributario_test
