// The financing tab on a fresh database: a company's plans, the chosen
// coefficient, the installments, both retention rules, the stored
// financing shown again, clearing, the amount check and the hand-back.
#include "sales/payment_forms/financiamento_forma_pagamento.h"

#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/motor_forma_pagamento.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_financiamento_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Company "01" (its customer 00000001) with three carnê plans:
// 1: 12 payments, 5 % fixed, calculated rate up to 50 %, TAC 10,00 and
//    store TAC 5,00, insurance 20,00; coefficients 0,05 at -15 days, 0,1 at
//    0, 0,095 at +30, 0,09 at +45 and 0,12 at +150.
// 2: as 1 with an entry and 10 payments.
// 3: as 1 with the calculated rate limited to 10 %.
class FinanciamentoFormaPagamento : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    TFormaPagamentoMovanta forma;
    std::unique_ptr<TMotorFormaPagamento> motor;

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, CODCLIENTE) VALUES ('01', 'FINAN', "
                       "'00000001')");
        plano(1, 12, "N", 50);
        plano(2, 10, "S", 50);
        plano(3, 12, "N", 10);
    }
    void plano(int Codigo, int Parcelas, const char* Entrada, double Limite)
    {
        banco.executar(QStringLiteral(
                           "INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, DESCFORMAPGTO, NUMPARC, "
                           "ENTRADA, TAXARETENCAO, RETENCAOLIMITEALEMMAXIMO, TAC, TACLOJA, SEGUROFINANCIAMENTO, "
                           "COEFICIENTEMENOS15, COEFICIENTE00, COEFICIENTEMAIS30, COEFICIENTEMAIS45, "
                           "COEFICIENTEMAIS150) VALUES ('01', '01', %1, 'Carnet', %2, '%3', 5, %4, 10, 5, 20, 0.05, "
                           "0.1, 0.095, 0.09, 0.12)")
                           .arg(Codigo)
                           .arg(Parcelas)
                           .arg(QString::fromLatin1(Entrada))
                           .arg(Limite));
    }
    // The screen over an invoice of Total; RegraCoeficiente sets the
    // coefficient retention rule of the parameters.
    void abre(double Total, bool RegraCoeficiente)
    {
        banco.executar(RegraCoeficiente ? "UPDATE PARAPDV SET RETENCAOLIMITEALEMMAXIMO = 'S'"
                                        : "UPDATE PARAPDV SET RETENCAOLIMITEALEMMAXIMO = 'N'");
        TParametrosBO::destruirInstancia();
        forma.CodEmpresa = u"01"_s;
        forma.CodCliente = u"00000001"_s;
        forma.CodOper = u"001"_s;
        forma.CodPedido = u"00000010"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = Total;
        e.TodasFinanceiras = true;
        e.DtEmissao = QDate(2026, 12, 10);
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(forma);
        motor->FormShow();
    }
    TFinanciamentoFormaPagamento& tab() { return motor->Financiamento(); }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }
    void define(const char* Controle, const QString& Valor) { visao.textos[QString::fromLatin1(Controle)] = Valor; }
    // Company, plan and amount typed, the plan chosen.
    void escolhe(const QString& Plano, const QString& Valor)
    {
        define("CodFinanc", u"01"_s);
        tab().PFiltraPlanos();
        define("rgFormaPgto", u"0"_s);
        define("MostraPlano", Plano);
        define("VlrFinanciar", Valor);
        tab().PRecalculaFinanciamento();
    }
    void coeficiente(const char* Grupo, int Item)
    {
        define(Grupo, QString::number(Item));
        tab().rgCoeficientesClick(QString::fromLatin1(Grupo));
    }
};

// The coefficient rule: B = 985,00 + 10,00 + 5,00 = 1 000,00; 0,1 x 12 gives
// 16,67 %, truncated to 166,66 of retention; the monthly payment is the
// coefficient of what is left. Over the plan's limit, or with no
// coefficient, the fixed rate (its absolute value) is used.
TEST_F(FinanciamentoFormaPagamento, RetencaoPeloCoeficiente)
{
    abre(985, true);
    escolhe(u"1"_s, u"985,00"_s);
    EXPECT_EQ(texto("Tac"), u"10,00"_s);
    EXPECT_EQ(texto("TacLoja"), u"5,00"_s);
    EXPECT_EQ(texto("VlrSeguro"), u"20,00"_s);
    EXPECT_EQ(texto("Coeficiente00"), u"0,1000"_s);
    EXPECT_EQ(texto("CoeficienteMenos15"), u"0,0500"_s);
    EXPECT_EQ(texto("CoeficienteMais150"), u"0,1200"_s);
    EXPECT_EQ(texto("CoeficienteMais5"), u"0,0000"_s);

    coeficiente("rgCoeficientesX", 3);
    EXPECT_NEAR(tab().FTaxaRetencaoPorCoeficiente(), 16.6667, 1e-4);
    EXPECT_EQ(texto("Retencao"), u"166,66"_s);
    EXPECT_EQ(texto("Mensalidade"), u"83,33"_s);
    EXPECT_EQ(texto("EntradaF"), u"0"_s);
    EXPECT_EQ(texto("NumParc"), u"12"_s);
    EXPECT_EQ(texto("TotalParc"), u"999,96"_s);
    // The insurance counts in the total only when marked.
    EXPECT_EQ(texto("TotalFinanc"), u"1.000,00"_s);
    EXPECT_EQ(tab().FNomeCoeficiente(), u"00"_s);

    define("MostraPlano", u"3"_s);
    tab().PRecalculaFinanciamento();
    EXPECT_EQ(texto("Retencao"), u"50,00"_s);

    define("rgCoeficientesX", {});
    tab().PRecalculaFinanciamento();
    EXPECT_EQ(tab().FCoeficienteSelecionado(), 0);
    EXPECT_EQ(texto("Mensalidade"), u"0,00"_s);
    EXPECT_EQ(texto("Retencao"), u"50,00"_s);
    EXPECT_TRUE(tab().FNomeCoeficiente().isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// 0,05 x 12 = 0,6 would give a negative retention: the choice is refused
// and the former one, with every value it gave, stays.
TEST_F(FinanciamentoFormaPagamento, CoeficienteAbaixoDeUmRecusado)
{
    abre(985, true);
    escolhe(u"1"_s, u"985,00"_s);
    coeficiente("rgCoeficientesX", 3);
    coeficiente("rgCoeficientesX", 0);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O coeficiente escolhido, multiplicado pelo número de parcelas do plano, é menor que "
                            "1 e daria uma retenção negativa. Escolha outro coeficiente."_s));
    EXPECT_EQ(texto("rgCoeficientesX"), u"3"_s);
    EXPECT_EQ(texto("Retencao"), u"166,66"_s);
    EXPECT_EQ(texto("Mensalidade"), u"83,33"_s);

    // Under the installment rule the product is not a rate: no refusal.
    dialogos.limpar();
    abre(985, false);
    escolhe(u"1"_s, u"985,00"_s);
    coeficiente("rgCoeficientesX", 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(texto("rgCoeficientesX"), u"0"_s);
}

// A later group wins and clears the others; a plan with an entry shows
// one entry and the other payments; the installment rule sums the
// retention the condition generator puts on the plan's installments.
TEST_F(FinanciamentoFormaPagamento, GruposEntradaERetencaoDasParcelas)
{
    abre(985, false);
    escolhe(u"1"_s, u"985,00"_s);
    coeficiente("rgCoeficientesX", 3);
    EXPECT_EQ(texto("Mensalidade"), u"100,00"_s);
    EXPECT_EQ(texto("Retencao"), u"49,25"_s);

    coeficiente("rgCoeficientesZ", 9);
    EXPECT_TRUE(texto("rgCoeficientesX").isEmpty());
    EXPECT_TRUE(texto("rgCoeficientesY").isEmpty());
    EXPECT_DOUBLE_EQ(tab().FCoeficienteSelecionado(), 0.12);
    EXPECT_EQ(tab().FNomeCoeficiente(), u"MAIS150"_s);
    EXPECT_EQ(texto("Mensalidade"), u"120,00"_s);

    // A stored name is looked for in X, then Y, then Z.
    tab().PSelecionaCoeficiente(u"MAIS45"_s);
    EXPECT_TRUE(texto("rgCoeficientesX").isEmpty());
    EXPECT_EQ(texto("rgCoeficientesY"), u"0"_s);
    tab().PSelecionaCoeficiente(u"MENOS5"_s);
    EXPECT_EQ(texto("rgCoeficientesX"), u"2"_s);

    coeficiente("rgCoeficientesX", 3);
    define("MostraPlano", u"2"_s);
    tab().PRecalculaFinanciamento();
    EXPECT_EQ(texto("EntradaF"), u"1"_s);
    EXPECT_EQ(texto("NumParc"), u"9"_s);
    EXPECT_EQ(texto("Mensalidade"), u"100,00"_s);
    EXPECT_EQ(texto("TotalParc"), u"1.000,00"_s);

    // The insurance marked: in the total once the plan is recalculated.
    define("Seguro", u"S"_s);
    tab().ChSeguroClick();
    EXPECT_TRUE(visao.Habilitado(u"VlrSeguro"_s));
    EXPECT_EQ(texto("TotalFinanc"), u"1.000,00"_s);
    tab().PRecalculaFinanciamento();
    EXPECT_EQ(texto("TotalFinanc"), u"1.020,00"_s);
}

// OK puts the tab into the composite's financing; opening it again shows
// the stored financing (insurance marked, its coefficient chosen) and
// recalculates from the plan; a stored plan that no longer exists keeps
// the stored values.
TEST_F(FinanciamentoFormaPagamento, DevolveECarregaDeNovo)
{
    abre(985, true);
    escolhe(u"1"_s, u"985,00"_s);
    coeficiente("rgCoeficientesX", 3);
    motor->BtConfirmarClick();
    ASSERT_TRUE(motor->Confirmado());
    motor->PConcluiEdicao(forma);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    const TFormaFinanciamento& f = forma.Financiamento();
    EXPECT_EQ(f.GetCodFinanceira(), u"01"_s);
    EXPECT_EQ(f.GetCodPlano(), u"1"_s);
    EXPECT_EQ(f.GetCodFormaVinculo(), u"01"_s);
    EXPECT_EQ(f.GetDescFormaPgto(), u"Carnet"_s);
    EXPECT_EQ(f.GetValorFinanciado(), 985);
    EXPECT_DOUBLE_EQ(f.GetValorMensalidade(), 83.33);
    EXPECT_EQ(f.GetNumPrestacoes(), 12);
    EXPECT_DOUBLE_EQ(f.GetValorRetencao(), 166.66);
    EXPECT_EQ(f.GetTac(), 10);
    EXPECT_EQ(f.GetTacLoja(), 5);
    EXPECT_EQ(f.GetCoeficiente(), u"00"_s);
    EXPECT_DOUBLE_EQ(f.GetValorReceber(), 985 + 5 - 166.66);
    EXPECT_EQ(f.GetSeguroFinanciamento(), 0);

    forma.Financiamento().SetCoeficiente(u"MAIS30"_s);
    forma.Financiamento().SetSeguroFinanciamento(20);
    visao.textos.clear();
    abre(985, true);
    EXPECT_TRUE(tab().SeguroCarregado());
    EXPECT_EQ(texto("Seguro"), u"S"_s);
    EXPECT_EQ(texto("CodFinanc"), u"01"_s);
    EXPECT_EQ(texto("MostraPlano"), u"1"_s);
    EXPECT_EQ(texto("rgCoeficientesX"), u"9"_s);
    EXPECT_EQ(texto("TotalFinanc"), u"1.020,00"_s);
    EXPECT_EQ(texto("Coeficiente00"), u"0,1000"_s);

    forma.Financiamento().SetCodPlano(u"9"_s);
    forma.Financiamento().SetValorMensalidade(77.7);
    visao.textos.clear();
    abre(985, true);
    EXPECT_EQ(texto("Mensalidade"), u"77,70"_s);
    EXPECT_EQ(texto("Retencao"), u"166,66"_s);
    EXPECT_TRUE(texto("Coeficiente00").isEmpty());
}

// Clearing leaves the pages Y and Z as they were; an amount above what is
// left is refused and replaced by the remaining value.
TEST_F(FinanciamentoFormaPagamento, LimpaEValidaValor)
{
    abre(100, true);
    escolhe(u"1"_s, u"85,00"_s);
    tab().btnLimparFinanciamentoClick();
    EXPECT_TRUE(texto("CodFinanc").isEmpty());
    EXPECT_EQ(texto("MostraPlano"), u"0"_s);
    EXPECT_EQ(texto("TotalFinanc"), u"0,00"_s);
    EXPECT_EQ(texto("Seguro"), u"N"_s);
    EXPECT_FALSE(visao.Habilitado(u"VlrSeguro"_s));
    EXPECT_TRUE(texto("Coeficiente00").isEmpty());
    EXPECT_EQ(texto("CoeficienteMais45"), u"0,0900"_s);
    EXPECT_EQ(texto("CoeficienteMais150"), u"0,1200"_s);
    EXPECT_EQ(visao.paginas.value(u"PageCoeficientes"_s), u"TabCoeficientesX"_s);
    EXPECT_EQ(visao.foco, u"CodFinanc"_s);
    EXPECT_EQ(texto("ValorRestante"), u"100,00"_s);

    define("VlrFinanciar", u"150,00"_s);
    EXPECT_FALSE(tab().FValidaValorFinanciar());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Valor a financiar não pode ser maior que o valor restante (100,00)."_s));
    EXPECT_EQ(texto("VlrFinanciar"), u"100,00"_s);
    EXPECT_EQ(visao.foco, u"VlrFinanciar"_s);
    EXPECT_TRUE(tab().FValidaValorFinanciar());
    EXPECT_EQ(texto("edtFinanciamento"), u"100,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);
}

}  // namespace

}  // namespace teste_sales_payment_forms_financiamento_forma_pagamento_test
