// "Inconsistências no Desconto Máximo por Grupo" through its real widgets:
// the text and the supervisor's button by the billing rule and the number of
// items, the keys, and the release recorded in the journal.
#include "sales/dialogs/screens/valida_desconto_grupo_view.h"

#include "access/liberacao/screens/senha_alcada.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/engine/produto_simplificado.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/sessao_teste.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace teste_sales_dialogs_screens_valida_desconto_grupo_view_test {

namespace {

// The four texts are compared character by character, line breaks included: the first three break
// with a carriage return alone, while the one for several items with the password uses carriage
// return and line feed.
const QString kUmSemSenha = QStringLiteral(
    "O item a seguir ultrapassa o limite de desconto do grupo de produtos ao qual pertence.\r"
    "Para faturar o pedido, ajuste o desconto do item ou o desconto do pedido.");
const QString kUmComSenha = QStringLiteral(
    "O item a seguir ultrapassa o limite de desconto do grupo de produtos ao qual pertence.\r"
    "Para faturar o pedido, ajuste o desconto do item ou o desconto do pedido, ou entre com a senha alçada.");
const QString kVariosSemSenha = QStringLiteral(
    "Os itens a seguir ultrapassam o limite de desconto do grupo de produtos ao qual pertencem.\r"
    "Para faturar o pedido, ajuste o desconto dos respectivos itens ou o desconto do pedido.");
const QString kVariosComSenha = QStringLiteral(
    "Os itens a seguir ultrapassam o limite de desconto do grupo de produtos ao qual pertencem.\r\n"
    "Para faturar o pedido, ajuste o desconto dos respectivos itens ou o desconto do pedido ou informe a senha "
    "alçada.");

// Opens the view through the same registered entry as the entry form. One executor serves both the
// view and the password dialog that the view may open, so a test scripts the supervisor's answer
// with liberaAlcada and counts the openings in alcadas.
class ValidaDescontoGrupoView : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The movement date ends up in the journal text, so it is fixed here to a value that the
        // last test can expect.
        ValoresLogin().DataMovimento = QStringLiteral("15/07/2025");
        regra(2);
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TTelaDescontoGrupoDigEmNf>::registrar({});
        // The login values are shared beyond the fixture, so they are put back to their defaults
        // along with the emptied registrations.
        ValoresLogin() = TValoresLogin();
    }
    // Changes the rule in the table and then destroys the parameters instance, so that the next
    // use builds a new one and reads the new value. Without that step a rule already read could
    // stay in force.
    void regra(int Valor)
    {
        banco.executar(QStringLiteral("UPDATE PARAFAT SET ULTRAPASSARDESCONTOMAXIMOGRUPO = %1").arg(Valor));
        TParametrosBO::destruirInstancia();
    }
    static TColProdutoSimplificado linhas(int N)
    {
        TColProdutoSimplificado l;
        for (int i = 1; i <= N; ++i) {
            TProdutoSimplificado p;
            p.Item = i;
            // The prefix has five zeros, so the code keeps six digits for up to nine items: item 3
            // becomes 000003.
            p.CodProd = QStringLiteral("00000%1").arg(i);
            p.Descricao = QStringLiteral("PRODUTO %1").arg(i);
            p.Grade = QStringLiteral("0000 - GRADE PADRÃO");
            l.Add(p);
        }
        return l;
    }
    // Shows the dialog as the entry form's dialogs reach it; Passo drives it.
    bool mostrar(int N, const std::function<void(TValidaDescontoGrupoView&)>& Passo)
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) -> int {
            // A click on the password button comes back into this executor while Passo is still
            // running on the view, so the type of the dialog is tested first.
            if (auto* alcada = qobject_cast<TFSenhaAlcada*>(&d)) {
                ++alcadas;
                alcada->Liberado = liberaAlcada;
                alcada->UsuarioLiberacao = liberaAlcada ? QStringLiteral("SUPERVISOR") : QString();
                // Rejected is returned even when the release is granted: the answer travels in
                // Liberado and UsuarioLiberacao, not in the return code.
                return QDialog::Rejected;
            }
            auto& v = static_cast<TValidaDescontoGrupoView&>(d);
            // Stays at -1 unless the view emits finished, so Passo has to close the view for a
            // real result to be returned.
            int resultado = -1;
            QObject::connect(&v, &QDialog::finished, [&](int r) { resultado = r; });
            Passo(v);
            return resultado;
        });
        TValidaDescontoGrupoView::Registrar();
        return Registro<TTelaDescontoGrupoDigEmNf>::atual()(linhas(N));
    }
    static QPushButton* botao(QDialog& d, const char* Nome) { return d.findChild<QPushButton*>(QLatin1String(Nome)); }

    ConexaoDosParametros parametros;
    // The session user is JOAO, different from SUPERVISOR, so the journal check can tell who
    // released from who was logged in.
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    bool liberaAlcada = false;
    int alcadas = 0;
};

}  // namespace

TEST_F(ValidaDescontoGrupoView, TextoEBotaoPelaRegraEPelosItens)
{
    struct Caso {
        int regra;
        int itens;
        const QString& texto;
        bool senha;
    };
    // Rule 1 gives no password button and a text that does not mention it; rules 2 and 3 give
    // both. The number of items chooses singular or plural: rule 3 with three items expects the
    // plural text with the password.
    const Caso casos[] = {
        {1, 1, kUmSemSenha, false},
        {2, 1, kUmComSenha, true},
        {1, 2, kVariosSemSenha, false},
        {3, 3, kVariosComSenha, true},
    };
    for (const Caso& c : casos) {
        // Joins both numbers in the trace, so a failure marked 21 belongs to rule 2 with one item.
        SCOPED_TRACE(c.regra * 10 + c.itens);
        regra(c.regra);
        const bool liberado = mostrar(c.itens, [&](TValidaDescontoGrupoView& v) {
            EXPECT_EQ(v.windowTitle(), QStringLiteral("Inconsistências no Desconto Máximo por Grupo"));
            EXPECT_EQ(v.Mensagem(), c.texto);
            // A widget counts as visible only when its window is shown too, so the cases with a
            // password also prove that the view is on screen.
            EXPECT_EQ(botao(v, "btSenhaAlcada")->isVisible(), c.senha);
            EXPECT_EQ(v.focusWidget(), botao(v, "btOk"));
            auto* grade = v.findChild<QTableWidget*>(QStringLiteral("grItens"));
            // A failed ASSERT leaves just this lambda, before the click on OK, so the view is not
            // closed by these steps.
            ASSERT_EQ(grade->rowCount(), c.itens);
            EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("000001"));
            EXPECT_EQ(grade->item(0, 3)->text(), QStringLiteral("0000 - GRADE PADRÃO"));
            EXPECT_EQ(grade->editTriggers(), QAbstractItemView::NoEditTriggers);
            EXPECT_LE(v.width(), 1366);
            EXPECT_LE(v.height(), 768);
            QTest::mouseClick(botao(v, "btOk"), Qt::LeftButton);
        });
        EXPECT_FALSE(liberado);
    }
}

TEST_F(ValidaDescontoGrupoView, TeclasDaGradeEEsc)
{
    const bool liberado = mostrar(2, [&](TValidaDescontoGrupoView& v) {
        auto* grade = v.findChild<QTableWidget*>(QStringLiteral("grItens"));
        // Each of the three keys must leave the grid for the password button, which is available
        // because SetUp sets rule 2. The focus goes back to the grid on each turn, since the
        // previous key moved it away.
        for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space}) {
            grade->setFocus();
            QTest::keyClick(grade, tecla);
            EXPECT_EQ(v.focusWidget(), botao(v, "btSenhaAlcada")) << tecla;
        }
        QTest::keyClick(botao(v, "btSenhaAlcada"), Qt::Key_Escape);
    });
    EXPECT_FALSE(liberado);
    // Esc on the password button must close the view without opening the password dialog.
    EXPECT_EQ(alcadas, 0);
}

TEST_F(ValidaDescontoGrupoView, SenhaAlcadaLiberaERegistraNoJornal)
{
    // Refused: the dialog stays open and nothing is recorded.
    const bool recusado = mostrar(1, [&](TValidaDescontoGrupoView& v) {
        QTest::mouseClick(botao(v, "btSenhaAlcada"), Qt::LeftButton);
        EXPECT_TRUE(v.isVisible());
        QTest::mouseClick(botao(v, "btOk"), Qt::LeftButton);
    });
    EXPECT_FALSE(recusado);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVLOG").toInt(), 0);

    liberaAlcada = true;
    // There is no click on OK this time: a granted release has to close the view by itself and
    // return true.
    const bool liberado = mostrar(1, [&](TValidaDescontoGrupoView& v) {
        QTest::mouseClick(botao(v, "btSenhaAlcada"), Qt::LeftButton);
    });
    EXPECT_TRUE(liberado);
    // The counter runs over both calls of mostrar, one opening for the refusal and one for the
    // release.
    EXPECT_EQ(alcadas, 2);
    // The query has no filter because the refused attempt left the table empty, so the row read is
    // the one from the release. Its text joins the date set in SetUp with the user reported by the
    // password dialog.
    EXPECT_EQ(banco.valor("SELECT NOMETAB || '|' || CHAVE || '|' || OBSERVACAO FROM MOVLOG").toString(),
              QStringLiteral("PEDIDOC|PDV|Liberação de Desconto Máximo por Grupo, PDV, 15/07/2025, pelo usuário: "
                             "SUPERVISOR"));
    EXPECT_EQ(banco.valor("SELECT ACAO FROM MOVLOG").toString(), QStringLiteral("Liberação"));
}

}  // namespace teste_sales_dialogs_screens_valida_desconto_grupo_view_test
