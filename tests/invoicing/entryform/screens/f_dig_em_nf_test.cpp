#include "invoicing/entryform/screens/f_dig_em_nf.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/usuario_bo.h"
#include "core/screens/dialogo_modal.h"

#include "core/interface/pesquisa/client_data_set.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "model/estoque/screens/dev_ent_seriais.h"
#include "model/estoque/screens/lanca_lote.h"
#include "model/estoque/screens/reserva_seriais.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/controles_dig_em_nf.h"
#include "invoicing/entryform/items/escolha_lotes_dig_em_nf.h"
#include "invoicing/entryform/items/screens/baixa_lotes_consignacao.h"
#include "invoicing/screens/registro_telas_invoicing.h"
#include "params/parametros_bo.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/pesquisa/screens/pesq_produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDialog>
#include <QAction>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_screens_f_dig_em_nf_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TelaDigEmNf : public TesteComBanco {
protected:
    void SetUp() override
    {
        registrarTelasInvoicing();
        // A branch whose tax regime is set opens the form without warnings.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, REGIMETRIBUTARIO) "
                                      "VALUES ('01', 'LOJA', 'N') MATCHING (CODEMPRESA)"));
        tela = qobject_cast<TFDigEmNf*>(TelaMenu(QStringLiteral("DigEmNf"))());
        ASSERT_NE(tela, nullptr);
    }
    void TearDown() override
    {
        if (tela) {
            tela->Motor().Quadro().DefinirFormFechando(true);
            delete tela;
        }
        RemoverTelaMenu(QStringLiteral("DigEmNf"));
    }
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }
    // The form open at an access level, the focus in a header field.
    void abrir(const char* Nivel)
    {
        tela->Motor().Quadro().DefinirNivelAcesso(QString::fromLatin1(Nivel));
        tela->Motor().Quadro().HabilitaOpcaoCab();
        mostrarAtiva(*tela);
        w("CodOper")->setEnabled(true);
        w("CodOper")->setFocus();
    }

    SessaoDeTeste sessao{QStringLiteral("01")};
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    QPointer<TFDigEmNf> tela;
};

// Cada controle da tabela do motor da digitação é um controle do
// formulário real, achado pela busca que as chamadas do motor usam.
TEST_F(TelaDigEmNf, TabelaDeControlesDoMotorEstaNoFormulario)
{
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesDigEmNf::Nomes), "");
}

// The form comes back from a tool of the main window's bottom panel
// (the calculator) through the main window's own ask, which forgets it.
TEST_F(TelaDigEmNf, RetornoDaFerramentaDaJanelaPrincipal)
{
    ASSERT_TRUE(tela->Motor().GravacaoCab().RetornoDaCalculadora());
    EXPECT_FALSE(tela->Motor().GravacaoCab().RetornoDaCalculadora()());
    int tag = 2;
    Registro<TMenuPrin::FuncaoRetornoFerramenta>::Substituicao retorno([&tag] { return std::exchange(tag, 0) != 0; });
    EXPECT_TRUE(tela->Motor().GravacaoCab().RetornoDaCalculadora()());
    EXPECT_FALSE(tela->Motor().GravacaoCab().RetornoDaCalculadora()());
}

// The menu item creates the entry form; it fits a 1366×768 desktop's main
// window, and every control the frame's operations name is on it.
TEST_F(TelaDigEmNf, MenuAbreOFormulario)
{
    EXPECT_EQ(tela->objectName(), QStringLiteral("FDigEmNf"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Digitação Emissão de Notas"));
    EXPECT_LE(tela->sizeHint().width(), 1366);
    EXPECT_LE(tela->sizeHint().height(), 640);
    EXPECT_EQ(w<QPushButton>("BtPesqCab")->text(), QStringLiteral("&Pesquisa"));
    EXPECT_EQ(w<QPushButton>("BtDown")->text(), QStringLiteral("   I&tens"));
    EXPECT_EQ(w<QPushButton>("BtUp")->toolTip(), QStringLiteral("Use a tecla Page Up como atalho."));
    EXPECT_FALSE(w("GridPedidoC")->isVisibleTo(tela));

    // a name the form lacks would raise here
    TMotorDigEmNf& m = tela->Motor();
    m.Quadro().DefinirNivelAcesso(QStringLiteral("3"));
    for (const char* modo : {"I", "A", "E", "C", "L"}) {
        m.Quadro().DefinirOpcaoCab(QString::fromLatin1(modo));
        EXPECT_NO_THROW(m.Quadro().PExecutaOpcaoCab(true)) << modo;
    }
    EXPECT_NO_THROW(m.Quadro().HabilitaOpcaoItem(true));
    EXPECT_NO_THROW(m.Quadro().PTestaPermissao());
    EXPECT_NO_THROW(m.Quadro().BtUpClick());
    EXPECT_ANY_THROW(tela->Texto(QStringLiteral("NaoExiste")));
}

// The F-keys click the header buttons the access level enabled: F5 starts
// a consultation, F2 an inclusion; at level "1" F2 does nothing.
TEST_F(TelaDigEmNf, TeclasDeFuncaoChegamAosBotoes)
{
    abrir("3");
    QTest::keyClick(tela->focusWidget(), Qt::Key_F5);
    EXPECT_EQ(tela->Motor().Quadro().OpcaoCab(), QStringLiteral("C"));
    EXPECT_EQ(tela->Painel(1), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("CodPedido"));

    tela->Motor().Quadro().DefinirOpcaoCab({});
    tela->Motor().Quadro().HabilitaOpcaoCab();
    w("CodOper")->setEnabled(true);
    w("CodOper")->setFocus();
    QTest::keyClick(w("CodOper"), Qt::Key_F2);
    EXPECT_EQ(tela->Motor().Quadro().OpcaoCab(), QStringLiteral("I"));
    EXPECT_EQ(tela->Painel(1), QStringLiteral("Inclusão"));
    EXPECT_FALSE(w("BtIncCab")->isEnabled());

    tela->Motor().Quadro().DefinirOpcaoCab({});
    abrir("1");
    QTest::keyClick(w("CodOper"), Qt::Key_F2);
    EXPECT_TRUE(tela->Motor().Quadro().OpcaoCab().isEmpty());
    EXPECT_FALSE(w("BtIncCab")->isEnabled());
}

// Esc in a header mode asks before leaving; with no mode it closes the form.
TEST_F(TelaDigEmNf, EscSemModoFechaOFormulario)
{
    abrir("3");
    tela->Motor().Quadro().DefinirOpcaoCab(QStringLiteral("C"));
    dialogos.responder(false);
    QTest::keyClick(w("CodOper"), Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja sair da nota atual?"));
    EXPECT_FALSE(telaFechada(tela));

    tela->Motor().Quadro().DefinirOpcaoCab({});
    QTest::keyClick(w("CodOper"), Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
}

// F8 opens the order search; cancelled, the form leaves its search mode
// and keeps answering its keys.
TEST_F(TelaDigEmNf, PesquisaCanceladaEOFormularioContinua)
{
    abrir("3");
    QString titulo;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        titulo = d.windowTitle();
        if (auto* cancelar = d.findChild<QPushButton*>(QStringLiteral("btnCancelar")))
            QTest::mouseClick(cancelar, Qt::LeftButton);
        return d.result();
    });
    QTest::keyClick(w("CodOper"), Qt::Key_F8);
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_EQ(titulo, QStringLiteral("Pesquisa de Pedidos"));
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << dialogos.textos().join("|").toStdString();
    EXPECT_FALSE(tela->Motor().Quadro().PesquisandoPedido());
    EXPECT_TRUE(tela->Motor().Quadro().OpcaoCab().isEmpty());
    EXPECT_FALSE(telaFechada(tela));
}

// The field exits listen to the focus changes; the form stops listening
// before its controls go.
TEST_F(TelaDigEmNf, DestruidaNaoOuveMaisOFoco)
{
    tela->Motor().Quadro().DefinirFormFechando(true);
    TFDigEmNf* t = tela;
    tela.clear();
    EXPECT_FALSE(ouviaFocoAoSerDestruida(t, t->findChild<QWidget*>(QStringLiteral("CodOper"))));
}

// A field's check runs as Enter leaves it: a header discount of 100% is
// refused and the field typed again.
TEST_F(TelaDigEmNf, SaidaDoCampoPelaTeclaEnter)
{
    abrir("3");
    auto* desconto = w<QLineEdit>("DescontoPerc");
    desconto->setEnabled(true);
    w("DescontoVlr")->setEnabled(true);
    desconto->setFocus();
    desconto->setText(QStringLiteral("100"));
    QTest::keyClick(desconto, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre("O desconto em percentual não pode ser igual ou superior a 100%.")) << dialogos.textos().join("|").toStdString();
    EXPECT_TRUE(desconto->text().isEmpty());
    EXPECT_EQ(tela->Focado(), QStringLiteral("DescontoPerc"));

    // leaving it by the mouse checks nothing
    desconto->setText(QStringLiteral("150"));
    w("DescontoVlr")->setFocus();
    EXPECT_EQ(dialogos.textos().size(), 1);
}

// Letters typed into the order or client code never appear; a negative
// commission left with Enter is cleared.
TEST_F(TelaDigEmNf, CodigosSoComDigitosEComissaoNegativa)
{
    abrir("3");
    const std::pair<const char*, const char*> campos[] = {{"CodPedido", "123"},
                                                          {"CodCliente", "123"},
                                                          {"edtCstIpi", "12"},
                                                          {"EdLinhaPedidoCompra", "123"},
                                                          {"EdPedidoCompra", "1a2B3"}};
    for (const auto& [nome, esperado] : campos) {
        auto* codigo = w<QLineEdit>(nome);
        codigo->setEnabled(true);
        codigo->setFocus();
        codigo->clear();
        QTest::keyClicks(codigo, QStringLiteral("1a2B-3"));
        EXPECT_EQ(codigo->text(), QLatin1String(esperado)) << nome;
    }
    auto* comissao = w<QLineEdit>("Comissao");
    comissao->setEnabled(true);
    w("CodTranspt")->setEnabled(true);
    comissao->setFocus();
    comissao->setText(QStringLiteral("-1"));
    QTest::keyClick(comissao, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre("A comissão não pode ser negativa."));
    EXPECT_TRUE(comissao->text().isEmpty());
}

}  // namespace

namespace {

// Of the item's IPI rate and value, the one typed last drives the other:
// a value typed and left with Enter gives the rate, a rate typed gives the
// value.
TEST_F(TelaDigEmNf, IpiDigitadoPorUltimoCalculaOOutro)
{
    abrir("3");
    w<QLineEdit>("PrecoNf")->setText(QStringLiteral("10,00"));
    w<QLineEdit>("Quantidade")->setText(QStringLiteral("3"));
    for (const char* nome : {"AliqIpi", "ValorIPI", "edtCstIpi"})
        w(nome)->setEnabled(true);
    auto* valor = w<QLineEdit>("ValorIPI");
    valor->setFocus();
    valor->clear();
    QTest::keyClicks(valor, QStringLiteral("3"));
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_EQ(w<QLineEdit>("AliqIpi")->text(), QStringLiteral("10,00"));

    auto* aliquota = w<QLineEdit>("AliqIpi");
    aliquota->setFocus();
    aliquota->clear();
    QTest::keyClicks(aliquota, QStringLiteral("5"));
    QTest::keyClick(aliquota, Qt::Key_Return);
    EXPECT_EQ(valor->text(), QStringLiteral("1,50"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// On a branch of the Federal District the place of service is chosen for
// the document and per item through the groups' own controls.
TEST_F(TelaDigEmNf, LugarDoServicoPeloCabecalhoEPeloItem)
{
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.GravacaoCab().DefinirUFEmpresa(QStringLiteral("DF"));
    m.Quadro().DefinirOpcaoCab(QStringLiteral("I"));
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    w("grbTributacaoNFSe")->setEnabled(true);
    auto* todos = w<QCheckBox>("chkTodosServMesmoMunic");
    todos->setEnabled(true);
    QTest::mouseClick(todos, Qt::LeftButton);
    EXPECT_TRUE(w("cbxForaMunicipio")->isEnabled());
    EXPECT_FALSE(w("btnMunicipio")->isEnabled());
    QTest::mouseClick(w("cbxForaMunicipio"), Qt::LeftButton);
    EXPECT_TRUE(w("btnMunicipio")->isEnabled());
    EXPECT_TRUE(w<QLabel>("lblCidadeUF")->text().isEmpty());

    w("GBItems")->setEnabled(true);
    m.Tributos().PHabilitaServPrestadoItem(true);
    auto* fora = w<QCheckBox>("chkForaMunicItem");
    ASSERT_TRUE(fora->isEnabled());
    QTest::mouseClick(fora, Qt::LeftButton);
    EXPECT_TRUE(w("btnMunicipioItem")->isEnabled());
    EXPECT_FALSE(m.Tributos().FValidaMunicipioItem());
    EXPECT_THAT(dialogos.textos(), ElementsAre("Habilitada a tributação fora do município no item.\rPorém não foi "
                                               "informada a cidade onde o serviço foi prestado."));
}

// "FCI" opens the import-content sheet box over the items; a whole code
// typed into its masked field is accepted by its OK, which closes it.
TEST_F(TelaDigEmNf, CaixaDoCodigoFCI)
{
    abrir("3");
    tela->Motor().Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    w("GBItems")->setEnabled(true);
    w("BtFCI")->setEnabled(true);
    QTest::mouseClick(w("BtFCI"), Qt::LeftButton);
    ASSERT_TRUE(w("GbFCI")->isVisible());
    auto* codigo = w<QLineEdit>("EdtCodFCI");
    codigo->setFocus();
    codigo->home(false);
    QTest::keyClicks(codigo, QStringLiteral("b01f70af10bf4b1f848c65ff57f616fe"));
    EXPECT_EQ(codigo->text(), QStringLiteral("B01F70AF-10BF-4B1F-848C-65FF57F616FE"));
    QTest::mouseClick(w("BtOkFCI"), Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_FALSE(w("GbFCI")->isVisible());
}

// A click on "&Faturar" runs the billing start: with an item inclusion open
// the clerk is told to finish it, the focus goes to the product and the
// button stays enabled.
TEST_F(TelaDigEmNf, FaturarChegaAoInicioDoFaturamento)
{
    abrir("3");
    w<QLineEdit>("CodPedido")->setText(QStringLiteral("000123"));
    tela->Motor().Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    w("CodProd")->setEnabled(true);
    w("BtFatCab")->setEnabled(true);
    QTest::mouseClick(w<QPushButton>("BtFatCab"), Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Foi iniciada a inclusão de um produto na digitação da nota,\rfinalize ou "
                                           "cancele o procedimento para dar continuidade.")));
    EXPECT_EQ(tela->Focado(), QStringLiteral("CodProd"));
    EXPECT_TRUE(w("BtFatCab")->isEnabled());
}

// "Confi&gurar" opens the invoice settings window over the entry form.
TEST_F(TelaDigEmNf, ConfigurarAbreAsConfiguracoesDaNota)
{
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    Registro<ISessaoAtual>::registrar(&sessao);
    abrir("3");
    QStringList janelas;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        janelas << d.objectName() + QLatin1Char('/') + d.windowTitle();
        d.close();
        return int(QDialog::Rejected);
    });
    w("BtModNF")->setEnabled(true);
    QTest::mouseClick(w<QPushButton>("BtModNF"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Registro<dialogoModal::Executor>::registrar({});
    TSessao::destruirInstancia();
    Registro<ISessaoAtual>::registrar(&sessao);
    EXPECT_THAT(janelas, ElementsAre(QStringLiteral("FModNF/Nota Fiscal")));
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

// "&Lote" opens the lot picker over the item, which writes its choice into
// the item's lot table; "Sé&rie" opens the serial dialog, whose serials the
// item keeps for its OK.
TEST_F(TelaDigEmNf, LoteESerieAbremOsDialogosDoItem)
{
    banco.executar("INSERT INTO PARAFAT (CONFLOTESAIDA) SELECT 1 FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
    banco.executar("UPDATE PARAFAT SET CONFLOTESAIDA = 1, CONTROLESERIE = 'N'");
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP, ATUALEST) "
                   "VALUES ('001', '1', 'N', 'N', 'S')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, CONTROLESERIE, GRADE) "
                   "VALUES ('000030', 'PARAFUSO', 'UN', 'S', 0)");
    TParametrosBO::destruirInstancia();
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.CdOperc() = TCdoperc();
    m.CdOperc()->SetTpoperacao(QStringLiteral("1"));
    m.CdOperc()->SetAtualest(QStringLiteral("S"));
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    m.Itens().DefinirIdItemAtual(1);
    w<QLineEdit>("CodPedido")->setText(QStringLiteral("00000010"));
    w<QLineEdit>("CodProd")->setText(QStringLiteral("000030"));
    w<QLineEdit>("MostraProduto")->setText(QStringLiteral("PARAFUSO"));
    w<QLineEdit>("Quantidade")->setText(QStringLiteral("2"));
    QStringList janelas;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        janelas << QString::fromLatin1(d.metaObject()->className());
        if (auto* lote = qobject_cast<TFLancaLote*>(&d)) {
            EXPECT_EQ(lote->lbProduto->text(), QStringLiteral("000030 - PARAFUSO"));
            EXPECT_EQ(lote->FModo, QStringLiteral("I"));
            TClientDataSet& t = *m.RegrasItem().EscolhaLotes().MvLotesTmp();
            t.Append();
            t.FieldByName(QStringLiteral("CODLOTE")).SetValue(QStringLiteral("L1"));
            t.FieldByName(QStringLiteral("QUANTIDADE")).SetValue(2.0);
            t.Post();
        }
        if (auto* serie = qobject_cast<TFDevEntSeriais*>(&d)) {
            serie->SgSeriais->setItem(0, 0, new QTableWidgetItem(QStringLiteral("S-1")));
            serie->SgSeriais->setItem(1, 0, new QTableWidgetItem(QStringLiteral("S-2")));
            serie->BtOkClick();
            return d.result();
        }
        return int(QDialog::Rejected);
    });
    w("btLote")->setEnabled(true);
    QTest::mouseClick(w<QPushButton>("btLote"), Qt::LeftButton);
    w("BtSerie")->setEnabled(true);
    QTest::mouseClick(w<QPushButton>("BtSerie"), Qt::LeftButton);
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_THAT(janelas, ElementsAre(QStringLiteral("TFLancaLote"), QStringLiteral("TFDevEntSeriais")));
    EXPECT_EQ(m.MvLotesTmp().RecordCount(), 1);
    ASSERT_TRUE(m.SeriaisSel());
    QStringList seriais;
    for (const TSerialSelecionado& s : *m.SeriaisSel())
        seriais << s.serial + QLatin1Char('/') + QString::number(s.idItem);
    EXPECT_THAT(seriais, ElementsAre(QStringLiteral("S-1/1"), QStringLiteral("S-2/1")));
    EXPECT_EQ(w<QPushButton>("BtReservaSerie")->text(), QStringLiteral("&Reserva Série (2)"));
}

// "&Reserva Série" opens the serial reservation over the free serials of
// the product; the serials marked become the item's, counted on the button.
TEST_F(TelaDigEmNf, ReservaSerieGuardaOsSeriaisMarcados)
{
    banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, CONTROLESERIE, GRADE) "
                   "VALUES ('000030', 'PARAFUSO', 'R', 'UN', 'S', 0)");
    for (const char* serie : {"SN01", "SN02", "SN03"})
        banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                      "CODIGOAGENTE, MOVATUAL, DT_MOVIMENTO) VALUES ('%1', '000030', '01', '01', "
                                      "'NFE1', 'F1', 'S', '2026-01-01')")
                           .arg(QLatin1String(serie)));
    TParametrosBO::destruirInstancia();
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.CdOperc() = TCdoperc();
    m.CdOperc()->SetTpoperacao(QStringLiteral("1"));
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    m.Itens().DefinirIdItemAtual(1);
    w<QLineEdit>("CodPedido")->setText(QStringLiteral("00000010"));
    w<QLineEdit>("CodProd")->setText(QStringLiteral("000030"));
    w<QLineEdit>("Quantidade")->setText(QStringLiteral("2"));
    QStringList oferecidos;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* reserva = qobject_cast<TFReservaSeriais*>(&d);
        if (!reserva)
            return int(QDialog::Rejected);
        mostrarAtiva(d);
        for (int l = 0; l < reserva->SgSeriais->rowCount(); ++l)
            oferecidos << reserva->SgSeriais->item(l, 1)->text();
        reserva->AlternaMarca(0);
        reserva->AlternaMarca(2);
        QTest::mouseClick(reserva->BtOk, Qt::LeftButton);
        return d.result();
    });
    w("BtReservaSerie")->setEnabled(true);
    QTest::mouseClick(w<QPushButton>("BtReservaSerie"), Qt::LeftButton);
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_THAT(oferecidos, ElementsAre(QStringLiteral("SN01"), QStringLiteral("SN02"), QStringLiteral("SN03")));
    ASSERT_TRUE(m.SeriaisSel());
    QStringList seriais;
    for (const TSerialSelecionado& s : *m.SeriaisSel())
        seriais << s.serial + QLatin1Char('/') + QString::number(s.idItem);
    EXPECT_THAT(seriais, ElementsAre(QStringLiteral("SN01/1"), QStringLiteral("SN03/1")));
    EXPECT_EQ(w<QPushButton>("BtReservaSerie")->text(), QStringLiteral("&Reserva Série (2)"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
}

// F7 opens the subdivided-grade box over the items; a double click on a
// half of each list composes the grade and OK takes it on to the quantity.
TEST_F(TelaDigEmNf, GradeSubdivididaPelaCaixa)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, UNIDADESAIDA, GRADE) "
                   "VALUES ('000040', 'CAMISA', 'R', 'UN', 3)");
    for (const char* g : {"0102", "0201"})
        banco.executar(QStringLiteral("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000040', '%1', 'S')")
                           .arg(QLatin1String(g)));
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'P', 1)");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'M', 1)");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('02', 'BRANCO', 2)");
    banco.executar("INSERT INTO SUBGRADE (CODSUBGRADE, DESCSUBGRADE, TIPODIVISAO) VALUES ('01', 'PRETO', 2)");
    // The grade's price is looked up for the logged clerk.
    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('JOAO', 'JOAO')");
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("JOAO"));
    TSessao::getInstancia()->DefineNivelAcesso(QStringLiteral("3"), QStringLiteral("FDIGEMNF"));
    struct FimSessao {
        ~FimSessao()
        {
            TUsuarioBO::destruirInstancia();
            TSessao::destruirInstancia();
        }
    } fimSessao;
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    m.Quadro().DefinirEmItens(true);
    w<QLineEdit>("CodPedido")->setText(QStringLiteral("00000010"));
    w<QLineEdit>("CodProd")->setText(QStringLiteral("000040"));
    w("GBItems")->setEnabled(true);
    w("btGradeSub")->setEnabled(true);
    w("Quantidade")->setEnabled(true);
    w("ComboGrade")->setEnabled(true);
    w("ComboGrade")->setFocus();
    QTest::keyClick(w("ComboGrade"), Qt::Key_F7);
    ASSERT_TRUE(w("gbGrade")->isVisible());
    EXPECT_FALSE(w("GBItems")->isEnabled());
    const auto duploClique = [&](const char* Lista, const char* Entrada) {
        auto* l = w<QListWidget>(Lista);
        const auto achados = l->findItems(QLatin1String(Entrada), Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1) << Entrada;
        l->setCurrentItem(achados.first());
        emit l->itemDoubleClicked(achados.first());
    };
    duploClique("Lista1", "P - 01");
    duploClique("Lista2", "BRANCO - 02");
    EXPECT_EQ(w<QComboBox>("ComboGrade")->currentText(), QStringLiteral("0102 - P BRANCO"));
    QTest::mouseClick(w<QPushButton>("btOkSub"), Qt::LeftButton);
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QStringLiteral(" | ")).toStdString();
    EXPECT_FALSE(w("gbGrade")->isVisible());
    EXPECT_TRUE(w("GBItems")->isEnabled());
    EXPECT_EQ(m.Itens().GradeAtual(), QStringLiteral("0102"));
    EXPECT_EQ(tela->focusWidget(), w("Quantidade"));
}

// The consignment box lists the consigned lots; each quantity typed is
// checked as it is typed (a text that is no number is refused and
// cleared), and OK makes the rows the item's lots.
TEST_F(TelaDigEmNf, BaixaDeLotesNaConsignacao)
{
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    w<QLineEdit>("Quantidade")->setText(QStringLiteral("6"));
    w<QLineEdit>("CodProd")->setText(QStringLiteral("000030"));
    auto& lotes = m.RegrasItem().EscolhaLotes();
    lotes.DefinirLinhasConsignacao({{QStringLiteral("01"), {}, {}, QStringLiteral("00000001"), 10, 0},
                                    {QStringLiteral("05"), {}, {}, QStringLiteral("00000001"), 2, 0},
                                    {QStringLiteral("02"), {}, {}, QStringLiteral("00000002"), 4, 0}});
    QStringList colunaConsignada;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* caixa = qobject_cast<TFBaixaLotesConsignacao*>(&d);
        if (!caixa)
            return int(QDialog::Rejected);
        for (int r = 0; r < caixa->GridLotes->rowCount(); ++r)
            colunaConsignada << caixa->GridLotes->item(r, TFBaixaLotesConsignacao::kColConsignado)->text();
        caixa->GridLotes->item(1, TFBaixaLotesConsignacao::kColBaixar)->setText(QStringLiteral("abc"));
        caixa->GridLotes->item(0, TFBaixaLotesConsignacao::kColBaixar)->setText(QStringLiteral("4"));
        caixa->GridLotes->item(2, TFBaixaLotesConsignacao::kColBaixar)->setText(QStringLiteral("2"));
        QTest::mouseClick(caixa->btOk, Qt::LeftButton);
        return d.result();
    });
    TMotorDigEmNf::Dialogos().BaixaLotesConsignacao(lotes, QStringLiteral("Produto 000030 - PARAFUSO"), true);
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_THAT(colunaConsignada, ElementsAre(QStringLiteral("10,00"), QStringLiteral("2,00"), QStringLiteral("4,00")));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Valor inválido para a quantidade.")));
    QStringList escolhidos;
    for (m.MvLotesTmp().First(); !m.MvLotesTmp().Eof(); m.MvLotesTmp().Next())
        escolhidos << m.MvLotesTmp().FieldByName(QStringLiteral("CODLOTE")).AsString() + QLatin1Char(':') +
                          QString::number(m.MvLotesTmp().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    EXPECT_THAT(escolhidos, ElementsAre(QStringLiteral("01:4"), QStringLiteral("02:2")));
}

}  // namespace

namespace {

// The import menu's "Importar Pedidos (Tipos 51 e 55)" runs the import's
// checks: without an operation it only asks for one.
TEST_F(TelaDigEmNf, MenuDeImportacaoChegaAImportacao)
{
    abrir("3");
    auto* menu = w<QPushButton>("btnImportarDoc")->menu();
    ASSERT_NE(menu, nullptr);
    QAction* importar = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("ImportarPedidosTipos1"))
            importar = a;
    ASSERT_NE(importar, nullptr);
    EXPECT_EQ(importar->text(), QStringLiteral("Importar Pedidos (Tipos 51 e 55)"));
    importar->trigger();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Antes de importar o pedido, informe o código da operação.")));
    EXPECT_TRUE(tela->Motor().Importacao().CodPedidoImp().isEmpty());
}

// The header's codes keep their digits as they change, and a seller chosen
// in its lookup becomes the header's seller with the commission.
TEST_F(TelaDigEmNf, CodigosELookupsDoCabecalho)
{
    banco.executar("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, COMISSAO) VALUES ('0012', 'CARLOS', 'S', 3)");
    abrir("3");
    w<QLineEdit>("CodPrazo")->setText(QStringLiteral("0a3b0"));
    EXPECT_EQ(w<QLineEdit>("CodPrazo")->text(), QStringLiteral("030"));

    auto* vendedores = w<QComboBox>("MostraVendedor");
    const int i = vendedores->findData(QStringLiteral("0012"));
    ASSERT_GE(i, 0);
    vendedores->setCurrentIndex(i);
    emit vendedores->activated(i);
    EXPECT_EQ(w<QLineEdit>("CodVendedor")->text(), QStringLiteral("0012"));
    EXPECT_EQ(w<QLineEdit>("Comissao")->text(), QStringLiteral("3,00"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The client's purchase-order number takes the clipboard's text as it is
// and gives its selection back to the clipboard.
TEST_F(TelaDigEmNf, NumeroDoPedidoDeCompraColadoECopiado)
{
    abrir("3");
    auto* campo = w<QLineEdit>("EdPedidoCompra");
    // The field as a header in inclusion shows it.
    w("GBCab")->setEnabled(true);
    campo->setEnabled(true);
    campo->show();
    campo->setFocus();
    ASSERT_EQ(tela->focusWidget(), campo);
    QGuiApplication::clipboard()->setText(QStringLiteral("PC 12-3"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(campo->text(), QStringLiteral("PC 12-3"));
    campo->setSelection(0, 2);
    QTest::keyClick(campo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("PC"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// The product register opened from the form is remembered: a consulted
// order no longer opens on its items.
TEST_F(TelaDigEmNf, CadastroDeProdutosAbertoPeloFormulario)
{
    QStringList abertos;
    const Registro<AbridorTelaMenu>::Substituicao abridor{[&](const QString& Item) { abertos << Item; }};
    abrir("3");
    EXPECT_FALSE(tela->Motor().GravacaoCab().CadastroProdutoAberto());
    w<QPushButton>("BtIncluirProduto")->click();
    EXPECT_THAT(abertos, ElementsAre("CadPrd"));
    EXPECT_TRUE(tela->Motor().GravacaoCab().CadastroProdutoAberto());
}

// The sale-type button opens the sale types register by its form name.
TEST_F(TelaDigEmNf, BotaoDoTipoDeVendaAbreOCadastro)
{
    QStringList abertos;
    const Registro<AbridorTelaForm>::Substituicao abridor{[&](const QString& Form) { abertos << Form; }};
    abrir("3");
    auto* botao = w<QPushButton>("BtTipoVenda");
    EXPECT_EQ(botao->toolTip(), QStringLiteral("Inclui Tipo de venda"));
    // The button as a header in inclusion shows it.
    w("GBCab")->setEnabled(true);
    botao->setEnabled(true);
    botao->click();
    EXPECT_THAT(abertos, ElementsAre("FCadTipoVenda"));
}

// The free-description button opens the description panel, and the
// description's popup brings the product's observation into it.
TEST_F(TelaDigEmNf, DescricaoLivrePeloBotaoEPeloMenuDaDescricao)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, OBSERVACAO) VALUES ('000010', 'CANETA', 'P', "
                   "'LINHA UM')");
    // The product is read for the logged branch.
    TSessao::get()->DefineFilial(QStringLiteral("01"));
    const std::shared_ptr<void> fimSessao(nullptr, [](void*) { TSessao::destruirInstancia(); });
    abrir("3");
    EXPECT_EQ(w("btDescAvulsa")->toolTip(), QStringLiteral("Descrição livre (F10)"));
    w<QLineEdit>("CodProd")->setText(QStringLiteral("000010"));
    w<QPushButton>("btDescAvulsa")->click();
    EXPECT_FALSE(w("PanelProdSemCodigo")->isHidden());

    QStringList legendas;
    QAction* comSubstituicao = nullptr;
    for (QAction* a : w("MostraProduto")->actions()) {
        legendas << a->text();
        if (a->objectName() == QLatin1String("ImpComSubs"))
            comSubstituicao = a;
    }
    EXPECT_THAT(legendas, ElementsAre(QStringLiteral("Importar observação COM substituição da descrição"),
                                      QStringLiteral("Importar observação SEM substituição da descrição")));
    ASSERT_NE(comSubstituicao, nullptr);
    comSubstituicao->trigger();
    EXPECT_EQ(w<QLineEdit>("MostraProduto")->text(), QStringLiteral("LINHA UM"));
}

// The import button's menu in its order and captions; "Importar
// ECF/NFC-e/SAT" reaches the coupon import's checks.
TEST_F(TelaDigEmNf, MenuDeImportacaoTemCadaImportacao)
{
    abrir("3");
    auto* botao = w<QPushButton>("btnImportarDoc");
    EXPECT_EQ(botao->text(), QStringLiteral("I&mportar Documento"));
    QStringList itens;
    QAction* cupom = nullptr;
    for (QAction* a : botao->menu()->actions()) {
        itens << a->text();
        if (a->objectName() == QLatin1String("N51e551"))
            cupom = a;
    }
    EXPECT_THAT(itens, ElementsAre(QStringLiteral("Importar Pedidos (Tipos 51 e 55)"),
                                   QStringLiteral("Importar Pré-Venda"), QStringLiteral("Importar DAV/Pré-venda"),
                                   QStringLiteral("Importar ECF/NFC-e/SAT"), QStringLiteral("Importar Orçamento"),
                                   QStringLiteral("Importar Transferência em Trânsito"),
                                   QStringLiteral("Importar Serviços (Tipo 55)"), QStringLiteral("Importar Trocas")));
    ASSERT_NE(cupom, nullptr);
    cupom->trigger();
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Antes de importar o cupom, informe o código da operação.")));
}

}  // namespace

namespace {

// Enter on an empty product code of an item opens "Pesquisa de Produtos":
// Esc leaves the code empty and focused; the product picked in the search
// is the item's product.
TEST_F(TelaDigEmNf, EnterNoProdutoVazioAbreAPesquisaDeProdutos)
{
    banco.executar("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, DEVVENDA, DEVCMP, ATUALEST) "
                   "VALUES ('001', '2', 'N', 'N', 'S')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '22011000')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, ATIVO, TIPOPROD, CODCLASFIS, GRADE) "
                   "VALUES ('000030', 'PARAFUSO', 'UN', 'S', 'R', '01', 0)");
    banco.executar("INSERT INTO CONFPESQUISA (TABELA, CAMPOS, DECIMAIS) "
                   "VALUES ('COMBOPRODUTO', 'CODPROD#DESCRICAO#PRECO#', 2)");
    TParametrosBO::destruirInstancia();
    abrir("3");
    TMotorDigEmNf& m = tela->Motor();
    m.CdOperc() = TCdoperc();
    m.CdOperc()->SetCodoper(QStringLiteral("001"));
    m.CdOperc()->SetTpoperacao(QStringLiteral("2"));
    m.Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
    m.Quadro().DefinirOpcaoItem(QStringLiteral("I"));
    auto* codigo = w<QLineEdit>("CodProd");
    QStringList titulos;
    bool escolher = false;
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        titulos << d.windowTitle();
        if (!escolher) {
            QTest::keyClick(&d, Qt::Key_Escape);
            return int(QDialog::Rejected);
        }
        auto* pesquisa = d.findChild<QLineEdit*>(QStringLiteral("edtPesquisa"));
        pesquisa->setFocus();
        pesquisa->clear();
        QTest::keyClicks(pesquisa, QStringLiteral("paraf"));
        QTest::keyClick(pesquisa, Qt::Key_Return);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        return d.result();
    });
    codigo->setEnabled(true);
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_THAT(titulos, ElementsAre(QStringLiteral("Pesquisa de Produtos")));
    EXPECT_TRUE(codigo->text().isEmpty());
    EXPECT_EQ(tela->Focado(), QStringLiteral("CodProd"));

    escolher = true;
    codigo->setEnabled(true);
    codigo->setFocus();
    QTest::keyClick(codigo, Qt::Key_Return);
    Registro<dialogoModal::Executor>::registrar({});
    EXPECT_EQ(titulos.size(), 2);
    EXPECT_EQ(codigo->text(), QStringLiteral("000030"));
    EXPECT_EQ(w<QLineEdit>("MostraProduto")->text(), QStringLiteral("PARAFUSO"));
    EXPECT_TRUE(m.Itens().ProdutoPesquisado());
    EXPECT_TRUE(ResultadoPesqProduto().CodProdPesq.isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entryform_screens_f_dig_em_nf_test
