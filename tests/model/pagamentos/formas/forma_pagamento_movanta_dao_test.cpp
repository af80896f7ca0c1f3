// The billing's writes of the payment composite: the closing row of an
// order, the use of the customer's credits and the spreading of withheld
// taxes over the payment forms.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "core/sessao/valores_login.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/falha.h"
#include "support/forma_pagamento_teste.h"

#include <gtest/gtest.h>
#include <vector>

namespace teste_model_pagamentos_formas_forma_pagamento_movanta_dao_test {

namespace {

// Answers the tax profile question from a plain flag, so a test can pick either outcome. The
// default, false, is the answer that lets the spreading go ahead.
class PerfilFalso : public IPerfilImpostoSimples {
public:
    bool Simples = false;
    bool PriorizarPerfilImpostoSimples() const override { return Simples; }
};

// One row of the spreading table, filled by position: the withheld amount and the starting amounts
// first, then what should be left of them. The order of the fields therefore matters, and an empty
// list stands for a composite without deposits or installments.
struct CasoRateio {
    const char* nome;
    double valor;
    double dinheiro, convenio, receber;
    std::vector<double> bancos, parcelas;
    double esperadoDinheiro, esperadoConvenio, esperadoReceber;
    std::vector<double> esperadoBancos, esperadoParcelas;
};

// Builds the composite from the input half of a case; the expected half is not read here. Entries
// are created with new and handed to their collections, and nothing in this function deletes them.
std::unique_ptr<TFormaPagamentoMovanta> formaDoCaso(const CasoRateio& c)
{
    auto f = std::make_unique<TFormaPagamentoMovanta>();
    // Without this request RatearRetencoes leaves the composite untouched, as the next test shows.
    f->RatearRetencao = true;
    f->ValorDinheiro = c.dinheiro;
    if (c.convenio > 0) {
        auto* conv = new TFormaConvenio;
        conv->SetValor(c.convenio);
        f->Convenios().Adicionar(conv);
    }
    // The receivables have no field of their own in the composite: GetValorReceber reads them from
    // the total of the condition.
    f->GetCondicao().SetValorTotal(c.receber);
    // With no installments in the case, the condition keeps the empty list it was created with, so
    // GetParcelas can still be counted in the test.
    if (!c.parcelas.empty()) {
        auto parcelas = std::make_unique<TColParcelas>();
        for (double v : c.parcelas) {
            auto* p = new TParcelas;
            p->SetValor(v);
            parcelas->Adicionar(p);
        }
        f->GetCondicao().SetParcelas(std::move(parcelas));
    }
    for (double v : c.bancos) {
        auto* b = new TFormaBanco;
        b->SetValorMov(v);
        f->Bancos().Adicionar(b);
    }
    return f;
}

}  // namespace

// Each form gives up its proportional part, rounded to cents, and the difference between the
// rounded parts and the withheld amount is settled on one form. Withholding 10 from 60 in cash and
// 40 receivable takes 6 and 4. Withholding 1 from 33.33, 33.33 and 33.34 takes 0.33 three times;
// the missing cent also comes off the receivables, 33.34 - 0.33 - 0.01 = 33.00.
TEST(RateioRetencoes, ParteDeCadaFormaEResiduoNaPrimeiraComParte)
{
    // In the deposit case the cash part is 10 * 99.20 / 100 = 9.92, and the 0.08 the deposit does
    // not bear is added to it, leaving 89.20. In the installments case the three must add up to
    // the reduced receivable, 100 - 10 = 90.
    const std::vector<CasoRateio> casos = {
        {"dinheiro e receber", 10, 60, 0, 40, {}, {}, 54, 0, 36, {}, {}},
        {"residuo de um centavo no receber", 1, 33.33, 33.33, 33.34, {}, {}, 33.00, 33.00, 33.00, {}, {}},
        // 0.80 in deposits takes no share; its part comes back through the residue to the cash.
        {"deposito abaixo de um real", 10, 99.20, 0, 0, {0.80}, {}, 89.20, 0, 0, {0.80}, {}},
        {"duas linhas de deposito", 5, 0, 0, 0, {30, 70}, {}, 0, 0, 0, {28.50, 66.50}, {}},
        // 0.125 each rounds half away from zero to 0.13; the receivables give the extra cent back.
        {"meio centavo arredondado para cima", 0.25, 50, 0, 50, {}, {}, 49.87, 0, 49.88, {}, {}},
        {"parcelas informadas", 10, 0, 0, 100, {}, {33.33, 33.33, 33.34}, 0, 0, 90, {}, {30.00, 30.00, 30.00}},
    };
    PerfilFalso perfil;
    for (const CasoRateio& c : casos) {
        SCOPED_TRACE(c.nome);
        auto f = formaDoCaso(c);
        // Starts filled so that the check for an empty text proves the call clears it, not just
        // that it wrote nothing.
        QString texto = QStringLiteral("x");
        TFormaPagamentoMovantaDAO::RatearRetencoes(*f, texto, c.valor, perfil);
        EXPECT_TRUE(texto.isEmpty());
        EXPECT_TRUE(f->RetencaoRateada);
        EXPECT_NEAR(f->ValorDinheiro, c.esperadoDinheiro, 0.001);
        EXPECT_NEAR(f->GetValorConvenio(), c.esperadoConvenio, 0.001);
        EXPECT_NEAR(f->GetValorReceber(), c.esperadoReceber, 0.001);
        // The counts are fatal checks because the loops index the expected vectors by the
        // collection's size; a different size would read past their end.
        ASSERT_EQ(f->Bancos().Count(), static_cast<int>(c.esperadoBancos.size()));
        for (int i = 0; i < f->Bancos().Count(); ++i)
            EXPECT_NEAR(f->Bancos().GetItem(i)->GetValorMov(), c.esperadoBancos[i], 0.001) << i;
        ASSERT_EQ(f->GetCondicao().GetParcelas()->Count(), static_cast<int>(c.esperadoParcelas.size()));
        for (int i = 0; i < f->GetCondicao().GetParcelas()->Count(); ++i)
            EXPECT_NEAR(f->GetCondicao().GetParcelas()->GetItem(i)->GetValor(), c.esperadoParcelas[i], 0.001) << i;

        // Once spread, the composite is left as it is.
        TFormaPagamentoMovantaDAO::RatearRetencoes(*f, texto, c.valor, perfil);
        // A second spreading would be visible here: in the first case 10 over the remaining 54 and
        // 36 would take another 6 and 4. RetencaoRateada, set by the first call, marks the
        // composite as already done.
        EXPECT_NEAR(f->ValorDinheiro, c.esperadoDinheiro, 0.001);
        EXPECT_NEAR(f->GetValorReceber(), c.esperadoReceber, 0.001);
    }
}

// Two separate reasons to leave the amounts alone: the composite did not ask for the spreading, or
// the profile gives priority to the simple tax. Each composite is built anew, so neither half
// depends on the other.
TEST(RateioRetencoes, NadaSemPedidoOuComPerfilSimples)
{
    // The expected fields are zero because this test does not read them; it compares with the
    // starting 60 and 40 directly.
    const CasoRateio c{"", 10, 60, 0, 40, {}, {}, 0, 0, 0, {}, {}};
    PerfilFalso perfil;
    QString texto;
    auto semPedido = formaDoCaso(c);
    semPedido->RatearRetencao = false;
    TFormaPagamentoMovantaDAO::RatearRetencoes(*semPedido, texto, 10, perfil);
    EXPECT_DOUBLE_EQ(semPedido->ValorDinheiro, 60);
    EXPECT_FALSE(semPedido->RetencaoRateada);

    // Here the request stays on, so the profile alone has to stop the spreading.
    perfil.Simples = true;
    auto simples = formaDoCaso(c);
    TFormaPagamentoMovantaDAO::RatearRetencoes(*simples, texto, 10, perfil);
    EXPECT_DOUBLE_EQ(simples->ValorDinheiro, 60);
    EXPECT_DOUBLE_EQ(simples->GetValorReceber(), 40);
}

namespace {

// Gives each test its own connection and a sale holding all the forms, which the test may change
// freely since googletest builds a new fixture object per test. The DAOs write through cn and the
// results are read back through banco.
class FaturamentoDaForma : public TesteComBanco {
protected:
    void SetUp() override { cn = banco.novaConexao(); }
    // TearDown runs before the fixture's members are destroyed, so the shared connection instance
    // goes away while cn still exists, and the next test does not inherit it.
    void TearDown() override { TConexao::destruirInstancia(); }

    static std::shared_ptr<TFiliais> filial(const char* Codigo)
    {
        auto f = std::make_shared<TFiliais>();
        f->SetCodempresa(QLatin1String(Codigo));
        return f;
    }
    // Inserts a credit that is still open: record type C, with the settling document filled with
    // zeros. The document number and the branch tell the rows of a test apart.
    void credito(const char* Documento, double Valor, const char* Filial = "01")
    {
        TCreditos c;
        c.SetFilial(filial(Filial));
        c.SetTipodocumento(QStringLiteral("DV"));
        c.SetDocumento(QLatin1String(Documento));
        c.SetCodcliente(QStringLiteral("000001"));
        c.SetTiporegistro(QStringLiteral("C"));
        c.SetTipodocumentobaixa(QStringLiteral("0"));
        c.SetDocumentobaixa(QStringLiteral("00000000"));
        c.SetDatamovimento(QDate(2026, 3, 1).startOfDay());
        c.SetValormovimento(Valor);
        // A fatal check inside a helper leaves just the helper. The test is marked as failed but
        // goes on, so later sums may fail as a consequence.
        ASSERT_TRUE(TCreditosDaoImpl(cn.get()).Inserir(c));
    }
    // Reads one numeric cell, so it serves for counts, maxima and plain columns as well as for
    // sums.
    double soma(const char* Sql) const { return banco.valor(QLatin1String(Sql)).toDouble(); }

    std::unique_ptr<TSQLConnection> cn;
    VendaComTodasAsFormas venda;
};

}  // namespace

// Using 50 out of two credits of 30 drains one and takes 20 from the other. The used amount
// accumulates on the C rows, while each use adds an M row pointing to the order that consumed it.
TEST_F(FaturamentoDaForma, CreditoDe50EmDoisCreditosDe30)
{
    credito("00000001", 30);
    credito("00000002", 30);
    TFormaPagamentoMovantaDAO dao(cn.get());
    // The caller owns the transaction: one use of credit changes C rows and inserts M rows, and
    // both have to be committed together.
    cn->StartTransaction({});
    dao.GravarAproveitamentoCredito(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"),
                                    QStringLiteral("CAIXA"), *venda.forma);
    cn->Commit({});
    EXPECT_DOUBLE_EQ(soma("SELECT SUM(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 50);
    // Maximum and minimum show the 30 and 20 split without depending on which of the two credits
    // was drained first.
    EXPECT_DOUBLE_EQ(soma("SELECT MAX(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 30);
    EXPECT_DOUBLE_EQ(soma("SELECT MIN(VALORAPROVEITADO) FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 20);
    EXPECT_DOUBLE_EQ(soma("SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M' AND TIPODOCUMENTOBAIXA = '01' "
                          "AND DOCUMENTOBAIXA = '00000123' AND USUARIOINC = 'CAIXA'"),
                     2);
    EXPECT_DOUBLE_EQ(soma("SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"), 50);
}

// The sale asks for 50 but the table holds a single credit of 30: the use stops at 30 with one M
// row, and the shortage raises no error.
TEST_F(FaturamentoDaForma, CreditoInsuficienteUsaOQueHaENadaSemUsoDeCredito)
{
    credito("00000001", 30);
    TFormaPagamentoMovantaDAO dao(cn.get());
    // With the flag off the credit must stay whole, which also leaves the same row available for
    // the second half of the test.
    venda.forma->UsarCredito = false;
    dao.GravarAproveitamentoCredito(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"),
                                    QStringLiteral("CAIXA"), *venda.forma);
    EXPECT_DOUBLE_EQ(soma("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 0);

    venda.forma->UsarCredito = true;
    cn->StartTransaction({});
    dao.GravarAproveitamentoCredito(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"),
                                    QStringLiteral("CAIXA"), *venda.forma);
    cn->Commit({});
    EXPECT_DOUBLE_EQ(soma("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C'"), 30);
    EXPECT_DOUBLE_EQ(soma("SELECT COUNT(*) FROM CREDITOS WHERE TIPOREGISTRO = 'M'"), 1);
    EXPECT_DOUBLE_EQ(soma("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'M'"), 30);
}

// The closing row splits the sale by form. The 150 in cheques is all pre-dated, so the plain
// cheque column stays at zero, and the change column is expected to be zero while the cash column
// carries the full 100.
TEST_F(FaturamentoDaForma, FechamentoDoPedidoEFalhaComTextoDoFaturamento)
{
    TFormaPagamentoMovanta& f = *venda.forma;
    // Longer than the row keeps: the 200 characters come back as 128, so the note is cut instead
    // of making the write fail.
    f.Observacao = QString(200, QLatin1Char('o'));
    TFormaPagamentoMovantaDAO dao(cn.get());
    cn->StartTransaction({});
    dao.GravarEncefat(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral("1010001"), f);
    cn->Commit({});
    auto e = TEncefatDao(cn.get()).Retornar(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"));
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->GetVlrdinheiro(), 100);
    EXPECT_DOUBLE_EQ(e->GetVlrchpredatado(), 150);
    EXPECT_DOUBLE_EQ(e->GetVlrcheque(), 0);
    EXPECT_DOUBLE_EQ(e->GetVlrconvenio(), 200);
    EXPECT_DOUBLE_EQ(e->GetVlrreceber(), 100);
    EXPECT_DOUBLE_EQ(e->GetVlrtroco(), 0);
    EXPECT_EQ(e->GetCodprazo(), QStringLiteral("003"));
    EXPECT_EQ(e->GetContacx(), QStringLiteral("1010001"));
    EXPECT_EQ(e->GetObservacao().size(), 128);
    EXPECT_EQ(e->GetDt_movimento().date(), VendaComTodasAsFormas::Dia());

    // Repeats the order just written, now with an empty account. The check covers the fixed prefix
    // alone, since the reason after it depends on the underlying failure.
    const QString erro =
        falha([&] { dao.GravarEncefat(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000123"), {}, f); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha ao gravar faturamento, tabela encefat. Motivo: "))) << erro.toStdString();
}

// Deleting by origin removes both the credit and the debit rows of that origin and spares other
// origins: of three rows, one remains.
TEST_F(FaturamentoDaForma, CaixaDaOrigemApagadoEOrigemEmBrancoNaoApagaNada)
{
    TMovimenDao movimen(cn.get());
    ASSERT_TRUE(movimen.InserirDevolucao("01", "1010001", "Venda", "0100000123", "C", 10));
    ASSERT_TRUE(movimen.InserirDevolucao("01", "1010001", "Venda", "0100000123", "D", 10));
    ASSERT_TRUE(movimen.InserirDevolucao("01", "1010001", "Outra", "0100000999", "C", 5));
    TFormaPagamentoMovantaDAO dao(cn.get());
    // Spaces, not an empty string: a blank origin has to be recognised as no origin at all, and
    // the three rows must survive.
    dao.ExcluirMovimentoCaixa(QStringLiteral("01"), QStringLiteral("   "));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN")).toInt(), 3);
    dao.ExcluirMovimentoCaixa(QStringLiteral("01"), QStringLiteral("0100000123"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN")).toInt(), 1);
}

// Here the closing is keyed by branch, series and invoice number instead of by a single order, and
// the test opens no transaction around the write.
TEST_F(FaturamentoDaForma, FechamentoDeVariosPedidosPelaNota)
{
    TFormaPagamentoMovanta& f = *venda.forma;
    f.Financiamento().SetValorFinanciado(70);  // no financing company: not written
    TFormaPagamentoMovantaDAO dao(cn.get());
    dao.GravarEncefatVariosPedidos(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("000456"),
                                   QStringLiteral("1010001"), f);
    EXPECT_DOUBLE_EQ(soma("SELECT VLRCONVENIO FROM ENCEFATVARIOSPEDIDOS WHERE CODEMPRESA = '01' AND SERIENFE = '1' "
                          "AND NUMERONFE = '000456'"),
                     200);
    EXPECT_DOUBLE_EQ(soma("SELECT VLRCHPREDATADO FROM ENCEFATVARIOSPEDIDOS"), 150);
    EXPECT_DOUBLE_EQ(soma("SELECT VLRFINANC FROM ENCEFATVARIOSPEDIDOS"), 0);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODPRAZO FROM ENCEFATVARIOSPEDIDOS")).toString(), QStringLiteral("003"));
    const QString erro = falha([&] {
        dao.GravarEncefatVariosPedidos(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("000456"), {}, f);
    });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha ao gravar faturamento, tabela ENCEFATVARIOSPEDIDOS. Motivo: ")))
        << erro.toStdString();
}

// The method receives nothing but the composite: the using branch comes from the login values and
// the settling document from the sale. Credits of branches 01 and 02 are consumed in place, while
// the M rows are written in branch 03.
TEST_F(FaturamentoDaForma, CreditosDeOutrasFiliaisUsadosNaFilialLogada)
{
    credito("00000001", 30);
    credito("00000002", 30, "02");
    // Login values are shared by the whole process, hence the clearing after the commit; a
    // leftover branch 03 would reach later tests.
    ValoresLogin().FilialLogada = QStringLiteral("03");
    TFormaPagamentoMovanta& f = *venda.forma;
    // The first is the credit row itself; the second a use row the screen
    // picked in its credit's place, which lives in branch 02.
    TCreditos* primeiro = f.Creditos().GetItem(0);
    primeiro->SetFilial(filial("01"));
    TCreditos* segundo = f.Creditos().GetItem(1);
    segundo->SetFilial(filial("03"));
    segundo->SetTiporegistro(QStringLiteral("M"));
    segundo->SetTipodocumentobaixa(QStringLiteral("01"));
    segundo->SetDocumentobaixa(QStringLiteral("00000099"));
    // This is what leads back to the credit: the row's own branch is 03, where no C row exists, so
    // the 20 can only be taken from the right credit through the origin branch.
    segundo->SetCodEmpresaOrigem(QStringLiteral("02"));

    TFormaPagamentoMovantaDAO dao(cn.get());
    cn->StartTransaction({});
    dao.GravarCreditoTodasFiliais(f);
    cn->Commit({});
    ValoresLogin().FilialLogada.clear();
    EXPECT_DOUBLE_EQ(soma("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C' AND CODEMPRESA = '01'"), 30);
    EXPECT_DOUBLE_EQ(soma("SELECT VALORAPROVEITADO FROM CREDITOS WHERE TIPOREGISTRO = 'C' AND CODEMPRESA = '02'"), 20);
    EXPECT_DOUBLE_EQ(soma("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'M' AND CODEMPRESA = '03' "
                          "AND CODEMPRESAORIGEM = '01' AND DOCUMENTOBAIXA = '00000123' AND FORMORIGEMREGISTRO = 'TFFatura'"),
                     30);
    // The new row carries document 00000123 of this sale, not the 00000099 that the picked use row
    // had.
    EXPECT_DOUBLE_EQ(soma("SELECT VALORMOVIMENTO FROM CREDITOS WHERE TIPOREGISTRO = 'M' AND CODEMPRESA = '03' "
                          "AND CODEMPRESAORIGEM = '02' AND DOCUMENTOBAIXA = '00000123'"),
                     20);
}

namespace {

// Records each total as a line of text, so one list comparison covers values and order. Setting
// falharNa makes the call with that zero-based position throw; -1 never equals a list size, so by
// default nothing fails.
class TotaisFalsos : public ITotaisDiariosEcf {
public:
    QStringList somados;
    int falharNa = -1;
    void Somar(const QString& CodEmpresa, const QDate& Data, const QString& CodTipoDocto, int TipoPagamento,
               const QString& Descricao, double Valor) override
    {
        // Thrown before recording, so the list holds just the totals that were accepted.
        if (somados.size() == falharNa)
            throw std::runtime_error("falha");
        somados << QStringLiteral("%1 %2 %3 %4 %5 %6")
                       .arg(CodEmpresa, Data.toString(Qt::ISODate), CodTipoDocto)
                       .arg(TipoPagamento)
                       .arg(Descricao)
                       .arg(Valor);
    }
};

}  // namespace

// One total goes out per form present, in a fixed order that starts with the credit and ends with
// the receivables. An exception from the totals does not reach the caller; it turns into a false
// result.
TEST(TotaisDiariosEcf, CadaFormaPresenteNaOrdemEFalhaInterrompeSemErro)
{
    VendaComTodasAsFormas venda;
    // No financing company is set, and unlike in the closing row the 70 is still expected among
    // the totals.
    venda.forma->Financiamento().SetValorFinanciado(70);
    TotaisFalsos totais;
    EXPECT_TRUE(TFormaPagamentoMovantaDAO::GravarRegistroA2Ecf(*venda.forma, totais));
    EXPECT_EQ(totais.somados, QStringList({"01 2026-03-10 3 7 CREDITO 50", "01 2026-03-10 3 1 CHEQUE 150",
                                           "01 2026-03-10 3 2 CONVENIO 200", "01 2026-03-10 3 9 FINANCIAMENTO 70",
                                           "01 2026-03-10 3 0 DINHEIRO 100", "01 2026-03-10 3 5 RECEBER 100"}));

    TotaisFalsos falha;
    // The credit, at position 0, is accepted and the cheque, at position 1, throws, which leaves a
    // single recorded line.
    falha.falharNa = 1;
    EXPECT_FALSE(TFormaPagamentoMovantaDAO::GravarRegistroA2Ecf(*venda.forma, falha));
    EXPECT_EQ(falha.somados.size(), 1);
}

}  // namespace teste_model_pagamentos_formas_forma_pagamento_movanta_dao_test
