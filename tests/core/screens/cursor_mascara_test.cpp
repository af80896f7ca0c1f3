#include "core/screens/cursor_mascara.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace teste_core_screens_cursor_mascara_test {

namespace {

// A click past the blanks of an empty postcode box, then the digits typed:
// they all go in. A box already holding a date keeps the cursor where the
// click put it, so the clerk can correct one digit.
TEST(CursorMascara, CliqueNaCaixaVaziaComecaNaPrimeiraPosicao)
{
    cursorMascara::instalar();
    QWidget tela;
    auto* layout = new QVBoxLayout(&tela);
    auto* cep = new QLineEdit(&tela);
    cep->setInputMask(QStringLiteral("99999-999;_"));
    auto* data = new QLineEdit(&tela);
    data->setInputMask(QStringLiteral("99/99/9999;_"));
    data->setText(QStringLiteral("01012024"));
    for (QLineEdit* e : {cep, data}) {
        e->setMinimumWidth(400);
        layout->addWidget(e);
    }
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));

    const QPoint fim(cep->width() - 10, cep->height() / 2);
    QTest::mouseClick(cep, Qt::LeftButton, {}, fim);
    QTest::keyClicks(cep, QStringLiteral("01310100"));
    EXPECT_EQ(cep->text(), QStringLiteral("01310-100"));

    QTest::mouseClick(data, Qt::LeftButton, {}, QPoint(data->width() - 10, data->height() / 2));
    EXPECT_EQ(data->cursorPosition(), data->displayText().size());
}

}  // namespace

}  // namespace teste_core_screens_cursor_mascara_test
