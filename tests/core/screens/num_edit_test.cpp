/*
 * Drives TNumEdit with simulated keys, clicks and focus changes, and checks its text, caret, value
 * and beeps. CampoNumerico shows a window with the field under test and a second edit that takes
 * the focus away, while a registered callback counts the beeps. The table kCasos feeds
 * DigitacaoDoCampo, where preparar sets text and caret before digitar sends the keys. Entering and
 * leaving the field are what reformat it, select it and check its range, so the window has to be
 * active first.
 */
#include "core/screens/num_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace teste_core_screens_num_edit_test {

namespace {

// A window with two numeric edits, shown and active, and the beeps counted.
class CampoNumerico : public ::testing::Test {
protected:
    void SetUp() override
    {
        Registro<TNumEdit::Bipe>::registrar([this] { ++bipes; });
        janela.resize(300, 80);
        campo->setGeometry(10, 10, 200, 24);
        outro->setGeometry(10, 40, 200, 24);
        janela.show();
        janela.activateWindow();
        // Focus changes need an active window. This failure is fatal, so gtest skips the test body
        // instead of reporting misleading focus errors.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }
    // Registers an empty callback, because the one from SetUp captures this fixture, which is
    // destroyed after the test.
    void TearDown() override { Registro<TNumEdit::Bipe>::registrar({}); }

    // The edit focused, with the text and the caret (or selection) given.
    void preparar(const QString& texto, int inicio, int tamanhoSelecao = 0)
    {
        // The focus comes first: entering the field can rewrite its text and select it, which
        // would undo a text and caret set before.
        campo->setFocus();
        campo->setText(texto);
        if (tamanhoSelecao > 0)
            campo->setSelection(inicio, tamanhoSelecao);
        else
            campo->setCursorPosition(inicio);
    }

    // '\b' is Backspace, '\x16' Ctrl+V, '\x18' Ctrl+X, '\x01' Ctrl+A.
    void digitar(const QString& teclas)
    {
        for (const QChar c : teclas) {
            switch (c.unicode()) {
            case '\b': QTest::keyClick(campo, Qt::Key_Backspace); break;
            case 0x16: QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier); break;
            case 0x18: QTest::keyClick(campo, Qt::Key_X, Qt::ControlModifier); break;
            case 0x01: QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier); break;
            default: QTest::keyClick(campo, c.toLatin1()); break;
            }
        }
    }

    // janela stays above the two edits: members are initialised in order and both take it as
    // parent, which also makes it their owner.
    QWidget janela;
    TNumEdit* campo = new TNumEdit(&janela);
    TNumEdit* outro = new TNumEdit(&janela);
    int bipes = 0;
};

struct CasoDigitacao {
    const char* nome;
    const char* texto;   // text before typing
    int decimais;
    int inicio;          // caret, or start of the selection
    int selecao;         // characters selected (-1: all)
    const char* teclas;
    const char* esperado;
    int cursor;          // caret afterwards (-1: not checked)
    int bipes;
};

// In "10,00" with the caret at 3, a "5" gives "10,500", cut to two places as "10,50"; at the end
// of a full decimal part a digit is refused with a beep. A "," at 2 in "12345" makes "12,345", cut
// to "12,34". A minus typed in the middle flips the sign and the caret follows the text, from 2 to
// 3 and back.
const CasoDigitacao kCasos[] = {
    {"digito_sobre_tudo_selecionado", "0,00", 2, 0, -1, "12", "12", 2, 0},
    {"virgula_e_ponto_viram_separador", "12", 2, 2, 0, ".5", "12,5", 4, 0},
    {"virgula_digitada", "12", 2, 2, 0, ",75", "12,75", 5, 0},
    {"segundo_separador_salta_para_o_existente", "12,50", 2, 1, 0, ",", "12,50", 3, 0},
    {"digito_logo_apos_separador_empurra_o_ultimo", "10,00", 2, 3, 0, "5", "10,50", 4, 0},
    {"parte_decimal_cheia_no_fim_recusa", "10,55", 2, 5, 0, "7", "10,55", 5, 1},
    {"backspace_no_fim_passa", "10,55", 2, 5, 0, "\b", "10,5", 4, 0},
    {"backspace_no_meio_dos_decimais_apaga_um_so", "10,55", 2, 4, 0, "\b", "10,5", 3, 0},
    {"separador_corta_alem_das_casas", "12345", 2, 2, 0, ",", "12,34", 3, 0},
    {"sem_decimais_separador_recusado", "12", 0, 2, 0, ",", "12", 2, 1},
    {"letra_recusada", "12", 2, 2, 0, "a", "12", 2, 1},
    {"espaco_recusado", "12", 2, 2, 0, " ", "12", 2, 1},
    {"ctrl_a_recusado", "12", 2, 2, 0, "\x01", "12", 2, 1},
    {"menos_no_meio_troca_sinal", "25,00", 2, 2, 0, "-", "-25,00", 3, 0},
    {"menos_duas_vezes_volta", "25,00", 2, 2, 0, "--", "25,00", 2, 0},
    {"menos_em_zero_nada_muda", "0,00", 2, 1, 0, "-", "0,00", 1, 0},
    {"menos_sobre_tudo_selecionado_e_digitado", "25,00", 2, 0, -1, "-3", "-3", 2, 0},
    {"digito_antes_do_menos_recusado", "-25,00", 2, 0, 0, "9", "-25,00", 0, 1},
    {"digito_antes_do_menos_com_selecao_passa", "-25,00", 2, 0, 1, "9", "925,00", 1, 0},
};

class DigitacaoDoCampo : public CampoNumerico, public ::testing::WithParamInterface<CasoDigitacao> {};

TEST_P(DigitacaoDoCampo, TeclaAplicada)
{
    const CasoDigitacao& caso = GetParam();
    // Set before the text, since a change of decimals reformats what the field holds: "12" would
    // become "12,00" before the keys arrive.
    campo->SetDecimals(caso.decimais);
    const QString texto = QString::fromLatin1(caso.texto);
    preparar(texto, caso.inicio, caso.selecao < 0 ? static_cast<int>(texto.size()) : caso.selecao);
    digitar(QString::fromLatin1(caso.teclas));
    EXPECT_EQ(campo->text(), QString::fromLatin1(caso.esperado));
    if (caso.cursor >= 0) {
        EXPECT_EQ(campo->cursorPosition(), caso.cursor);
    }
    EXPECT_EQ(bipes, caso.bipes);
}

// The case names become part of the test names, so a new row needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, DigitacaoDoCampo, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(CampoNumericoTexto, TextoParaValor)
{
    // Dots, letters, spaces and currency signs are dropped, and only the first comma counts, so
    // "12,3,4" reads as 12.34. With no digits left the value is 0.
    struct { const char* texto; double valor; } casos[] = {
        {"1.234,56", 1234.56}, {"-7,5", -7.5}, {"12,3,4", 12.34}, {"", 0},
        {"abc", 0},            {"-", 0},       {"R$ 1 000,5x", 1000.5}, {"3,", 3},
    };
    for (const auto& caso : casos)
        EXPECT_DOUBLE_EQ(TNumEdit::TextoParaValor(QString::fromUtf8(caso.texto)), caso.valor) << caso.texto;
}

TEST_F(CampoNumerico, ValorFormatadoComEsemFoco)
{
    campo->SetValue(1234567.891);
    EXPECT_EQ(campo->text(), QStringLiteral("1234567,89"));
    EXPECT_EQ(campo->TextoExibido(), QStringLiteral("1.234.567,89"));
    campo->SetShowSeparator(false);
    EXPECT_EQ(campo->TextoExibido(), QStringLiteral("1234567,89"));

    // -0.004 rounds to zero at two places and the minus goes with it.
    campo->SetValue(-0.004);
    EXPECT_EQ(campo->text(), QStringLiteral("0,00"));
    campo->SetValue(-1500);
    campo->SetShowSeparator(true);
    EXPECT_EQ(campo->TextoExibido(), QStringLiteral("-1.500,00"));
    EXPECT_DOUBLE_EQ(campo->Value(), -1500);

    campo->SetDecimals(3);
    EXPECT_EQ(campo->text(), QStringLiteral("-1500,000"));
    campo->SetDecimals(0);
    EXPECT_EQ(campo->text(), QStringLiteral("-1500"));
}

TEST_F(CampoNumerico, NovoCampoComONomeComoTextoValeZero)
{
    campo->setObjectName(QStringLiteral("edQuantidade"));
    campo->setText(QStringLiteral("edQuantidade"));
    EXPECT_EQ(campo->Value(), 0);
    EXPECT_EQ(campo->TextoExibido(), QStringLiteral("0,00"));
    EXPECT_EQ(TNumEdit().text(), QStringLiteral("0,00"));
}

TEST_F(CampoNumerico, AoEntrarMostraSemSeparadorEseleciona)
{
    // campo must not have the focus yet, or the later setFocus would change nothing and the field
    // would not reformat.
    outro->setFocus(Qt::TabFocusReason);
    campo->setText(QStringLiteral("1.234,5"));
    campo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(campo->selectedText(), campo->text());
}

TEST_F(CampoNumerico, CliqueEmCampoSemFocoSelecionaTudo)
{
    campo->SetValue(42.5);
    outro->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(5, 12));
    ASSERT_TRUE(campo->hasFocus());
    EXPECT_EQ(campo->selectedText(), QStringLiteral("42,50"));
    QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(5, 12));  // focused: the caret moves
    EXPECT_FALSE(campo->hasSelectedText());
}

TEST_F(CampoNumerico, ColarTextoLeSoOsNumeros)
{
    QApplication::clipboard()->setText(QStringLiteral("R$ 1.250,75"));
    // The four characters of "0,00" are selected, so the paste replaces them. The pasted text
    // stays raw while the field has the focus; Value skips "R$" and the dot, and leaving the field
    // formats it.
    preparar(QStringLiteral("0,00"), 0, 4);
    digitar(QStringLiteral("\x16"));
    EXPECT_EQ(campo->text(), QStringLiteral("R$ 1.250,75"));
    EXPECT_DOUBLE_EQ(campo->Value(), 1250.75);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(campo->TextoExibido(), QStringLiteral("1.250,75"));
}

TEST_F(CampoNumerico, ForaDaFaixaNaoDeixaSair)
{
    campo->SetMinValue(1);
    campo->SetMaxValue(10);
    // Stands for a completed exit: it must stay silent while a bad value holds the focus back.
    QSignalSpy saida(campo, &QLineEdit::editingFinished);
    campo->setFocus(Qt::TabFocusReason);
    campo->SetValue(11);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), campo);
    EXPECT_EQ(bipes, 1);
    EXPECT_EQ(campo->selectedText(), campo->text());
    EXPECT_EQ(saida.count(), 0);

    // Created after the first attempt, which had no listener on OutOfRange and therefore beeped.
    QSignalSpy foraDaFaixa(campo, &TNumEdit::OutOfRange);
    campo->SetValue(0.5);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), campo);
    EXPECT_EQ(foraDaFaixa.count(), 1);
    EXPECT_EQ(bipes, 1);  // the signal instead of the beep

    campo->SetValue(10);
    outro->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), outro);
    EXPECT_EQ(saida.count(), 1);
}

TEST_F(CampoNumerico, FaixaSoComUmLimite)
{
    campo->SetMinValue(1);
    campo->SetMaxValue(0);  // both limits apply: nothing passes
    // With the limits crossed, 0 fails the minimum of 1, while 1 and 5 fail the maximum of 0.
    for (double valor : {0.0, 1.0, 5.0}) {
        campo->SetValue(valor);
        EXPECT_FALSE(campo->ValidaFaixa()) << valor;
    }
    // Both limits at 0 mean no range at all, so 123456 passes.
    campo->SetMinValue(0);
    campo->SetValue(123456);
    EXPECT_TRUE(campo->ValidaFaixa());
}

TEST_F(CampoNumerico, DigitacaoParaNaBordaDireita)
{
    // The field refuses digits once the text would pass its width. How many fit depends on the
    // font, so only bounds are checked.
    campo->setFixedWidth(60);
    preparar(QString(), 0);
    digitar(QStringLiteral("12345678901234567890"));
    EXPECT_LT(campo->text().size(), 20);
    EXPECT_GT(bipes, 0);
    EXPECT_LE(campo->fontMetrics().horizontalAdvance(campo->text()), 60);
}

TEST_F(CampoNumerico, SomenteLeituraNaoMuda)
{
    campo->setReadOnly(true);
    preparar(QStringLiteral("25,00"), 2);
    digitar(QStringLiteral("-9"));
    EXPECT_EQ(campo->text(), QStringLiteral("25,00"));
}

}  // namespace

}  // namespace teste_core_screens_num_edit_test
