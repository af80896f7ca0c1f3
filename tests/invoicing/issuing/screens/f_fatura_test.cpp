/*
 * Drives the real issuing form over a test database and a fake entry form, with simulated clicks
 * and keys, and checks what the clerk would see. The fixture registers the connection and the
 * entry form before a form opens, since the form takes its order and its engine's data from them.
 * The tests then look at the form from three sides: its widgets, the by-name view the engine works
 * through, and the engine's own state. The registries are global, so whatever a test puts there is
 * taken out again by the fixture or by a scoped substitution.
 */
#include "invoicing/issuing/screens/f_fatura.h"
#include "invoicing/screens/dialogos_invoicing_fatura.h"

#include "core/interface/impressao/impressora_padrao.h"
#include "core/screens/num_edit.h"
#include "core/screens/radio_group.h"
#include "invoicing/issuing/base/controles_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "support/tabela_controles_tela.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QFont>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_issuing_screens_f_fatura_test {

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// The default texts' dialog of the invoice, counting its openings.
class DialogosFaturaFalsos : public IDialogosFatura {
public:
    void ConfiguraObservacoesNF() override { ++observacoes; }
    // Counts the openings, so a test can tell that one click opened the dialog once.
    int observacoes = 0;
};

// The issuing form over the fake entry form's order "00000001", its
// queries on the test database.
class TelaFatura : public MotorFaturaTeste {
protected:
    // Creates an order of one line worth 10,00. The entry form has to be registered before
    // abrir(), because opening the form without one throws.
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        entryform::definirAtual(&entrada);
    }
    // Deletes the form while the connection and the entry form are still registered, because the
    // form was built on both. The two busy flags are lowered first, in case a test stopped halfway
    // through a simulated billing.
    void TearDown() override
    {
        if (TFFatura* f = TFFatura::Aberto()) {
            f->Motor().Execucao().DefinirFaturando(false);
            f->Motor().Execucao().DefinirEmitindoBoleto(false);
            delete f;
        }
        entryform::definirAtual(nullptr);
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        // Removes the opener that TFFatura::Registrar() leaves in the registry, so the next test
        // starts without it.
        Registro<TAbreFormularioFatura>::registrar({});
        MotorFaturaTeste::TearDown();
    }
    // Opens the form without showing it. Tests that send keys or move the focus must call
    // mostrarAtiva() as well, since keyboard focus needs an active window.
    TFFatura& abrir()
    {
        tela = &TFFatura::Abrir();
        return *tela;
    }
    // Finds a child widget by its object name and type. It gives null when either does not match,
    // so a wrong name shows up as a null pointer.
    template <class W = QWidget>
    W* w(const char* Nome) const
    {
        return tela->findChild<W*>(QString::fromLatin1(Nome));
    }

    // A QPointer turns null by itself when the form is deleted, which lets a test ask about a
    // closed form without reading freed memory.
    QPointer<TFFatura> tela;
};

// Every control of the issuing engine's table is a control of the real
// form, found by the lookup the engine's calls go through.
TEST_F(TelaFatura, EveryControlOfTheEnginesTableIsOnTheForm)
{
    abrir();
    // The result is text naming the controls that were not found, so a failure prints them; empty
    // text means that none is missing.
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesFatura::Nomes), "");
}

// The form opens on the entry form's order with every control its engine
// names, on the pages it names them on.
TEST_F(TelaFatura, OpensWithEveryControl)
{
    abrir();
    EXPECT_EQ(tela->objectName(), QStringLiteral("FFatura"));
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Emissão Nota Fiscal"));
    // The addresses are compared because the engine must work on the entry form itself, not on a
    // copy of its data.
    EXPECT_EQ(&tela->Motor().Entrada(), &entrada);
    EXPECT_EQ(tela->Motor().Conexao(), cn.get());
    // it fits a 1366×768 desktop's main window
    EXPECT_LE(tela->sizeHint().width(), 1366);
    EXPECT_LE(tela->sizeHint().height(), 700);

    // These names are what the engine uses to reach the controls at run time. The compiler cannot
    // check them, so renaming a widget shows up here.
    const char* nomes[] = {
        "BtAltCliente", "BtCancelar", "CBxBanco", "CbxCarteira", "CheckImprimir", "GridMensagemTrib", "Label12",
        "Label13", "Label14", "Label5", "Label8", "LbBaseIcm", "LbContaCxa", "LbImpostoImport", "LbIpiImport",
        "LbObsLivroFiscal", "LbValorFrete", "LbValorIcm", "LbValorIpi", "LbVias", "MERntRc", "PageComentarios",
        "PageControl1", "TabAnotacoes", "btItensExportacao", "btItensImportacao", "btOk", "btPrevImpostos",
        "btnAjuda", "btnCalculaVolume", "btnDeducaoBaseISS", "btnFormaPagamento", "btnInfRetImpostos",
        "btnInfoIcmsDesonerado", "btnInformacaoFrete", "btnPrevisaoImpostos", "btnRetencoes",
        "cbBasePisCofinsIgualDI", "chkFCPST", "cmbSaldoCredor", "edINSS", "edSerieNfOrigem", "edVlrIcmsRed",
        "edtAliqFCP", "edtAliqIcms", "edtMatriculaCei", "edtNotaEmpenho", "edtNumeroArt", "edtNumeroContrato",
        "edtNumeroPedido", "edtObsContribCampo", "edtObsContribTexto", "edtPercMVA", "edtRetIRRF", "edtValorFCP",
        "edtVlrDescontoAtacado", "gbFinal", "gbImpostos", "gbVolumes", "gbxNotaComplemento", "grbValorFrete",
        "grpICMSDesonerado", "lbAutonomoPorConta", "lbBaseCalcSubsTrib", "lbBaseIpi", "lbDiferenca",
        "lbIcmsSubsTrib", "lbOutrasDesp", "lbRetencoes", "lbSeguro", "lbVlrNota", "lblAliqFCP", "lblAliqIcms",
        "lblCodPedido", "lblCreditoDesconto", "lblDescNota", "lblDescontoAtacado", "lblINSS", "lblIcmReduzido",
        "lblMVA", "lblNotaEmpenho", "lblNumeroContrato", "lblNumeroPedido", "lblSaldoCredor", "lblSerieNFOrig",
        "lblValorFCP", "rgTipoNota", "sbInformacaoPrazo", "NumOrdem", "Dt_Emissao", "NumNotaFiscal", "CodDocto",
        "NoCopias", "CodMoeda", "MostraMoeda", "CbSerieNFse", "DescontoPerc", "DescontoVlr", "Frete",
        "TipoFreteAutonomo", "OutrasDespesas", "Seguro", "ValorNotaFiscal", "VlrNota", "ValorIcm", "BaseIcm",
        "ValorIpi", "BaseIpi", "BaseCalcSubsTrib", "IcmsSubsTrib", "VlrIcmsDeson", "IPIImport", "ImpostoImport",
        "Retencoes", "TotalFormasPagamento", "DiferencaTotal", "GroupBoxResumo", "TipoFrete", "CodTranspt",
        "MostraTransportadora", "UFTransp", "Placa", "UFVeiculo", "QtdVolumes", "Especie", "MarcaVolume",
        "NumeracaoVolume", "NumeroLacre", "PesoLiq", "PesoBruto", "DataEntrega", "HoraEntrega", "DataSaida",
        "HoraSaida", "Observacao", "DadosAdic", "Anotacoes", "ContasRec", "DescRec", "ContaCxa", "MostraContaCxa",
        "GerarLivroCaixa", "ObsLivroFiscal", "NotaComplemento", "labNFOrig", "labNFOrigCompl", "MostraEstado",
        "LocalEmbarque", "LocalDespacho", "MemoDescProposta", "Fatur", "Transpt", "Embarque", "ConstCivil", "CamposLivres",
    };
    for (const char* n : nomes) {
        const QString nome = QString::fromLatin1(n);
        // Two lookups per name: Qt's own search for the widget and the form's by-name view. A
        // widget can exist and still be unknown to the view.
        EXPECT_NE(tela->findChild<QWidget*>(nome), nullptr) << n;
        EXPECT_NO_THROW(tela->Texto(nome)) << n;
    }
    // The numbered families are built from an index from 1 to 9, for instance FPagto1 to FPagto9.
    for (int i = 1; i <= 9; ++i) {
        EXPECT_NO_THROW(tela->Texto(QStringLiteral("FPagto%1").arg(i)));
        EXPECT_NO_THROW(tela->Texto(QStringLiteral("LCampoLivreNf%1").arg(i)));
        auto* campo = tela->findChild<QLineEdit*>(QStringLiteral("ECampoLivre%1").arg(i));
        ASSERT_NE(campo, nullptr) << i;
        // 1 to 4 take texts, 5 to 8 numbers, 9 a date
        EXPECT_EQ(qobject_cast<TNumEdit*>(campo) != nullptr, i >= 5 && i <= 8) << i;
    }
    // Menu actions are not widgets, so the list above cannot cover them.
    for (const char* n : {"Configurar1", "Marcadopordefault1", "DesmarcadoporDefault1"})
        EXPECT_NE(tela->findChild<QAction*>(QString::fromLatin1(n)), nullptr) << n;
    // An unknown name must throw, otherwise the checks for no exception above would prove nothing.
    EXPECT_ANY_THROW(tela->Texto(QStringLiteral("NaoExiste")));

    // the pages: the construction tab is the sixth of PageControl1
    auto* paginas = w<QTabWidget>("PageControl1");
    QStringList abas;
    for (int i = 0; i < paginas->count(); ++i)
        abas << paginas->widget(i)->objectName();
    // The order of the pages counts as well as their presence: "ConstCivil" has to sit at index 5.
    EXPECT_THAT(abas, ElementsAre("Fatur", "Transpt", "Comentarios", "CamposLivres", "Embarque", "ConstCivil"));
    // The text of a page is the caption on its tab.
    EXPECT_EQ(tela->Texto(QStringLiteral("Fatur")), QStringLiteral("Faturamento"));
    EXPECT_EQ(tela->Texto(QStringLiteral("ConstCivil")), QStringLiteral("Construção Civil"));
    EXPECT_EQ(w<QTabWidget>("PageComentarios")->indexOf(w("TabAnotacoes")), 0);
    // Being inside the right container matters because hiding or disabling a container takes its
    // children with it.
    EXPECT_TRUE(w("TabAnotacoes")->isAncestorOf(w("Observacao")));
    EXPECT_TRUE(w("TabAnotacoes")->isAncestorOf(w("DadosAdic")));
    EXPECT_TRUE(w("gbFinal")->isAncestorOf(w("btOk")));
    EXPECT_TRUE(w("gbFinal")->isAncestorOf(w("BtCancelar")));
    EXPECT_TRUE(w("gbImpostos")->isAncestorOf(w("VlrNota")));
    EXPECT_EQ(w<QPlainTextEdit>("DadosAdic")->font().family(), QStringLiteral("Courier New"));
    // Tab leaves the memo instead of typing a tab character.
    EXPECT_TRUE(w<QPlainTextEdit>("Observacao")->tabChangesFocus());

    // as the form's resource has them
    EXPECT_EQ(tela->Texto(QStringLiteral("CheckImprimir")), QStringLiteral("S"));
    EXPECT_EQ(tela->Texto(QStringLiteral("rgTipoNota")), QStringLiteral(" Tipo de Nota "));
    EXPECT_EQ(tela->Indice(QStringLiteral("rgTipoNota")), 0);
    EXPECT_EQ(w<TRadioGroup>("rgTipoNota")->Count(), 2);
    EXPECT_EQ(w<TRadioGroup>("TipoFrete")->Count(), 6);
    EXPECT_EQ(tela->Texto(QStringLiteral("gbxNotaComplemento")), QStringLiteral("Nota Complementar/Devolução"));
    EXPECT_EQ(tela->Texto(QStringLiteral("TipoFreteAutonomo")), QStringLiteral("2"));
    // Four choices are offered and none is taken: -1 is the index for no selection.
    EXPECT_EQ(tela->Indice(QStringLiteral("cmbSaldoCredor")), -1);
    EXPECT_EQ(tela->Itens(QStringLiteral("cmbSaldoCredor")).size(), 4);
    // Controls hidden at opening.
    for (const char* n : {"btnInfRetImpostos", "btPrevImpostos", "sbInformacaoPrazo", "GridMensagemTrib",
                          "edtAliqIcms", "lblCodPedido", "cmbSaldoCredor", "edtVlrDescontoAtacado", "FPagto1"})
        EXPECT_FALSE(tela->Visivel(QString::fromLatin1(n))) << n;
    // Controls switched off at opening, among them totals and fields that depend on a choice made
    // first.
    for (const char* n : {"ValorIcm", "VlrNota", "btnFormaPagamento", "NumNotaFiscal", "CodTranspt", "Placa",
                          "btItensImportacao", "btnDeducaoBaseISS", "GroupBoxResumo"})
        EXPECT_FALSE(tela->Habilitado(QString::fromLatin1(n))) << n;
}

// What the engine reads and sets through the view, by control name.
TEST_F(TelaFatura, TheViewReadsAndSetsTheControlsByName)
{
    abrir();
    // Works through the interface the engine sees, so the test covers what the engine can do and
    // not the form's other members.
    IVisaoFatura& v = *tela;
    // One text call serves many kinds of control: line edits, a check box, a label, the caption of
    // a group box and the caption of a page.
    struct Texto {
        const char* controle;
        const char* valor;
    } textos[] = {
        {"NumOrdem", "00000001"}, {"CheckImprimir", "N"}, {"Especie", "CAIXA"},
        {"lblDescNota", "Nº NF Serviço"}, {"Placa", "ABC1234"}, {"DescontoPerc", "5,00"},
        {"gbxNotaComplemento", "Nota"}, {"Embarque", "Exportação"},
    };
    for (const Texto& t : textos) {
        // Values may hold accents and are read as UTF-8, while control names are plain ASCII.
        v.DefinirTexto(QString::fromLatin1(t.controle), QString::fromUtf8(t.valor));
        EXPECT_EQ(v.Texto(QString::fromLatin1(t.controle)), QString::fromUtf8(t.valor)) << t.controle;
    }
    struct Indice {
        const char* controle;
        int valor;
    } indices[] = {{"rgTipoNota", 1}, {"TipoFrete", 5}, {"cmbSaldoCredor", 2}, {"TipoFrete", -1}};
    // TipoFrete appears twice in the table: 5 picks its last choice and -1 must then clear it
    // again.
    for (const Indice& i : indices) {
        v.DefinirIndice(QString::fromLatin1(i.controle), i.valor);
        EXPECT_EQ(v.Indice(QString::fromLatin1(i.controle)), i.valor) << i.controle;
    }

    v.DefinirLinhas(QStringLiteral("DadosAdic"), {QStringLiteral("linha 1"), QStringLiteral("linha 2")});
    EXPECT_THAT(v.Linhas(QStringLiteral("DadosAdic")), ElementsAre("linha 1", "linha 2"));
    v.DefinirLinhas(QStringLiteral("Observacao"), {});
    // An empty list has to come back empty and not as a list with one blank line.
    EXPECT_TRUE(v.Linhas(QStringLiteral("Observacao")).isEmpty());
    v.DefinirItens(QStringLiteral("CBxBanco"), {QStringLiteral("001-BANCO"), QStringLiteral("104-CAIXA")});
    EXPECT_THAT(v.Itens(QStringLiteral("CBxBanco")), ElementsAre("001-BANCO", "104-CAIXA"));
    // A Qt combo box selects the first item put into an empty list. The view must leave it without
    // a choice, or a bank nobody chose would be taken.
    EXPECT_EQ(v.Indice(QStringLiteral("CBxBanco")), -1);

    const QList<QStringList> grade{{QStringLiteral("ICMS"), QStringLiteral("000001"), QStringLiteral("texto 1")},
                                   {QStringLiteral("IPI"), QStringLiteral("000002"), QStringLiteral("texto 2")}};
    v.DefinirGrade(QStringLiteral("GridMensagemTrib"), grade);
    // What is written to the grid must read back equal, with the same rows, columns and order.
    EXPECT_EQ(v.Grade(QStringLiteral("GridMensagemTrib")), grade);

    v.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Embarque"));
    EXPECT_EQ(w<QTabWidget>("PageControl1")->currentWidget(), w("Embarque"));
    v.Mostrar(QStringLiteral("ConstCivil"), false);
    EXPECT_FALSE(v.Visivel(QStringLiteral("ConstCivil")));

    v.DefinirTitulo(QStringLiteral("Emissão Nota Fiscal - ICMS ST de Transporte"));
    EXPECT_EQ(v.Titulo(), QStringLiteral("Emissão Nota Fiscal - ICMS ST de Transporte"));

    // a name the form lacks is a fault of the caller
    const QString falta = QStringLiteral("NaoExiste");
    EXPECT_ANY_THROW(v.Texto(falta));
    EXPECT_ANY_THROW(v.DefinirTexto(falta, QString()));
    EXPECT_ANY_THROW(v.Indice(falta));
    EXPECT_ANY_THROW(v.Linhas(falta));
    EXPECT_ANY_THROW(v.Grade(falta));
    EXPECT_ANY_THROW(v.Habilitar(falta, true));
    // TabAnotacoes does exist but belongs to PageComentarios. A page has to be found within the
    // page control named with it.
    EXPECT_ANY_THROW(v.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("TabAnotacoes")));
}

// The entry form gets the one open form, made hidden in the main window's
// child-window area, and a new one once that one closed; without an open
// entry form there is none.
TEST_F(TelaFatura, TheEntryFormGetsTheOneOpenForm)
{
    // The form looks for a child-window area, so the test gives it a main window that holds one.
    QMainWindow principal;
    auto* area = new QMdiArea(&principal);
    principal.setCentralWidget(area);
    principal.show();

    // Puts the opener in the registry. The entry form reaches the issuing form through it and
    // knows the interface alone.
    TFFatura::Registrar();
    const auto& abre = Registro<TAbreFormularioFatura>::atual();
    ASSERT_TRUE(abre);
    IFormularioFatura& primeiro = abre();
    // A second request while the form is open must return the same object, not open another
    // window.
    EXPECT_EQ(&abre(), &primeiro);
    tela = TFFatura::Aberto();
    // The form is cast to the interface before comparing, because the interface part of an object
    // with several bases may have another address.
    ASSERT_EQ(static_cast<IFormularioFatura*>(tela.data()), &primeiro);
    // A form placed in the area has its child window as parent; that window is what gets shown,
    // hidden and activated.
    auto* janela = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(janela, nullptr);
    EXPECT_EQ(janela->mdiArea(), area);
    EXPECT_FALSE(janela->isVisible());

    primeiro.SetVlrNota(12.5);
    primeiro.SetVlrNotaSomenteLeitura(true);
    // The value is set as a number and shown with a comma and two decimals: 12.5 becomes "12,50".
    EXPECT_EQ(tela->Texto(QStringLiteral("VlrNota")), QStringLiteral("12,50"));
    EXPECT_TRUE(w<QLineEdit>("VlrNota")->isReadOnly());
    primeiro.SetTipoFrete(5);
    EXPECT_EQ(tela->Indice(QStringLiteral("TipoFrete")), 5);
    primeiro.SetDadosAdic({QStringLiteral("uma linha")});
    EXPECT_THAT(primeiro.DadosAdic(), ElementsAre("uma linha"));
    primeiro.PDefineDocumento(*entrada.documento);
    // The engine must hold the entry form's own document, so that both work on the same one.
    EXPECT_EQ(tela->Motor().FDocumentoDigitacao(), entrada.documento.get());
    primeiro.setBaseNotas(cn.get());
    EXPECT_EQ(tela->BaseNotas(), cn.get());

    primeiro.Show();
    // Showing and activating a child window are finished by the event loop, so pending events are
    // run before looking.
    QApplication::processEvents();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(area->activeSubWindow(), janela);

    primeiro.Close();
    EXPECT_TRUE(telaFechada(tela));
    EXPECT_EQ(TFFatura::Aberto(), nullptr);
    IFormularioFatura& segundo = abre();
    // After the close the registry's opener has to build a new form instead of returning the one
    // that is gone.
    EXPECT_NE(TFFatura::Aberto(), nullptr);
    EXPECT_EQ(static_cast<IFormularioFatura*>(TFFatura::Aberto()), &segundo);
    delete TFFatura::Aberto();

    entryform::definirAtual(nullptr);
    // Without an entry form the opener throws, and the next line makes sure that no half-built
    // form stays behind.
    EXPECT_ANY_THROW(abre());
    EXPECT_EQ(TFFatura::Aberto(), nullptr);
}

// A close asked for while the billing runs or the bank slips are at work
// leaves the window open; Esc does nothing then either.
TEST_F(TelaFatura, TheCloseIsRefusedWhileBilling)
{
    abrir();
    mostrarAtiva(*tela);
    TExecucaoFatura& execucao = tela->Motor().Execucao();
    using TDefine = void (TExecucaoFatura::*)(bool);
    // Runs the same checks for the two busy states, through pointers to the setters that raise and
    // lower each flag.
    for (TDefine ocupado : {&TExecucaoFatura::DefinirFaturando, &TExecucaoFatura::DefinirEmitindoBoleto}) {
        (execucao.*ocupado)(true);
        tela->Close();
        EXPECT_FALSE(telaFechada(tela));
        EXPECT_TRUE(tela->isVisible());
        // The form's answer about billing in progress must agree with the engine's, whichever of
        // the two flags is raised.
        EXPECT_TRUE(tela->FFaturando() == tela->Motor().Execucao().FFaturando());
        (execucao.*ocupado)(false);
    }
    tela->Motor().Execucao().DefinirFaturando(true);
    w("NumOrdem")->setFocus();
    QTest::keyClick(w("NumOrdem"), Qt::Key_Escape);
    EXPECT_FALSE(telaFechada(tela));
    EXPECT_TRUE(tela->isVisible());
    // The ignored Esc must not stay recorded as the last key, or a later step could act on it.
    EXPECT_EQ(tela->Motor().Preparacao().UltimaTecla(), 0);

    tela->Motor().Execucao().DefinirFaturando(false);
    // The same key in the same field now closes the form, which shows that the flag alone was
    // holding it open.
    QTest::keyClick(w("NumOrdem"), Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
}

// A click on "Emitir NF" switches the form to the order: the order's
// document code, no invoice number; Esc then closes the form through the
// engine, which hands the order back to the entry form.
TEST_F(TelaFatura, EmitirNfSwitchesToTheOrderAndEscHandsItBack)
{
    // The document type is changed before the form opens, and the shared parameters are dropped so
    // that they are read again.
    banco.executar(QStringLiteral("UPDATE PARAFAT SET TIPODOCTOPED = 'PD'"));
    TParametrosBO::destruirInstancia();
    abrir();
    mostrarAtiva(*tela);
    ASSERT_EQ(tela->Texto(QStringLiteral("CheckImprimir")), QStringLiteral("S"));
    // The click lands near the top left corner instead of the default centre, to fall on the box
    // itself even if the control is wider than its text.
    QTest::mouseClick(w("CheckImprimir"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(tela->Texto(QStringLiteral("CheckImprimir")), QStringLiteral("N"));
    // The code is the type, a slash and the order number padded to eight digits: order 1 gives
    // PD/00000001.
    EXPECT_EQ(tela->Texto(QStringLiteral("CodDocto")),
              QStringLiteral("PD/") + tela->Texto(QStringLiteral("NumOrdem")).rightJustified(8, QLatin1Char('0')));
    EXPECT_TRUE(tela->Texto(QStringLiteral("NumNotaFiscal")).isEmpty());

    w("DescontoPerc")->setFocus();
    QTest::keyClick(w("DescontoPerc"), Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(tela));
    // The entry form showed its header again, which is the trace of the order having been handed
    // back.
    EXPECT_FALSE(entrada.cabecalhosMostrados.isEmpty());
}

// Enter moves to the next field but breaks the line in the memos; Up goes
// back a field but changes the choice of the bank box.
TEST_F(TelaFatura, EnterAndUpMoveBetweenFieldsExceptInMemosAndChoices)
{
    abrir();
    mostrarAtiva(*tela);
    w("DescontoPerc")->setFocus();
    QTest::keyClick(w("DescontoPerc"), Qt::Key_Return);
    EXPECT_EQ(tela->Focado(), QStringLiteral("DescontoVlr"));
    // keyClick sends both the press and the release, and the release must clear the remembered
    // key.
    EXPECT_EQ(tela->Motor().Preparacao().UltimaTecla(), 0);  // released
    QTest::keyClick(w("DescontoVlr"), Qt::Key_Up);
    EXPECT_EQ(tela->Focado(), QStringLiteral("DescontoPerc"));

    tela->DefinirItens(QStringLiteral("CBxBanco"), {QStringLiteral("001-BANCO"), QStringLiteral("104-CAIXA")});
    tela->DefinirIndice(QStringLiteral("CBxBanco"), 1);
    // The set-up leaves the receivables box off without a financial discount.
    tela->Habilitar(QStringLiteral("ContasRec"), true);
    tela->Habilitar(QStringLiteral("CBxBanco"), true);
    // A disabled widget cannot take the focus, hence the two lines before this one.
    w("CBxBanco")->setFocus();
    QTest::keyClick(w("CBxBanco"), Qt::Key_Up);
    EXPECT_EQ(tela->Focado(), QStringLiteral("CBxBanco"));
    // Up moved the choice from 1 to 0, while the focus stayed in the box.
    EXPECT_EQ(tela->Indice(QStringLiteral("CBxBanco")), 0);

    // A memo on a page that is not in front is hidden and could not receive the keys.
    w<QTabWidget>("PageControl1")->setCurrentWidget(w("Comentarios"));
    w("DadosAdic")->setFocus();
    QTest::keyClicks(w("DadosAdic"), QStringLiteral("a"));
    QTest::keyClick(w("DadosAdic"), Qt::Key_Return);
    QTest::keyClicks(w("DadosAdic"), QStringLiteral("b"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("DadosAdic"));
    // The Enter between the two letters made a second line, so it reached the memo as a line
    // break.
    EXPECT_THAT(tela->Linhas(QStringLiteral("DadosAdic")), ElementsAre("a", "b"));
}

// Leaving the bank box with Enter checks the bank: one not registered is
// told and keeps the focus, a registered one moves to the wallet.
TEST_F(TelaFatura, LeavingTheBankBoxWithEnterChecksTheBank)
{
    // This is the bank the second choice refers to. The code is the part before the hyphen, so
    // "0001-BANCO" is found and "0999-OUTRO" is not.
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO')"));
    abrir();
    mostrarAtiva(*tela);
    tela->DefinirItens(QStringLiteral("CBxBanco"), {QStringLiteral("0999-OUTRO"), QStringLiteral("0001-BANCO")});
    tela->Habilitar(QStringLiteral("ContasRec"), true);
    tela->Habilitar(QStringLiteral("CBxBanco"), true);
    // The wallet box is switched on because it is where a valid bank sends the focus.
    tela->Habilitar(QStringLiteral("CbxCarteira"), true);
    tela->DefinirIndice(QStringLiteral("CBxBanco"), 0);
    w("CBxBanco")->setFocus();
    QTest::keyClick(w("CBxBanco"), Qt::Key_Return);
    EXPECT_EQ(tela->Focado(), QStringLiteral("CBxBanco"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Banco não existente no cadastro. Favor informar um banco correto.")));

    // Clears the first message, so that the empty list at the end speaks for the second attempt.
    dialogos.limpar();
    tela->DefinirIndice(QStringLiteral("CBxBanco"), 1);
    QTest::keyClick(w("CBxBanco"), Qt::Key_Return);
    EXPECT_EQ(tela->Focado(), QStringLiteral("CbxCarteira"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// Leaving the wallet box with Enter checks the wallet: one not registered
// is told and keeps the focus; a registered one, or none, lets the clerk
// go on.
TEST_F(TelaFatura, LeavingTheWalletBoxWithEnterChecksTheWallet)
{
    banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART) VALUES ('017')"));
    abrir();
    mostrarAtiva(*tela);
    // The three items are a wallet missing from the table, a registered one and an empty choice,
    // which counts as no wallet.
    tela->DefinirItens(QStringLiteral("CbxCarteira"),
                       {QStringLiteral("099-OUTRA"), QStringLiteral("017-SIMPLES"), QString()});
    tela->Habilitar(QStringLiteral("ContasRec"), true);
    tela->Habilitar(QStringLiteral("CbxCarteira"), true);
    tela->DefinirIndice(QStringLiteral("CbxCarteira"), 0);
    w("CbxCarteira")->setFocus();
    QTest::keyClick(w("CbxCarteira"), Qt::Key_Return);
    EXPECT_EQ(tela->Focado(), QStringLiteral("CbxCarteira"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Carteira não existente no cadastro. Favor infomar uma carteira correta.")));

    for (int indice : {1, 2}) {
        SCOPED_TRACE(indice);
        dialogos.limpar();
        tela->DefinirIndice(QStringLiteral("CbxCarteira"), indice);
        // The focus is given back on each pass, because the previous one left the box.
        w("CbxCarteira")->setFocus();
        QTest::keyClick(w("CbxCarteira"), Qt::Key_Return);
        // Checks just that the box was left; which field comes next is not part of the rule tested
        // here.
        EXPECT_NE(tela->Focado(), QStringLiteral("CbxCarteira"));
        EXPECT_TRUE(dialogos.textos().isEmpty());
    }
}

// The form opens with the payment forms of the order: a term typed in the
// entry form's header takes the whole invoice, and the receivables, the
// summary and the figures beside the total follow each change of the
// invoice value. "&Formas Pagamento" without a payment screen tells so and
// keeps the payment forms.
TEST_F(TelaFatura, ThePaymentFormsOpenWithTheOrderAndFollowTheInvoiceValue)
{
    // The operation must both use payment forms and generate receivables. The rows and the object
    // the entry form already holds are set alike, since changing the table does not touch the
    // object.
    banco.executar(QStringLiteral("UPDATE CDOPERC SET USAFORMADEPAGAMENTO = 'S', GERAREC = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, PRAZO1) "
                                  "VALUES ('030', '30 DIAS', '05', 30)"));
    entrada.cdOperc->SetUsaformadepagamento(QStringLiteral("S"));
    entrada.cdOperc->SetGerarec(QStringLiteral("S"));
    // The term is typed before the form opens, because the payment forms are built at that moment.
    entrada.campos.CodPrazo = QStringLiteral("030");
    abrir();
    ASSERT_NE(tela->Motor().Financeiro().FFormaPagamento(), nullptr);
    EXPECT_EQ(tela->Motor().Financeiro().FFormaPagamento()->GetCondicao().GetCodPrazo(), QStringLiteral("030"));
    EXPECT_EQ(tela->Texto(QStringLiteral("ValorNotaFiscal")), QStringLiteral("10,00"));
    // The term covers the whole 10,00, so nothing is left over in the difference below.
    EXPECT_EQ(tela->Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("10,00"));
    EXPECT_EQ(tela->Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("0,00"));
    EXPECT_TRUE(tela->Texto(QStringLiteral("FPagto1")).endsWith(QStringLiteral("Receber: R$ 10,00")))
        << tela->Texto(QStringLiteral("FPagto1")).toStdString();

    // Setting the text through the view is enough to start the recalculation, just as if the value
    // had changed on screen.
    tela->DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("12,50"));
    EXPECT_EQ(tela->Texto(QStringLiteral("TotalFormasPagamento")), QStringLiteral("12,50"));
    EXPECT_TRUE(tela->Texto(QStringLiteral("FPagto1")).endsWith(QStringLiteral("Receber: R$ 12,50")));

    // Without the term the receivables stay and the difference shows what
    // is still to pay.
    entrada.campos.CodPrazo.clear();
    // The receivables stay at the 12,50 last distributed: 20,00 - 12,50 = 7,50 still to pay.
    tela->DefinirTexto(QStringLiteral("ValorNotaFiscal"), QStringLiteral("20,00"));
    EXPECT_EQ(tela->Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("7,50"));
    // Taxes the customer withholds leave less to pay.
    entrada.venda->RetencoesImpostosProdutos = std::make_shared<TRetencoesimpostosprodutos>();
    // The withheld 1,00 comes off what is missing: 20,00 - 12,50 - 1,00 = 6,50.
    tela->DefinirTexto(QStringLiteral("Retencoes"), QStringLiteral("1,00"));
    EXPECT_EQ(tela->Texto(QStringLiteral("DiferencaTotal")), QStringLiteral("6,50"));

    mostrarAtiva(*tela);
    // Keeps the address of the payment composite to check that the button neither replaces nor
    // drops it.
    const TFormaPagamentoMovanta* forma = tela->Motor().Financeiro().FFormaPagamento();
    dialogos.limpar();
    tela->Habilitar(QStringLiteral("btnFormaPagamento"), true);
    QTest::mouseClick(w("btnFormaPagamento"), Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Rotina não implementada!")));
    EXPECT_EQ(tela->Motor().Financeiro().FFormaPagamento(), forma);

    // The screens' bundle hands the button to the payment screen's slot,
    // with the form's composite and the invoice value.
    TDialogosInvoicingFatura bundle;
    // The substitution lasts until the end of the test and then puts back what was registered
    // before.
    Registro<IDialogosFatura>::Substituicao comBundle(&bundle);
    QList<const TFormaPagamentoMovanta*> abertas;
    double aPagar = 0;
    // Stands in for the payment screen: it notes which composite it was given and the amount, and
    // returns an empty answer.
    Registro<TTelaFormasPagamentoFatura>::Substituicao telaPagamento(
        [&](TFormaPagamentoMovanta& Forma, const IDialogosFatura::TAberturaFormasPagamento& Abertura) {
            abertas << &Forma;
            aPagar = Abertura.ValorAPagar;
            return IDialogosFatura::TRetornoFormasPagamento{};
        });
    dialogos.limpar();
    QTest::mouseClick(w("btnFormaPagamento"), Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
    // One opening, with the very object the form works on, so what the payment screen changes is
    // seen by the form.
    EXPECT_THAT(abertas, ElementsAre(forma));
    // The screen receives the full invoice value of 20, not the 6,50 still to pay.
    EXPECT_EQ(aPagar, 20);
}

// Both memos offer "Configurar": the default texts' dialog, then the texts
// composed again; leaving the additional data trims it and plains its
// dashes.
TEST_F(TelaFatura, TheMemosConfigureAndLeavingTheAdditionalDataPlainsItsDashes)
{
    // The branch's text is stored before the form opens, so that composing the additional data can
    // find it.
    banco.executar("UPDATE FILIAIS SET DADOSADICNF = 'DADOS DA FILIAL'");
    // Declared before its registration and thus destroyed after it, so the registry does not point
    // at a dead object.
    DialogosFaturaFalsos dialogosFatura;
    Registro<IDialogosFatura>::Substituicao registrados(&dialogosFatura);
    abrir();
    mostrarAtiva(*tela);
    auto* configurar = tela->findChild<QAction*>(QStringLiteral("Configurar1"));
    ASSERT_NE(configurar, nullptr);
    // Both memos share one action, so a single trigger stands for either menu.
    for (const char* memo : {"Observacao", "DadosAdic"})
        EXPECT_TRUE(w(memo)->actions().contains(configurar)) << memo;
    // With this policy Qt builds the context menu from the widget's own actions.
    EXPECT_EQ(w("DadosAdic")->contextMenuPolicy(), Qt::ActionsContextMenu);

    tela->DefinirLinhas(QStringLiteral("DadosAdic"), {QStringLiteral("digitado pelo balconista")});
    configurar->trigger();
    EXPECT_EQ(dialogosFatura.observacoes, 1);
    EXPECT_THAT(tela->Linhas(QStringLiteral("DadosAdic")), Contains(QStringLiteral("DADOS DA FILIAL")));
    // Composing the texts again replaces what was in the memo, typed text included.
    EXPECT_THAT(tela->Linhas(QStringLiteral("DadosAdic")), testing::Not(Contains(QStringLiteral("digitado pelo balconista"))));

    w<QTabWidget>("PageControl1")->setCurrentWidget(w("Comentarios"));
    // Two blanks at each end, one em dash and one en dash: both dashes must become plain hyphens
    // and the outer blanks must go.
    tela->DefinirTexto(QStringLiteral("DadosAdic"), QString::fromUtf8("  a \u2014 b \u2013 c  "));
    w("DadosAdic")->setFocus();
    QApplication::processEvents();
    // The clean-up hangs on losing the focus, so the memo has to gain it first and then pass it on
    // to the other one.
    w("Observacao")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(tela->Texto(QStringLiteral("DadosAdic")), QStringLiteral("a - b - c"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
}

// The issuing form asks the workstation's printing service for the NF-e's
// default printer, the one the program registers at start-up.
TEST(DialogosFaturaImpressora, TheNFeDefaultPrinterIsTheWorkstationsPrintingService)
{
    // A small printing service that notes each request and gives the answer the test has set.
    struct Impressora : IImpressoraPadrao {
        bool VerificarImpressoraPadrao(bool Exibir, int Documento) override
        {
            pedidos << std::pair{Exibir, Documento};
            return existe;
        }
        bool existe = true;
        QList<std::pair<bool, int>> pedidos;
    } impressora;
    Registro<IImpressoraPadrao>::Substituicao registrada(&impressora);
    TDialogosInvoicingFatura dialogosFatura;
    EXPECT_TRUE(dialogosFatura.ImpressoraPadraoNFe());
    impressora.existe = false;
    // The service's answer is passed on unchanged, and it is asked again on the second call rather
    // than remembered.
    EXPECT_FALSE(dialogosFatura.ImpressoraPadraoNFe());
    // Both requests must carry true for Exibir and 0 for Documento.
    EXPECT_THAT(impressora.pedidos, ElementsAre(std::pair{true, 0}, std::pair{true, 0}));
}

}  // namespace

}  // namespace teste_invoicing_issuing_screens_f_fatura_test
