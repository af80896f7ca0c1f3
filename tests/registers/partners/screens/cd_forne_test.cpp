// The supplier register's window as the program registers it: opened by the
// menu item "Fornecedores", fitting the maximised main window of a 1366×768
// desktop on every tab, holding every control its engine names, and driven
// through its widgets into an inclusion on a real database.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/partners/controles_cad_forne.h"
#include "registers/partners/screens/cd_forne.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "cd_forne_tela_teste.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_partners_screens_cd_forne_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using cdForneTelaTeste::edit;

// Works the supplier register as a user would and checks both the widgets and the FORNECE rows
// behind them. A test opens the window with the inherited abrir(), reaches controls by name
// through ControlesNomeados(), sends them mouse and key events and compares the result with
// Estado() and the database. Message boxes go through dialogos, whose answers must be queued
// before the key that raises the question. Events are processed after an action so that its
// effects have landed before anything is compared.
class CdForne : public cdForneTelaTeste::JanelaCdForneTeste {
protected:
    // Gives null when the control is not a button; callers hand the result straight to
    // QTest::mouseClick, so pass only names of real buttons.
    QAbstractButton* botao(TFCdForne* Tela, const QString& Nome)
    {
        return qobject_cast<QAbstractButton*>(Tela->ControlesNomeados().Controle(Nome));
    }
    DialogosRoteirizados dialogos;
};

TEST_F(CdForne, OItemFornecedoresAbreUmaJanelaQueCabeEm1366EmTodasAsAbas)
{
    ASSERT_NE(janela->AcaoMenu(u"Fornec"_s), nullptr);
    // text() returns a copy, so dropping the mnemonic mark here leaves the action's own caption as
    // it was.
    EXPECT_EQ(janela->AcaoMenu(u"Fornec"_s)->text().remove(u'&'), u"Fornecedores"_s);
    TFCdForne* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Fornecedores"_s);
    EXPECT_EQ(TFCdForne::Instancia().data(), tela);
    // A second request for the same item must reuse the open window, hence the subwindow count of
    // 1 below.
    AbrirTelaMenu(u"Fornec"_s);
    QApplication::processEvents();
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);

    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    QApplication::processEvents();
    // The subwindow minus the screen is the frame and title bar. With a 1350×600 viewport and an
    // 8×30 frame, for example, 1342×570 is left for the screen itself.
    const QSize disponivel = janela->AreaMdi()->viewport()->size() - (sub->size() - tela->size());
    EXPECT_EQ(tela->AbaAtual(), u"Dados"_s);
    // "Histórico" shows a supplier's: one is consulted.
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000001', 'UM', 'S')"_s);
    // The consultation mode comes first, then the code, then Return, which does the lookup.
    QTest::mouseClick(botao(tela, u"BtCons"_s), Qt::LeftButton);
    edit(tela, u"CodFornec"_s)->setFocus();
    QTest::keyClicks(edit(tela, u"CodFornec"_s), u"1"_s);
    QTest::keyClick(edit(tela, u"CodFornec"_s), Qt::Key_Return);
    QApplication::processEvents();
    // Stops the test if the lookup failed, since the tabs would then be measured without a
    // supplier.
    ASSERT_TRUE(tela->Estado().RegistroNaTela);
    // Shown by force so that the worst case is measured: a layout leaves hidden widgets out of its
    // minimum size.
    for (const char* c : {"LbCampoLivre1", "CampoLivre1", "ComissaoPerc"})
        tela->Mostrar(QLatin1String(c), true);
    for (const QString& aba : TFCdForne::Abas()) {
        tela->MostrarAba(aba);
        QApplication::processEvents();
        EXPECT_EQ(tela->AbaAtual(), aba);
        EXPECT_NE(tela->Pagina(aba), nullptr);
        // Takes the larger value for each dimension: a hint of 900×500 and a set minimum of
        // 1000×400 give 1000×500.
        const QSize preciso = tela->minimumSizeHint().expandedTo(tela->minimumSize());
        EXPECT_LE(preciso.width(), disponivel.width()) << aba.toStdString();
        EXPECT_LE(preciso.height(), disponivel.height()) << aba.toStdString();
    }
}

TEST_F(CdForne, CadaControleDoMotorEUmWidgetDaJanela)
{
    TFCdForne* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // Compared with an empty string rather than tested as a flag, so a failure prints what the
    // helper returned.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCadForne::Nomes), std::string());
    const QPair<const char*, const char*> botoes[] = {
        {"BtInc", "&Inclusão"},   {"BtAlt", "&Alteração"}, {"BtExc", "&Exclusão"},    {"BtCons", "&Consulta"},
        {"BtPesq", "&Pesquisa"},  {"BtImportar", "&Importar"}, {"BtOk", "&Ok"},       {"BtCancelar", "&Cancelar"},
        {"BtSair", "&Sair"},      {"BtVoltar", "Voltar"},
    };
    // Captions carry accents and need fromUtf8; the control names are plain ASCII, so Latin-1 is
    // enough for them.
    for (const auto& [nome, legenda] : botoes)
        EXPECT_EQ(tela->Texto(QLatin1String(nome)), QString::fromUtf8(legenda)) << nome;
    // The lists the engine fills at creation.
    EXPECT_EQ(tela->Itens(u"MostraTipoFornec"_s).size(), 7);
    // The list comparison is ordered, so swapping the two entries fails as well.
    EXPECT_EQ(tela->Itens(u"cmbIdentificacao"_s), (QStringList{u"Comum"_s, u"Seguradora"_s}));
    tela->DefinirIndice(u"cmbRegime"_s, 2);
    EXPECT_EQ(tela->Indice(u"cmbRegime"_s), 2);
    tela->DefinirStatus(1, u"dica"_s);
    EXPECT_EQ(tela->Status(1), u"dica"_s);
    // Idle: the administrator's buttons, the fields closed.
    EXPECT_TRUE(tela->Habilitado(u"BtInc"_s));
    EXPECT_TRUE(tela->Habilitado(u"BtExc"_s));
    EXPECT_FALSE(tela->Habilitado(u"BtOk"_s));
    EXPECT_FALSE(tela->Habilitado(u"Nome"_s));
}

TEST_F(CdForne, UmaInclusaoPelosWidgets)
{
    // Called before the window opens, so the form finds the database already prepared.
    cdForneTelaTeste::referencias(banco);
    TFCdForne* tela = abrir();
    ASSERT_NE(tela, nullptr);
    QTest::mouseClick(botao(tela, u"BtInc"_s), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(tela->Status(0), u"Inclusão"_s);
    EXPECT_TRUE(edit(tela, u"Nome"_s)->isEnabled());
    // The code stays closed because the register assigns it on OK, as the message checked below
    // reports.
    EXPECT_FALSE(edit(tela, u"CodFornec"_s)->isEnabled());
    cdForneTelaTeste::digitarFornecedor(tela, u"fornecedor da tela"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"FORNECEDOR DA TELA"_s);
    QTest::mouseClick(botao(tela, u"BtOk"_s), Qt::LeftButton);
    QApplication::processEvents();
    // FORNECE starts without suppliers, so the first code is 000001. ElementsAre also proves that
    // no other message appeared.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código do fornecedor FORNECEDOR DA TELA é '000001'."_s));
    EXPECT_EQ(banco.valor(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = '000001'"_s).toString().trimmed(),
              u"FORNECEDOR DA TELA"_s);
    EXPECT_EQ(tela->Estado().Opcao, u"I"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), QString());

    // Esc asks before it leaves the inclusion; idle, it closes the window.
    dialogos.responder(true);
    edit(tela, u"Nome"_s)->setFocus();
    QTest::keyClick(edit(tela, u"Nome"_s), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(tela->Estado().Opcao, QString());
    // Closing may delete the window, so a QPointer watches it and isNull() is tested before
    // isVisible().
    QPointer<TFCdForne> guarda(tela);
    // Once idle the fields are closed and may hold no focus; the key then goes to the window
    // itself.
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(guarda.isNull() || !guarda->isVisible());
}

TEST_F(CdForne, OCodigoDigitadoRecebeSoDigitosEEnterOChecaNaConsulta)
{
    banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, ATIVO) VALUES ('000007', 'SETE', 'S')"_s);
    TFCdForne* tela = abrir();
    ASSERT_NE(tela, nullptr);
    QTest::mouseClick(botao(tela, u"BtCons"_s), Qt::LeftButton);
    QApplication::processEvents();
    QLineEdit* codigo = edit(tela, u"CodFornec"_s);
    ASSERT_TRUE(codigo->isEnabled());
    codigo->setFocus();
    // The letter is dropped as it is typed, leaving 7.
    QTest::keyClicks(codigo, u"7a"_s);
    EXPECT_EQ(codigo->text(), u"7"_s);
    QTest::keyClick(codigo, Qt::Key_Return);
    QApplication::processEvents();
    // Return pads the code to six digits, 7 becoming 000007, which matches the stored row.
    EXPECT_EQ(codigo->text(), u"000007"_s);
    EXPECT_EQ(edit(tela, u"Nome"_s)->text(), u"SETE"_s);
    EXPECT_TRUE(tela->Estado().RegistroNaTela);
}

}  // namespace teste_registers_partners_screens_cd_forne_test
