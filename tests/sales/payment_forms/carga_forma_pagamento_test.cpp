// The payment-forms engine around a stored payment, on a fresh database:
// the composite shown again tab by tab and emptied before it is written
// back, the customer's credit offered when the screen is shown, the forms
// the customer may pay with, and the cash-regime check after OK.
#include "sales/payment_forms/motor_forma_pagamento.h"

#include "core/funcoes/registro.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/creditos.h"
#include "sales/payment_forms/forma_pagamento_teste.h"
#include "sales/payment_forms/pagamento_credito.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_payment_forms_carga_forma_pagamento_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CargaFormaPagamento : public FormaPagamentoTeste {
protected:
    VisaoFormaPagamentoFalsa visao;
    std::unique_ptr<TFormaPagamentoMovanta> forma = std::make_unique<TFormaPagamentoMovanta>();
    std::unique_ptr<TMotorFormaPagamento> motor;

    // A new composite in place of the one the test filled.
    void novaComposicao() { forma = std::make_unique<TFormaPagamentoMovanta>(); }

    void SetUp() override
    {
        FormaPagamentoTeste::SetUp();
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA) VALUES ('02')");
    }

    // The screen made and loaded with the composite of an invoice of Total
    // of client 00000001, and shown.
    void abre(double Total)
    {
        forma->CodEmpresa = u"01"_s;
        forma->CodCliente = u"00000001"_s;
        if (forma->CodOper.isEmpty())
            forma->CodOper = u"001"_s;
        forma->CodPedido = u"00000010"_s;
        TEntradaFormaPagamento e;
        e.Conexao = cn.get();
        e.ValorTotal = Total;
        e.DtEmissao = QDate(2026, 12, 10);
        visao = VisaoFormaPagamentoFalsa();
        motor = std::make_unique<TMotorFormaPagamento>(visao, e);
        motor->Create();
        motor->PPreparaEdicao(*forma);
        motor->FormShow();
    }
    QString texto(const char* Controle) const { return visao.textos.value(QString::fromLatin1(Controle)); }

    // A credit ("C") or a use of one ("M") of client 00000001; Aproveitado
    // is the part of a credit already taken.
    void credito(const char* Filial, const char* Registro, const char* Documento, double Valor,
                 double Aproveitado = 0)
    {
        banco.executar(QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, "
                                      "VALORAPROVEITADO, CODEMPRESAORIGEM) "
                                      "VALUES ('%1', '01', '%2', '00000001', '%3', '%4', '%5', %6, %7, '%1')")
                           .arg(QLatin1String(Filial), QLatin1String(Documento), QLatin1String(Registro),
                                QLatin1String(*Registro == 'M' ? "55" : "0"),
                                QLatin1String(*Registro == 'M' ? "00000099" : "00000000"))
                           .arg(Valor)
                           .arg(Aproveitado));
    }
    void usarTodasFiliais()
    {
        banco.executar("UPDATE PARATLM SET USARCREDITOTODASFILIAIS = 'S'");
        TParametrosBO::destruirInstancia();
    }
    void liberar(const char* Formas)
    {
        banco.executar(
            QStringLiteral("UPDATE CLIENTE SET FORMAPGTOLIBERADO = '%1' WHERE CODCLIENTE = '00000001'")
                .arg(QLatin1String(Formas)));
    }
};

// Every tab shows the stored payment again: cash, credit, covenants,
// cheques, deposits, financing, installments and wallet payments.
TEST_F(CargaFormaPagamento, PagamentoGuardadoVoltaAbaPorAba)
{
    forma->ValorDinheiro = 1234.5;
    forma->ValorCredito = 5;
    forma->Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido(u"0001"_s, u"M1"_s, u"ANA"_s, u"030"_s, {}, {}, 30, false, 2, 3).release());
    auto* cheque = new TFormaCheque;
    cheque->SetCodBanco(u"237"_s);
    cheque->SetNumCheque(u"000123"_s);
    cheque->SetVlrCheque(20);
    forma->Cheques().Adicionar(cheque);
    auto* deposito = new TFormaBanco;
    deposito->SetCodBanco(u"001"_s);
    deposito->SetConta(u"98765"_s);
    deposito->SetValorMov(15);
    forma->Bancos().Adicionar(deposito);
    auto* pix = new TPagamentoDigital;
    pix->SetValor(10);
    forma->CarteiraDigital().Adicionar(pix);
    forma->Financiamento().SetCodFinanceira(u"07"_s);
    forma->Financiamento().SetValorFinanciado(40);
    auto parcelas = std::make_unique<TColParcelas>();
    parcelas->Adicionar(new TParcelas(u"DP"_s, 0, 25, QDate(2027, 1, 9), {}));
    forma->GetCondicao().SetParcelas(std::move(parcelas));

    abre(2000);
    EXPECT_EQ(texto("edtDinheiro"), u"1234,50"_s);
    EXPECT_EQ(texto("edtAprCredito"), u"5,00"_s);
    const auto linha = [this](const char* Grade) {
        const QList<QStringList> linhas = visao.grades.value(QString::fromLatin1(Grade));
        return linhas.size() == 1 ? linhas.at(0) : QStringList();
    };
    EXPECT_THAT(linha("DBGridConvenio"), Contains(u"0001"_s));
    EXPECT_THAT(linha("DBGridCheque"), Contains(u"000123"_s));
    EXPECT_THAT(linha("DBGridBanco"), Contains(u"98765"_s));
    EXPECT_THAT(linha("DBGridCartDigital"), Contains(u"10,00"_s));
    EXPECT_EQ(texto("CodFinanc"), u"07"_s);
    EXPECT_EQ(texto("edtFinanciamento"), u"40,00"_s);
    EXPECT_EQ(texto("edtReceber"), u"25,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"620,50"_s);
}

// Before the screen is written back the composite loses its lists and the
// financing its values; the financing's form code and coefficient stay.
TEST_F(CargaFormaPagamento, LimpezaDaComposicao)
{
    forma->Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido(u"0001"_s, u"M1"_s, u"ANA"_s, u"030"_s, {}, {}, 30, false, 2, 3).release());
    forma->Cheques().Adicionar(new TFormaCheque);
    forma->Bancos().Adicionar(new TFormaBanco);
    forma->CarteiraDigital().Adicionar(new TPagamentoDigital);
    TFormaFinanciamento& f = forma->Financiamento();
    f.SetCodFinanceira(u"07"_s);
    f.SetCodFormaVinculo(u"02"_s);
    f.SetCoeficiente(u"C12"_s);
    f.SetValorFinanciado(40);
    f.SetNumPrestacoes(4);
    f.SetDataEntrada(QDate(2027, 1, 9));
    TMotorFormaPagamento::PLimpaFormasPagamento(*forma);
    EXPECT_EQ(forma->Convenios().Count() + forma->Cheques().Count() + forma->Bancos().Count() +
                  forma->CarteiraDigital().Count(),
              0);
    EXPECT_TRUE(f.GetCodFinanceira().isEmpty());
    EXPECT_EQ(f.GetValorFinanciado(), 0);
    EXPECT_EQ(f.GetNumPrestacoes(), 0);
    EXPECT_FALSE(f.GetDataEntrada().isValid());
    EXPECT_EQ(f.GetCodFormaVinculo(), u"02"_s);
    EXPECT_EQ(f.GetCoeficiente(), u"C12"_s);
}

// The branch's credit left (generated less used; another branch's credit
// not counted) is offered when the screen opens; accepted, it pays at most
// what is open and goes back with the composite.
TEST_F(CargaFormaPagamento, CreditoOferecidoEUsado)
{
    credito("01", "C", "00000001", 100);
    credito("01", "M", "00000001", 30);
    credito("02", "C", "00000002", 40);

    dialogos.responder(true);
    abre(50);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O cliente tem um crédito de 70,00.\rDeseja utilizá-lo agora?"_s));
    EXPECT_EQ(texto("edtAprCredito"), u"50,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"0,00"_s);
    motor->BtConfirmarClick();
    ASSERT_TRUE(motor->Confirmado());
    motor->PConcluiEdicao(*forma);
    EXPECT_EQ(forma->ValorCredito, 50);
    EXPECT_TRUE(forma->UsarCredito);

    // Declined, nothing is taken.
    novaComposicao();
    dialogos.limpar();
    dialogos.responder(false);
    abre(50);
    EXPECT_EQ(texto("edtAprCredito"), u"0,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"50,00"_s);
}

// No offer when the credit is already used on the document, nothing is
// open, or the operation generates no receivables.
TEST_F(CargaFormaPagamento, CreditoNaoOferecido)
{
    credito("01", "C", "00000001", 100);
    struct Caso {
        const char* nome;
        const char* operacao;
        double creditoUsado, dinheiro;
    } casos[] = {{"crédito já usado", "001", 10, 0}, {"nada em aberto", "001", 0, 50}, {"sem receber", "002", 0, 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novaComposicao();
        forma->CodOper = QString::fromLatin1(c.operacao);
        forma->ValorCredito = c.creditoUsado;
        forma->ValorDinheiro = c.dinheiro;
        dialogos.limpar();
        abre(50);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

// With the credit of every branch in use the offer counts them all, and
// the clerk picks the credits in the credit dialog: what was picked is
// used and handed back with the composite; a cancelled dialog uses none.
TEST_F(CargaFormaPagamento, CreditoDeTodasAsFiliaisEscolhidoNoDialogo)
{
    usarTodasFiliais();
    credito("01", "C", "00000001", 100);
    credito("02", "C", "00000002", 40);
    QString pedido;
    bool cancela = false;
    Registro<TDialogoPagamentoCredito>::Substituicao dialogo(
        [&](TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente,
            double Valor) -> std::unique_ptr<TColCreditos> {
            pedido = CodEmpresa + u"/"_s + CodCliente + u"/"_s + QString::number(Valor);
            if (cancela)
                return nullptr;
            // The clerk takes the other branch's credit whole.
            std::unique_ptr<TColCreditos> lista = TPagamentoCredito(Conexao, CodEmpresa, CodCliente, Valor)
                                                      .RetirarCreditos();
            for (TCreditos* c : lista->Itens())
                if (c->CodEmpresa() == u"02"_s)
                    c->ValorUtilizar = 40;
            return lista;
        });

    dialogos.responder(true);
    abre(50);
    EXPECT_EQ(dialogos.textos().value(0), u"O cliente tem um crédito de 140,00.\rDeseja utilizá-lo agora?"_s);
    EXPECT_EQ(pedido, u"01/00000001/50"_s);
    EXPECT_EQ(texto("edtAprCredito"), u"40,00"_s);
    EXPECT_EQ(texto("ValorRestante"), u"10,00"_s);
    motor->BtConfirmarClick();
    motor->PConcluiEdicao(*forma);
    EXPECT_EQ(forma->ValorCredito, 40);
    EXPECT_EQ(TColCreditos::TotalUtilizado(&forma->Creditos()), 40);

    cancela = true;
    novaComposicao();
    dialogos.limpar();
    dialogos.responder(true);
    abre(50);
    EXPECT_EQ(texto("edtAprCredito"), u"0,00"_s);
}

// A balance with no open credit behind it (the credit row already taken
// in full) tells the clerk there is none to pick.
TEST_F(CargaFormaPagamento, CreditoSemSaldoAbertoAvisa)
{
    usarTodasFiliais();
    credito("01", "C", "00000001", 100, 100);
    dialogos.responder(true);
    abre(50);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O cliente tem um crédito de 100,00.\rDeseja utilizá-lo agora?"_s,
                                               u"Não há crédito disponível para este cliente."_s));
    EXPECT_EQ(texto("edtAprCredito"), u"0,00"_s);
}

// OK refuses a form the customer may not use, naming it and clearing its
// total; the screen stays open.
TEST_F(CargaFormaPagamento, FormaNaoLiberadaRecusaOOk)
{
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('DI', 'DINHEIRO', 1)");
    banco.executar("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES ('CH', 'CHEQUE', 4)");
    liberar("DI");
    forma->Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido(u"0001"_s, u"M1"_s, u"ANA"_s, u"030"_s, {}, {}, 120, false, 2, 3).release());
    auto* cheque = new TFormaCheque;
    cheque->SetVlrCheque(30);
    forma->Cheques().Adicionar(cheque);
    forma->ValorDinheiro = 50;
    abre(200);
    motor->BtConfirmarClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O cliente não tem autorização para pagar com Convênio ou Cheque."_s));
    EXPECT_FALSE(motor->Confirmado());
    EXPECT_FALSE(visao.fechada);
    EXPECT_EQ(texto("edtConvenio"), QString());
    EXPECT_EQ(texto("edtCheque"), QString());
    EXPECT_EQ(texto("edtDinheiro"), u"50,00"_s);
}

// Which totals the permitted forms let through: by the kind of each form
// listed for the customer, only totals of one real or more counting.
TEST_F(CargaFormaPagamento, FormasLiberadas)
{
    for (const char* f : {"('TD', 'TODAS', 0)", "('DI', 'DINHEIRO', 1)", "('CV', 'CONVENIO', 2)",
                          "('FI', 'FINANCIAMENTO', 3)", "('CH', 'CHEQUE', 4)", "('OU', 'OUTRA', 5)",
                          "('DP', 'DEPOSITO', 6)"})
        banco.executar(QStringLiteral("INSERT INTO FORPGTO (CODFORMA, DESCFORMA, TIPOPAGTO) VALUES %1")
                           .arg(QLatin1String(f)));
    struct Caso {
        const char* liberadas;
        const char *dinheiro, *convenio, *financiamento, *cheque, *bancos;
        const char* aviso;  // nullptr: passes
    } casos[] = {
        {"CH", "10,00", "20,00", "30,00", "5,00", "0,00",
         "O cliente não tem autorização para pagar com Dinheiro, Convênio ou Financiamento."},
        {"DI;CV", "10,00", "20,00", "0,00", "0,99", "0,00", nullptr},
        {"OU", "0,00", "0,00", "0,00", "0,00", "1,00", "O cliente não tem autorização para pagar com Depósito Bancário."},
        {"TD", "10,00", "20,00", "30,00", "5,00", "7,00", nullptr},
        {"  ", "10,00", "20,00", "30,00", "5,00", "7,00", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.liberadas);
        liberar(c.liberadas);
        abre(100);
        visao.textos[u"edtDinheiro"_s] = QString::fromLatin1(c.dinheiro);
        visao.textos[u"edtConvenio"_s] = QString::fromLatin1(c.convenio);
        visao.textos[u"edtFinanciamento"_s] = QString::fromLatin1(c.financiamento);
        visao.textos[u"edtCheque"_s] = QString::fromLatin1(c.cheque);
        visao.textos[u"edtBancos"_s] = QString::fromLatin1(c.bancos);
        dialogos.limpar();
        EXPECT_EQ(motor->FValidaFormasLiberadas(), c.aviso == nullptr);
        if (c.aviso)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.aviso)));
    }

    // A customer the register does not hold is not restricted.
    liberar("CH");
    banco.executar("DELETE FROM CLIENTE WHERE CODCLIENTE = '00000001'");
    visao.textos[u"edtDinheiro"_s] = u"10,00"_s;
    EXPECT_TRUE(motor->FValidaFormasLiberadas());
}

// In the presumed-profit cash regime the payment handed back is checked:
// a paid wallet payment, still loaded though its page is hidden, is warned
// of.
TEST_F(CargaFormaPagamento, RegimeDeCaixaConfereOPagamento)
{
    banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, REGIMETRIBUTARIO, FORMAAPURACAOLPRESUMIDO) "
                   "VALUES ('01', 'P', 0) MATCHING (CODEMPRESA)");
    credito("01", "C", "00000001", 100);
    auto* pix = new TPagamentoDigital;
    pix->SetValor(10);
    pix->SetStatus(2);  // paid
    forma->CarteiraDigital().Adicionar(pix);
    forma->ValorDinheiro = 90;
    abre(100);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    motor->BtConfirmarClick();
    ASSERT_TRUE(motor->Confirmado());
    motor->PConcluiEdicao(*forma);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A filial utilizada possui configuração de lucro presumido em regime de caixa no SPED. "
                            "Para a emissão de nota fiscal a forma de pagamento deverá ser Convênio, Dinheiro, "
                            "Financiamento ou Receber."_s));
}

}  // namespace

}  // namespace teste_sales_payment_forms_carga_forma_pagamento_test
