// The customer history's "Vendas", "Orçamentos" and "Trocas" pages on their
// own, each in a window of the test, on a real database: what each grid
// shows and how it is coloured, the totals, the sub-pages of the quotes and
// the sorting of the exchanges.
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/dialogo_modal.h"
#include "finance/history/dados_historico_vendas.h"
#include "finance/history/screens/pagina_orcamentos_historico.h"
#include "finance/history/screens/pagina_trocas_historico.h"
#include "finance/history/screens/pagina_vendas_historico.h"
#include "finance/history/screens/paginas_historico.h"

#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_paginas_vendas_historico_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

// Fixture for the sales, quotes and exchanges pages: customer 000001, user ADMIN at branch 01.
// SetUp stores default parameters, and a test that needs others writes them again before it builds
// or initialises its page.
class PaginasVendasHistorico : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Runs before the two parameter calls and before the rows that single tests add.
        dadosHistoricoVendas::preparar(banco);
        dadosHistoricoVendas::paracad(banco, "S");
        dadosHistoricoVendas::parafat(banco, 2, 0);
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        estado.CodCliente = u"000001"_s;
        janela.resize(1000, 600);
    }
    // The login is shared by the whole process, and one test changes the user, so a
    // default-constructed set is put back.
    void TearDown() override { ValoresLogin() = TValoresLogin(); }

    template <typename T>
    T* controle(QWidget* Pagina, const char* Nome)
    {
        T* c = Pagina->findChild<T*>(QLatin1String(Nome));
        EXPECT_NE(c, nullptr) << Nome;
        return c;
    }
    // The grid's texts of one column, in its order.
    static QStringList coluna(TGradePesquisa* Grade, const QString& Campo)
    {
        QStringList r;
        for (int i = 0; i < Grade->model()->rowCount(); ++i)
            r << Grade->TextoCelula(i, Grade->IndiceColuna(Campo));
        return r;
    }
    // Row that holds a text in the given field, or -1 when there is none, which tests also use to
    // show that an order is absent.
    static int linhaDe(TGradePesquisa* Grade, const QString& Campo, const QString& Texto)
    {
        return static_cast<int>(coluna(Grade, Campo).indexOf(Texto));
    }
    // Reads a display role from the first cell of a row, which stands for the row's colour.
    static QVariant papel(TGradePesquisa* Grade, int Linha, int Papel)
    {
        return Grade->model()->data(Grade->model()->index(Linha, 0), Papel);
    }

    ConexaoDosParametros parametros;
    TEstadoHistorico estado;
    QWidget janela;
};

TEST_F(PaginasVendasHistorico, PaginasNaOrdemDasAbas)
{
    QStringList nomes;
    // Each page lives only until its name has been taken, so the pages never exist side by side.
    for (const FabricaPaginaHistorico& f : fabricasPaginasHistorico())
        nomes << f(estado, &janela)->Nome();
    // indexOf gives -1 for a missing name, so presence is checked before positions are compared.
    EXPECT_GE(nomes.indexOf(u"FichaOrcamento"_s), 0);
    EXPECT_EQ(nomes.indexOf(u"FichaOrcamento"_s), nomes.indexOf(u"FichaVendas"_s) + 1);
    EXPECT_GT(nomes.indexOf(u"Trocas"_s), nomes.indexOf(u"FichaOrcamento"_s));
}

TEST_F(PaginasVendasHistorico, VendasComTotaisDevolucoesECasasDoFaturamento)
{
    // Although janela is its parent, the page is a local object: it is destroyed when the test
    // ends, before the fixture's window, and so removes itself from the parent in time.
    TPaginaVendasHistorico pagina(estado, &janela);
    // The columns are set up here, before any row is read, which is why they can be checked ahead
    // of Carregar.
    pagina.Inicializa();
    janela.show();
    auto* grade = controle<TGradePesquisa>(&pagina, "DBGridVendas");
    // No grid control in the invoicing: no "Grade" column.
    EXPECT_EQ(grade->IndiceColuna(u"DESCRICAOGRADE"_s), -1);
    EXPECT_EQ(grade->QuantidadeColunas(), 14);

    pagina.Carregar();
    EXPECT_FALSE(grade->isHidden());
    EXPECT_TRUE(controle<QLabel>(&pagina, "Aviso")->isHidden());
    EXPECT_EQ(controle<QLabel>(&pagina, "LbTotVendido")->text(), u"42,00"_s);
    EXPECT_EQ(controle<QLabel>(&pagina, "LbTotVendidoFat")->text(), u"40,00"_s);
    // Quantities without decimals; the return negative on the info background.
    const int devolucao = linhaDe(grade, u"CODPEDIDO"_s, u"00000002"_s);
    // Fatal when the return is missing, since -1 would be used as a row number in the checks that
    // follow.
    ASSERT_GE(devolucao, 0);
    EXPECT_EQ(grade->TextoCelula(devolucao, grade->IndiceColuna(u"QUANTIDADE"_s)), u"-1"_s);
    EXPECT_EQ(grade->TextoCelula(devolucao, grade->IndiceColuna(u"TOTALVENDA"_s)), u"-5,00"_s);
    EXPECT_EQ(grade->TextoCelula(devolucao, grade->IndiceColuna(u"DATAPEDIDO"_s)), u"12/01/2026"_s);
    EXPECT_EQ(papel(grade, devolucao, Qt::BackgroundRole).value<QColor>(),
              grade->palette().color(QPalette::ToolTipBase));
    EXPECT_FALSE(papel(grade, linhaDe(grade, u"CODPEDIDO"_s, u"00000005"_s), Qt::BackgroundRole).isValid());
    EXPECT_EQ(grade->TextoCelula(linhaDe(grade, u"CODPEDIDO"_s, u"00000005"_s), grade->IndiceColuna(u"QUANTIDADE"_s)),
              u"2"_s);

    // The cleared totals read "0.00" with a point, unlike the loaded ones with a comma. Only the
    // totals are reset: the grid still has its five rows at the end.
    pagina.Limpar();
    EXPECT_EQ(controle<QLabel>(&pagina, "LbTotVendido")->text(), u"0.00"_s);
    EXPECT_EQ(controle<QLabel>(&pagina, "LbTotVendidoFat")->text(), u"0.00"_s);
    // Without a customer the page keeps what it shows.
    estado.CodCliente.clear();
    pagina.Carregar();
    EXPECT_EQ(grade->model()->rowCount(), 5);
}

TEST_F(PaginasVendasHistorico, VendasDaFilialLogadaEComGrade)
{
    // Replaces the parameters from SetUp before Inicializa, which decides on the "Grade" column
    // from them. The "N" limits the list to the logged branch, and the 3 gives quantities three
    // decimals.
    dadosHistoricoVendas::paracad(banco, "N");
    dadosHistoricoVendas::parafat(banco, 2, 3, "S");
    TPaginaVendasHistorico pagina(estado, &janela);
    pagina.Inicializa();
    auto* grade = controle<TGradePesquisa>(&pagina, "DBGridVendas");
    EXPECT_EQ(grade->IndiceColuna(u"DESCRICAOGRADE"_s), 6);
    pagina.Carregar();
    // Order 00000005 is listed in the test above but not here, and the total falls from 42,00 to
    // 35,00.
    EXPECT_EQ(linhaDe(grade, u"CODPEDIDO"_s, u"00000005"_s), -1);
    EXPECT_EQ(controle<QLabel>(&pagina, "LbTotVendido")->text(), u"35,00"_s);
    EXPECT_EQ(grade->TextoCelula(linhaDe(grade, u"CODPEDIDO"_s, u"00000002"_s), grade->IndiceColuna(u"QUANTIDADE"_s)),
              u"-1,000"_s);
}

TEST_F(PaginasVendasHistorico, CoresEConfiguracaoSoParaMestreEAdmin)
{
    TPaginaVendasHistorico pagina(estado, &janela);
    pagina.Inicializa();
    pagina.Carregar();
    auto* grade = controle<TGradePesquisa>(&pagina, "DBGridVendas");
    auto* botao = controle<QPushButton>(&pagina, "BtConfig");
    const int faturada = linhaDe(grade, u"CODPEDIDO"_s, u"00000005"_s);
    // The page is not rebuilt for each user: FrameResize has to check again who is logged in. JOAO
    // comes last and leaves the button disabled.
    for (const char* usuario : {"ADMIN", "MESTRE", "JOAO"}) {
        ValoresLogin().UsuarioLogado = QLatin1String(usuario);
        pagina.FrameResize();
        EXPECT_EQ(botao->isEnabled(), std::string(usuario) != "JOAO") << usuario;
    }
    // No colours stored: the window-text colour.
    EXPECT_EQ(papel(grade, faturada, Qt::ForegroundRole).value<QColor>(),
              grade->palette().color(QPalette::WindowText));
    // The colour names carry their own quotes because they go into SQL as literals. Order 00000005
    // takes the second one, clBlue, which is (0, 0, 255).
    dadosHistoricoVendas::paracad(banco, "S", "'clRed'", "'clBlue'");
    pagina.resize(pagina.width() + 10, pagina.height());
    janela.show();
    pagina.FrameResize();
    EXPECT_EQ(papel(grade, faturada, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));

    QString aberto;
    // Takes the place of the modal loop, which would wait for a user. It notes the dialog's title
    // and returns 0 at once.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        aberto = d.windowTitle();
        return 0;
    });
    // JOAO is still logged in from the loop, and a disabled button ignores clicks, so the
    // administrator returns and the page is refreshed first.
    ValoresLogin().UsuarioLogado = u"ADMIN"_s;
    pagina.FrameResize();
    QTest::mouseClick(botao, Qt::LeftButton);
    // The lambda holds a reference to the local aberto, so it must not stay registered after the
    // test.
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_EQ(aberto, u"Configuração da Cor dos Pedidos"_s);
}

TEST_F(PaginasVendasHistorico, OrcamentosSemPreVendaNaoMostramLegendaNemCores)
{
    dadosHistoricoVendas::orcamentos(banco);
    // With 0 the pre-sale 00000200 is not listed, and neither the legend nor the row colour is
    // used.
    dadosHistoricoVendas::utilizaDav(banco, 0);
    TPaginaOrcamentosHistorico pagina(estado, &janela);
    pagina.Inicializa();
    janela.show();
    pagina.Carregar();
    auto* grade = controle<TGradePesquisa>(&pagina, "GridOrcamento");
    EXPECT_THAT(coluna(grade, u"CODORC"_s), ElementsAre(u"00000101"_s, u"00000100"_s));
    EXPECT_EQ(coluna(grade, u"TOTALORCAMENTO"_s).last(), u"1.234,50"_s);
    EXPECT_EQ(grade->columnWidth(2), 64);
    EXPECT_FALSE(controle<QLabel>(&pagina, "lblCorLegenda")->isVisible());
    EXPECT_FALSE(controle<QLabel>(&pagina, "lblLegenda")->isVisible());
    EXPECT_FALSE(papel(grade, 0, Qt::BackgroundRole).isValid());

    // The click reloads the list by itself and leaves 00000101 only. The second click brings both
    // quotes back for the steps below.
    controle<QCheckBox>(&pagina, "ListarOrcamento")->click();
    EXPECT_THAT(coluna(grade, u"CODORC"_s), ElementsAre(u"00000101"_s));
    controle<QCheckBox>(&pagina, "ListarOrcamento")->click();

    // The items of the quote under the cursor on the other sub-page.
    grade->selectRow(1);
    controle<QTabWidget>(&pagina, "PageOrcamento")->setCurrentIndex(1);
    auto* itens = controle<TGradePesquisa>(&pagina, "GirdItens");
    EXPECT_THAT(coluna(itens, u"VALOR"_s), ElementsAre(u"27,00"_s, u"10,00"_s));
    EXPECT_EQ(controle<QLineEdit>(&pagina, "CodOrc")->text(), u"00000100"_s);
    EXPECT_EQ(controle<QLineEdit>(&pagina, "QuantTotal")->text(), u"5,00"_s);
    // Sum of the two items above: 27,00 + 10,00 = 37,00.
    EXPECT_EQ(controle<QLineEdit>(&pagina, "VlrTotal")->text(), u"37,00"_s);

    // Entering the page again starts on the quotes.
    pagina.Carregar();
    EXPECT_EQ(controle<QTabWidget>(&pagina, "PageOrcamento")->currentIndex(), 0);
}

TEST_F(PaginasVendasHistorico, OrcamentosComPreVendaLegendaECorDaRotinaAntiga)
{
    dadosHistoricoVendas::orcamentos(banco);
    // With 1 the pre-sale 00000200 joins the list at the top, so the quotes move down one row.
    dadosHistoricoVendas::utilizaDav(banco, 1);
    TPaginaOrcamentosHistorico pagina(estado, &janela);
    pagina.Inicializa();
    janela.show();
    pagina.Carregar();
    auto* grade = controle<TGradePesquisa>(&pagina, "GridOrcamento");
    EXPECT_THAT(coluna(grade, u"CODORC"_s), ElementsAre(u"00000200"_s, u"00000101"_s, u"00000100"_s));
    EXPECT_TRUE(controle<QLabel>(&pagina, "lblCorLegenda")->isVisible());
    EXPECT_TRUE(controle<QLabel>(&pagina, "lblLegenda")->isVisible());
    EXPECT_FALSE(papel(grade, 0, Qt::BackgroundRole).isValid());
    // Row 1 is quote 00000101. The pre-sale in row 0 keeps the plain background.
    EXPECT_EQ(papel(grade, 1, Qt::BackgroundRole).value<QColor>(), QColor(0xDC, 0xD9, 0xAF));

    // A double click on the pre-sale shows its lines.
    grade->selectRow(0);
    // The slot is called directly and acts on the selected row, so the selection above has to come
    // first.
    pagina.GridOrcamentoDblClick();
    EXPECT_EQ(controle<QTabWidget>(&pagina, "PageOrcamento")->currentIndex(), 1);
    auto* itens = controle<TGradePesquisa>(&pagina, "GirdItens");
    EXPECT_THAT(coluna(itens, u"QUANTIDADE"_s), ElementsAre(u"4,00"_s));
    EXPECT_EQ(controle<QLineEdit>(&pagina, "CodOrc")->text(), u"00000200"_s);
    EXPECT_EQ(controle<QLineEdit>(&pagina, "VlrTotal")->text(), u"80,00"_s);
}

TEST_F(PaginasVendasHistorico, TrocasAoMostrarEOrdenadasPeloTitulo)
{
    dadosHistoricoVendas::trocas(banco);
    TPaginaTrocasHistorico pagina(estado, &janela);
    janela.show();
    // Showing the page is enough to load it: neither Inicializa nor Carregar is called.
    pagina.Mostrada();
    auto* grade = controle<TGradePesquisa>(&pagina, "GridTrocas");
    EXPECT_THAT(coluna(grade, u"CodPedidoTroca"_s), ElementsAre(u"00000009"_s, u"00000007"_s));
    EXPECT_THAT(coluna(grade, u"ValorTroca"_s), ElementsAre(u"10,00"_s, u"15,00"_s));
    EXPECT_EQ(grade->TextoCelula(0, 0), u"05/04/2026"_s);

    const int troca = grade->IndiceColuna(u"CodPedidoTroca"_s);
    const int valor = grade->IndiceColuna(u"ValorTroca"_s);
    auto negrito = [&](int c) { return grade->model()->headerData(c, Qt::Horizontal, Qt::FontRole).value<QFont>().bold(); };
    // Emits the header's signal without a mouse, so no click position is needed. The first time
    // sorts ascending, 7 before 9, and the second time reverses it.
    grade->horizontalHeader()->sectionClicked(troca);
    EXPECT_THAT(coluna(grade, u"CodPedidoTroca"_s), ElementsAre(u"00000007"_s, u"00000009"_s));
    EXPECT_TRUE(negrito(troca));
    grade->horizontalHeader()->sectionClicked(troca);
    EXPECT_THAT(coluna(grade, u"CodPedidoTroca"_s), ElementsAre(u"00000009"_s, u"00000007"_s));
    // A newly chosen column starts ascending, whatever direction the last one had, and the bold
    // title moves with it.
    grade->horizontalHeader()->sectionClicked(valor);
    EXPECT_THAT(coluna(grade, u"ValorTroca"_s), ElementsAre(u"10,00"_s, u"15,00"_s));
    EXPECT_TRUE(negrito(valor));
    EXPECT_FALSE(negrito(troca));

    // Shown again: read again, in the query's order.
    banco.executar(u"DELETE FROM TROCA_ITEM"_s);
    pagina.Mostrada();
    // 00000009 disappears with the deleted items while 00000007 remains, which shows that the page
    // read the database again.
    EXPECT_THAT(coluna(grade, u"CodPedidoTroca"_s), ElementsAre(u"00000007"_s));
}

}  // namespace teste_finance_history_screens_paginas_vendas_historico_test
