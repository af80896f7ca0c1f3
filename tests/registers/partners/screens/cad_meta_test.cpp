// The goals register through its real widgets: F2, the value typed and OK,
// the sign refused, F8 with the grid and Enter picking a goal, Esc.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "registers/partners/controles_cad_meta.h"
#include "registers/partners/screens/cad_meta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cad_meta_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Plays a script on the goals register in place of its modal loop: the executor registered in
// SetUp shows the dialog, records its size, calls roteiro and hands back the dialog's result.
// Tests assign roteiro first, then call Executa, and afterwards compare the table through metas().
// Each test starts with a single goal, code 1 worth 100, which serves as the source of the next
// code, as the clashing value and as the row to delete.
class TelaCadMeta : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO META (CODMETA, VALORMAX) VALUES (1, 100)"_s);
        // Only TFCadMeta is expected here, hence the cast without a check; another dialog opened
        // through this executor would need a branch.
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            mostrarAtiva(d);
            tamanho = d.size();
            if (roteiro)
                roteiro(static_cast<TFCadMeta&>(d));
            return d.result();
        });
    }
    // Drops the lambda that holds this before the fixture goes away.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Takes no dialog, so some widget must already have the focus; tests set it themselves before
    // the first key.
    static void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla);
        QApplication::processEvents();
    }
    // Gives each row as code=value in code order, such as 1=100, so one ElementsAre checks codes,
    // values and row count together.
    QStringList metas()
    {
        QStringList r;
        for (const QVariantHash& l : db::TodasLinhas(cn.get(), u"SELECT CODMETA, VALORMAX FROM META ORDER BY CODMETA"_s))
            r << db::TextoDaLinha(l, u"CODMETA"_s) + u"="_s + QString::number(db::RealDaLinha(l, u"VALORMAX"_s));
        return r;
    }

    DialogosRoteirizados dialogos;
    std::function<void(TFCadMeta&)> roteiro;
    QSize tamanho;
};

}  // namespace

TEST_F(TelaCadMeta, IncluiComF2ValorEOkEAlteraAMetaEscolhidaNaGrade)
{
    roteiro = [this](TFCadMeta& d) {
        EXPECT_EQ(controlesAusentes(d.ControlesNomeados(), controlesCadMeta::Nomes), "");
        EXPECT_EQ(d.windowTitle(), u"Cadastro de Metas"_s);
        auto* codigo = d.findChild<QLineEdit*>(u"CodMeta"_s);
        auto* valor = d.findChild<TNumEdit*>(u"ValorMaximo"_s);
        auto* grade = d.findChild<QTableWidget*>(u"dbgMetas"_s);
        EXPECT_FALSE(grade->isVisible());
        EXPECT_FALSE(valor->isEnabled());
        // The value field is still disabled, so a button is given the focus to receive F2.
        d.findChild<QPushButton*>(u"BtSair"_s)->setFocus();
        tecla(Qt::Key_F2);
        // The proposed code follows the highest one present: 1 gives 2.
        EXPECT_EQ(codigo->text(), u"2"_s);
        EXPECT_EQ(QApplication::focusWidget(), valor);
        valor->selectAll();
        QTest::keyClicks(valor, u"-250"_s);
        EXPECT_EQ(valor->Value(), 250) << "the sign is refused";
        // Return in the value only moves on to BtOk; the click is what saves.
        tecla(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), u"BtOk"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_THAT(metas(), ElementsAre(u"1=100"_s, u"2=250"_s));

        // F8: the grid, Enter on goal 2, then F3 alters it directly.
        tecla(Qt::Key_F8);
        EXPECT_TRUE(grade->isVisible());
        EXPECT_EQ(grade->rowCount(), 2);
        // Rows count from zero, so row 1 is the second goal, which Enter then brings back as code
        // 2.
        grade->setCurrentCell(1, 0);
        tecla(Qt::Key_Return);
        EXPECT_FALSE(grade->isVisible());
        EXPECT_EQ(codigo->text(), u"2"_s);
        tecla(Qt::Key_F3);
        EXPECT_EQ(QApplication::focusWidget(), valor);
        valor->selectAll();
        // 100 already belongs to goal 1. The message names that goal and nothing is written, which
        // the last check after Executa confirms by still finding 2=250.
        QTest::keyClicks(valor, u"100"_s);
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtOk"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe a meta 1 cadastrada com o Valor Máximo informado."_s));
        // Esc cancels the alteration, a second Esc closes.
        tecla(Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_FALSE(valor->isEnabled());
        // The first Esc only left the alteration and locked the value again, so closing takes
        // another one.
        tecla(Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    };
    TFCadMeta dialogo(nullptr, cn.get());
    dialogo.Executa();
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    EXPECT_THAT(metas(), ElementsAre(u"1=100"_s, u"2=250"_s));
}

TEST_F(TelaCadMeta, ExclusaoPeloCodigoComEnter)
{
    roteiro = [this](TFCadMeta& d) {
        auto* codigo = d.findChild<QLineEdit*>(u"CodMeta"_s);
        // With no goal loaded, the button starts a deletion by code and moves the focus to the
        // code field.
        QTest::mouseClick(d.findChild<QPushButton*>(u"BtExc"_s), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), codigo);
        codigo->clear();
        QTest::keyClicks(codigo, u"1a"_s);
        EXPECT_EQ(codigo->text(), u"1"_s) << "digits only";
        // The answer has to be queued before Return, because the question is raised and answered
        // while that key is being handled.
        dialogos.responder(true);
        tecla(Qt::Key_Return);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma exclusão desta meta?"_s));
        d.findChild<QPushButton*>(u"BtSair"_s)->click();
    };
    TFCadMeta dialogo(nullptr, cn.get());
    dialogo.Executa();
    EXPECT_THAT(metas(), IsEmpty());
}

}  // namespace teste_registers_partners_screens_cad_meta_test
