/*
 * Shows the invoice entry window and passes what the clerk does to the engine, TMotorDigEmNf,
 * which decides and answers through the IVisaoDigEmNf methods. The constructor builds the widgets,
 * registers them by name in controles_, and then wires them by looking up those same names, so
 * building must come before wiring. Buttons and menu commands run an engine operation at once,
 * while field rules run from focoMudou, which finds them by control name in saidas_ and entradas_.
 * The last key is kept in the engine's Quadro, where later steps can read it. The engine's header
 * and items come back to the grids through AtualizarGrades, and its FormFechando flag silences
 * keys and focus rules once the window is closing.
 */
#include "invoicing/entryform/screens/f_dig_em_nf.h"
#include "invoicing/entryform/labels/screens/f_etq_vol.h"
#include "invoicing/entryform/imports/importacao_transferencia_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_trocas_dig_em_nf.h"

#include <QProgressBar>

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/rotinas_tela.h"
#include "core/sessao/tabela_acessos.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/items/utilitarios_item_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/campos_cabecalho_dig_em_nf.h"
#include "core/interface/servicos_desktop.h"
#include "invoicing/entryform/taxes/regime_ambiente_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/selecao_origem_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/nota_origem_dig_em_nf.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>
#include <tuple>

namespace {

}  // namespace

TFDigEmNf::TFDigEmNf(QWidget* Pai) : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoDigEmNf>(controles_, *this)
{
    // The object name is more than a label: a few lines below it is the key under which the access
    // level of this form is looked up, so it must be set before that and cannot be changed freely.
    setObjectName(QStringLiteral("FDigEmNf"));
    setWindowTitle(QStringLiteral("Digitação Emissão de Notas"));
    // The engine is made before anything is wired, because ligarBotoes takes references to its
    // rooms and the handlers keep them. It receives this object as its view while the widgets do
    // not exist yet, so no operation that touches a control may run before montarTela has
    // finished.
    motor_ = std::make_unique<TMotorDigEmNf>(*this, ConexaoPrincipal());
    montarTela();
    ligarBotoes();
    // This signal belongs to the whole application, so focoMudou is also called for focus changes
    // in other windows and has to sort out which widgets are its own.
    connect(qApp, &QApplication::focusChanged, this, &TFDigEmNf::focoMudou);

    motor_->Quadro().DefinirNivelAcesso(FNivelAcessoNomeForm(objectName()));
    motor_->Quadro().PCamposNaoEnabledCab();
    motor_->Quadro().HabilitaOpcaoCab();
    // The registry is read at the moment of the call, not now, so a function registered after this
    // form was opened is still found. With none registered, the && stops at the empty function and
    // the answer is false.
    motor_->GravacaoCab().DefinirRetornoDaCalculadora([] {
        const auto& retorno = Registro<TMenuPrin::FuncaoRetornoFerramenta>::atual();
        return retorno && retorno();
    });
    // The engine knows no widgets, so it receives this function to bring the form back. All three
    // calls are needed: one makes it visible, one puts it above its siblings and one gives it the
    // keyboard.
    motor_->Quadro().DefinirMostrarFormulario([this] {
        show();
        raise();
        activateWindow();
    });
    // Publishes this document as the current one as the last step, when widgets, wiring and engine
    // are all ready for whoever asks for it.
    entryform::definirAtual(&motor_->Entrada());
}

TFDigEmNf::~TFDigEmNf()
{
    // The shared pointer is cleared only if it still points to this form's document. If a second
    // form was opened meanwhile, the pointer is already the second one's, and closing the first
    // must not take it away. The body runs before the members are destroyed, so motor_ can still
    // be asked here.
    if (entryform::atual() == &motor_->Entrada())
        entryform::definirAtual(nullptr);
}

void TFDigEmNf::montarTela()
{
    // The calls that receive this layout stack their parts from top to bottom in call order.
    // montarCaixasSobreItens receives none, because its boxes float over the form at fixed
    // positions. montarRodape has to stay after the header and the items, as it looks up
    // MostraCliente and MostraProduto to give them popup menus.
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 2);
    geral->setSpacing(4);
    montarCabecalho(geral);
    montarAcoes(geral);
    montarItens(geral);
    montarCaixasSobreItens();
    montarItemCredito(geral);
    montarRodape(geral);
}

void TFDigEmNf::montarCabecalho(QVBoxLayout* geral)
{
    auto* gbCab = new QGroupBox(QStringLiteral(" Cabeçalho "), this);
    gbCab->setObjectName(QStringLiteral("GBCab"));
    controles_.Registrar(gbCab);
    auto* cab = new QVBoxLayout(gbCab);
    cab->setSpacing(3);
    {
        // Each braced block builds one row. The name given to a label, field, list or button is
        // its key in controles_, and the wiring, the focus maps and the engine all reach the
        // control through that text. Renaming one here therefore means renaming it wherever the
        // string appears.
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("Operação"), QStringLiteral("LbOperacao")).campo(QStringLiteral("CodOper"), 50)
            .lista(QStringLiteral("MostraOperacao"), 230)
            .rotulo(QStringLiteral("Nº Pedido"), QStringLiteral("LbPedido")).campo(QStringLiteral("CodPedido"), 80)
            .rotulo(QStringLiteral("Data"), QStringLiteral("LbDataPedido")).campo(QStringLiteral("DataPedido"), 85)
            .rotulo(QStringLiteral("Nº Pedido Cliente"), QStringLiteral("LbNPedido")).campo(QStringLiteral("PedidoCliente"), 100)
            .rotulo(QStringLiteral("CFOP"), QStringLiteral("LbCFOPItens")).campo(QStringLiteral("CFOPCabec"), 50).campo(QStringLiteral("CFOPCabec2"), 50)
            .rotulo(QString(), QStringLiteral("lblFaturado"))
            .botao(QStringLiteral("btnStatusNfe"), QStringLiteral("Status NF-e"));
    }
    {
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("Cliente"), QStringLiteral("LbCliente")).campo(QStringLiteral("CodCliente"), 70)
            .botao(QStringLiteral("BtIncluirCliente"), QStringLiteral("+"), 24)
            .campo(QStringLiteral("MostraCliente"), 260)
            .rotulo(QStringLiteral("Tipo Pedido Devol."), QStringLiteral("LbTipoPedidoDevol"))
            .campo(QStringLiteral("TipoPedidoDevol"), 35).lista(QStringLiteral("MostraTipoPedidoDevol"), 150)
            .rotulo(QStringLiteral("Ped. Devol."), QStringLiteral("LbCodPedidoDevol"))
            .campo(QStringLiteral("CodPedidoDevol"), 80)
            .botao(QStringLiteral("SbInfPedidoDevol"), QStringLiteral("i"), 24)
            .botao(QStringLiteral("btnSelNFEmitidas"), QStringLiteral("NF Emitidas"))
            .botao(QStringLiteral("btnContraNotaProdRural"), QStringLiteral("Contra Nota Prod. &Rural"));
    }
    {
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("Prazo"), QStringLiteral("LbPrazo")).campo(QStringLiteral("CodPrazo"), 45)
            .botao(QStringLiteral("BtIncluirPrazo"), QStringLiteral("+"), 24).lista(QStringLiteral("MostraPrazo"), 180)
            .botao(QStringLiteral("sbInformacaoPrazo"), QStringLiteral("i"), 24)
            .rotulo(QStringLiteral("Vendedor"), QStringLiteral("LbVendedor")).campo(QStringLiteral("CodVendedor"), 45)
            .botao(QStringLiteral("BtIncluirVendedor"), QStringLiteral("+"), 24)
            .lista(QStringLiteral("MostraVendedor"), 170)
            .rotulo(QStringLiteral("Comissão"), QStringLiteral("LbComissao")).campo(QStringLiteral("Comissao"), 50);
    }
    {
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("Vendedor 2"), QStringLiteral("LbVendedor2")).campo(QStringLiteral("CodVendedor2"), 45)
            .botao(QStringLiteral("BtIncluirVendedor2"), QStringLiteral("+"), 24)
            .lista(QStringLiteral("MostraVendedor2"), 170)
            .rotulo(QStringLiteral("Comissão 2"), QStringLiteral("LbComissao2")).campo(QStringLiteral("Comissao2"), 50)
            .rotulo(QStringLiteral("Transp."), QStringLiteral("LbTransp")).campo(QStringLiteral("CodTranspt"), 50)
            .botao(QStringLiteral("BtIncluirTransp"), QStringLiteral("+"), 24)
            .lista(QStringLiteral("MostraTransportadora"), 200)
            .rotulo(QStringLiteral("Nº Pedido Compra"), QStringLiteral("LbPedidoCompra"))
            .campo(QStringLiteral("EdPedidoCompra"), 90);
    }
    {
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("Desc. %"), QStringLiteral("LbDesc")).campo(QStringLiteral("DescontoPerc"), 55)
            .rotulo(QStringLiteral("Desc. R$"), QStringLiteral("LbDescVlrCab")).campo(QStringLiteral("DescontoVlr"), 70)
            .botao(QStringLiteral("btnLocalEntrega"), QStringLiteral("Local Entrega"))
            .rotulo(QStringLiteral("Obs."), QStringLiteral("LbObs")).campo(QStringLiteral("Observacao"), 250)
            .botao(QStringLiteral("BtObs"), QStringLiteral("..."), 24)
            .rotulo(QStringLiteral("Projeto"), QStringLiteral("LblCodProj")).campo(QStringLiteral("CodProj"), 50)
            .botao(QStringLiteral("BtPesqCodProj"), QStringLiteral("..."), 24)
            .rotulo(QStringLiteral("Tipo Venda"), QStringLiteral("LabelTpvenda")).campo(QStringLiteral("TipoVenda"), 40)
            .lista(QStringLiteral("MostraTipoVenda"), 150)
            .botao(QStringLiteral("BtTipoVenda"), QStringLiteral("..."), 24);
        controles_.Controle(QStringLiteral("BtTipoVenda"))->setToolTip(QStringLiteral("Inclui Tipo de venda"));
        controles_.Controle(QStringLiteral("btnSelNFEmitidas"))
            ->setToolTip(QStringLiteral("Seleção de Notas Fiscais já emitidas."));
    }
    // Adds two more rows to the same header box, which is placed in the form only after they are
    // in.
    montarCabecalhoDocumento(cab);
    geral->addWidget(gbCab);
}

void TFDigEmNf::montarCabecalhoDocumento(QVBoxLayout* cab)
{
    {
        TLinhaControles l(this, controles_, cab);
        l.rotulo(QStringLiteral("NF Complemento"), QStringLiteral("lblNFOrigCompl")).campo(QStringLiteral("EdtNotaComplemento"), 80)
            .rotulo(QStringLiteral("Série NF Orig."), QStringLiteral("lblSerieNfOrigem")).campo(QStringLiteral("edSerieNfOrigem"), 35)
            .rotulo(QStringLiteral("CNAE"), QStringLiteral("lblCNAE")).campo(QStringLiteral("edtCodCNAE"), 80)
            .lista(QStringLiteral("MostraCNAE"), 200, false);
        l.rotulo(QStringLiteral("Gerar Receber por:"), QStringLiteral("Label9"));
        // The junta call places a ready-made widget in the row, registers it under the name and
        // returns it, so the list can be filled afterwards. Position 0 is the issue date of the
        // invoice and position 1 the date of the quote; anything that reads the choice by its
        // index depends on this order.
        auto* receber = l.junta(new QComboBox(this), QStringLiteral("CBReceberImpOrc"), 170);
        receber->addItems({QStringLiteral("Data de emissão da NF"), QStringLiteral("Data do orçamento")});
        l.botao(QStringLiteral("btnImportarDoc"), QStringLiteral("I&mportar Documento"))
            .rotulo(QStringLiteral("Total")).campo(QStringLiteral("ValorTotal"), 90);
        auto* importar = new QMenu(this);
        // Captions hold accented letters and are read as UTF-8, while object names are plain
        // ASCII. Read as Latin-1, the two bytes of the "ç" in "Orçamento" would show as two wrong
        // characters. The names are the ones ligarMenuImportacao uses to find the commands, so
        // both lists must agree.
        for (const auto& [nome, legenda] :
             {std::pair{"ImportarPedidosTipos1", "Importar Pedidos (Tipos 51 e 55)"},
              std::pair{"mniImportarDavFaturado", "Importar Pré-Venda"},
              std::pair{"ImportarDAVPrvenda1", "Importar DAV/Pré-venda"},
              std::pair{"N51e551", "Importar ECF/NFC-e/SAT"}, std::pair{"ImportarOramento1", "Importar Orçamento"}}) {
            QAction* a = importar->addAction(QString::fromUtf8(legenda));
            a->setObjectName(QString::fromLatin1(nome));
            controles_.Registrar(a);
        }
        QAction* transferencia = importar->addAction(QStringLiteral("Importar Transferência em Trânsito"));
        transferencia->setObjectName(QStringLiteral("ImportarTransfernciaemTrnsito1"));
        controles_.Registrar(transferencia);
        QAction* servicos = importar->addAction(QStringLiteral("Importar Serviços (Tipo 55)"));
        servicos->setObjectName(QStringLiteral("ImportarServicos"));
        controles_.Registrar(servicos);
        QMenu* trocas = importar->addMenu(QStringLiteral("Importar Trocas"));
        for (const auto& [nome, legenda] : {std::pair{"menuComDocto", "Com Docto. de Origem"},
                                            std::pair{"menuSemDocto", "Sem Docto. de Origem"}}) {
            QAction* a = trocas->addAction(QString::fromUtf8(legenda));
            a->setObjectName(QString::fromLatin1(nome));
            controles_.Registrar(a);
        }
        // With a menu attached, pressing the button opens the menu. This is why btnImportarDoc has
        // no entry among the button actions: the work is in the menu's commands. The cast is
        // unchecked and relies on botao having made a push button.
        static_cast<QPushButton*>(controles_.Controle(QStringLiteral("btnImportarDoc")))->setMenu(importar);
    }
    {
        // Where the services are rendered, for the whole document.
        auto* nfse = new QGroupBox(QStringLiteral(" Serviço prestado (tributação da NFS-e) "), this);
        auto* linhaNfse = new QVBoxLayout(nfse);
        linhaNfse->setContentsMargins(4, 0, 4, 0);
        // Two builders are at work: this one fills the inside of the service box, and the next one
        // treats the finished box as a single control of the header row. Both register in the same
        // controles_, so a name must be unique across the whole form and not just within its box.
        TLinhaControles g(nfse, controles_, linhaNfse);
        g.caixa(QStringLiteral("chkTodosServMesmoMunic"), QStringLiteral("Todos os serviços prestados no mesmo município"))
            .caixa(QStringLiteral("cbxForaMunicipio"), QStringLiteral("Fora do município"))
            .botao(QStringLiteral("btnMunicipio"), QStringLiteral("Município"))
            .rotulo(QStringLiteral("Cidade / UF"), QStringLiteral("lblCidadeUF"));
        TLinhaControles l(this, controles_, cab);
        // The box gets its registered name here, through junta, and not by a separate Registrar
        // call as the hand-made boxes do.
        l.junta(nfse, QStringLiteral("grbTributacaoNFSe"));
        l.botao(QStringLiteral("btnTrocas"), QStringLiteral("Trocas"))
            .botao(QStringLiteral("btnVideoTrei"), QStringLiteral("?"), 24);
        controles_.Controle(QStringLiteral("btnVideoTrei"))->setToolTip(QStringLiteral("Conheça o funcionamento desta rotina"));
    }
}

void TFDigEmNf::montarAcoes(QVBoxLayout* geral)
{
    {
        // The progress of an import, shown while it runs.
        auto* painel = new QGroupBox(QStringLiteral("Processando importação "), this);
        painel->setObjectName(QStringLiteral("painelDaBarra"));
        auto* barra = new QProgressBar(painel);
        barra->setObjectName(QStringLiteral("barraDeProgresso"));
        (new QHBoxLayout(painel))->addWidget(barra);
        // Panel and bar are registered separately, so the panel can be shown or hidden by name
        // while the bar is reached for its progress. The panel starts hidden, and a hidden widget
        // takes no room in the layout, so the buttons move down only while an import shows it.
        controles_.Registrar(painel);
        controles_.Registrar(barra);
        painel->hide();
        geral->addWidget(painel);
    }

    {
        TLinhaControles l(this, controles_, geral);
        l.botao(QStringLiteral("BtIncCab"), QStringLiteral("&Inclusão"))
            .botao(QStringLiteral("BtAltCab"), QStringLiteral("&Alteração"))
            .botao(QStringLiteral("BtExcCab"), QStringLiteral("&Exclusão"))
            .botao(QStringLiteral("BtConsCab"), QStringLiteral("&Consulta"))
            .botao(QStringLiteral("BtPesqCab"), QStringLiteral("&Pesquisa"))
            .botao(QStringLiteral("BtImp"), QStringLiteral("I&mprimir"))
            .botao(QStringLiteral("BtOkCab"), QStringLiteral("&OK"))
            .botao(QStringLiteral("BtCancelCab"), QStringLiteral("&Cancelar"))
            .botao(QStringLiteral("BtLeftCab"), QStringLiteral("A&nterior"))
            .botao(QStringLiteral("BtRightCab"), QStringLiteral("P&róximo"))
            .botao(QStringLiteral("BtFatCab"), QStringLiteral("&Faturar"))
            .botao(QStringLiteral("btPedVend"), QStringLiteral("Ped.p/ &Vend."))
            .botao(QStringLiteral("BtEtqVol"), QStringLiteral("Etiq&uetas"))
            .botao(QStringLiteral("BtModNF"), QStringLiteral("Confi&gurar"))
            .botao(QStringLiteral("BtSair"), QStringLiteral("&Sair"));
        controles_.Controle(QStringLiteral("BtImp"))->setToolTip(QStringLiteral("F9 - Imprime o Pedido"));
    }
    {
        TLinhaControles l(this, controles_, geral);
        l.botao(QStringLiteral("BtUp"), QStringLiteral("Ca&beçalho")).botao(QStringLiteral("BtDown"), QStringLiteral("   I&tens"));
        controles_.Controle(QStringLiteral("BtUp"))->setToolTip(QStringLiteral("Use a tecla Page Up como atalho."));
        controles_.Controle(QStringLiteral("BtDown"))->setToolTip(QStringLiteral("Use a tecla Page Down como atalho."));
    }
}

void TFDigEmNf::montarItens(QVBoxLayout* geral)
{
    // Kept as a member because two other places need it: posicionaGrades lays the item grid over
    // its rectangle, and FormKeyDown tests whether the item section is open before it accepts
    // Alt+D.
    gbItems_ = new QGroupBox(QStringLiteral("Itens"), this);
    gbItems_->setObjectName(QStringLiteral("GBItems"));
    controles_.Registrar(gbItems_);
    auto* itens = new QVBoxLayout(gbItems_);
    itens->setSpacing(3);
    {
        TLinhaControles l(this, controles_, itens);
        l.rotulo(QStringLiteral("Produto")).campo(QStringLiteral("CodProd"), 80)
            .botao(QStringLiteral("BtIncluirProduto"), QStringLiteral("+"), 24)
            .campo(QStringLiteral("MostraProduto"), 300)
            .rotulo(QStringLiteral("Agrupado"), QStringLiteral("lbProdAgrup")).campo(QStringLiteral("CodProdAgrup"), 70)
            .campo(QStringLiteral("MostraProdAgrup"), 180)
            .rotulo(QStringLiteral("Grade"), QStringLiteral("lbGrade")).lista(QStringLiteral("ComboGrade"), 160)
            .botao(QStringLiteral("btGradeSub"), QStringLiteral("F7"), 28)
            .rotulo(QStringLiteral("PROMOÇÃO"), QStringLiteral("Promocao"));
        controles_.Controle(QStringLiteral("btGradeSub"))->setToolTip(QStringLiteral("Formata a grade composta"));
        // The promotion mark is part of the row but starts hidden, and appears only when it is
        // shown by name.
        controles_.Controle(QStringLiteral("Promocao"))->hide();
    }
    {
        TLinhaControles l(this, controles_, itens);
        l.rotulo(QStringLiteral("2ª Desc.")).campo(QStringLiteral("SegundaDesc"), 220)
            .rotulo(QStringLiteral("Qtde")).campo(QStringLiteral("Quantidade"), 70)
            .rotulo(QStringLiteral("Un."), QStringLiteral("LbUnidade")).lista(QStringLiteral("Unidade"), 65)
            .rotulo(QStringLiteral("Estoque")).campo(QStringLiteral("EstoqueAtual"), 70)
            .rotulo(QStringLiteral("Preço")).campo(QStringLiteral("PrecoNf"), 80)
            .rotulo(QStringLiteral("Desc. R$")).campo(QStringLiteral("DescVlr"), 60)
            .rotulo(QStringLiteral("Desc. %")).campo(QStringLiteral("DescPerc"), 50)
            .botao(QStringLiteral("btDescAvulsa"), QStringLiteral("Descrição"))
            .rotulo(QStringLiteral("Total")).campo(QStringLiteral("edtTotalItem"), 85)
            .rotulo(QString(), QStringLiteral("LbUnidPadrao"))
            .rotulo(QString(), QStringLiteral("lblTextItens"));
        // The product's standard unit kept by the origin-invoice item search,
        // and the count of the pre-sale's items being imported: the engine
        // writes both, neither is shown.
        controles_.Controle(QStringLiteral("LbUnidPadrao"))->hide();
        controles_.Controle(QStringLiteral("lblTextItens"))->hide();
        controles_.Controle(QStringLiteral("btDescAvulsa"))->setToolTip(QStringLiteral("Descrição livre (F10)"));
    }
    {
        TLinhaControles l(this, controles_, itens);
        l.rotulo(QStringLiteral("IPI %"), QStringLiteral("LbAliqIpi")).campo(QStringLiteral("AliqIpi"), 45)
            .rotulo(QStringLiteral("Vlr IPI"), QStringLiteral("lbValorIPI")).campo(QStringLiteral("ValorIPI"), 65)
            .rotulo(QStringLiteral("CST IPI"), QStringLiteral("lblCstIpi")).campo(QStringLiteral("edtCstIpi"), 40)
            .botao(QStringLiteral("btnInfoCstIpi"), QStringLiteral("..."), 24)
            .rotulo(QStringLiteral("ICMS %"), QStringLiteral("LbAliqIcm")).campo(QStringLiteral("AliqIcm"), 45)
            .rotulo(QStringLiteral("Base ICMS"), QStringLiteral("LbBaseIcm")).campo(QStringLiteral("BaseIcm"), 70)
            .rotulo(QStringLiteral("ISS %")).campo(QStringLiteral("AliqISS"), 45)
            .rotulo(QStringLiteral("CST"), QStringLiteral("LbCt")).campo(QStringLiteral("CT"), 45)
            .rotulo(QStringLiteral("CSOSN"), QStringLiteral("lbCsosn")).campo(QStringLiteral("CodCsosn"), 45)
            .rotulo(QStringLiteral("CFOP")).campo(QStringLiteral("CFOPItens"), 50)
            .rotulo(QStringLiteral("CFPS"), QStringLiteral("lCFPS")).campo(QStringLiteral("edtCFPS"), 50)
            .botao(QStringLiteral("btnICMSDiferim"), QStringLiteral("(%) Diferimento (Alt + D)"))
            .caixa(QStringLiteral("chkIcmsDesonerado"), QStringLiteral("ICMS desonerado"));
    }
    {
        TLinhaControles l(this, controles_, itens);
        // In this row grpFCPST is the name of a label standing beside the FCP ST fields, not of a
        // box that holds them. Hiding it leaves those fields visible, so each has to be shown or
        // hidden under its own name.
        l.rotulo(QStringLiteral("Base ST"), QStringLiteral("lbBaseSt")).campo(QStringLiteral("BaseST"), 70)
            .rotulo(QStringLiteral("Alíq ICMS ST(%)"), QStringLiteral("lbAliqIcmsST")).campo(QStringLiteral("AliqIcmsST"), 45)
            .rotulo(QStringLiteral("Valor ICMS ST"), QStringLiteral("lbSubsTribManualValor")).campo(QStringLiteral("VlrIcmsST"), 70)
            .rotulo(QStringLiteral("MVA %"), QStringLiteral("lblMVA")).campo(QStringLiteral("edtPercMVA"), 50)
            .rotulo(QStringLiteral("FCP ST:"), QStringLiteral("grpFCPST"))
            .rotulo(QStringLiteral("Base FCP ST"), QStringLiteral("lblBaseFCPST")).campo(QStringLiteral("edtBaseFCPST"), 70)
            .rotulo(QStringLiteral("FCP ST %"), QStringLiteral("lblAliqFCPST")).campo(QStringLiteral("edtaliqFCPST"), 45)
            .rotulo(QStringLiteral("Vlr FCP ST"), QStringLiteral("lblValorFCPST")).campo(QStringLiteral("edtValorFCPST"), 70)
            .caixa(QStringLiteral("chkIcmsStDifal"), QStringLiteral("ICMS ST DIFAL"))
            .botao(QStringLiteral("btnInfoIcmsStDifal"), QStringLiteral("i"), 24);
    }
    {
        TLinhaControles l(this, controles_, itens);
        l.rotulo(QStringLiteral("CST PIS"), QStringLiteral("LbCSTPis")).campo(QStringLiteral("CSTPis"), 40)
            .rotulo(QStringLiteral("PIS %"), QStringLiteral("LbAliqPis")).campo(QStringLiteral("AliqPis"), 45)
            .rotulo(QStringLiteral("CST COFINS"), QStringLiteral("LbCSTCofins")).campo(QStringLiteral("CSTCofins"), 40)
            .rotulo(QStringLiteral("COFINS %"), QStringLiteral("LbAliqCofins")).campo(QStringLiteral("AliqCofins"), 45)
            .botao(QStringLiteral("sbInformacaoPisCofins"), QStringLiteral("i"), 24)
            .rotulo(QStringLiteral("Peso Unit.")).campo(QStringLiteral("edtPesoUnit"), 60)
            .rotulo(QStringLiteral("Peso Total")).campo(QStringLiteral("edtPesoTotal"), 60)
            .rotulo(QStringLiteral("Quantidade Adicional"), QStringLiteral("lblQtdAdic")).campo(QStringLiteral("edtQtdAdic"), 60)
            .botao(QStringLiteral("BtFCI"), QStringLiteral("FCI"))
            .rotulo(QStringLiteral("Nº Linha\r\nPedido Compra"), QStringLiteral("LbLinhaPedidoCompra")).campo(QStringLiteral("EdLinhaPedidoCompra"), 50);
    }
    {
        TLinhaControles l(this, controles_, itens);
        l.botao(QStringLiteral("sbDocumentoOrigem"), QStringLiteral("Documento Origem"))
            .botao(QStringLiteral("btnDadosVeiculo"), QStringLiteral("Dados Veículo"))
            .botao(QStringLiteral("BtReservaSerie"), QStringLiteral("&Reserva Série"))
            .botao(QStringLiteral("BtSerie"), QStringLiteral("Sé&rie"))
            .botao(QStringLiteral("btLote"), QStringLiteral("&Lote"))
            .botao(QStringLiteral("btKit"), QStringLiteral("&Kit"));
        // Where the item's service is rendered (branches of the Federal
        // District).
        auto* servico = new QGroupBox(QStringLiteral(" Serviço prestado"), this);
        // As with the service box of the header, the inner layout is filled first and the box then
        // joins the row as one control. The names end in "Item" to keep them apart from the
        // header's controls in the shared registry.
        auto* linhaServico = new QVBoxLayout(servico);
        linhaServico->setContentsMargins(4, 0, 4, 0);
        TLinhaControles g(servico, controles_, linhaServico);
        g.caixa(QStringLiteral("chkForaMunicItem"), QStringLiteral("Fora do município"))
            .botao(QStringLiteral("btnMunicipioItem"), QStringLiteral("Município"))
            .rotulo(QStringLiteral("Cidade / UF"), QStringLiteral("lblCidadeUFItem"));
        l.junta(servico, QStringLiteral("grbServPrestadoItem"));
    }
    // Its place in the sequence matters for the screen: the free description appears between the
    // item's fields and the item's buttons.
    montarDescricaoLivre(itens);
    {
        TLinhaControles l(this, controles_, itens);
        l.botao(QStringLiteral("BtIncItem"), QStringLiteral("&Inclusão"))
            .botao(QStringLiteral("BtAltItem"), QStringLiteral("&Alteração"))
            .botao(QStringLiteral("BtExcItem"), QStringLiteral("&Exclusão"))
            .botao(QStringLiteral("BtPesqItem"), QStringLiteral("&Pesquisa"))
            .botao(QStringLiteral("BtOkItem"), QStringLiteral("&OK"))
            .botao(QStringLiteral("BtCancelItem"), QStringLiteral("&Cancelar"))
            .botao(QStringLiteral("BtLeftItem"), QStringLiteral("A&nterior"))
            .botao(QStringLiteral("BtRightItem"), QStringLiteral("P&róximo"));
    }
    geral->addWidget(gbItems_);
}

void TFDigEmNf::montarDescricaoLivre(QVBoxLayout* itens)
{
    // The free description of an item: its first line shown over the
    // product's name, the whole text typed in its panel.
    auto* primeiraLinha = new QLabel(this);
    primeiraLinha->setObjectName(QStringLiteral("PrimLinhaProdNaoCad"));
    // The label and the panel below both start hidden and are registered one by one, so either can
    // be shown without the other.
    primeiraLinha->hide();
    controles_.Registrar(primeiraLinha);
    itens->addWidget(primeiraLinha);
    auto* painelDescricao = new QWidget(this);
    painelDescricao->setObjectName(QStringLiteral("PanelProdSemCodigo"));
    painelDescricao->hide();
    controles_.Registrar(painelDescricao);
    // The text box is a child of the panel, so showing or hiding PanelProdSemCodigo carries it
    // along. DescLivre is registered as well because its text and its exit are reached by its own
    // name.
    auto* descLivre = new QPlainTextEdit(painelDescricao);
    descLivre->setObjectName(QStringLiteral("DescLivre"));
    descLivre->setFixedHeight(60);
    controles_.Registrar(descLivre);
    (new QVBoxLayout(painelDescricao))->addWidget(descLivre);
    itens->addWidget(painelDescricao);
}

void TFDigEmNf::montarCaixasSobreItens()
{
    // The subdivided-grade box, over the items while a grade is composed.
    auto* gbGrade = new QGroupBox(QStringLiteral("Grade Subdividida"), this);
    gbGrade->setObjectName(QStringLiteral("gbGrade"));
    // The box belongs to no layout, so this rectangle is fixed in the form's coordinates: it
    // neither moves nor grows when the window is resized, and showing it pushes no other control
    // aside.
    gbGrade->setGeometry(277, 306, 404, 202);
    controles_.Registrar(gbGrade);
    // The two lists sit side by side in the 404 pixels of the box. The first starts at 8 and is
    // 192 wide, so it ends at 200; the second starts at 204 and ends at 396, which leaves 8 pixels
    // on the right. A wider list needs a wider box and a new starting point for its neighbour.
    for (const auto& [nome, legenda, x] : {std::tuple{"Lista1", "Grade Inicial", 8}, std::tuple{"Lista2", "Grade Final", 204}}) {
        auto* rotulo = new QLabel(QString::fromUtf8(legenda), gbGrade);
        rotulo->move(x, 18);
        auto* lista = new QListWidget(gbGrade);
        lista->setObjectName(QString::fromLatin1(nome));
        // Entries are kept sorted by their text, so a row number does not tell the order of
        // insertion and changes as entries are added. Sorting by text also puts "10" before "9".
        lista->setSortingEnabled(true);
        lista->setGeometry(x, 36, 192, 124);
        controles_.Registrar(lista);
    }
    // Both buttons end in the same engine method, btCancelSubClick, and differ only in the true or
    // false that ligarAcoes passes for them.
    for (const auto& [nome, legenda, x] : {std::tuple{"btOkSub", "&OK", 116}, std::tuple{"btCancelSub", "&Cancelar", 208}}) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), gbGrade);
        b->setObjectName(QString::fromLatin1(nome));
        b->setGeometry(x, 168, 84, 26);
        controles_.Registrar(b);
    }
    gbGrade->hide();

    // The item's import-content sheet code, over the items while typed.
    auto* gbFci = new QGroupBox(QStringLiteral("Ficha de Conteúdo de Importação"), this);
    gbFci->setObjectName(QStringLiteral("GbFCI"));
    gbFci->setGeometry(550, 380, 330, 60);
    controles_.Registrar(gbFci);
    {
        auto* linha = new QHBoxLayout(gbFci);
        auto* codigo = new QLineEdit(gbFci);
        codigo->setObjectName(QStringLiteral("EdtCodFCI"));
        // The mask makes 36 positions in groups of 8, 4, 4, 4 and 12, with ">" turning letters
        // into capitals. The small "n" accepts a letter or a digit but does not demand one, so a
        // partly filled code can be left in the field. In a masked field text() drops the blanks
        // and keeps the hyphens, so an untouched field reads as "----" and not as an empty string;
        // a test for "nothing typed" has to allow for that.
        codigo->setInputMask(QStringLiteral(">nnnnnnnn-nnnn-nnnn-nnnn-nnnnnnnnnnnn;_"));
        controles_.Registrar(codigo);
        linha->addWidget(codigo, 1);
        for (const auto& [nome, legenda] : {std::pair{"BtOkFCI", "OK"}, std::pair{"BtSairFCI", "Sair"}}) {
            auto* b = new QPushButton(QString::fromLatin1(legenda), gbFci);
            b->setObjectName(QString::fromLatin1(nome));
            // Takes the button out of Qt's automatic choice of a default button, so that in a
            // dialog window Enter typed in the code field does not press it.
            b->setAutoDefault(false);
            controles_.Registrar(b);
            linha->addWidget(b);
        }
    }
    gbFci->hide();
}

void TFDigEmNf::montarItemCredito(QVBoxLayout* geral)
{
    // The single item of an ICMS credit note, shown in place of the items
    // for its operation.
    auto* credito = new QGroupBox(QStringLiteral("Item Crédito ICMS"), this);
    credito->setObjectName(QStringLiteral("grpItemCreditoICMS"));
    controles_.Registrar(credito);
    auto* linhasCredito = new QVBoxLayout(credito);
    {
        TLinhaControles l(this, controles_, linhasCredito);
        l.rotulo(QStringLiteral("Descrição a utilizar"), QStringLiteral("lblDesc"))
            .campo(QStringLiteral("edtDescricao"), 260)
            .rotulo(QStringLiteral("Valor do crédito do ICMS"), QStringLiteral("lblVlrCreditoICMS"))
            .campo(QStringLiteral("edtVlrCreditoICMS"), 90);
    }
    {
        TLinhaControles l(this, controles_, linhasCredito);
        l.rotulo(QStringLiteral("Observações fiscais"), QStringLiteral("lblObsFiscal"))
            .campo(QStringLiteral("edtObsFiscal"), 320)
            .rotulo(QStringLiteral("Código ajuste SPED\nRegistro C197"), QStringLiteral("lblCodAjusteSPED"))
            .campo(QStringLiteral("edtCodAjusteSPED"), 90)
            .botao(QStringLiteral("btnInfor"), QStringLiteral("?"));
    }
    {
        TLinhaControles l(this, controles_, linhasCredito);
        l.botao(QStringLiteral("btnIncluir"), QStringLiteral("&Inclusão"))
            .botao(QStringLiteral("btnAlterar"), QStringLiteral("&Alterção"))
            .botao(QStringLiteral("btnOK"), QStringLiteral("Confir&mar"))
            .botao(QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    }
    // Limits the text to 50, 100 and 10 characters. The limit applies to text set by the program
    // as well as to typing: a description of 60 characters keeps its first 50. The checked cast
    // means that a name which is no longer a line edit is passed over without a limit.
    for (const auto& [nome, tamanho] : {std::pair{"edtDescricao", 50}, {"edtObsFiscal", 100}, {"edtCodAjusteSPED", 10}})
        if (auto* campo = qobject_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(nome))))
            campo->setMaxLength(tamanho);
    // The box starts hidden, since it takes the place of the items only for the credit operation.
    credito->hide();
    geral->addWidget(credito);
    // Takes up the spare height, so the sections stay together at the top and the status bar,
    // added afterwards, stays at the bottom.
    geral->addStretch();
}

void TFDigEmNf::montarRodape(QVBoxLayout* geral)
{
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar"));
    status->setSizeGripEnabled(false);
    // A width of 0 marks the panel that has no fixed size: it skips setFixedWidth and receives
    // stretch 1, while the others receive stretch 0. In a bar 600 pixels wide, the first two take
    // 220 and the third gets about 380. The positions 0 to 2 are the indexes that Painel and
    // DefinirPainel accept.
    const int larguras[3] = {110, 110, 0};
    for (int i = 0; i < 3; ++i) {
        paineis_[i] = new QLabel(status);
        if (larguras[i])
            paineis_[i]->setFixedWidth(larguras[i]);
        status->addWidget(paineis_[i], larguras[i] ? 0 : 1);
    }
    geral->addWidget(status);

    // The grids lie over the form when shown: the headers over all of it,
    // the items over their group.
    modeloPedidoC_ = new QStandardItemModel(this);
    modeloPedidoI_ = new QStandardItemModel(this);
    // Both grids are made alike: children of the form outside any layout, hidden until Mostrar
    // places and raises them. Selection is by whole row and one at a time, so the current row
    // alone identifies the order or the item. Editing is off because the models are display
    // copies; a value typed into a cell would not reach the engine.
    auto grade = [this](const QString& Nome, QStandardItemModel* Modelo) {
        auto* g = new QTableView(this);
        g->setObjectName(Nome);
        g->setModel(Modelo);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setStretchLastSection(true);
        g->hide();
        controles_.Registrar(g);
        return g;
    };
    gridPedidoC_ = grade(QStringLiteral("GridPedidoC"), modeloPedidoC_);
    gridPedidoI_ = grade(QStringLiteral("GridPedidoI"), modeloPedidoI_);
    // These titles and the cells appended in AtualizarGrades are matched by position alone. The
    // header grid has five columns and the item grid eleven, so a column added, removed or moved
    // here needs the same change there.
    modeloPedidoC_->setHorizontalHeaderLabels(
        {QStringLiteral("Pedido"), QStringLiteral("Data"), QStringLiteral("Cliente"), QStringLiteral("Operação"),
         QStringLiteral("Total")});
    modeloPedidoI_->setHorizontalHeaderLabels(
        {QStringLiteral("Produto"), QStringLiteral("Grade"), QStringLiteral("Quantidade"),
         QStringLiteral("Preço Unitário"), QStringLiteral("Desconto"), QStringLiteral("Aliq. IPI"),
         QStringLiteral("Aliq. ICMS"), QStringLiteral("Base ICMS"), QStringLiteral("Aliq. ISS"), QStringLiteral("CFOP"),
         QStringLiteral("Total do Item")});

    // The popup of the client's name: "Incluir Cliente".
    auto* incluir = new QAction(QStringLiteral("&Incluir Cliente"), this);
    incluir->setObjectName(QStringLiteral("Incluir1"));
    auto* nomeCliente = controles_.Controle(QStringLiteral("MostraCliente"));
    // With this policy Qt builds the popup from the actions added to the widget, in place of the
    // edit field's own menu of copy and paste. The product's description gets the same treatment
    // below.
    nomeCliente->setContextMenuPolicy(Qt::ActionsContextMenu);
    nomeCliente->addAction(incluir);
    connect(incluir, &QAction::triggered, this, [] { AbrirTelaMenu(QStringLiteral("Clientes")); });

    // The popup of the product's description: the product's observation
    // into the item's description.
    auto* descricao = controles_.Controle(QStringLiteral("MostraProduto"));
    descricao->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The element type is written out because the lambdas have to become std::function objects;
    // from bare braces the compiler could not deduce one common type for them.
    for (const auto& [nome, legenda, acao] :
         std::initializer_list<std::tuple<const char*, const char*, std::function<void()>>>{
             {"ImpComSubs", "Importar observação COM substituição da descrição",
              [this] { motor_->GravacaoItem().ImpComSubsClick(); }},
             {"ImpSemSubs", "Importar observação SEM substituição da descrição",
              [this] { motor_->GravacaoItem().ImpSemSubsClick(); }}}) {
        auto* a = new QAction(QString::fromUtf8(legenda), this);
        a->setObjectName(QString::fromLatin1(nome));
        controles_.Registrar(a);
        descricao->addAction(a);
        // The action is captured by copy. The list it comes from is a temporary that ends with the
        // loop, while the menu entry can be chosen at any later time, so a captured reference
        // would dangle. The other wiring loops copy their actions for the same reason.
        connect(a, &QAction::triggered, this, [this, acao] { protegido(acao); });
    }
}

void TFDigEmNf::ligarBotoes()
{
    // The handlers wired from here on keep references to this and other rooms of the engine. They
    // stay valid because the engine owns its rooms for its whole life, so motor_ must not be
    // replaced once the form is wired.
    TQuadroDigEmNf& q = motor_->Quadro();
    ligarAcoes(q);
    ligarMenuImportacao();
    ligarCamposCabecalho(q);
    ligarEventosCabecalho();
    ligarSaidasCampos();
    ligarGrades(q);
}

void TFDigEmNf::ligarAcoes(TQuadroDigEmNf& q)
{
    // Pairs each button's name with the engine operation it starts. Short operations go straight
    // to a room of the engine; some others create a helper object around the engine just for the
    // click, so such a helper cannot remember anything from one click to the next in its own
    // members.
    const QList<std::pair<const char*, std::function<void()>>> acoes{
        {"BtIncCab", [&q] { q.BtIncCabClick(); }},
        {"BtAltCab", [&q] { q.BtAltCabClick(); }},
        {"BtExcCab", [&q] { q.BtExcCabClick(); }},
        {"BtConsCab", [&q] { q.BtConsCabClick(); }},
        {"BtPesqCab", [&q] { q.BtPesqCabClick(); }},
        {"BtImp", [&q] { q.BtImpClick(); }},
        {"BtCancelCab", [&q] { q.BtCancelCabClick(); }},
        {"BtSair",
         [this, &q] {
             // The click itself may decide against leaving, so the window closes only if
             // FecharJanela then answers true. With the closing flag set first, closeEvent skips
             // PodeSairDoDocumento, which would put the same questions again, but it still runs
             // FormClose.
             q.BtSairClick();
             if (motor_->Quadro().FecharJanela()) {
                 // the leave checks were made: closing does not ask again
                 motor_->Quadro().DefinirFormFechando(true);
                 Fechar();
             }
         }},
        {"BtUp", [&q] { q.BtUpClick(); }},
        {"BtDown", [&q] { q.BtDownClick(); }},
        {"BtLeftCab", [&q] { q.BtLeftCabClick(); }},
        {"BtRightCab", [&q] { q.BtRightCabClick(); }},
        {"btnStatusNfe", [this] { motor_->RegimeAmbiente().btnStatusNfeClick(); }},
        {"SbInfPedidoDevol", [this] { motor_->Devolucao().SbInfPedidoDevolClick(); }},
        {"sbDocumentoOrigem", [this] { TDocumentosOrigemDigEmNf(*motor_).sbDocumentoOrigemClick(); }},
        {"btnSelNFEmitidas", [this] { TSelecaoOrigemDigEmNf(*motor_).btnSelNFEmitidasClick(); }},
        {"BtIncItem", [&q] { q.BtIncItemClick(); }},
        {"BtAltItem", [&q] { q.BtAltItemClick(); }},
        {"BtExcItem", [&q] { q.BtExcItemClick(); }},
        {"BtCancelItem", [&q] { q.BtCancelItemClick(); }},
        {"BtOkItem", [this] { motor_->GravacaoItem().BtOkItemClick(); }},
        {"BtOkCab", [this] { motor_->GravacaoCab().BtOkCabClick(); }},
        {"BtFatCab", [this] { motor_->Faturamento().BtFatCabClick(); }},
        {"BtModNF", [this] { motor_->GravacaoCab().BtModNFClick(); }},
        {"BtEtqVol", [this] { TFEtqVol::Executar(*motor_, this); }},
        {"btnContraNotaProdRural", [this] { motor_->GravacaoCab().btnContraNotaProdRuralClick(); }},
        {"BtPesqItem", [this] { motor_->Itens().BtPesqItemClick(); }},
        {"btnInfoCstIpi", [this] { motor_->Tributos().btnInfoCstIpiClick(); }},
        {"btnDadosVeiculo", [this] { motor_->Tributos().btnDadosVeiculoClick(); }},
        {"BtFCI",
         [this] {
             motor_->Tributos().BtFCIClick();
             // The box lies over the items without a layout, so once the engine has shown it, it
             // must be lifted above its siblings or the item controls could cover it.
             controle(QStringLiteral("GbFCI"))->raise();
         }},
        {"BtOkFCI", [this] { motor_->Tributos().BtOkFCIClick(); }},
        {"btnInfoIcmsStDifal", [] { TTributosItemDigEmNf::btnInfoIcmsStDifalClick(); }},
        {"btnICMSDiferim", [this] { motor_->UtilitariosItem().btnICMSDiferimClick(); }},
        {"sbInformacaoPisCofins", [this] { motor_->Tributos().sbInformacaoPisCofinsClick(); }},
        {"BtSairFCI", [this] { motor_->Tributos().BtSairFCIClick(); }},
        {"btnMunicipio", [this] { motor_->Tributos().btnMunicipioClick(); }},
        {"cbxForaMunicipio", [this] { motor_->Tributos().cbxForaMunicipioClick(); }},
        {"chkTodosServMesmoMunic", [this] { motor_->Tributos().chkTodosServMesmoMunicClick(); }},
        {"chkForaMunicItem", [this] { motor_->Tributos().chkForaMunicItemClick(); }},
        {"btnMunicipioItem",
         [this] {
             motor_->Tributos().btnMunicipioItemClick();
             // The button took the focus when it was pressed, so the form moves it on and the
             // clerk can continue with the next field.
             FocaProximo(true);
         }},
        {"BtLeftItem", [&q] { q.PItemAnterior(); }},
        {"BtRightItem", [&q] { q.PProximoItem(); }},
        {"BtIncluirCliente", [] { AbrirTelaMenu(QStringLiteral("Clientes")); }},
        {"BtIncluirVendedor", [] { AbrirTelaMenu(QStringLiteral("CadVend")); }},
        {"BtIncluirVendedor2", [] { AbrirTelaMenu(QStringLiteral("CadVend")); }},
        // The payment terms register, which no menu item opens.
        {"BtIncluirPrazo", [] { AbrirTelaForm(QStringLiteral("CadCdPra")); }},
        {"BtIncluirTransp", [] { AbrirTelaMenu(QStringLiteral("CadTrans")); }},
        // The sale types register, which no menu item opens.
        {"BtTipoVenda", [] { AbrirTelaForm(QStringLiteral("FCadTipoVenda")); }},
        {"BtIncluirProduto",
         [this] {
             // From now on a consulted order no longer opens on its items.
             motor_->GravacaoCab().DefinirCadastroProdutoAberto(true);
             AbrirTelaMenu(QStringLiteral("CadPrd"));
         }},
        {"btLote", [this] { motor_->RegrasItem().EscolhaLotes().btLoteClick(); }},
        {"BtSerie", [this] { motor_->RegrasItem().Seriais().BtSerieClick(); }},
        {"btnIncluir", [this] { TCreditoIcmsDigEmNf(*motor_).btnIncluirClick(); }},
        {"btnAlterar", [this] { TCreditoIcmsDigEmNf(*motor_).btnAlterarClick(); }},
        {"btnOK", [this] { TCreditoIcmsDigEmNf(*motor_).btnOKClick(); }},
        {"btnCancelar", [this] { TCreditoIcmsDigEmNf(*motor_).btnCancelarClick(); }},
        {"btnInfor", [this] { TCreditoIcmsDigEmNf(*motor_).btnInforClick(); }},
        {"BtReservaSerie", [this] { motor_->RegrasItem().Seriais().BtReservaSerieClick(); }},
        {"btKit", [this] { motor_->RegrasItem().Kits().btKitClick(); }},
        {"btDescAvulsa", [this] { motor_->GravacaoItem().btDescAvulsaClick(); }},
        {"btGradeSub", [this] { motor_->RegrasItem().Grades().btGradeSubClick(); }},
        {"btOkSub", [this] { motor_->RegrasItem().Grades().btCancelSubClick(true); }},
        {"btCancelSub", [this] { motor_->RegrasItem().Grades().btCancelSubClick(false); }},
        {"btnTrocas",
         [this] {
             QGuiApplication::setOverrideCursor(Qt::WaitCursor);
             // Restores the cursor when the block is left, even if btnTrocasClick throws, so the
             // error message shown by protegido appears with the normal pointer. The trick depends
             // on shared_ptr, which runs its deleter even for a null pointer; unique_ptr would
             // skip it.
             const std::shared_ptr<void> cursor(nullptr, [](void*) { QGuiApplication::restoreOverrideCursor(); });
             TUtilitariosCabecalhoDigEmNf(*motor_).btnTrocasClick();
         }},
        {"btnVideoTrei",
         [this] {
             // This click catches its own failures to put a sentence before the error text and to
             // show it as an alert. The exception therefore does not reach protegido, which would
             // show it as an error without that sentence.
             try {
                 servicosDesktop::abrirUrl(TUtilitariosCabecalhoDigEmNf(*motor_).EnderecoVideoTreinamento());
             } catch (const std::exception& e) {
                 TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao tentar abrir a URL do vídeo\r")
                                             + MensagemDe(e));
             }
         }},
    };
    // The cast is not checked, so every name in the list must belong to a registered button or
    // check box. The clicked signal comes from the clerk's action and not from setChecked, so when
    // the engine ticks cbxForaMunicipio or another box by itself, the operation paired with it
    // here does not run.
    for (const auto& [nome, acao] : acoes)
        connect(static_cast<QAbstractButton*>(controle(QString::fromLatin1(nome))), &QAbstractButton::clicked, this,
                [this, acao] { protegido(acao); });
}

// These are menu actions and not widgets, so they are found through Acao instead of controle.
// Their names are the ones given in montarCabecalhoDocumento.
void TFDigEmNf::ligarMenuImportacao()
{
    // The import menu's commands.
    for (const auto& [nome, acao] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"ImportarPedidosTipos1", [this] { motor_->Importacao().ImportarPedidosTipos1Click(); }},
             {"ImportarDAVPrvenda1", [this] { motor_->Importacao().ImportarDAVPrvenda1Click(); }},
             {"ImportarOramento1", [this] { motor_->Importacao().ImportarOramento1Click(); }},
             {"mniImportarDavFaturado", [this] { motor_->Importacao().mniImportarDavFaturadoClick(); }},
             {"N51e551", [this] { motor_->Importacao().N51e551Click(); }},
             {"ImportarTransfernciaemTrnsito1",
              [this] { TImportacaoTransferenciaDigEmNf(*motor_).ImportarTransfernciaemTrnsito1Click(); }},
             {"ImportarServicos", [this] { motor_->Importacao().ImportarServicosClick(); }},
             {"menuComDocto", [this] { TImportacaoTrocasDigEmNf(*motor_).menuComDoctoClick(); }},
             {"menuSemDocto", [this] { TImportacaoTrocasDigEmNf(*motor_).menuSemDoctoClick(); }}})
        connect(controles_.Acao(QString::fromLatin1(nome)), &QAction::triggered, this,
                [this, acao] { protegido(acao); });
}

void TFDigEmNf::ligarCamposCabecalho(TQuadroDigEmNf& q)
{
    auto* codPedido = static_cast<QLineEdit*>(controle(QStringLiteral("CodPedido")));
    // The textChanged signal comes for every change, whether typed or written by the engine, so
    // CodPedidoChange also runs when an order is loaded into the form. The project field below
    // uses textEdited instead, which comes for typing only: a project code written by the program
    // does not run CodProjChange.
    connect(codPedido, &QLineEdit::textChanged, this, [this, &q] { protegido([&q] { q.CodPedidoChange(); }); });
    auto* codPedidoDevol = static_cast<QLineEdit*>(controle(QStringLiteral("CodPedidoDevol")));
    connect(codPedidoDevol, &QLineEdit::textChanged, this, [this] { motor_->Devolucao().CodPedidoDevolChange(); });
    auto* unidade = static_cast<QComboBox*>(controle(QStringLiteral("Unidade")));
    // The activated signal comes when the clerk picks an entry, even the one already shown, and
    // not when the program changes the index. Units set while an item is being displayed therefore
    // do not count as a choice.
    connect(unidade, &QComboBox::activated, this,
            [this] { protegido([this] { motor_->RegrasItem().Precos().UnidadeClick(); }); });

    // The order and client codes, the IPI CST and the purchase-order line
    // take digits only; the customer's purchase-order number letters and
    // digits.
    for (const auto& [nome, aceitos] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CodPedido", "[0-9]*"},
             {"CodCliente", "[0-9]*"},
             {"edtCstIpi", "[0-9]*"},
             {"EdLinhaPedidoCompra", "[0-9]*"},
             {"EdPedidoCompra", "[A-Za-z0-9]*"},
             {"CT", "[0-9]*"},
             {"CodCsosn", "[0-9]*"},
             {"CSTPis", "[0-9]*"},
             {"CSTCofins", "[0-9]*"},
             {"AliqPis", "[0-9.,]*"},
             {"AliqCofins", "[0-9.,]*"},
             {"edtCodCNAE", "[0-9]*"}}) {
        // A validator filters what is typed into the field, but setText passes it by, so the
        // engine can still write other characters. The patterns end in "*", which lets a field be
        // emptied. They check characters and not form: "[0-9.,]*" accepts "1,5" and also "1,,5",
        // so the number itself has to be judged when the field is left.
        auto* codigo = static_cast<QLineEdit*>(controle(QLatin1String(nome)));
        codigo->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(aceitos)), codigo));
    }
    // Together with the digit filter this allows "", "5" or "50". It sets a maximum and does not
    // guarantee two digits.
    static_cast<QLineEdit*>(controle(QStringLiteral("edtCstIpi")))->setMaxLength(2);
    // The project, commissions and the sale-type and second-seller lists.
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("CodProj"))), &QLineEdit::textEdited, this,
            [this] { protegido([this] { TCamposCabecalhoDigEmNf(*motor_).CodProjChange(); }); });
    connect(static_cast<QAbstractButton*>(controle(QStringLiteral("BtPesqCodProj"))), &QAbstractButton::clicked, this,
            [this] { protegido([this] { TCamposCabecalhoDigEmNf(*motor_).BtPesqCodProjClick(); }); });
    // The entries of saidas_ and entradas_ are looked up by focoMudou under the control's name. A
    // name holds one action, and inserting it again replaces the earlier one, so a second rule for
    // the same field has to go into the same function.
    saidas_.insert(QStringLiteral("CodProj"), [this] { TCamposCabecalhoDigEmNf(*motor_).CodProjExit(); });
    // Both commission fields share one exit, which tells them apart by the name it receives. That
    // name is a local copy inside the loop, so each handler keeps its own.
    for (const char* nome : {"Comissao", "Comissao2"}) {
        const QString campo = QLatin1String(nome);
        saidas_.insert(campo, [this, campo] { TCamposCabecalhoDigEmNf(*motor_).ComissaoExit(campo); });
    }
    saidas_.insert(QStringLiteral("MostraVendedor2"), [this] { TCamposCabecalhoDigEmNf(*motor_).MostraVendedor2Exit(); });
    auto* tipoVenda = static_cast<QComboBox*>(controle(QStringLiteral("MostraTipoVenda")));
    connect(tipoVenda, &QComboBox::activated, this,
            [this] { protegido([this] { TCamposCabecalhoDigEmNf(*motor_).MostraTipoVendaClick(); }); });
    // The list opens by itself only if the engine asks for it, there is something to show, the
    // control is visible and the list is not open already. The last test matters because opening
    // or closing a list can itself move the focus and bring the control here again.
    entradas_.insert(QStringLiteral("MostraTipoVenda"), [this, tipoVenda] {
        if (TCamposCabecalhoDigEmNf(*motor_).MostraTipoVendaEnter() && tipoVenda->count() > 0 && tipoVenda->isVisible()
            && !tipoVenda->view()->isVisible())
            tipoVenda->showPopup();
    });
}

void TFDigEmNf::ligarEventosCabecalho()
{
    TCabecalhoDigEmNf& cab = motor_->Cabecalho();
    // Codes and lookups update each other without a loop because different signals are used.
    // Typing a seller code sends textChanged, and the engine moves the lookup, which sends no
    // activated signal. Picking a name in the lookup sends activated, the engine writes the code,
    // and that write sends textChanged once more. Connecting the lists to currentIndexChanged
    // instead would let the two sides call each other.
    TGravacaoCabecalhoDigEmNf& gravacao = motor_->GravacaoCab();
    // Each change of a header code keeps its digits and moves its lookup.
    for (const auto& [nome, acao] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"CodOper", [&cab] { cab.CodOperChange(); }},
             {"CodCliente", [&gravacao] { gravacao.CodClienteChange(); }},
             {"CodVendedor", [&cab] { cab.CodVendedorChange(); }},
             {"CodVendedor2", [&cab] { cab.CodVendedor2Change(); }},
             {"CodTranspt", [&cab] { cab.CodTransptChange(); }},
             {"CodPrazo", [&cab] { cab.CodPrazoChange(); }},
             {"TipoVenda", [&cab] { cab.TipoVendaChange(); }},
             {"Observacao", [&cab] { cab.ObservacaoChange(); }}})
        connect(static_cast<QLineEdit*>(controle(QLatin1String(nome))), &QLineEdit::textChanged, this,
                [this, acao] { protegido(acao); });

    // A choice in a lookup becomes the header's code.
    for (const auto& [nome, acao] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"MostraOperacao",
              [this, &gravacao] {
                  // At this point the list already shows the new entry, so reading it through the
                  // view gives the operation just chosen and not the previous one.
                  gravacao.DsCdOpercDataChange(motor_->Visao().Texto(QStringLiteral("MostraOperacao")));
              }},
             {"MostraVendedor", [&gravacao] { gravacao.MostraVendedorClick(); }},
             {"MostraVendedor2", [&gravacao] { gravacao.MostraVendedor2Click(); }},
             {"MostraTransportadora", [&cab] { cab.MostraTransportadoraClick(); }},
             {"MostraPrazo", [&cab] { cab.MostraPrazoClick(); }}})
        connect(static_cast<QComboBox*>(controle(QLatin1String(nome))), &QComboBox::activated, this,
                [this, acao] { protegido(acao); });

    // Entered with Enter and no code typed, a lookup drops its list down.
    for (const auto& [nome, entrada] : std::initializer_list<std::pair<const char*, std::function<bool()>>>{
             {"MostraOperacao", [&cab] { return cab.MostraOperacaoEnter(); }},
             {"MostraVendedor", [&cab] { return cab.MostraVendedorEnter(); }},
             {"MostraVendedor2", [&cab] { return cab.MostraVendedor2Enter(); }},
             {"MostraTransportadora", [&cab] { return cab.MostraTransportadoraEnter(); }},
             {"MostraPrazo", [&cab] { return cab.MostraPrazoEnter(); }}}) {
        auto* lista = static_cast<QComboBox*>(controle(QLatin1String(nome)));
        entradas_.insert(QLatin1String(nome), [lista, entrada] {
            // The engine is asked first, so whatever the Enter method does happens even when the
            // list is empty or hidden and nothing drops down. The tests on the list only decide
            // whether to open it.
            if (entrada() && lista->count() > 0 && lista->isVisible() && !lista->view()->isVisible())
                lista->showPopup();
        });
    }

    // Leaving the lookup runs the same exit as leaving the code field, so the operation is checked
    // whichever of the two the clerk went through.
    saidas_.insert(QStringLiteral("MostraOperacao"), [&cab] { cab.CodOperExit(); });
    saidas_.insert(QStringLiteral("MostraPrazo"), [&cab] { cab.MostraPrazoExit(); });
    saidas_.insert(QStringLiteral("CodVendedor2"), [this] { TCamposCabecalhoDigEmNf(*motor_).CodVendedor2Exit(); });
    // Code field and list share one exit here too, so moving from one to the other already runs
    // it. The exit has to bear being run twice for the same value.
    for (const char* nome : {"TipoVenda", "MostraTipoVenda"})
        saidas_.insert(QLatin1String(nome), [this] { TCamposCabecalhoDigEmNf(*motor_).TipoVendaExit(); });

    for (const auto& [nome, acao] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"BtObs", [&cab] { cab.BtObsClick(); }},
             {"btPedVend", [&cab] { cab.btPedVendClick(); }},
             {"sbInformacaoPrazo", [&cab] { cab.sbInformacaoPrazoClick(); }}})
        connect(static_cast<QAbstractButton*>(controle(QLatin1String(nome))), &QAbstractButton::clicked, this,
                [this, acao] { protegido(acao); });
}

void TFDigEmNf::ligarSaidasCampos()
{
    // The exits of the fields, run as the focus leaves them; the last key
    // (Enter or not) is the one the base form recorded.
    TRegrasItemDigEmNf& regras = motor_->RegrasItem();
    // From here on the maps tie each field to the rule that runs as it is left or entered. Nothing
    // runs now: focoMudou looks the function up later and calls it inside protegido, so a rule can
    // reject a value by raising an exception, and the clerk sees its text.
    saidas_.insert(QStringLiteral("DescontoPerc"), [&regras] { regras.Descontos().DescontoPercExit(); });
    saidas_.insert(QStringLiteral("DescontoVlr"), [&regras] { regras.Descontos().DescontoVlrExit(); });
    saidas_.insert(QStringLiteral("DescPerc"), [&regras] { regras.Descontos().DescPercExit(); });
    saidas_.insert(QStringLiteral("Unidade"), [&regras] { regras.Precos().UnidadeExit(); });
    saidas_.insert(QStringLiteral("ComboGrade"), [&regras] { regras.Grades().ComboGradeExit(); });
    entradas_.insert(QStringLiteral("ComboGrade"), [this] {
        // The grade list drops down as the field is entered, its first
        // entry chosen when none is.
        auto* combo = static_cast<QComboBox*>(controle(QStringLiteral("ComboGrade")));
        // With no grades there is nothing to choose, and leaving here avoids both selecting an
        // entry that does not exist and opening an empty list.
        if (combo->count() == 0)
            return;
        if (combo->currentIndex() < 0)
            combo->setCurrentIndex(0);
        if (combo->isVisible() && !combo->view()->isVisible())
            combo->showPopup();
    });
    for (const char* nome : {"Lista1", "Lista2"}) {
        const QString lista = QString::fromLatin1(nome);
        // One method serves both lists, so the name of the list left goes along. A double click in
        // the list takes another route, ListaEscolhida, and does not wait for the focus to leave.
        saidas_.insert(lista, [&regras, lista] { regras.Grades().Lista1Exit(lista); });
        connect(static_cast<QListWidget*>(controle(lista)), &QListWidget::itemDoubleClicked, this,
                [this, lista] { protegido([this, lista] { motor_->RegrasItem().Grades().ListaEscolhida(lista); }); });
    }
    entradas_.insert(QStringLiteral("PrecoNf"), [&regras] { regras.Precos().PrecoNfEnter(); });
    TCabecalhoDigEmNf& cab = motor_->Cabecalho();
    saidas_.insert(QStringLiteral("CodOper"), [&cab] { cab.CodOperExit(); });
    saidas_.insert(QStringLiteral("DataPedido"), [&cab] { cab.DataPedidoExit(); });
    saidas_.insert(QStringLiteral("CodPedido"), [&cab] { cab.CodPedidoExit(); });
    saidas_.insert(QStringLiteral("CodCliente"), [&cab] { cab.CodClienteExit(); });
    saidas_.insert(QStringLiteral("CodVendedor"), [&cab] { cab.CodVendedorExit(); });
    saidas_.insert(QStringLiteral("CodPrazo"), [&cab] { cab.CodPrazoExit(); });
    saidas_.insert(QStringLiteral("CodTranspt"), [&cab] { cab.CodTransptExit(); });
    TItensDigEmNf& itens = motor_->Itens();
    saidas_.insert(QStringLiteral("CodProd"), [&itens] { itens.CodProdExit(); });
    // The quantity has a rule on both sides: QuantidadeEnter runs when the focus arrives and
    // QuantidadeExit when it leaves. Coming from the product field, CodProdExit runs before
    // QuantidadeEnter.
    entradas_.insert(QStringLiteral("Quantidade"), [&itens] { itens.QuantidadeEnter(); });
    saidas_.insert(QStringLiteral("Quantidade"), [&itens] { itens.QuantidadeExit(); });
    saidas_.insert(QStringLiteral("PrecoNf"), [&itens] { itens.PrecoNfExit(); });
    saidas_.insert(QStringLiteral("DescVlr"), [&itens] { itens.DescVlrExit(); });
    saidas_.insert(QStringLiteral("AliqIcm"), [&itens] { itens.AliqIcmExit(); });
    saidas_.insert(QStringLiteral("BaseIcm"), [&itens] { itens.BaseIcmExit(); });
    TImpostosItemDigEmNf& impostos = motor_->ImpostosItem();
    saidas_.insert(QStringLiteral("CT"), [&impostos] { impostos.CTExit(); });
    saidas_.insert(QStringLiteral("CFOPItens"), [&impostos] { impostos.CFOPItensExit(); });
    saidas_.insert(QStringLiteral("CodCsosn"), [&impostos] { impostos.CodCsosnExit(); });
    saidas_.insert(QStringLiteral("DescLivre"), [this] { motor_->GravacaoItem().DescLivreExit(); });
    saidas_.insert(QStringLiteral("CodProdAgrup"), [this] { motor_->GravacaoItem().CodProdAgrupExit(); });
    // The grouped product has two rules that run at different times: this one at every change of
    // the text, and the exit registered above once, when the field is left.
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("CodProdAgrup"))), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->GravacaoItem().CodProdAgrupChange(); }); });
    TChecagensDevolucaoDigEmNf& devolucao = motor_->Devolucao();
    // The type of the returned order can be typed as a code or picked from the list, and either
    // way it is checked by the same exit.
    for (const char* c : {"TipoPedidoDevol", "MostraTipoPedidoDevol"})
        saidas_.insert(QLatin1String(c), [&devolucao] { devolucao.TipoPedidoDevolExit(); });
    saidas_.insert(QStringLiteral("CodPedidoDevol"), [&devolucao] { devolucao.CodPedidoDevolExit(); });
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("TipoPedidoDevol"))), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->Devolucao().TipoPedidoDevolChange(); }); });
    // The source invoice's series and the four credit fields below build their helper object anew
    // at each exit, so anything that must last between two fields has to be kept in the engine or
    // on the screen.
    saidas_.insert(QStringLiteral("edSerieNfOrigem"), [this] { TNotaOrigemDigEmNf(*motor_).edSerieNfOrigemExit(); });
    saidas_.insert(QStringLiteral("edtVlrCreditoICMS"), [this] { TCreditoIcmsDigEmNf(*motor_).edtVlrCreditoICMSExit(); });
    saidas_.insert(QStringLiteral("edtDescricao"), [this] { TCreditoIcmsDigEmNf(*motor_).edtDescricaoExit(); });
    saidas_.insert(QStringLiteral("edtObsFiscal"), [this] { TCreditoIcmsDigEmNf(*motor_).edtObsFiscalExit(); });
    saidas_.insert(QStringLiteral("edtCodAjusteSPED"), [this] { TCreditoIcmsDigEmNf(*motor_).edtCodAjusteSPEDExit(); });
    TTributosItemDigEmNf& tributos = motor_->Tributos();
    saidas_.insert(QStringLiteral("AliqIpi"), [&tributos] { tributos.AliqIpiExit(); });
    saidas_.insert(QStringLiteral("ValorIPI"), [&tributos] { tributos.ValorIPIExit(); });
    saidas_.insert(QStringLiteral("edtCstIpi"), [&tributos] { tributos.edtCstIpiExit(); });
    saidas_.insert(QStringLiteral("EdtCodFCI"), [&tributos] { tributos.EdtCodFCIExit(); });
    saidas_.insert(QStringLiteral("edtCodCNAE"), [&tributos] { tributos.edtCodCNAEExit(); });
    saidas_.insert(QStringLiteral("MostraCNAE"), [&tributos] { tributos.MostraCNAEExit(); });
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("edtCodCNAE"))), &QLineEdit::textChanged, this,
            [this] { motor_->Tributos().edtCodCNAEChange(); });
    ligarListasETributos(tributos);
}

void TFDigEmNf::ligarListasETributos(TTributosItemDigEmNf& tributos)
{
    // Lookup lists: a choice goes into the code field and, unless made
    // with the keys, the focus moves on; entered with Enter and no code,
    // the list drops down.
    for (const auto& [nome, escolha, entrada] :
         std::initializer_list<std::tuple<const char*, std::function<bool()>, std::function<bool()>>>{
             {"MostraTipoPedidoDevol", [this] { return motor_->Devolucao().MostraTipoPedidoDevolClick(); },
              [this] { return motor_->Devolucao().MostraTipoPedidoDevolEnter(); }},
             {"MostraCNAE", [this] { return motor_->Tributos().MostraCNAEClick(); },
              [this] { return motor_->Tributos().MostraCNAEEnter(); }}}) {
        auto* lista = static_cast<QComboBox*>(controle(QLatin1String(nome)));
        // The boolean returned by the choice says whether the focus should move on. After a choice
        // that answers true, FocaProximo leaves the list, focoMudou sees the change and runs the
        // list's exit, so the chosen value is checked at once. An answer of false keeps the focus
        // in the list.
        connect(lista, &QComboBox::activated, this, [this, escolha] {
            protegido([this, escolha] {
                if (escolha())
                    FocaProximo(true);
            });
        });
        entradas_.insert(QLatin1String(nome), [lista, entrada] {
            if (entrada() && lista->count() > 0 && lista->isVisible() && !lista->view()->isVisible())
                lista->showPopup();
        });
    }
    // The relief flag follows the CST and the ICMS figures; any change of
    // the flag forgets the motive.
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("CT"))), &QLineEdit::textChanged, this,
            [this] { protegido([this] { motor_->Tributos().CTChange(); }); });
    // The rate and the base run the same test of the ICMS relief at every change, including those
    // the engine makes while it calculates or shows an item. The method therefore has to cope with
    // half-typed figures and with one of the two fields still holding an old value.
    for (const char* nome : {"AliqIcm", "BaseIcm"})
        connect(static_cast<QLineEdit*>(controle(QLatin1String(nome))), &QLineEdit::textChanged, this,
                [this] { protegido([this] { motor_->Tributos().PVerificaIcmsDesonerado(); }); });
    // Here toggled is used and not clicked, because the flag is also changed by the program and
    // the motive has to be dropped in that case too. It comes only when the state really changes:
    // setting a ticked box to ticked again sends nothing.
    connect(static_cast<QCheckBox*>(controle(QStringLiteral("chkIcmsDesonerado"))), &QCheckBox::toggled, this,
            [this] { motor_->Tributos().chkIcmsDesoneradoClick(); });
    connect(static_cast<QLineEdit*>(controle(QStringLiteral("edtCstIpi"))), &QLineEdit::textChanged, this,
            [this] { motor_->Tributos().edtCstIpiChange(); });
    saidas_.insert(QStringLiteral("CSTPis"), [&tributos] { tributos.CSTPisExit(); });
    saidas_.insert(QStringLiteral("AliqPis"), [&tributos] { tributos.AliqPisExit(); });
    saidas_.insert(QStringLiteral("CSTCofins"), [&tributos] { tributos.CSTCofinsExit(); });
    saidas_.insert(QStringLiteral("AliqCofins"), [&tributos] { tributos.AliqCofinsExit(); });
    // The four PIS and COFINS fields share one entry rule, though each has an exit of its own.
    for (const char* c : {"CSTPis", "AliqPis", "CSTCofins", "AliqCofins"})
        entradas_.insert(QLatin1String(c), [&tributos] { tributos.PisCofinsEnter(); });
    saidas_.insert(QStringLiteral("VlrIcmsST"), [&tributos] { tributos.VlrIcmsSTExit(); });
    // The unit weight runs the exit named after the ST base, and below, the total weight and the
    // MVA percentage run the one named after the ST rate. A change to BaseSTExit or AliqIcmsSTExit
    // thus affects fields their names do not mention.
    for (const char* c : {"BaseST", "edtPesoUnit"})
        saidas_.insert(QLatin1String(c), [&tributos] { tributos.BaseSTExit(); });
    for (const char* c : {"AliqIcmsST", "edtPesoTotal", "edtPercMVA"})
        saidas_.insert(QLatin1String(c), [&tributos] { tributos.AliqIcmsSTExit(); });
    saidas_.insert(QStringLiteral("AliqISS"), [&tributos] { tributos.AliqISSExit(); });
    saidas_.insert(QStringLiteral("edtCFPS"), [&tributos] { tributos.edtCFPSExit(); });
    saidas_.insert(QStringLiteral("edtQtdAdic"), [&tributos] { tributos.edtQtdAdicExit(); });
    saidas_.insert(QStringLiteral("EdPedidoCompra"), [&tributos] { tributos.EdPedidoCompraExit(); });
    saidas_.insert(QStringLiteral("EdLinhaPedidoCompra"), [&tributos] { tributos.EdLinhaPedidoCompraExit(); });
}

void TFDigEmNf::ligarGrades(TQuadroDigEmNf& q)
{
    connect(gridPedidoC_, &QTableView::doubleClicked, this, [this, &q](const QModelIndex& Indice) {
        // The engine's method takes no row, so the position has to be stored before it is called.
        // For the orders it is kept in Quadro, for the items in the Itens room.
        q.DefinirLinhaPedido(Indice.row());
        protegido([&q] { q.GridPedidoCDblClick(); });
    });
    connect(gridPedidoI_, &QTableView::doubleClicked, this, [this, &q](const QModelIndex& Indice) {
        motor_->Itens().DefinirPosicaoItem(Indice.row());
        protegido([&q] { q.GridPedidoIDblClick(); });
    });
}

// What a click, a key or an exit runs: a failure is shown to the clerk
// and the form stays as the failed step left it.
void TFDigEmNf::protegido(const std::function<void()>& Acao)
{
    // Only exceptions derived from std::exception are caught; others pass through. Nothing is
    // undone and nothing is returned, so a caller that wants a result sets its variable
    // beforehand, and on failure that starting value stands. In Abrir it is false, so a failed
    // start counts as not opened.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

QWidget* TFDigEmNf::controle(const QString& Nome) const { return controles_.Controle(Nome); }

// --- IVisaoDigEmNf -------------------------------------------------------------

void TFDigEmNf::Mostrar(const QString& Controle, bool Sim)
{
    // The name may belong to a menu action, which is no widget and has no position, so the grid
    // step is skipped for it. For a grid about to be shown, the rectangle is worked out again
    // first, since the item section may have moved since the last resize, and the grid is lifted
    // above the controls it covers. The registry then does the showing or hiding for actions and
    // widgets alike.
    if (!controles_.Acao(Controle)) {
        QWidget* w = controle(Controle);
        if (Sim && (w == gridPedidoC_ || w == gridPedidoI_)) {
            posicionaGrades();
            w->raise();
        }
    }
    controles_.Mostrar(Controle, Sim);
}

QString TFDigEmNf::nomeControle(QWidget* W) const { return controles_.NomeDe(W, this); }

QString TFDigEmNf::Painel(int Indice) const
{
    // Valid positions are 0, 1 and 2. Reading any other, such as -1 or 3, gives an empty text, and
    // DefinirPainel ignores a write there, so a wrong index does no harm to memory but also gives
    // no sign.
    return Indice >= 0 && Indice < 3 ? paineis_[Indice]->text() : QString();
}

void TFDigEmNf::DefinirPainel(int Indice, const QString& Texto)
{
    if (Indice >= 0 && Indice < 3)
        paineis_[Indice]->setText(Texto);
}

void TFDigEmNf::DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    controles_.DefinirLista(Controle, CodigosDescricoes);
}

void TFDigEmNf::AtualizarGrades()
{
    // The rows are removed and not the whole model cleared, because clear() would also drop the
    // column titles set in montarRodape. The model owns the items added to it, so removing the
    // rows frees them.
    modeloPedidoC_->removeRows(0, modeloPedidoC_->rowCount());
    // The engine holds one selected header at most, so this grid has one row, or none when no
    // order is selected. Figures are written with two decimals and a point, whatever the system's
    // language: 1234.5 appears as "1234.50".
    if (const auto& c = motor_->PedidoC())
        modeloPedidoC_->appendRow({new QStandardItem(c->GetCodpedido()),
                                   new QStandardItem(c->GetDatapedido().toString(QStringLiteral("dd/MM/yyyy"))),
                                   new QStandardItem(c->GetCodcliente()), new QStandardItem(c->GetCodoper()),
                                   new QStandardItem(QString::number(c->GetTotalpedido(), 'f', 2))});
    // Items are added in the order of PedidoI, which makes the row number equal to the position in
    // that list. The double click and the keys of the grid hand their row to DefinirPosicaoItem on
    // this basis, so sorting or filtering the grid alone would select the wrong item. Quantities
    // use the default format of up to six significant digits: 12.5 appears as "12.5" and 3 as "3".
    modeloPedidoI_->removeRows(0, modeloPedidoI_->rowCount());
    for (const TPedidoi& i : motor_->PedidoI())
        modeloPedidoI_->appendRow({new QStandardItem(i.GetCodprod()), new QStandardItem(i.GetCodgrade()),
                                   new QStandardItem(QString::number(i.GetQuantidade())),
                                   new QStandardItem(QString::number(i.GetPrecounit(), 'f', 2)),
                                   new QStandardItem(QString::number(i.GetDescontovlr(), 'f', 2)),
                                   new QStandardItem(QString::number(i.GetAliqipi(), 'f', 2)),
                                   new QStandardItem(QString::number(i.GetAliqicm(), 'f', 2)),
                                   new QStandardItem(QString::number(i.GetBaseicm(), 'f', 2)),
                                   new QStandardItem(QString::number(i.GetAliqiss(), 'f', 2)),
                                   new QStandardItem(i.GetCfop()),
                                   new QStandardItem(QString::number(i.GetTotalitem(), 'f', 2))});
    // Removing the rows also dropped the selection, so it is set again from the engine's position.
    // The range test covers the cases where that position is negative or the grid has just become
    // empty: position 0 with no header selects nothing.
    if (motor_->Quadro().LinhaPedido() >= 0 && motor_->Quadro().LinhaPedido() < modeloPedidoC_->rowCount())
        gridPedidoC_->selectRow(motor_->Quadro().LinhaPedido());
}

void TFDigEmNf::posicionaGrades()
{
    // The order grid covers the whole form and the item grid just the item section. The section's
    // geometry can be used as it is because box and grid are both placed in the form's
    // coordinates.
    gridPedidoC_->setGeometry(rect());
    gridPedidoI_->setGeometry(gbItems_->geometry());
}

void TFDigEmNf::resizeEvent(QResizeEvent* Evento)
{
    TFrmChildBasico::resizeEvent(Evento);
    // The grids are in no layout, so nothing else makes them follow a change of the window's size.
    posicionaGrades();
}

// --- keys -----------------------------------------------------------------------

bool TFDigEmNf::FormKeyDown(QKeyEvent* Evento)
{
    // Keys wait while the window closes, the header is shown or another
    // key is still at work (a message it opened, say).
    if (motor_->Quadro().FormFechando() || motor_->GravacaoCab().MostrandoCabecalho() || tratandoTecla_)
        return true;
    // Marks a key as being handled. If the handler opens a message, keys arriving at this form
    // meanwhile meet the test above and are swallowed, instead of starting a second operation
    // inside the first.
    tratandoTecla_ = true;
    // The destructor resets the flag on each of the many ways out of this method, an exception
    // included. It holds a reference to the member, so it is the form's own flag that changes;
    // were it left set, the form would accept no more keys.
    struct Fim {
        bool& b;
        ~Fim() { b = false; }
    } fim{tratandoTecla_};
    // The key is recorded before anything reacts to it, because the steps below read it back from
    // Quadro, and a field left by this key may need to know whether it was Enter. Early returns
    // come after this line, so they do not lose it.
    motor_->Quadro().DefinirUltimaTecla(CodigoTecla(Evento));
    // The button's caption mentions Alt+D but has no "&" letter, so the shortcut is made here. It
    // counts only while the item section is enabled and not hidden and the button itself is
    // enabled; otherwise the key goes on to the tests below. Clicar presses the button, so the
    // same guarded action runs as with the mouse. Alt must be the sole modifier.
    if (Evento->key() == Qt::Key_D && Evento->modifiers() == Qt::AltModifier) {
        QWidget* diferimento = controle(QStringLiteral("btnICMSDiferim"));
        if (gbItems_->isEnabled() && !gbItems_->isHidden() && diferimento->isEnabled()) {
            Clicar(QStringLiteral("btnICMSDiferim"));
            return true;
        }
    }
    // The client's purchase-order number is pasted as the clipboard holds
    // it (the typing filter does not apply) and copied from its selection.
    if (Focado() == QLatin1String("EdPedidoCompra")
        && (Evento->matches(QKeySequence::Paste) || Evento->matches(QKeySequence::Copy))) {
        auto* campo = static_cast<QLineEdit*>(controle(QStringLiteral("EdPedidoCompra")));
        QClipboard* area = QGuiApplication::clipboard();
        if (Evento->matches(QKeySequence::Paste)) {
            if (!area) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possivel colar o texto."));
            } else {
                // The new text is put together by hand because setText passes by the field's
                // validator, which an ordinary paste would not. The selection is replaced as
                // usual: with "AB12CD" and "12" selected, the insertion point becomes 2 and the
                // text "ABCD"; pasting "X-9" gives "ABX-9CD". selectionStart is used because the
                // cursor may stand at either end of the selection.
                QString texto = campo->text();
                int cursor = campo->cursorPosition();
                if (campo->hasSelectedText()) {
                    cursor = campo->selectionStart();
                    texto.remove(cursor, campo->selectedText().size());
                }
                const QString colado = area->text();
                campo->setText(texto.insert(cursor, colado));
                // setText leaves the cursor at the end, so it is put back just after the pasted
                // part: in the example above at 2 + 3 = 5, between "9" and "C".
                campo->setCursorPosition(cursor + colado.size());
            }
        } else if (!area) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível copiar o texto."));
        } else {
            area->setText(campo->selectedText());
        }
        campo->setFocus();
        // Reports the key as used, so the field does not process the same paste or copy a second
        // time.
        return true;
    }
    // Of the item's discount value and percentage, the one typed last rules.
    if (!Evento->text().isEmpty()) {
        // Keys that produce no character, such as the arrows, do not get this far, since moving
        // the cursor is not typing. For the two discount fields the character itself is passed on
        // and the engine judges it.
        const QString foco = Focado();
        const QChar c = Evento->text().at(0);
        if (foco == QLatin1String("DescVlr"))
            protegido([this, c] { motor_->RegrasItem().Descontos().DescVlrKeyPress(c); });
        else if (foco == QLatin1String("DescPerc"))
            protegido([this, c] { motor_->RegrasItem().Descontos().DescPercKeyPress(c); });
        // Of the item's IPI rate and value, the one typed last drives the
        // other.
        else if ((foco == QLatin1String("AliqIpi") || foco == QLatin1String("ValorIPI"))
                 && (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QChar(8))) {
            // The outer test lets through digits, point, comma and backspace only. Tab and Enter
            // also carry a character, and without the test, merely walking through the two IPI
            // fields would change which of them drives the other.
            if (foco == QLatin1String("AliqIpi"))
                motor_->Tributos().AliqIpiKeyPress();
            else
                motor_->Tributos().ValorIPIKeyPress();
        }
    }
    // The code is read back from Quadro, in the numbering CodigoTecla gave it, so it can be
    // compared with VK_RETURN and passed on to the engine.
    const int tecla = motor_->Quadro().UltimaTecla();
    if (focusWidget() == gridPedidoI_ && (tecla == VK_RETURN || tecla == 46)) {
        // The position is stored before the key is handled, as GridPedidoIKeyDown receives the key
        // and not the row. A grid without a current row gives -1, so the engine has to accept that
        // value as "no item".
        motor_->Itens().DefinirPosicaoItem(gridPedidoI_->currentIndex().row());
        protegido([this, tecla] { motor_->Quadro().GridPedidoIKeyDown(tecla); });
        return true;
    }
    // While a list is dropped down, the page keys belong to it and are left alone. Otherwise the
    // engine receives 33 for Page Up and 34 for Page Down and says whether it used the key. If it
    // fails, the variable keeps its false and the key counts as unused.
    if ((Evento->key() == Qt::Key_PageUp || Evento->key() == Qt::Key_PageDown) && !ListaAberta()) {
        bool usada = false;
        protegido([&] { usada = motor_->Quadro().TeclaPagina(Evento->key() == Qt::Key_PageUp ? 33 : 34); });
        return usada;
    }
    return TFrmChildBasico::FormKeyDown(Evento);
}

bool TFDigEmNf::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The recorded key lasts only while it is held down. An exit caused by a later mouse click
    // then finds 0, and not the Enter that was pressed some time before, so rules that depend on
    // Enter do not run by mistake.
    if (Evento->type() == QEvent::KeyRelease)
        motor_->Quadro().DefinirUltimaTecla(0);
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFDigEmNf::teclaFuncao(int& Tecla)
{
    // The method answers true whether or not the engine used the key; the difference is in Tecla,
    // which becomes 0 when it did. If the operation fails, the message is shown and Tecla is not
    // cleared here.
    bool usada = false;
    protegido([&] { usada = motor_->Quadro().TeclaFuncao(Tecla); });
    if (usada)
        Tecla = 0;
    return true;
}

// The keys F2 to F10 share one path, and the code in Tecla tells the engine which was pressed. A
// new meaning for one of them belongs in TQuadroDigEmNf::TeclaFuncao and not here.
bool TFDigEmNf::TeclaF2(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF3(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF4(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF5(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF6(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF7(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF8(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF9(int& Tecla) { return teclaFuncao(Tecla); }
bool TFDigEmNf::TeclaF10(int& Tecla) { return teclaFuncao(Tecla); }

bool TFDigEmNf::TeclaEsc(int& Tecla)
{
    // Esc is used up at once, whatever follows. While an order search is running it does nothing
    // more.
    Tecla = 0;
    if (motor_->Quadro().PesquisandoPedido())
        return true;
    // A dropped list is closed first; a lookup's code is cleared with it.
    if (ListaAberta()) {
        // The result of the cast is used without a test, which relies on ListaAberta being true
        // only while a combo box has the focus.
        auto* combo = qobject_cast<QComboBox*>(focusWidget());
        combo->hidePopup();
        // Names the field that receives the focus after Esc in a dropped list. From
        // MostraVendedor, CodVendedor is emptied and focused, so the clerk can type the code
        // again. The grade list is the exception: it loses its own choice, and the product code is
        // focused but kept. A list missing from the table, such as MostraPrazo, is just closed.
        static const QHash<QString, QString> codigos{
            {QStringLiteral("MostraOperacao"), QStringLiteral("CodOper")},
            {QStringLiteral("MostraTipoPedidoDevol"), QStringLiteral("TipoPedidoDevol")},
            {QStringLiteral("MostraVendedor"), QStringLiteral("CodVendedor")},
            {QStringLiteral("MostraVendedor2"), QStringLiteral("CodVendedor2")},
            {QStringLiteral("MostraTransportadora"), QStringLiteral("CodTranspt")},
            {QStringLiteral("Unidade"), QStringLiteral("Unidade")},
            {QStringLiteral("ComboGrade"), QStringLiteral("CodProd")},
        };
        const QString nome = combo->objectName();
        if (codigos.contains(nome)) {
            if (nome == QLatin1String("ComboGrade"))
                combo->setCurrentIndex(-1);
            else
                DefinirTexto(codigos.value(nome), QString());
            Focar(codigos.value(nome));
        }
        return true;
    }
    // Starts as "nothing", so an Esc whose handling fails shows its message and does not close the
    // window. Closing is left to this form because the engine can only ask for it.
    auto resultado = TQuadroDigEmNf::TResultadoEsc::Nada;
    protegido([&] { resultado = motor_->Quadro().TeclaEsc(); });
    if (resultado == TQuadroDigEmNf::TResultadoEsc::FecharJanela)
        Fechar();
    return true;
}

bool TFDigEmNf::TeclaEnter(int& Tecla)
{
    // Enter is swallowed while an order search is running, so it cannot leave a field or choose a
    // row in the middle of it.
    if (motor_->Quadro().PesquisandoPedido()) {
        Tecla = 0;
        return true;
    }
    // In the order grid, Enter chooses the row. It is stored first, because the engine's method
    // takes no argument, and the base form is not called, so the key does not also get the base's
    // own treatment. Enter in the item grid is dealt with earlier, in FormKeyDown.
    if (focusWidget() == gridPedidoC_) {
        motor_->Quadro().DefinirLinhaPedido(gridPedidoC_->currentIndex().row());
        protegido([this] { motor_->Quadro().GridPedidoCEnter(); });
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaEnter(Tecla);
}

bool TFDigEmNf::TeclaAcima(int& Tecla)
{
    // The engine has the first word on the Up key. If it does not use it, or fails, the key goes
    // on to the base form unchanged.
    bool usada = false;
    protegido([&] { usada = motor_->Quadro().TeclaAcima(); });
    if (usada) {
        Tecla = 0;
        return true;
    }
    return TFrmChildBasico::TeclaAcima(Tecla);
}

void TFDigEmNf::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // While the window closes, the focus still moves from control to control. Without this test
    // those moves would run field rules and show messages about a document already left.
    if (motor_->Quadro().FormFechando())
        return;
    // Both widgets are first turned into the control they stand for. If both give the same name,
    // the focus only moved within one control, and neither its exit nor its entry runs.
    Antes = FControleDoFoco(Antes);
    Depois = FControleDoFoco(Depois);
    // A widget outside this form gets an empty name. Going from CodProd to another window
    // therefore still runs the exit of CodProd, and coming back into a field runs its entry, while
    // a move between two outside widgets gives two empty names and stops here.
    const QString saiu = Antes && isAncestorOf(Antes) ? nomeControle(Antes) : QString();
    const QString entrou = Depois && isAncestorOf(Depois) ? nomeControle(Depois) : QString();
    if (saiu == entrou)
        return;
    // A name without a rule yields an empty function, which tests as false. The exit runs before
    // the entry: from CodProd to Quantidade, CodProdExit comes first and QuantidadeEnter second.
    // If the exit itself moves the focus, this method is entered again before it returns, and
    // afterwards the entry still runs for the control named above, even though the focus may be
    // elsewhere by then.
    if (auto saida = saidas_.value(saiu))
        protegido(saida);
    if (auto entrada = entradas_.value(entrou))
        protegido(entrada);
}

bool TFDigEmNf::Abrir()
{
    bool aberto = false;
    protegido([&] { aberto = motor_->GravacaoCab().FormCreate(); });
    return aberto;
}

bool TFDigEmNf::event(QEvent* Evento)
{
    // The base form handles the event first and its answer is the one returned. The test of motor_
    // is needed because events can reach this method before the constructor has made the engine.
    // FormActivate runs at every activation, so also after a message box or another window gives
    // the focus back.
    const bool r = TFrmChildBasico::event(Evento);
    if (Evento->type() == QEvent::WindowActivate && motor_)
        protegido([this] { motor_->GravacaoCab().FormActivate(); });
    return r;
}

void TFDigEmNf::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    // Runs each time the form is shown and not just the first time, so FormShow has to bear
    // repetition.
    protegido([this] { motor_->GravacaoCab().FormShow(); });
}

void TFDigEmNf::closeEvent(QCloseEvent* Evento)
{
    // Two checks must agree, in this order: first whether the document may be left, then
    // FormClose. The second is not run if the first refuses, and the first is skipped when the
    // exit button has already made it. If a check throws, pode keeps the value it had, which is
    // true at that point, so the message is shown and the closing goes on.
    bool pode = true;
    if (!motor_->Quadro().FormFechando())
        protegido([&] { pode = motor_->Quadro().PodeSairDoDocumento(); });
    if (pode)
        protegido([&] { pode = motor_->GravacaoCab().FormClose(); });
    if (!pode) {
        // Ignoring the event is what keeps a Qt window open; returning alone would let it close.
        Evento->ignore();
        return;
    }
    // Set only after both checks have agreed, so a refused closing does not set it here. From now
    // on focoMudou and FormKeyDown do nothing, which covers the focus changes the closing itself
    // causes.
    motor_->Quadro().DefinirFormFechando(true);
    TFrmChildBasico::closeEvent(Evento);
}
