// The billing parameters as the program opens them: the menu item "&Gerais"
// opens one window that fits the 1366×768 desktop on every tab and holds
// every control its engines name; the parameter search, Esc, "&Ok" and the
// document-type button work through the real widgets.
#include "params/parametros_bo.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/sales/screens/cad_tipo_doc.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/controles_cd_pa_fa.h"
#include "registers/settings/controles_cd_pa_fa_campos.h"
#include "registers/settings/controles_cd_pa_fa_formulas.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_settings_screens_cd_pa_fa_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Drives the billing parameters window through its menu action and real key and mouse events, then
// compares widgets, dialog texts and database rows with what each test expects. SetUp writes the
// rows before the base fixture starts, so the window loads known values. Each test obtains the
// window from abrir() and asserts that it is not null before using it. Widgets are reached by name
// through the window's own table of controls, and the TParametrosBO instance is dropped around
// each test so that none is carried over to the next.
class CdPaFaPeloMenu : public JanelaRegistrosTeste {
protected:
    CdPaFaPeloMenu() : JanelaRegistrosTeste({u"Locais1"_s}) {}

    void SetUp() override
    {
        // An UPDATE on an empty table succeeds and changes nothing, so a row must exist before
        // PARAFAT is filled below. The count keeps a table that already has a row from getting a
        // second one.
        for (const char* t : {"PARAFAT", "PARACAD", "PARANF", "PARATLM", "PARAPDV"})
            if (banco.valor(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(t))).toInt() == 0)
                banco.executar(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(QLatin1String(t)));
        // The tests read these values back: 1010001 is shown masked as 10.10.001, and NUMERDP =
        // '10' must survive a refused save. FORMULAPV starts as NULL so that the text typed by a
        // test is the whole formula stored.
        banco.executar("UPDATE PARAFAT SET TIPODOCTONF = 'DP', TIPODOCTOPED = 'PD', NUMERDP = '10', TIPONUMREC = 'D', "
                       "CONTROLESERIE = 'N', TAMANHOSERIAL = 10, CTACXAVDVISTA = '1010001', FORMULAPV = NULL, FORMULAPC = 'MF_PRECONF'");
        // DP and PD are the two types PARAFAT names above. FT gets no row here, and
        // OkComTipoFTNaoGravaNada types it in order to be refused.
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('PD', 'PEDIDO')");
        // Clearing the table first leaves exactly one row, whatever it held before.
        banco.executar("DELETE FROM PARAPESQ");
        banco.executar("INSERT INTO PARAPESQ (CHAVE1, CHAVE2, CHAVE3) VALUES ('Código Produto', 'Referência', "
                       "'Referência Fabricante')");
        JanelaRegistrosTeste::SetUp();
        // Dropped after the base SetUp, so an instance created before or during it does not reach
        // the test.
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        // The base teardown runs first, so the instance still exists for anything that is closed
        // there.
        JanelaRegistrosTeste::TearDown();
        TParametrosBO::destruirInstancia();
    }
    // Gives null when the menu has no such action or when no TFCdPaFa is found open after the
    // trigger. Calling it again with the window already open is how the first test checks that no
    // second one appears.
    TFCdPaFa* abrir()
    {
        QAction* acao = janela->AcaoMenu(u"Locais1"_s);
        if (!acao)
            return nullptr;
        // QAction::trigger() does nothing on a disabled action, so the item is enabled whatever
        // state the menu gave it.
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        // The main window is made active because setFocus() only delivers focus inside the active
        // window, and the tests depend on focus events and on Focado().
        auto* tela = aberta<TFCdPaFa>();
        if (tela)
            QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        return tela;
    }
    template <class W = QWidget>
    static W* controle(TFCdPaFa& Tela, const QString& Nome)
    {
        // The cast also checks the type: a widget that is not a W gives null, just as a null
        // pointer does. The default W accepts any widget.
        return qobject_cast<W*>(Tela.ControlesNomeados().Controle(Nome));
    }
    static QTabWidget* abas(TFCdPaFa& Tela) { return controle<QTabWidget>(Tela, u"PageControl1"_s); }
    // Types Texto over what the field holds.
    static void digitar(QLineEdit* Campo, const QString& Texto)
    {
        // The first key replaces the selection, so no old text is left in front of the new.
        // Typing, unlike setText(), passes through the field's key handling: "ft" typed in
        // TipoDoctoNf becomes "FT".
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
    }
    static void clicar(TFCdPaFa& Tela, const QString& Botao)
    {
        // QAbstractButton is the common base of push and tool buttons, so one helper serves both.
        // Events are processed afterwards so that queued work is done before the caller checks
        // anything.
        QTest::mouseClick(controle<QAbstractButton>(Tela, Botao), Qt::LeftButton);
        QApplication::processEvents();
    }
};

// The opening state is checked before the tabs are visited, since the visits change the current
// tab and would hide a wrong starting one.
TEST_F(CdPaFaPeloMenu, OItemAbreUmaJanelaQueCabeEmCadaAbaComOsControlesDosMotores)
{
    ASSERT_NE(janela->AcaoMenu(u"Locais1"_s), nullptr);
    EXPECT_EQ(janela->AcaoMenu(u"Locais1"_s)->text(), u"&Gerais"_s);
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->objectName(), u"FCdPaFa"_s);
    EXPECT_EQ(tela->windowTitle(), u"Parâmetros de Faturamento"_s);
    EXPECT_EQ(TFCdPaFa::Instancia().data(), tela);
    // An empty string means that no name was missing. For any other result the failure message
    // prints the returned string.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPaFa::Nomes), std::string());
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPaFaFormulas::Todos), std::string());
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesCdPaFaCampos::Nomes), std::string());
    EXPECT_EQ(tela->Texto(u"BtOk"_s), u"&Ok"_s);
    EXPECT_EQ(tela->Texto(u"edtPesquisaParametro"_s), u"Localizar parâmetro..."_s);
    // What the load showed.
    EXPECT_EQ(tela->Texto(u"TipoDoctoNf"_s), u"DP"_s);
    // Texto() gives the bare digits while the widget shows the mask: 1010001 here, 10.10.001 on
    // the next line.
    EXPECT_EQ(tela->Texto(u"CtaCxaVdVista"_s), u"1010001"_s);
    EXPECT_EQ(controle<QLineEdit>(*tela, u"CtaCxaVdVista"_s)->text(), u"10.10.001"_s);
    EXPECT_EQ(tela->Indice(u"PrecoProduto1"_s), 0);

    QTabWidget* pc = abas(*tela);
    // A fatal check, because the loop below reads one caption per tab and legendas.at(i) must stay
    // within the list.
    ASSERT_EQ(pc->count(), catalogoFat::QuantidadeAbas);
    const QStringList legendas = catalogoFat::LegendasAbas();
    for (int i = 0; i < pc->count(); ++i)
        EXPECT_EQ(pc->tabText(i), legendas.at(i)) << i;
    EXPECT_EQ(pc->currentIndex(), catalogoFat::abaGerais);

    // The second trigger must bring back the same window: the child area still counts one.
    abrir();
    EXPECT_EQ(janela->AreaMdi()->subWindowList().size(), 1);
    // As it opens, the window lies inside the child area and no tab of it
    // is cut.
    QWidget* area = janela->AreaMdi()->viewport();
    // The child area wraps the window in a QMdiSubWindow, whose frame and title bar take room too,
    // so it is the outer size that must fit.
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Two sizes are tried: the one it has now and the one it asks for, with the frame added. If
    // the window hints 1000×600 and the frame adds 8×30, then 1008×630 must fit.
    for (const QSize& s : {sub->size(), tela->sizeHint() + (sub->size() - tela->size())}) {
        EXPECT_LE(s.width(), area->width()) << s.width() << " in " << area->width();
        EXPECT_LE(s.height(), area->height()) << s.height() << " in " << area->height();
    }
    for (int i = 0; i < pc->count(); ++i) {
        // The user clicks the tabs offered; a hidden one is shown to be
        // measured.
        if (pc->isTabVisible(i))
            QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(i).center());
        else
            pc->setCurrentIndex(i);
        QApplication::processEvents();
        // For a visible tab this also proves that the click landed on it and was accepted.
        EXPECT_EQ(pc->currentIndex(), i);
        // A page whose contents need more room than the page has would cut its controls. The
        // comparison is made while the page is current, after its layout has settled.
        const QSize minimo = pc->widget(i)->minimumSizeHint();
        EXPECT_LE(minimo.width(), pc->widget(i)->width()) << legendas.at(i).toStdString();
        EXPECT_LE(minimo.height(), pc->widget(i)->height()) << legendas.at(i).toStdString();
    }
    EXPECT_TRUE(cabe(*tela, area->width()));
    EXPECT_LE(tela->minimumSizeHint().height(), area->height());
    // Neither opening, reopening nor walking through the tabs may raise a dialog. Any text found
    // is printed with the failure.
    EXPECT_THAT(dialogos.textos(), IsEmpty())
        << dialogos.textos().join(u" | "_s).toStdString();
}

// One query is run forwards with F3, forwards again with Enter and backwards with F2. It has a
// single match, so the second forward search must run out.
TEST_F(CdPaFaPeloMenu, F3AchaALegendaEmOutraAbaEEnterProcuraAdiante)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* pesquisa = controle<QLineEdit>(*tela, u"edtPesquisaParametro"_s);
    pesquisa->setFocus();
    QApplication::processEvents();
    // Entering the box takes the prompt away.
    EXPECT_EQ(pesquisa->text(), QString());
    // The box is empty by now, so these keys make up the whole query.
    QTest::keyClicks(pesquisa, u"controle LOTE"_s);
    QTest::keyClick(pesquisa, Qt::Key_F3);
    QApplication::processEvents();
    // A match switches to the tab that holds the control and also moves the focus to it.
    EXPECT_EQ(abas(*tela)->currentIndex(), catalogoFat::abaLotes);
    EXPECT_EQ(tela->Focado(), u"ControleLote"_s);

    // The match took the focus away, so the box needs it back before it can receive Enter. The
    // query is still in it and the search goes on past ControleLote.
    pesquisa->setFocus();
    QTest::keyClick(pesquisa, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"A pesquisa foi concluída. Não foi encontrado mais nenhum parâmetro."_s))
        << dialogos.textos().join(u" | "_s).toStdString();

    // F2 goes backwards from the end and finds it again.
    abas(*tela)->setCurrentIndex(catalogoFat::abaGerais);
    pesquisa->setFocus();
    QTest::keyClick(pesquisa, Qt::Key_F2);
    QApplication::processEvents();
    // The general tab was current before F2, so this index cannot be a leftover of the first
    // search.
    EXPECT_EQ(abas(*tela)->currentIndex(), catalogoFat::abaLotes);
    EXPECT_EQ(tela->Focado(), u"ControleLote"_s);
}

TEST_F(CdPaFaPeloMenu, EscNumCampoFechaAJanela)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* convenio = controle<QLineEdit>(*tela, u"Convenio"_s);
    convenio->setFocus();
    QApplication::processEvents();
    QTest::keyClick(convenio, Qt::Key_Escape);
    // Deferred deletions are not certain to run in processEvents() when no event loop is running,
    // so they are delivered explicitly. After this, tela and convenio may point to destroyed
    // objects and must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    // Instancia() is a guarded pointer, so null shows that the window was destroyed and not merely
    // hidden.
    EXPECT_TRUE(TFCdPaFa::Instancia().isNull());
    EXPECT_EQ(aberta<TFCdPaFa>(), nullptr);
}

// Esc in the lists beside the document types and the cash accounts clears
// the code and moves on, and the window stays open.
TEST_F(CdPaFaPeloMenu, EscNasListasDeTiposEContasLimpaOCodigoEAJanelaFica)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // Each row gives the list that receives Esc, the code field it must clear and the field that
    // must get the focus next. A null Destino leaves the focus unchecked. MostraContaCxa goes back
    // to its own code field, so its last two columns are equal.
    const struct {
        const char16_t* Lista;
        const char16_t* Codigo;
        const char16_t* Destino;
    } casos[] = {
        {u"MostraTipoDocNf", u"TipoDoctoNf", u"TipoDoctoPed"},
        {u"MostraTipoDocPed", u"TipoDoctoPed", u"CtaCxaVdVista"},
        {u"MostraContaCxa", u"CtaCxaVdVista", u"CtaCxaVdVista"},
        {u"MostraContaCxa2", u"CtaCxaVdPre", nullptr},
    };
    for (const auto& c : casos) {
        const QString lista = QString::fromUtf16(c.Lista);
        const QString codigo = QString::fromUtf16(c.Codigo);
        // The field is filled first so that clearing it can be seen. CtaCxaVdPre gets 1010001 and
        // the other rows get DP, even CtaCxaVdVista, because here the value only has to be
        // non-empty.
        tela->DefinirTexto(codigo, codigo == u"CtaCxaVdPre"_s ? u"1010001"_s : u"DP"_s);
        QWidget* w = controle(*tela, lista);
        ASSERT_NE(w, nullptr) << lista.toStdString();
        w->setFocus();
        QApplication::processEvents();
        QTest::keyClick(w, Qt::Key_Escape);
        // If Esc had closed the window, its deletion would happen here, in the row that caused it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // Fatal because the following lines and rows go on using tela, which would be dangling if
        // the window were gone.
        ASSERT_FALSE(TFCdPaFa::Instancia().isNull()) << lista.toStdString();
        EXPECT_EQ(tela->Texto(codigo), QString()) << lista.toStdString();
        if (c.Destino)
            EXPECT_EQ(tela->Focado(), QString::fromUtf16(c.Destino)) << lista.toStdString();
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
}

// A valid change and a refused one are saved together, to show that the refusal holds back both.
TEST_F(CdPaFaPeloMenu, OkComTipoFTNaoGravaNada)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* duplicata = controle<QLineEdit>(*tela, u"NumerDp"_s);
    // This number is acceptable by itself. If the save wrote fields one by one, 99 would replace
    // the seeded 10.
    digitar(duplicata, u"99"_s);
    auto* tipo = controle<QLineEdit>(*tela, u"TipoDoctoNf"_s);
    digitar(tipo, u"ft"_s);
    EXPECT_EQ(tipo->text(), u"FT"_s);
    clicar(*tela, u"BtOk"_s);

    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Tipo de documento para Nf não encontrado.\r\nAs alterações não serão salvas."_s))
        << dialogos.textos().join(u" | "_s).toStdString();
    // The refused type is erased and its field gets the focus, and Ok stays enabled so the user
    // can correct it and try again.
    EXPECT_EQ(tipo->text(), QString());
    EXPECT_EQ(tela->Focado(), u"TipoDoctoNf"_s);
    EXPECT_TRUE(tela->Habilitado(u"BtOk"_s));
    // The database still holds the values from SetUp. They are trimmed because a fixed-width
    // column pads its text with blanks.
    EXPECT_EQ(banco.valor("SELECT TIPODOCTONF FROM PARAFAT").toString().trimmed(), u"DP"_s);
    EXPECT_EQ(banco.valor("SELECT NUMERDP FROM PARAFAT").toString().trimmed(), u"10"_s);
}

TEST_F(CdPaFaPeloMenu, OkGravaOsParametrosEAsFormulasNumaVez)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    IItemMenuAcesso* raiz = janela->MenuRaiz();
    ASSERT_NE(raiz, nullptr);
    // The user's menu must not be first before the save, otherwise the same check at the end would
    // pass without anything having been rebuilt.
    ASSERT_NE(raiz->Items(0)->Caption(), QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu));
    abas(*tela)->setCurrentIndex(catalogoFat::abaSugestaoVenda);
    QApplication::processEvents();
    // The tab puts the focus in its formula.
    EXPECT_EQ(tela->Focado(), u"FormulaPV"_s);
    QTest::keyClicks(controle<QPlainTextEdit>(*tela, u"FormulaPV"_s), u"custo * 2"_s);
    // Back to the general tab, since a field on a hidden page cannot take the focus that digitar()
    // asks for.
    abas(*tela)->setCurrentIndex(catalogoFat::abaGerais);
    QApplication::processEvents();
    digitar(controle<QLineEdit>(*tela, u"CtaCxaVdVista"_s), u"1010002"_s);
    clicar(*tela, u"BtOk"_s);

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Alterações salvas com sucesso.\r\nAs mesmas terão efeito quando o "
                                               u"sistema for reiniciado."_s))
        << dialogos.textos().join(u" | "_s).toStdString();
    // The formula typed in lower case is stored in capitals: "custo * 2" becomes "CUSTO * 2".
    EXPECT_EQ(banco.valor("SELECT FORMULAPV FROM PARAFAT").toString(), u"CUSTO * 2"_s);
    // The account is stored as its digits, without the mask's dots.
    EXPECT_EQ(banco.valor("SELECT CTACXAVDVISTA FROM PARAFAT").toString().trimmed(), u"1010002"_s);
    // A successful save leaves this same window open.
    EXPECT_EQ(TFCdPaFa::Instancia().data(), tela);
    // The user's own menu is built again at the top of the main menu.
    EXPECT_EQ(raiz->Items(0)->Caption(), QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu));
}

TEST_F(CdPaFaPeloMenu, OBotaoDoTipoDeDocumentoAbreOCadastro)
{
    TFCdPaFa* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(*tela, u"SpeedButton1"_s);
    // The register is looked up by type among the open windows, so a button that opened another
    // one would fail here.
    EXPECT_NE(aberta<TCadTipoDoc>(), nullptr);
    EXPECT_THAT(dialogos.textos(), IsEmpty())
        << dialogos.textos().join(u" | "_s).toStdString();
}

}  // namespace teste_registers_settings_screens_cd_pa_fa_test
