// The description editors driven through their widgets: the source frame's
// tag buttons and its preview dialog, and the visual editor's toolbar with
// the HTML it hands back (as it came when unedited, plain inline HTML once
// edited, embedded pictures labelled by their bytes).
#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "registers/ecommerce/screens/frame_edicao_html.h"
#include "registers/ecommerce/screens/frame_insercao_codigo_html.h"
#include "registers/ecommerce/screens/frm_html_editor.h"
#include "registers/ecommerce/screens/popup_edicao_html.h"
#include "support/dialogos_roteirizados.h"
#include "support/pasta_temporaria.h"

#include <QApplication>
#include <QColorDialog>
#include <QKeyEvent>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace teste_registers_ecommerce_screens_editores_html_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace Qt::Literals::StringLiterals;

namespace {

// toStdString yields UTF-8, which matches the encoding of the expected literals and lets a failed
// comparison print readable text.
std::string s(const QString& Texto)
{
    return Texto.toStdString();
}

// Types the text into the control as key presses carrying it.
void digitarTexto(QWidget* Controle, const QString& Texto)
{
    // One press goes out per QChar, with an unknown key and no modifier, so the control has just
    // the event's text to go by. sendEvent delivers at once and does not take ownership, which is
    // why the event may live on the stack and the text is in place on return.
    for (const QChar c : Texto) {
        QKeyEvent pressionada(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(Controle, &pressionada);
    }
}

// The user of the dialogs the editors open: the colour dialog takes the
// colour queued (none: cancelled), an input box the text queued (none:
// cancelled), the preview dialog runs Preview.
class EditoresHtml : public ::testing::Test {
public:
    void SetUp() override
    {
        // The lambda stands in for running a dialog modally: it fills the dialog and returns the
        // result code, so no test waits for a person. It captures this, which is why TearDown has
        // to replace it before the fixture is destroyed.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (auto* cor = qobject_cast<QColorDialog*>(&d)) {
                // Recorded before the answer is looked at, so a cancelled dialog is listed as
                // well.
                nomesCores.push_back(cor->objectName());
                // The local pointer cor hides the member of the same name here, hence this->cor
                // for the queued colour.
                if (!this->cor)
                    return int(QDialog::Rejected);
                cor->setCurrentColor(*this->cor);
                cor->accept();
                return cor->result();
            }
            if (d.objectName() == "InputBox"_L1) {
                // Like the colour names, the title is kept even when the box is then cancelled.
                titulos.push_back(d.windowTitle());
                if (!resposta) {
                    d.reject();
                    return int(QDialog::Rejected);
                }
                // The text goes in before accept(), so the box already holds it when it closes.
                d.findChild<QLineEdit*>(u"Valor"_s)->setText(*resposta);
                d.accept();
                return int(QDialog::Accepted);
            }
            if (auto* previa = qobject_cast<TFPopupEdicaoHTML*>(&d))
                return Previa(*previa);
            // An unforeseen dialog fails the test without stopping it; the Rejected that follows
            // lets the calling code carry on as after a cancel.
            ADD_FAILURE() << "unexpected dialog " << d.objectName().toStdString();
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        // Both registrations may hold lambdas that refer to the fixture or to a test's local
        // variables, so empty ones take their place before those go away.
        Registro<dialogoModal::Executor>::registrar({});
        Registro<dialogoArquivo::Abridor>::registrar({});
    }

    static void clicar(QWidget* Dono, const char* Nome)
    {
        // findChild searches the whole tree below Dono, so buttons inside nested frames are found
        // too. When the name is missing, ASSERT_NE leaves this helper alone; the test itself runs
        // on with the failure recorded.
        auto* b = Dono->findChild<QToolButton*>(QLatin1String(Nome));
        ASSERT_NE(b, nullptr) << Nome;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Selects the characters [Inicio, Fim) of the memo.
    static void selecionar(QPlainTextEdit* Memo, int Inicio, int Fim)
    {
        // textCursor() hands out a copy, so the selection takes effect only with setTextCursor.
        // The first setPosition moves the anchor too and the second leaves it behind; equal
        // positions therefore place the cursor without selecting anything.
        QTextCursor c = Memo->textCursor();
        c.setPosition(Inicio);
        c.setPosition(Fim, QTextCursor::KeepAnchor);
        Memo->setTextCursor(c);
    }

    DialogosRoteirizados dialogos;
    // The colour and the text below are not used up by a dialog: each stays for the next one until
    // a test changes it or calls reset() to get a cancel.
    std::optional<QColor> cor;
    std::optional<QString> resposta;
    QStringList titulos;
    QStringList nomesCores;
    // Cancels by default; a test that cares about the preview puts its own function here before
    // clicking.
    std::function<int(TFPopupEdicaoHTML&)> Previa = [](TFPopupEdicaoHTML&) { return int(QDialog::Rejected); };
};

// --- The source editor -------------------------------------------------

TEST_F(EditoresHtml, BotoesEnvolvemASelecaoOuEntramNoCursor)
{
    struct Caso {
        const char* botao;
        int inicio, fim;  // the selection in "Caneta azul"
        const char* esperado;
    };
    // Positions count from 0 in the 11 characters of "Caneta azul": 6 is just after "Caneta", 7 to
    // 11 covers "azul", and 0 to 11 the whole text. The first case has an empty selection, so the
    // pair of tags lands at the cursor with nothing between.
    const Caso casos[] = {
        {"btNegrito", 6, 6, "Caneta<b></b> azul"},
        {"btNegrito", 7, 11, "Caneta <b>azul</b>"},
        {"btItalico", 0, 6, "<i>Caneta</i> azul"},
        {"btSublinhado", 7, 11, "Caneta <u>azul</u>"},
        {"btParagrafo", 0, 11, "<p>Caneta azul</p>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        // A new frame for each case keeps the tags and the selection of one from reaching the
        // next.
        TFrameEdicaoHtml frame;
        frame.SetTexto(u"Caneta azul"_s);
        selecionar(frame.meHTML, c.inicio, c.fim);
        clicar(&frame, c.botao);
        EXPECT_EQ(s(frame.Texto()), s(QLatin1String(c.esperado)));
    }
}

TEST_F(EditoresHtml, CorLinkEImagemPelosDialogos)
{
    TFrameEdicaoHtml frame;
    frame.SetTexto(u"azul"_s);
    selecionar(frame.meHTML, 0, 4);
    cor = QColor(255, 0, 0);
    clicar(&frame, "btCorFonte");
    // The colour is written as # and upper-case hexadecimal pairs: 255, 0, 0 gives #FF0000.
    EXPECT_EQ(s(frame.Texto()), s(u"<span style=\"color: #FF0000\">azul</span>"_s));
    EXPECT_THAT(nomesCores, ElementsAre(u"dlgCor"_s));

    // A cancelled colour dialog writes nothing.
    cor.reset();
    clicar(&frame, "btCorFonte");
    EXPECT_EQ(s(frame.Texto()), s(u"<span style=\"color: #FF0000\">azul</span>"_s));

    frame.SetTexto(u"Loja"_s);
    selecionar(frame.meHTML, 0, 4);
    resposta = u"https://loja.exemplo/"_s;
    clicar(&frame, "btLink");
    EXPECT_EQ(s(frame.Texto()), s(u"<a href=\"https://loja.exemplo/\">Loja</a>"_s));

    // A cancelled box leaves the default address.
    frame.SetTexto(QString());
    resposta.reset();
    clicar(&frame, "btImagem");
    EXPECT_EQ(s(frame.Texto()), s(u"<img src=\"http://\"></img>"_s));
    // Two titles for two clicks, the second from the cancelled box.
    EXPECT_THAT(titulos, ElementsAre(u"Link"_s, u"Imagem"_s));
}

TEST_F(EditoresHtml, DesabilitadoEscondeABarra)
{
    TFrameEdicaoHtml frame;
    // A child of a hidden window reports isVisible() as false whatever its own state, so without
    // show() the first check would prove nothing and the later EXPECT_TRUE would fail.
    frame.show();
    frame.SetEnabled(false);
    EXPECT_FALSE(frame.panBarraFerramentas->isVisible());
    EXPECT_FALSE(frame.meHTML->isEnabled());
    EXPECT_FALSE(frame.FrameInsercaoCodigoHTML->btNegrito->isEnabled());
    frame.SetEnabled(true);
    EXPECT_TRUE(frame.panBarraFerramentas->isVisible());
    EXPECT_TRUE(frame.meHTML->isEnabled());
    EXPECT_TRUE(frame.FrameInsercaoCodigoHTML->btNegrito->isEnabled());
}

TEST_F(EditoresHtml, TextoGuardadoComoDigitado)
{
    TFrameEdicaoHtml frame;
    // QPlainTextEdit hands its lines back parted by a bare \n, so the \r\n pairs, the one at the
    // end included, cannot come straight from toPlainText().
    frame.SetTexto(u"<p>Linha 1</p>\r\n<p>Pre\u00e7o</p>\r\n"_s);
    EXPECT_EQ(s(frame.Texto()), s(u"<p>Linha 1</p>\r\n<p>Pre\u00e7o</p>\r\n"_s));
}

TEST_F(EditoresHtml, VisualizarMostraAPaginaEDevolveOTextoSoComOk)
{
    TFrameEdicaoHtml frame;
    frame.SetTexto(u"<p>São Paulo</p>"_s);
    QString pagina, exibido;
    // Runs inside the click on btVisualizar, while the dialog is alive, so what it shows has to be
    // copied into the locals here.
    Previa = [&](TFPopupEdicaoHTML& d) {
        pagina = d.Pagina();
        exibido = d.wbbPreview->toPlainText();
        // The text is changed before cancelling; otherwise an unchanged frame afterwards would not
        // show that Cancel drops the dialog's edit.
        d.meHTML->setPlainText(u"<p>Rio</p>"_s);
        QTest::mouseClick(d.BtCancelar, Qt::LeftButton);
        return d.result();
    };
    clicar(&frame, "btVisualizar");
    // The page wraps the text in html lines and writes characters outside ASCII as decimal
    // references: ã is U+00E3, 227, hence &#227;. The frame's own text keeps the plain ã.
    EXPECT_EQ(s(pagina), s(u"<html>\r\n<p>S&#227;o Paulo</p>\r\n</html>"_s));
    EXPECT_EQ(s(exibido.trimmed()), s(u"São Paulo"_s));
    EXPECT_EQ(s(frame.Texto()), s(u"<p>São Paulo</p>"_s));

    // The same edit as before, now confirmed, so the button is the one difference between the two
    // halves.
    Previa = [&](TFPopupEdicaoHTML& d) {
        d.meHTML->setPlainText(u"<p>Rio</p>"_s);
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        return d.result();
    };
    clicar(&frame, "btVisualizar");
    EXPECT_EQ(s(frame.Texto()), s(u"<p>Rio</p>"_s));
}

TEST_F(EditoresHtml, PreviaRenovadaMeioSegundoDepoisDaPrimeiraMudanca)
{
    TFPopupEdicaoHTML d;
    // The dialog lives on the stack; with this attribute left on, closing it would make Qt delete
    // an object it must not.
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    d.SetTexto(u"<b>a</b>"_s);
    d.show();
    // Shown and active, it renders what it was given.
    QTest::qWait(50);
    EXPECT_EQ(s(d.Pagina()), s(u"<html>\r\n<b>a</b>\r\n</html>"_s));
    // Rendering the text it was given leaves no refresh pending, so an active timer further down
    // must come from the edit.
    EXPECT_FALSE(d.tmrAtualiza->isActive());
    EXPECT_EQ(d.tmrAtualiza->interval(), 500);

    // Puts the new letters after the closing tag, giving <b>a</b>b, rather than at the start of
    // the source.
    d.meHTML->moveCursor(QTextCursor::End);
    d.meHTML->insertPlainText(u"b"_s);
    ASSERT_TRUE(d.tmrAtualiza->isActive());
    // Taken right after the first change, as the mark to compare with. Had the second change
    // restarted the timer, about 500 ms would remain again, which is not less than this.
    const int restante = d.tmrAtualiza->remainingTime();
    QTest::qWait(100);
    // A further change does not restart the wait.
    d.meHTML->insertPlainText(u"ç"_s);
    EXPECT_LT(d.tmrAtualiza->remainingTime(), restante);
    // Roughly 100 ms after the first change the page is still the old one: edits wait for the
    // timer.
    EXPECT_EQ(s(d.Pagina()), s(u"<html>\r\n<b>a</b>\r\n</html>"_s));
    // Returns as soon as the timer has stopped; the 2000 ms is a ceiling that leaves a slow
    // machine room beyond the 500 ms interval.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !d.tmrAtualiza->isActive(); }, 2000));
    // One refresh carries both changes, with ç (U+00E7) written as &#231;.
    EXPECT_EQ(s(d.Pagina()), s(u"<html>\r\n<b>a</b>b&#231;\r\n</html>"_s));
    EXPECT_EQ(s(d.wbbPreview->toPlainText().trimmed()), s(u"abç"_s));
    d.hide();
}

// --- The visual editor --------------------------------------------------

class EditorVisual : public EditoresHtml {
public:
    void selecionarTudo()
    {
        QTextCursor c = editor.WebBrowser1->textCursor();
        c.select(QTextCursor::Document);
        editor.WebBrowser1->setTextCursor(c);
    }
    void irAoFim()
    {
        QTextCursor c = editor.WebBrowser1->textCursor();
        c.movePosition(QTextCursor::End);
        editor.WebBrowser1->setTextCursor(c);
    }
    // Acts as a user picking an entry. setCurrentIndex does not emit activated, which Qt reserves
    // for a choice made by the user, so the signal is sent by hand, after the index is set so that
    // a slot reading the combo sees the new entry.
    void escolher(QComboBox* Combo, const QString& Texto)
    {
        const int i = Combo->findText(Texto);
        ASSERT_GE(i, 0) << Texto.toStdString();
        Combo->setCurrentIndex(i);
        emit Combo->activated(i);
    }
    // The html a browser reads, without anything of Qt's own document.
    static void semCabecalho(const QString& Html)
    {
        for (const char* marca : {"<html", "<head", "<body", "<!DOCTYPE", "qrichtext", "-qt-", "<meta", "<style"})
            EXPECT_THAT(Html.toStdString(), Not(HasSubstr(marca)));
    }

    // GoogleTest builds a new fixture for each test, so each one starts with an empty, unedited
    // editor.
    TFHtmlEditor editor;
};

TEST_F(EditorVisual, SemEdicaoDevolveOTextoComoVeio)
{
    // The comment, the upper-case tags and the unquoted attribute would not survive a trip through
    // a QTextDocument, so getting them back shows that the stored string itself is returned.
    const QString guardado = u"<!-- loja -->\r\n<P align=center>Caneta <STRONG>azul</STRONG></P>\r\n<P>&nbsp;</P>"_s;
    editor.SetConteudoHTML(guardado);
    EXPECT_EQ(s(editor.ConteudoHTML()), s(guardado));

    // Edited, it is the body's plain HTML; undone, it is the text it was.
    irAoFim();
    digitarTexto(editor.WebBrowser1, u"x"_s);
    const QString editado = editor.ConteudoHTML();
    semCabecalho(editado);
    // After one typed letter the HTML is written from the document: the comment and line breaks
    // are gone, STRONG has become b, align has become a style, and the x stands after the &nbsp;
    // of the last paragraph.
    EXPECT_EQ(s(editado), s(u"<p style=\"text-align: center\">Caneta <b>azul</b></p><p>&nbsp;x</p>"_s));
    // Undoing the single edit brings back the stored string, not a rewritten equivalent.
    clicar(&editor, "btnUndo");
    EXPECT_EQ(s(editor.ConteudoHTML()), s(guardado));
}

TEST_F(EditorVisual, ComandosDaBarraComoMarcasEEstilos)
{
    // The commands capture nothing and get the fixture as an argument, so a case can click, queue
    // a colour or an address, or move the cursor before clicking.
    struct Caso {
        const char* nome;
        std::function<void(EditorVisual&)> comando;
        const char* esperado;
    };
    // Each command acts on "Caneta" wholly selected. The rule is the exception: it first moves the
    // cursor to the end, so that the line lands after the text, followed by an empty paragraph.
    const Caso casos[] = {
        {"negrito", [](EditorVisual& t) { clicar(&t.editor, "btnbold"); }, "<p><b>Caneta</b></p>"},
        {"itálico", [](EditorVisual& t) { clicar(&t.editor, "btnItalic"); }, "<p><i>Caneta</i></p>"},
        {"sublinhado", [](EditorVisual& t) { clicar(&t.editor, "btnUnderline"); }, "<p><u>Caneta</u></p>"},
        {"cor", [](EditorVisual& t) { t.cor = QColor(255, 0, 0); clicar(&t.editor, "btnColor"); },
         "<p><span style=\"color: #FF0000\">Caneta</span></p>"},
        {"centro", [](EditorVisual& t) { clicar(&t.editor, "btnCenter"); },
         "<p style=\"text-align: center\">Caneta</p>"},
        {"direita", [](EditorVisual& t) { clicar(&t.editor, "btnAlignRight"); },
         "<p style=\"text-align: right\">Caneta</p>"},
        {"recuo", [](EditorVisual& t) { clicar(&t.editor, "btnIncreaseIndent"); clicar(&t.editor, "btnIncreaseIndent");
                                        // Two steps in and one out leave a single level, written
                                        // as a 40px margin.
                                        clicar(&t.editor, "btnDecreaseIndent"); },
         "<p style=\"margin-left: 40px\">Caneta</p>"},
        {"numeração", [](EditorVisual& t) { clicar(&t.editor, "btnNumList"); }, "<ol><li>Caneta</li></ol>"},
        {"marcadores", [](EditorVisual& t) { clicar(&t.editor, "btnBullet"); }, "<ul><li>Caneta</li></ul>"},
        {"fora da lista", [](EditorVisual& t) { clicar(&t.editor, "btnBullet"); clicar(&t.editor, "btnBullet"); },
         "<p>Caneta</p>"},
        {"extra grande", [](EditorVisual& t) { t.escolher(t.editor.ComboSize, u"Extra Grande"_s); },
         "<p><font size=\"7\">Caneta</font></p>"},
        {"pequena", [](EditorVisual& t) { t.escolher(t.editor.ComboSize, u"Pequena"_s); },
         "<p><font size=\"1\">Caneta</font></p>"},
        {"link", [](EditorVisual& t) { t.resposta = u"https://loja.exemplo/?a=1&b=2"_s;
                                       // The & of the queued address has to come out as &amp;
                                       // inside the attribute.
                                       clicar(&t.editor, "btnHyperlink"); },
         "<p><a href=\"https://loja.exemplo/?a=1&amp;b=2\">Caneta</a></p>"},
        {"linha", [](EditorVisual& t) { t.irAoFim(); clicar(&t.editor, "btnHR"); },
         "<p>Caneta</p><hr /><p><br /></p>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Loading the text again drops what the previous case did, and the selection must be made
        // anew after it.
        editor.SetConteudoHTML(u"<p>Caneta</p>"_s);
        selecionarTudo();
        c.comando(*this);
        EXPECT_EQ(s(editor.ConteudoHTML()), s(QString::fromUtf8(c.esperado)));
        // What it writes reads back to the same document.
        const QString escrito = editor.ConteudoHTML();
        // Unedited text comes back as it was loaded, so comparing right after this line would
        // prove nothing. Switching bold twice counts as an edit yet restores the formatting, which
        // forces the HTML to be written anew from the document; in the bold case it goes off and
        // on again.
        editor.SetConteudoHTML(escrito);
        selecionarTudo();
        clicar(&editor, "btnbold");
        clicar(&editor, "btnbold");
        EXPECT_EQ(s(editor.ConteudoHTML()), s(escrito));
    }
}

TEST_F(EditorVisual, DescricaoRicaReescritaELidaDeNovoIgual)
{
    // A description as the store's other programs write one.
    const QString guardado =
        u"<h2>Caneta</h2>\r\n<p>Tinta <font size=\"5\" color=\"#0000ff\">azul</font> "
        u"<a href=\"https://loja.exemplo/c?x=1&amp;y=2\">veja</a></p>\r\n"
        u"<ul><li>Ponta fina<ol><li>0,5 mm</li><li>0,7 mm</li></ol></li><li>Corpo</li></ul>\r\n"
        u"<table border=\"1\"><tr><td>Cor</td><td>Azul</td></tr><tr><td colspan=\"2\">Caixa</td></tr></table>\r\n"
        u"<blockquote>Garantia</blockquote><p>a<sup>2</sup> <s>velho</s></p>"_s;
    editor.SetConteudoHTML(guardado);
    irAoFim();
    // Typed at the very end, the character takes the format of the text before it, which is why
    // the ! turns up inside the s element.
    digitarTexto(editor.WebBrowser1, u"!"_s);
    const QString escrito = editor.ConteudoHTML();
    semCabecalho(escrito);
    // Headings, links, nested lists and colspan keep their form. The font colour moves to a span
    // around the font size, the table gains explicit cellspacing and cellpadding, and the
    // blockquote becomes a paragraph with 40px margins on both sides.
    EXPECT_EQ(s(escrito),
              "<h2>Caneta</h2><p>Tinta <span style=\"color: #0000FF\"><font size=\"5\">azul</font></span> "
              "<a href=\"https://loja.exemplo/c?x=1&amp;y=2\">veja</a></p>"
              "<ul><li>Ponta fina<ol><li>0,5 mm</li><li>0,7 mm</li></ol></li><li>Corpo</li></ul>"
              "<table border=\"1\" cellspacing=\"2\" cellpadding=\"0\"><tr><td>Cor</td><td>Azul</td></tr>"
              "<tr><td colspan=\"2\">Caixa</td></tr></table>"
              "<p style=\"margin-left: 40px; margin-right: 40px\">Garantia</p><p>a<sup>2</sup> <s>velho!</s></p>");
    // Read back and edited again, only the edit differs.
    editor.SetConteudoHTML(escrito);
    irAoFim();
    digitarTexto(editor.WebBrowser1, u"?"_s);
    // The expected text is derived from the first output, so any drift in a second pass over
    // lists, table or styles shows up as a difference.
    EXPECT_EQ(s(editor.ConteudoHTML()), s(QString(escrito).replace(u"velho!"_s, u"velho!?"_s)));
}

TEST_F(EditorVisual, NegritoSemSelecaoValeParaODigitado)
{
    editor.SetConteudoHTML(u"<p>Caneta </p>"_s);
    irAoFim();
    // With nothing selected, bold applies to what is typed next: "Caneta " stays plain, its
    // trailing space included, and the four separate key presses end up in one b element.
    clicar(&editor, "btnbold");
    digitarTexto(editor.WebBrowser1, u"azul"_s);
    EXPECT_EQ(s(editor.ConteudoHTML()), s(u"<p>Caneta <b>azul</b></p>"_s));
}

TEST_F(EditorVisual, TextoForaDoConjuntoDoBancoViraReferencia)
{
    digitarTexto(editor.WebBrowser1, u"a < b & ç \u2713"_s);
    // The editor was empty, so typing creates the paragraph. The markup characters < and & are
    // escaped and ç stays as it is, while U+2713 turns into its decimal reference, 10003.
    EXPECT_EQ(s(editor.ConteudoHTML()), s(u"<p>a &lt; b &amp; ç &#10003;</p>"_s));
}

TEST_F(EditorVisual, ImagemEmbutidaRotuladaPelosBytes)
{
    PastaProgramaTemporaria pasta;
    struct Caso {
        const char* arquivo;
        QByteArray bytes;
        const char* tipo;
    };
    // The first two samples need an explicit length, 11 and 16, because they contain zero bytes at
    // which a plain literal would be cut. The third is no picture at all and is still embedded,
    // labelled image/png.
    const Caso casos[] = {
        {"foto.jpg", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11), "image/jpeg"},
        {"foto.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "image/png"},
        {"pagina.htm", QByteArray("<html></html>"), "image/png"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        const QString caminho = pasta.arquivo(QLatin1String(c.arquivo));
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing flushes the bytes to disk before the editor opens the file.
        f.close();
        QString filtro;
        // Takes the place of the file dialog, noting the filter it was asked for. It refers to
        // variables of this pass of the loop, so each pass registers its own.
        Registro<dialogoArquivo::Abridor>::registrar([&](const dialogoArquivo::PedidoAbrir& p) {
            filtro = p.Filtro;
            return caminho;
        });
        editor.SetConteudoHTML(u"<p>Caneta</p>"_s);
        clicar(&editor, "btnImage");
        EXPECT_EQ(s(filtro), s(u"Páginas da WEB|*.htm;*.html;*.asp|Todos Arquivos|*.*"_s));
        // The picture gets a paragraph of its own after the text, and its address carries exactly
        // the file's bytes in base64.
        EXPECT_EQ(s(editor.ConteudoHTML()), s(u"<p>Caneta</p><p><img alt=\"Embedded Image\" src=\"data:"_s
                                             + QLatin1String(c.tipo) + u";base64,"_s
                                             + QString::fromLatin1(c.bytes.toBase64()) + u"\" /></p>"_s));
    }
    // No file chosen: nothing.
    Registro<dialogoArquivo::Abridor>::registrar([](const dialogoArquivo::PedidoAbrir&) { return QString(); });
    editor.SetConteudoHTML(u"<p>Caneta</p>"_s);
    clicar(&editor, "btnImage");
    EXPECT_EQ(s(editor.ConteudoHTML()), s(u"<p>Caneta</p>"_s));
}

TEST_F(EditorVisual, LimparPerguntaSoComConteudo)
{
    clicar(&editor, "btNovo");
    // An empty editor is cleared without asking, so no question has been recorded yet.
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    editor.SetConteudoHTML(u"<p>Caneta</p>"_s);
    // The answer is queued before the click, because the question is asked and answered during it.
    // No keeps the text, the later yes empties it.
    dialogos.responder(false);
    clicar(&editor, "btNovo");
    EXPECT_EQ(s(editor.ConteudoHTML()), s(u"<p>Caneta</p>"_s));
    dialogos.responder(true);
    clicar(&editor, "btNovo");
    EXPECT_EQ(s(editor.ConteudoHTML()), s(QString()));
    // Two questions for three clicks; the first click, on the empty editor, added none.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja apagar todo o conteúdo?"_s, u"Deseja apagar todo o conteúdo?"_s));
}

TEST_F(EditorVisual, BarraComoOferecida)
{
    // Visibility can be told apart only on a shown window; btVideo stays hidden even then.
    editor.show();
    EXPECT_FALSE(editor.btVideo->isVisible());
    EXPECT_TRUE(editor.btnHyperlink->isVisible());
    QStringList tamanhos;
    // Joins each label to its data, the number that goes into the font element: choosing "Extra
    // Grande" writes size="7". There is no entry for 4.
    for (int i = 0; i < editor.ComboSize->count(); ++i)
        tamanhos << editor.ComboSize->itemText(i) + u'=' + editor.ComboSize->itemData(i).toString();
    EXPECT_THAT(tamanhos, ElementsAre(u"Pequena=1"_s, u"Média=2"_s, u"Normal=3"_s, u"Maior=5"_s, u"Grande=6"_s,
                                      u"Extra Grande=7"_s));
    // Neither combo starts with a choice, and merely showing the editor leaves its HTML empty.
    EXPECT_EQ(editor.ComboSize->currentIndex(), -1);
    EXPECT_EQ(editor.combofont->currentIndex(), -1);
    EXPECT_GT(editor.combofont->count(), 0);
    EXPECT_EQ(s(editor.ConteudoHTML()), s(QString()));
    editor.hide();
}

}  // namespace

}  // namespace teste_registers_ecommerce_screens_editores_html_test
