#include "fechamento_teste.h"

#include "sales/closing/credito_pdv_enc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace creditoPdvEncTeste {

// Customer 00000001's credit rows in branch "01", each written with the
// document given and the value and used part.
class CreditoPDVEncTeste : public FechamentoTeste {
protected:
    // The write-off pair '0' and '00000000' marks the row as a credit and not as a use of one; it
    // stays so even after part of the value is spent. What is left to spend is Valor less
    // Aproveitado, so the default of 0 leaves the whole value free.
    void credito(const QString& Documento, double Valor, double Aproveitado = 0)
    {
        banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                       "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, "
                       "CODEMPRESAORIGEM) VALUES ('01', '51', '%1', '00000001', 'C', '0', '00000000', "
                       "'2026-11-02', %2, %3, '01')"_s
                           .arg(Documento)
                           .arg(Valor)
                           .arg(Aproveitado));
    }
    // The counter sale typed and handed to the counter screen's stand-in
    // closing, with a closing engine beside it over the same sale: the
    // closing's transaction is the stand-in's, PGravaCredito running in it
    // after the order is recorded.
    void vendaGravadaPeloSubstituto(const QString& Quantidade)
    {
        regFechamento.emplace(&fechamento);
        cria();
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        ASSERT_TRUE(digita(1, u"000001"_s, Quantidade));
        // A failed ASSERT leaves only this helper, not the test that called it, and enc is then
        // not built. The dialog texts are printed because a refused sale explains itself there.
        ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    }
    // Puts in place by hand what a customer's yes to the offer leaves in the state, then closes
    // the sale. Limite is the most that may be spent. The search is checked with EXPECT because
    // gtest's ASSERT macros need a function returning void; the result tells whether the closing
    // went through.
    bool gravaComCredito(double Limite)
    {
        EXPECT_TRUE(enc->Credito().FLocalizaCreditos(u"01"_s, {}, {}, u"00000001"_s, u"C"_s, {}, {}));
        enc->Estado().CreditoAceito = true;
        enc->Estado().LimiteCredito = Limite;
        return fechamento.finalizar(*motor, cn.get(), [&] { enc->Credito().PGravaCredito(); });
    }
    // Meaningful only once the order has been recorded, so the tests ask for it after the closing
    // or after PGravaPedido.
    QString pedido() const { return motor->CodPedidoGravado(); }
    // document|kind|write-off type|write-off document|value|used, by document and kind.
    QStringList creditos() const
    {
        // Sorting by kind first puts the credits (C) ahead of their uses (M), whatever order they
        // were written in. QString::number writes 30.0 as "30", which is why the expected rows
        // carry no decimals.
        QStringList l;
        TSQLQuery q(cn.get());
        q.SQL() << u"SELECT DOCUMENTO, TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, "
                   "VALORAPROVEITADO, CODCLIENTE FROM CREDITOS ORDER BY TIPOREGISTRO, DOCUMENTO"_s;
        for (q.Open(); !q.Eof(); q.Next())
            l << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString(),
                                               q.Fields(2).AsString(), q.Fields(3).AsString().trimmed(),
                                               QString::number(q.Fields(4).AsFloat()),
                                               QString::number(q.Fields(5).AsFloat()), q.Fields(6).AsString());
        q.Close();
        return l;
    }
};

// --- consuming the credit at the closing

struct CasoConsumo {
    QList<QPair<const char*, double>> creditos;  // document and value, in the order written
    double limite;                               // the amount due when the credit was offered
    QStringList esperado;                        // rows afterwards, "%P" for the order code
    double descCredito;
};

// Joins the credit fixture with the case table, so every case starts from its own SetUp and its
// rows cannot mix with another's.
class ConsumoCredito : public CreditoPDVEncTeste, public ::testing::WithParamInterface<CasoConsumo> {};

// Six units are typed in both cases, so it is the limit of the case, not the quantity, that makes
// the amounts spent differ. The credits go in before the sale is closed, since PGravaCredito
// spends what the search finds at that point.
TEST_P(ConsumoCredito, UsesTheRowsInTheirOrderUpToTheAmountDueAndWritesTheOrdersCreditDiscount)
{
    const CasoConsumo& c = GetParam();
    for (const auto& [doc, valor] : c.creditos)
        credito(QString::fromLatin1(doc), valor);
    vendaGravadaPeloSubstituto(u"6"_s);
    ASSERT_TRUE(gravaComCredito(c.limite)) << dialogos.textos().join(u'|').toStdString();

    // The order code is known only after the closing, so the "%P" of the expected rows is filled
    // in here.
    QStringList esperado;
    for (const QString& e : c.esperado)
        esperado << QString(e).replace(u"%P"_s, pedido());
    EXPECT_EQ(creditos(), esperado);
    // The order's discount has to equal the sum of its M rows: 30 + 30 = 60 in the first case, 40
    // in the second.
    EXPECT_DOUBLE_EQ(banco
                         .valor(u"SELECT DESCCREDITO FROM PEDIDOC WHERE CODEMPRESA = '01' AND TIPOPEDIDO = '55' "
                                "AND CODPEDIDO = '%1'"_s.arg(pedido()))
                         .toDouble(),
                     c.descCredito);
}

// Each use leaves two traces. The C row keeps its value and its used part grows, and a new M row
// repeats the credit's document, points to order type 55 and the order code, and holds the amount
// taken. In the first case 50 - 30 = 20 stays free on credit 00000102 for a later sale.
INSTANTIATE_TEST_SUITE_P(
    Casos, ConsumoCredito,
    ::testing::Values(
        // 30 and 50 on 60: the first fully, the second for the 30 left.
        CasoConsumo{{{"00000101", 30}, {"00000102", 50}},
                    60,
                    {u"00000101|C|0|00000000|30|30|00000001"_s, u"00000102|C|0|00000000|50|30|00000001"_s,
                     u"00000101|M|55|%P|30|0|00000001"_s, u"00000102|M|55|%P|30|0|00000001"_s},
                    60},
        // One credit of 100 for a sale of 40: one use of 40.
        CasoConsumo{{{"00000101", 100}},
                    40,
                    {u"00000101|C|0|00000000|100|40|00000001"_s, u"00000101|M|55|%P|40|0|00000001"_s},
                    40}));

// The search reads a balance of 50, but only 50 - 40 = 10 is left when PGravaCredito tries to
// spend 50. It must fail rather than spend the 10 or overdraw the row, and the order recorded just
// before it in the same transaction must go too.
TEST_F(CreditoPDVEncTeste, ABalanceSpentElsewhereSinceTheOfferFailsTheClosingAndLeavesNothing)
{
    credito(u"00000101"_s, 50);
    vendaGravadaPeloSubstituto(u"6"_s);
    ASSERT_TRUE(enc->Credito().FLocalizaCreditos(u"01"_s, {}, {}, u"00000001"_s, u"C"_s, {}, {}));
    // Another station spends 40 of the 50 after the offer was read.
    banco.executar(u"UPDATE CREDITOS SET VALORAPROVEITADO = 40"_s);
    // These two are set directly, not through gravaComCredito(), because that helper would search
    // again and read the balance already changed.
    enc->Estado().CreditoAceito = true;
    enc->Estado().LimiteCredito = 50;

    EXPECT_FALSE(fechamento.finalizar(*motor, cn.get(), [&] { enc->Credito().PGravaCredito(); }));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Two headings are stacked here: the closing's own, then the one the credit step puts before
    // the cause. Only the start is compared, so the wording of the cause is left free.
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"
                                                     "Ocorreu um erro durante a gravação dos créditos:\r"_s))
        << dialogos.textos().first().toStdString();
    // The used part stays at 40, the other station's spending, and there is no M row; the failed
    // closing added nothing of its own.
    EXPECT_EQ(creditos(), QStringList{u"00000101|C|0|00000000|50|40|00000001"_s});
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PEDIDOC"_s), 0);
}

TEST_F(CreditoPDVEncTeste, WithIntegrationOnEachChangedCreditAndEachUseIsJournaled)
{
    parametro(u"PARACAD"_s, u"USARINTEG"_s, u"'S'"_s);
    banco.executar(u"CREATE TABLE PARAINT (IMPPDVNAOFISCAL VARCHAR(1))"_s);
    banco.executar(u"INSERT INTO PARAINT (IMPPDVNAOFISCAL) VALUES ('S')"_s);
    credito(u"00000101"_s, 100);
    vendaGravadaPeloSubstituto(u"4"_s);
    ASSERT_TRUE(gravaComCredito(40)) << dialogos.textos().join(u'|').toStdString();

    QStringList journal;
    TSQLQuery q(cn.get());
    q.SQL() << u"SELECT ACAO, CHAVE FROM MVINTEG WHERE TABELA = 'CREDITOS' ORDER BY ACAO"_s;
    for (q.Open(); !q.Eof(); q.Next())
        journal << q.Fields(0).AsString() + u'|' + q.Fields(1).AsString();
    EXPECT_THAT(journal, ElementsAre(u"A|01;51;00000101;00000001;C;0;00000000"_s,
                                     u"I|01;51;00000101;00000001;M;55;"_s + pedido()));
}

// The arguments are branch, list of document types, document, client, kind, write-off type and
// write-off document, and an empty one does not filter. The second row, in branch 02, is there to
// show whether the branch passed has any effect.
TEST_F(CreditoPDVEncTeste, FindingCreditsBindsEachFilterAndEachDocumentTypeOfTheList)
{
    credito(u"00000101"_s, 30);
    banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                   "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORMOVIMENTO, VALORAPROVEITADO, CODEMPRESAORIGEM) "
                   "VALUES ('02', '51', '00000202', '00000001', 'C', '0', '00000000', 70, 0, '02')"_s);
    cria();
    enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
    TCreditoPDVEnc& c = enc->Credito();
    // The logged branch always, whatever branch is passed.
    EXPECT_TRUE(c.FLocalizaCreditos(u"02"_s, {}, {}, u"00000001"_s, u"C"_s, {}, {}));
    // Document 00000202 exists only in branch 02, so not finding it, even with "02" passed, shows
    // that the search keeps to the logged branch.
    EXPECT_FALSE(c.FLocalizaCreditos(u"02"_s, {}, u"00000202"_s, {}, {}, {}, {}));
    EXPECT_TRUE(c.FLocalizaCreditos(u"01"_s, u"'55', '51'"_s, u"00000101"_s, {}, {}, u"0"_s, u"00000000"_s));
    // Both rows are of type 51. The same search with '51' added to the list succeeds above, so
    // each type of the list counts by itself.
    EXPECT_FALSE(c.FLocalizaCreditos(u"01"_s, u"'55'"_s, {}, {}, {}, {}, {}));
    EXPECT_FALSE(c.FLocalizaCreditos(u"01"_s, {}, {}, u"00000002"_s, {}, {}, {}));
    // A list that tries to reach beyond its values stays one value: the
    // database refuses it as too long for a document type.
    EXPECT_THROW(c.FLocalizaCreditos(u"01"_s, u"'51')) OR (1=1"_s, {}, {}, {}, {}, {}), std::exception);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM CREDITOS"_s), 2);
}

// --- the offer, on the closing's money boxes

class OfertaCredito : public CreditoPDVEncTeste {
protected:
    // Only the counter screen is made here. Each test writes its credits and then calls venda(),
    // after which enc can be used.
    void SetUp() override
    {
        CreditoPDVEncTeste::SetUp();
        cria();
    }
};

// The question names the whole balance, 30 + 50 = 80, but the discount stops at the amount due:
// the smaller of 80 and 60. The total therefore falls to 0 and not below it.
TEST_F(OfertaCredito, ThirtyAndFiftyOnASaleOfSixtyOfferEightyAndYesDiscountsSixtyOnce)
{
    credito(u"00000101"_s, 30);
    credito(u"00000102"_s, 50);
    venda({{u"000001"_s, u"6"_s}});
    parametro(u"PARAFAT"_s, u"USARCREDITO"_s, u"'S'"_s);
    dialogos.limpar();
    // The discount is read before the offer so that the test measures only what the credit adds,
    // whatever the sale already carries.
    const double desconto = enc->Valor(u"Desconto"_s);
    dialogos.responder(true);
    enc->Credito().POfereceCredito(u"00000001"_s);

    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(
                    TipoMensagem::Pergunta, u"O Cliente 00000001 tem um crédito de 80,00\rDeseja utilizá-lo agora?"_s,
                    u"Confirmação"_s)));
    EXPECT_DOUBLE_EQ(enc->Valor(u"Desconto"_s), desconto + 60);
    EXPECT_DOUBLE_EQ(enc->Valor(u"TotalVenda"_s), 0);
    EXPECT_TRUE(enc->Estado().CreditoAceito);
    EXPECT_DOUBLE_EQ(enc->Estado().CreditoUtilizado, 60);
    EXPECT_DOUBLE_EQ(enc->Estado().LimiteCredito, 60);
    EXPECT_TRUE(enc->Estado().OfertaCreditoFeita);

    // A client confirmed later on this screen is not asked again.
    dialogos.limpar();
    // A second discount would give 120 above the starting value; it stays at 60 because the offer
    // is already marked as made.
    enc->Credito().POfereceCredito(u"00000001"_s);
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    EXPECT_DOUBLE_EQ(enc->Valor(u"Desconto"_s), desconto + 60);
}

TEST_F(OfertaCredito, NoLeavesTheSaleAsItWasAndTheOfferIsNotMadeAgain)
{
    credito(u"00000101"_s, 30);
    venda({{u"000001"_s, u"6"_s}});
    parametro(u"PARAFAT"_s, u"USARCREDITO"_s, u"'S'"_s);
    dialogos.limpar();
    const double desconto = enc->Valor(u"Desconto"_s);
    const double aPagar = enc->Valor(u"TotalVenda"_s);
    dialogos.responder(false);
    enc->Credito().POfereceCredito(u"00000001"_s);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_DOUBLE_EQ(enc->Valor(u"Desconto"_s), desconto);
    EXPECT_DOUBLE_EQ(enc->Valor(u"TotalVenda"_s), aPagar);
    EXPECT_FALSE(enc->Estado().CreditoAceito);
    EXPECT_DOUBLE_EQ(enc->Estado().CreditoUtilizado, 0);

    // The dialogs are not cleared after the first offer, so a second question would bring the
    // count to 2.
    enc->Credito().POfereceCredito(u"00000001"_s);
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The parameter's value carries its own SQL quotes.
struct CasoSemOferta {
    const char* nome;
    const char* usarCredito;  // PARAFAT.USARCREDITO
    const char* cliente;      // the client passed
    double valor, aproveitado;  // the one credit row (value 0: none)
};

class SemOferta : public OfertaCredito, public ::testing::WithParamInterface<CasoSemOferta> {};

TEST_P(SemOferta, NoQuestionIsAsked)
{
    const CasoSemOferta& c = GetParam();
    // A value of 0 writes no row at all, which is a different case from a row whose value is fully
    // used, such as 50 with 50 used.
    if (c.valor > 0)
        credito(u"00000101"_s, c.valor, c.aproveitado);
    venda({{u"000001"_s, u"6"_s}});
    parametro(u"PARAFAT"_s, u"USARCREDITO"_s, QString::fromLatin1(c.usarCredito));
    dialogos.limpar();
    enc->Credito().POfereceCredito(QString::fromLatin1(c.cliente));
    EXPECT_THAT(dialogos.mensagens(), IsEmpty());
    EXPECT_FALSE(enc->Estado().CreditoAceito);
}

// Each case breaks a single condition of an offer and keeps the others: no credit row, a balance
// of 50 - 50 = 0, the option switched off, or no client given.
INSTANTIATE_TEST_SUITE_P(Casos, SemOferta,
                         ::testing::Values(CasoSemOferta{"SemLinhas", "'S'", "00000001", 0, 0},
                                           CasoSemOferta{"SaldoZero", "'S'", "00000001", 50, 50},
                                           CasoSemOferta{"CreditoDesligado", "'N'", "00000001", 50, 0},
                                           CasoSemOferta{"SemCliente", "'S'", "", 50, 0}),
                         [](const auto& i) { return std::string(i.param.nome); });

// Six units make 60, so 75 in cash leaves 15 of change. The order is recorded first because the
// new credit takes the order's code as its document, and both run in one transaction so that
// neither is kept without the other.
TEST_F(OfertaCredito, ChangeLeftAsCreditBecomesANewCreditRowOfTheClient)
{
    venda({{u"000001"_s, u"6"_s}});
    dinheiro(75);
    ASSERT_DOUBLE_EQ(enc->Valor(u"Troco"_s), 15);
    cn->ExecutarEmTransacao([&] {
        motor->PGravaPedido();
        enc->Credito().PGeraCreditoDoDesconto();
    });
    EXPECT_EQ(creditos(), QStringList{pedido() + u"|C|0|00000000|15|0|00000001"_s});
    // creditos() does not show the document type, so it is read apart: 55, the order's type, where
    // the rows written by credito() have 51.
    EXPECT_EQ(banco.valor(u"SELECT TIPODOCUMENTO FROM CREDITOS"_s).toString(), u"55"_s);
}

}  // namespace creditoPdvEncTeste
