// A screen's PIS/COFINS edits checked by the validator through their
// adapters: the code rewritten in its edit, the rate zeroed and the user
// sent to the tab page and the edit at fault.
#include "core/screens/num_edit.h"
#include "model/impostos/screens/campos_edit.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace teste_model_impostos_screens_campos_edit_test {

TEST(CamposEditPisCofins, TheValidatorCorrectsTheEditsAndShowsTheirPage)
{
    DialogosRoteirizados dialogos;
    QTabWidget tela;
    auto* principal = new QWidget;
    auto* outro = new QLineEdit(principal);
    auto* impostos = new QWidget;
    auto* layout = new QVBoxLayout(impostos);
    auto* edCstCofins = new QLineEdit;
    edCstCofins->setObjectName("EdCstCofins");
    auto* edAliqCofins = new TNumEdit;
    edAliqCofins->setObjectName("EdAliqCofins");
    layout->addWidget(edCstCofins);
    layout->addWidget(edAliqCofins);
    tela.addTab(principal, "Principal");
    tela.addTab(impostos, "Impostos");
    mostrarAtiva(tela);
    outro->setFocus();
    QApplication::processEvents();

    TValidaPisCofins validador(1);
    TCampoEdit cst(edCstCofins);
    TCampoNumEdit aliquota(edAliqCofins);

    // 49 is a zero-rate code: the rate goes back to 0 and the user to it.
    edCstCofins->setText("49");
    edAliqCofins->SetValue(1.65);
    EXPECT_FALSE(validador.ValidaCSTCofins(cst, aliquota, true, false, true, false));
    EXPECT_EQ(dialogos.textos(), QStringList{"O código CST COFINS informado corresponde a códigos com utilização de "
                                             "alíquotas iguais a zero."});
    EXPECT_EQ(edAliqCofins->Value(), 0);
    EXPECT_EQ(tela.currentWidget(), impostos);
    EXPECT_EQ(QApplication::focusWidget(), edAliqCofins);

    // An entry code on an exit is cleared and the focus lands on it.
    tela.setCurrentWidget(principal);
    outro->setFocus();
    dialogos.limpar();
    edCstCofins->setText("51");
    EXPECT_FALSE(validador.ValidaCSTCofins(cst, aliquota, false, false, true, false));
    EXPECT_EQ(dialogos.textos(), QStringList{"Favor preencher com um CST COFINS de saída de 01 à 48/99."});
    EXPECT_EQ(edCstCofins->text(), "");
    EXPECT_EQ(tela.currentWidget(), impostos);
    EXPECT_EQ(QApplication::focusWidget(), edCstCofins);

    dialogos.limpar();
    edCstCofins->setText("1");
    EXPECT_FALSE(validador.ValidaCSTCofins(cst, aliquota, false, false, false, false));  // the code alone
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(edCstCofins->text(), "01");  // typed short, written back with two digits
}

}  // namespace teste_model_impostos_screens_campos_edit_test
