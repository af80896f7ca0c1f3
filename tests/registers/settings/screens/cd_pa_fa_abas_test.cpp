// The billing parameters' tabs "Outros", "Cliente", "Notas Fiscais",
// "Integração B2B" and the note of "Preço de Custo Sem Imp. Recuperáveis"
// as the form builds them: every control of the catalogue and of the field
// rules on those tabs, of the right kind, with its items; each page fits the
// form; labels, buttons and bevels follow their fields; the search-order and
// decimals fields keep only the digits the rules accept.
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_screens_cd_pa_fa_abas_test {

using namespace Qt::Literals::StringLiterals;

// Drives the real form through its named controls and checks what it builds and how it reacts.
// Each test first calls abrir, which creates the form in tela for a given user. Every lookup
// helper dereferences tela, so none may be called before that. Tests reach controls by name and
// pages by tab caption, change state through the form's own calls or simulated keys, then read the
// widgets back. The parameters singleton is shared between tests, so it is discarded both before
// and after each one.
class CdPaFaAbas : public JanelaRegistrosTeste {
protected:
    CdPaFaAbas() : JanelaRegistrosTeste({}) {}

    void SetUp() override
    {
        // Only an empty table gets a row, so an existing one is neither duplicated nor
        // overwritten. This runs before the base setup, so banco has to be usable by then.
        if (banco.valor("SELECT COUNT(*) FROM PARAFAT").toInt() == 0)
            banco.executar("INSERT INTO PARAFAT (GERARCXAPRE) VALUES ('S')");
        JanelaRegistrosTeste::SetUp();
        // Keeps a parameters object left by an earlier test from being used by this one.
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override
    {
        // The form goes first, so it never outlives the base fixture's environment or the
        // parameters object.
        tela.reset();
        JanelaRegistrosTeste::TearDown();
        TParametrosBO::destruirInstancia();
    }
    // Opens the form as the given user and leaves it shown and laid out. The returned reference,
    // and any control pointer taken from the form, is valid only until tela is reset or abrir is
    // called again.
    TFCdPaFa& abrir(const QString& Usuario = u"JOAO"_s)
    {
        // Set before the form is constructed, because what it shows depends on who is logged in.
        ValoresLogin().UsuarioLogado = Usuario;
        // The new form is constructed before the assignment destroys the old one, so tests that
        // open it more than once reset tela in between to avoid having two alive.
        tela = std::make_unique<TFCdPaFa>();
        tela->resize(1000, 640);
        tela->show();
        // Lets the pending show and layout events run, so that geometry and visibility read
        // afterwards are settled.
        QApplication::processEvents();
        return *tela;
    }
    // Finds a control by name and casts it to the wanted class. A control of another class gives
    // null just as a missing one does, so a null result alone doesn't tell which happened.
    template <class W = QWidget>
    W* controle(const QString& Nome) const
    {
        return qobject_cast<W*>(tela->ControlesNomeados().Controle(Nome));
    }
    QWidget* pagina(const QString& Aba) const
    {
        // Captions are compared exactly, accents included. A caption that matches no tab gives
        // null, which callers must check before using the page.
        auto* abas = controle<QTabWidget>(u"PageControl1"_s);
        for (int i = 0; i < abas->count(); ++i)
            if (abas->tabText(i) == Aba)
                return abas->widget(i);
        return nullptr;
    }
    void mostrarAba(const QString& Aba) const
    {
        // Widgets on a page that isn't current report themselves as not visible, so tests that
        // call isVisible or set the focus bring the page forward first.
        controle<QTabWidget>(u"PageControl1"_s)->setCurrentWidget(pagina(Aba));
        QApplication::processEvents();
    }
    // The label standing for a control.
    QLabel* rotuloDe(const QString& Nome) const
    {
        // The link is the label's buddy, not its position or text. The name must belong to an
        // existing control, since a null here would match a label that has no buddy.
        QWidget* c = controle(Nome);
        for (QLabel* l : tela->findChildren<QLabel*>())
            if (l->buddy() == c)
                return l;
        return nullptr;
    }

    std::unique_ptr<TFCdPaFa> tela;
};

// These must equal the tab captions letter for letter, because pagina searches by them.
const QStringList kAbasCdPaFaAbasTeste = {u"Outros"_s, u"Cliente"_s, u"Notas Fiscais"_s, u"Integração B2B"_s,
                                          u"Preço de Custo Sem Imp. Recuperáveis"_s};

TEST_F(CdPaFaAbas, CadaParametroDoCatalogoEstaNaSuaAbaEOsControlesDasRegrasTambem)
{
    abrir();
    for (const catalogoFat::TParametro& p : catalogoFat::Parametros()) {
        // Relies on the order of the tab numbers: those below abaOutros are left out, and so is
        // the cost price tab, whose note is checked further down.
        if (p.Aba < catalogoFat::abaOutros || p.Aba == catalogoFat::abaPrecoSemImposto)
            continue;
        const QString nome = catalogoFat::Texto(p.Controle);
        QWidget* c = controle(nome);
        // Stops the test here because the next check needs the control, whereas a wrong page is
        // only recorded and the loop goes on.
        ASSERT_NE(c, nullptr) << nome.toStdString();
        // The tab number also indexes the list of captions. Any depth of nesting counts, so a
        // control inside a group or panel of the page passes.
        EXPECT_TRUE(pagina(catalogoFat::LegendasAbas().at(p.Aba))->isAncestorOf(c)) << nome.toStdString();
    }

    // The controls the field rules act on, by kind.
    const struct {
        const char16_t* Nome;
        // Checked with inherits, so a class derived from the named one is accepted too.
        const char* Tipo;
        int Tamanho;  // a field's maximum length (0: any)
    } casos[] = {
        {u"Codigo", "QLineEdit", 1},
        {u"Referencia", "QLineEdit", 1},
        {u"Fabricante", "QLineEdit", 1},
        {u"CodTVenda", "QLineEdit", 4},
        {u"CodTpVendaInterior", "QLineEdit", 4},
        {u"CodTpVendaOutras", "QLineEdit", 4},
        {u"edtDiasBloqCancelamento", "QLineEdit", 3},
        {u"ClienteAv", "QLineEdit", 8},
        {u"EVenda", "QLineEdit", 100},
        {u"EDevTrans", "QLineEdit", 100},
        {u"DecimaisQtdeEnt", "QLineEdit", 1},
        {u"DecimaisVlrEnt", "QLineEdit", 1},
        {u"DecimaisPrecoDigNf", "QLineEdit", 1},
        {u"DECIMAISQTDEDIGNF", "QLineEdit", 1},
        {u"edtCaminhoVersoes", "QLineEdit", 250},
        {u"MostraTVenda", "QComboBox", 0},
        {u"MostraTpVendaInterior", "QComboBox", 0},
        {u"MostraTpVendaOutras", "QComboBox", 0},
        {u"btnCaminhoVersoes", "QPushButton", 0},
        {u"btnLiberaDownGrade", "QPushButton", 0},
        {u"BitBtn1", "QPushButton", 0},
        {u"BitBtn2", "QPushButton", 0},
        {u"BtVenda", "QPushButton", 0},
        {u"BtDevTrans", "QPushButton", 0},
        {u"PnlInfo", "QFrame", 0},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.Nome);
        QWidget* w = controle(nome);
        ASSERT_NE(w, nullptr) << nome.toStdString();
        EXPECT_TRUE(w->inherits(c.Tipo)) << nome.toStdString();
        // The length is compared only for line edits with a size above 0. CodTVenda must allow
        // exactly 4 characters, while MostraTVenda, a combo box with 0, skips the check.
        if (auto* e = qobject_cast<QLineEdit*>(w); e && c.Tamanho > 0) {
            EXPECT_EQ(e->maxLength(), c.Tamanho) << nome.toStdString();
        }
    }
    EXPECT_EQ(controle<QPushButton>(u"btnCaminhoVersoes"_s)->text(), u"..."_s);
    EXPECT_EQ(controle<QPushButton>(u"BtVenda"_s)->text(), u"..."_s);
    EXPECT_EQ(controle<QPushButton>(u"BtDevTrans"_s)->text(), u"..."_s);
    EXPECT_EQ(controle<QPushButton>(u"btnLiberaDownGrade"_s)->text(), u"Liberar Downgrade"_s);

    // The explanation panel starts hidden, read-only, with its heading.
    auto* info = controle(u"PnlInfo"_s);
    // isHidden asks about the panel itself. isVisible would also be false merely because its page
    // isn't the current tab, and would prove nothing.
    EXPECT_TRUE(info->isHidden());
    EXPECT_EQ(info->geometry().topLeft(), QPoint(176, 165));
    auto* texto = info->findChild<QPlainTextEdit*>();
    ASSERT_NE(texto, nullptr);
    EXPECT_TRUE(texto->isReadOnly());
    EXPECT_TRUE(texto->toPlainText().startsWith(u"Configuração do parâmetro \"Obrigar preenchimento no PDV/PV\""_s));
    EXPECT_TRUE(info->isAncestorOf(controle(u"BitBtn2"_s)));

    // The note is recognised by its opening words, and its ending is then checked separately.
    QLabel* nota = nullptr;
    for (QLabel* l : pagina(u"Preço de Custo Sem Imp. Recuperáveis"_s)->findChildren<QLabel*>())
        if (l->text().startsWith(u"As fórmulas configuradas acima serão utilizadas apenas"_s))
            nota = l;
    ASSERT_NE(nota, nullptr);
    EXPECT_TRUE(nota->text().endsWith(u"\"Pço de custo s/ imposto recuperável\"."_s));
}

TEST_F(CdPaFaAbas, OsGruposTemOsItensDoCatalogo)
{
    abrir();
    const struct {
        const char16_t* Nome;
        // Order and count matter, not just content: the lists are compared whole, so swapping
        // "Código" and "Descrição" would fail.
        QStringList Itens;
    } casos[] = {
        {u"ChecaLimiteCliente", {u"Não conferir"_s, u"Pedir senha"_s, u"Proibir"_s}},
        {u"rdgReceitasOftalmologicas", {u"Cad. clientes"_s, u"PDV"_s}},
        {u"rdgOrdenaGradePor", {u"Código"_s, u"Descrição"_s}},
        {u"ConfGradeEntNF", {u"Selecionar grade antes de lançar qtde"_s, u"Selecionar somente qtde"_s}},
        {u"GeraNFClienteAv", {u"Sim"_s, u"Não"_s}},
        {u"PesoPorNota", {u"Automático"_s, u"Manual"_s}},
        {u"TipoTotalPedidos", {u"Pessimista"_s, u"Otimista"_s}},
        {u"GravaPrincipalFornecEntProd", {u"Sim"_s, u"Pedir confirmação"_s, u"Não"_s}},
        {u"rdgDefinirPadraoAltItens", {u"Desmarcado"_s, u"Marcado"_s}},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.Nome);
        auto* g = controle<TRadioGroup>(nome);
        ASSERT_NE(g, nullptr) << nome.toStdString();
        QStringList itens;
        for (int i = 0; i < g->Count(); ++i)
            itens << g->Botao(i)->text();
        EXPECT_EQ(itens, c.Itens) << nome.toStdString();
    }
}

TEST_F(CdPaFaAbas, CadaPaginaCabeNoFormulario)
{
    // The form is about 1000×640; its tab bar, frame and the bottom panel
    // (buttons and parameter search) take the rest. The administrator's
    // versions folder has the downgrade release beside it.
    constexpr int largura = 1000 - 24;
    // Leaves 976 by 530 pixels for a page.
    constexpr int altura = 640 - 110;
    for (const QString& usuario : {u"ADMIN"_s, u"JOAO"_s}) {
        abrir(usuario);
        for (const QString& aba : kAbasCdPaFaAbasTeste) {
            QWidget* p = pagina(aba);
            ASSERT_NE(p, nullptr) << aba.toStdString();
            // The smallest size the page's layout can accept, which can be read without making the
            // page current. A larger value would force the form to grow or clip its contents.
            const QSize s = p->minimumSizeHint();
            EXPECT_LE(s.width(), largura) << usuario.toStdString() << " " << aba.toStdString() << " " << s.width()
                                          << "x" << s.height();
            EXPECT_LE(s.height(), altura) << usuario.toStdString() << " " << aba.toStdString() << " " << s.width()
                                          << "x" << s.height();
        }
        // Closes this user's form before the next one is built.
        tela.reset();
    }
}

TEST_F(CdPaFaAbas, RotulosBotoesEBiselesSeguemSeuCampo)
{
    abrir();
    mostrarAba(u"Outros"_s);
    for (const QString& campo : {u"TamSer"_s, u"CodTVenda"_s, u"edtDiasBloqCancelamento"_s, u"DtBloqueio"_s,
                                 u"EVenda"_s, u"EDevTrans"_s, u"DecimaisQtdeEnt"_s, u"ValidadeCadastro"_s}) {
        QLabel* rotulo = rotuloDe(campo);
        ASSERT_NE(rotulo, nullptr) << campo.toStdString();
        // Disabling and then enabling tests both directions whatever the initial state, and leaves
        // the field enabled for the checks that follow.
        tela->Habilitar(campo, false);
        EXPECT_FALSE(rotulo->isEnabled()) << campo.toStdString();
        tela->Habilitar(campo, true);
        EXPECT_TRUE(rotulo->isEnabled()) << campo.toStdString();
    }
    EXPECT_EQ(rotuloDe(u"TamSer"_s)->text(), u"Tamanho Serial"_s);

    // The sale-type list and the label files' buttons go with their field.
    for (const auto& [campo, seguidor] : {std::pair{u"CodTVenda"_s, u"MostraTVenda"_s},
                                          std::pair{u"CodTpVendaInterior"_s, u"MostraTpVendaInterior"_s},
                                          std::pair{u"EVenda"_s, u"BtVenda"_s},
                                          std::pair{u"EDevTrans"_s, u"BtDevTrans"_s}}) {
        // Only the field is named in the call, so a change in the follower shows that the form
        // itself links the two.
        tela->Habilitar(campo, false);
        EXPECT_FALSE(controle(seguidor)->isEnabled()) << seguidor.toStdString();
        tela->Habilitar(campo, true);
        EXPECT_TRUE(controle(seguidor)->isEnabled()) << seguidor.toStdString();
    }

    // Outside the Federal District the default of the items' option goes
    // with its label and its two bevels.
    mostrarAba(u"Notas Fiscais"_s);
    QWidget* notas = pagina(u"Notas Fiscais"_s);
    // The bevels are looked up by object name within the page, not through the form's table of
    // named controls.
    auto* bevel1 = notas->findChild<QFrame*>(u"bvlServPrestado1"_s);
    auto* bevel2 = notas->findChild<QFrame*>(u"bvlServPrestado2"_s);
    ASSERT_NE(bevel1, nullptr);
    ASSERT_NE(bevel2, nullptr);
    tela->Mostrar(u"rdgDefinirPadraoAltItens"_s, false);
    EXPECT_TRUE(rotuloDe(u"rdgDefinirPadraoAltItens"_s)->isHidden());
    EXPECT_TRUE(bevel1->isHidden());
    EXPECT_TRUE(bevel2->isHidden());
    tela->Mostrar(u"rdgDefinirPadraoAltItens"_s, true);
    // isVisible is true only if the page is showing as well, which is why the tab was selected
    // beforehand.
    EXPECT_TRUE(rotuloDe(u"rdgDefinirPadraoAltItens"_s)->isVisible());
    EXPECT_TRUE(bevel1->isVisible());

    // Without the optical prescriptions the panel of grids moves up.
    mostrarAba(u"Outros"_s);
    // Shown explicitly so that the position measured below includes the group, whatever the form
    // started with.
    tela->Mostrar(u"rdgReceitasOftalmologicas"_s, true);
    QApplication::processEvents();
    QWidget* grade = controle(u"ControleGrade"_s);
    // Measured in page coordinates, since the panel's own y is relative to its immediate parent
    // and might not change when a container moves.
    const int antes = grade->mapTo(pagina(u"Outros"_s), QPoint()).y();
    tela->Mostrar(u"rdgReceitasOftalmologicas"_s, false);
    QApplication::processEvents();
    // The y axis grows downwards, so a smaller value means the panel has moved up.
    EXPECT_LT(grade->mapTo(pagina(u"Outros"_s), QPoint()).y(), antes);
}

TEST_F(CdPaFaAbas, OrdemDePesquisaEDecimaisAceitamApenasSeusDigitos)
{
    abrir();
    mostrarAba(u"Outros"_s);
    const struct {
        const char16_t* Campo;
        const char16_t* Digitado;
        // What remains after typing. "x0" leaves Codigo empty because both characters are refused,
        // while "a1" leaves "1" in DecimaisPrecoDigNf because only the letter is dropped.
        const char16_t* Fica;
    } casos[] = {
        {u"Codigo", u"x0", u""}, {u"Codigo", u"2", u"2"},      {u"Referencia", u"4", u""},
        {u"Fabricante", u"3", u"3"}, {u"DecimaisQtdeEnt", u"0", u""}, {u"DecimaisVlrEnt", u"4", u"4"},
        {u"DECIMAISQTDEDIGNF", u"5", u""}, {u"DecimaisPrecoDigNf", u"a1", u"1"},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.Campo);
        auto* campo = controle<QLineEdit>(nome);
        // Case is ignored because DECIMAISQTDEDIGNF is written in capitals and belongs to the same
        // tab as the other decimals fields.
        mostrarAba(nome.startsWith(u"Decimais"_s, Qt::CaseInsensitive) ? u"Notas Fiscais"_s : u"Outros"_s);
        // These fields hold one character, so a value already there would block the typing and
        // hide the result.
        campo->clear();
        campo->setFocus();
        QTest::keyClicks(campo, QString::fromUtf16(c.Digitado));
        EXPECT_EQ(campo->text(), QString::fromUtf16(c.Fica)) << nome.toStdString();
        // The key filter must still let editing keys through: an accepted digit is erased, and a
        // field that refused everything just stays empty.
        QTest::keyClick(campo, Qt::Key_Backspace);
        EXPECT_EQ(campo->text(), QString()) << nome.toStdString();
    }
}

TEST_F(CdPaFaAbas, ADataDeBloqueioGuardaSuasBarrasEVaziaLeAMascaraVazia)
{
    abrir();
    mostrarAba(u"Outros"_s);
    auto* data = controle<QLineEdit>(u"DtBloqueio"_s);
    // An empty date reads as ten characters, blanks with both slashes in place, not as an empty
    // string.
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"  /  /    "_s);
    data->setFocus();
    data->setCursorPosition(0);
    // The letter is dropped and the digits pass over the slashes, so the eight digits left give
    // 01/02/2024.
    QTest::keyClicks(data, u"01a022024"_s);
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"01/02/2024"_s);
    // Two backspaces blank the last two year digits without shortening the text.
    QTest::keyClick(data, Qt::Key_Backspace);
    QTest::keyClick(data, Qt::Key_Backspace);
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"01/02/20  "_s);
    // Position 3 is the first month digit. Typing there replaces the 0 instead of inserting, so 02
    // becomes 12 and the year stays put.
    data->setCursorPosition(3);
    QTest::keyClicks(data, u"1"_s);
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"01/12/20  "_s);
    // Selects the two month digits; cutting them leaves blanks between the slashes.
    data->setSelection(3, 2);
    QTest::keyClick(data, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"01/  /20  "_s);
    // The selection covers the slashes too, yet they must survive the deletion.
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), u"  /  /    "_s);
    // What the parameters set is shown as set; anything else is put in
    // the date's places.
    for (const auto& [posto, le] : {std::pair{u"15/03/2025"_s, u"15/03/2025"_s},
                                    std::pair{u"  /  /    "_s, u"  /  /    "_s}, std::pair{QString(), u"  /  /    "_s},
                                    std::pair{u"15032025"_s, u"15/03/2025"_s}}) {
        // Setting an empty string reads back as the blank mask, and 15032025 gains its slashes to
        // become 15/03/2025.
        tela->DefinirTexto(u"DtBloqueio"_s, posto);
        EXPECT_EQ(tela->Texto(u"DtBloqueio"_s), le) << posto.toStdString();
    }
}

TEST_F(CdPaFaAbas, SoOAdministradorLiberaODowngradeOsDemaisTemOCaminhoMaisLargo)
{
    for (const auto& [usuario, admin] : {std::pair{u"ADMIN"_s, true}, std::pair{u"JOAO"_s, false}}) {
        abrir(usuario);
        EXPECT_EQ(tela->Visivel(u"btnLiberaDownGrade"_s), admin) << usuario.toStdString();
        // Compares two truths: the width must be exactly 500 for JOAO and anything but 500 for
        // ADMIN, whose row also holds the downgrade button.
        EXPECT_EQ(controle(u"edtCaminhoVersoes"_s)->width() == 500, !admin) << usuario.toStdString();
        tela.reset();
    }
}

}  // namespace teste_registers_settings_screens_cd_pa_fa_abas_test
