#include "invoicing/several_orders/printing/impressao_nf_var_ped.h"
#include "invoicing/several_orders/screens/f_nf_var_ped.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_impressao.h"
#include "invoicing/dialogs/taxes/screens/altera_cfop_cst_na_nf.h"
#include "invoicing/dialogs/searches/screens/localiza_nfs.h"
#include "invoicing/dialogs/searches/screens/pedidos_nao_fat.h"
#include "support/estoque_itens_programa.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "params/parametros_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "invoicing/several_orders/engine/controles_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/execucao_nf_var_ped.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"
#include "support/venda_impostos_teste.h"

#include "../travas_teste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_screens_f_nf_var_ped_test {

namespace {

// The several-orders screen opened the way the menu opens it, headless,
// for user JOAO of branch "01" on 19/12/2026; JOAO and BETO each hold a
// lock of today and BETO one of yesterday before it opens.
class TelaNfVarPed : public TesteComBanco {
protected:
    // The closing reads the items' stock and taxes as the program does.
    const EstoqueItensDoPrograma itens;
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
        Registro<dialogoModal::Executor>::registrar({});
        delete tela.data();
        RemoverTelaMenu(QStringLiteral("EmisNf"));
        // The closing read the products through the test's connection.
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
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
    // The screen opened on branch "01", then the session the login would
    // have set: user JOAO on that branch.
    void abrirComoJoao()
    {
        ValoresLogin().FilialLogada = QStringLiteral("01");
        abrir();
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO') "
                                      "MATCHING (USUARIO)"));
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("JOAO"));
    }
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    QString travas() const { return travasDoBanco(banco); }
    // The stock-moving sale operation "500", its customer and product.
    void cadastrosDaOperacao()
    {
        vendaImpostos::CenarioImpostos cenario;
        cenario.operacao = {{QStringLiteral("ATUALEST"), QStringLiteral("'S'")},
                            {QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                            {QStringLiteral("NOP"), QStringLiteral("'5102'")}};
        vendaImpostos::gravarCadastros(banco, cenario);
        vendaImpostos::gravarProduto(banco, vendaImpostos::ProdutoImpostos());
    }

    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("JOAO")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFNfVarPed> tela;
};

// Every control of the several-orders engine's table is a control of the
// real screen, found by the lookup the engine's calls go through.
TEST_F(TelaNfVarPed, EveryControlOfTheEnginesTableIsOnTheScreen)
{
    abrir();
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesNfVarPed::Nomes), "");
}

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

// The operation list and its CFOP masks follow the code typed; the
// customer left with Enter is checked: one abroad is refused, a registered
// one is padded, named and the focus goes on to the order options.
TEST_F(TelaNfVarPed, TheOperationAndTheCustomerAreCheckedOnTheScreen)
{
    cadastrosDaOperacao();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = '%1' WHERE CODEMPRESA = '01'")
                       .arg(vendaImpostos::CenarioImpostos().ufFilial));
    abrir();
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    EXPECT_FALSE(w<QComboBox>("MostraOperacao")->currentText().isEmpty());
    EXPECT_EQ(w<QLineEdit>("mskCFOPCabec")->text(), QStringLiteral("5102"));
    EXPECT_TRUE(w<QLineEdit>("mskCFOPCabec")->isReadOnly());
    w<QLineEdit>("CodOper")->clear();
    EXPECT_TRUE(w<QLineEdit>("mskCFOPCabec")->text().isEmpty());
    auto* operacoes = w<QComboBox>("MostraOperacao");
    operacoes->setCurrentIndex(operacoes->findData(QStringLiteral("500")));
    emit operacoes->activated(operacoes->currentIndex());
    EXPECT_EQ(w<QLineEdit>("CodOper")->text(), QStringLiteral("500"));

    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODPAIS = '0249'"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("1"));
    w("CodCliente")->setFocus();
    QTest::keyClick(w("CodCliente"), Qt::Key_Return);
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não é permitido o faturamento para cliente do exterior "
                                                            "nesta rotina.\rUtilizar digitação/emissão de NF.")});
    EXPECT_TRUE(w<QLineEdit>("CodCliente")->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), w("CodCliente"));

    dialogos.limpar();
    banco.executar(QStringLiteral("UPDATE CLIENTE SET CODPAIS = '1058'"));
    TClienteBO::destruirInstancia();
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("1"));
    QTest::keyClick(w("CodCliente"), Qt::Key_Return);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w<QLineEdit>("CodCliente")->text(), QStringLiteral("00000001"));
    EXPECT_FALSE(w<QLineEdit>("MostraCliente")->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), w("CkPedObs"));
}

// The carrier and CNAE lists hold the registers (the CNAE codes of the
// logged branch only) and follow the code fields both ways; "+" opens the
// carrier register the menu opens.
TEST_F(TelaNfVarPed, TheCarrierAndCnaeListsFollowTheirCodes)
{
    for (const char* sql :
         {"INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0002', 'BETA')",
          "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0001', 'ALFA')",
          "INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('4711302', 'COMERCIO')",
          "INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES ('0111301', 'ARROZ')",
          "INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE) VALUES ('01', '4711302')",
          "INSERT INTO CNAEPORFILIAL (CODEMPRESA, CODIGOCNAE) VALUES ('02', '0111301')"})
        banco.executar(QString::fromLatin1(sql));
    abrir();
    auto* transportadoras = w<QComboBox>("MostraTransportadora");
    EXPECT_EQ(tela->Itens(QStringLiteral("MostraTransportadora")),
              (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA")}));
    EXPECT_EQ(tela->Itens(QStringLiteral("MostraCNAE")), QStringList{QStringLiteral("COMERCIO")});

    w<QLineEdit>("CodTranspt")->setText(QStringLiteral("0002"));
    EXPECT_EQ(transportadoras->currentText(), QStringLiteral("BETA"));
    transportadoras->setCurrentIndex(0);
    emit transportadoras->activated(0);
    EXPECT_EQ(w<QLineEdit>("CodTranspt")->text(), QStringLiteral("0001"));

    w<QLineEdit>("edtCodCNAE")->setText(QStringLiteral("4711302"));
    EXPECT_EQ(w<QComboBox>("MostraCNAE")->currentText(), QStringLiteral("COMERCIO"));
    w<QLineEdit>("edtCodCNAE")->clear();
    w<QComboBox>("MostraCNAE")->setCurrentIndex(0);
    emit w<QComboBox>("MostraCNAE")->activated(0);
    EXPECT_EQ(w<QLineEdit>("edtCodCNAE")->text(), QStringLiteral("4711302"));

    QStringList abertas;
    const Registro<AbridorTelaMenu>::Substituicao abridor{[&](const QString& Item) { abertas << Item; }};
    auto* incluir = w<QPushButton>("BtIncluirTransp");
    EXPECT_EQ(incluir->toolTip(), QStringLiteral("Inclui Tranportadora"));
    EXPECT_EQ(w("CkDesconsiderarCliente")->toolTip(),
              QStringLiteral("Use esta opção para gerar nota fiscal de vários cupons fiscais"));
    incluir->setEnabled(true);
    QTest::mouseClick(incluir, Qt::LeftButton);
    EXPECT_EQ(abertas, QStringList{QStringLiteral("CadTrans")});
}

// The invoice parameters shape the screen's warnings: the stock warning
// unless orders without stock movement are taken, the legend naming
// exchanges while they are taken off the orders, and the grouping warning
// while the items are grouped; it and its button open the help page on
// grouping, without the acknowledgement box.
TEST_F(TelaNfVarPed, TheInvoiceParametersShapeTheWarningsAndTheGroupingOpensItsHelp)
{
    abrir();
    EXPECT_FALSE(w("lblAgruparItens")->isVisibleTo(tela));
    EXPECT_TRUE(w("lblMensagemPedidoEstoque")->isVisibleTo(tela));
    EXPECT_EQ(w<QLabel>("lblDevIntegral")->text(), QStringLiteral("Devolução Integral"));
    EXPECT_EQ(w<QLabel>("lblDevParcial")->text(), QStringLiteral("Devolução Parcial"));
    delete tela.data();
    banco.executar(QStringLiteral("UPDATE PARANF SET AGRUPARITENSVARIOSPEDIDOS = 1, "
                                  "NFVARPEDACEITAPEDSEMBXESTOQUE = 'S', ABATERQUANTIDADETROCANFVARPED = 1"));
    TParametrosBO::destruirInstancia();
    abrir();
    EXPECT_FALSE(w("lblMensagemPedidoEstoque")->isVisibleTo(tela));
    EXPECT_EQ(w<QLabel>("lblDevIntegral")->text(), QStringLiteral("Devolução/Troca Integral"));
    EXPECT_EQ(w<QLabel>("lblDevParcial")->text(), QStringLiteral("Devolução/Troca Parcial"));
    ASSERT_TRUE(w("lblAgruparItens")->isVisibleTo(tela));
    EXPECT_TRUE(w("btnInfAgruparItens")->isVisibleTo(tela));
    QStringList ajudas;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        const auto* ciencia = d.findChild<QWidget*>(QStringLiteral("chkCiencia"));
        ajudas << d.objectName() + (ciencia && ciencia->isVisibleTo(&d) ? QStringLiteral("+ciencia") : QString());
        return 0;
    });
    QTest::mouseClick(w("lblAgruparItens"), Qt::LeftButton);
    QTest::mouseClick(w("btnInfAgruparItens"), Qt::LeftButton);
    EXPECT_EQ(ajudas, (QStringList{QStringLiteral("fHTMLView"), QStringLiteral("fHTMLView")}));
}

// A signing that finds no root node has the clerk bind the branch's
// certificate in its own window, instead of the failure's message.
TEST_F(TelaNfVarPed, ASigningWithoutRootOpensTheCertificateBinding)
{
    abrir();
    QStringList janelas;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        janelas << d.objectName();
        return 0;
    });
    tela->Motor().Execucao().PTrataFalhaFaturamento(QStringLiteral("Nó Raiz"), *tela->Motor().Dialogos());
    EXPECT_EQ(janelas, QStringList{QStringLiteral("frmAmarraCertificadoView")});
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
}

// Closing a selection on the screen itself: the operation's kind shows or
// hides the CNAE fields the screen holds, and the order is locked for the
// user.
TEST_F(TelaNfVarPed, ClosingASelectionOnTheScreenLocksTheOrder)
{
    cadastrosDaOperacao();
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES "
                                  "('01', '51', '00000005', '00000001', '000001', '0000', 1, 1, 1, 10, 10, 'N')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                  "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000005', "
                                  "'00000001', '500', '2026-12-18', 10, 'S', '6')"));
    // The closing taxes the items for the branch's state.
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = '%1' WHERE CODEMPRESA = '01'")
                       .arg(vendaImpostos::CenarioImpostos().ufFilial));
    abrirComoJoao();
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    QTest::mouseClick(w("BtLocaliza"), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Pedidos().size(), 1u) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    tela->Motor().Selecao().PMarcaTodosPedidos(true);
    QTest::mouseClick(w("BtEncerraSelecao"), Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(travas(), QStringLiteral("00000002:BETO 00000005:JOAO"));
    EXPECT_FALSE(w("edtCodCNAE")->isVisibleTo(tela));
}

// The screen's windows through their real widgets: "&Reimpressão" hands
// the invoice marked in "Localiza N.Fs." to the reprint, "&Não Faturados"
// (F10) lists the customer's unbilled exit authorisations, and a closing
// with the pre-sales' confirmation on shows each pre-sale in its window
// without "Cancelar" and "Sair".
TEST_F(TelaNfVarPed, TheReprintUnbilledAndItemWindowsOpenFromTheScreen)
{
    cadastrosDaOperacao();
    for (const char* p : {"'51', '00000005', 'S'", "'55', '00000006', 'S'", "'66', '00000066', 'N'"}) {
        const QString chave = QString::fromLatin1(p);
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', %1, '00000001', '000001', '0000', 1, 1, 1, 10, 10, 'N')")
                           .arg(chave.section(u',', 0, 1)));
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, FATURADO, CODCLIENTE, "
                                      "CODOPER, DATAPEDIDO, TOTALPEDIDO, TIPOFRETE) VALUES ('01', %1, '00000001', "
                                      "'500', '2026-12-18', 10, '6')")
                           .arg(chave));
    }
    banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, DT_EMISSAO, "
                                  "TOTALNF, CANCELADO, TIPOPEDIDO, CODPEDIDO) VALUES ('01', '00000077', '1', "
                                  "'00000001', '500', '2026-12-10', 10, 'N', '51', '00000005')"));
    banco.executar(QStringLiteral("UPDATE PARANF SET IMPORTACFOPORCPDV = 'S'"));
    // The pre-sale's tax code allows the operation's CFOP, which the
    // closing's checks ask of a pre-sale's items.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET NOP = '5102' WHERE CODOPER = '500'"));
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) SELECT COALESCE(CODTRIBUT00, ''), '5102' "
                                  "FROM PRODUTO WHERE CODPROD = '000001'"));
    const vendaImpostos::CenarioImpostos cenario;
    banco.executar(QStringLiteral("UPDATE FILIAIS SET ESTADO = '%1', CODCIDADE = '%2' WHERE CODEMPRESA = '01'")
                       .arg(cenario.ufFilial, cenario.codCidade));
    abrirComoJoao();

    QStringList vistos;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        mostrarAtiva(d);
        QString visto = d.objectName();
        if (auto* l = qobject_cast<TFLocalizaNFs*>(&d)) {
            l->CodCliente->setText(QStringLiteral("00000001"));
            QTest::mouseClick(l->BtLocalizar, Qt::LeftButton);
            l->GridNfs->setCurrentCell(0, 1);
            QTest::keyClick(l->GridNfs, Qt::Key_Space);
            QTest::mouseClick(l->BtImprimir, Qt::LeftButton);
        } else if (auto* n = qobject_cast<TFPedidosNaoFat*>(&d)) {
            visto += u':' + (n->GridPedidos->item(0, 1) ? n->GridPedidos->item(0, 1)->text() : QString());
            QTest::mouseClick(n->BtOk, Qt::LeftButton);
        } else if (auto* a = qobject_cast<TFAlteraCFOPCSTnaNF*>(&d)) {
            visto += u':' + a->edtDocumento->text() + (a->btnCancelar->isHidden() && a->btnSair->isHidden()
                                                            ? QStringLiteral(":sem saida")
                                                            : QStringLiteral(":com saida"));
            a->done(QDialog::Accepted);
        } else {
            ValoresImpressao().OpcaoImpressao = QStringLiteral("C");
            d.reject();
        }
        vistos << visto;
        return d.isVisible() ? -1 : d.result();
    });

    QTest::mouseClick(w("BtReimpressao"), Qt::LeftButton);
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("FLocalizaNFs"), QStringLiteral("TelaImp")}))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(tela->Motor().Impressao().NotasImpressao(), QStringList{QStringLiteral("00000077")});
    EXPECT_EQ(tela->Motor().Impressao().PedidoReimpressao(),
              (QStringList{QStringLiteral("51"), QStringLiteral("00000005")}));

    vistos.clear();
    tela->DefinirIndice(QStringLiteral("rdgTipopedido"), 0);
    w<QLineEdit>("CodOper")->setText(QStringLiteral("500"));
    w<QLineEdit>("CodCliente")->setText(QStringLiteral("00000001"));
    QTest::mouseClick(w("BtLocaliza"), Qt::LeftButton);
    ASSERT_EQ(tela->Motor().Pedidos().size(), 2u) << dialogos.textos().join(u'|').toStdString();
    QTest::keyClick(tela->focusWidget(), Qt::Key_F10);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("FPedidosNaoFat:00000066")});

    vistos.clear();
    dialogos.limpar();
    tela->Motor().Selecao().PMarcaTodosPedidos(true);
    QTest::mouseClick(w("BtEncerraSelecao"), Qt::LeftButton);
    EXPECT_EQ(vistos, QStringList{QStringLiteral("FAlteraCFOPCSTnaNF:00000006:sem saida")})
        << dialogos.textos().join(u'|').toStdString();
}

}  // namespace

}  // namespace teste_invoicing_several_orders_screens_f_nf_var_ped_test
