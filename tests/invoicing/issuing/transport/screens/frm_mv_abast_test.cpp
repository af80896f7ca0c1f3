// "Seleciona Abastecimentos" driven headless: the checked lines are tied to
// the invoice by "Gravar".
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/issuing/money/liberacao_pedido.h"
#include "invoicing/issuing/transport/abastecimentos_fatura.h"
#include "invoicing/issuing/transport/screens/frm_mv_abast.h"
#include "support/banco_teste.h"

#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_transport_screens_frm_mv_abast_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The modal executor outlives a test, so the fixture empties it after each one; otherwise the
// lambda of one test would still answer the dialogs of the next.
class FrmMVAbastTela : public TesteComConexao {
protected:
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        TesteComConexao::TearDown();
    }
};

TEST_F(FrmMVAbastTela, GravarVinculaOsMarcados)
{
    // Both rows start with EMITIDO 'N', which Gravar turns into 'F' for a checked line. B0002
    // comes second by insertion and by hour, and the check on item(1) below relies on that
    // position.
    for (const char* linha : {"'2026-12-19', '08:00:00', 'B0001', 40, 'N'", "'2026-12-19', '09:00:00', 'B0002', 12, 'N'"})
        banco.executar(u"INSERT INTO MVABAST (DATA, HORA, CODBICO, LITRAGEM, EMITIDO) VALUES (%1)"_s.arg(
            QLatin1String(linha)));
    TSelecaoAbastecimentos selecao(cn.get(), u"00000321"_s, u"1"_s);
    selecao.Carrega({}, {});
    // Takes the place of the user: it gets the dialog that would be run modally, works its
    // controls and hands back its result. It must be registered before TFrmMVAbast is called.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        // The cast holds because the selection window is the only dialog this test opens.
        auto& f = static_cast<TFrmMVAbast&>(d);
        EXPECT_EQ(d.windowTitle(), u"Seleciona Abastecimentos"_s);
        EXPECT_EQ(f.CLBMVABAST->count(), 2);
        f.CLBMVABAST->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(f.BtGravar, Qt::LeftButton);
        return d.result();
    });
    TDialogosTelaFatura().TFrmMVAbast(selecao);
    // LIST joins all matches, so the lone B0002 also proves that the unchecked B0001 was not tied
    // to the invoice.
    EXPECT_EQ(banco.valor(u"SELECT LIST(CODBICO) FROM MVABAST WHERE EMITIDO = 'F' AND NUMNF = '00000321'"_s)
                  .toString(),
              u"B0002"_s);
}

// The window opens in the middle of the main window's client area, between
// its tool bar and its bottom panel.
TEST_F(FrmMVAbastTela, AbreNoMeioDaJanelaPrincipal)
{
    QMainWindow principal;
    principal.setCentralWidget(new QMdiArea);
    principal.addToolBar(u"ToolBar1"_s)->addAction(u"Sair"_s);
    principal.statusBar()->showMessage(u"pronto"_s);
    principal.setGeometry(40, 30, 1000, 700);
    principal.show();
    TSelecaoAbastecimentos selecao(cn.get(), u"00000321"_s, u"1"_s);
    selecao.Carrega({}, {});
    TFrmMVAbast janela(selecao);
    // The size is fixed before show(), since the centred position depends on it.
    janela.resize(400, 300);
    janela.show();
    // The expected point comes from the form's own PosicaoNaJanela, so this proves that the
    // position is applied; the next check, free of that helper, proves that the window is moved in
    // from the left edge.
    EXPECT_EQ(janela.pos(), principal.mapToGlobal(TFrmChildBasico::PosicaoNaJanela(principal, janela.size())));
    EXPECT_GT(janela.pos().x(), principal.mapToGlobal(QPoint(0, 0)).x());
}

// "Informa a senha" is the sales library's: the bundle forwards to the one
// in its slot, and with none says the routine is not built.
TEST(DialogosTelaFatura, InformaASenhaVaiAoDialogoDoSlot)
{
    // The answers do not matter here; the object only has to be recognised by its address.
    struct : ILiberacaoPedido {
        QString FMontaDadosRequis() override { return {}; }
        int NumeroLiberacao() const override { return 0; }
        bool SenhaLiberada() const override { return false; }
        void DefinirSenhaLiberada(bool) override {}
        int GravaRequisicaoLiberacao(const QString&) override { return 0; }
        bool LiberacaoRemotaAprovada() override { return false; }
        bool SenhaConfere(const QString&) const override { return false; }
    } liberacao;
    {
        // The inner block limits the empty slot to this one check and ends it before the second
        // replacement begins.
        Registro<TDialogoInfSenhaFatura>::Substituicao vazio({});
        EXPECT_THROW(TDialogosTelaFatura().TFInfSenha(u"08"_s, liberacao), std::exception);
    }
    QStringList chamadas;
    Registro<TDialogoInfSenhaFatura>::Substituicao dialogo([&](const QString& CodSenha, ILiberacaoPedido& L) {
        // The sign tells whether the bundle passed on the very object it was given: 05+ for the
        // same address, 05- for another.
        chamadas << CodSenha + (&L == &liberacao ? u"+"_s : u"-"_s);
    });
    TDialogosTelaFatura().TFInfSenha(u"05"_s, liberacao);
    EXPECT_EQ(chamadas, QStringList{u"05+"_s});
}

}  // namespace

}  // namespace teste_invoicing_issuing_transport_screens_frm_mv_abast_test
