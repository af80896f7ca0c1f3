/*
 * Checks what a dialog does with Enter, Up and Esc when it has been told to take some of these
 * keys and not others. Each row of a table builds a new dialog, sends one key to its middle edit
 * and states the focus, the rejection and the button clicks that must follow. Keys that the dialog
 * does not take fall through to the usual handling of QDialog, and several rows pin that down.
 */
#include "core/screens/dialogo_teclas.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace teste_core_screens_dialogo_teclas_test {

namespace {

// A dialog of three edits and a default button, taking the keys named.
class DialogoDeTeste : public TDialogoTeclas {
public:
    explicit DialogoDeTeste(Teclas Quais) : TDialogoTeclas(Quais)
    {
        auto* l = new QVBoxLayout(this);
        // The order of creation is also the tab order, so from the second edit Enter leads to the
        // third and Up to the first.
        for (QLineEdit** e : {&primeiro, &segundo, &terceiro}) {
            *e = new QLineEdit(this);
            l->addWidget(*e);
        }
        padrao = new QPushButton(QStringLiteral("OK"), this);
        padrao->setDefault(true);
        l->addWidget(padrao);
        // The click is only counted and closes nothing, so a click and a rejection stay separate
        // results.
        connect(padrao, &QPushButton::clicked, this, [this] { ++cliques; });
    }
    QLineEdit* primeiro = nullptr;
    QLineEdit* segundo = nullptr;
    QLineEdit* terceiro = nullptr;
    QPushButton* padrao = nullptr;
    int cliques = 0;
};

// One key press: the keys the dialog takes, the key sent and the state expected afterwards.
struct CasoTecla {
    const char* nome;
    TDialogoTeclas::Teclas teclas;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
    int focoDepois;  // 0 first edit, 1 second, 2 third
    bool rejeitado;
    int cliques;     // of the default button
};

class TeclasDialogo : public ::testing::TestWithParam<CasoTecla> {};

// The focus starts on the second edit; each key is typed there.
TEST_P(TeclasDialogo, CadaTeclaFazOQueODialogoPede)
{
    const CasoTecla& c = GetParam();
    DialogoDeTeste d(c.teclas);
    bool rejeitado = false;
    QObject::connect(&d, &QDialog::rejected, [&] { rejeitado = true; });
    d.show();
    QApplication::setActiveWindow(&d);
    d.segundo->setFocus();
    QTest::keyClick(d.segundo, c.tecla, c.modificadores);
    QLineEdit* edits[] = {d.primeiro, d.segundo, d.terceiro};
    // Esc rows expect 1 even though the dialog has closed, because a window still remembers its
    // focused child.
    EXPECT_EQ(d.focusWidget(), edits[c.focoDepois]) << c.nome;
    EXPECT_EQ(rejeitado, c.rejeitado) << c.nome;
    EXPECT_EQ(d.cliques, c.cliques) << c.nome;
}

using T = TDialogoTeclas;
// QDialog itself rejects on a plain Esc and clicks the default button on Enter. That is why
// leaving Esc out changes the result only with Shift held, and why Enter that is not taken gives
// one click with the focus still on edit 1.
INSTANTIATE_TEST_SUITE_P(
    DialogoTeclas, TeclasDialogo,
    ::testing::Values(CasoTecla{"enter_moves_on", T::Todas, Qt::Key_Return, Qt::NoModifier, 2, false, 0},
                      CasoTecla{"keypad_enter_moves_on", T::Enter, Qt::Key_Enter, Qt::KeypadModifier, 2, false, 0},
                      CasoTecla{"shift_enter_moves_on", T::Enter, Qt::Key_Return, Qt::ShiftModifier, 2, false, 0},
                      CasoTecla{"enter_not_taken_clicks_default", T::Esc, Qt::Key_Return, Qt::NoModifier, 1, false, 1},
                      CasoTecla{"up_goes_back", T::Todas, Qt::Key_Up, Qt::NoModifier, 0, false, 0},
                      CasoTecla{"up_not_taken_stays", T::Enter | T::Esc, Qt::Key_Up, Qt::NoModifier, 1, false, 0},
                      CasoTecla{"esc_rejects", T::Esc, Qt::Key_Escape, Qt::NoModifier, 1, true, 0},
                      CasoTecla{"shift_esc_rejects", T::Esc, Qt::Key_Escape, Qt::ShiftModifier, 1, true, 0},
                      CasoTecla{"esc_not_taken_rejects_unmodified", T::Enter, Qt::Key_Escape, Qt::NoModifier, 1, true,
                                0},
                      CasoTecla{"shift_esc_not_taken_stays", T::Enter, Qt::Key_Escape, Qt::ShiftModifier, 1, false,
                                0}),
    [](const ::testing::TestParamInfo<CasoTecla>& i) { return std::string(i.param.nome); });

}  // namespace

}  // namespace teste_core_screens_dialogo_teclas_test
