#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "access/sessao.h"
#include "core/datas/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "shell/screens/menu_itens.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"
#include "support/venda_impostos_teste.h"

#include "../travas_teste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The several-orders screen opened the way the menu opens it, headless,
// for user JOAO of branch "01" on 19/12/2026; JOAO and BETO each hold a
// lock of today and BETO one of yesterday before it opens.
class TelaNfVarPed : public TesteComBanco {
protected:
    void SetUp() override
    {
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        for (const char* linha : {"'00000001', '19.12.2026', 'JOAO'", "'00000002', '19.12.2026', 'BETO'",
                                  "'00000003', '18.12.2026', 'BETO'"})
            banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, "
                                          "DATASELECAO, USUARIO) VALUES ('01', '51', %1)")
                               .arg(QLatin1String(linha)));
        // A branch whose tax regime is set opens the screen without warnings.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO) "
                                      "VALUES ('01', 'LOJA', 'N') MATCHING (CODEMPRESA)"));
        registrarTelasInvoicing();
    }
    void TearDown() override
    {
        delete tela.data();
        RemoverTelaMenu(QStringLiteral("EmisNf"));
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    void abrir()
    {
        tela = qobject_cast<TFNfVarPed*>(TelaMenu(QStringLiteral("EmisNf"))());
        ASSERT_NE(tela, nullptr);
        mostrarAtiva(*tela);
    }
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    QString travas() const { return travasDoBanco(banco); }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFNfVarPed> tela;
};

// Ctrl+F5 ("&Emitir Nota Fiscal") opens the screen, which releases the
// user's locks and every lock of an earlier day.
TEST_F(TelaNfVarPed, TheMenuItemOpensTheScreenReleasingOldLocks)
{
    const TItemMenu* item = ItemMenu(QStringLiteral("EmisNf"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Atalho, QStringLiteral("Ctrl+F5"));
    EXPECT_EQ(item->Classe, QStringLiteral("TFNfVarPed"));
    abrir();
    EXPECT_EQ(tela->objectName(), QStringLiteral("FNfVarPed"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("NF de Vários Pedidos"));
    EXPECT_EQ(travas(), QStringLiteral("00000002:BETO"));
    EXPECT_EQ(w<QPushButton>("BtLocaliza")->text(), QStringLiteral("&Localizar"));
    EXPECT_FALSE(w("BtEncerraSelecao")->isVisibleTo(tela));
    EXPECT_FALSE(w("chkMarcarTodos")->isEnabled());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(w<QLineEdit>("Serie")->text(), QStringLiteral("U"));
    // only the installation's managers reach the settings
    EXPECT_FALSE(w("BtConfigurar")->isVisibleTo(tela));
}

// Escape on the screen as it opened closes it; once a search option was
// changed it clears the screen instead, and closing frees the user's locks.
TEST_F(TelaNfVarPed, EscapeClosesAFreshScreenOrClearsIt)
{
    abrir();
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    w("CodCliente")->setFocus();
    QTest::keyClick(w("CodCliente"), Qt::Key_Escape);
    EXPECT_FALSE(telaFechada(tela));
    EXPECT_TRUE(w<QLineEdit>("CodCliente")->text().isEmpty());

    banco.executar(QStringLiteral("INSERT INTO PEDIDOSSELNFVARPED (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DATASELECAO, "
                                  "USUARIO) VALUES ('01', '51', '00000004', '19.12.2026', 'JOAO')"));
    w("CodCliente")->setFocus();
    QTest::keyClick(w("CodCliente"), Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
    EXPECT_EQ(travas(), QStringLiteral("00000002:BETO"));
}

// A consult-only user can neither close a selection nor bill.
TEST_F(TelaNfVarPed, ConsultOnlyCannotBill)
{
    TabelaAcessos().Adicionar(QStringLiteral("FNFVARPED"), QStringLiteral("1"));
    abrir();
    EXPECT_FALSE(w("BtFatura")->isEnabled());
    EXPECT_FALSE(w("BtEncerraSelecao")->isEnabled());
    EXPECT_FALSE(w("BtReimpressao")->isEnabled());

    TabelaAcessos().Limpar();
    TabelaAcessos().Adicionar(QStringLiteral("FNFVARPED"), QStringLiteral("3"));
    delete tela.data();
    abrir();
    EXPECT_TRUE(w("BtFatura")->isEnabled());
    EXPECT_TRUE(w("BtEncerraSelecao")->isEnabled());
}

// Ticking "include the orders" writes the observation afresh from the
// default one.
TEST_F(TelaNfVarPed, TickingTheOrderListRewritesTheObservation)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = 'PADRAO'"));
    abrir();
    w<QPlainTextEdit>("Observacao")->setPlainText(QStringLiteral("DIGITADA"));
    QTest::mouseClick(w("CkPedObs"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w<QPlainTextEdit>("Observacao")->toPlainText(), QStringLiteral("PADRAO"));
}

// Enter on a refused exit date keeps the focus on the emptied field.
TEST_F(TelaNfVarPed, EnterOnARefusedFieldKeepsTheFocus)
{
    abrir();
    w<QLineEdit>("DataSaida")->setText(QStringLiteral("18/12/2026"));
    w("DataSaida")->setFocus();
    QTest::keyClick(w("DataSaida"), Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Data de saída não pode ser menor que a data de movimento.")});
    EXPECT_EQ(tela->focusWidget(), w("DataSaida"));
    EXPECT_TRUE(w<QLineEdit>("DataSaida")->text().isEmpty());
}

// Closing a selection on the screen itself: the operation's kind shows or
// hides the CNAE fields the screen holds, and the order is locked for the
// user.
TEST_F(TelaNfVarPed, ClosingASelectionOnTheScreenLocksTheOrder)
{
    vendaImpostos::CenarioImpostos cenario;
    cenario.operacao = {{QStringLiteral("ATUALEST"), QStringLiteral("'S'")},
                        {QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")}};
    vendaImpostos::gravarCadastros(banco, cenario);
    vendaImpostos::gravarProduto(banco, vendaImpostos::ProdutoImpostos());
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES "
                                  "('01', '51', '00000005', '00000001', '000001', '0000', 1, 1, 1, 10, 10, 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000005', "
                                  "'00000001', '500', '2026-12-18', 10, 'S', '6')"));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    abrir();
    // The session the login would have set.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO') "
                                  "MATCHING (USUARIO)"));
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    QTest::mouseClick(w("BtLocaliza"), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Pedidos().size(), 1u) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    tela->Motor().PMarcaTodosPedidos(true);
    QTest::mouseClick(w("BtEncerraSelecao"), Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(travas(), QStringLiteral("00000002:BETO 00000005:JOAO"));
    EXPECT_FALSE(w("edtCodCNAE")->isVisibleTo(tela));
}

}  // namespace
