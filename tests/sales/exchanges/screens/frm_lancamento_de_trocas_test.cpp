// The exchange entry screen through its real widgets: its controls, size and
// keys, the justification typed into the grid, the screen options kept in
// "LancamentoDeTrocas.ini", and the screen opened from the invoice entry
// form reached through the main window's menu.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "params/parametros_bo.h"
#include "platform/ini_file.h"
#include "sales/exchanges/controles_lancamento_trocas.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/permissaousuariotroca_dao.h"
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"
#include "sales/exchanges/sem_origem_trocas.h"
#include "sales/exchanges/troca_motivos_dao.h"
#include "sales/screens/registro_telas_sales.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/janela_principal_teste.h"
#include "support/pasta_temporaria.h"
#include "support/sessao_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace teste_sales_exchanges_screens_lancamento {

using namespace Qt::Literals::StringLiterals;

namespace {

// The controls this screen's own files make: the header, the exchange grid
// with its menu, and the buttons panel. The tabs' controls come from their
// own files.

class TelaLancamentoTrocas : public TesteComBanco {
protected:
    // The rows are written first, then the clock and the shared instances are renewed, and last
    // the login values are set. The screen is made later, by abre, and finds all of this in place.
    void SetUp() override
    {
        // UPDATE OR INSERT with MATCHING works whether or not the row is already there.
        // PARAMTROCAS is only updated, so it needs an existing row; it points to operations 901
        // and 902, which differ in DEVVENDA.
        for (const char* sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) VALUES ('01', 'MATRIZ', 'SP') "
                 "MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)",
                 "INSERT INTO TROCA_MOTIVOS (IDMOTIVO, MOTIVO) VALUES (1, 'DEFEITO')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
                 "VALUES ('901', 'TROCA IDENT', 'A', 'S', 'S', 'S', 'N')",
                 "INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, DEVVENDA, ATIVO, ATUALEST, COMISSAO) "
                 "VALUES ('902', 'TROCA NAO IDENT', 'A', 'N', 'S', 'S', 'N')",
                 "UPDATE PARAMTROCAS SET CODOPERDOCTOIDENT = '901', CODOPERDOCTONAOIDENT = '902', "
                 "MOVIMENTACAODEESTOQUE = 0"})
            banco.executar(QString::fromUtf8(sql));
        // A fixed clock keeps the results independent of the day of the run. TearDown passes a
        // null QDateTime to end it.
        relogio::fixar(QDateTime(QDate(2027, 3, 15), QTime(9, 30)));
        // Both instances outlive a single test, so they are dropped here to be built again on this
        // test's database.
        TConexao::destruirInstancia();
        TParametrosBO::destruirInstancia();
        // The lambda asks for the current instance at each call, so it holds no connection of an
        // instance destroyed in the meantime.
        fonte.emplace([] { return TConexao::getInstancia()->GetConexao(); });
        // The user and branch are kept in two places, the login values and the session, and both
        // must agree.
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        // The result is dropped on purpose: the call is here to open the connection at this point.
        TConexao::getInstancia()->GetConexao();
        // The screen's options go to a folder of the test's own, once the
        // connection was opened from the program folder's settings.
        pasta.emplace();
    }
    void TearDown() override
    {
        // The screen goes before the session and the connection it works with. If it was already
        // deleted on closing, the QPointer is null and delete does nothing.
        delete tela.data();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
        relogio::fixar(QDateTime());
        ValoresLogin() = TValoresLogin();
    }
    // The screen made and shown.
    TFrmLancamentoDeTrocas& abre()
    {
        // tela keeps just one screen, so a test that opens a second one deletes the first
        // beforehand.
        tela = new TFrmLancamentoDeTrocas;
        // Messages given while the screen is built are dropped; the tests look only at those from
        // its showing onwards.
        dialogos.limpar();
        mostrarAtiva(*tela);
        return *tela;
    }
    // An unknown name or another widget type records a failure and gives null. EXPECT is used
    // because ASSERT cannot be used in a function that returns a value.
    template <class W = QWidget>
    W* w(const QString& Nome) const
    {
        auto* c = qobject_cast<W*>(tela->Controles().Controle(Nome));
        EXPECT_NE(c, nullptr) << Nome.toStdString();
        return c;
    }
    // The key goes to the focused widget, as it would for a user, and to the screen itself when
    // nothing has the focus.
    void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela.data(), Tecla);
        QApplication::processEvents();
    }

    // Optional, so that the folder starts at a chosen point of SetUp and not when the fixture is
    // built.
    std::optional<PastaProgramaTemporaria> pasta;
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;
    std::optional<Registro<TParametrosBO::TFonteConexao>::Substituicao> fonte;
    // A QPointer turns null when the screen is deleted, which lets a test ask whether it is still
    // there after closing.
    QPointer<TFrmLancamentoDeTrocas> tela;
};

}  // namespace

// Every control the engine names is a widget of the real form under that
// name.
TEST_F(TelaLancamentoTrocas, TabelaDeControlesContraAFormulario)
{
    // The screen is made but not shown, since only the names are compared. The result is empty
    // when none is absent; otherwise the text appears in the failure.
    const TFrmLancamentoDeTrocas t;
    EXPECT_EQ(controlesAusentes(t.ControlesNomeados(), controlesLancamentoTrocas::Nomes), "");
}

// The screen's client area and its keys: F2 includes, Esc in a mode resets
// and with no mode closes the screen.
TEST_F(TelaLancamentoTrocas, TamanhoETeclas)
{
    TFrmLancamentoDeTrocas& t = abre();
    // QWidget's size leaves out the window frame, so this is the client area alone.
    EXPECT_EQ(t.size(), QSize(996, 573));
    EXPECT_EQ(t.windowTitle(), u"Lançamento de Itens de Troca"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    // With no mode active, neither the grid nor the delivery button can be used.
    EXPECT_FALSE(w(u"grdItensTroca"_s)->isEnabled());
    EXPECT_FALSE(w(u"btnEntrega"_s)->isEnabled());

    tecla(Qt::Key_F2);
    // The mode is checked in the engine and then in the widgets, so a change that updates just one
    // of them is noticed.
    EXPECT_EQ(t.Motor().Contexto().FOperacao, u"I"_s);
    EXPECT_EQ(t.Status(0), u"Inclusão"_s);
    EXPECT_EQ(QApplication::focusWidget(), t.vClienteCredito->edCodCliente);
    EXPECT_FALSE(w(u"btnIncluir"_s)->isEnabled());
    EXPECT_TRUE(w(u"btnCancelar"_s)->isEnabled());
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(t.Motor().Contexto().FOperacao.isEmpty());
    EXPECT_TRUE(w(u"btnIncluir"_s)->isEnabled());
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    // Closing may delete the screen or only hide it, and both are accepted. The check uses tela
    // and not t, because the reference would dangle after a deletion.
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
}

// In an include only the justification takes typing in the grid.
TEST_F(TelaLancamentoTrocas, SoAJustificativaEDigitadaNaGrade)
{
    TFrmLancamentoDeTrocas& t = abre();
    tecla(Qt::Key_F2);
    // The item is put straight into the engine's dataset, so the grid can be tested without first
    // finding a sale to exchange.
    TClientDataSet& trocas = t.Motor().Contexto().cdsTrocas;
    // The dataset has to be created before Append, and the record is complete only after Post;
    // then the grid is enabled and the total appears.
    trocas.CreateDataSet();
    trocas.Append();
    trocas.FieldByName(u"Codprod"_s).SetValue(u"000001"_s);
    trocas.FieldByName(u"Valor"_s).SetValue(12.5);
    trocas.Post();
    auto* grade = w<QTableView>(u"grdItensTroca"_s);
    ASSERT_TRUE(grade->isEnabled());
    EXPECT_TRUE(w(u"lblValorTroca"_s)->isVisible());
    // The value 12.5 of the single item is shown with two decimals and a comma.
    EXPECT_EQ(w<QLabel>(u"lblValorTroca"_s)->text(), u"12,50"_s);
    EXPECT_EQ(grade->model()->headerData(10, Qt::Horizontal).toString(), u"Justificativa"_s);
    // Column 11 exists in the model but is hidden, so column numbers here are those of the model
    // and not of what is seen.
    EXPECT_TRUE(grade->isColumnHidden(11));

    const QModelIndex produto = grade->model()->index(0, 0);
    grade->setFocus();
    grade->setCurrentIndex(produto);
    // Asking for an edit in a read-only cell opens no editor, so the focus does not land on a line
    // edit. The flags checked next are the reason for it.
    grade->edit(produto);
    EXPECT_FALSE(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    EXPECT_FALSE(grade->model()->flags(produto).testFlag(Qt::ItemIsEditable));

    const QModelIndex justificativa = grade->model()->index(0, 10);
    grade->setCurrentIndex(justificativa);
    grade->edit(justificativa);
    // The view creates the editor on demand and gives it the focus, so it is found there and not
    // by name.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, u"CAIXA AMASSADA"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor may hand over its text through a queued event, so events are processed before the
    // dataset is read.
    QApplication::processEvents();
    EXPECT_EQ(trocas.FieldByName(u"Justificativa"_s).AsString(), u"CAIXA AMASSADA"_s);
    // Enter in the grid must store the text in the same record and not add another.
    EXPECT_EQ(trocas.RecordCount(), 1);
}

// The credit customer typed and left with Enter: "00000000" is refused and
// the code stays to be typed again; a registered customer shows its name and
// the focus moves on.
TEST_F(TelaLancamentoTrocas, ClienteDoCreditoComEnter)
{
    // Code 00000000 is registered and active too, so its refusal cannot come from a missing
    // customer, only from the code itself.
    for (const QString& sql : {u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000000', "
                               "'AVULSO', 'S', 'N')"_s,
                               u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO) VALUES ('00000004', "
                               "'JOANA', 'S', 'N')"_s})
        banco.executar(sql);
    TFrmLancamentoDeTrocas& t = abre();
    tecla(Qt::Key_F2);
    QLineEdit* codigo = t.vClienteCredito->edCodCliente;
    ASSERT_EQ(QApplication::focusWidget(), codigo);
    // Typed key by key into the field that F2 focused, so the field's own input handling takes
    // part.
    QTest::keyClicks(codigo, u"00000000"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta), QStringList{u"Não é permitido informar cliente avulso."_s});
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), codigo);

    // The alert of the first attempt is cleared, so the empty list below speaks for the second
    // attempt alone.
    dialogos.limpar();
    // A single 4 is filled with zeros to eight digits, 00000004, and found under that code.
    QTest::keyClicks(codigo, u"4"_s);
    tecla(Qt::Key_Return);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(codigo->text(), u"00000004"_s);
    EXPECT_EQ(t.vClienteCredito->edMostraCliente->text(), u"JOANA"_s);
    // Which field comes next is left open; it is enough that the focus left the code.
    EXPECT_NE(QApplication::focusWidget(), codigo);
    EXPECT_FALSE(w(u"btnCadClientes"_s)->isEnabled());
}

// The ticks of the order-type boxes and the number of documents are kept in
// "LancamentoDeTrocas.ini" when the screen closes, and come back when an
// include starts.
TEST_F(TelaLancamentoTrocas, OpcoesDaTelaGuardadas)
{
    TFrmLancamentoDeTrocas& t = abre();
    tecla(Qt::Key_F2);
    // Changed after F2, because starting an include brings back the stored options and would
    // replace ticks made earlier.
    w<QCheckBox>(u"chkTipo55"_s)->setChecked(true);
    w<QLineEdit>(u"edtQtdeDoctos"_s)->setText(u"7"_s);
    t.close();
    QApplication::processEvents();
    // Read only after the close has been processed, since closing is what writes the options.
    const TIniFile ini(pasta->arquivo(u"LancamentoDeTrocas.ini"_s));
    // Each default is the opposite of what is expected, false for the ticked box and true for the
    // other, so a key absent from the file fails the check.
    EXPECT_TRUE(ini.ReadBool(u"LancamentoDeTrocas"_s, u"chkTipo55.Checked"_s, false));
    EXPECT_FALSE(ini.ReadBool(u"LancamentoDeTrocas"_s, u"chkTipo51.Checked"_s, true));
    EXPECT_EQ(ini.ReadString(u"LancamentoDeTrocas"_s, u"edtQtdeDoctos.Text"_s), u"7"_s);

    // A new screen object shows that the options come from the file and not from widgets still in
    // memory.
    delete tela.data();
    TFrmLancamentoDeTrocas& outra = abre();
    // Opening alone does not restore the tick; the F2 that follows does.
    EXPECT_FALSE(w<QCheckBox>(u"chkTipo55"_s)->isChecked());
    tecla(Qt::Key_F2);
    EXPECT_TRUE(w<QCheckBox>(u"chkTipo55"_s)->isChecked());
    EXPECT_EQ(outra.Texto(u"edtQtdeDoctos"_s), u"7"_s);
}

// The main window's "&Digitação/Emissão de Nf", then "Trocas": the exchange
// screen opens as a child window that fits the work area at 1366×768.
class TrocasPeloMenu : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(u"update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                       "'SP') matching (CODEMPRESA)"_s);
        banco.executar(u"UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('ADMIN', 'ADMIN') MATCHING (USUARIO)"_s);
        relogio::fixar(QDateTime(QDate(2027, 3, 15), QTime(10, 0)));
        janela = std::make_unique<TMenuPrin>();
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(abrirJanelaPrincipal(*janela, banco));
        // Set after the main window has opened, so these are the login values in force when the
        // menu is used.
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"15/03/2027"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineUsuario(u"ADMIN"_s);
        // Both registrations are needed: the menu opens the invoice entry form, and its button
        // opens the exchange screen.
        registrarTelasInvoicing();
        registrarTelasSales();
        pasta.emplace();
        janela->LoginRealizado = true;
        // The height is 738, which is 30 less than the 768 of the display size the test is about.
        janela->setGeometry(0, 0, 1366, 738);
        mostrarAtiva(*janela);
        // Modal windows return their current result at once, so none can block the run. This is a
        // plain registration with no scope of its own, so TearDown has to clear it.
        Registro<dialogoModal::Executor>::registrar([](QDialog& D) { return D.result(); });
    }
    void TearDown() override
    {
        // The window is destroyed first, while the session and the global values its screens use
        // still exist.
        janela.reset();
        RemoverTelaMenu(u"DigEmNf"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        relogio::fixar(QDateTime());
        // These values are global, so each is replaced by a default one to keep the login out of
        // later tests.
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }

    std::unique_ptr<TMenuPrin> janela;
    std::optional<PastaProgramaTemporaria> pasta;
    DialogosRoteirizados dialogos;
};

TEST_F(TrocasPeloMenu, DaDigitacaoDeNotasATelaDeTrocas)
{
    QAction* menu = janela->AcaoMenu(u"DigEmNf"_s);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text(), u"&Digitação/Emissão de Nf"_s);
    // trigger does nothing on a disabled QAction, so the entry is enabled whatever the access
    // levels made of it.
    menu->setEnabled(true);
    menu->trigger();
    QApplication::processEvents();
    QWidget* digitacao = janela->TelaAberta(u"DigEmNf"_s);
    ASSERT_TRUE(digitacao) << dialogos.textos().join(u'|').toStdString();
    auto* trocas = digitacao->findChild<QPushButton*>(u"btnTrocas"_s);
    ASSERT_TRUE(trocas);
    EXPECT_EQ(trocas->text(), u"Trocas"_s);
    // The entry form in its include mode, where the button is offered,
    // clicked with the mouse.
    auto* inclusao = digitacao->findChild<QPushButton*>(u"BtIncCab"_s);
    // The include step is taken only if that button exists and is enabled; otherwise the test goes
    // straight on to the exchanges button.
    if (inclusao && inclusao->isEnabled())
        QTest::mouseClick(inclusao, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(trocas, Qt::LeftButton);
    QApplication::processEvents();

    TFrmLancamentoDeTrocas* tela = TFrmLancamentoDeTrocas::Instancia();
    ASSERT_TRUE(tela) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->windowTitle(), u"Lançamento de Itens de Troca"_s);
    auto* janelaFilha = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_TRUE(janelaFilha);
    // The parent of a QMdiSubWindow is the viewport of the QMdiArea, so the area itself is two
    // steps up.
    QWidget* area = janelaFilha->parentWidget() ? janelaFilha->parentWidget()->parentWidget() : nullptr;
    ASSERT_TRUE(area);
    EXPECT_LE(janelaFilha->height(), area->height()) << area->height();
    EXPECT_LE(janelaFilha->width(), area->width()) << area->width();
    EXPECT_EQ(tela->size(), QSize(996, 573));
    // Fewer than 60 pixels may go to title bar and borders: with the screen at 573, the child
    // window must stay below 633.
    EXPECT_LT(janelaFilha->height() - tela->height(), 60) << "the child window holds the screen, not more";
    // A second click shows the same screen.
    trocas->click();
    QApplication::processEvents();
    // The pointer is compared, so a second screen with the same contents would not pass.
    EXPECT_EQ(TFrmLancamentoDeTrocas::Instancia(), tela);
}

}  // namespace teste_sales_exchanges_screens_lancamento
