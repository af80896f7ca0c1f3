// The supply contracts as the program opens them: under their form name
// (as the customer register's "Contrato de Abastec." does) one window that
// fits the 1366×768 desktop and holds every control its engine names; a
// contract typed through the widgets, its vehicles edited with Enter,
// Insert and Delete in the grid, saved with Ok; the freight-letter
// consultation's window with its controls.
#include "registers/customers/controles_aut_abast.h"
#include "registers/customers/controles_cons_clie_emite_cf.h"
#include "registers/customers/screens/aut_abast.h"
#include "registers/customers/screens/cons_clie_emite_cf.h"
#include "janela_cad_clie_teste.h"
#include "registers/screens/janela_registros_teste.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_aut_abast_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

class AutAbastPeloNomeDoForm : public JanelaRegistrosTeste {
protected:
    AutAbastPeloNomeDoForm() : JanelaRegistrosTeste({}, {u"FAutAbast"_s}) {}

    void SetUp() override
    {
        banco.executar("UPDATE PARACAD SET USARINTEG = 'N'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000007', 'BRUNO')");
        JanelaRegistrosTeste::SetUp();
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FAutAbast"_s);
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2027, 1, 2), QTime()));
    }
    TFAutAbast* abrir()
    {
        AbrirTelaForm(u"FAutAbast"_s);
        QApplication::processEvents();
        tela = aberta<TFAutAbast>();
        if (tela) {
            QApplication::setActiveWindow(janela.get());
            QApplication::processEvents();
        }
        return tela;
    }
    template <class W = QWidget>
    W* w(const QString& Nome) const
    {
        return qobject_cast<W*>(tela->ControlesNomeados().Controle(Nome));
    }
    void clicar(const QString& Nome)
    {
        QTest::mouseClick(w<QAbstractButton>(Nome), Qt::LeftButton);
        QApplication::processEvents();
    }
    // Typed into whatever has the focus, one key at a time (the first one
    // opens the cell's editor).
    static void digitar(const QString& Texto)
    {
        for (const QChar c : Texto) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
            QApplication::processEvents();
        }
    }
    static void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla);
        QApplication::processEvents();
    }
    QStringList placas() const
    {
        QStringList r;
        auto* g = w<QTableWidget>(u"GridPlacas"_s);
        for (int l = 0; l < g->rowCount(); ++l)
            r << (g->item(l, 0) ? g->item(l, 0)->text() : QString()) + u'|'
                     + (g->item(l, 1) ? g->item(l, 1)->text() : QString());
        return r;
    }

    TFAutAbast* tela = nullptr;
};

TEST_F(AutAbastPeloNomeDoForm, AJanelaCabeETemOsControlesDoMotor)
{
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Contrato de Abastecimento"_s);
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesAutAbast::Nomes), std::string());
    auto* abas = w<QTabWidget>(u"PageControl"_s);
    QStringList titulos;
    for (int i = 0; i < abas->count(); ++i)
        titulos << abas->tabText(i);
    EXPECT_EQ(titulos, QStringList({u"Veículos"_s, u"Preços Promocionais"_s, u"Pagamentos"_s,
                                    u"Produtos Autorizados"_s, u"Configurações"_s}));
    EXPECT_EQ(w<QAbstractButton>(u"BtCliEmiteCF"_s)->text(), u"Clientes C&F"_s);
    EXPECT_FALSE(w<QWidget>(u"GridClienteAut"_s)->isVisible());
    // The form name opens the same window again.
    abrir();
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));

    // The consultation of freight letters: its controls, and it fits too.
    auto* cf = new TFConsClieEmiteCF(tela);
    EXPECT_EQ(cf->windowTitle(), u"Consulta cliente com CF"_s);
    EXPECT_EQ(controlesAusentes(cf->ControlesNomeados(), controlesConsClieEmiteCF::Nomes), std::string());
    EXPECT_LE(cf->width(), kLarguraTela);
    EXPECT_LE(cf->height(), kAlturaUtil);
    delete cf;
}

TEST_F(AutAbastPeloNomeDoForm, AsPlacasComEnterInsertEDeleteGravadasNoOk)
{
    ASSERT_NE(abrir(), nullptr);
    clicar(u"BtInc"_s);
    auto* cod = w<QLineEdit>(u"CodCliente"_s);
    EXPECT_EQ(QApplication::focusWidget(), cod);
    QTest::keyClicks(cod, u"7"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(cod->text(), u"00000007"_s);
    EXPECT_EQ(tela->Texto(u"MostraCliente"_s), u"BRUNO"_s);

    auto* grade = w<QTableWidget>(u"GridPlacas"_s);
    grade->setFocus();
    grade->setCurrentCell(0, 0);
    QApplication::processEvents();
    digitar(u"abc1234"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(placas(), QStringList({u"ABC-1234|"_s}));
    EXPECT_EQ(grade->currentColumn(), 1);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    digitar(u"moto"_s);
    tecla(Qt::Key_Return);
    // From the last column Enter goes to a new row.
    EXPECT_EQ(placas(), QStringList({u"ABC-1234|MOTO"_s, u"|"_s}));
    EXPECT_EQ(grade->currentRow(), 1);
    EXPECT_EQ(grade->currentColumn(), 0);
    // Insert adds no row while the last is blank.
    tecla(Qt::Key_Insert);
    EXPECT_EQ(grade->rowCount(), 2);
    digitar(u"xyz9876"_s);
    tecla(Qt::Key_Return);
    digitar(u"carro"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(placas(), QStringList({u"ABC-1234|MOTO"_s, u"XYZ-9876|CARRO"_s, u"|"_s}));

    // Delete on the first row moves the second up.
    grade->setCurrentCell(0, 0);
    dialogos.responder(true);
    tecla(Qt::Key_Delete);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja excluir a placa ABC-1234?"_s));
    EXPECT_EQ(placas(), QStringList({u"XYZ-9876|CARRO"_s, u"|"_s}));

    // Leaving the grid drops its blank last row.
    w<QWidget>(u"DtAutorizacao"_s)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(placas(), QStringList({u"XYZ-9876|CARRO"_s}));
    tela->DefinirTexto(u"CodPrazo"_s, QString());
    tela->DefinirTexto(u"RgTipoPgto"_s, u"0"_s);
    tela->DefinirTexto(u"DiaVenc"_s, u"10"_s);
    dialogos.limpar();
    clicar(u"BtOk"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(banco.valor("SELECT LIST(PLACA || ' ' || VEICULO) FROM CLIENTEPLACA").toString(), u"XYZ-9876 CARRO"_s);
    EXPECT_EQ(banco.valor("SELECT DIAVENC FROM CLIENTEAUT WHERE CODCLIENTE = '00000007'").toInt(), 10);
    // Still in inclusion, emptied for the next contract.
    EXPECT_EQ(cod->text(), QString());
    EXPECT_EQ(placas(), QStringList({u"|"_s}));
}

TEST_F(AutAbastPeloNomeDoForm, AListaDePrazosAbrePeloEnterSemPrazoEFechaPeloTab)
{
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('001', 'TRINTA DIAS')");
    banco.executar("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO) VALUES ('002', 'SESSENTA DIAS')");
    ASSERT_NE(abrir(), nullptr);
    clicar(u"BtInc"_s);
    w<QTabWidget>(u"PageControl"_s)->setCurrentIndex(2);
    for (auto* opcao : w(u"RgTipoPgto"_s)->findChildren<QRadioButton*>())
        if (opcao->text() == u"Pagto. a Prazo"_s)
            QTest::mouseClick(opcao, Qt::LeftButton);
    QApplication::processEvents();
    auto* prazo = w<QLineEdit>(u"CodPrazo"_s);
    auto* lista = w<QComboBox>(u"MostraPrazo"_s);
    ASSERT_TRUE(prazo->isVisible());
    prazo->setFocus();
    QApplication::processEvents();
    tecla(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), lista);
    ASSERT_TRUE(lista->view()->isVisible());
    EXPECT_EQ(lista->view()->currentIndex().row(), 0);
    // Tab closes the list and moves on.
    QTest::keyClick(lista->view(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_NE(QApplication::focusWidget(), lista);

    // With a term typed, Enter enters the list without dropping it.
    prazo->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(prazo, u"2"_s);
    tecla(Qt::Key_Return);
    EXPECT_FALSE(lista->view()->isVisible());
}

// The customer register's "Contrato de Abastec." opens the contracts as one
// child window of the main window.
class AutAbastPeloCadastroDeClientes : public JanelaCadClieTeste {
protected:
    void TearDown() override
    {
        JanelaCadClieTeste::TearDown();
        RemoverTelaForm(u"FAutAbast"_s);
    }
    int contratosAbertos() const
    {
        int n = 0;
        for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
            n += qobject_cast<TFAutAbast*>(sub->widget()) ? 1 : 0;
        return n;
    }
};

TEST_F(AutAbastPeloCadastroDeClientes, OBotaoAbreUmaUnicaJanela)
{
    TFCadClie* cadastro = abrir();
    ASSERT_NE(cadastro, nullptr);
    auto* botao = qobject_cast<QAbstractButton*>(cadastro->ControlesNomeados().Controle(u"btContratoAbastec"_s));
    ASSERT_NE(botao, nullptr);
    EXPECT_EQ(botao->text(), u"Contrato de Abastec."_s);
    botao->setEnabled(true);
    botao->click();
    QApplication::processEvents();
    EXPECT_EQ(contratosAbertos(), 1);
    EXPECT_FALSE(TFAutAbast::Instancia().isNull());
    botao->click();
    QApplication::processEvents();
    EXPECT_EQ(contratosAbertos(), 1);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_customers_screens_aut_abast_test
