// The "Vencimentos", "Movimentos" and "NF's" pages of the customer history
// through their real widgets on a real database, each in a test window:
// the receivables grid with its totals, overdue rows and sort choice, the
// original observation dialog, the settlement item under the systems that
// offer it, the movements grid and the invoices with their items.
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/dlg_memo.h"
#include "core/screens/frm_basico.h"
#include "finance/history/liquidacao_historico.h"
#include "finance/history/screens/ficha_movimentos.h"
#include "finance/history/screens/ficha_nf.h"
#include "finance/history/screens/ficha_vencimentos.h"
#include "finance/history/screens/paginas_historico.h"
#include "finance/history/screens/pop_anotacoes.h"
#include "params/parametros_bo.h"
#include "support/banco_dbmovanta.h"
#include "support/conexao_parametros.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_paginas_historico_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for the history pages. The pages are built on the stack inside each test with janela as
// parent; as a fixture member janela outlives them, and so do estado and anotacoes, which they
// use.
class PaginasHistorico : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        cn = banco.novaConexao();
        // The invoices' folder of the Windows installations, in the test's program folder.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Caminhos]\nC:\\ArqNFe=") + banco.pasta().arquivo("ArqNFe") + "\n");
        // The registry gets a bare pointer while cn keeps ownership, so TearDown must unregister
        // it before the fixture and its connection are destroyed.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        estado.CodCliente = QStringLiteral("00000001");
        estado.ModoCadastro = QStringLiteral("C");
        estado.PermiteLiquidar = true;
        // Stands in for the display of annotations: each text a page wants shown is appended to
        // anotacoes, so a test can check both the text and the number of calls.
        estado.MostraAnotacoes = [this](const QString& Texto) { anotacoes << Texto; };
        janela.resize(1000, 600);
    }
    void TearDown() override
    {
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        Registro<dialogoModal::Executor>::registrar({});
        // Drops the parameters read from this test's database so that the next test does not start
        // with them.
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // Inserts a receivable of customer 00000001, type DP, issued on 01.03.2026. The three texts
    // are filled in one arg() call and the amount in a second, which takes the remaining %4. %2
    // occurs twice, so document B-1 gets the observation "OBS B-1".
    void documento(const char* Emp, const char* Doc, const char* Vencimento, double Valor)
    {
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, "
                                      "DT_VENCIMENTO, DT_EMISSAO, VALORDOCTO, CODMOEDA, OBSERVACAO) VALUES ('%1', "
                                      "'00000001', 'DP', '%2', '1', '%3', '01.03.2026', %4, '01', 'OBS %2')")
                           .arg(QString::fromUtf8(Emp), QString::fromUtf8(Doc), QString::fromUtf8(Vencimento))
                           .arg(Valor));
    }
    // PARACAD.AbrirComboFiliais "S": every branch is listed.
    void todasFiliais()
    {
        // Updates the row if there is one and inserts it otherwise, so PARACAD does not end up
        // with two rows that disagree.
        if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
            banco.executar("INSERT INTO PARACAD (ABRIRCOMBOFILIAIS) VALUES ('S')");
        else
            banco.executar("UPDATE PARACAD SET ABRIRCOMBOFILIAIS = 'S'");
    }
    // A cell without an item gives a null string. Qt treats null and empty strings as equal, so
    // comparing with QString() accepts both a missing item and an empty one.
    static QString texto(QTableWidget* g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }
    void selecionar(QTableWidget* g, int l) { g->setCurrentCell(l, 0); }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    TEstadoHistorico estado;
    QStringList anotacoes;
    QWidget janela;
};

TEST_F(PaginasHistorico, AsTresPaginasNaOrdemDasAbas)
{
    QStringList nomes;
    for (const FabricaPaginaHistorico& f : fabricasPaginasHistorico())
        nomes << f(estado, &janela)->Nome();
    // indexOf gives -1 for a missing page, which the assertion stops. Below, value() gives an
    // empty string past the end instead of failing on the index, and a missing FichaNf, again -1,
    // cannot be greater than v.
    const qsizetype v = nomes.indexOf(QStringLiteral("FichaVencimentos"));
    ASSERT_GE(v, 0);
    EXPECT_EQ(nomes.value(v + 1), QStringLiteral("FichaMovimentos"));
    EXPECT_GT(nomes.indexOf(QStringLiteral("FichaNf")), v);
}

TEST_F(PaginasHistorico, SemDocumentoCabecalhoEUmaLinhaETotaisZerados)
{
    TFichaVencimentos pagina(estado, &janela);
    // isVisible() is true only if the parents are shown too, so without this the check after
    // Carregar() would fail however the grid is set.
    janela.show();
    EXPECT_FALSE(pagina.GridVencCli->isVisible());
    pagina.Carregar();
    EXPECT_TRUE(pagina.GridVencCli->isVisible());
    EXPECT_EQ(pagina.GridVencCli->rowCount(), 1);
    // With no documents the grid still keeps one row below the header, and its document column is
    // blank.
    EXPECT_EQ(texto(pagina.GridVencCli, 0, 3), QString());
    for (QLabel* l : {pagina.LabelTotalGeral, pagina.TotalGeralJuros, pagina.lblTotalVencidos,
                      pagina.lblTotalVencidosJuros})
        EXPECT_EQ(l->text(), QStringLiteral("0,00")) << l->objectName().toStdString();
    pagina.Limpar();
    EXPECT_FALSE(pagina.GridVencCli->isVisible());
    // Limpar() writes the zero with a point, whereas Carregar() formats it with a comma, so the
    // two texts differ on purpose in these checks.
    EXPECT_EQ(pagina.lblTotalVencidos->text(), QStringLiteral("0.00"));
}

TEST_F(PaginasHistorico, VencidosEmVermelhoEOrdemEscolhidaRecarrega)
{
    documento("01", "B-1", "10.03.2026", 10);  // due on the movement date: not overdue
    documento("01", "A-1", "09.03.2026", 20);
    TFichaVencimentos pagina(estado, &janela);
    janela.show();
    pagina.Carregar();
    ASSERT_EQ(pagina.GridVencCli->rowCount(), 2);
    EXPECT_EQ(pagina.GridVencCli->horizontalHeaderItem(5)->text(), QStringLiteral("Vlr C/Juros-Multa"));
    EXPECT_TRUE(pagina.rbEmissao->isChecked());
    QStringList rotulos;
    for (const QLabel* l : pagina.Widget()->findChildren<QLabel*>())
        rotulos << l->text();
    EXPECT_TRUE(rotulos.contains(
        QStringLiteral("<O acionamento do botão direito sobre esta grade disponibiliza funções adicionais.>")));
    // Plain format keeps Qt from reading label text as markup. The hint checked above shows the
    // risk, since it starts with < and ends with >.
    EXPECT_EQ(pagina.Widget()->findChild<QLabel*>(QStringLiteral("LabelTotalGeral"))->textFormat(), Qt::PlainText);
    // Both documents have the same issue date, so sorting by issue does not settle which comes
    // first. The row of B-1 is looked up, and with two rows the other one is 1 - b.
    const int b = texto(pagina.GridVencCli, 0, 3) == QStringLiteral("B-1") ? 0 : 1;
    EXPECT_EQ(pagina.GridVencCli->item(b, 0)->foreground().color(), QColor(Qt::black));
    EXPECT_EQ(pagina.GridVencCli->item(1 - b, 0)->foreground().color(), QColor(Qt::red));
    // The general total takes both documents, 10 + 20 = 30, while the overdue total takes only
    // A-1, due on 09/03.
    EXPECT_EQ(pagina.LabelTotalGeral->text(), QStringLiteral("30,00"));
    EXPECT_EQ(pagina.lblTotalVencidos->text(), QStringLiteral("20,00"));
    // The click alone must reload the grid, as Carregar() is not called again. By due date 09/03
    // comes before 10/03, so A-1 moves to row 0.
    QTest::mouseClick(pagina.rbVencimento, Qt::LeftButton);
    EXPECT_EQ(texto(pagina.GridVencCli, 0, 3), QStringLiteral("A-1"));
    EXPECT_EQ(texto(pagina.GridVencCli, 0, 1), QStringLiteral("09/03/2026"));
}

TEST_F(PaginasHistorico, DuploCliqueMostraObservacaoOriginal)
{
    documento("01", "700-1", "20.03.2026", 10);
    QString titulo, mostrado;
    // Reads the dialog instead of running it and reports it as accepted. The static_cast is
    // unchecked, so this executor suits only actions that open a TFDlgMemo.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        titulo = d.windowTitle();
        mostrado = static_cast<TFDlgMemo&>(d).Memo1()->toPlainText();
        return int(QDialog::Accepted);
    });
    TFichaVencimentos pagina(estado, &janela);
    janela.show();
    pagina.Carregar();
    selecionar(pagina.GridVencCli, 0);
    // Emitting the signal runs the connected handler at once, without having to work out the
    // cell's position for a real double click.
    emit pagina.GridVencCli->cellDoubleClicked(0, 0);
    EXPECT_EQ(titulo, QStringLiteral("Observação/Anotações Originais"));
    EXPECT_TRUE(mostrado.startsWith(QStringLiteral("OBS 700-1"))) << mostrado.toStdString();
    pagina.PopAnotacoes->ExibirAnotacoes1->trigger();
    // The callback is expected exactly once with an empty text: the inserted document has an
    // observation but no annotation, and the call is made all the same.
    EXPECT_THAT(anotacoes, ElementsAre(""));
}

// Scripted settlement screen: aberta decides whether it counts as already open, and abertas
// records each opening as customer/type/document, so a refusal can be told by the list staying
// empty.
class LiquidacaoFalsa : public ILiquidacaoIndividual {
public:
    bool Aberta() override { return aberta; }
    void Abrir(const QString& Cliente, const QString& Tipo, const QString& Doc) override
    {
        abertas << Cliente + QStringLiteral("/") + Tipo + QStringLiteral("/") + Doc;
    }
    bool aberta = false;
    QStringList abertas;
};

TEST_F(PaginasHistorico, LiquidacaoSoNosSistemasQueAOferecem)
{
    TFichaVencimentos kwf(estado, &janela);
    kwf.Inicializa();
    // This is the action's own visible property, so it can be checked although the window is not
    // shown.
    EXPECT_FALSE(kwf.PopAnotacoes->EfetuarLiquidacao1->isVisible());
    ValoresLogin().CodigoSistema = QStringLiteral("KXC");
    TFichaVencimentos kxc(estado, &janela);
    kxc.Inicializa();
    EXPECT_TRUE(kxc.PopAnotacoes->EfetuarLiquidacao1->isVisible());
    kxc.Carregar();
    kxc.PopAnotacoesPopup();
    EXPECT_TRUE(kxc.PopAnotacoes->EfetuarLiquidacao1->isEnabled());
    // The page already built must notice this change, so it has to read the mode from the
    // fixture's estado each time the menu pops up. "C" enables the item and "A" disables it.
    estado.ModoCadastro = QStringLiteral("A");
    kxc.PopAnotacoesPopup();
    EXPECT_FALSE(kxc.PopAnotacoes->EfetuarLiquidacao1->isEnabled());
}

TEST_F(PaginasHistorico, LiquidacaoDeOutraFilialOuComATelaAbertaRecusada)
{
    ValoresLogin().CodigoSistema = QStringLiteral("KXC");
    todasFiliais();
    documento("02", "800-1", "20.03.2026", 10);
    documento("01", "800-2", "21.03.2026", 10);
    LiquidacaoFalsa liquidacao;
    // Locals are destroyed in reverse order, so troca goes before the liquidacao it points to.
    Registro<ILiquidacaoIndividual>::Substituicao troca(&liquidacao);
    TFichaVencimentos pagina(estado, &janela);
    janela.show();
    pagina.Carregar();
    ASSERT_EQ(pagina.GridVencCli->rowCount(), 2);
    const int outra = texto(pagina.GridVencCli, 0, 0) == QStringLiteral("02") ? 0 : 1;
    documento("01", "800-3", "22.03.2026", 10);  // the page reloads after a refusal
    selecionar(pagina.GridVencCli, outra);
    // Qt ignores trigger() on an action that was explicitly disabled, and the popup handler that
    // sets the state has not run here.
    pagina.PopAnotacoes->EfetuarLiquidacao1->setEnabled(true);
    pagina.PopAnotacoes->EfetuarLiquidacao1->trigger();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não é permitido fazer liquidação individual de documentos de outras filiais."));
    // The third document was inserted after the page had loaded two, so a count of 3 shows that
    // the refusal reloaded the grid.
    EXPECT_EQ(pagina.GridVencCli->rowCount(), 3);
    dialogos.limpar();

    liquidacao.aberta = true;
    // The refusal rebuilt the grid, so a row is selected again before the next attempt.
    selecionar(pagina.GridVencCli, 1);
    pagina.PEfetuaLiquidacao();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("A tela de \"Liquidação Simples\" está aberta, feche-a para continuar."));
    EXPECT_THAT(liquidacao.abertas, IsEmpty());
    dialogos.limpar();

    liquidacao.aberta = false;
    // The position of 800-2 after the reload is not fixed, because the three documents share an
    // issue date, so its row is found by number.
    int propria = -1;
    for (int l = 0; l < pagina.GridVencCli->rowCount(); ++l)
        if (texto(pagina.GridVencCli, l, 3) == QStringLiteral("800-2"))
            propria = l;
    selecionar(pagina.GridVencCli, propria);
    pagina.PEfetuaLiquidacao();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(liquidacao.abertas, ElementsAre("00000001/DP/800-2"));

    // No limpar() is needed before this call: the accepted settlement left no message, so the list
    // holds just the permission refusal.
    estado.PermiteLiquidar = false;
    pagina.PEfetuaLiquidacao();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Usuário sem permissão para liquidação de documentos."));
}

// No ILiquidacaoIndividual is registered here. The selected document passes the other checks,
// being from branch 01 with permission granted, so what remains is the missing screen, which is
// reported by a message rather than an error.
TEST_F(PaginasHistorico, SemATelaDeLiquidacaoRotinaNaoImplementada)
{
    ValoresLogin().CodigoSistema = QStringLiteral("KXC");
    documento("01", "900-1", "20.03.2026", 10);
    TFichaVencimentos pagina(estado, &janela);
    pagina.Carregar();
    selecionar(pagina.GridVencCli, 0);
    pagina.PEfetuaLiquidacao();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Rotina não implementada!"));
}

class LiquidacaoComFalha : public ILiquidacaoIndividual {
public:
    bool Aberta() override { return false; }
    void Abrir(const QString&, const QString&, const QString&) override { throw Exception(QStringLiteral("falhou")); }
};

TEST_F(PaginasHistorico, FalhaDaLiquidacaoLevaONomeDaClasse)
{
    LiquidacaoComFalha liquidacao;
    Registro<ILiquidacaoIndividual>::Substituicao troca(&liquidacao);
    int recargas = 0;
    try {
        // Called directly, with a counter in place of the page's reload. ADD_FAILURE is reached
        // only if the exception is swallowed.
        TLiquidacaoHistorico::PEfetuaLiquidacao("00000001", true, "01", "DP", "1", [&] { ++recargas; });
        ADD_FAILURE() << "no failure raised";
    } catch (const EMovanta& e) {
        // The failure arrives as EMovanta, with the thrown text on the first line and the name of
        // the thrown class on the second.
        EXPECT_EQ(e.Message(), QStringLiteral("falhou\r\nException"));
    }
    // The reload runs once even though the opening failed, so the grid is refreshed before the
    // error reaches the caller.
    EXPECT_EQ(recargas, 1);
}

TEST_F(PaginasHistorico, MovimentosDoCliente)
{
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, TIPOMOV, DT_MOVIMENTO, "
                   "DT_VENCIMENTO, VALORMOV, OBSERVACAO) VALUES ('01', '00000001', 'DP', '10-1', '01', '01.03.2026', "
                   "'01.04.2026', 25, 'ENTRADA')");
    TFichaMovimentos pagina(estado, &janela);
    janela.show();
    EXPECT_FALSE(pagina.GridMovCliente->isVisible());
    pagina.Carregar();
    EXPECT_TRUE(pagina.GridMovCliente->isVisible());
    ASSERT_EQ(pagina.GridMovCliente->rowCount(), 1);
    // Column 2 shows the due date, 01.04, and not the movement date, 01.03. The description in
    // column 5 and the D in column 6 are not in the inserted row, so the page has to derive or
    // look them up.
    EXPECT_EQ(texto(pagina.GridMovCliente, 0, 2), QStringLiteral("01/04/2026"));
    EXPECT_EQ(texto(pagina.GridMovCliente, 0, 5), QStringLiteral("Entrada Docto."));
    EXPECT_EQ(texto(pagina.GridMovCliente, 0, 6), QStringLiteral("D"));
    EXPECT_EQ(texto(pagina.GridMovCliente, 0, 7), QStringLiteral("25,00"));
    EXPECT_EQ(texto(pagina.GridMovCliente, 0, 9), QStringLiteral("ENTRADA"));
}

TEST_F(PaginasHistorico, NotasCanceladasSobPedidoEItensPeloDuploClique)
{
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO, CODCLIENTE, DT_EMISSAO, TOTALNF, "
                   "ANOTACOES) VALUES ('01', '11', 'A', 'N', '00000001', '01.03.2026', 150.5, 'NOTA 11')");
    banco.executar("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CANCELADO, CODCLIENTE, DT_EMISSAO, TOTALNF) "
                   "VALUES ('01', '12', '1', 'S', '00000001', '02.03.2026', 10)");
    banco.executar("INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, QUANTIDADE, PRECOUNIT) VALUES "
                   "('01', '11', 'A', '000001', '0', 2, 75.25)");
    // This batch row refers to invoice 11, series A. It is what the popup check below relies on to
    // offer the NFSe reprint and hide the ordinary one.
    banco.executar("INSERT INTO LOTENFSE (CODEMPRESA, LOTE, NUMERORPS, SERIERPS, TIPORPS, STATUS, NUMNF, SERIENF) "
                   "VALUES ('01', 1, '11', 'A', '1', 4, '11', 'A')");
    TFichaNf pagina(estado, &janela);
    janela.show();
    pagina.Carregar();
    ASSERT_EQ(pagina.GridCabec->rowCount(), 2);
    EXPECT_EQ(texto(pagina.GridCabec, 0, 8), QStringLiteral("150,50"));
    // Checking the box narrows the list to the cancelled invoice, number 12; the second click
    // brings both back. Each click must reload the grid by itself.
    pagina.CkNfCanc->click();
    ASSERT_EQ(pagina.GridCabec->rowCount(), 1);
    EXPECT_EQ(texto(pagina.GridCabec, 0, 1), QStringLiteral("12"));
    pagina.CkNfCanc->click();
    ASSERT_EQ(pagina.GridCabec->rowCount(), 2);

    selecionar(pagina.GridCabec, 0);
    // The popup handler sets the menu for the current row, so the row is selected first and the
    // visibility is checked afterwards.
    pagina.PopAnotacoesPopup();
    EXPECT_TRUE(pagina.PopAnotacoes->ReImprimirDanfeNFSe->isVisible());
    EXPECT_FALSE(pagina.PopAnotacoes->ReImprimirDanfe1->isVisible());
    EXPECT_TRUE(pagina.PopAnotacoes->ReenviarEmail1->isVisible());
    pagina.PopAnotacoes->ExibirAnotacoes1->trigger();
    EXPECT_THAT(anotacoes, ElementsAre("NOTA 11"));

    // The double click must both switch to the items tab and load the items of the invoice in that
    // row: one item, with quantity 2 shown as "2,00".
    emit pagina.GridCabec->cellDoubleClicked(0, 0);
    EXPECT_EQ(pagina.PageNF->currentWidget(), pagina.TabItens);
    ASSERT_EQ(pagina.GridItens->rowCount(), 1);
    EXPECT_EQ(texto(pagina.GridItens, 0, 7), QStringLiteral("2,00"));
    EXPECT_EQ(texto(pagina.GridItens, 0, 8), QStringLiteral("75,25"));
}

}  // namespace

}  // namespace teste_finance_history_screens_paginas_historico_test
