#include "core/screens/radio_group.h"
#include "shell/dialogos/screens/rotinas_campos_form.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gmock/gmock.h>

namespace teste_shell_dialogos_screens_rotinas_campos_form_test {

using ::testing::ElementsAre;

namespace {

// A form with one control of each kind the routines know, and a code edit
// paired with its lookup list of groups.
struct FormCampos {
    FormCampos()
    {
        form = new QDialog;
        form->setAttribute(Qt::WA_DeleteOnClose);
        auto* l = new QVBoxLayout(form);
        const auto add = [l](QWidget* w, const char* nome) {
            w->setObjectName(QLatin1String(nome));
            l->addWidget(w);
            return w;
        };
        edit = static_cast<QLineEdit*>(add(new QLineEdit, "edtTexto"));
        data = static_cast<QLineEdit*>(add(new QLineEdit, "edtData"));
        data->setInputMask(QStringLiteral("99/99/9999;_"));
        codigo = static_cast<QLineEdit*>(add(new QLineEdit, "edtCodGrupo"));
        codigo->setMaxLength(6);
        codigo->setProperty("HelpKeyword", QStringLiteral("cbGrupo"));
        lookup = static_cast<QComboBox*>(add(new QComboBox, "cbGrupo"));
        lookup->addItem(QStringLiteral("CALCADOS"), QStringLiteral("000007"));
        lookup->addItem(QStringLiteral("BOLSAS"), QStringLiteral("000009"));
        lookup->setCurrentIndex(-1);
        lookup->setProperty("HelpKeyword", QStringLiteral("edtCodGrupo"));
        radio = static_cast<TRadioGroup*>(add(new TRadioGroup(QStringLiteral("R"), {QStringLiteral("a"), QStringLiteral("b")}), "rg"));
        radio->SetItemIndex(1);
        caixa = static_cast<QCheckBox*>(add(new QCheckBox, "cb"));
        caixa->setChecked(true);
        barra = static_cast<QProgressBar*>(add(new QProgressBar, "pb"));
        barra->setRange(0, 100);
        grade = static_cast<QTableWidget*>(add(new QTableWidget(5, 2), "grade"));
        lista = static_cast<QListWidget*>(add(new QListWidget, "lista"));
        for (const char* t : {"X", "Y"}) {
            auto* i = new QListWidgetItem(QLatin1String(t), lista);
            i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
            i->setCheckState(Qt::Checked);
        }
        mostrarAtiva(*form);
    }
    ~FormCampos()
    {
        if (form)
            delete form.data();
    }
    QPointer<QDialog> form;
    QLineEdit* edit;
    QLineEdit* data;
    QLineEdit* codigo;
    QComboBox* lookup;
    TRadioGroup* radio;
    QCheckBox* caixa;
    QProgressBar* barra;
    QTableWidget* grade;
    QListWidget* lista;
};

TEST(RotinasCamposForm, LimpaCadaTipoDeControle)
{
    FormCampos f;
    f.edit->setText(QStringLiteral("x"));
    f.data->setText(QStringLiteral("01/02/2024"));
    f.lookup->setCurrentIndex(1);
    f.barra->setValue(30);
    f.grade->setItem(4, 1, new QTableWidgetItem(QStringLiteral("z")));
    PLimpaCamposForm(f.form);
    EXPECT_TRUE(f.edit->text().isEmpty());
    EXPECT_TRUE(FStringGridVazio(f.grade));
    EXPECT_EQ(f.grade->rowCount(), 1) << "one empty row under the titles";
    EXPECT_EQ(f.lookup->currentIndex(), -1);
    EXPECT_EQ(f.radio->ItemIndex(), 0);
    EXPECT_FALSE(f.caixa->isChecked());
    EXPECT_EQ(f.barra->maximum(), 0);
    EXPECT_TRUE(FSemProgresso(f.form));
    EXPECT_EQ(f.lista->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.lista->item(1)->checkState(), Qt::Unchecked);
    PMarcaCheckList(f.lista, true);
    EXPECT_EQ(f.lista->item(1)->checkState(), Qt::Checked);
}

TEST(RotinasCamposForm, EscLimpaOQueEstaPreenchidoEFechaOFormVazio)
{
    {
        // Only a control marked -1 filled, and a date mask showing blanks: the form closes.
        FormCampos f;
        f.edit->setText(QStringLiteral("x"));
        f.edit->setProperty("Tag", -1);
        PTeclaEscForm(f.form, false, {});
        EXPECT_TRUE(telaFechada(f.form));
    }
    {
        FormCampos f;
        f.data->setText(QStringLiteral("01/02/2024"));
        int chamadas = 0;
        PTeclaEscForm(f.form, true, [&chamadas] { ++chamadas; });
        ASSERT_FALSE(telaFechada(f.form));
        EXPECT_EQ(chamadas, 1);
        EXPECT_EQ(f.form->property("Tag").toInt(), 1);
        PTeclaEscForm(f.form, false, {});
        ASSERT_FALSE(telaFechada(f.form));
        EXPECT_TRUE(f.data->text().remove(QLatin1Char('/')).isEmpty()) << "cleared by the form routine";
    }
    {
        // A progress bar running: nothing but the Tag.
        FormCampos f;
        f.barra->setValue(10);
        PTeclaEscForm(f.form, false, {});
        ASSERT_FALSE(telaFechada(f.form));
        EXPECT_EQ(f.form->property("Tag").toInt(), 1);
    }
}

TEST(RotinasCamposForm, CodigoComZerosAchadoNoLookupOuAvisado)
{
    DialogosRoteirizados dialogos;
    FormCampos f;
    f.codigo->setText(QStringLiteral("7"));
    EXPECT_TRUE(FValidaCodigoLookup(f.codigo, QStringLiteral("Grupo")));
    EXPECT_EQ(f.codigo->text(), QStringLiteral("000007"));
    EXPECT_EQ(f.lookup->currentText(), QStringLiteral("CALCADOS"));
    f.codigo->setText(QStringLiteral("8"));
    EXPECT_FALSE(FValidaCodigoLookup(f.codigo, QStringLiteral("Grupo")));
    f.codigo->setText(QStringLiteral("8"));
    EXPECT_FALSE(FValidaCodigoLookup(f.codigo, QStringLiteral("ACor")));
    EXPECT_TRUE(f.codigo->text().isEmpty());
    EXPECT_EQ(f.form->focusWidget(), f.codigo);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Grupo não encontrado!"), QStringLiteral("Cor não encontrada!")));
    EXPECT_TRUE(FValidaCodigoLookup(f.codigo, QStringLiteral("Grupo"))) << "an empty edit passes";

    f.lookup->setCurrentIndex(1);
    PCopiaChaveLookup(f.form, f.lookup);
    EXPECT_EQ(f.codigo->text(), QStringLiteral("000009"));
}

TEST(RotinasCamposForm, AcimaVoltaUmControleMasNaoNaGrade)
{
    FormCampos f;
    f.data->setFocus();
    EXPECT_EQ(FTeclaAcimaForm(f.form, Qt::Key_Up), 12);
    EXPECT_EQ(f.form->focusWidget(), f.edit);
    f.grade->setFocus();
    EXPECT_EQ(FTeclaAcimaForm(f.form, 38), 38);
    EXPECT_EQ(f.form->focusWidget(), f.grade);
}

}  // namespace

}  // namespace teste_shell_dialogos_screens_rotinas_campos_form_test
