// The customer credit entry opened through its menu item in the logged-in
// main window, driven through its real widgets.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "finance/history/controles_inc_cr.h"
#include "finance/history/screens/conf_credito.h"
#include "finance/history/screens/inc_cr.h"
#include "finance/screens/registro_telas_finance.h"
#include "params/parametros_bo.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_finance_history_screens_inc_cr_test {

using namespace Qt::Literals::StringLiterals;

// Drives the credit entry inside a real main window, logged in as ADMIN without the login screen.
// The credit listing is a stub that counts its openings, and modal dialogs are recorded instead of
// run. Tests open the screen with abrir() and send keys through tecla().
class TelaIncCr : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Works whether or not the branch already exists in the test database, since MATCHING
        // turns the insert into an update for an existing code.
        banco.executar(u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                       "'SP') matching (CODEMPRESA)"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
        // The two credits differ only in DOCUMENTOBAIXA, X1 and X2, so a search by customer, type
        // and document finds both and has to offer the grid.
        for (const char* baixa : {"X1", "X2"})
            banco.executar(u"INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                           "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, "
                           "CODEMPRESAORIGEM) VALUES ('01', '99', 'D1', '00000001', 'M', '99', '%1', '2026-03-01', "
                           "10, 0, '01')"_s.arg(QLatin1String(baixa)));
        // A request to end the program does nothing here; otherwise it could take the test process
        // down with it.
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(u"SERVER NAME"_s, banco.caminho());
        janela->DbMovanta.SetParamValue(u"USER NAME"_s, u"SYSDBA"_s);
        janela->DbMovanta.Open();
        // The order matters: the first connection is pointed at the test database and opened, its
        // parameters are copied to the second, and only then is the second one opened.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        // A fatal failure in SetUp skips the test body but still runs TearDown, so the
        // process-wide state is restored even then.
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FIncCr"_s);
        registrarTelasFinance();
        // The stub captures this fixture, so TearDown has to unregister it before the fixture is
        // gone.
        RegistrarTelaForm(u"FListaCred"_s, [this]() -> QWidget* {
            ++listas;
            auto* w = new QDialog;
            w->setObjectName(u"FListaCred"_s);
            return w;
        });
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        QApplication::processEvents();
        // Returning the dialog's current result without an event loop keeps a modal from blocking
        // the test. Its name and preferred size are noted for later checks.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            modais << d.objectName();
            tamanhos << d.sizeHint();
            return d.result();
        });
    }
    // The window is destroyed first, while the session, the parameters and the registrations it
    // was opened with still exist. The rest clears process-wide state that would otherwise reach
    // the next test.
    void TearDown() override
    {
        janela.reset();
        RemoverTelaMenu(u"Crdito1"_s);
        RemoverTelaForm(u"FListaCred"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }

    // Returns null when the menu item is missing or the opened screen is of another class, which
    // is why each test asserts the result first. The action is enabled because trigger() does
    // nothing on a disabled one.
    TFIncCr* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"Crdito1"_s);
        if (!acao)
            return nullptr;
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        return qobject_cast<TFIncCr*>(janela->TelaAberta(u"Crdito1"_s));
    }
    // Sends the key to whatever has the focus now, as a keyboard would, and to the screen itself
    // when nothing has it. The focus is looked up again on every call, so successive keys follow
    // it from field to field.
    static void tecla(QWidget* Tela, Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Tela, Tecla);
        QApplication::processEvents();
    }
    static QString status(TFIncCr* Tela) { return Tela->findChild<QLabel*>(u"BarraStatus"_s)->text(); }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
    int listas = 0;
    // Filled together by the executor, so the same index in both lists refers to the same dialog.
    QStringList modais;
    QList<QSize> tamanhos;
};

// The menu item opens the screen as a child window that fits the screen,
// with every control its engine names.
TEST_F(TelaIncCr, MenuAbreATelaComSeusControles)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Entrada de Crédito para Clientes"_s);
    // The helper returns the names it could not find, so an empty text means that none is missing.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesIncCr::Nomes), "");
    ASSERT_NE(tela->parentWidget(), nullptr);
    // Inside an MDI area the subwindow carries the title bar and borders, so it is the one
    // measured; otherwise the screen's own frame is.
    const QSize tamanho = qobject_cast<QMdiSubWindow*>(tela->parentWidget())
                              ? tela->parentWidget()->frameGeometry().size()
                              : tela->frameGeometry().size();
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    EXPECT_FALSE(tela->findChild<QPushButton*>(u"BtPesq"_s)->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->findChild<QPushButton*>(u"BtInc"_s));
}

// F2 to F5 run their mode buttons, Esc goes back to the initial state and,
// idle, closes the screen; F6 opens the credit listing.
TEST_F(TelaIncCr, TeclasDeFuncaoEEsc)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    const struct {
        Qt::Key tecla;
        const char* status;
    } casos[] = {{Qt::Key_F2, "Inclusão"}, {Qt::Key_F3, "Alteração"}, {Qt::Key_F4, "Exclusão"},
                 {Qt::Key_F5, "Consulta"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        tecla(tela, c.tecla);
        EXPECT_EQ(status(tela), QString::fromUtf8(c.status));
        EXPECT_EQ(tela->focusWidget(), tela->findChild<QLineEdit*>(u"CodCliente"_s));
        // Esc brings the screen back to idle, so every case starts from the same state and the
        // mode keys are not tested on top of one another.
        tecla(tela, Qt::Key_Escape);
        EXPECT_EQ(tela->Motor().Modo(), QString());
        EXPECT_EQ(status(tela), QString());
    }
    tecla(tela, Qt::Key_F6);
    // The stub listing counts its openings, so 1 means that F6 opened it exactly once.
    EXPECT_EQ(listas, 1);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// Leaving the customer code with Enter completes it and shows the name; an
// unknown one keeps the focus after its message.
TEST_F(TelaIncCr, EnterNoClienteConfereOCodigo)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    tecla(tela, Qt::Key_F2);
    auto* codigo = tela->findChild<QLineEdit*>(u"CodCliente"_s);
    ASSERT_EQ(QApplication::focusWidget(), codigo);
    QTest::keyClicks(codigo, u"1"_s);
    tecla(tela, Qt::Key_Return);
    // The typed "1" is padded with zeros to eight digits, 00000001, which is the key stored in
    // CLIENTE.
    EXPECT_EQ(codigo->text(), u"00000001"_s);
    EXPECT_EQ(tela->findChild<QLineEdit*>(u"MostraCliente"_s)->text(), u"MARIA"_s);
    EXPECT_NE(QApplication::focusWidget(), codigo);
    codigo->setFocus();
    // setText replaces the completed code, whereas typed keys would be added to it.
    codigo->setText(u"7"_s);
    tecla(tela, Qt::Key_Return);
    // The list covers the whole test, so a single entry also shows that the valid code raised no
    // message.
    EXPECT_EQ(dialogos.textos(), QStringList{u"Cliente não Cadastrado."_s});
    EXPECT_EQ(QApplication::focusWidget(), codigo);
}

// Enter on an empty document type moves into its list and drops it down,
// once: the list's own focus changes do not open it again, and Enter in the
// list chooses the entry and goes on to the document.
TEST_F(TelaIncCr, EnterNoTipoVazioAbreAListaUmaVez)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    tecla(tela, Qt::Key_F2);
    auto* tipo = tela->findChild<QLineEdit*>(u"TipoDocumento"_s);
    auto* lista = tela->findChild<QComboBox*>(u"MostraDocumento"_s);
    ASSERT_TRUE(tipo && lista);
    tipo->setFocus();
    tecla(tela, Qt::Key_Return);
    EXPECT_TRUE(lista->view()->isVisible());
    // The keys go straight to the list's view, since the open popup and not the line edit has to
    // receive them.
    QTest::keyClick(lista->view(), Qt::Key_Down);
    QTest::keyClick(lista->view(), Qt::Key_Return);
    // Pending focus changes are delivered before the check, which gives the list its chance to
    // reopen wrongly.
    QApplication::processEvents();
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_FALSE(tipo->text().isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

// A search that finds two rows fills the window with the grid; Enter on a
// row shows it, Voltar and Esc go back.
TEST_F(TelaIncCr, GradeDePesquisa)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    tecla(tela, Qt::Key_F5);
    tela->findChild<QLineEdit*>(u"CodCliente"_s)->setText(u"1"_s);
    tela->findChild<QLineEdit*>(u"TipoDocumento"_s)->setText(u"99"_s);
    tela->findChild<QLineEdit*>(u"Documento"_s)->setText(u"D1"_s);
    // The seeded credits are of record type 'M', and the search finds them with this choice
    // selected.
    tela->DefinirIndice(u"rgTipoRegistro"_s, 1);
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
    QApplication::processEvents();
    auto* grade = tela->findChild<QTableWidget*>(u"GridCreditos"_s);
    ASSERT_TRUE(grade->isVisible()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(grade->rowCount(), 2);
    EXPECT_FALSE(tela->findChild<QLineEdit*>(u"CodCliente"_s)->isVisible());
    EXPECT_TRUE(tela->findChild<QPushButton*>(u"BtVoltar"_s)->isVisible());
    EXPECT_FALSE(tela->findChild<QPushButton*>(u"BtSair"_s)->isVisible());
    EXPECT_EQ(status(tela), u"Pesquisa"_s);
    EXPECT_EQ(QApplication::focusWidget(), grade);
    // Rows count from zero, so this is the second credit, and X2 must appear in the form after
    // Enter.
    grade->setCurrentCell(1, 0);
    tecla(tela, Qt::Key_Return);
    EXPECT_FALSE(grade->isVisible());
    EXPECT_EQ(tela->findChild<QLineEdit*>(u"DocumentoBaixa"_s)->text(), u"X2"_s);
    EXPECT_EQ(status(tela), u"Consulta"_s);

    // Cancelling through the engine returns the screen to idle, so that the same search can be run
    // again and left with Esc this time.
    tela->Motor().BtCancelarClick();
    tecla(tela, Qt::Key_F5);
    tela->findChild<QLineEdit*>(u"CodCliente"_s)->setText(u"1"_s);
    tela->findChild<QLineEdit*>(u"TipoDocumento"_s)->setText(u"99"_s);
    tela->findChild<QLineEdit*>(u"Documento"_s)->setText(u"D1"_s);
    tela->DefinirIndice(u"rgTipoRegistro"_s, 1);
    QTest::mouseClick(tela->findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(grade->isVisible());
    tecla(tela, Qt::Key_Escape);
    EXPECT_FALSE(grade->isVisible());
    EXPECT_TRUE(tela->findChild<QPushButton*>(u"BtInc"_s)->isVisible());
    // Esc on the grid goes all the way back to idle, not to the query form, so the mode is empty
    // and the mode buttons are visible again.
    EXPECT_EQ(tela->Motor().Modo(), QString());
    // Idle, Esc closes the screen.
    QPointer<TFIncCr> aberta(tela);
    tecla(tela, Qt::Key_Escape);
    // processEvents() can leave a deleteLater() pending, so deferred deletions are flushed
    // explicitly. The QPointer then turns null if the screen was really destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(aberta.isNull());
}

// The administrator's Con&figurar opens the settings modally, within the
// screen's bounds.
TEST_F(TelaIncCr, ConfigurarAbreAsConfiguracoes)
{
    TFIncCr* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* botao = tela->findChild<QPushButton*>(u"BtConfig"_s);
    ASSERT_TRUE(botao->isEnabled());
    QTest::mouseClick(botao, Qt::LeftButton);
    QApplication::processEvents();
    // Must be fatal, as the lines below index the first recorded size.
    ASSERT_EQ(modais, QStringList{u"FConfCredito"_s});
    EXPECT_LE(tamanhos[0].width(), 1366);
    EXPECT_LE(tamanhos[0].height(), 768);
}

// The settings refuse a single account, and a stored account that is no
// longer a cash account comes up empty after its message.
TEST_F(TelaIncCr, ConfiguracoesDasContas)
{
    banco.executar(u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1010001', 'CAIXA', 'D')"_s);
    banco.executar(u"INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('2010001', 'CREDITOS', 'C')"_s);
    // The UPDATE that follows changes nothing on an empty table, so a row is created when there is
    // none.
    if (banco.valor(u"SELECT COUNT(*) FROM PARACXA"_s).toInt() == 0)
        banco.executar(u"INSERT INTO PARACXA (PERLANCAUT) VALUES ('N')"_s);
    // 1019999 is not among the accounts inserted above, so the inclusion account is refused on
    // loading, while 2010001, a credit account, is accepted for exclusion.
    banco.executar(u"UPDATE PARACXA SET CONTAINCLUIBAIXACREDITO = '1019999', CONTAEXCLUIBAIXACREDITO = '2010001'"_s);
    TFConfCredito dialogo(janela.get());
    dialogo.show();
    QApplication::processEvents();
    EXPECT_EQ(dialogo.Conta(dialogo.ContaIncluiBaixaCredito), QString());
    EXPECT_EQ(dialogo.Conta(dialogo.ContaExcluiBaixaCredito), u"2010001"_s);
    EXPECT_EQ(dialogo.MostraContaExcluiBaixaCredito->currentData().toString(), u"2010001"_s);
    dialogo.BtOkClick();
    // The first message comes from loading the missing account, the second from pressing OK with
    // only the exclusion account filled in.
    EXPECT_EQ(dialogos.textos(),
              (QStringList{u"A conta de Inclusão de baixa de credito é inválida! \rConta Caixa deve ser Analítica de "
                           "Débito."_s,
                           u"Não é possivel informar apenas uma Conta Caixa"_s}));
    dialogo.MostraContaIncluiBaixaCredito->setCurrentIndex(0);
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is sent by hand to make the dialog copy the account into its field.
    emit dialogo.MostraContaIncluiBaixaCredito->activated(0);
    EXPECT_EQ(dialogo.Conta(dialogo.ContaIncluiBaixaCredito), u"1010001"_s);
    dialogo.BtOkClick();
    EXPECT_EQ(banco.valor(u"SELECT CONTAINCLUIBAIXACREDITO FROM PARACXA"_s).toString(), u"1010001"_s);
    // With both accounts filled in, the same OK that was refused before now saves them and accepts
    // the dialog.
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
}

}  // namespace teste_finance_history_screens_inc_cr_test
