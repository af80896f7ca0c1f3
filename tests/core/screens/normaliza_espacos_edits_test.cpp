/*
 * Checks that PNormalizaEspacosEdits trims and collapses spaces in plain line edits, including one
 * nested in a panel, and leaves a masked edit and a spin box as they were.
 */
#include "core/screens/normaliza_espacos_edits.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace teste_core_screens_normaliza_espacos_edits_test {

namespace {

TEST(NormalizaEspacosEdits, SoAsCaixasDeTextoSimples)
{
    QWidget form;
    auto* nome = new QLineEdit(QStringLiteral("  João   da  Silva  "), &form);
    auto* painel = new QWidget(&form);
    auto* rua = new QLineEdit(QStringLiteral("Rua  A"), painel);
    auto* data = new QLineEdit(&form);
    data->setInputMask(QStringLiteral("99/99/9999"));
    data->setText(QStringLiteral("01012024"));
    auto* valor = new QDoubleSpinBox(&form);
    valor->setPrefix(QStringLiteral("R$  "));
    valor->setValue(5);
    // The prefix holds two spaces in a row, and the spin box shows its text in an inner QLineEdit,
    // which a search over the form's edits would also find.
    const QString textoValor = valor->text();

    PNormalizaEspacosEdits(&form);

    EXPECT_EQ(nome->text(), QStringLiteral("João da Silva"));
    EXPECT_EQ(rua->text(), QStringLiteral("Rua A"));
    EXPECT_EQ(data->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(valor->text(), textoValor);
}

}  // namespace

}  // namespace teste_core_screens_normaliza_espacos_edits_test
