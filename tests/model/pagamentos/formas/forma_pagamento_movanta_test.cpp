// The payment composite of an invoice: its forms and totals, the summary
// lines, the at-sight test and the pending card check.
#include "core/db/sql_connection.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/formas/tipo_forma_pagamento.h"
#include "support/banco_teste.h"
#include "support/forma_pagamento_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace teste_model_pagamentos_formas_forma_pagamento_movanta_test {

namespace {

using ::testing::ElementsAre;

// The movement date the at-sight cases are measured against; due dates are written as offsets from
// it.
const QDate kDia(2026, 3, 10);

// The two dates decide where the cheque is counted: an entry date after the issue date makes it
// pre-dated. The caller passes the returned pointer on to a collection.
TFormaCheque* cheque(const QDate& Emissao, const QDate& Entrada, double Valor)
{
    auto* c = new TFormaCheque;
    c->SetDtEmissao(Emissao);
    c->SetDtEntrada(Entrada);
    c->SetVlrCheque(Valor);
    return c;
}

// The default term is one paid later, so a test that wants an at-sight covenant has to pass 000,
// and an empty code leaves the entry without a term.
TFormaConvenio* convenio(double Valor, const QString& CodPrazo = QStringLiteral("030"))
{
    auto* c = new TFormaConvenio;
    c->SetValor(Valor);
    c->SetCodPrazo(CodPrazo);
    return c;
}

// The total falls back to the nested entries just while the entry has no value of its own. Nested
// 10 and 5.50 give 15.50; once its own value is 3 the total is 3, not 18.50.
TEST(FormaConvenio, TotalEOProprioValorOuADosAninhados)
{
    TFormaConvenio vazio;
    EXPECT_EQ(vazio.GetValorTotal(), 0);
    EXPECT_EQ(vazio.GetFormaPagto(), 2) << "a new entry is a covenant";

    TFormaConvenio c;
    c.Adicionar(convenio(10));
    c.Adicionar(convenio(5.5));
    EXPECT_DOUBLE_EQ(c.GetValorTotal(), 15.5);
    c.SetValor(3);
    EXPECT_DOUBLE_EQ(c.GetValorTotal(), 3) << "its own value, whatever it nests";

    // The arguments go by position and several share a type, so distinct values are used to reveal
    // any two that get swapped.
    auto preenchido = TFormaConvenio::CreatePreenchido(
        QStringLiteral("0001"), QStringLiteral("M1"), QStringLiteral("ANA"), QStringLiteral("000"),
        QStringLiteral("AUT"), QStringLiteral("DOC"), 42.1, true, 3, 4);
    EXPECT_EQ(preenchido->GetCodConvenio(), QStringLiteral("0001"));
    EXPECT_EQ(preenchido->GetMatricula(), QStringLiteral("M1"));
    EXPECT_EQ(preenchido->GetConveniado(), QStringLiteral("ANA"));
    EXPECT_EQ(preenchido->GetCodPrazo(), QStringLiteral("000"));
    EXPECT_EQ(preenchido->GetCodAutorizacao(), QStringLiteral("AUT"));
    EXPECT_EQ(preenchido->GetDoctoAutorizacao(), QStringLiteral("DOC"));
    EXPECT_DOUBLE_EQ(preenchido->GetValorTotal(), 42.1);
    EXPECT_TRUE(preenchido->GetProcessado());
    EXPECT_EQ(preenchido->GetFormaPagto(), 3);
    EXPECT_EQ(preenchido->GetModeloCartao(), 4);
}

// A new composite already owns an empty condition with an empty installment list, so both can be
// reached without a null check.
TEST(FormaPagamentoMovanta, NovoNaoTemValorNemFormaAVista)
{
    TFormaPagamentoMovanta f;
    EXPECT_EQ(f.GetValorTotal(), 0);
    EXPECT_TRUE(f.RetornaResumo().isEmpty());
    EXPECT_FALSE(f.PagamentoAVista()) << "no form is not at sight";
    EXPECT_FALSE(f.ExisteTefPendente());
    EXPECT_EQ(f.Pedidos().Count(), 0);
    EXPECT_EQ(f.GetCondicao().GetParcelas()->Count(), 0);
    EXPECT_FALSE(f.GerarCaixaDevolucao);
    EXPECT_FALSE(f.RetencaoRateada);
    EXPECT_TRUE(f.TipoDocumentoBaixa.isEmpty());
}

// Change lowers the total but not the summary line: 50 in cash with 5 of change totals 45, while
// the line still shows the 50 received.
TEST(FormaPagamentoMovanta, DinheiroComTrocoDaUmaLinhaDeResumo)
{
    TFormaPagamentoMovanta f;
    f.ValorDinheiro = 50;
    f.ValorTroco = 5;
    EXPECT_DOUBLE_EQ(f.GetValorTotal(), 45);
    EXPECT_THAT(f.RetornaResumo(), ElementsAre(QStringLiteral("     Dinheiro: R$ 50,00")));
    // Shows the money format: two decimals after a comma and dots between thousands, with 0.891
    // rounded to 0.89.
    f.ValorDinheiro = 1234567.891;
    EXPECT_THAT(f.RetornaResumo(), ElementsAre(QStringLiteral("     Dinheiro: R$ 1.234.567,89")));
}

// Each cheque lands in exactly one of the two sums: 70 and 5 are at sight, giving 75, and the one
// entering a day after issue gives 30. The composite's total takes both, 105.
TEST(FormaPagamentoMovanta, ChequesAVistaEPreDatadosSomamApartados)
{
    TFormaPagamentoMovanta f;
    f.Cheques().Adicionar(cheque(QDate(2026, 1, 10), QDate(2026, 1, 10), 70));
    f.Cheques().Adicionar(cheque(QDate(2026, 1, 10), QDate(2026, 1, 11), 30));
    f.Cheques().Adicionar(cheque(QDate(2026, 1, 10), QDate(2026, 1, 9), 5));  // good for before it was issued
    EXPECT_DOUBLE_EQ(f.GetValorCheque(), 75);
    EXPECT_DOUBLE_EQ(f.GetValorChequePreDatado(), 30);
    EXPECT_DOUBLE_EQ(f.GetValorTotal(), 105);
}

// A negative financed amount is treated as no financing, so it cannot reduce the total; with 250
// financed and a deposit of 40 the total is 290.
TEST(FormaPagamentoMovanta, FinanciamentoSoContaQuandoPositivo)
{
    TFormaPagamentoMovanta f;
    f.Financiamento().SetValorFinanciado(-10);
    EXPECT_EQ(f.GetValorFinanciamento(), 0);
    EXPECT_EQ(f.GetValorTotal(), 0);
    f.Financiamento().SetValorFinanciado(250);
    auto* deposito = new TFormaBanco;
    deposito->SetValorMov(40);
    f.Bancos().Adicionar(deposito);
    EXPECT_DOUBLE_EQ(f.GetValorTotal(), 290);
    // Labels are right-aligned to 13 characters, the length of Financiamento, which is why Banco
    // has eight spaces before it.
    EXPECT_THAT(f.RetornaResumo(), ElementsAre(QStringLiteral("        Banco: R$ 40,00"),
                                               QStringLiteral("Financiamento: R$ 250,00")));
}

// The composite takes over the very object it is given, without copying it. Passing null swaps in
// an empty condition, which keeps the reference from GetCondicao valid.
TEST(FormaPagamentoMovanta, CondicaoSubstituidaELiberadaPeloComposto)
{
    TFormaPagamentoMovanta f;
    auto nova = std::make_unique<TCondicaoPagamento>();
    nova->SetValorTotal(99.9);
    // Kept before the move, because nova holds nothing afterwards and the address could no longer
    // be compared.
    const TCondicaoPagamento* endereco = nova.get();
    f.SetCondicao(std::move(nova));
    EXPECT_EQ(&f.GetCondicao(), endereco);
    EXPECT_DOUBLE_EQ(f.GetValorReceber(), 99.9);
    f.SetCondicao(nullptr);
    EXPECT_EQ(f.GetValorReceber(), 0) << "no condition leaves an empty one";
}

// One case of the at-sight test: which forms the composite has.
struct CasoAVista {
    // Also becomes the name of the generated test, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* nome;
    // Adds the forms to a composite that already has its movement date.
    std::function<void(TFormaPagamentoMovanta&)> montar;
    bool aVista;
};

class PagamentoAVista : public ::testing::TestWithParam<CasoAVista> {};

// The result is true when at least one counted form is present and none of the counted ones is
// paid later.
TEST_P(PagamentoAVista, MarcaCadaFormaNaOrdem)
{
    TFormaPagamentoMovanta f;
    // Set before the forms are added, since installment due dates are judged against the movement
    // date.
    f.DataMovimento = kDia;
    GetParam().montar(f);
    EXPECT_EQ(f.PagamentoAVista(), GetParam().aVista);
}

// Adds an installment of 10 numbered by the current count. The count is read before the insertion,
// so the first one is numbered 0.
void parcela(TFormaPagamentoMovanta& f, const QDate& Vencimento)
{
    f.GetCondicao().GetParcelas()->Adicionar(
        new TParcelas(QStringLiteral("DP"), 0, 10, Vencimento, QString::number(f.GetCondicao().GetParcelas()->Count())));
}

// Many of the false cases include cash on purpose: cash alone gives true, so a false result proves
// that the other form overrode it. Entries with value zero do not count, neither for nor against.
INSTANTIATE_TEST_SUITE_P(
    Tabela, PagamentoAVista,
    ::testing::Values(
        CasoAVista{"SoDinheiro", [](auto& f) { f.ValorDinheiro = 10; }, true},
        CasoAVista{"DinheiroEParcelaFutura",
                   [](auto& f) {
                       f.ValorDinheiro = 10;
                       // A due date 30 days ahead outweighs the cash, while an installment due on
                       // the movement date itself still counts as at sight.
                       parcela(f, kDia.addDays(30));
                   },
                   false},
        CasoAVista{"ParcelaNoDia", [](auto& f) { parcela(f, kDia); }, true},
        CasoAVista{"SoCredito", [](auto& f) { f.ValorCredito = 5; }, true},
        CasoAVista{"DepositoZeradoNaoConta",
                   [](auto& f) { f.Bancos().Adicionar(new TFormaBanco); }, false},
        CasoAVista{"ChequeNoDia", [](auto& f) { f.Cheques().Adicionar(cheque(kDia, kDia, 10)); }, true},
        CasoAVista{"ChequePreDatado",
                   [](auto& f) { f.Cheques().Adicionar(cheque(kDia, kDia.addDays(1), 10)); }, false},
        CasoAVista{"ChequeDeValorZeroNaoConta",
                   [](auto& f) {
                       f.ValorDinheiro = 10;
                       // Dated for the next day, it would make the sale a later one if its value
                       // were not zero; ignoring it leaves the cash to decide.
                       f.Cheques().Adicionar(cheque(kDia, kDia.addDays(1), 0));
                   },
                   true},
        CasoAVista{"ConvenioAVista", [](auto& f) { f.Convenios().Adicionar(convenio(10, QStringLiteral("000"))); },
                   true},
        CasoAVista{"ConvenioAPrazo",
                   [](auto& f) {
                       f.ValorDinheiro = 10;
                       f.Convenios().Adicionar(convenio(10));
                   },
                   false},
        // A term at sight does not undo a form paid later.
        CasoAVista{"ConvenioAVistaDepoisDeUmAPrazo",
                   [](auto& f) {
                       // The order matters here: the later covenant comes first, so a loop that
                       // let the last entry win would wrongly answer true.
                       f.Convenios().Adicionar(convenio(10));
                       f.Convenios().Adicionar(convenio(10, QStringLiteral("000")));
                   },
                   false},
        CasoAVista{"ConvenioSemPrazoNaoMarca", [](auto& f) { f.Convenios().Adicionar(convenio(10, {})); }, false},
        CasoAVista{"Financiamento", [](auto& f) { f.Financiamento().SetValorFinanciado(10); }, false},
        CasoAVista{"CondicaoNoPrazoAVista",
                   [](auto& f) {
                       f.GetCondicao().SetValorTotal(10);
                       f.GetCondicao().SetCodPrazo(QStringLiteral("000"));
                   },
                   true},
        CasoAVista{"CondicaoAPrazo",
                   [](auto& f) {
                       f.ValorDinheiro = 10;
                       f.GetCondicao().SetValorTotal(10);
                       f.GetCondicao().SetCodPrazo(QStringLiteral("003"));
                   },
                   false},
        CasoAVista{"CarteiraDigitalNaoConta",
                   [](auto& f) {
                       // A wallet payment on its own gives the same false as a composite with no
                       // form at all.
                       auto* pix = new TPagamentoDigital;
                       pix->SetValor(10);
                       pix->SetStatus(2);
                       f.CarteiraDigital().Adicionar(pix);
                   },
                   false}),
    [](const auto& info) { return std::string(info.param.nome); });

// Pending means both a TEF card entry and not yet processed. The entries pile up in one composite,
// so each step adds the one condition that was lacking until the third meets both.
TEST(FormaPagamentoMovanta, TefPendenteEOCartaoNaoProcessado)
{
    TFormaPagamentoMovanta f;
    // The entry stores its payment form as a small number, so the enumerator needs an explicit
    // cast.
    const auto tef = static_cast<quint8>(TTipoFormaPagamento::CartaoTef);
    f.Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido({}, {}, {}, QStringLiteral("000"), {}, {}, 10, false, 2, 0).release());
    EXPECT_FALSE(f.ExisteTefPendente()) << "a covenant is not a card operation";
    f.Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido({}, {}, {}, QStringLiteral("000"), {}, {}, 10, true, tef, 1).release());
    EXPECT_FALSE(f.ExisteTefPendente());
    f.Convenios().Adicionar(
        TFormaConvenio::CreatePreenchido({}, {}, {}, QStringLiteral("000"), {}, {}, 10, false, tef, 1).release());
    EXPECT_TRUE(f.ExisteTefPendente());
}

// The forms add up to 50 + 100 + 200 + 150 + 100 + 200 = 800, and the change of 20 brings the
// total to 780.
TEST(FormaPagamentoMovanta, VendaComTodasAsFormasSomaCadaFormaEDescontaOTroco)
{
    VendaComTodasAsFormas venda;
    const TFormaPagamentoMovanta& f = *venda.forma;
    EXPECT_DOUBLE_EQ(f.GetValorCredito(), 50);
    EXPECT_DOUBLE_EQ(TColCreditos::TotalUtilizado(&f.Creditos()), 50) << "30 + 20 of the two open credits";
    EXPECT_DOUBLE_EQ(f.GetValorDinheiro(), 100);
    EXPECT_DOUBLE_EQ(f.ValorTroco, 20);
    EXPECT_DOUBLE_EQ(f.GetValorConvenio(), 200);
    EXPECT_DOUBLE_EQ(f.GetValorCheque(), 0);
    EXPECT_DOUBLE_EQ(f.GetValorChequePreDatado(), 150);
    EXPECT_DOUBLE_EQ(f.GetValorReceber(), 100);
    EXPECT_DOUBLE_EQ(f.GetValorFinanciamento(), 0);
    EXPECT_DOUBLE_EQ(f.GetValorBanco(), 0);
    // The PIX counts in full: its fee is a bank debit of the billing, not
    // less paid by the customer.
    EXPECT_DOUBLE_EQ(f.GetValorCarteiraDigital(), 200);
    EXPECT_DOUBLE_EQ(f.GetValorTotal(), 780);
    // Forms with value zero, here plain cheques, financing and deposits, get no line. Labels
    // longer than the common width are kept whole instead of being cut.
    EXPECT_THAT(f.RetornaResumo(),
                ElementsAre(QStringLiteral("Aproveit.crédito: R$ 50,00"), QStringLiteral("Cheque Pré-Datado: R$ 150,00"),
                            QStringLiteral("     Convênio: R$ 200,00"), QStringLiteral("     Dinheiro: R$ 100,00"),
                            QStringLiteral("      Receber: R$ 100,00"),
                            QStringLiteral("Carteira Digital: R$ 200,00")));
    EXPECT_FALSE(f.PagamentoAVista());
    EXPECT_FALSE(f.ExisteTefPendente());
    // Entry 1 is the TEF card of the sale; clearing its processed mark is enough to make the whole
    // composite pending.
    venda.forma->Convenios().GetItem(1)->SetProcessado(false);
    EXPECT_TRUE(f.ExisteTefPendente());
}

// Registers the terms used by the sale, 30/60/90 days and 30 days, so that the at-sight test of
// the DAO can look them up.
class ComposicaoNoBanco : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1, PRAZO2, PRAZO3) "
                       "VALUES ('003', '30/60/90 DIAS', 30, 60, 90)");
        banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, PRAZO1) VALUES ('030', '30 DIAS', 30)");
    }

    std::unique_ptr<TSQLConnection> cn;
};

// The payment terms' at-sight test reads the composite's condition and its
// covenant entries' terms.
TEST_F(ComposicaoNoBanco, TermosDoCompostoNoTesteAVistaDosPrazos)
{
    VendaComTodasAsFormas venda;
    TFormaPagamentoMovanta& f = *venda.forma;
    // Term codes come in the order of the covenant entries, which ties position 1, removed below,
    // to the at-sight card.
    EXPECT_THAT(f.PrazosConvenios(), ElementsAre(QStringLiteral("030"), QStringLiteral("000")));
    EXPECT_EQ(f.Condicao(), &f.GetCondicao());
    const QString prazo = f.GetCondicao().GetCodPrazo();
    // This test is looser than the composite's own: one at-sight covenant is enough for true,
    // although the composite's PagamentoAVista is false for the same sale.
    EXPECT_TRUE(TCondicaoPagamentoDAO::PagamentoAVista(cn.get(), prazo, kDia, f)) << "the TEF card is at sight";

    // With the card gone, the terms left are 003 for the condition and 030 for the covenant, both
    // paid later.
    f.Convenios().Remover(1);
    EXPECT_FALSE(TCondicaoPagamentoDAO::PagamentoAVista(cn.get(), prazo, kDia, f));
    parcela(f, kDia.addDays(30));
    EXPECT_FALSE(TCondicaoPagamentoDAO::PagamentoAVista(cn.get(), prazo, kDia, f));
    // Same composite and same term, with just the reference date moved: on 9 April the added
    // installment falls due and the answer turns to true.
    EXPECT_TRUE(TCondicaoPagamentoDAO::PagamentoAVista(cn.get(), prazo, kDia.addDays(30), f));
}

}  // namespace

}  // namespace teste_model_pagamentos_formas_forma_pagamento_movanta_test
