// The seller register as the user meets it: opened by the menu item
// "&Vendedores" of the program's main window (and by the other screens'
// include-seller buttons through it), its engine and topics on the window's
// connection, driven through the real widgets over a real database. An
// inclusion typed field by field; a consultation then an alteration; a
// deletion with its confirmation; the search panel; the printed list with
// its route filter; the territory register, the commission per goal and the
// commission levels it opens; closing and opening it again.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_texto.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/motor_cad_vende.h"
#include "registers/partners/tipos_vendedor.h"
#include "registers/partners/screens/cad_com_meta.h"
#include "registers/partners/screens/cad_meta_vend.h"
#include "registers/partners/screens/cd_prac_tr.h"
#include "registers/partners/screens/cd_vende.h"
#include "registers/partners/screens/filtra_vendedor.h"
#include "registers/partners/screens/network_marketing.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace teste_registers_partners_screens_cd_vende_integrado_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

// The list's lines as the report engine receives them.
class SaidaListaCdVende : public ISaidaListaTexto {
public:
    // Pads the line with blanks up to Coluna, or cuts it there, before adding the text. With ANA
    // in the line and column 10, seven blanks are added; a line of 12 characters loses its last
    // two. The first argument is ignored.
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        if (linha.size() < Coluna)
            linha += QString(Coluna - linha.size(), u' ');
        linha = linha.left(Coluna) + Texto;
        // Only this flag moves the line into linhas; text sent without it stays in linha and joins
        // the next call.
        if (NovaLinha) {
            linhas << linha;
            linha.clear();
        }
    }
    // Page breaks leave no trace, so the captured lines form one continuous list.
    void NovaPagina() override {}
    // Empty style codes keep the captured lines plain text, which the tests can search for names.
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    // Finished lines only; the one still being built is in linha.
    QStringList linhas;
    QString linha;
};

// The program's main window on a fresh database, logged in as ADMIN on
// branch 01 at level 3 of the seller register, with the registers' screens
// registered; modal dialogs go to `modal` when a test sets it. Antes runs
// before the window is made (the rows and switches a test needs first).
class CdVendeIntegrado : public TesteComBanco {
protected:
    // The order matters: rows and switches first, then the window and its connections, then the
    // login values and the screens, and the dialog executor last. The window is made only once the
    // database is ready for it.
    void SetUp() override
    {
        // Update or insert, because the branch may already be in the database the base fixture
        // provides.
        banco.executar("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                       "'SP') matching (CODEMPRESA)");
        // Cleared first so that the row inserted next is the only one.
        banco.executar("DELETE FROM PARAWEB");
        banco.executar("INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('SERVIDOR')");
        banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 0) "
                       "MATCHING (ESTADO)");
        banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00015', 'SAO PAULO', 'SP')");
        banco.executar("UPDATE PARAFAT SET BLOQUEIACPFCGC = 0");
        // Runs after the common rows, so a derived fixture can change them, and before the window
        // exists, so the window starts with the changed settings.
        Antes();
        // A request to end the program becomes a no-op; otherwise it could take the whole test run
        // with it.
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(u"SERVER NAME"_s, banco.caminho());
        janela->DbMovanta.SetParamValue(u"USER NAME"_s, u"SYSDBA"_s);
        janela->DbMovanta.Open();
        // The second connection takes its parameters from the first, so this comes after they are
        // set and before CnMovanta opens.
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        ASSERT_TRUE(janela->FormCreate());
        // No login dialog runs, so the values it would leave are set here by hand.
        ValoresLogin().CodigoSistema = u"KWF"_s;
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TSessao::getInstancia()->DefineFilial(u"01"_s);
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, QString::fromLatin1(TFCdVende::kNomeForm));
        // The territory register needs its own grant because a test opens it from the seller's
        // window.
        TSessao::getInstancia()->DefineNivelAcesso(u"3"_s, u"FCdPracTr"_s);
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        // The keyboard tests rely on QApplication::focusWidget(), which is null unless a window of
        // the program is active.
        mostrarAtiva(*janela);
        // Dialogs are never executed: modal works on the dialog directly and the code that asked
        // gets its result() back. With no modal set, a dialog that nothing has accepted returns
        // Rejected, as if cancelled.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (modal)
                modal(d);
            return d.result();
        });
    }
    void TearDown() override
    {
        // The window goes first, while the session, parameters and global values it works with
        // still exist.
        janela.reset();
        RemoverTelaMenu(u"CadVend"_s);
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        // The registered lambda holds this fixture's address, so it must not outlive the test.
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        // These values are global; assigning fresh objects keeps one test's login and menu from
        // reaching the next.
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    // Does nothing here; derived fixtures override it to set the switch they test.
    virtual void Antes() {}

    // A seller every check of OK accepts: CPFs by code.
    void vendedor(const char* Codigo, const char* Nome, const char* Tipo = "V")
    {
        // Only codes 0001 to 0003 have a CPF, each a different one; any other code would be
        // inserted with an empty CPF, so add an entry before using it.
        static const QHash<QString, QString> cpfs = {
            {u"0001"_s, u"52998224725"_s}, {u"0002"_s, u"12345678909"_s}, {u"0003"_s, u"11144477735"_s}};
        const QString codigo = QLatin1String(Codigo);
        // The city and state match the row SetUp inserts in CIDADES; change them together.
        banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, CGCCPF, BAIRRO, ESTADO, CODCIDADE, "
                       u"ATIVO) VALUES ('%1', '%2', '%3', '%4', 'CENTRO', 'SP', '00015', 'S')"_s.arg(
                           codigo, QLatin1String(Nome), QLatin1String(Tipo), cpfs.value(codigo)));
    }

    // The window the menu item opens; nullptr when none.
    TFCdVende* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"CadVend"_s);
        if (!acao)
            return nullptr;
        // trigger() does nothing on a disabled action, so the item is enabled whatever the menu's
        // access rules decided.
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        tela = qobject_cast<TFCdVende*>(janela->TelaAberta(u"CadVend"_s));
        // The main window is made active again so that the focus, and with it tecla(), works
        // inside the screen just opened.
        if (tela)
            QApplication::setActiveWindow(janela.get());
        return tela;
    }
    // Null when the name belongs to another type of widget. It reads tela directly, so abrir()
    // must have succeeded first.
    template <class W = QWidget>
    W* controle(const QString& Nome) const
    {
        return qobject_cast<W*>(tela->ControlesNomeados().Controle(Nome));
    }
    QLineEdit* edit(const QString& Nome) const { return controle<QLineEdit>(Nome); }
    void clicar(const QString& Nome)
    {
        QTest::mouseClick(controle<QAbstractButton>(Nome), Qt::LeftButton);
        QApplication::processEvents();
    }
    // A key as the user presses it, where the focus is.
    void tecla(Qt::Key Tecla)
    {
        // With no focused widget the key goes to the screen itself, which still lets its shortcuts
        // be tested.
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : tela.data();
        QTest::keyClick(alvo, Tecla);
        QApplication::processEvents();
    }
    // Types into a field after putting the focus there with the mouse.
    void digitar(const QString& Campo, const QString& Texto)
    {
        QLineEdit* e = edit(Campo);
        e->setFocus();
        // Lets whatever the screen does on focus happen before the text is selected.
        QApplication::processEvents();
        // Selecting everything makes the typed text replace the old value instead of joining it.
        e->selectAll();
        QTest::keyClicks(e, Texto);
        QApplication::processEvents();
    }
    // An empty name means that nothing has the focus.
    QString focado() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // Results are compared as text, counts included, so a COUNT(*) of one is "1". Trimming removes
    // the blanks of fixed-width columns.
    QString valor(const QString& Sql) { return banco.valor(Sql).toString().trimmed(); }
    // A consultation of a code typed with Enter.
    void consultar(const QString& Codigo)
    {
        // F5 enters the consultation that opens the code field, so the screen should be idle when
        // this is called.
        tecla(Qt::Key_F5);
        digitar(u"CodVendedor"_s, Codigo);
        tecla(Qt::Key_Return);
    }

    std::unique_ptr<TMenuPrin> janela;
    // Empty unless a test sets it; the executor registered in SetUp tests for that before calling
    // it.
    std::function<void(QDialog&)> modal;
    // Becomes null by itself when the window is destroyed, which is how a test tells that it
    // really closed.
    QPointer<TFCdVende> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(CdVendeIntegrado, OMenuAbreUmaJanelaQueCabeNaTelaEUmaInclusaoDigitadaGravaESegueIncluindo)
{
    ASSERT_NE(janela->AcaoMenu(u"CadVend"_s), nullptr);
    EXPECT_EQ(janela->AcaoMenu(u"CadVend"_s)->text(), u"&Vendedores"_s);
    ASSERT_NE(abrir(), nullptr);
    EXPECT_EQ(tela->windowTitle(), u"Cadastro de Vendedores"_s);
    // Measures the outer window, frame included, when there is one, since that is what must fit
    // the desktop.
    QWidget* quadro = tela->parentWidget() ? tela->parentWidget() : tela.data();
    EXPECT_LE(quadro->frameGeometry().width(), 1366);
    EXPECT_LE(quadro->frameGeometry().height(), 768);
    // Idle, the modes of level 3 offered.
    EXPECT_TRUE(controle(u"BtInc"_s)->isEnabled());
    EXPECT_FALSE(controle(u"BtOk"_s)->isEnabled());

    // The other screens' include-seller buttons open the same window.
    AbrirTelaMenu(u"CadVend"_s);
    QApplication::processEvents();
    // Same address as before, so no second register was opened.
    EXPECT_EQ(janela->TelaAberta(u"CadVend"_s), tela.data());

    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(0), u"Inclusão"_s);
    EXPECT_EQ(focado(), u"Nome"_s);
    digitar(u"Nome"_s, u"ana souza"_s);
    // The letter f alone selects the person type, and its description follows in the list beside
    // it.
    digitar(u"CodTipoPes"_s, u"f"_s);
    EXPECT_EQ(tela->Texto(u"MostraTipoPes"_s), u"Física"_s);
    digitar(u"CGCCPF"_s, u"11144477735"_s);
    digitar(u"Bairro"_s, u"centro"_s);
    digitar(u"Estado"_s, u"sp"_s);
    digitar(u"CodCidade"_s, u"15"_s);
    tecla(Qt::Key_Return);
    // Return completes the code to five digits, 15 becoming 00015, and brings in the city's name.
    EXPECT_EQ(edit(u"CodCidade"_s)->text(), u"00015"_s);
    EXPECT_EQ(tela->Texto(u"MostraCidade"_s), u"SAO PAULO"_s);
    // If a message did appear, its text is printed with the failure.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();

    clicar(u"BtOk"_s);
    // One string compares the whole row. A null column would make the concatenation null in SQL
    // and fail the test too. The type V and the active flag S were never typed, so they come from
    // the screen.
    EXPECT_EQ(valor(u"SELECT CODVENDEDOR || '|' || NOME || '|' || CGCCPF || '|' || BAIRRO || '|' || ESTADO || '|' "
                    u"|| CODCIDADE || '|' || TIPOVENDEDOR || '|' || ATIVO FROM VENDEND"_s),
              u"0001|ANA SOUZA|11144477735|CENTRO|SP|00015|V|S"_s);
    // Ready for the next seller.
    EXPECT_EQ(tela->Estado().Opcao, u"I"_s);
    EXPECT_TRUE(edit(u"Nome"_s)->text().isEmpty());
    EXPECT_EQ(focado(), u"Nome"_s);

    // Esc drops the inclusion, a second Esc closes the window; the menu
    // opens a fresh one.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Estado().Opcao.isEmpty());
    tecla(Qt::Key_Escape);
    QApplication::processEvents();
    // Deferred deletions are not carried out by a plain processEvents() here, so they are sent
    // explicitly; without this tela would not yet be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(tela.isNull());
    ASSERT_NE(abrir(), nullptr);
    EXPECT_TRUE(tela->Estado().Opcao.isEmpty());
    EXPECT_EQ(tela->Estado().Linhas.size(), 1);
}

TEST_F(CdVendeIntegrado, EscNumaListaAbertaFechaAListaEApagaSeuCodigoSemLargarAInclusao)
{
    ASSERT_NE(abrir(), nullptr);
    tecla(Qt::Key_F2);
    digitar(u"Estado"_s, u"sp"_s);
    digitar(u"CodCidade"_s, u"15"_s);
    auto* cidades = controle<QComboBox>(u"MostraCidade"_s);
    cidades->setFocus();
    QApplication::processEvents();
    cidades->showPopup();
    QApplication::processEvents();
    ASSERT_EQ(tela->ListaAberta(), u"MostraCidade"_s);
    // Sent to the list's view because an open popup receives the keys, not the combo box behind
    // it.
    QTest::keyClick(cidades->view(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(tela->ListaAberta().isEmpty());
    // Closing the list this way also clears the code that had been typed for it and puts the focus
    // back on that field.
    EXPECT_TRUE(edit(u"CodCidade"_s)->text().isEmpty());
    EXPECT_EQ(focado(), u"CodCidade"_s);
    // The list used up the Esc; had it reached the screen as well, the inclusion would have been
    // dropped.
    EXPECT_EQ(tela->Estado().Opcao, u"I"_s);
}

TEST_F(CdVendeIntegrado, ConsultaPorCodigoDepoisAlteracaoEExclusaoComConfirmacao)
{
    vendedor("0001", "ANA");
    vendedor("0002", "BETO");
    ASSERT_NE(abrir(), nullptr);

    // Typing 1 is enough: the code is completed to 0001 before the lookup.
    consultar(u"1"_s);
    EXPECT_EQ(edit(u"CodVendedor"_s)->text(), u"0001"_s);
    EXPECT_EQ(edit(u"Nome"_s)->text(), u"ANA"_s);
    EXPECT_TRUE(tela->Estado().RegistroNaTela);
    // A consultation shows the record with its fields closed; F3 is what opens them.
    EXPECT_FALSE(edit(u"Nome"_s)->isEnabled());

    // F3 alters the seller on the screen.
    tecla(Qt::Key_F3);
    EXPECT_EQ(tela->Status(0), u"Alteração"_s);
    EXPECT_EQ(focado(), u"Nome"_s);
    digitar(u"Nome"_s, u"ana maria"_s);
    clicar(u"BtOk"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(valor(u"SELECT NOME FROM VENDEND WHERE CODVENDEDOR = '0001'"_s), u"ANA MARIA"_s);
    // After an alteration the screen stays on the seller in mode P, unlike an inclusion, which
    // goes on to the next one.
    EXPECT_EQ(tela->Estado().Opcao, u"P"_s) << "back to the record";
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Estado().Opcao.isEmpty());

    // F4: the code, then the question; No keeps the seller, Yes deletes it.
    tecla(Qt::Key_F4);
    // Queued before Return, because the question is asked while that key is being handled.
    dialogos.responder(false);
    digitar(u"CodVendedor"_s, u"2"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDOR = '0002'"_s), u"1"_s);
    // Refusing keeps the deletion mode, so the code can be typed again without another F4.
    EXPECT_EQ(tela->Estado().Opcao, u"E"_s);
    // Clears the first question so that the check below counts only the second.
    dialogos.limpar();
    dialogos.responder(true);
    digitar(u"CodVendedor"_s, u"2"_s);
    tecla(Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste vendedor?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM VENDEND WHERE CODVENDEDOR = '0002'"_s), u"0"_s);
    EXPECT_EQ(tela->Estado().Opcao, u"E"_s) << "ready for the next code";
}

TEST_F(CdVendeIntegrado, PesquisaPorNomeEnterMostraOVendedorEEscVolta)
{
    vendedor("0001", "ANA");
    vendedor("0002", "BETO");
    ASSERT_NE(abrir(), nullptr);

    tecla(Qt::Key_F8);
    EXPECT_TRUE(controle(u"PainelPesquisa"_s)->isVisible());
    EXPECT_FALSE(controle(u"PainelDados"_s)->isVisible());
    EXPECT_EQ(focado(), u"Vendedor"_s);
    // Part of the name in lower case is enough: be finds BETO and leaves ANA out.
    digitar(u"Vendedor"_s, u"be"_s);
    clicar(u"btnPesquisar"_s);
    auto* grade = controle<QTableWidget>(u"GridVendedor"_s);
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 0)->text(), u"BETO"_s);
    grade->setFocus();
    // Enter acts on the current row, so one is selected first.
    grade->setCurrentCell(0, 0);
    QApplication::processEvents();
    tecla(Qt::Key_Return);
    EXPECT_TRUE(controle(u"PainelDados"_s)->isVisible());
    EXPECT_EQ(edit(u"CodVendedor"_s)->text(), u"0002"_s);
    EXPECT_EQ(edit(u"Nome"_s)->text(), u"BETO"_s);
    EXPECT_TRUE(tela->Estado().RegistroNaTela);
    // What the search hid is back with the seller.
    for (const QString& c : {u"CGCCPF"_s, u"CodTipoPes"_s, u"MostraTipoPes"_s, u"CodPraca"_s, u"CodRota"_s,
                             u"CodEmpresa"_s, u"CodSupervisor"_s, u"ckMudaPrecoPDV"_s})
        EXPECT_TRUE(controle(c)->isVisible()) << c.toStdString();

    // Esc with the panel up goes back to the data panel; on a shown
    // seller it goes back to the start.
    tecla(Qt::Key_F2);  // not offered on a shown seller
    // Still P, so F2 was ignored and the seller on the screen was not replaced by an empty
    // inclusion.
    EXPECT_EQ(tela->Estado().Opcao, u"P"_s);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(tela->Estado().Opcao.isEmpty());
    EXPECT_TRUE(edit(u"Nome"_s)->text().isEmpty());
    tecla(Qt::Key_F8);
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(controle(u"PainelDados"_s)->isVisible());
    EXPECT_FALSE(controle(u"PainelPesquisa"_s)->isVisible());
    // Leaving the panel without choosing anyone must also bring back the fields the search hides.
    EXPECT_TRUE(controle(u"CGCCPF"_s)->isVisible());
}

TEST_F(CdVendeIntegrado, AListaPassaPeloFiltroDeRotaEPelaPerguntaDosDesativados)
{
    vendedor("0001", "ANA");
    // Inserted directly because vendedor() writes ATIVO as S, and this test needs a deactivated
    // seller.
    banco.executar(u"INSERT INTO VENDEND (CODVENDEDOR, NOME, TIPOVENDEDOR, ATIVO) VALUES ('0002', 'BETO', 'V', 'N')"_s);
    ASSERT_NE(abrir(), nullptr);
    QStringList linhas;
    int impressoes = 0;
    // Takes the place of the printer: it runs the list's body into a SaidaListaCdVende and reports
    // it as printed, so both the content and the number of printings can be checked.
    Registro<listaTexto::Impressor>::Substituicao impressor([&](const TListaTexto& Lista) {
        ++impressoes;
        SaidaListaCdVende saida;
        Lista.Corpo(saida);
        linhas = saida.linhas;
        return listaTexto::Resultado::Impressa;
    });
    QStringList filtros;
    modal = [&filtros](QDialog& D) {
        // Recorded before the test on the size, so the first filter dialog sees size 1 and is
        // cancelled, while later ones are confirmed.
        filtros << D.objectName();
        if (auto* cancelar = D.findChild<QPushButton*>(u"BtCancelar"_s); cancelar && filtros.size() == 1)
            cancelar->click();
        else
            D.findChild<QPushButton*>(u"BtOk"_s)->click();
    };

    // Cancelled at the filter: nothing asked, nothing printed.
    tecla(Qt::Key_F6);
    // The filter did open, which shows that the printing stopped at its Cancel and not earlier.
    EXPECT_EQ(filtros.size(), 1);
    EXPECT_EQ(impressoes, 0);
    EXPECT_TRUE(dialogos.textos().isEmpty());

    // Every route, without the deactivated sellers.
    dialogos.responder(false);
    // The button takes the same path as F6: the filter first, confirmed this time, and then the
    // question.
    clicar(u"BtLista"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja visualizar os vendedores desativados?"_s));
    EXPECT_EQ(impressoes, 1);
    EXPECT_TRUE(linhas.join(u'\n').contains(u"ANA"_s)) << linhas.join(u'\n').toStdString();
    // The answer was No, so the deactivated seller must be missing from the printed lines.
    EXPECT_FALSE(linhas.join(u'\n').contains(u"BETO"_s));
}

TEST_F(CdVendeIntegrado, IncluiPracaAbreOsTerritoriosEMetasAComissaoPorMeta)
{
    vendedor("0001", "ANA");
    ASSERT_NE(abrir(), nullptr);

    tecla(Qt::Key_F2);
    clicar(u"BtIncluiPraca"_s);
    QWidget* pracas = nullptr;
    // The territory register is a child window of the main window and not a modal dialog, so it is
    // looked for among the subwindows.
    for (QMdiSubWindow* s : janela->AreaMdi()->subWindowList())
        if (qobject_cast<TFCdPracTr*>(s->widget()))
            pracas = s->widget();
    ASSERT_NE(pracas, nullptr);
    EXPECT_TRUE(pracas->isVisible());
    pracas->close();
    QApplication::processEvents();
    // Closing the territories may take the focus elsewhere; the main window and the seller screen
    // get it back before more input is sent.
    QApplication::setActiveWindow(janela.get());
    tela->setFocus();
    QApplication::processEvents();
    // Leaves the inclusion, because the consultation that follows starts from an idle screen.
    clicar(u"BtCancelar"_s);

    // Metas, on the seller shown.
    consultar(u"1"_s);
    ASSERT_TRUE(controle(u"btMeta"_s)->isEnabled());
    QString titulo, nome;
    // The locals are captured by reference, which holds because the dialog is handled inside the
    // click, before the test returns.
    modal = [&](QDialog& D) {
        titulo = D.windowTitle();
        if (auto* l = D.findChild<QLabel*>(u"lblNomeVend"_s))
            nome = l->text();
        D.reject();
    };
    clicar(u"btMeta"_s);
    EXPECT_EQ(titulo, u"Cadastro de Comissão por Meta"_s);
    EXPECT_TRUE(nome.contains(u"ANA"_s)) << nome.toStdString();
}

// Switches the goals button to goals by value. The ini file is written in Antes, so it is already
// there when the main window is made.
class CdVendeIntegradoMetasPorValor : public CdVendeIntegrado {
protected:
    void Antes() override
    {
        banco.pasta().escrever(u"MovantaInstalacao.ini"_s, u"[Instalacao]\nMetasVendedorPorValor=S\n"_s);
    }
};

TEST_F(CdVendeIntegradoMetasPorValor, MetasAbreAsMetasPorMesDoVendedorMostrado)
{
    vendedor("0001", "ANA");
    ASSERT_NE(abrir(), nullptr);
    // Confirms that the switch was read; otherwise a wrong window below would be harder to
    // explain.
    EXPECT_TRUE(tela->Estado().MetasPorValor);
    EXPECT_FALSE(tela->Estado().VinculoFornecedor);
    consultar(u"1"_s);
    bool modalAberto = false;
    // Only records that a dialog appeared: under this switch the button must open a child window
    // instead.
    modal = [&modalAberto](QDialog& D) {
        modalAberto = true;
        D.reject();
    };
    clicar(u"btMeta"_s);
    EXPECT_FALSE(modalAberto);
    TFrmCadMetaVend* metas = nullptr;
    for (QMdiSubWindow* s : janela->AreaMdi()->subWindowList())
        if (auto* m = qobject_cast<TFrmCadMetaVend*>(s->widget()))
            metas = m;
    // Asserted, not expected, because the lines below use the pointer.
    ASSERT_NE(metas, nullptr);
    EXPECT_TRUE(metas->isVisible());
    auto* codigo = metas->findChild<QLineEdit*>(u"edtCodVendedor"_s);
    ASSERT_NE(codigo, nullptr);
    // The seller on the screen is handed on, so the goals open already filled with that code.
    EXPECT_EQ(codigo->text(), u"0001"_s);
    EXPECT_FALSE(metas->findChildren<QTableWidget*>().isEmpty());
}

class CdVendeIntegradoRede : public CdVendeIntegrado {
protected:
    // Being an UPDATE, it takes effect only on a PARAPDV row that already exists.
    void Antes() override { banco.executar("UPDATE PARAPDV SET NETWORKMARKETING = 'S'"); }
};

TEST_F(CdVendeIntegradoRede, OBotaoDeComissaoAbreOsNiveisEONivelMostraOsGravados)
{
    vendedor("0003", "CARLA", "R");
    ASSERT_NE(abrir(), nullptr);

    // With no seller on the screen, F3 waits for a code, which Return then looks up.
    tecla(Qt::Key_F3);
    digitar(u"CodVendedor"_s, u"3"_s);
    tecla(Qt::Key_Return);
    EXPECT_EQ(edit(u"Nome"_s)->text(), u"CARLA"_s);
    // The type stored with the seller, R, must come back as the selected one.
    EXPECT_EQ(tela->Tipos().TipoSelecionado(), u"R"_s);
    ASSERT_TRUE(controle(u"btnComissao"_s)->isEnabled());
    // Sets how many levels the commission dialog should offer.
    controle<QSpinBox>(u"Nivel"_s)->setValue(3);

    int niveis = -1;
    modal = [&niveis](QDialog& D) {
        auto* dialogo = qobject_cast<TFNetworkMarketing*>(&D);
        // Returns from the lambda only. niveis then stays at -1 and the comparison with 3 after
        // the click fails as well.
        ASSERT_NE(dialogo, nullptr);
        // Each level has two numeric fields, so three levels give six fields, and 6 / 2 = 3.
        niveis = int(dialogo->findChildren<TNumEdit*>().size()) / 2;
        TNumEdit* valor = D.findChild<TNumEdit*>(u"Valor01"_s);
        valor->setFocus();
        // Only the first level gets a value, yet a row is expected for each of the three.
        QTest::keyClicks(valor, u"5"_s);
        QTest::mouseClick(D.findChild<QPushButton*>(u"btnOk"_s), Qt::LeftButton);
        QApplication::processEvents();
    };
    clicar(u"btnComissao"_s);
    EXPECT_EQ(niveis, 3);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM COMISSAONIVEL WHERE CODVENDEDOR = '0003'"_s), u"3"_s);
    // The level chosen on the seller survives the trip through the dialog.
    EXPECT_EQ(controle<QSpinBox>(u"Nivel"_s)->value(), 3);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
}

}  // namespace teste_registers_partners_screens_cd_vende_integrado_test
