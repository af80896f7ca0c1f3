/*
 * Tests a memo dialog that shows text read-only or lets it be edited, limits the number of lines
 * and can wrap the text when OK is pressed. For the modal showing, the fixture registers an
 * executor in place of the modal loop; it runs the test's action on the open dialog and returns
 * the dialog's result. The other tests show a dialog of their own without a modal loop and work
 * its buttons and keys directly.
 */
#include "core/screens/dlg_memo.h"

#include "core/screens/dialogo_modal.h"
#include "support/dialogos_roteirizados.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_dlg_memo_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DialogoMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registro<dialogoModal::Executor>::registrar([this](QDialog& dialogo) {
            // The cast is unchecked, so a test that sets acao must let no other kind of dialog
            // reach this executor. With no action set, the result is returned straight away.
            if (acao)
                acao(static_cast<TFDlgMemo&>(dialogo));
            return dialogo.result();
        });
    }
    void TearDown() override
    {
        // The executor holds the fixture's this pointer and must be gone before the fixture is.
        Registro<dialogoModal::Executor>::registrar({});
        // Does nothing when the dialog has already cleared this pointer through Referencia.
        delete memo;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QPushButton* botao(TFDlgMemo& d, const char* nome)
    {
        return d.findChild<QPushButton*>(QLatin1String(nome));
    }

    DialogosRoteirizados dialogos;
    std::function<void(TFDlgMemo&)> acao;
    TFDlgMemo* memo = nullptr;  // the dialog as the screen showing it holds it
};

TEST_F(DialogoMemo, SomenteLeituraOkNoLugarDoCancelarEEnterFecha)
{
    memo = new TFDlgMemo;
    memo->Referencia = &memo;
    // Taken before the dialog is shown, since the read-only mode hides Cancel and moves OK to this
    // place.
    const QRect lugarCancelar = botao(*memo, "btCancela")->geometry();
    QString titulo, linhas;
    bool somenteLeitura = false, cancelarVisivel = true, fechou = false;
    QRect lugarOk;
    acao = [&](TFDlgMemo& d) {
        titulo = d.windowTitle();
        somenteLeitura = d.Memo1()->isReadOnly();
        linhas = d.findChild<QLabel*>(QStringLiteral("lbLinhas"))->text();
        cancelarVisivel = botao(d, "btCancela")->isVisible();
        lugarOk = botao(d, "btOk")->geometry();
        // Enter has to close the dialog without adding a line, so the text is compared again
        // afterwards.
        QTest::keyClick(d.Memo1(), Qt::Key_Return);
        fechou = !d.isVisible();
        EXPECT_EQ(d.Memo1()->toPlainText(), QStringLiteral("Primeira observação\nSegunda linha"));
    };
    // The dialog resets memo on closing, so memo cannot tell whether the object was freed; this
    // pointer can.
    QPointer<TFDlgMemo> dialogo = memo;
    memo->MostraTextoSomenteLeitura(QStringLiteral("Observação/Anotações Originais"),
                                    QStringLiteral("Primeira observação\nSegunda linha"));
    EXPECT_EQ(titulo, QStringLiteral("Observação/Anotações Originais"));
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(linhas, QStringLiteral("2 Linha(s)"));
    EXPECT_FALSE(cancelarVisivel);
    EXPECT_EQ(lugarOk, lugarCancelar);
    EXPECT_TRUE(fechou);
    EXPECT_EQ(memo, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialogo.isNull());  // released
}

TEST_F(DialogoMemo, MaximoDeLinhasMantemAberto)
{
    TFDlgMemo d;
    // The limit is inclusive: four lines are refused with a message and three are accepted.
    d.MaxLinhas = 3;
    d.Memo1()->setPlainText(QStringLiteral("um\ndois\ntrês\nquatro"));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lbLinhas"))->text(), QStringLiteral("4 Linha(s)"));
    d.show();
    botao(d, "btOk")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_THAT(dialogos.textos(), ElementsAre("A observação não pode conter mais do que 3 linhas!"));

    d.Memo1()->setPlainText(QStringLiteral("um\ndois\ntrês"));
    botao(d, "btOk")->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST_F(DialogoMemo, FormataTextoQuebraNaLargura)
{
    TFDlgMemo d;
    // Widths count the space after a word: "chave do " takes 9, so at width 8 it breaks after
    // "chave ". Inserted breaks are CR LF, while a break already in the text becomes a single CR
    // and blanks at the end are dropped. A hyphen is a place to break, and a word longer than the
    // width stays whole.
    struct { const char* texto; int largura; const char* esperado; } casos[] = {
        {"abc def ghi jkl", 10, "abc def \r\nghi jkl"},
        {"um\ndois  \n\n", 10, "um\rdois"},
        {"peça-chave do pedido", 8, "peça-\r\nchave \r\ndo \r\npedido"},
        {"palavragrandedemais x", 5, "palavragrandedemais \r\nx"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(d.FormataTexto(QString::fromUtf8(caso.texto), caso.largura), QString::fromUtf8(caso.esperado))
            << caso.texto;
}

TEST_F(DialogoMemo, LinhaUnicaLongaFicaComAsLinhasExibidas)
{
    TFDlgMemo d;
    d.show();
    const QString longa = QString(QStringLiteral("palavra ")).repeated(40).trimmed();  // 319 characters
    const QString curta = longa.left(170);
    const QStringList partesLonga = d.FormataTexto(longa, 10).split(QLatin1Char('\r'));
    // At width 10 each "palavra " would fill a line of its own and give 40 pieces, so a bound of
    // 17 shows that the width is not what splits a single long line.
    EXPECT_LE(partesLonga.size(), 17);
    EXPECT_TRUE(longa.startsWith(partesLonga.join(QString()).trimmed().left(50)));
    const QStringList partesCurta = d.FormataTexto(curta, 10).split(QLatin1Char('\r'));
    EXPECT_LE(partesCurta.size(), 3);
}

TEST_F(DialogoMemo, OkFormataQuandoHaLarguraEEscCancela)
{
    TFDlgMemo d;
    d.MaxColunas = 10;
    d.Memo1()->setPlainText(QStringLiteral("abc def ghi jkl"));
    d.show();
    botao(d, "btOk")->click();
    // The text is wrapped as FormataTexto does it; the memo gives the CR LF back as one line feed.
    EXPECT_EQ(d.Memo1()->toPlainText(), QStringLiteral("abc def \nghi jkl"));
    EXPECT_EQ(d.result(), QDialog::Accepted);

    // The same dialog is shown again after being accepted, so Esc has to replace the earlier
    // result.
    d.show();
    QTest::keyClick(d.Memo1(), Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(d.UltimaTecla, int(Qt::Key_Escape));
}

}  // namespace

}  // namespace teste_core_screens_dlg_memo_test
