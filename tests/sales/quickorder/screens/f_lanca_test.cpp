#include "sales/quickorder/screens/f_lanca.h"
#include "sales/quickorder/screens/f_lanca_to_dia.h"
#include "sales/exitauth/screens/f_saida_produto.h"
#include "sales/exitauth/screens/f_visualiza_aut.h"

#include "../lancamento_teste.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "sales/quickorder/controles_lancamento.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_sales_quickorder_screens_f_lanca_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The screen over the counter order's fixture, shown as the active window.
class TelaLanca : public LancamentoTeste {
protected:
    std::unique_ptr<TFLanca> tela;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        tela = std::make_unique<TFLanca>();
        mostrarAtiva(*tela);
    }
    void TearDown() override
    {
        tela.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        LancamentoTeste::TearDown();
    }
    QLineEdit* campo(const QString& Nome) { return tela->findChild<QLineEdit*>(Nome); }
    QTableWidget* grade() { return tela->findChild<QTableWidget*>(u"GridProd"_s); }
    void tecla(Qt::Key Tecla) { QTest::keyClick(QApplication::focusWidget(), Tecla); }
};

// Cada controle da tabela do motor do lançamento é um controle da tela
// real, achado pela busca que as chamadas do motor usam.
TEST_F(TelaLanca, TabelaDeControlesDoMotorEstaNaTela)
{
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesLancamento::Nomes), "");
}

// The menu opens the screen only once the counter's cash account is set.
TEST_F(TelaLanca, MenuAbreATela)
{
    TFLanca::Registrar();
    ASSERT_TRUE(TelaMenu(u"Lanca"_s));
    dialogos.limpar();
    EXPECT_EQ(TelaMenu(u"Lanca"_s)(), nullptr);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Conta Caixa de Mercadoria não foi definida!"_s));
    parametro(u"PARAPED"_s, u"MERCCONTCX"_s, u"'001'"_s);
    std::unique_ptr<QWidget> aberta(TelaMenu(u"Lanca"_s)());
    ASSERT_TRUE(aberta);
    EXPECT_EQ(aberta->objectName(), u"FLanca"_s);
    EXPECT_EQ(aberta->windowTitle(), u"Lançamentos"_s);
    RemoverTelaMenu(u"Lanca"_s);
}

// "S&omatória" opens the day's totals screen, one instance.
TEST_F(TelaLanca, SomatoriaAbreATelaDosTotais)
{
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtSomaDia"_s), Qt::LeftButton);
    QPointer<TFLancaToDia> totais = TFLancaToDia::Aberta();
    ASSERT_TRUE(totais);
    EXPECT_TRUE(totais->isVisible());
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtSomaDia"_s), Qt::LeftButton);
    EXPECT_EQ(TFLancaToDia::Aberta(), totais.data());
    totais->close();
    QApplication::processEvents();
    delete totais.data();
}

// F2 starts an order; the customer is left with Enter, a product typed in
// the grid, and F12 hands the order over to the closing.
TEST_F(TelaLanca, IncluiPedidoPeloTecladoEEntregaAoFechamento)
{
    tecla(Qt::Key_F2);
    ASSERT_EQ(tela->Motor().Opcao(), u"I"_s);
    EXPECT_TRUE(tela->findChild<QPushButton*>(u"bbOKPedidoC"_s)->isEnabled());
    EXPECT_FALSE(tela->findChild<QPushButton*>(u"BtIncCab"_s)->isEnabled());

    campo(u"CodCliente"_s)->setFocus();
    campo(u"CodCliente"_s)->setText(u"1"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(campo(u"CodCliente"_s)->text(), u"00000001"_s);
    EXPECT_EQ(campo(u"MostraCliente"_s)->text(), u"MARIA"_s);
    campo(u"CodVendedor"_s)->setText(u"1"_s);

    grade()->setFocus();
    grade()->setCurrentCell(0, 0);
    grade()->item(0, 0)->setText(u"000002"_s);
    QTest::keyClick(grade(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grade()->item(0, 1)->text(), u"AÇÚCAR"_s);
    EXPECT_EQ(grade()->currentColumn(), 3);
    grade()->item(0, 3)->setText(u"2"_s);
    QTest::keyClick(grade(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grade()->item(0, 6)->text(), u"10,00"_s);

    tecla(Qt::Key_F12);
    EXPECT_TRUE(fechamento.mostrado) << dialogos.textos().join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(fechamento.entrega.TotalVenda, 10);
}

// The cells typed as a clerk types them, through the cell's editor: Enter
// on the product moves to the quantity without a word, Enter on the
// quantity gives the row's total.
TEST_F(TelaLanca, CelulasDigitadasNoEditorDaGrade)
{
    tecla(Qt::Key_F2);
    campo(u"CodCliente"_s)->setFocus();
    campo(u"CodCliente"_s)->setText(u"1"_s);
    tecla(Qt::Key_Return);
    campo(u"CodVendedor"_s)->setText(u"1"_s);
    grade()->setFocus();
    grade()->setCurrentCell(0, 0);
    const auto digitar = [this](const QString& Texto) {
        // The current cell's editor opened, typed in and left with Enter.
        grade()->editItem(grade()->item(grade()->currentRow(), grade()->currentColumn()));
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor != grade() && grade()->isAncestorOf(editor));
        QTest::keyClicks(editor, Texto);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    };
    dialogos.limpar();
    digitar(u"000002"_s);
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_EQ(grade()->item(0, 1)->text(), u"AÇÚCAR"_s);
    EXPECT_EQ(grade()->currentColumn(), 3);
    digitar(u"2"_s);
    EXPECT_EQ(dialogos.textos(), QStringList());
    EXPECT_EQ(grade()->item(0, 6)->text(), u"10,00"_s);
}

// A kit typed with validation on opens "Validação de Componentes do Kit":
// its components scanned and confirmed there, the kit line passes.
TEST_F(TelaLanca, KitDigitadoAbreAValidacaoDosComponentes)
{
    parametro(u"PARAPED"_s, u"VALIDACOMPONENTESKIT"_s, u"'S'"_s);
    regDialogos.reset();
    TFLanca::Registrar();
    QStringList abertos;
    Registro<dialogoModal::Executor>::registrar([&abertos](QDialog& d) {
        abertos << d.objectName();
        auto* produto = d.findChild<QLineEdit*>(u"EdtProduto"_s);
        if (!produto)
            return int(QDialog::Rejected);
        for (const QString& codigo : {u"1"_s, u"1"_s, u"2"_s}) {
            produto->setFocus();
            produto->setText(codigo);
            QTest::keyClick(produto, Qt::Key_Return);
        }
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtnOk"_s), Qt::LeftButton);
        return d.result();
    });
    tecla(Qt::Key_F2);
    campo(u"CodVendedor"_s)->setText(u"1"_s);
    grade()->setFocus();
    grade()->setCurrentCell(0, 0);
    grade()->item(0, 0)->setText(u"000010"_s);
    QTest::keyClick(grade(), Qt::Key_Return);
    grade()->item(0, 3)->setText(u"1"_s);
    QTest::keyClick(grade(), Qt::Key_Return);
    QApplication::processEvents();
    Registro<dialogoModal::Executor>::registrar({});
    RemoverTelaMenu(u"Lanca"_s);
    EXPECT_THAT(abertos, ElementsAre(u"FValidaComponentesKit"_s));
    EXPECT_FALSE(dialogos.textos().contains(u"O componente '000001' está com a quantidade inválida!"_s));
    EXPECT_TRUE(tela->Motor().FValidaQtdeComponentesKit(u"000010"_s, 1));
}

// F9 lists the exit authorisations of the order on the screen (the viewer
// the exit-authorisation screens register); an order without one is told,
// naming it, and the viewer never opens.
TEST_F(TelaLanca, F9MostraAsAutorizacoesDoPedido)
{
    Registro<TFLanca::VisualizadorAutorizacoes>::Substituicao semVisualizador({});
    TFSaidaProduto::Registrar();
    QStringList linhas;
    Registro<dialogoModal::Executor>::registrar([&linhas](QDialog& d) {
        auto* grade = d.findChild<QTableWidget*>(u"GridAut"_s);
        for (int r = 0; grade && r < grade->rowCount(); ++r)
            linhas << grade->item(r, 1)->text() + u'/' + grade->item(r, 2)->text();
        return int(QDialog::Rejected);
    });
    auto* botao = tela->findChild<QPushButton*>(u"btPesqAut"_s);
    botao->setEnabled(true);
    campo(u"CodPedido"_s)->setText(u"00000050"_s);
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(dialogos.textos(), QStringList{u"Não há autorizações de saídas do pedido: 00000050"_s});
    EXPECT_TRUE(linhas.isEmpty());

    // Two items of one authorisation give one row.
    banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATAPEDIDO, FATURADO) "
                   "VALUES ('01', '66', '00000070', '2026-12-10', 'N')"_s);
    for (const char* item : {"('01', '66', '00000070', '000001', 1, '00000050', '0000', '00000001')",
                             "('01', '66', '00000070', '000002', 2, '00000050', '0000', '00000001')"})
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, ID_ITEM, CODPEDIDOANT, "
                       "CODGRADE, CODCLIENTE) VALUES "_s
                       + QString::fromLatin1(item));
    dialogos.limpar();
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(linhas, QStringList{u"00000070/01"_s});
    Registro<dialogoModal::Executor>::registrar({});
}

// The customer's history as the search shows it: what the search asked of
// the frame, in order.
class HistoricoGravado : public IHistoricoClientePesquisa {
public:
    explicit HistoricoGravado(QWidget* Pai) : quadro(new QWidget(Pai)) {}
    QWidget* Quadro() override { return quadro; }
    bool Inicializado() const override { return inicializado; }
    void Inicializa() override { inicializado = true; }
    void DefinirCodCliente(const QString& CodCliente) override { chamadas << u"cliente "_s + CodCliente; }
    void CarregaCliente() override { chamadas << u"CarregaCliente"_s; }
    void AtivaPaginaHistorico() override { chamadas << u"AtivaPaginaHistorico"_s; }
    void CarregaHistorico() override { chamadas << u"CarregaHistorico"_s; }
    QWidget* quadro;
    bool inicializado = false;
    static inline QStringList chamadas;
};

// Enter on an empty customer code opens the customer search; its
// "&Histórico" page shows the history of the customer found and loads it
// when the page is entered.
TEST_F(TelaLanca, ClienteVazioAbreAPesquisaComOHistorico)
{
    // The screen's own dialogs, as the program registers them.
    regDialogos.reset();
    TFLanca::Registrar();
    HistoricoGravado::chamadas.clear();
    Registro<historicoClientePesquisa::Fabrica>::registrar(
        [](QWidget* Pai) -> std::unique_ptr<IHistoricoClientePesquisa> { return std::make_unique<HistoricoGravado>(Pai); });
    QStringList abertos;
    bool comHistorico = false;
    Registro<dialogoModal::Executor>::registrar([&abertos, &comHistorico](QDialog& d) {
        abertos << d.objectName();
        auto* pesquisa = qobject_cast<TFPesqCliente*>(&d);
        if (!pesquisa)
            return d.result();
        pesquisa->rgPesquisarPor->SetItemIndex(mpcNome);
        pesquisa->edtPesquisa->setText(u"MARIA"_s);
        pesquisa->Pesquisa();
        comHistorico = pesquisa->PageControl->isTabVisible(1);
        pesquisa->PageControl->setCurrentIndex(1);
        return int(QDialog::Rejected);
    });
    tecla(Qt::Key_F2);
    campo(u"CodCliente"_s)->setFocus();
    campo(u"CodCliente"_s)->clear();
    tecla(Qt::Key_Return);
    Registro<dialogoModal::Executor>::registrar({});
    Registro<historicoClientePesquisa::Fabrica>::registrar({});
    RemoverTelaMenu(u"Lanca"_s);
    EXPECT_THAT(abertos, ElementsAre(u"FPesqCliente"_s)) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(comHistorico);
    EXPECT_THAT(HistoricoGravado::chamadas, ElementsAre(u"cliente 00000001"_s, u"CarregaCliente"_s,
                                                        u"AtivaPaginaHistorico"_s, u"CarregaHistorico"_s));
}

}  // namespace

}  // namespace teste_sales_quickorder_screens_f_lanca_test
