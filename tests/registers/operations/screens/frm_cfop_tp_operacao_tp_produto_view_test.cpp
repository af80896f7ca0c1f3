// "CFOP a utilizar na importação de XML" driven headless through its real
// widgets by its entry point, as the operation-type register opens it: a
// row per product type with the held choices over the stored ones, the
// type's CFOPs as pick list, a hand-typed CFOP off the list blanked on
// Enter and on OK, replicate and clear, consult mode and the missing
// table, the question on leaving, and what OK hands back.
#include "core/screens/dialogo_modal.h"
#include "registers/operations/cfop_tipooper_tipoproduto.h"
#include "registers/operations/screens/frm_cfop_tp_operacao_tp_produto_view.h"
#include "registers/screens/registro_telas_registers.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_screens_frm_cfop_tp_operacao_tp_produto_view_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Form = TFrmCFOPTpOperacaoTpProdutoView;

namespace {

// The four slots of an operation type's CFOPs, two of them blank and the filled ones out of order.
// The pick list is expected as "1102", "1403", so one constant covers both the dropping of blanks
// and the sorting.
const QStringList kCfopsDoTipo{QStringLiteral("1403"), QStringLiteral("1102"), QStringLiteral("    "),
                               QStringLiteral("    ")};

// A test hands its steps to aoAbrir and then calls Form::Exibir. The steps run inside that call,
// in place of the modal loop, while the checks after it look at the list and the messages left
// behind.
class FrmConversaoCfop : public TesteComBanco {
protected:
    // The product types are emptied first so that the grid has exactly the three rows 00, 01 and
    // 07, whatever the database was created with. Row order and row numbers in the tests depend on
    // this.
    void SetUp() override
    {
        registrarTelasRegisters();
        banco.executar("DELETE FROM TIPODEPRODUTO");
        banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'MERCADORIA')");
        banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('01', 'MATERIA-PRIMA')");
        banco.executar("INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('07', 'USO E CONSUMO')");
        // The one stored conversion of operation 007. With nothing held for type 00 the grid opens
        // on "00/1102/1403", which the replicate test and the test without a list start from.
        banco.executar("INSERT INTO CFOP_TIPOOPER_TIPOPRODUTO (CODOPER, CODTIPOPRODUTO, CFOP, CFOP_ST) "
                       "VALUES ('007', '00', '1102', '1403')");
        // Stored for another operation, on a type that has nothing under 007. If the form ignored
        // CODOPER when reading, row 01 would show 2102 instead of "01//".
        banco.executar("INSERT INTO CFOP_TIPOOPER_TIPOPRODUTO (CODOPER, CODTIPOPRODUTO, CFOP, CFOP_ST) "
                       "VALUES ('008', '01', '2102', '')");
    }
    // The executor sits in a registry that outlives the fixture, and the registered action
    // captures locals of the test by reference. An empty one is put back so that a later test
    // can't run it.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    // Runs Acao on the shown form; its answer is the modal result.
    void aoAbrir(std::function<void(Form&)> Acao)
    {
        // The cast is unchecked, so it holds as long as the form is the one dialog that reaches
        // the executor while an action is registered.
        Registro<dialogoModal::Executor>::registrar([Acao = std::move(Acao)](QDialog& d) {
            auto& form = static_cast<Form&>(d);
            // The form has to be shown and active before the action starts, since the actions read
            // focusWidget() and send keys to it.
            mostrarAtiva(form);
            Acao(form);
            return d.result();
        });
    }
    // Gives one "type/CFOP/CFOP ST" text per row, so an empty row 01 reads "01//". Each of the
    // three cells must have an item, because its pointer is used directly.
    static QStringList linhas(const Form& F)
    {
        QStringList r;
        for (int i = 0; i < F.grdCfop->rowCount(); ++i)
            r << F.grdCfop->item(i, Form::kColTipo)->text() + QLatin1Char('/') +
                     F.grdCfop->item(i, Form::kColCfop)->text() + QLatin1Char('/') +
                     F.grdCfop->item(i, Form::kColCfopSt)->text();
        return r;
    }
    // Gives "operation/type/CFOP/CFOP ST" per item, and an empty list for a null pointer. Lists
    // made by guardada have no operation code and start with "/", whereas those handed back by OK
    // start with "007/". That difference shows whether the list was replaced.
    static QStringList itens(const TColCFOPTpOperacaoTpProduto* Lista)
    {
        QStringList r;
        if (Lista)
            for (const auto* i : Lista->Itens())
                r << i->GetCodOper() + QLatin1Char('/') + i->GetCodTipoProduto() + QLatin1Char('/') + i->GetCfop()
                         + QLatin1Char('/') + i->GetCFOP_ST();
        return r;
    }
    // Keeps the order of the combo, so a comparison with ElementsAre checks the sorting as well as
    // the contents.
    static QStringList escolhas(QComboBox* Lista)
    {
        QStringList r;
        for (int i = 0; i < Lista->count(); ++i)
            r << Lista->itemText(i);
        return r;
    }
    // Types the CFOP into the row's cell through the grid's editor and
    // leaves it with Enter.
    static void digita(Form& F, int Linha, int Coluna, const char* Texto)
    {
        // Focus, current cell and editor are set in this order because the editor is afterwards
        // found as the form's focus widget.
        F.grdCfop->setFocus();
        F.grdCfop->setCurrentCell(Linha, Coluna);
        F.grdCfop->editItem(F.grdCfop->item(Linha, Coluna));
        auto* editor = qobject_cast<QComboBox*>(F.focusWidget());
        // A failed ASSERT returns from this helper but not from the test that called it, so the
        // caller's later checks still run and may fail as a consequence.
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isEditable());
        // With the old text selected, the typed CFOP replaces it. Otherwise typing 5102 over 1102
        // would leave both in the cell.
        editor->lineEdit()->selectAll();
        QTest::keyClicks(editor, QLatin1String(Texto));
        QTest::keyClick(editor, Qt::Key_Return);
    }
    // Builds the held choices with a single item. Operation code and CFOP ST are left unset, so
    // guardada("00", "1102") reads "/00/1102/" through itens.
    static std::unique_ptr<TColCFOPTpOperacaoTpProduto> guardada(const char* Tipo, const char* Cfop)
    {
        auto lista = std::make_unique<TColCFOPTpOperacaoTpProduto>();
        auto* item = new TCFOPTpOperacaoTpProduto;
        item->SetCodTipoProduto(QLatin1String(Tipo));
        item->SetCfop(QLatin1String(Cfop));
        lista->Add(item);
        return lista;
    }

    DialogosRoteirizados dialogos;
};

}  // namespace

// Goes from opening to OK by keyboard: a CFOP typed in row 01, Enter down to the last row, Enter
// again to the button. It covers the merging of stored and held choices and the complete list that
// comes back.
TEST_F(FrmConversaoCfop, UmaLinhaPorTipoComAsEscolhasGuardadasEOkDevolveTodas)
{
    auto conversoes = guardada("07", "1403");
    aoAbrir([&](Form& f) {
        EXPECT_EQ(f.windowTitle(), "CFOP a utilizar na importação de XML");
        // The frame size is compared, so title bar and borders count towards the 1366 x 768 limit
        // too.
        const QSize tela(1366, 768);
        EXPECT_LE(f.frameGeometry().width(), tela.width());
        EXPECT_LE(f.frameGeometry().height(), tela.height());
        // Stored for 007 in "00"; held for "07"; nothing for "01"; 008's row is another type's.
        EXPECT_THAT(linhas(f), ElementsAre("00/1102/1403", "01//", "07/1403/"));
        EXPECT_THAT(escolhas(f.cmbTodosCfop), ElementsAre("1102", "1403"));
        EXPECT_THAT(escolhas(f.cmbCFOPST), ElementsAre("1102", "1403"));
        // The cursor starts on the first CFOP cell and not on the type, which can't be edited.
        EXPECT_EQ(f.grdCfop->currentRow(), 0);
        EXPECT_EQ(f.grdCfop->currentColumn(), Form::kColCfop);
        EXPECT_FALSE(f.grdCfop->item(0, Form::kColTipo)->flags() & Qt::ItemIsEditable);
        digita(f, 1, Form::kColCfop, "1102");
        EXPECT_EQ(f.grdCfop->currentRow(), 2);  // Enter went on to the next row
        EXPECT_EQ(f.focusWidget(), f.grdCfop);
        QTest::keyClick(f.grdCfop, Qt::Key_Return);  // on the last row: to Ok
        EXPECT_EQ(f.focusWidget(), f.btnOk);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    Form::Exibir(QStringLiteral("007"), kCfopsDoTipo, true, conversoes);
    // OK rebuilds the list from the rows and gives every item the operation code. The list held
    // one item before the call and has three after it: 00 from the database, 01 as typed, 07 as
    // held.
    EXPECT_THAT(itens(conversoes.get()), ElementsAre("007/00/1102/1403", "007/01/1102/", "007/07/1403/"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Covers the two places where a CFOP off the list is caught. Enter refuses 5102 in the CFOP column
// at once, and OK refuses 2403 in the CFOP ST column, which no Enter had checked.
TEST_F(FrmConversaoCfop, CfopForaDaListaApagadoNoEnterENoOk)
{
    auto conversoes = guardada("00", "1102");
    aoAbrir([&](Form& f) {
        // 5102 is not among 1102 and 1403, so the cell is blanked and the cursor stays on row 0
        // instead of moving down.
        digita(f, 0, Form::kColCfop, "5102");
        EXPECT_THAT(linhas(f), ElementsAre("00//", "01//", "07//"));  // the held choice blanked 1403 too
        EXPECT_EQ(f.grdCfop->currentRow(), 0);
        EXPECT_EQ(f.focusWidget(), f.grdCfop);

        // Typed and left without Enter, then OK: refused on its row, the form stays.
        f.grdCfop->setCurrentCell(2, Form::kColCfopSt);
        // Writing to the item goes round the cell editor and its Enter check, so the value is
        // still there when OK looks at the rows.
        f.grdCfop->item(2, Form::kColCfopSt)->setText(QStringLiteral("2403"));
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.grdCfop->currentRow(), 2);
        EXPECT_THAT(linhas(f), ElementsAre("00//", "01//", "07//"));  // the held choice blanked 1403 too
        // The refused OK left the form open, so the action closes it itself, with a result that
        // isn't an acceptance.
        f.done(QDialog::Rejected);
    });
    Form::Exibir(QStringLiteral("007"), kCfopsDoTipo, true, conversoes);
    // The two columns have messages of their own. The order shows that Enter reported the CFOP and
    // OK the CFOP ST.
    EXPECT_THAT(dialogos.textos(), ElementsAre(Form::kMensagemCfopInvalido, Form::kMensagemCfopStInvalido));
    EXPECT_THAT(itens(conversoes.get()), ElementsAre("/00/1102/"));  // not replaced
}

// An operation type without CFOPs has nothing to check against. The 5102 refused in the test above
// is accepted here, both on Enter and on OK.
TEST_F(FrmConversaoCfop, SemListaDoTipoTodoValorVale)
{
    // A null pointer means that nothing is held, so the rows come from the stored conversions
    // alone.
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> conversoes;
    aoAbrir([&](Form& f) {
        EXPECT_EQ(f.cmbTodosCfop->count(), 0);
        digita(f, 0, Form::kColCfop, "5102");
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    Form::Exibir(QStringLiteral("007"), {}, true, conversoes);
    // The null pointer comes back filled, with an item for each row, including the two whose CFOPs
    // are blank. Row 00 keeps its stored 1403 beside the typed 5102.
    EXPECT_THAT(itens(conversoes.get()), ElementsAre("007/00/5102/1403", "007/01//", "007/07//"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Replicate copies both combos to the rows, blank ones included. Choosing just one CFOP therefore
// wipes the other column.
TEST_F(FrmConversaoCfop, ReplicarPreencheTodosELimparApagaTodos)
{
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> conversoes;
    aoAbrir([&](Form& f) {
        // The cursor is moved off the first row so that the check after replicating can tell "row
        // kept" from "back to the top". Clearing does go back to row 0.
        f.grdCfop->setCurrentCell(1, Form::kColCfopSt);
        f.cmbTodosCfop->setCurrentText(QStringLiteral("1403"));
        QTest::mouseClick(f.btnReplicar, Qt::LeftButton);
        // Row 00 loses its stored CFOP ST 1403 because the ST combo was blank when the button was
        // clicked.
        EXPECT_THAT(linhas(f), ElementsAre("00/1403/", "01/1403/", "07/1403/"));
        EXPECT_EQ(f.grdCfop->currentRow(), 1);
        EXPECT_EQ(f.cmbTodosCfop->currentText(), "");
        EXPECT_EQ(f.cmbCFOPST->currentText(), "");
        // The first replicate emptied both combos, so this one carries a blank CFOP and removes
        // the 1403 just written.
        f.cmbCFOPST->setCurrentText(QStringLiteral("1102"));
        QTest::mouseClick(f.btnReplicar, Qt::LeftButton);
        EXPECT_THAT(linhas(f), ElementsAre("00//1102", "01//1102", "07//1102"));
        QTest::mouseClick(f.btnLimpar, Qt::LeftButton);
        EXPECT_THAT(linhas(f), ElementsAre("00//", "01//", "07//"));
        EXPECT_EQ(f.grdCfop->currentRow(), 0);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    Form::Exibir(QStringLiteral("007"), kCfopsDoTipo, true, conversoes);
    // Cleared rows are still handed back, one blank item per type, instead of an empty or null
    // list.
    EXPECT_THAT(itens(conversoes.get()), ElementsAre("007/00//", "007/01//", "007/07//"));
}

TEST_F(FrmConversaoCfop, SairPerguntaENaoMantemAberto)
{
    auto conversoes = guardada("00", "1102");
    // Answers are used in order: "no" for the Sair button, which keeps the form open, then "yes"
    // for Esc, which closes it.
    dialogos.responder(false).responder(true);
    int perguntas = 0;
    aoAbrir([&](Form& f) {
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // Counted between the two attempts, so that the check after Exibir proves a question was
        // asked by the button and a second one by Esc.
        perguntas = int(dialogos.textos().size());
        QTest::keyClick(f.focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    Form::Exibir(QStringLiteral("007"), kCfopsDoTipo, true, conversoes);
    EXPECT_EQ(perguntas, 1);
    ASSERT_EQ(dialogos.mensagens().size(), 2);
    EXPECT_EQ(dialogos.mensagens().at(0).texto, "Deseja sair da rotina?");
    EXPECT_EQ(dialogos.mensagens().at(0).titulo, "Confirmação");
    // Leaving hands nothing back. The item still has no operation code, so the caller's list
    // wasn't rebuilt.
    EXPECT_THAT(itens(conversoes.get()), ElementsAre("/00/1102/"));
}

// Consult mode and the missing table lead to the same closed form, in which Sair is the one button
// left and leaves without asking.
TEST_F(FrmConversaoCfop, ConsultaESemTabelaSoSair)
{
    struct Caso {
        bool editavel;
        bool semTabela;
    };
    // The case without the table must come last, because the table is dropped and not created
    // again within the loop.
    for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
        if (c.semTabela)
            banco.executar("DROP TABLE CFOP_TIPOOPER_TIPOPRODUTO");
        // The scripted dialogs are shared by both rounds, so they are emptied before the messages
        // of a round are checked.
        dialogos.limpar();
        auto conversoes = guardada("00", "1102");
        aoAbrir([&](Form& f) {
            for (QWidget* w : std::initializer_list<QWidget*>{f.cmbTodosCfop, f.cmbCFOPST, f.btnReplicar, f.btnOk,
                                                              f.btnLimpar})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(f.btnSair->isEnabled());
            EXPECT_EQ(f.grdCfop->editTriggers(), QAbstractItemView::NoEditTriggers);
            QTest::mouseClick(f.btnSair, Qt::LeftButton);  // no question
            EXPECT_FALSE(f.isVisible());
        });
        // The second round passes true for editing, which shows that the missing table alone is
        // enough to close the form.
        Form::Exibir(QStringLiteral("007"), kCfopsDoTipo, c.editavel, conversoes);
        EXPECT_THAT(itens(conversoes.get()), ElementsAre("/00/1102/"));
        if (c.semTabela)
            EXPECT_THAT(dialogos.textos(), ElementsAre("As tabelas dessa rotina não foram criadas.\r"
                                                       "Favor executar a rotina de atualização de banco de dados."));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

}  // namespace teste_registers_operations_screens_frm_cfop_tp_operacao_tp_produto_view_test
