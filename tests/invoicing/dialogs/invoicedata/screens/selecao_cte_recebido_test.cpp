// The received CT-e selection driven headless: a recent CT-e found and
// taken with OK, an old one refused, and a CT-e chosen before kept when the
// clerk leaves.
#include "core/screens/dialogo_modal.h"
#include "invoicing/screens/dialogos_invoicing_dig_em_nf.h"
#include "invoicing/dialogs/invoicedata/screens/selecao_cte_recebido.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_invoicedata_screens_selecao_cte_recebido_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs the CT-e selection dialog over two CT-e of one supplier, one recent and one past the 60-day
// limit. Each test registers its actions with aoAbrir before making the call that opens the
// dialog, since the executor has to be in place by then. The first test calls the dialog's static
// function directly, choosing a CT-e and then leaving with it kept; the second goes through the
// entry form's port and checks the record that comes back.
class TelaSelecaoCte : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // The supplier is linked to a customer marked as an ICMS taxpayer, so the age of the CT-e
        // is the only thing that can refuse it.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, TIPOCLIENTE, ESTADO, CONTRIBUINTEICMS) VALUES "
                       "('00000009', 'TRANSPORTES', 'J', 'SP', 1)"_s);
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000005', 'TRANSP', '00000009')"_s);
        // 10 and 61 days fall on either side of the limit.
        cte(u"000000123"_s, 10);
        cte(u"000000124"_s, 61);
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Dias counts back from the real current date, so the ages hold whenever the test runs.
    void cte(const QString& Numero, int Dias)
    {
        banco.executar(u"INSERT INTO NFENTRCMAT (CODEMPRESA, CODFORNEC, NUMERONF, SERIE, DT_EMISSAO, ESPECIENF, "
                       "TOTALNF) VALUES ('01', '000005', '%1', '1', '%2', 'CTE', 100)"_s
                           .arg(Numero, QDate::currentDate().addDays(-Dias).toString(u"yyyy-MM-dd"_s)));
    }
    // Replaces the executor used for the next dialog. Acao is copied into it, as it runs only
    // later, when the dialog opens.
    void aoAbrir(std::function<void(TFrmSelecaoCteRecebido&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TFrmSelecaoCteRecebido&>(d));
            return d.result();
        });
    }
};

TEST_F(TelaSelecaoCte, EscolheORecenteERecusaOAntigo)
{
    aoAbrir([&](TFrmSelecaoCteRecebido& t) {
        EXPECT_FALSE(t.btnOk->isEnabled());
        QTest::mouseClick(t.btnPesquisa, Qt::LeftButton);
        // Checked before rows are selected. In a lambda a failed ASSERT leaves only the lambda,
        // which must return void for it to compile.
        ASSERT_EQ(t.gridCte->rowCount(), 2);
        // Ordered by issue date: the old one first.
        t.gridCte->selectRow(0);
        // The refusal leaves the dialog open, so the other row can still be chosen.
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_EQ(dialogos.textos(), QStringList{u"O CT-e selecionado foi emitido há mais de 60 dias."_s});
        t.gridCte->selectRow(1);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    TNotaAnuladaCte nota;
    bool confirmado = false;
    // The return value says that nota holds a CT-e, while confirmado says whether OK was what
    // closed the dialog. The second call below separates them: true with confirmado false.
    EXPECT_TRUE(TFrmSelecaoCteRecebido::FSelecionaCte(nota, u"I"_s, {}, confirmado));
    EXPECT_TRUE(confirmado);
    EXPECT_EQ(nota.NumeroNf, u"000000123"_s);
    EXPECT_EQ(nota.CodCliente, u"00000009"_s);

    // Leaving afterwards keeps the CT-e chosen before.
    aoAbrir([&](TFrmSelecaoCteRecebido& t) {
        // The search button has not been clicked: the row is there because nota already holds a
        // CT-e.
        EXPECT_EQ(t.gridCte->rowCount(), 1);
        QTest::mouseClick(t.btnSair, Qt::LeftButton);
    });
    EXPECT_TRUE(TFrmSelecaoCteRecebido::FSelecionaCte(nota, u"I"_s, {}, confirmado));
    EXPECT_FALSE(confirmado);
    EXPECT_EQ(nota.NumeroNf, u"000000123"_s);
}

// The entry form reaches the selection through its dialog port: the CT-e
// chosen comes back in the form's record, its customer's taxpayer mark as
// text.
TEST_F(TelaSelecaoCte, PelaPortaDoFormularioDeDigitacao)
{
    TDialogosInvoicingDigEmNf::Registrar();
    aoAbrir([&](TFrmSelecaoCteRecebido& t) {
        QTest::mouseClick(t.btnPesquisa, Qt::LeftButton);
        t.gridCte->selectRow(1);
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    IDialogosDigEmNf::TCTeRecebido cte;
    EXPECT_TRUE(Registro<IDialogosDigEmNf>::exigido().SelecionaCTeRecebido(cte, u"I"_s, {}));
    // TearDown clears only the executor, so the port registered by this test is removed here.
    Registro<IDialogosDigEmNf>::registrar(nullptr);
    EXPECT_EQ(cte.Numeronf, u"000000123"_s);
    EXPECT_EQ(cte.Codcliente, u"00000009"_s);
    EXPECT_EQ(cte.Contribuinteicms, u"1"_s);
    EXPECT_DOUBLE_EQ(cte.Totalnf, 100);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_screens_selecao_cte_recebido_test
