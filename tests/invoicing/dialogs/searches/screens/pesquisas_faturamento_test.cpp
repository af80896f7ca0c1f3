// The invoicing lookups driven headless through their widgets: the order
// search of the entry form (through its dialog port), the invoices of a
// customer to print again and the orders not billed yet.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/searches/screens/data_pesq.h"
#include "invoicing/dialogs/searches/screens/localiza_nfs.h"
#include "invoicing/dialogs/searches/screens/pedidos_nao_fat.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "model/estoque/screens/detalhamento_de_kit.h"
#include "params/parametros_bo.h"
#include "shell/pesquisa/screens/fre_cliente.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_searches_screens_pesquisas_faturamento_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Covers three dialogs on one database. A test registers with aoAbrir() the function that works
// the widgets, then opens the dialog; messages go to dialogos, where their texts can be compared
// afterwards.
class TelasPesquisasFaturamento : public TesteComBanco {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        Registro<TParametrosBO::TFonteConexao>::registrar([] { return TConexao::get()->GetConexao(); });
        registrarTelasInvoicing();
        // The order search opens with this date in its start field, so the tests do not depend on
        // the system clock.
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'CLIENTE UM')"));
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('600', 'SAIDA', 'S')"));
    }
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<IDialogosDigEmNf>::registrar(nullptr);
        // Clears a registration that no test here makes itself; registrarTelasInvoicing() is the
        // only registering call in SetUp() whose entries are not visible at this point.
        Registro<TFrmDetalhamentoDeKit::TSelecaoCstIpi>::registrar({});
        // ValoresLogin() refers to shared state, so the movement date set above would carry over
        // into other tests unless the whole value is reset.
        ValoresLogin() = TValoresLogin();
        TParametrosBO::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
    }
    void aoAbrir(std::function<int(QDialog&)> Acao) { Registro<dialogoModal::Executor>::registrar(std::move(Acao)); }
    // Writes TOTALPEDIDO 10 but no items, which matters to a dialog that calculates the value from
    // the items.
    void pedido(const QString& Tipo, const QString& Numero, const QString& Data, const QString& Faturado)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO) VALUES ('01', '%1', '%2', '00000001', '600', "
                                      "'%3', 10, '%4')")
                           .arg(Tipo, Numero, Data, Faturado));
    }
    void nota(const QString& Numero, const QString& Data)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, DT_EMISSAO, CODCLIENTE, TOTALNF, "
                                      "CANCELADO) VALUES ('01', '%1', '1', '%2', '00000001', 1500.25, 'N')")
                           .arg(Numero, Data));
    }
};

TEST_F(TelasPesquisasFaturamento, PesquisaDePedidosComDatasVaziasEEscolhaPorEnter)
{
    // Dated 1999, so the first search on the movement date has to miss it and only the full range
    // reaches it.
    pedido(QStringLiteral("51"), QStringLiteral("00000007"), QStringLiteral("1999-01-01"), QStringLiteral("S"));
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TDataPesq&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.DataIni->text(), QStringLiteral("19/12/2026"));
        EXPECT_EQ(f.rgPedidos->ItemIndex(), 2);
        // On the movement date nothing is found: told, and the dialog stays
        // with its conditions cleared.
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        // The failed search must not close the dialog, as the same window is used for the next
        // attempt.
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(f.GridPedidoC->isHidden());
        // Both dates empty: the whole range.
        EXPECT_EQ(QString(f.DataIni->text()).remove(QLatin1Char('/')).trimmed(), QString());
        // With nothing typed, the search itself fills in 1950 to 2999 and shows those limits in
        // the fields; the 1999 order falls between them.
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        EXPECT_EQ(f.DataIni->text(), QStringLiteral("01/01/1950"));
        EXPECT_EQ(f.DataFim->text(), QStringLiteral("01/01/2999"));
        EXPECT_TRUE(f.btnOK->isEnabled());
        // The busy flag has to be down again after the search, and the button enabled, or no
        // further search could start.
        EXPECT_FALSE(f.Pesquisando);
        EXPECT_TRUE(f.GridPedidoC->isVisible());
        EXPECT_EQ(f.GridPedidoC->rowCount(), 1);
        EXPECT_EQ(f.lblStatus->text(), QStringLiteral("Pesquisa - Clique duas vezes ou pressione ENTER para "
                                                      "selecionar o registro a ser trabalhado."));
        // No cell is chosen first, so Enter relies on the search leaving the only row current.
        QTest::keyClick(f.GridPedidoC, Qt::Key_Return);
        return d.result();
    });
    QString empresa, numero;
    EXPECT_TRUE(Registro<IDialogosDigEmNf>::exigido().PesquisaPedidos(empresa, numero));
    EXPECT_EQ(empresa, QStringLiteral("01"));
    EXPECT_EQ(numero, QStringLiteral("00000007"));
    // Two searches ran but only one message was given: the second found its order and had nothing
    // to report.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem pedidos cadastrados!")));

    // Esc with both dates empty cancels; the next search opens normally.
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TDataPesq&>(d);
        mostrarAtiva(d);
        QTest::keyClick(&d, Qt::Key_Escape);  // dates filled: cleared
        EXPECT_TRUE(d.isVisible());
        // The first Esc emptied the dates and kept the dialog open; with both empty, this one
        // cancels.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(f.Cancelado);
        return d.result();
    });
    // Calls the dialog directly and not through the port; a cancelled search answers false.
    EXPECT_FALSE(TDataPesq::Executar(empresa, numero));
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TDataPesq&>(d);
        mostrarAtiva(d);
        // The cancelled state of the run before must not leak into a new one, or the choice below
        // would be refused.
        EXPECT_FALSE(f.Cancelado);
        f.DataIni->setText(QStringLiteral("01/01/1999"));
        f.DataFim->setText(QStringLiteral("31/01/1999"));
        QTest::mouseClick(f.btnOK, Qt::LeftButton);
        f.GridPedidoC->setCurrentCell(0, 0);
        // The signal is emitted without a mouse event, so the current cell is set beforehand, as a
        // real double click would do.
        emit f.GridPedidoC->cellDoubleClicked(0, 0);
        return d.result();
    });
    EXPECT_TRUE(TDataPesq::Executar(empresa, numero));
}

TEST_F(TelasPesquisasFaturamento, LocalizaNotasMarcaUmaSo)
{
    nota(QStringLiteral("00000010"), QStringLiteral("2026-12-01"));
    nota(QStringLiteral("00000011"), QStringLiteral("2026-12-02"));
    TNota escolhida;
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFLocalizaNFs&>(d);
        mostrarAtiva(d);
        EXPECT_TRUE(f.LbNFeVinculada1->isHidden());
        EXPECT_FALSE(f.BtImprimir->isEnabled());
        // Without invoices in the period: told, and the dialog cleared.
        f.CodCliente->setText(QStringLiteral("1"));
        // A year in which the customer has no invoice, so the search runs with a known customer
        // and fails on the period alone.
        f.DataIni->setText(QStringLiteral("01/01/2025"));
        f.DataFim->setText(QStringLiteral("31/01/2025"));
        QTest::mouseClick(f.BtLocalizar, Qt::LeftButton);
        EXPECT_TRUE(f.CodCliente->text().isEmpty());
        EXPECT_TRUE(f.BtLocalizar->isEnabled());
        // A cleared grid keeps one row, so a row count of 1 does not mean that an invoice was
        // found.
        EXPECT_EQ(f.GridNfs->rowCount(), 1);

        f.CodCliente->setText(QStringLiteral("1"));
        // The dates are not typed again. That the December 2026 invoices are found shows that
        // clearing replaced the 2025 dates with a period that includes them.
        QTest::mouseClick(f.BtLocalizar, Qt::LeftButton);
        // The typed 1 is padded with zeros to the eight digits of the stored code.
        EXPECT_EQ(f.CodCliente->text(), QStringLiteral("00000001"));
        EXPECT_EQ(f.MostraCliente->text(), QStringLiteral("CLIENTE UM"));
        // After a successful search the button stays off, whereas the failed one above left it on
        // for another try.
        EXPECT_FALSE(f.BtLocalizar->isEnabled());
        EXPECT_EQ(f.GridNfs->rowCount(), 2);
        // The later invoice is listed first, so row 0 is 00000011 and row 1 is 00000010.
        EXPECT_EQ(f.GridNfs->item(0, 1)->text(), QStringLiteral("00000011"));
        EXPECT_EQ(f.GridNfs->item(0, 4)->text(), QStringLiteral("1.500,25"));
        // Space marks row 0 and Enter then marks row 1. The mark must move and not add up, as the
        // caller receives a single invoice.
        f.GridNfs->setCurrentCell(0, 1);
        QTest::keyClick(f.GridNfs, Qt::Key_Space);
        f.GridNfs->setCurrentCell(1, 1);
        QTest::keyClick(f.GridNfs, Qt::Key_Return);
        EXPECT_EQ(f.GridNfs->item(0, 0)->text(), QString());
        EXPECT_EQ(f.GridNfs->item(1, 0)->text(), QStringLiteral("*"));
        EXPECT_TRUE(f.BtImprimir->isEnabled());
        QTest::mouseClick(f.BtImprimir, Qt::LeftButton);
        return d.result();
    });
    // The choice comes back through the reference. It is 00000010, the marked row, and not
    // 00000011, which was marked first.
    TFLocalizaNFs::Executar(escolhida);
    EXPECT_EQ(escolhida.CodCliente, QStringLiteral("00000001"));
    EXPECT_EQ(escolhida.NumNf, QStringLiteral("00000010"));
    EXPECT_EQ(escolhida.Serie, QStringLiteral("1"));
    // The date is handed over as text in day/month/year form, while the database holds 2026-12-01.
    EXPECT_EQ(escolhida.DtEmissao, QStringLiteral("01/12/2026"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não foram encontradas notas fiscais neste período.")));

    // Unknown customer, then "&Sair": nothing chosen.
    dialogos.limpar();
    // A new variable, so that an empty number at the end proves that leaving the dialog filled in
    // nothing.
    TNota nenhuma;
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFLocalizaNFs&>(d);
        mostrarAtiva(d);
        f.CodCliente->setText(QStringLiteral("99"));
        QTest::mouseClick(f.BtLocalizar, Qt::LeftButton);
        // An unknown code is erased from the field and leaves the dialog open, so the next click
        // can still leave through BtSair.
        EXPECT_TRUE(f.CodCliente->text().isEmpty());
        QTest::mouseClick(f.BtSair, Qt::LeftButton);
        return d.result();
    });
    TFLocalizaNFs::Executar(nenhuma);
    EXPECT_TRUE(nenhuma.NumNf.isEmpty());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cliente não cadastrado.")));
}

TEST_F(TelasPesquisasFaturamento, PedidosNaoFaturadosSoLeitura)
{
    // Same date and kind for both orders; only FATURADO differs, so the single row expected below
    // has to be 00000003.
    pedido(QStringLiteral("66"), QStringLiteral("00000003"), QStringLiteral("2026-12-10"), QStringLiteral("N"));
    pedido(QStringLiteral("66"), QStringLiteral("00000004"), QStringLiteral("2026-12-10"), QStringLiteral("S"));
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFPedidosNaoFat&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Pedidos Não Faturados"));
        EXPECT_EQ(f.GridPedidos->rowCount(), 1);
        EXPECT_EQ(f.GridPedidos->item(0, 1)->text(), QStringLiteral("00000003"));
        // The order was stored with a total of 10 but has no items, freight or surcharge. The 0,00
        // shows that the column is calculated and does not repeat TOTALPEDIDO.
        EXPECT_EQ(f.GridPedidos->item(0, 3)->text(), QStringLiteral("0,00"));
        QTest::keyClick(&d, Qt::Key_Return);
        return d.result();
    });
    TFPedidosNaoFat::Executar(QStringLiteral("00000001"), QDateTime(QDate(2026, 12, 1), QTime()),
                              QDateTime(QDate(2026, 12, 31), QTime()));
    // None in the period: one empty row.
    aoAbrir([](QDialog& d) {
        auto& f = static_cast<TFPedidosNaoFat&>(d);
        mostrarAtiva(d);
        EXPECT_EQ(f.GridPedidos->rowCount(), 1);
        // The remaining row has no item objects, so item() gives a null pointer, and calling
        // text() on it would crash.
        EXPECT_EQ(f.GridPedidos->item(0, 1), nullptr);
        QTest::mouseClick(f.BtOk, Qt::LeftButton);
        return d.result();
    });
    // One year before the orders above, so the same customer has nothing to list.
    TFPedidosNaoFat::Executar(QStringLiteral("00000001"), QDateTime(QDate(2025, 12, 1), QTime()),
                              QDateTime(QDate(2025, 12, 31), QTime()));
}

}  // namespace

}  // namespace teste_invoicing_dialogs_searches_screens_pesquisas_faturamento_test
