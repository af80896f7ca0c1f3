#include "fechamento_teste.h"

#include "core/funcoes/excecao.h"
#include "sales/closing/financiamento_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_closing_financiamento_pdv_enc_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The financing page over the closing's engine, with the counter order
// saved by the counter screen's own closing sequence (the financing step
// runs inside its transaction). Company 01 makes cash rows, 02 makes
// none; plan 01/carnê/0001 has an entry and 10 payments, coefficient 0,13
// at 0 days and 0,15 at +30, TAC 10, the store's rate 2 % and the
// company's 3 %; plan 01/cheque/0002 has 5 payments and no entry. The sale
// totals 100,00 of which 10,00 are paid.
class FinanciamentoPDVEnc : public LancamentoTeste {
protected:
    VisaoPDVEncFalsa visaoEnc;
    std::unique_ptr<TMotorPDVEnc> enc;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERACXA, GERAREC, CODEMPRESACXA, "
                       "CODCLIENTE) VALUES ('01', 'FINANCEIRA UM', 'S', 'N', '01', '00000123')"_s);
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERACXA, GERAREC, CODEMPRESACXA, "
                       "CODCLIENTE) VALUES ('02', 'FINANCEIRA DOIS', 'N', 'N', '01', '00000123')"_s);
        banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, "
                       "COEFICIENTEMAIS30, TAC, ENTRADA, NUMPARC, TAXAAM, TAXACOBRADA) "
                       "VALUES ('01', '01', 1, 0.13, 0.15, 10, 'S', 10, 2, 3)"_s);
        banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, TAC, "
                       "ENTRADA, NUMPARC) VALUES ('01', '02', 2, 0.25, 0, 'N', 5)"_s);
        banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, TAC, "
                       "ENTRADA, NUMPARC) VALUES ('02', '01', 1, 0.13, 10, 'S', 10)"_s);
        banco.executar(u"INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL) VALUES ('01', '2026-11-30', 'S')"_s);
        banco.executar(u"INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"_s);
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'1.01'"_s);
        parametro(u"PARAFAT"_s, u"CONTACXASPREAD"_s, u"'1.02'"_s);
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"DataPedido"_s] = u"10/12/2026"_s;
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        visaoEnc.textos[u"TotalVenda"_s] = u"100,00"_s;
        visaoEnc.textos[u"ValorPago"_s] = u"10,00"_s;
        visaoEnc.textos[u"Acrescimo"_s] = u"0,00"_s;
    }
    void TearDown() override
    {
        enc.reset();
        LancamentoTeste::TearDown();
    }

    TFinanciamentoPDVEnc& fin() { return enc->Financiamento(); }
    QString tela(const char* Controle) const { return visaoEnc.textos.value(QString::fromLatin1(Controle)); }
    void tecla(int Tecla) { enc->Estado().UltimaTecla = Tecla; }

    // F7, then company, form and plan typed and left with Enter, and the
    // amount (empty: the one proposed).
    void digitaFinanciamento(const QString& Financeira, int Forma, const QString& Plano, const QString& Valor = {})
    {
        fin().btFinanciamentoClick();
        if (!Valor.isEmpty()) {
            visaoEnc.textos[u"VlrFinanciar"_s] = Valor;
            fin().VlrFinanciarChange();
        }
        tecla(13);
        visaoEnc.textos[u"CodFinanc"_s] = Financeira;
        fin().CodFinancExit();
        visaoEnc.textos[u"rgFormaPgto"_s] = QString::number(Forma);
        visaoEnc.textos[u"CodPlano"_s] = Plano;
        fin().CodPlanoExit();
    }
    void aceita(const QString& Financeira = u"1"_s, int Forma = 0, const QString& Plano = u"1"_s,
                const QString& Valor = {})
    {
        digitaFinanciamento(Financeira, Forma, Plano, Valor);
        fin().btOkFinancClick();
        ASSERT_TRUE(enc->Estado().FinanciamentoInformado) << dialogos.textos().join(u'|').toStdString();
    }
    // The sale typed and saved with the financing step inside the
    // transaction; Falha makes the transaction fail after it.
    bool fecha(bool Falha = false)
    {
        return fechamento.finalizar(*motor, cn.get(), [&] {
            fin().PGravaFinanciamento();
            if (Falha)
                throw Exception(u"falha depois do financiamento"_s);
        });
    }
    void vende()
    {
        ASSERT_TRUE(digita(1, u"000001"_s, u"2"_s));
        ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    }
    // The cash rows: date|account|value|history|origin, by order number.
    QStringList caixa() const
    {
        QStringList l;
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT DT_MOVIMENTO, CONTACX, VALORMOV, HISTORICO, NUMDOCORIG, CODEMPRESA, DC FROM MOVIMEN "
                   "ORDER BY NUMORD"_s;
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.Fields(0).AsDateTime().date().toString(u"dd/MM"_s) + u'|' + q.Fields(1).AsString().trimmed() +
                     u'|' + QString::number(q.Fields(2).AsFloat(), 'f', 2) + u'|' + q.Fields(3).AsString().trimmed() +
                     u'|' + q.Fields(4).AsString().trimmed() + u'|' + q.Fields(5).AsString() + q.Fields(6).AsString();
        return l;
    }
};

// F7 with the sale paid refuses; otherwise the page opens cleared, on the
// coefficient of 0 days, proposing what is left to pay plus the surcharge.
TEST_F(FinanciamentoPDVEnc, AbrePropondoORestoDaVenda)
{
    visaoEnc.textos[u"ValorPago"_s] = u"100,00"_s;
    fin().btFinanciamentoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor pago maior ou igual ao total da venda."_s));
    EXPECT_TRUE(visaoEnc.pagina.isEmpty());

    dialogos.limpar();
    visaoEnc.textos[u"ValorPago"_s] = u"30,00"_s;
    visaoEnc.textos[u"Acrescimo"_s] = u"5,00"_s;
    visaoEnc.textos[u"CodPlano"_s] = u"0009"_s;
    visaoEnc.textos[u"Coeficiente00"_s] = u"0,5000"_s;
    fin().btFinanciamentoClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visaoEnc.pagina, u"TabFinanciamento"_s);
    EXPECT_EQ(visaoEnc.foco, u"CodFinanc"_s);
    EXPECT_THAT(visaoEnc.listas.value(u"MostraFinanc"_s),
                ElementsAre(QPair{u"02"_s, u"FINANCEIRA DOIS"_s}, QPair{u"01"_s, u"FINANCEIRA UM"_s}));
    EXPECT_EQ(tela("VlrFinanciar"), u"75,00"_s);
    EXPECT_EQ(tela("CodPlano"), QString());
    EXPECT_EQ(tela("rgCoeficientes"), u"3"_s);
    EXPECT_EQ(tela("rgFormaPgto"), u"0"_s);
    EXPECT_EQ(tela("Coeficiente00"), u"0"_s);
    EXPECT_EQ(tela("CoeficienteMais60"), u"0"_s);
}

// A plan with an entry and 10 payments: 1 + 9 payments of the total
// financed (amount + TAC) times the coefficient chosen; OK accepts it and
// adds the amount to what is paid.
TEST_F(FinanciamentoPDVEnc, EntradaMaisNovePagamentos)
{
    digitaFinanciamento(u"1"_s, 0, u"1"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela("CodFinanc"), u"01"_s);
    EXPECT_EQ(tela("MostraFinanc"), u"01"_s);
    EXPECT_EQ(tela("CodPlano"), u"0001"_s);
    EXPECT_EQ(tela("Coeficiente00"), u"0,1300"_s);
    EXPECT_EQ(tela("CoeficienteMais30"), u"0,1500"_s);
    EXPECT_EQ(tela("Tac"), u"10,00"_s);
    EXPECT_EQ(tela("TotalFinanc"), u"100,00"_s);
    EXPECT_EQ(tela("EntradaF"), u"1"_s);
    EXPECT_EQ(tela("NumParc"), u"9"_s);
    EXPECT_EQ(tela("Mensalidade"), u"13,00"_s);
    EXPECT_EQ(tela("TotalParc"), u"130,00"_s);
    EXPECT_EQ(fin().NumPeriodos(), 10);

    fin().btOkFinancClick();
    const DadosFinanc& f = fin().Financ();
    EXPECT_TRUE(enc->Estado().FinanciamentoInformado);
    EXPECT_FALSE(visaoEnc.Visivel(u"TabFinanciamento"_s));
    EXPECT_EQ(tela("ValorPago"), u"100,00"_s);
    EXPECT_TRUE(f.GeraCaixa);
    EXPECT_FALSE(f.GeraReceber);
    EXPECT_TRUE(f.Entrada);
    EXPECT_EQ(f.CodEmpresaCaixa, u"01"_s);
    EXPECT_EQ(f.CodFinanceira, u"01"_s);
    EXPECT_EQ(f.CodPlano, u"0001"_s);
    EXPECT_EQ(f.FormaPgto, 0);
    EXPECT_DOUBLE_EQ(f.VlrFinanciar, 90);
    EXPECT_DOUBLE_EQ(f.Tac, 10);
    EXPECT_DOUBLE_EQ(f.Mensalidade, 13);
    EXPECT_EQ(f.Coeficiente, u"COEFICIENTE00"_s);
}

// A coefficient picked with the mouse recalculates at once on the plan
// already located: a plan code changed meanwhile is not looked up.
TEST_F(FinanciamentoPDVEnc, CoeficienteEscolhidoRecalculaSemLocalizarOPlano)
{
    digitaFinanciamento(u"1"_s, 0, u"1"_s);
    tecla(0);
    visaoEnc.textos[u"CodPlano"_s] = u"7"_s;
    visaoEnc.textos[u"rgCoeficientes"_s] = u"9"_s;
    fin().CodPlanoExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela("Mensalidade"), u"15,00"_s);
    EXPECT_EQ(tela("TotalParc"), u"150,00"_s);

    visaoEnc.textos[u"CodPlano"_s] = u"1"_s;
    tecla(13);
    fin().btOkFinancClick();
    EXPECT_EQ(fin().Financ().Coeficiente, u"COEFICIENTEMAIS30"_s);
    EXPECT_DOUBLE_EQ(fin().Financ().Mensalidade, 15);
}

struct CasoRecusa {
    const char* financeira;
    const char* plano;
    const char* valor;
    int tecla;
    const char* mensagem;  // empty: none
};

class RecusaFinanciamento : public FinanciamentoPDVEnc, public ::testing::WithParamInterface<CasoRecusa> {};

// The OK refuses with its warning and accepts nothing.
TEST_P(RecusaFinanciamento, OkNaoAceita)
{
    const CasoRecusa c = GetParam();
    fin().btFinanciamentoClick();
    visaoEnc.textos[u"CodFinanc"_s] = QString::fromLatin1(c.financeira);
    visaoEnc.textos[u"CodPlano"_s] = QString::fromLatin1(c.plano);
    visaoEnc.textos[u"VlrFinanciar"_s] = QString::fromLatin1(c.valor);
    tecla(c.tecla);
    fin().btOkFinancClick();
    if (*c.mensagem)
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(enc->Estado().FinanciamentoInformado);
    EXPECT_EQ(tela("ValorPago"), u"10,00"_s);
    EXPECT_EQ(visaoEnc.pagina, u"TabFinanciamento"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaFinanciamento,
    ::testing::Values(CasoRecusa{"1", "1", "0,00", 13, "Valor a financiar não pode ser menor ou igual a 0."},
                      CasoRecusa{"", "1", "50,00", 13, "Código da financeira não pode ficar em branco."},
                      CasoRecusa{"9", "1", "50,00", 13, "Código de financeira não cadastrado."},
                      CasoRecusa{"1", "3", "50,00", 13, "Plano não Cadastrado para essa financeira"},
                      // An unknown plan after Esc: no message.
                      CasoRecusa{"1", "3", "50,00", 27, ""}));

// A second OK replaces the amount paid; F7 puts the accepted financing
// back; Cancel keeps it.
TEST_F(FinanciamentoPDVEnc, SegundoOkSubstituiOValor)
{
    aceita();
    EXPECT_EQ(tela("ValorPago"), u"100,00"_s);
    visaoEnc.textos[u"rgCoeficientes"_s] = u"9"_s;
    fin().btOkFinancClick();
    fin().btFinanciamentoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Valor pago maior ou igual ao total da venda."_s));

    dialogos.limpar();
    visaoEnc.textos[u"ValorPago"_s] = u"99,00"_s;
    fin().btFinanciamentoClick();
    EXPECT_EQ(tela("CodFinanc"), u"01"_s);
    EXPECT_EQ(tela("CodPlano"), u"0001"_s);
    EXPECT_EQ(tela("VlrFinanciar"), u"90,00"_s);
    EXPECT_EQ(tela("rgCoeficientes"), u"9"_s);
    EXPECT_EQ(tela("Mensalidade"), u"15,00"_s);
    visaoEnc.textos[u"VlrFinanciar"_s] = u"60,00"_s;
    fin().btOkFinancClick();
    EXPECT_EQ(tela("ValorPago"), u"69,00"_s);
    EXPECT_DOUBLE_EQ(fin().VlrFinanciar(), 60);

    fin().btCancelFinancClick();
    EXPECT_EQ(visaoEnc.pagina, u"TabEncerra"_s);
    EXPECT_EQ(tela("VlrFinanciar"), u"0,00"_s);
    EXPECT_TRUE(enc->Estado().FinanciamentoInformado);
    EXPECT_DOUBLE_EQ(fin().VlrFinanciar(), 60);
}

// The closing writes the financing, the entry on the day, the amount
// financed (9 payments discounted at the company's 3 %, less the TAC) the
// next day and the store's spread (9 payments at its 2 %, less amount and
// TAC), each row in the branch's cash of goods.
TEST_F(FinanciamentoPDVEnc, FechamentoGravaFinanciamentoECaixa)
{
    aceita();
    vende();
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(banco.valor(u"SELECT CODEMPRESA || '|' || CODVENDA || '|' || TIPOVENDA || '|' || CODFINANCEIRA || '|' || "
                          "CODPLANO || '|' || DESCFORMAPGTO FROM FINANCIAMENTO"_s)
                  .toString(),
              u"01|00000001|55|01|0001|Carnet"_s);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORFINANCIADO FROM FINANCIAMENTO"_s).toDouble(), 100);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORENTRADA FROM FINANCIAMENTO"_s).toDouble(), 13);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMENSALIDADE FROM FINANCIAMENTO"_s).toDouble(), 13);
    EXPECT_EQ(banco.valor(u"SELECT CAST(DATAFINANCIAMENTO AS DATE) FROM FINANCIAMENTO"_s).toDate(), QDate(2026, 12, 10));
    EXPECT_THAT(caixa(), ElementsAre(u"10/12|1.01|13.00|Ref. Entrada Financ. Pedido 00000001|5500000001|01C"_s,
                                     u"11/12|1.01|91.22|Ref. Financ. Pedido 00000001|5500000001|01C"_s,
                                     u"11/12|1.01|6.11|Ref. Financ. Pedido 00000001|5500000001|01C"_s));
    // The net value is what those two rows add up to.
    EXPECT_NEAR(fin().FValorLiquidoFinanciamento(), 91.22 + 6.11, 0.01);
    EXPECT_DOUBLE_EQ(fin().FValorLiquidoFinanciamento(true), 13);
}

// With integration on for the counter's sales, the financing and each of
// its cash rows are journaled.
TEST_F(FinanciamentoPDVEnc, IntegracaoDoFinanciamentoEDoCaixa)
{
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    banco.executar(u"CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))"_s);
    banco.executar(u"INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')"_s);
    aceita();
    vende();
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'FINANCIAMENTO' AND ACAO = 'I' AND "
                     "CHAVE = '01;00000001;55'"_s),
              1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MVINTEG I JOIN MOVIMEN M ON M.NUMORD = I.CHAVE "
                     "WHERE I.TABELA = 'MOVIMEN' AND I.ACAO = 'I'"_s),
              3);
}

struct CasoSpread {
    const char* taxaAm;
    const char* conta;
    int linhas;  // cash rows
};

class SpreadFinanciamento : public FinanciamentoPDVEnc, public ::testing::WithParamInterface<CasoSpread> {};

// The spread row needs the spread account and a store's rate below the
// company's.
TEST_P(SpreadFinanciamento, LinhaDoSpread)
{
    const CasoSpread c = GetParam();
    banco.executar(u"UPDATE PLANOSFINANC SET TAXAAM = %1"_s.arg(QString::fromLatin1(c.taxaAm)));
    parametro(u"PARAFAT"_s, u"CONTACXASPREAD"_s, QString::fromLatin1(c.conta));
    aceita();
    vende();
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(caixa().size(), c.linhas);
}

INSTANTIATE_TEST_SUITE_P(Casos, SpreadFinanciamento,
                         ::testing::Values(CasoSpread{"2", "'1.02'", 3}, CasoSpread{"3", "'1.02'", 2},
                                           CasoSpread{"2", "NULL", 2}));

// A company that makes no cash rows: the financing alone.
TEST_F(FinanciamentoPDVEnc, FinanceiraSemCaixa)
{
    aceita(u"2"_s);
    vende();
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), 1);
    EXPECT_THAT(caixa(), IsEmpty());
}

// A cash period that does not hold the order fails the closing, and
// everything is rolled back.
TEST_F(FinanciamentoPDVEnc, ForaDoPeriodoDoCaixaFalha)
{
    banco.executar(u"UPDATE PERICXA SET DATAINI = '2026-12-11'"_s);
    aceita();
    vende();
    EXPECT_FALSE(fecha());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), 0);
    EXPECT_THAT(caixa(), IsEmpty());
}

// A closing tried again after a rollback discounts the same 9 payments.
TEST_F(FinanciamentoPDVEnc, NovaTentativaDescontaOsMesmosPagamentos)
{
    aceita();
    vende();
    const double liquido = fin().FValorLiquidoFinanciamento();
    EXPECT_FALSE(fecha(true));
    EXPECT_THAT(caixa(), IsEmpty());
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    ASSERT_EQ(caixa().size(), 3);
    EXPECT_EQ(caixa()[1].section(u'|', 2, 2), u"91.22"_s);
    EXPECT_EQ(caixa()[2].section(u'|', 2, 2), u"6.11"_s);
    EXPECT_DOUBLE_EQ(fin().FValorLiquidoFinanciamento(), liquido);
    EXPECT_EQ(fin().NumPeriodos(), 10);
}

// A financing stored for the order is replaced only when the clerk says
// so, asked before the transaction; No leaves it and makes nothing.
TEST_F(FinanciamentoPDVEnc, FinanciamentoExistenteSoSubstituidoComSim)
{
    aceita();
    vende();
    ASSERT_TRUE(fecha()) << dialogos.textos().join(u'|').toStdString();
    banco.executar(u"UPDATE FINANCIAMENTO SET VALORMENSALIDADE = 1"_s);
    banco.executar(u"DELETE FROM MOVIMEN"_s);
    visao.textos[u"CodPedido"_s] = u"1"_s;
    const auto grava = [&] { cn->ExecutarEmTransacao([&] { fin().PGravaFinanciamento(); }); };

    dialogos.limpar();
    dialogos.responder(false);
    EXPECT_TRUE(fin().PerguntasAntesDaGravacao());
    grava();
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens()[0].texto,
              u"Atenção.\rJá existe um financiamento para este documento.\rDeseja substituir o existente?"_s);
    EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Confirmação"_s);
    EXPECT_EQ(dialogos.mensagens()[1].texto, u"O sistema não irá gerar os dados do financiamento."_s);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMENSALIDADE FROM FINANCIAMENTO"_s).toDouble(), 1);
    EXPECT_THAT(caixa(), IsEmpty());

    dialogos.responder(true);
    EXPECT_TRUE(fin().PerguntasAntesDaGravacao());
    grava();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), 1);
    EXPECT_DOUBLE_EQ(banco.valor(u"SELECT VALORMENSALIDADE FROM FINANCIAMENTO"_s).toDouble(), 13);
    EXPECT_EQ(caixa().size(), 3);
}

// A sale of 20,00 handed over with F12 and paid whole by a financing of
// company 05, which makes receivables under its receiving branch 02 for
// its customer 00000123, due after its 30 days, plan 05/carnê/0001 with
// no entry, 10 payments and a retention of 1 %; the receivables of the
// point of sale journaled.
class FinanciamentoNoFechamento : public FechamentoTeste {
protected:
    void SetUp() override
    {
        FechamentoTeste::SetUp();
        banco.executar(u"UPDATE CDOPERC SET GERAREC = 'S'"_s);
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERACXA, GERAREC, CODEMPRESACXA, "
                       "CODEMPRESAREC, CODCLIENTE, DIASCOMPENSACAO) "
                       "VALUES ('05', 'FINANCEIRA RECEBE', 'N', 'S', '01', '02', '00000123', 30)"_s);
        banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, TAC, "
                       "ENTRADA, NUMPARC, TAXARETENCAO) VALUES ('05', '01', 1, 0.13, 0, 'N', 10, 1)"_s);
        parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'1.01'"_s);
        parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
        banco.executar(u"CREATE TABLE PARAINT (IMPRECEBER VARCHAR(1))"_s);
        banco.executar(u"INSERT INTO PARAINT (IMPRECEBER) VALUES ('S')"_s);
    }
    TFinanciamentoPDVEnc& fin() { return enc->Financiamento(); }
    // F7, company 05, carnê, plan 1 left with Enter, and OK.
    void financia()
    {
        fin().btFinanciamentoClick();
        enc->Estado().UltimaTecla = 13;
        visaoEnc.textos[u"CodFinanc"_s] = u"5"_s;
        fin().CodFinancExit();
        visaoEnc.textos[u"rgFormaPgto"_s] = u"0"_s;
        visaoEnc.textos[u"CodPlano"_s] = u"1"_s;
        fin().CodPlanoExit();
        fin().btOkFinancClick();
        ASSERT_TRUE(enc->Estado().FinanciamentoInformado) << dialogos.textos().join(u'|').toStdString();
    }
    // What the closing left: the documents (branch|customer|type|code|
    // value|discount), and the journal of receivables.
    QString documentos() const
    {
        return banco
            .valor(u"SELECT LIST(L, ' ') FROM (SELECT CODEMPRESA || '|' || CODCLIENTE || '|' || TIPODOCTO || '|' || "
                   "CODDOCTO || '|' || CAST(VALORDOCTO AS NUMERIC(9, 2)) || '|' || CAST(VALORDESC AS NUMERIC(9, 2)) "
                   "AS L FROM DOCUREC ORDER BY CODDOCTO)"_s)
            .toString();
    }
    QString diario() const
    {
        return banco
            .valor(u"SELECT LIST(L, ' ') FROM (SELECT TABELA || '|' || ACAO || '|' || CHAVE AS L FROM MVINTEG "
                   "WHERE TABELA IN ('DOCUREC', 'MOVIREC') ORDER BY TABELA, CHAVE)"_s)
            .toString();
    }
};

// F12 writes the financing and its receivables under the company, in the
// closing's transaction, and journals them where they were written.
TEST_F(FinanciamentoNoFechamento, F12GeraOsRecebiveisDaFinanceira)
{
    venda({{u"000001"_s, u"2"_s}});
    financia();
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    const QString pedido = banco.valor(u"SELECT CODPEDIDO FROM PEDIDOC"_s).toString().trimmed();
    ASSERT_FALSE(pedido.isEmpty());
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), 1);
    EXPECT_EQ(documentos(), u"02|00000123|FI|55"_s + pedido + u"-A|20.00|0.20"_s);
    EXPECT_EQ(banco.valor(u"SELECT DT_VENCIMENTO FROM DOCUREC"_s).toDate(), QDate(2027, 1, 9));
    EXPECT_EQ(banco.valor(u"SELECT NUMDOCORIG || '|' || TIPOVINCULO || '|' || CODVINCULO || '|' || CODFORMAVINCULO "
                          "FROM DOCUREC"_s)
                  .toString(),
              u"55"_s + pedido + u"|F|05|01"_s);
    const QString numOrd = banco.valor(u"SELECT NUMORD FROM MOVIREC"_s).toString();
    EXPECT_EQ(diario(), u"DOCUREC|I|02;00000123;FI;55"_s + pedido + u"-A; MOVIREC|I|02;FI;55"_s + pedido +
                            u"-A;00000123;01;"_s + numOrd + u';');
    EXPECT_TRUE(visaoEnc.fechada);
}

// A failure journaling the receivables undoes the documents with the rest
// of the closing; the second F12 writes them once.
TEST_F(FinanciamentoNoFechamento, FalhaDepoisDosRecebiveisDesfazTudo)
{
    banco.executar(u"CREATE SEQUENCE G_FALHA_FINANC"_s);
    banco.executar(u"CREATE EXCEPTION E_FALHA_FINANC 'diario do receber indisponivel'"_s);
    banco.executar(u"CREATE TRIGGER T_FALHA_FINANC FOR MVINTEG BEFORE INSERT AS BEGIN "
                   "IF (NEW.TABELA = 'MOVIREC' AND GEN_ID(G_FALHA_FINANC, 0) = 0) THEN "
                   "EXCEPTION E_FALHA_FINANC; END"_s);
    venda({{u"000001"_s, u"2"_s}});
    financia();
    enc->BtOkEncerraClick();
    // The closing reports a failure of its financing step in its own words.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Ocorreu um erro durante a gravação/faturamento do PDV:"_s))
        << dialogos.textos()[0].toStdString();
    for (const char* t : {"PEDIDOC", "FINANCIAMENTO", "DOCUREC", "MOVIREC", "ENCEFAT", "MVINTEG"})
        EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM "_s + QString::fromLatin1(t)), 0) << t;
    EXPECT_FALSE(visaoEnc.fechada);

    dialogos.limpar();
    banco.executar(u"ALTER SEQUENCE G_FALHA_FINANC RESTART WITH 1"_s);
    enc->BtOkEncerraClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM FINANCIAMENTO"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM DOCUREC WHERE CODEMPRESA = '02'"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIREC WHERE CODEMPRESA = '02'"_s), 1);
}

}  // namespace
}  // namespace teste_sales_closing_financiamento_pdv_enc_test
