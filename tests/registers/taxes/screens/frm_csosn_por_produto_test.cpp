// "CSOSN por Produto" as the product register opens it (its entry point
// Exibir), driven headless through its widgets against a fresh database:
// the rows of one person type and operation, the default mark, the search
// "Localiza CSOSN" from the empty code, the OK rules of a Simples Nacional
// branch and the list handed back.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "registers/taxes/screens/frm_csosn_por_produto.h"
#include "registers/taxes/screens/frm_filtro_csosn.h"
#include "support/dialogos_roteirizados.h"
#include "support/filial_tributaria_teste.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_csosn_por_produto_test {

using ::testing::ElementsAre;
using Dialogo = TFrmCSOSNPorProduto;

namespace {

// Fixture that opens the dialog for product 000001 in a PR branch of the Simples Nacional. Tests
// hand exibir a list and a set of steps, then check three things: the grid while the dialog is
// open, the messages collected by dialogos, and the list after it closes.
class CsosnPorProduto : public TesteFilialTributaria {
protected:
    void SetUp() override
    {
        TesteFilialTributaria::SetUp();
        filial(QStringLiteral("PR"), QStringLiteral("S"), QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The registered executor refers to locals of a finished exibir call or test body, so it
        // is dropped before the base class tears down.
        Registro<dialogoModal::Executor>::registrar({});
        TesteFilialTributaria::TearDown();
    }
    // Opens the dialog on Lista and lets Passos drive it; the search dialog,
    // when it opens, is driven by Busca.
    bool exibir(std::unique_ptr<TColCSOSNPorProduto>& Lista, const std::function<void(Dialogo&)>& Passos,
                bool Editavel = true, const std::function<int(TFrmFiltroCSOSN&)>& Busca = {})
    {
        // Serves both dialogs: an empty code makes the main one open the search while Passos is
        // still running, and that nested call is recognised by its type. Nothing is closed here
        // when the steps end, so the result is whatever their own clicks left behind, and steps
        // without a successful OK yield false.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            if (auto* busca = qobject_cast<TFrmFiltroCSOSN*>(&d))
                return Busca(*busca);
            auto& dialogo = dynamic_cast<Dialogo&>(d);
            Passos(dialogo);
            return dialogo.result();
        });
        // The product code given here is what rows carry when they come back, even rows that went
        // in without one.
        return Dialogo::Exibir(Lista, QStringLiteral("000001"), Editavel, false);
    }
    // Return is what starts the lookup; setting the text alone does not. The three outcomes used
    // below are a known code, padded and described; an unknown one, reported and cleared; and an
    // empty one, which opens the search.
    static void codigo(Dialogo& D, const char* Codigo)
    {
        D.edtCsosn->setFocus();
        D.edtCsosn->setText(QLatin1String(Codigo));
        QTest::keyClick(D.edtCsosn, Qt::Key_Return);
    }
    // Types a code with its person type and operation and presses Alt+I.
    static void incluir(Dialogo& D, const char* Codigo, QRadioButton* Pessoa, QRadioButton* Operacao,
                        bool Padrao = false)
    {
        // The code goes through Return first, so it is already padded when the row is included.
        codigo(D, Codigo);
        Pessoa->setChecked(true);
        Operacao->setChecked(true);
        // setChecked works on a disabled box as well, so Padrao must stay false once another row
        // has the default mark.
        D.chkPadrao->setChecked(Padrao);
        D.edtCsosn->setFocus();
        QTest::keyClick(D.edtCsosn, Qt::Key_I, Qt::AltModifier);
    }
    // One line per row, such as "S 0101 Est F": default mark, code, operation, person type. The
    // mark is read from the user data of column 0 rather than its text, and column 2 is left out.
    static QStringList grade(const Dialogo& D)
    {
        QStringList r;
        for (int i = 0; i < D.grdCsosn->rowCount(); ++i)
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(D.grdCsosn->item(i, 0)->data(Qt::UserRole).toString(), D.grdCsosn->item(i, 1)->text(),
                          D.grdCsosn->item(i, 3)->text(), D.grdCsosn->item(i, 4)->text());
        return r;
    }
    // The same facts as grade, but as the numbers in the objects: person 0 or 1 for F or J,
    // operation 0, 1 or 2 for Est, Int or Ext. "N 0900 Ext J" in the grid is thus "0900 000001 1/2
    // 0" here. A null list gives no lines.
    static QStringList lista(const TColCSOSNPorProduto* L)
    {
        QStringList r;
        if (L)
            for (const TCSOSNPorProduto* l : L->Itens())
                r << QStringLiteral("%1 %2 %3/%4 %5")
                         .arg(l->GetCodcsosn(), l->GetCodprod())
                         .arg(l->GetTipopessoa())
                         .arg(l->GetOperacao())
                         .arg(l->GetPadrao());
        return r;
    }

    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(CsosnPorProduto, UmCodigoPorPessoaEOperacaoEUmSoPadrao)
{
    // Starts as a null pointer, so the dialog has to cope with no list and create one on OK.
    std::unique_ptr<TColCSOSNPorProduto> l;
    const bool ok = exibir(l, [&](Dialogo& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("CSOSN por Produto"));
        EXPECT_LE(d.frameGeometry().width(), 1366);
        EXPECT_LE(d.frameGeometry().height(), 768);
        EXPECT_EQ(d.Status(), QStringLiteral("Inclusão"));
        EXPECT_TRUE(d.chkPadrao->isEnabled());

        // Typed "101" is padded and described.
        codigo(d, "101");
        EXPECT_EQ(d.edtCsosn->text(), QStringLiteral("0101"));
        EXPECT_EQ(d.edtDescricao->text(), QStringLiteral("TRIBUTADA PELO SIMPLES NACIONAL COM PERMISSAO DE CREDITO"));
        // An unknown code is reported and the field emptied, so it cannot be included by a later
        // Alt+I.
        codigo(d, "999");
        EXPECT_EQ(d.edtCsosn->text(), QString());

        incluir(d, "101", d.rbFisica, d.rbEstadual, true);
        // The default mark is taken: the box is off for the next rows.
        EXPECT_FALSE(d.chkPadrao->isEnabled());
        // Refused although the code differs: what must be unique is the pair of person type and
        // operation, and F with Est is already held by 0101.
        incluir(d, "102", d.rbFisica, d.rbEstadual);
        EXPECT_EQ(d.edtCsosn->text(), QString());
        // The reverse case: the same code is accepted again because the operation is new.
        incluir(d, "101", d.rbFisica, d.rbInterestadual);
        incluir(d, "900", d.rbJuridica, d.rbExterior);
        EXPECT_THAT(grade(d), ElementsAre("S 0101 Est F", "N 0101 Int F", "N 0900 Ext J"));
        // The entry was cleared by the last inclusion, so this press meets an empty code and gives
        // the third message below. It does not stop the OK that follows.
        QTest::mouseClick(d.btnIncluir, Qt::LeftButton);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("CSOSN não cadastrado!",
                            "Já existe um CSOSN informado para este produto, tipo de pessoa e operação.",
                            "CSOSN não pode ficar em branco."));
    EXPECT_THAT(lista(l.get()), ElementsAre("0101 000001 0/0 1", "0101 000001 0/1 0", "0900 000001 1/2 0"));
}

TEST_F(CsosnPorProduto, AlterarSoAMarcaDoPadraoGravaSemAChecagemDeDuplicidade)
{
    auto l = std::make_unique<TColCSOSNPorProduto>();
    // The rows carry no product code, person type or default mark. The third differs in having a
    // three-digit code, which is not padded on loading as a typed one would be.
    for (const auto& [codigo, operacao] : {std::pair{"0101", 0}, std::pair{"0102", 1}, std::pair{"101", 2}}) {
        auto* r = new TCSOSNPorProduto;
        r->SetCodcsosn(QLatin1String(codigo));
        r->SetOperacao(operacao);
        l->Add(r);
    }
    const bool ok = exibir(l, [&](Dialogo& d) {
        // "101" is no stored code and stays out.
        EXPECT_THAT(grade(d), ElementsAre("N 0101 Est F", "N 0102 Int F"));
        // Rows came in: the box waits for the first write.
        EXPECT_FALSE(d.chkPadrao->isEnabled());
        // Row 1 is 0102, and Space brings it into the entry fields for changing.
        d.grdCsosn->setCurrentCell(1, 1);
        QTest::keyClick(d.grdCsosn, Qt::Key_Space);
        EXPECT_EQ(d.Modo(), QStringLiteral("A"));
        EXPECT_EQ(d.Status(), QStringLiteral("Alteração"));
        EXPECT_TRUE(d.chkPadrao->isEnabled());
        EXPECT_TRUE(d.rbInterestadual->isChecked());
        // The grid is locked during a change, so no other row can be picked until this one is
        // written or dropped.
        EXPECT_FALSE(d.grdCsosn->isEnabled());
        // Person and operation stay as they were, so the row must not be taken for a duplicate of
        // itself.
        d.chkPadrao->setChecked(true);
        QTest::mouseClick(d.btnIncluir, Qt::LeftButton);
        EXPECT_THAT(grade(d), ElementsAre("N 0101 Est F", "S 0102 Int F"));
        EXPECT_EQ(d.Modo(), QStringLiteral("I"));

        // The other row moved onto the pair of the first is refused.
        d.grdCsosn->setCurrentCell(1, 1);
        QTest::keyClick(d.grdCsosn, Qt::Key_Return);
        // The default mark is taken, but by the row being changed, so the box stays available to
        // remove it.
        EXPECT_TRUE(d.chkPadrao->isEnabled());
        // Moves 0102 from Int to Est, the pair 0101 already holds. The write is refused, the grid
        // opens again, and the row is still "Int F" in the check after the deletion.
        d.rbEstadual->setChecked(true);
        QTest::mouseClick(d.btnIncluir, Qt::LeftButton);
        EXPECT_TRUE(d.grdCsosn->isEnabled());

        // Deleting the first row, confirmed.
        dialogos.responder(true);
        d.grdCsosn->setCurrentCell(0, 1);
        QTest::keyClick(d.grdCsosn, Qt::Key_Delete);
        EXPECT_THAT(grade(d), ElementsAre("S 0102 Int F"));
        // The one row left has the default mark, so the box is closed to new entries.
        EXPECT_FALSE(d.chkPadrao->isEnabled());
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(ok);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Já existe um CSOSN informado para este produto, tipo de pessoa e operação.",
                            "Confirma exclusão do CSOSN?", "Registro excluído com sucesso."));
    // The unpadded "101" was dropped for good, and the surviving row received the product code.
    EXPECT_THAT(lista(l.get()), ElementsAre("0102 000001 0/1 1"));
}

TEST_F(CsosnPorProduto, OkDoSimplesSemLancamentoOuSemPadraoFicaAbertoECancelarDevolveAListaIntacta)
{
    auto l = std::make_unique<TColCSOSNPorProduto>();
    // Kept to compare addresses, which shows whether the dialog replaced the caller's list or left
    // it alone.
    TColCSOSNPorProduto* original = l.get();
    exibir(l, [&](Dialogo& d) {
        // Two refusals in turn: with an empty grid OK complains that there is no entry, and with
        // one unmarked row that there is no default.
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        incluir(d, "102", d.rbFisica, d.rbEstadual);
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        // Esc with a code typed clears the entry and stays.
        dialogos.responder(true);
        d.edtCsosn->setFocus();
        d.edtCsosn->setText(QStringLiteral("0101"));
        QTest::keyClick(d.edtCsosn, Qt::Key_Escape);
        EXPECT_EQ(d.edtCsosn->text(), QString());
        EXPECT_TRUE(d.isVisible());
        // Closes without a question, since the entry is empty again; the single confirmation in
        // the texts belongs to Esc. The included 0102 is lost with the dialog.
        QTest::mouseClick(d.btnCancelar, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não existe lançamento de CSOSN para este produto.", "Não existe CSOSN padrão",
                            "Deseja realmente abortar esta operação?"));
    EXPECT_EQ(dialogos.mensagens().back().titulo, QStringLiteral("Confirmação"));
    EXPECT_EQ(l.get(), original);

    // Outside the Simples Nacional an empty grid gives an empty list.
    dialogos.limpar();
    // What was set up for the first branch has to be released before another branch is put in
    // place within one test.
    liberar();
    filial(QStringLiteral("PR"), QStringLiteral("N"), QStringLiteral("3"));
    EXPECT_TRUE(exibir(l, [&](Dialogo& d) { QTest::mouseClick(d.btnOk, Qt::LeftButton); }));
    ASSERT_NE(l, nullptr);
    // OK hands over a new list even when there is nothing in it, whereas cancelling kept the old
    // object.
    EXPECT_NE(l.get(), original);
    EXPECT_EQ(l->Count(), 0);
}

TEST_F(CsosnPorProduto, OPerfilVinculadoDaOCsosnEOPadraoNaoSaiSemEle)
{
    banco.executar("INSERT INTO PERFILIMPOSTO_CONFIG (CONSIDERARCSOSNPERFIL) VALUES (1)");
    auto l = std::make_unique<TColCSOSNPorProduto>();
    auto* r = new TCSOSNPorProduto;
    r->SetCodcsosn(QStringLiteral("0500"));
    // The mark matters: it is what makes the deletion below be refused.
    r->SetPadrao(1);
    l->Add(r);
    exibir(l, [&](Dialogo& d) {
        d.grdCsosn->setCurrentCell(0, 1);
        QTest::keyClick(d.grdCsosn, Qt::Key_Delete);
        // The status remains on "Exclusão" after the refusal.
        EXPECT_EQ(d.Status(), QStringLiteral("Exclusão"));
        QTest::mouseClick(d.btnCancelar, Qt::LeftButton);
    });
    EXPECT_THAT(dialogos.textos(), ElementsAre("CSOSN padrão, não poderá ser excluído."));

    dialogos.limpar();
    // Registered by hand because exibir does not pass the fifth argument of Exibir, which this
    // second opening sets to true.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        QTest::mouseClick(static_cast<Dialogo&>(d).btnOk, Qt::LeftButton);
        return d.result();
    });
    EXPECT_TRUE(Dialogo::Exibir(l, QStringLiteral("000001"), true, false, true));
    EXPECT_THAT(dialogos.textos(), ElementsAre(Dialogo::AvisoCsosnDoPerfil()));
    // The row is untouched by the refused deletion and by the OK that showed the notice.
    EXPECT_THAT(lista(l.get()), ElementsAre("0500 000001 0/0 1"));
}

TEST_F(CsosnPorProduto, OCodigoVazioAbreALocalizacaoEAConsultaSoDeixaCancelar)
{
    std::unique_ptr<TColCSOSNPorProduto> l;
    exibir(
        l,
        [&](Dialogo& d) {
            // Return on the empty field runs the search steps further down before this call comes
            // back, so the chosen code is already in place for the next check.
            codigo(d, "");
            EXPECT_EQ(d.edtCsosn->text(), QStringLiteral("0300"));
            EXPECT_EQ(d.edtDescricao->text(), QStringLiteral("IMUNE"));
            QTest::mouseClick(d.btnCancelar, Qt::LeftButton);
        },
        true,
        [&](TFrmFiltroCSOSN& f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Localiza CSOSN"));
            EXPECT_LE(f.frameGeometry().width(), 1366);
            EXPECT_LE(f.frameGeometry().height(), 768);
            f.edtPesquisa->setFocus();
            // A filter without matches gives a message and empties the field, so the next text
            // does not get appended to "xyz".
            QTest::keyClicks(f.edtPesquisa, QStringLiteral("xyz"));
            QTest::keyClick(f.edtPesquisa, Qt::Key_Return);
            EXPECT_EQ(f.edtPesquisa->text(), QString());
            QTest::keyClicks(f.edtPesquisa, QStringLiteral("imu"));
            EXPECT_EQ(f.edtPesquisa->text(), QStringLiteral("IMU"));
            QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
            EXPECT_EQ(f.grdCsosn->rowCount(), 3);
            EXPECT_EQ(f.focusWidget(), f.grdCsosn);
            // The result has three rows and none was selected here; Return takes the current one,
            // which arrives in the main dialog as 0300.
            QTest::keyClick(f.grdCsosn, Qt::Key_Return);
            return f.result();
        });
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não existe CSOSN com o filtro informado."));

    // Leaving the search with "Sair" chooses nothing.
    QString codigo = QStringLiteral("x");
    // Both variables start with "x" so that the checks can tell a cleared output from one left
    // untouched.
    QString descricao = QStringLiteral("x");
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        auto& f = static_cast<TFrmFiltroCSOSN&>(d);
        QTest::mouseClick(f.btnPesquisar, Qt::LeftButton);
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        return f.result();
    });
    EXPECT_FALSE(TFrmFiltroCSOSN::Localizar(TConexao::get()->GetConexao(), nullptr, codigo, descricao));
    EXPECT_EQ(codigo, QString());
    EXPECT_EQ(descricao, QString());

    auto guardada = std::make_unique<TColCSOSNPorProduto>();
    auto* r = new TCSOSNPorProduto;
    r->SetCodcsosn(QStringLiteral("0101"));
    guardada->Add(r);
    TColCSOSNPorProduto* original = guardada.get();
    exibir(
        guardada,
        [&](Dialogo& d) {
            // In read-only use the grid is disabled as well, so no row can be brought into the
            // fields by keyboard.
            for (QWidget* w : std::initializer_list<QWidget*>{d.edtCsosn, d.grpTipoPessoa, d.grpOperacao,
                                                              d.btnIncluir, d.btnLimpar, d.btnOk, d.grdCsosn})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(d.btnCancelar->isEnabled());
            // Sent to the dialog itself, as the entry field that usually takes the key is
            // disabled.
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        false);
    EXPECT_EQ(guardada.get(), original);
}

}  // namespace teste_registers_taxes_screens_frm_csosn_por_produto_test
