// The customer history's payment pages through their real widgets, each
// page in a window of its own on a real database: the cheque totals of a
// customer without cheques, the Ctrl+click order and its painted columns,
// "Devolvidos" hidden on an older cheque table, the credit totals of the
// branch chosen, the loans' blank period and its warnings, and the title
// click of the deposits list.
#include "core/conexao/conexao.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/sessao/valores_login.h"
#include "finance/history/periodo_emprestimos.h"
#include "finance/history/screens/pagina_cheques.h"
#include "finance/history/screens/pagina_credito.h"
#include "finance/history/screens/pagina_emprestimo.h"
#include "finance/history/screens/paginas_depositos_dinheiro.h"
#include "finance/history/screens/paginas_historico.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_paginas_pagamentos_historico_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// Fixture for the payment pages: customer 00000001, logged at branch 01. A test inserts its rows,
// places one page in janela with abrir() and then reads or clicks controls found by name inside
// that window.
class PaginasPagamentos : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The login values are shared by the whole process, so TearDown puts back a
        // default-constructed set for the next test.
        ValoresLogin().FilialLogada = u"01"_s;
        estado.CodCliente = u"00000001"_s;
        janela.setGeometry(0, 0, 1200, 700);
    }
    void TearDown() override
    {
        // The page is released first, while the login values and the connection it worked with
        // still exist.
        pagina.reset();
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }
    // Builds the page, hands it to the fixture and returns it with its own type, so that tests can
    // call methods that IPaginaHistorico lacks. Meant for one call per test: Qt refuses a second
    // layout on a window that already has one.
    template <typename Pagina>
    Pagina& abrir()
    {
        auto nova = std::make_unique<Pagina>(estado, &janela);
        // Taken before the move, which leaves nova null. The reference stays valid until pagina is
        // reset or replaced.
        Pagina& p = *nova;
        pagina = std::move(nova);
        auto* layout = new QVBoxLayout(&janela);
        layout->addWidget(p.Widget());
        janela.show();
        // Lets the pending show and layout events run, so that column positions and visibility are
        // settled before a test clicks or looks.
        QApplication::processEvents();
        return p;
    }
    // Searches the window rather than the page, so it finds a control only after the page's widget
    // has been placed there.
    template <typename W>
    W* controle(const char* Nome)
    {
        W* w = janela.findChild<W*>(QString::fromLatin1(Nome));
        EXPECT_NE(w, nullptr) << Nome;
        return w;
    }
    // Adds a cheque issued on 1 January and entered on the 8th, which gives a term of 7 days.
    // CHDEVOLVIDO is not named, so the insert also works on the table without that column.
    void cheque(const char* Numero, double Valor, const char* Banco)
    {
        banco.executar(QStringLiteral("insert into PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, "
                                      "DT_EMISSAO, DT_ENTRADA, VLRCHEQUE, CODCLIENTE) values ('01', '%3', '1', '1', "
                                      "'%1', '2024-01-01', '2024-01-08', %2, '00000001')")
                           .arg(QString::fromLatin1(Numero), QString::number(Valor), QString::fromLatin1(Banco)));
    }
    // A click on a column's title, Ctrl held or not.
    static void clicarTitulo(TGradePesquisa* Grade, const QString& Campo, bool Ctrl)
    {
        // The click point is worked out from the header: five pixels inside the column, at half
        // height. Positions are relative to the viewport, which already takes scrolling into
        // account.
        QHeaderView* titulos = Grade->horizontalHeader();
        const int coluna = Grade->IndiceColuna(Campo);
        const QPoint ponto(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2);
        // Sent to the viewport because that is the widget that receives a header's mouse events.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, Ctrl ? Qt::ControlModifier : Qt::NoModifier, ponto);
    }

    ConexaoDosParametros parametros;
    // Collects the texts of the warnings, which tests compare through textos().
    DialogosRoteirizados dialogos;
    TEstadoHistorico estado;
    QWidget janela;
    // Declared after janela and so destroyed before it. A QWidget deletes its children, so the
    // window must not go first while this pointer still owns the page.
    std::unique_ptr<IPaginaHistorico> pagina;
};

TEST_F(PaginasPagamentos, ACustomerWithoutChequesShowsZeroTotalsAndKeepsTheTerm)
{
    TPaginaCheques& cheques = abrir<TPaginaCheques>();
    // Planted by hand before the load: the totals must be overwritten with zero, but the term
    // label must still hold this 7 afterwards.
    controle<QLabel>("lblPrazoMedioDias")->setText(u"7"_s);
    cheques.Carregar();
    EXPECT_EQ(controle<QLabel>("VlrTotalAmbos")->text(), u"R$0,00"_s);
    EXPECT_EQ(controle<QLabel>("LblQtdeChqs")->text(), u"0"_s);
    EXPECT_EQ(controle<QLabel>("lblPrazoMedioDias")->text(), u"7"_s);
    EXPECT_TRUE(controle<TGradePesquisa>("DBGridAmbos")->isVisible());
    // Tab 3 is "Devolvidos". It stays visible here because the cheque table has its CHDEVOLVIDO
    // column.
    EXPECT_TRUE(controle<QTabWidget>("PageCheques")->isTabVisible(3));
}

TEST_F(PaginasPagamentos, CtrlClickingThreeTitlesOrdersByThemInClickOrderAndPaintsThem)
{
    // Cheques 2 and 3 share the value 100, so the first sort key ties and the bank has to decide
    // between them.
    cheque("1", 300, "0002");
    cheque("2", 100, "0003");
    cheque("3", 100, "0001");
    TPaginaCheques& cheques = abrir<TPaginaCheques>();
    cheques.Carregar();
    EXPECT_EQ(controle<QLabel>("VlrTotalAmbos")->text(), u"R$500,00"_s);
    // All three cheques have the same 7-day term, so their average is 7 whatever the weighting.
    EXPECT_EQ(controle<QLabel>("lblPrazoMedioDias")->text(), u"7"_s);
    TGradePesquisa* grade = controle<TGradePesquisa>("DBGridAmbos");
    // With Ctrl held, each click appends its field to the order instead of replacing it.
    clicarTitulo(grade, u"VLRCHEQUE"_s, true);
    clicarTitulo(grade, u"CODBANCO"_s, true);
    clicarTitulo(grade, u"NUMCHEQUE"_s, true);
    EXPECT_EQ(cheques.FOrdemCheques(), u"VLRCHEQUE,CODBANCO,NUMCHEQUE"_s);
    // Value, then bank: cheque 3 (bank 0001) before cheque 2 (bank 0003).
    const int numero = grade->IndiceColuna(u"NUMCHEQUE"_s);
    EXPECT_EQ(grade->TextoCelula(0, numero), u"3"_s);
    EXPECT_EQ(grade->TextoCelula(1, numero), u"2"_s);
    EXPECT_EQ(grade->TextoCelula(0, grade->IndiceColuna(u"VLRCHEQUE"_s)), u"100,00"_s);
    EXPECT_EQ(grade->TextoCelula(0, grade->IndiceColuna(u"DT_EMISSAO"_s)), u"01/01/2024"_s);
    EXPECT_EQ(grade->TextoCelula(0, grade->IndiceColuna(u"PRAZOMEDIO"_s)), u"7"_s);
    // Columns that take part in the order are painted with the palette's tooltip background.
    const QColor info = grade->palette().color(QPalette::ToolTipBase);
    // Background of a field's cell in the first row. An invalid colour means that the column is
    // not painted.
    const auto fundo = [grade](const QString& Campo) {
        return grade->model()->index(0, grade->IndiceColuna(Campo)).data(Qt::BackgroundRole).value<QColor>();
    };
    EXPECT_EQ(fundo(u"VLRCHEQUE"_s), info);
    EXPECT_EQ(fundo(u"CODBANCO"_s), info);
    EXPECT_FALSE(fundo(u"SACADO"_s).isValid());

    // Without Ctrl the clicked field replaces the whole order, and the paint leaves the columns
    // that dropped out.
    clicarTitulo(grade, u"SACADO"_s, false);
    EXPECT_EQ(cheques.FOrdemCheques(), u"SACADO"_s);
    EXPECT_FALSE(fundo(u"VLRCHEQUE"_s).isValid());

    // Another sub-page starts without an order.
    controle<QTabWidget>("PageCheques")->setCurrentIndex(1);
    EXPECT_EQ(cheques.FOrdemCheques(), QString());
}

TEST_F(PaginasPagamentos, AnOlderChequeTableHidesReturnedCheques)
{
    // Dropped before the page is opened, so the page never sees the newer table.
    banco.executar(u"alter table PRETERC drop CHDEVOLVIDO"_s);
    cheque("1", 10, "0001");
    TPaginaCheques& cheques = abrir<TPaginaCheques>();
    estado.CodCliente.clear();  // probed even before a customer is set
    cheques.Carregar();
    EXPECT_FALSE(controle<QTabWidget>("PageCheques")->isTabVisible(3));
    estado.CodCliente = u"00000001"_s;
    cheques.Carregar();
    // The missing column hides the sub-page only; the cheque itself is still read and counted.
    EXPECT_EQ(controle<QLabel>("LblQtdeChqs")->text(), u"1"_s);
}

// Cheque 1 is plain and cheque 2 is both returned and discounted, which lets one pair of rows show
// both colourings and where each applies.
TEST_F(PaginasPagamentos, ReturnedChequesAreRedAndDiscountedOnesColouredUnderTheirLegend)
{
    cheque("1", 10, "0001");
    banco.executar(u"insert into PRETERC (CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE, CODCLIENTE, "
                   "CHDEVOLVIDO, VALORDESCONTADO) values ('01', '0001', '1', '1', '2', 20, '00000001', 'S', 20)"_s);
    banco.executar(u"update PARABAN set BAIXACHEQUEFACTORING = 0"_s);
    TPaginaCheques& cheques = abrir<TPaginaCheques>();
    cheques.Carregar();
    TGradePesquisa* ambos = controle<TGradePesquisa>("DBGridAmbos");
    // Colour of a row's first cell for the given role; invalid when the grid sets none.
    const auto cor = [](TGradePesquisa* Grade, int Linha, int Papel) {
        return Grade->model()->index(Linha, 0).data(Papel).value<QColor>();
    };
    EXPECT_FALSE(cor(ambos, 0, Qt::ForegroundRole).isValid());
    EXPECT_EQ(cor(ambos, 1, Qt::ForegroundRole), QColor(Qt::red));
    // The discount colour belongs to the sub-page opened below, so the same cheque has only its
    // red text here.
    EXPECT_FALSE(cor(ambos, 1, Qt::BackgroundRole).isValid());

    controle<QTabWidget>("PageCheques")->setCurrentIndex(2);
    TGradePesquisa* naoBaixados = controle<TGradePesquisa>("DBGridNBaixados");
    // Fatal on a mismatch, because the rows are addressed by number afterwards.
    ASSERT_EQ(naoBaixados->model()->rowCount(), 2);
    EXPECT_FALSE(cor(naoBaixados, 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(cor(naoBaixados, 1, Qt::BackgroundRole), QColor(0xFF, 0x80, 0x80));
    QWidget* legenda = controle<QWidget>("pnLegendaDescontados");
    // isHidden() reads the panel's own flag, so the answer does not depend on whether its parents
    // are on screen.
    EXPECT_FALSE(legenda->isHidden());

    // Discounted cheques written off by the factoring routine: no legend.
    banco.executar(u"update PARABAN set BAIXACHEQUEFACTORING = 1"_s);
    // The parameters object is dropped after the update so that the reload works with a new one,
    // not with values taken before the change.
    TParametrosBO::destruirInstancia();
    cheques.PCarregaCheques();
    EXPECT_TRUE(legenda->isHidden());
}

TEST_F(PaginasPagamentos, ChoosingABranchChangesTheCreditTotalsOnly)
{
    // Insert-or-update keeps one row per branch with a known name, whether or not the database
    // already holds that branch.
    banco.executar(u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('01', 'MATRIZ') "
                   "matching (CODEMPRESA)"_s);
    banco.executar(u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('02', 'LOJA') "
                   "matching (CODEMPRESA)"_s);
    // Adds one credit movement. Type C counts as credit generated and M as credit used, and the
    // branch is written as both the company and the company of origin.
    const auto credito = [this](const char* Filial, const char* Tipo, const char* Doc, double Valor) {
        banco.executar(QStringLiteral("insert into CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, "
                                      "TIPOREGISTRO, TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, CODEMPRESAORIGEM, "
                                      "DATAMOVIMENTO, VALORMOVIMENTO) values ('%1', '01', '%3', '00000001', '%2', "
                                      "'01', 'B', '%1', '2024-02-01', %4)")
                           .arg(QString::fromLatin1(Filial), QString::fromLatin1(Tipo), QString::fromLatin1(Doc),
                                QString::number(Valor)));
    };
    // Over all branches: 100 + 50 = 150 generated, 30 used, 150 - 30 = 120 available.
    credito("01", "C", "1", 100);
    credito("01", "M", "2", 30);
    credito("02", "C", "3", 50);
    TPaginaCredito& creditos = abrir<TPaginaCredito>();
    creditos.Mostrada();
    QComboBox* filiais = controle<QComboBox>("cmbFiliais");
    // Two branches plus the "all" entry at the top, which puts branch 02 at index 2.
    ASSERT_EQ(filiais->count(), 3);
    EXPECT_EQ(filiais->itemText(0), u"Todas as filiais"_s);
    EXPECT_EQ(filiais->itemText(2), u"02-LOJA"_s);
    EXPECT_EQ(controle<QLabel>("CredGer")->text(), u"150,00"_s);
    EXPECT_EQ(controle<QLabel>("CredApv")->text(), u"30,00"_s);
    EXPECT_EQ(controle<QLabel>("CredDis")->text(), u"120,00"_s);
    TGradePesquisa* grade = controle<TGradePesquisa>("GridCredito");
    EXPECT_EQ(grade->model()->rowCount(), 3);

    // Branch 02 alone has 50 generated and none used, so 50 is available. The grid is not filtered
    // and keeps its three rows.
    filiais->setCurrentIndex(2);
    EXPECT_EQ(controle<QLabel>("CredGer")->text(), u"50,00"_s);
    EXPECT_EQ(controle<QLabel>("CredApv")->text(), u"0,00"_s);
    EXPECT_EQ(controle<QLabel>("CredDis")->text(), u"50,00"_s);
    EXPECT_EQ(grade->model()->rowCount(), 3);

    // The logged branch's rows are money green; shown again, every branch.
    const int empresa = grade->IndiceColuna(u"CODEMPRESA"_s);
    for (int linha = 0; linha < 3; ++linha) {
        const QColor fundo = grade->model()->index(linha, 0).data(Qt::BackgroundRole).value<QColor>();
        // Comparing the two conditions checks both directions: rows of branch 01 must be green and
        // others must not, in whatever order they are listed.
        EXPECT_EQ(fundo == QColor(0xC0, 0xDC, 0xC0), grade->TextoCelula(linha, empresa) == u"01"_s) << linha;
    }
    // Showing the page again goes back to "all", and the count of 3 shows that the branches were
    // not appended a second time.
    creditos.Mostrada();
    EXPECT_EQ(filiais->currentIndex(), 0);
    EXPECT_EQ(filiais->count(), 3);
    EXPECT_EQ(controle<QLabel>("CredGer")->text(), u"150,00"_s);
}

TEST_F(PaginasPagamentos, ABlankPeriodBecomesTheWidestAndFilters)
{
    banco.executar(u"insert into PRODUTO (CODPROD, DESCRICAO) values ('000001', 'FURADEIRA')"_s);
    // The first loan is dated one day before 01/01/1901, the start that a blank period receives,
    // so only the search with dates leaves it out.
    for (const char* data : {"1900-12-31", "2024-06-10"}) {
        // The loan's number follows from the year's first digit: 1900 gives 00000001 and 2024
        // gives 00000002.
        const QString cod = data[0] == '1' ? u"00000001"_s : u"00000002"_s;
        banco.executar(QStringLiteral("insert into EMPRESTIMOC (CODEMPRESA, CODEMPRESTIMO, TIPOEMPRESTIMO, CODCLIENTE, "
                                      "DT_EMPRESTIMO) values ('01', '%1', 'E', '00000001', '%2')")
                           .arg(cod, QString::fromLatin1(data)));
        banco.executar(QStringLiteral("insert into EMPRESTIMOI (CODEMPRESA, CODEMPRESTIMO, TIPOEMPRESTIMO, ITEM, "
                                      "CODPROD, QUANTIDADE, PRECOUNIT) values ('01', '%1', 'E', 1, '000001', 1, 2)")
                           .arg(cod));
    }
    TPaginaEmprestimo& emprestimos = abrir<TPaginaEmprestimo>();
    emprestimos.Carregar();
    TGradePesquisa* grade = controle<TGradePesquisa>("GridEmprestimo");
    // No period has been applied yet, so both loans are listed.
    EXPECT_EQ(grade->model()->rowCount(), 2);

    QLineEdit* ini = controle<QLineEdit>("DataIni");
    QLineEdit* fim = controle<QLineEdit>("DataFim");
    // Leaving the fields with Tab.
    janela.activateWindow();
    // The field needs the focus before Tab can take it away, and leaving it is what fills in the
    // start date.
    ini->setFocus();
    QTest::keyClick(ini, Qt::Key_Tab);
    EXPECT_EQ(ini->text(), u"01/01/1901"_s);
    // Called directly instead of moving the focus: it fills the blank end date and leaves the
    // start as it is.
    emprestimos.DataFimExit();
    EXPECT_EQ(ini->text(), u"01/01/1901"_s);
    EXPECT_EQ(fim->text(), u"01/01/2999"_s);
    QTest::mouseClick(controle<QWidget>("btPesquisa"), Qt::LeftButton);
    EXPECT_EQ(grade->model()->rowCount(), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // 01/01/1900 lies before the start of 01/01/1901, so leaving the field has to warn and blank
    // it.
    fim->setText(u"01/01/1900"_s);
    emprestimos.DataFimExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data Final não pode ser menor que a inicial !"_s));
    EXPECT_TRUE(DataPeriodoVazia(fim->text())) << fim->text().toStdString();
}

TEST_F(PaginasPagamentos, ATitleClickOrdersTheDepositsAndMakesItBold)
{
    // The number also serves as SEQUENCIA, so D1 has 80 and D2 has 30: sorting by document and by
    // value give opposite orders.
    for (const auto& [doc, valor] : {std::pair{"D1", 80}, std::pair{"D2", 30}}) {
        banco.executar(QStringLiteral("insert into ENCELIQ (CODEMPRESA, CODPESSOA, TIPODOCTO, DOCUMENTO, DATALIQ, "
                                      "VLRDEPOSITO, NUMORD, SEQUENCIA) values ('01', '00000001', 'DP', '%1', "
                                      "'2024-03-10', %2, '%1', %2)")
                           .arg(QString::fromLatin1(doc), QString::number(valor)));
    }
    // This page comes from a factory function that returns the interface, so abrir() cannot build
    // it and its steps are repeated here.
    IPaginaHistorico& depositos = *(pagina = NovaPaginaDepositos(estado, &janela));
    auto* layout = new QVBoxLayout(&janela);
    layout->addWidget(depositos.Widget());
    janela.show();
    EXPECT_EQ(depositos.Nome(), u"pgDepositos"_s);
    depositos.Carregar();
    TGradePesquisa* grade = controle<TGradePesquisa>("dbgDepositos");
    ASSERT_EQ(grade->model()->rowCount(), 2);
    const int numDoc = grade->IndiceColuna(u"NumDoc"_s);
    // The first click sorts ascending and puts D1 on top; the second, on the same title, reverses
    // it and brings up D2.
    clicarTitulo(grade, u"NumDoc"_s, false);
    EXPECT_EQ(grade->TextoCelula(0, numDoc), u"D1"_s);
    clicarTitulo(grade, u"NumDoc"_s, false);
    EXPECT_EQ(grade->TextoCelula(0, numDoc), u"D2"_s);
    const auto negrito = [grade](int Coluna) {
        // The bold mark is read from the model's header data, where the view takes its title font
        // from.
        return grade->model()->headerData(Coluna, Qt::Horizontal, Qt::FontRole).value<QFont>().bold();
    };
    EXPECT_TRUE(negrito(numDoc));
    EXPECT_FALSE(negrito(0));
}

// Needs no database fixture: the pages are only built and asked for their names, never loaded.
TEST(PaginasPagamentoHistorico, ThePaymentPagesStandInTabOrder)
{
    TEstadoHistorico estado;
    // Declared before the list of pages, so the pages are destroyed while their parent still
    // exists.
    QWidget pai;
    QStringList nomes;
    std::vector<std::unique_ptr<IPaginaHistorico>> paginas;
    for (const FabricaPaginaHistorico& fabrica : fabricasPaginasHistorico()) {
        paginas.push_back(fabrica(estado, &pai));
        nomes.append(paginas.back()->Nome() + u" "_s + paginas.back()->Titulo());
    }
    const QStringList minhas = {u"FichaChegues Cheques"_s,          u"PageCredito Crédito"_s,
                                u"PageEmprestimo Empréstimo"_s,     u"PageCartConv Cartão/Convênio"_s,
                                u"pgDepositos Depósitos bancários"_s, u"pgMovDinheiro Dinheiro"_s};
    // Keeps the factories' order and drops other pages, so pages may stand between these six, but
    // a missing, repeated or swapped one fails.
    QStringList naOrdem;
    for (const QString& n : nomes)
        if (minhas.contains(n))
            naOrdem.append(n);
    EXPECT_EQ(naOrdem, minhas);
    // Applies to every page built, not just the six above: the widget's object name has to match
    // Nome().
    for (const auto& p : paginas)
        EXPECT_EQ(p->Widget()->objectName(), p->Nome());
}

}  // namespace

}  // namespace teste_finance_history_screens_paginas_pagamentos_historico_test
