// "Seleção de notas" of an ICMS ST restitution driven headless: the search
// by customer or by number and series, the marking of entry invoices, the
// confirmation's refusals and the reopening of a stored selection.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/selection/screens/frm_restituicao_icms_st.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_selection_screens_frm_restituicao_icms_st_test {

using namespace Qt::Literals::StringLiterals;

namespace {

using Tela = TfrmRestituicaoICMSST;

// Branch 01 returned to its supplier 000010 (as customer 00000001) the
// entry invoices 000500 and 000501 by invoice 00000100 and 000502 by
// 00000101; 00000102 is no purchase return; 00000103 went to customer
// 00000002.
class RestituicaoSTTela : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s};
    // Collects the messages raised by the screen, so that a test can compare their texts in order
    // and clear them between steps.
    DialogosRoteirizados dialogos;

    // Invoice 00000102 shares its customer with 00000100 and differs in its operation, whose
    // DEVCMP is N; 00000103 has a purchase return operation but another customer. Each one thus
    // checks a single search condition.
    void SetUp() override
    {
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'DISTRIBUIDORA A')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000002', 'ATACADO B')");
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000010', 'DISTRIBUIDORA A', "
                       "'11222333000181')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVCMP) VALUES ('201', 'DEV COMPRA', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, DEVCMP) VALUES ('202', 'VENDA', 'N')");
        devolucao(u"00000100"_s, u"00000009"_s, u"00000001"_s, u"201"_s, {u"000500"_s, u"000501"_s});
        devolucao(u"00000101"_s, u"00000010"_s, u"00000001"_s, u"201"_s, {u"000502"_s});
        devolucao(u"00000102"_s, u"00000011"_s, u"00000001"_s, u"202"_s, {u"000503"_s});
        devolucao(u"00000103"_s, u"00000012"_s, u"00000002"_s, u"201"_s, {u"000504"_s});
    }
    // Executors registered by the tests may capture the fixture itself, so none may outlive the
    // test that set it.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    // Stores one return invoice and the entry invoices it gives back. The two sides meet through
    // the order: NFSAIDC carries Pedido, and the item rows of that same order name each entry
    // invoice in DOCTOORIGEM. Pedido must differ between calls, or two returns would share their
    // entries.
    void devolucao(const QString& Nota, const QString& Pedido, const QString& Cliente, const QString& Oper,
                   const QStringList& Entradas)
    {
        banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                       "CANCELADO, DT_EMISSAO) VALUES ('01', '%1', '01', '51', '%2', '%3', '%4', 'N', "
                       "'2026-12-10')"_s.arg(Nota, Pedido, Cliente, Oper));
        // The access key is built from the number, so 00000100 gets CHAVE00000100, which the tests
        // later expect back.
        banco.executar(u"INSERT INTO COMPLNFE (CODEMPRESA, NUMNF, SERIE, CHAVEACESSO) VALUES ('01', '%1', '01', "
                       "'CHAVE%1')"_s.arg(Nota));
        int seq = 0;
        for (const QString& e : Entradas) {
            banco.executar(u"INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, SERIE, CODFORNEC, CHAVENFE) VALUES ('01', "
                           "'%1', '1', '000010', 'CHAVE%1')"_s.arg(e));
            // Raised before use, so items count from 1 within each order: in order 00000009, entry
            // 000500 is item 1 and 000501 is item 2. The number fills both SEQUENCIA and ID_ITEM.
            ++seq;
            // The origin number and its complement '1' repeat the number and series of the NFENTRC
            // row just written; changing one insert without the other would break the link.
            banco.executar(u"INSERT INTO PEDIDOIDEVOLUCAO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, "
                           "SEQUENCIA, ID_ITEM, CODESTOQUE, TIPOESTOQUE, DOCTOORIGEM, COMPDOCTOORIGEM, "
                           "TIPODOCTOORIGEM, ID_ITEMORIGEM) VALUES ('01', '51', '%1', '000001', '0000', %2, %2, '-', "
                           "'N', '%3', '1', 'NF', 1)"_s.arg(Pedido)
                               .arg(seq)
                               .arg(e));
        }
    }
};

TEST_F(RestituicaoSTTela, PesquisaPorClienteMarcaEntradaEDevolveSoAsNotasMarcadas)
{
    // The steps sit in an inner lambda returning void because the ASSERT macros leave with a plain
    // return, which the outer lambda, returning the dialog's result, could not compile. A failed
    // ASSERT skips the remaining steps but still hands back a result.
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        // The dates alone do not start a search.
        f.edtDataIni->setText(u"01/12/2026"_s);
        f.edtDataFim->setText(u"31/12/2026"_s);
        QTest::mouseClick(f.btnPesquisa, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"Utilize os filtros de cliente ou número e série para realizar a pesquisa!"_s});
        EXPECT_EQ(f.dbgNotasDevolucao->rowCount(), 0);
        // Clearing here lets the later checks see new messages only: none after the search by
        // customer, then exactly the two refusals.
        dialogos.limpar();
        // A customer code typed short is padded and named.
        f.edtCodCliente->setText(u"1"_s);
        QTest::mouseClick(f.btnPesquisa, Qt::LeftButton);
        EXPECT_EQ(f.edtCodCliente->text(), u"00000001"_s);
        EXPECT_EQ(f.edtCliente->text(), u"DISTRIBUIDORA A"_s);
        EXPECT_TRUE(dialogos.textos().isEmpty());
        // Of the four invoices stored, 00000102 drops out by its operation and 00000103 by its
        // customer.
        ASSERT_EQ(f.dbgNotasDevolucao->rowCount(), 2);
        EXPECT_EQ(f.dbgNotasDevolucao->item(0, 1)->text(), u"00000100"_s);
        EXPECT_EQ(f.dbgNotasDevolucao->item(1, 1)->text(), u"00000101"_s);
        // The entry grid follows the current return invoice.
        ASSERT_EQ(f.dbgNotasEntrada->rowCount(), 2);
        f.dbgNotasDevolucao->setCurrentCell(1, 1);
        ASSERT_EQ(f.dbgNotasEntrada->rowCount(), 1);
        EXPECT_EQ(f.dbgNotasEntrada->item(0, 2)->text(), u"000502"_s);
        // Back to 00000100, whose two entries are needed for the marking below; 00000101 stays
        // without a mark.
        f.dbgNotasDevolucao->setCurrentCell(0, 1);

        // Refusals: a zero value, then no entry marked.
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        // With the value now above zero, the second confirmation gets past the first check and
        // stops at the missing mark. The dialog has to stay open after both refusals.
        f.edtValorRestituicao->setText(u"12,50"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), (QStringList{u"O valor a ser restituído deve ser maior que zero.\r"_s,
                                                  u"Deve ser selecionada pelo menos uma nota para ser restituída.\r"_s}));
        EXPECT_FALSE(d.isHidden());
        // Space marks the current entry row, a second Space unmarks it.
        f.dbgNotasEntrada->setFocus();
        // Row 1, entry 000501, ends unmarked after two key presses, and row 0, entry 000500, ends
        // marked. The result must therefore hold 000500 alone.
        f.dbgNotasEntrada->setCurrentCell(1, 2);
        QTest::keyClick(f.dbgNotasEntrada, Qt::Key_Space);
        QTest::keyClick(f.dbgNotasEntrada, Qt::Key_Space);
        EXPECT_EQ(f.dbgNotasEntrada->item(1, 0)->checkState(), Qt::Unchecked);
        f.dbgNotasEntrada->setCurrentCell(0, 2);
        QTest::keyClick(f.dbgNotasEntrada, Qt::Key_Space);
        EXPECT_EQ(f.dbgNotasEntrada->item(0, 0)->checkState(), Qt::Checked);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        }();
        return d.result();
    });
    // These three start empty and are filled through references when the selection is confirmed.
    std::shared_ptr<TColRestituicaoicmsstdev> notas;
    QString cliente;
    double valor = 0;
    ASSERT_TRUE(Tela::SelecionaNotas(notas, cliente, valor));
    EXPECT_EQ(cliente, u"00000001"_s);
    EXPECT_DOUBLE_EQ(valor, 12.5);
    // The return invoice without marked entries is left out.
    ASSERT_TRUE(notas);
    ASSERT_EQ(notas->Count(), 1);
    const TRestituicaoicmsstdev& r = *notas->Itens().first();
    EXPECT_EQ(r.GetCodempresa(), u"01"_s);
    EXPECT_EQ(r.GetNumnfdevolucao(), u"00000100"_s);
    EXPECT_EQ(r.GetSerienfdevolucao(), u"01"_s);
    EXPECT_EQ(r.GetChavenfedevolucao(), u"CHAVE00000100"_s);
    // The order type comes back empty, although the NFSAIDC row of this return invoice stores
    // '51'.
    EXPECT_TRUE(r.GetTipopedido().isEmpty());
    ASSERT_EQ(r.GetEntradas()->Count(), 1);
    const TRestituicaoicmsstentdev& e = *r.GetEntradas()->Itens().first();
    EXPECT_EQ(e.GetNumnfentrada(), u"000500"_s);
    EXPECT_EQ(e.GetCodfornecnfentrada(), u"000010"_s);
    // The tax number is stored only in the supplier's row, not in the entry invoice, so it has to
    // be looked up through supplier code 000010.
    EXPECT_EQ(e.GetCgccpfentrada(), u"11222333000181"_s);
    EXPECT_EQ(e.GetChavenfeentrada(), u"CHAVE000500"_s);
    // Each entry repeats the number of the return invoice it belongs to.
    EXPECT_EQ(e.GetNumnfdevolucao(), u"00000100"_s);
}

// Number and series restrict the search with the branch and the customer;
// only purchase returns are listed.
TEST_F(RestituicaoSTTela, NumeroESerieRestringemAPesquisa)
{
    // One search and the invoice numbers it must find, in order; an empty field sets no condition.
    struct Caso {
        const char* Cliente;
        const char* Numero;
        const char* Serie;
        QStringList Notas;
    };
    // Numbers and series are given short on purpose: "101" with series "1" has to find 00000101 of
    // series 01, while the last case already gives the series in its stored form.
    const Caso casos[] = {
        {"", "101", "1", {u"00000101"_s}},
        {"", "102", "1", {}},                      // not a purchase return
        {"00000002", "101", "1", {}},              // another customer's number
        {"00000002", "", "", {u"00000103"_s}},
        {"00000001", "100", "01", {u"00000100"_s}},
    };
    // The search object is used directly, without the screen, so neither its messages nor its
    // field handling take part.
    TRestituicaoICMSSTBO bo(TConexao::getInstancia()->GetConexao(), u"01"_s);
    for (const Caso& c : casos) {
        // The first two fields, the dates, stay blank in every case; the search works without a
        // period.
        bo.PesquisaNotas({{}, {}, QLatin1String(c.Cliente), QLatin1String(c.Numero), QLatin1String(c.Serie)});
        QStringList achadas;
        for (const auto& n : bo.Devolucoes())
            achadas << n.NumNFDevolucao;
        EXPECT_EQ(achadas, c.Notas) << c.Cliente << " " << c.Numero;
    }
    // Customer 00000001 has two purchase returns in branch 01, so an empty list for branch 02
    // shows that the branch restricts the search.
    TRestituicaoICMSSTBO outra(TConexao::getInstancia()->GetConexao(), u"02"_s);
    outra.PesquisaNotas({{}, {}, u"00000001"_s, {}, {}});
    EXPECT_TRUE(outra.Devolucoes().isEmpty());
}

// A document that stored its selection reopens with it: the value shown and
// every stored entry marked. Leaving with Sair keeps the caller's values.
TEST_F(RestituicaoSTTela, ReabreComASelecaoGravadaESairNaoMexe)
{
    // The stored selection is smaller than the data behind it: 00000100 gave back 000500 and
    // 000501, but only 000501 is stored. Its entry row points to this one through
    // IDRESTITUICAOICMSSTDEV 7.
    banco.executar("INSERT INTO RESTITUICAOICMSSTDEV (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNFDEVOLUCAO, "
                   "SERIENFDEVOLUCAO, CHAVENFEDEVOLUCAO) VALUES (7, '01', '51', '00000050', '00000100', '01', "
                   "'CHAVE00000100')");
    banco.executar("INSERT INTO RESTITUICAOICMSSTENTDEV (ID, IDRESTITUICAOICMSSTDEV, CODEMPRESA, NUMNFDEVOLUCAO, "
                   "SERIENFDEVOLUCAO, NUMNFENTRADA, CODFORNECNFENTRADA, CHAVENFEENTRADA, CGCCPFENTRADA) VALUES (1, 7, "
                   "'01', '00000100', '01', '000501', '000010', 'CHAVE000501', '11222333000181')");
    // The object handed in carries just the document's key, that is branch, order type and order
    // number. The invoices and marks shown on reopening must therefore be read from the tables.
    auto notas = std::make_shared<TColRestituicaoicmsstdev>();
    auto r = std::make_unique<TRestituicaoicmsstdev>();
    r->SetCodempresa(u"01"_s);
    r->SetTipopedido(u"51"_s);
    r->SetCodpedido(u"00000050"_s);
    notas->Add(std::move(r));
    // A second pointer to the same collection, so that the comparisons below tell whether the
    // caller's pointer was replaced, not merely whether the contents are equal.
    const auto guardadas = notas;
    QString cliente = u"00000001"_s;
    double valor = 7;

    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        [&] {
        auto& f = static_cast<Tela&>(d);
        EXPECT_EQ(f.edtValorRestituicao->text(), u"7,00"_s);
        // One row, although this customer has two returns: reopening lists the stored selection
        // and does not repeat the search.
        EXPECT_EQ(f.dbgNotasDevolucao->rowCount(), 1);
        EXPECT_EQ(f.dbgNotasDevolucao->item(0, 3)->text(), u"00000001"_s);
        EXPECT_EQ(f.dbgNotasEntrada->rowCount(), 1);
        EXPECT_EQ(f.dbgNotasEntrada->item(0, 0)->checkState(), Qt::Checked);
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        }();
        return d.result();
    });
    EXPECT_FALSE(Tela::SelecionaNotas(notas, cliente, valor));
    EXPECT_EQ(notas, guardadas);
    EXPECT_DOUBLE_EQ(valor, 7.0);

    // Confirms without touching anything. The value 7 and the restored mark are enough to pass
    // both refusals, which shows that the reopened state is complete.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        [&] {
        QTest::mouseClick(static_cast<Tela&>(d).btnOk, Qt::LeftButton);
        }();
        return d.result();
    });
    ASSERT_TRUE(Tela::SelecionaNotas(notas, cliente, valor));
    // Confirming hands back a new collection instead of changing the one passed in, so other
    // holders of the old pointer keep what they had.
    ASSERT_NE(notas, guardadas);
    ASSERT_EQ(notas->Count(), 1);
    EXPECT_EQ(notas->Itens().first()->GetEntradas()->Itens().first()->GetNumnfentrada(), u"000501"_s);
}

// The date checks: a blank date takes its far bound and fails silently; a
// period the wrong way round clears the date being left.
TEST_F(RestituicaoSTTela, ChecagemDasDatas)
{
    using Campo = TRestituicaoICMSSTBO::Campo;
    TRestituicaoICMSSTBO bo(TConexao::getInstancia()->GetConexao(), u"01"_s);
    // The blank date is what an empty date mask leaves, separators included. The check receives
    // the text by reference and writes the replacement date into it.
    QString ini = u"  /  /    "_s, fim = u"10/12/2026"_s;
    auto r = bo.ValidaDataIni(ini, fim);
    EXPECT_FALSE(r.Ok);
    EXPECT_TRUE(r.Mensagem.isEmpty());
    EXPECT_EQ(ini, u"01/01/1901"_s);

    // The same pair, 20/12 to 10/12, goes through both checks. Each reports the error from its own
    // side and names its own field in Limpar.
    ini = u"20/12/2026"_s;
    r = bo.ValidaDataIni(ini, fim);
    EXPECT_EQ(r.Mensagem, u"Data inicial não pode ser maior que data final.\r"_s);
    EXPECT_EQ(r.Limpar, Campo::DataIni);
    r = bo.ValidaDataFim(ini, fim);
    EXPECT_EQ(r.Mensagem, u"Data final não pode ser menor que data inicial.\r"_s);
    EXPECT_EQ(r.Limpar, Campo::DataFim);
    // Equal dates form a valid period of one day; only a start after the end is refused.
    fim = u"20/12/2026"_s;
    EXPECT_TRUE(bo.ValidaDataIni(ini, fim).Ok);
    // With the start blank the start date takes the blame.
    ini = u"  /  /    "_s;
    // The end date is impossible as well, yet the field to clear is the start.
    fim = u"99/99/2026"_s;
    r = bo.ValidaDataFim(ini, fim);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Limpar, Campo::DataIni);
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_selection_screens_frm_restituicao_icms_st_test
