// The messages of business code put the cursor in the field at fault as the
// real dialogs do; a console process shows nothing.
#include "core/funcoes/message_util.h"

#include "core/funcoes/apresentador_mensagens.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_message_util_foco_test {

using ::testing::ElementsAre;
using Mensagem = DialogosRoteirizados::Mensagem;

namespace {

// A small screen with two fields, shown and active, the cursor in the first.
class TelaComCampos : public ::testing::Test {
protected:
    // The layouts reparent the widgets, so tela ends up owning the panel and both fields.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&tela);
        layout->addWidget(painel = new QWidget);
        auto* layoutPainel = new QVBoxLayout(painel);
        layoutPainel->addWidget(edtCodigo = new QLineEdit);
        layoutPainel->addWidget(edtDescricao = new QLineEdit);
        tela.show();
        QApplication::setActiveWindow(&tela);
        // Qt reports no application focus while the window is inactive, so the focus checks need
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tela));
        // A known start in the first field lets the tests tell a focus that moved from one that
        // stayed.
        edtCodigo->setFocus();
        ASSERT_EQ(tela.focusWidget(), edtCodigo);
    }

    QWidget tela;
    QWidget* painel = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricao = nullptr;
    DialogosRoteirizados dialogos;
};

}  // namespace

// The refusal affects the return value alone; the cursor still goes to the field named in the
// call.
TEST_F(TelaComCampos, ConfirmarAnsweredNoStillMovesTheFocusToTheControl)
{
    dialogos.responder(false);

    EXPECT_FALSE(TMessageUtil::Confirmar(QStringLiteral("Deseja alterar a descrição?"), edtDescricao));

    EXPECT_EQ(tela.focusWidget(), edtDescricao);
    // The line before asks for the focus remembered by the window, this one for the widget that
    // really receives the keys.
    EXPECT_EQ(QApplication::focusWidget(), edtDescricao);
}

TEST_F(TelaComCampos, EachMessageKindPutsTheCursorInTheFieldAtFault)
{
    // The target alternates between the two fields, so each check proves a move made by that very
    // call.
    TMessageUtil::MostrarAlerta(QStringLiteral("Descrição não pode ficar em branco."), edtDescricao);
    EXPECT_EQ(tela.focusWidget(), edtDescricao);
    TMessageUtil::MostrarErro(QStringLiteral("Código inválido."), edtCodigo);
    EXPECT_EQ(tela.focusWidget(), edtCodigo);
    TMessageUtil::MostrarInformacao(QStringLiteral("Confira a descrição."), edtDescricao);
    EXPECT_EQ(tela.focusWidget(), edtDescricao);
    EXPECT_EQ(dialogos.mensagens().size(), 3);
}

TEST_F(TelaComCampos, AControlThatCannotTakeTheFocusLeavesItWhereItWas)
{
    const struct {
        const char* caso;
        // Makes the second field unable to take the focus, either by itself or through the panel
        // around it.
        std::function<void()> impedir;
    } casos[] = {
        {"campo escondido", [this] { edtDescricao->hide(); }},
        {"campo desabilitado", [this] { edtDescricao->setEnabled(false); }},
        {"painel desabilitado", [this] { painel->setEnabled(false); }},
        {"painel escondido", [this] { painel->hide(); }},
        {"campo sem foco", [this] { edtDescricao->setFocusPolicy(Qt::NoFocus); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The widgets outlive a row, so the obstacle of the previous row is undone before the next
        // one is set.
        painel->show();
        painel->setEnabled(true);
        edtDescricao->show();
        edtDescricao->setEnabled(true);
        edtDescricao->setFocusPolicy(Qt::StrongFocus);
        // The panel case moves the focus out of the panel: put a field outside it.
        auto* edtFora = new QLineEdit(&tela);
        // A child added to a window already on screen stays hidden until shown, and a hidden field
        // could not hold the focus.
        edtFora->show();
        edtFora->setFocus();
        ASSERT_EQ(tela.focusWidget(), edtFora);
        dialogos.limpar();

        // Applied after the focus is outside the panel; otherwise hiding or disabling the panel
        // would itself move the focus and blur the result.
        c.impedir();
        // The message is still delivered and returns true; just the change of focus is given up.
        EXPECT_TRUE(TMessageUtil::MostrarErro(QStringLiteral("Descrição inválida."), edtDescricao));

        EXPECT_EQ(tela.focusWidget(), edtFora);
        EXPECT_THAT(dialogos.mensagens(), ElementsAre(Mensagem{TipoMensagem::Erro, QStringLiteral("Descrição inválida.")}));
        // Removed per row so that the next one starts with a single outside field.
        delete edtFora;
    }
}

// The question takes no control, so the cursor must remain in the first field even after a Yes.
TEST_F(TelaComCampos, PerguntarMovesNoFocus)
{
    dialogos.responder(true);
    EXPECT_TRUE(TMessageUtil::Perguntar(QStringLiteral("Confirma?")));
    EXPECT_EQ(tela.focusWidget(), edtCodigo);
}

TEST(TMessageUtil, ConsoleProcessShowsNothingAndAnswersYes)
{
    // Having no presenter registered stands for a console process. registrar returns the previous
    // presenter, which is kept to be put back.
    IApresentadorMensagens* anterior = Registro<IApresentadorMensagens>::registrar(nullptr);
    QLineEdit campo;

    // Questions answer true without anyone asked, so code running unattended takes the Yes path.
    EXPECT_TRUE(TMessageUtil::Perguntar(QStringLiteral("Confirma?")));
    EXPECT_TRUE(TMessageUtil::Confirmar(QStringLiteral("Confirma?"), &campo));
    EXPECT_TRUE(TMessageUtil::MostrarAlerta(QStringLiteral("Atenção."), &campo));
    EXPECT_TRUE(TMessageUtil::MostrarErro(QStringLiteral("Erro.")));
    EXPECT_TRUE(TMessageUtil::MostrarInformacao(QStringLiteral("Pronto.")));

    // The registration is process-wide; without this, later tests would run with no presenter.
    Registro<IApresentadorMensagens>::registrar(anterior);
}

}  // namespace teste_core_screens_message_util_foco_test
