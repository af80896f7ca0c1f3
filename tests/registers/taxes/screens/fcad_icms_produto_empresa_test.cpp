// "ICMS por Empresa" driven headless through its real widgets, opened the
// way the product register opens it (Editar on its list): the checks of
// "&Inclusão" in their order, the rate limits, the field checks on Enter,
// the grid's rows, and what OK, "&Sair" and Esc hand back.
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "registers/screens/registro_telas_registers.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/screens/fcad_icms_produto_empresa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_fcad_icms_produto_empresa_test {

using ::testing::ElementsAre;

namespace {

// Opens the dialog through its static Editar with a list built by the test, and runs the test's
// steps in place of the modal loop. The steps fill the entry fields, press the buttons and check
// the grid while the dialog is up; once Editar returns, the list shows what was handed back.
// Changes made in the grid reach the list on OK, while the other ways out leave it as it was.
// Dialog scripts are created per case or per test, so each check sees its own messages.
class FCadIcmsProdutoEmpresa : public TesteComBanco {
protected:
    // The branches are cleared first so that exactly 01 and 02 exist, which makes 07 and 09
    // unknown. The screens have to be registered before Editar is called.
    void SetUp() override
    {
        registrarTelasRegisters();
        banco.executar("DELETE FROM FILIAIS");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('01', 'MATRIZ')");
        banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'LOJA CENTRO')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM) VALUES ('0123', '22021000')");
    }
    // Puts an empty executor back, because the registered steps hold references to locals of a
    // test that has ended.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Stores the steps for the coming Editar call; nothing runs yet. The cast is unchecked, so the
    // dialog opened next must be this one.
    void aoAbrir(std::function<void(TFCadIcmsProdutoEmpresa&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao = std::move(Acao)](QDialog& d) {
            auto& tela = static_cast<TFCadIcmsProdutoEmpresa&>(d);
            mostrarAtiva(tela);
            Acao(tela);
            return d.result();
        });
    }
    // One set of entry fields, kept as the text a user would type: decimals take a comma, and an
    // empty string leaves the field blank.
    struct Entrada {
        const char* filial;
        const char* aliq;
        const char* base;
        const char* ecf;
        const char* classif;
        bool st;
    };
    // Fills the fields without pressing Enter, so the checks made on leaving a field do not run
    // and a refusal comes from the inclusion button. The branch and classification names still
    // follow the codes, as the text changes.
    static void preenche(TFCadIcmsProdutoEmpresa& t, const Entrada& e)
    {
        t.CodEmpresa->setText(QLatin1String(e.filial));
        t.AliqIcms->setText(QLatin1String(e.aliq));
        t.BaseIcms->setText(QLatin1String(e.base));
        t.AliqIcmsEcf->setText(QLatin1String(e.ecf));
        t.CodClasFis->setText(QLatin1String(e.classif));
        t.CkSubstrb->setChecked(e.st);
    }
    // Expects an item in every cell of the row; a cell without one would be a null dereference
    // here.
    static QStringList linhaDaGrade(QTableWidget* g, int r)
    {
        QStringList textos;
        for (int c = 0; c < g->columnCount(); ++c)
            textos << g->item(r, c)->text();
        return textos;
    }
    // Builds a branch at 17% on a base of 100% without substitution. The ECF rate, classification
    // and product code are left unset, which the grid shows as "0,00" and a blank for the first
    // two.
    static TIcmsPorEmpresa* entrada(const char* Filial, const char* Nome)
    {
        auto* e = new TIcmsPorEmpresa;
        e->SetCodEmpresa(QLatin1String(Filial));
        e->SetNomeEmpresa(QLatin1String(Nome));
        e->SetAliqIcms(17);
        e->SetBaseIcms(100);
        e->SetSubstrib("N");
        return e;
    }
};

TEST_F(FCadIcmsProdutoEmpresa, InclusaoRecusadaNaOrdemDasVerificacoes)
{
    struct Caso {
        Entrada entrada;
        const char* mensagem;
        const char* foco;
    };
    // Several cases break more than one rule, and that is what fixes the order. Branch 07 with
    // rate -1 must report the branch, 9999 with rate -1 the classification, and rate -0,01 with
    // base 101 the rate. The values 100,01 and -0,01 sit one hundredth outside the limits. Moving
    // a check in the dialog changes which message appears.
    const Caso casos[] = {
        {{"", "1", "1", "1", "", false}, "Filial não pode ficar em branco.", "CodEmpresa"},
        {{"01", "1", "1", "1", "", false}, "Já foi inserida a tributação para esta empresa.", "CodEmpresa"},
        {{"07", "-1", "1", "1", "", false}, "Filial não cadastrada.", "CodEmpresa"},
        {{"02", "-1", "1", "1", "9999", false}, "Classificação fiscal não cadastrada.", "CodClasFis"},
        {{"02", "-0,01", "101", "1", "", false}, "Alíquota de ICMS não pode ser menor que zero.", "AliqIcms"},
        {{"02", "100,01", "1", "1", "", false}, "Alíquota de ICMS não pode ser maior que 100.", "AliqIcms"},
        {{"02", "1", "100,01", "1", "", false}, "Base de ICMS não pode ser maior que 100.", "BaseIcms"},
        {{"02", "1", "1", "-0,01", "", false}, "Alíquota de ICMS do ECF não pode ser menor que zero.", "AliqIcmsEcf"},
    };
    TColTributIcmsEmpresa lista;
    // Branch 01 is in the list beforehand, so the second case meets a duplicate.
    lista.Adicionar(entrada("01", "MATRIZ"));
    aoAbrir([&](TFCadIcmsProdutoEmpresa& t) {
        EXPECT_LE(t.frameGeometry().width(), 1366);
        EXPECT_LE(t.frameGeometry().height(), 768);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            // A fresh script per case keeps earlier messages out of the comparison.
            DialogosRoteirizados dialogos;
            preenche(t, c.entrada);
            QTest::mouseClick(t.BitBtnInclusao, Qt::LeftButton);
            // Exactly one message is expected even when several fields are wrong, so checking
            // stops at the first failure; focus then lands on the field at fault.
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(t.focusWidget()->objectName(), QLatin1String(c.foco));
            // The count stays at the one seeded row, so a refused inclusion adds nothing.
            EXPECT_EQ(t.DBGridIcmsFiliais->rowCount(), 1);
        }
        t.BtSair->click();
    });
    TFCadIcmsProdutoEmpresa::Editar(lista, "000123");
    ASSERT_EQ(lista.Count(), 1);
}

TEST_F(FCadIcmsProdutoEmpresa, IncluirExcluirEOkDevolvemALista)
{
    TColTributIcmsEmpresa lista;
    lista.Adicionar(entrada("01", "MATRIZ"));
    DialogosRoteirizados dialogos;
    dialogos.responder(true);
    aoAbrir([&](TFCadIcmsProdutoEmpresa& t) {
        EXPECT_EQ(linhaDaGrade(t.DBGridIcmsFiliais, 0),
                  QStringList({"01", "MATRIZ", "", "17,00", "100,00", "0,00", "Não"}));
        // Limits of exactly 0 and 100 are accepted; the four-digit code stays whole.
        preenche(t, {"02", "100", "0", "0", "0123", true});
        // The name appears as soon as the code is set, before the inclusion is pressed.
        EXPECT_EQ(t.MostraEmpresa->currentText(), "LOJA CENTRO");
        EXPECT_EQ(t.MostraClassific->currentText(), "22021000");
        QTest::mouseClick(t.BitBtnInclusao, Qt::LeftButton);
        ASSERT_EQ(t.DBGridIcmsFiliais->rowCount(), 2);
        // The checked substitution box becomes "Sim", and the classification column shows the NBM
        // code 22021000 in place of the typed 0123.
        EXPECT_EQ(linhaDaGrade(t.DBGridIcmsFiliais, 1),
                  QStringList({"02", "LOJA CENTRO", "22021000", "100,00", "0,00", "0,00", "Sim"}));
        // A successful inclusion clears the entry and returns focus to the branch, so the next one
        // can be typed straight away.
        EXPECT_EQ(t.CodEmpresa->text(), "");
        EXPECT_EQ(t.MostraEmpresa->currentIndex(), -1);
        EXPECT_FALSE(t.CkSubstrb->isChecked());
        EXPECT_EQ(t.focusWidget(), t.CodEmpresa);
        // Deleting the first branch lets it be added again.
        t.DBGridIcmsFiliais->selectRow(0);
        QTest::mouseClick(t.BtExc, Qt::LeftButton);
        // Branch 01 would be refused as a duplicate had its row not just been removed, so the
        // duplicate check looks at the current grid and not at the original list.
        preenche(t, {"01", "12", "100", "7", "", false});
        QTest::mouseClick(t.BitBtnInclusao, Qt::LeftButton);
        // Typed but not added: discarded.
        preenche(t, {"07", "1", "1", "1", "", false});
        // Branch 07 is unknown, yet OK raises no message: text still in the entry fields is
        // neither checked nor added.
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    });
    TColTributIcmsEmpresa& devolvida = TFCadIcmsProdutoEmpresa::Editar(lista, "000123");
    // Editar hands back the very list it was given, not a copy, so the caller may use either one.
    EXPECT_EQ(&devolvida, &lista);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma a exclusão do ítem selecionado?"));
    // The order follows the grid: 02 moved up when the first row was deleted, and 01 was appended
    // after it.
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista[0].CodEmpresa(), "02");
    // The product code comes from Editar's second argument.
    EXPECT_EQ(lista[0].CodProd(), "000123");
    EXPECT_EQ(lista[0].CodClasFis(), "0123");
    EXPECT_EQ(lista[0].Substrib(), "S");
    EXPECT_DOUBLE_EQ(lista[0].AliqIcms(), 100);
    EXPECT_EQ(lista[1].CodEmpresa(), "01");
    EXPECT_EQ(lista[1].Substrib(), "N");
    EXPECT_DOUBLE_EQ(lista[1].AliqIcmsEcf(), 7);
}

TEST_F(FCadIcmsProdutoEmpresa, SairEEscDeixamAListaComoEstava)
{
    // Both ways out go through the same steps, with a fresh list and script on each pass, so
    // neither depends on the other.
    for (bool comEsc : {false, true}) {
        SCOPED_TRACE(comEsc ? "Esc" : "Sair");
        TColTributIcmsEmpresa lista;
        lista.Adicionar(entrada("01", "MATRIZ"));
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        aoAbrir([&](TFCadIcmsProdutoEmpresa& t) {
            t.DBGridIcmsFiliais->setFocus();
            t.DBGridIcmsFiliais->selectRow(0);
            // The Delete key goes through the same confirmation as the button, answered by the
            // queued Yes. With the grid empty, the delete button closes.
            QTest::keyClick(t.DBGridIcmsFiliais, Qt::Key_Delete);
            EXPECT_EQ(t.DBGridIcmsFiliais->rowCount(), 0);
            EXPECT_FALSE(t.BtExc->isEnabled());
            preenche(t, {"02", "1", "1", "1", "", false});
            // By now the grid has lost 01 and gained 02, so a leak of either change into the list
            // would show in the checks after Editar.
            QTest::mouseClick(t.BitBtnInclusao, Qt::LeftButton);
            if (comEsc)
                QTest::keyClick(t.CodEmpresa, Qt::Key_Escape);
            else
                t.BtSair->click();
        });
        TFCadIcmsProdutoEmpresa::Editar(lista, "000123");
        ASSERT_EQ(lista.Count(), 1);
        EXPECT_EQ(lista[0].CodEmpresa(), "01");
    }
}

TEST_F(FCadIcmsProdutoEmpresa, CamposVerificadosAoSairComEnter)
{
    TColTributIcmsEmpresa vazia;
    aoAbrir([&](TFCadIcmsProdutoEmpresa& t) {
        EXPECT_EQ(t.DBGridIcmsFiliais->rowCount(), 0);
        EXPECT_FALSE(t.BtExc->isEnabled());
        DialogosRoteirizados dialogos;
        t.CodEmpresa->setFocus();
        t.CodEmpresa->setText("2");
        QTest::keyClick(t.CodEmpresa, Qt::Key_Return);
        // The branch code is padded to two digits, "2" to "02", before the lookup; the
        // classification below is padded to four, "123" to "0123".
        EXPECT_EQ(t.CodEmpresa->text(), "02");
        EXPECT_EQ(t.MostraEmpresa->currentText(), "LOJA CENTRO");
        EXPECT_EQ(t.focusWidget(), t.MostraEmpresa);

        t.CodEmpresa->setFocus();
        t.CodEmpresa->setText("9");
        QTest::keyClick(t.CodEmpresa, Qt::Key_Return);
        // "9" is padded and matches no branch, so focus is held on the field and does not move on
        // to the name.
        EXPECT_EQ(t.focusWidget(), t.CodEmpresa);

        t.CodClasFis->setFocus();
        t.CodClasFis->setText("123");
        QTest::keyClick(t.CodClasFis, Qt::Key_Return);
        EXPECT_EQ(t.CodClasFis->text(), "0123");
        EXPECT_EQ(t.MostraClassific->currentText(), "22021000");

        t.CodClasFis->setFocus();
        t.CodClasFis->setText("77");
        QTest::keyClick(t.CodClasFis, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.CodClasFis);

        t.BaseIcms->setFocus();
        t.BaseIcms->setText("100,01");
        QTest::keyClick(t.BaseIcms, Qt::Key_Return);
        // The upper limit is checked on leaving the field as well as on inclusion, with the same
        // message.
        EXPECT_EQ(t.focusWidget(), t.BaseIcms);

        t.CkSubstrb->setFocus();
        QTest::keyClick(t.CkSubstrb, Qt::Key_Return);
        EXPECT_EQ(t.focusWidget(), t.BitBtnInclusao);
        // The accepted codes add no dialog; the list holds one message per refused field, in the
        // order they were left.
        EXPECT_THAT(dialogos.textos(), ElementsAre("Filial não cadastrada.", "Classificação fiscal não cadastrada.",
                                                   "Base de ICMS não pode ser maior que 100."));
        t.BtSair->click();
    });
    TFCadIcmsProdutoEmpresa::Editar(vazia, "000123");
    EXPECT_EQ(vazia.Count(), 0);
}

}  // namespace

}  // namespace teste_registers_taxes_screens_fcad_icms_produto_empresa_test
