/*
 * Drives the command side of the invoice entry form: which buttons and fields are open, what the
 * header, item and keyboard commands may do to the shown order, and when the clerk may leave it.
 * The state is a header mode letter, an item mode letter and emItens_, which tells whether the
 * clerk is in the items. A header command runs its checks, sets the mode and lets PExecutaOpcaoCab
 * prepare the fields; HabilitaOpcaoCab gives the mode buttons back when the order is shown again
 * or the mode is cancelled. Item commands set opcaoItem_ before calling the neighbour callbacks,
 * which receive no mode as argument. Commands that replace the shown order ask PodeSairDoDocumento
 * first, because leaving can delete an unbilled order.
 */
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/commands/consultas_faturamento_dig_em_nf.h"
#include "invoicing/entryform/header/utilitarios_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/credito_icms_dig_em_nf.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/grades_item_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/documentos_origem_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/tributos_item_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/dav/documento_dav.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

namespace {

// Order type passed whenever an order is read here by its number. The search dialog and the
// neighbour searches give back a number, and this constant completes the key.
const QString kTipoPedido = QStringLiteral("51");

// The header's fields with their lookups and include buttons.
const QStringList& camposCab()
{
    // Used only to close the header. Opening goes through the neighbour PHabilitaCamposCab, so a
    // header field added to the form but left out of this list would stay open for typing when
    // PCamposNaoEnabledCab closes the others.
    static const QStringList c{
        QStringLiteral("CodOper"),         QStringLiteral("MostraOperacao"),     QStringLiteral("CodPedido"),
        QStringLiteral("DataPedido"),      QStringLiteral("PedidoCliente"),      QStringLiteral("CodCliente"),
        QStringLiteral("MostraCliente"),   QStringLiteral("BtIncluirCliente"),   QStringLiteral("TipoPedidoDevol"),
        QStringLiteral("MostraTipoPedidoDevol"), QStringLiteral("CodPedidoDevol"), QStringLiteral("CodPrazo"),
        QStringLiteral("MostraPrazo"),     QStringLiteral("BtIncluirPrazo"),     QStringLiteral("chkTodosServMesmoMunic"),
        QStringLiteral("CodVendedor"),     QStringLiteral("MostraVendedor"),     QStringLiteral("BtIncluirVendedor"),
        QStringLiteral("Comissao"),        QStringLiteral("CodVendedor2"),       QStringLiteral("MostraVendedor2"),
        QStringLiteral("BtIncluirVendedor2"), QStringLiteral("Comissao2"),       QStringLiteral("CodTranspt"),
        QStringLiteral("MostraTransportadora"), QStringLiteral("BtIncluirTransp"), QStringLiteral("EdPedidoCompra"),
        QStringLiteral("DescontoPerc"),    QStringLiteral("DescontoVlr"),        QStringLiteral("btnLocalEntrega"),
        QStringLiteral("Observacao"),      QStringLiteral("BtObs"),              QStringLiteral("CodProj"),
        QStringLiteral("BtPesqCodProj"),   QStringLiteral("TipoVenda"),          QStringLiteral("MostraTipoVenda"),
        QStringLiteral("BtTipoVenda"),     QStringLiteral("EdtNotaComplemento"),
        QStringLiteral("edtCodCNAE"),      QStringLiteral("MostraCNAE"),         QStringLiteral("btnSelNFEmitidas"),
        QStringLiteral("btnContraNotaProdRural"),
    };
    return c;
}

const QStringList& botoesModoCab()
{
    // PExecutaOpcaoCab turns all of these off when a mode starts, and HabilitaOpcaoCab decides
    // each of them again. A button added to one place needs the other too, or it stays disabled
    // after the first mode.
    static const QStringList b{QStringLiteral("BtIncCab"), QStringLiteral("BtAltCab"),  QStringLiteral("BtExcCab"),
                               QStringLiteral("BtConsCab"), QStringLiteral("BtImp"),    QStringLiteral("BtPesqCab"),
                               QStringLiteral("BtFatCab"),  QStringLiteral("btPedVend")};
    return b;
}

bool ehSim(const QString& Valor)
{
    // Blanks and case are ignored, so " s " counts as yes. Empty text, "N" and anything else count
    // as no, which makes an unfilled parameter column behave as switched off.
    return Valor.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
}

}  // namespace

TQuadroDigEmNf::TQuadroDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

TQuadroDigEmNf::~TQuadroDigEmNf() = default;

// The button rules below compare this text: "3" may include, alter and delete, "2" may include and
// alter, "1" may only consult and print. Any other value, an empty one included, leaves the mode
// buttons off.
QString TQuadroDigEmNf::nivel() const { return nivelAcesso_; }

bool TQuadroDigEmNf::pedidoAberto() const
{
    return m_.PedidoC().has_value();
}

QString TQuadroDigEmNf::codPedido() const
{
    // This is what the field shows, not the key of the loaded order in PedidoC(). The two can
    // differ while a number is being typed, so checks on the loaded order also test
    // pedidoAberto().
    return m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
}

void TQuadroDigEmNf::habilita(const QStringList& Controles, bool Sim)
{
    for (const QString& c : Controles)
        m_.Visao().Habilitar(c, Sim);
}

// The operation row typed in the header.
const TCdoperc* TQuadroDigEmNf::operacao() const
{
    // Null when no operation row is loaded, so callers test it before use. The pointer reaches
    // into the engine's row; fetch it again after a step that may load another operation instead
    // of keeping it.
    return m_.CdOperc() ? &*m_.CdOperc() : nullptr;
}

void TQuadroDigEmNf::limpaCab()
{
    // The neighbours are optional callbacks and are tested before each call; one that is not set
    // is skipped without a message. Where an answer is needed the default differs: an order counts
    // as free to open, but an item counts as not deleted.
    if (vizinhos_.PCamposLimpaCab)
        vizinhos_.PCamposLimpaCab();
}

// The shown order was imported from a DAV.
bool TQuadroDigEmNf::davImportado() const
{
    return m_.FVerificaUtilizacaoDAV();
}

// PARANF lets a document imported from a pre-sale be altered.
bool TQuadroDigEmNf::alteraPdvImportado() const
{
    const auto paranf = TParametrosBO::get(m_.Conexao())->RetornaParanf();
    // Without a PARANF row the answer is no, so an imported pre-sale stays locked.
    return paranf && ehSim(paranf->GetPermitealterarpdvimportado());
}

// The item commands that treat the shown order as locked by its import: a
// pre-sale that may not be altered, a DAV, a fiscal or SAT coupon, an
// exchange import.
bool TQuadroDigEmNf::bloqueadoPorImportacao() const
{
    if (!pedidoAberto())
        return false;
    // The PARANF permission lifts only the first lock. A pre-sale with the permission and nothing
    // else gives false, but the same order with a DAV in use, a coupon or an exchange still gives
    // true.
    return (m_.FImportadoDeDAV() && !alteraPdvImportado()) || davImportado() || m_.FImportadoDeCupom() ||
           (vizinhos_.FImportadoDeCupomSat && vizinhos_.FImportadoDeCupomSat()) ||
           m_.Importacao().QtdeTrocasDocumento() >= 1 || m_.Importacao().ImportadoDeTrocas() ||
           m_.Importacao().NumeroTroca() != 0;
}

// A billed order, or one of an operation only imports fill, takes no item
// command: true after telling the clerk.
bool TQuadroDigEmNf::recusaItens(const QString& MsgFaturado) const
{
    if (pedidoAberto() && ehSim(m_.PedidoC()->GetFaturado())) {
        TMessageUtil::MostrarAlerta(MsgFaturado);
        return true;
    }
    // This test does not need an open order: an import-only operation typed in the header is
    // enough to refuse. BtAltItemClick does not come through here and repeats only the billed
    // test, so such an operation can still open an item for alteration.
    const TCdoperc* oper = operacao();
    if (oper && ehSim(oper->GetSomenteimportacao())) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Esse pedido é do tipo importação, portanto não poderá sofrer qualquer alteração."));
        return true;
    }
    return false;
}

// The shown order billed an in-transit stock transfer: its items are the
// transfer's.
bool TQuadroDigEmNf::importadoDeTransferencia() const
{
    if (!pedidoAberto())
        return false;
    const TPedidoc& p = *m_.PedidoC();
    // A non-empty answer for the order's company, type and number marks it as coming from a
    // transfer. The query takes the key of the loaded order, not the number in the field.
    return !TConsultasFaturamentoDigEmNf(m_.Conexao())
                .TransferenciaEstoqueDoPedido(p.GetCodempresa(), p.GetTipopedido(), p.GetCodpedido())
                .isEmpty();
}

// The product shown in the item fields has the control ("S") that the
// product column names.
bool TQuadroDigEmNf::produtoComControle(bool Serie) const
{
    // The product comes from the screen field and not from the selected row, so the answer follows
    // what the clerk sees. With the field blank there is nothing to look up and the answer is
    // false.
    const QString codProd = m_.Visao().Texto(QStringLiteral("CodProd")).trimmed();
    if (codProd.isEmpty())
        return false;
    TProdutoDaoImpl produtos(m_.Conexao());
    // The serial lookup returns a record whose column must be picked, while the lot lookup returns
    // the value itself. Serie true asks about serials, false about lots.
    const QString controle = Serie
                                 ? produtos.ControleSerie(codProd).value(QStringLiteral("CONTROLESERIE")).toString()
                                 : produtos.ControleLote(codProd).toString();
    return ehSim(controle);
}

// No item rows even after reading them again: the clerk is told.
bool TQuadroDigEmNf::semItens()
{
    // The rows are read again only when the list is empty, which covers a list that was not loaded
    // yet. True means the clerk has already been told and the caller must stop.
    if (m_.PedidoI().isEmpty() && vizinhos_.FMontaSqlPedidoI)
        vizinhos_.FMontaSqlPedidoI();
    if (!m_.PedidoI().isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(QStringLiteral("Não existem itens cadastrados para este pedido."));
    return true;
}

// --- header modes and buttons ----------------------------------------------

// A mode button: the mode chosen and the header prepared for it.
void TQuadroDigEmNf::escolheModo(const QString& Modo)
{
    opcaoCab_ = Modo;
    // Keeps the last mode chosen through this method or by the order search. Deletion sets
    // opcaoCab_ directly and leaves this value as it was.
    opcaoAnterior_ = Modo;
    PExecutaOpcaoCab(false);
}

void TQuadroDigEmNf::navegacaoCab(bool Sim)
{
    habilita({QStringLiteral("BtLeftCab"), QStringLiteral("BtRightCab")}, Sim);
}

void TQuadroDigEmNf::PCamposNaoEnabledCab()
{
    habilita(camposCab(), false);
    m_.Tributos().PHabilitaTributacaoNFSe(false);
}

void TQuadroDigEmNf::PCamposEnabledCab()
{
    if (vizinhos_.PHabilitaCamposCab)
        vizinhos_.PHabilitaCamposCab(true);
}

void TQuadroDigEmNf::HabilitaOpcaoCab()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("BtOkCab"), false);
    // Cancel stays available only in consultation, where an order may be on screen. VoltaConsCab
    // relies on this: it sets the mode to "C" before it calls this method.
    v.Habilitar(QStringLiteral("BtCancelCab"), opcaoCab_ == QLatin1String("C"));
    v.Habilitar(QStringLiteral("btnImportarDoc"), false);
    v.DefinirPainel(0, QStringLiteral("Cabeçalho"));

    const QString n = nivel();
    const bool semModo = opcaoCab_.isEmpty();
    const bool gravacao = n == QLatin1String("3") || n == QLatin1String("2");
    const bool consulta = gravacao || n == QLatin1String("1");
    v.Habilitar(QStringLiteral("BtIncCab"), gravacao);
    v.Habilitar(QStringLiteral("BtAltCab"), gravacao);
    v.Habilitar(QStringLiteral("BtExcCab"), n == QLatin1String("3"));
    v.Habilitar(QStringLiteral("BtImp"), consulta);
    // Consulting and searching start from an empty mode, billing needs a mode. At level "3" with
    // mode "C", include, alter, delete, print and bill are on while consult and search are off;
    // after a cancel empties the mode, bill goes off and consult and search come back.
    v.Habilitar(QStringLiteral("BtConsCab"), consulta && semModo);
    v.Habilitar(QStringLiteral("BtPesqCab"), consulta && semModo);
    v.Habilitar(QStringLiteral("BtFatCab"), gravacao && !semModo);
    v.Habilitar(QStringLiteral("btPedVend"), consulta);
    // For a reader BtConsCab is enabled only without a mode, so in consultation the focus goes to
    // BtImp, which that level always has.
    if (gravacao)
        v.Focar(QStringLiteral("BtIncCab"));
    else if (consulta)
        v.Focar(v.Habilitado(QStringLiteral("BtConsCab")) ? QStringLiteral("BtConsCab") : QStringLiteral("BtImp"));
}

// Prepares the header for the letter in opcaoCab_: "I" include, "A" alter, "E" delete, "C"
// consult, "L" print. The mode buttons are blocked first and stay so until HabilitaOpcaoCab runs,
// and the form goes back to the header half. Silencioso matters only to deletion, where it is
// handed to PExcluiCab.
void TQuadroDigEmNf::PExecutaOpcaoCab(bool Silencioso)
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Habilitar(QStringLiteral("BtCancelCab"), true);
    habilita(botoesModoCab(), false);
    emItens_ = false;
    const QString& op = opcaoCab_;
    // Only alteration may keep this option on screen; the "A" branch below enables it if it is
    // still visible.
    if (op == QLatin1String("I") || op == QLatin1String("E") || op == QLatin1String("C") || op == QLatin1String("L"))
        v.Mostrar(QStringLiteral("CBReceberImpOrc"), false);

    if (op == QLatin1String("I")) {
        v.DefinirPainel(1, QStringLiteral("Inclusão"));
        v.Habilitar(QStringLiteral("BtOkCab"), true);
        PCamposEnabledCab();
        v.Mostrar(QStringLiteral("sbInformacaoPrazo"), false);
        limpaCab();
        // Written after limpaCab so that the clearing cannot remove it. The date is the movement
        // date of the login, not the clock of the machine.
        v.DefinirTexto(QStringLiteral("DataPedido"), ValoresLogin().DataMovimento);
        v.Focar(QStringLiteral("CodOper"));
        v.Habilitar(QStringLiteral("btnImportarDoc"), true);
        v.DefinirTexto(QStringLiteral("EdtNotaComplemento"), QString());
    } else if (op == QLatin1String("A")) {
        if (pedidoSelecionado_) {
            v.DefinirPainel(1, QStringLiteral("Alteração"));
            if (v.Visivel(QStringLiteral("CBReceberImpOrc")))
                v.Habilitar(QStringLiteral("CBReceberImpOrc"), true);
            // Visible only for an order that carries an imported order number. The next step reads
            // this visibility back, so the two must stay in this order.
            v.Mostrar(QStringLiteral("sbInformacaoPrazo"),
                      pedidoAberto() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty());
            const TCdoperc* oper = operacao();
            // An order with an imported number gets its fields closed, another one gets them open.
            // With future delivery 2 the call is skipped altogether, so the carrier fields that
            // BtAltCabClick opened just before are left as they are.
            if (!(oper && oper->GetFaturamentoEntregaFutura() == 2) && vizinhos_.PHabilitaCamposCab)
                vizinhos_.PHabilitaCamposCab(!v.Visivel(QStringLiteral("sbInformacaoPrazo")));
            if (m_.FImportadoDeCupom())
                habilita({QStringLiteral("TipoVenda"), QStringLiteral("MostraTipoVenda")}, false);
            // Runs after the general enabling, which could otherwise reopen them. Number, date,
            // operation and returned order identify the document and do not change in an
            // alteration.
            habilita({QStringLiteral("CodOper"), QStringLiteral("MostraOperacao"), QStringLiteral("TipoPedidoDevol"),
                      QStringLiteral("MostraTipoPedidoDevol"), QStringLiteral("CodPedidoDevol"),
                      QStringLiteral("CodPedido"), QStringLiteral("DataPedido")},
                     false);
            v.Habilitar(QStringLiteral("BtOkCab"), true);
            v.Focar(QStringLiteral("PedidoCliente"));
        } else {
            // Without a selected order the clerk must type its number first. CodPedido is itself
            // among the fields that PCamposNaoEnabledCab closes, so it has to be enabled after
            // that call.
            limpaCab();
            PCamposNaoEnabledCab();
            v.Habilitar(QStringLiteral("BtOkCab"), true);
            v.Habilitar(QStringLiteral("CodPedido"), true);
            v.Focar(QStringLiteral("CodPedido"));
        }
    } else if (op == QLatin1String("E")) {
        v.DefinirPainel(1, QStringLiteral("Exclusão"));
        // With an order selected the deletion runs at once through the neighbour. Without one
        // nothing is deleted: the header is cleared and waits for a number, so a caller that wants
        // a deletion must have pedidoSelecionado_ set.
        if (pedidoSelecionado_) {
            if (vizinhos_.PExcluiCab)
                vizinhos_.PExcluiCab(Silencioso);
        } else {
            limpaCab();
            v.Habilitar(QStringLiteral("BtOkCab"), false);
            v.Habilitar(QStringLiteral("CBReceberImpOrc"), false);
            v.Habilitar(QStringLiteral("CodPedido"), true);
            v.Focar(QStringLiteral("CodPedido"));
        }
    } else if (op == QLatin1String("C")) {
        v.DefinirPainel(1, QStringLiteral("Consulta"));
        limpaCab();
        v.Habilitar(QStringLiteral("BtOkCab"), true);
        v.Habilitar(QStringLiteral("CodPedido"), true);
        v.Focar(QStringLiteral("CodPedido"));
    } else if (op == QLatin1String("L")) {
        v.DefinirPainel(1, QStringLiteral("Listagem"));
        if (pedidoSelecionado_) {
            const QString tipo = m_.Cabecalho().TpOperacaoAtual().trimmed();
            if (tipo == QLatin1String("C") || tipo == QLatin1String("D")) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Não há itens para serem impressos, pois é uma Nota de Complemento."));
                // The mode buttons were turned off at the top of this method; leaving through the
                // cancel button brings them back and clears the mode.
                v.Clicar(QStringLiteral("BtCancelCab"));
            } else if (vizinhos_.PImprimePedido) {
                vizinhos_.PImprimePedido();
            }
        } else {
            limpaCab();
            v.Habilitar(QStringLiteral("CodPedido"), true);
            v.Focar(QStringLiteral("CodPedido"));
        }
    }
}

// Shows the loaded order in consultation. PedidoC() must already hold it, as the callers see to by
// loading the order first; the mode is set to "C" before the buttons are decided, since
// HabilitaOpcaoCab reads it.
void TQuadroDigEmNf::VoltaConsCab()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.DefinirPainel(1, QStringLiteral("Consulta"));
    opcaoCab_ = QStringLiteral("C");
    PCamposNaoEnabledCab();
    // Reset before the header is shown, because the value found after PMostraDadosCab decides
    // whether the order counts as selected. A flag left from the order before would otherwise
    // refuse this one.
    pedidoNaoSelecionavel_ = false;
    if (vizinhos_.PMostraDadosCab)
        vizinhos_.PMostraDadosCab();
    v.Habilitar(QStringLiteral("BtOkCab"), false);
    if (!emItens_)
        v.Habilitar(QStringLiteral("BtCancelCab"), true);
    pedidoSelecionado_ = !pedidoNaoSelecionavel_;
    HabilitaOpcaoCab();
}

void TQuadroDigEmNf::PTestaPermissao()
{
    // The access level is applied first and the import locks after it, so that a lock can take
    // away what the level gave.
    IVisaoDigEmNf& v = m_.Visao();
    const QString n = nivel();
    if (emItens_) {
        v.Habilitar(QStringLiteral("BtAltItem"), n == QLatin1String("3") || n == QLatin1String("2"));
        v.Habilitar(QStringLiteral("BtExcItem"), n == QLatin1String("3") || n == QLatin1String("2"));
    } else {
        v.Habilitar(QStringLiteral("BtAltCab"), n == QLatin1String("3") || n == QLatin1String("2"));
        v.Habilitar(QStringLiteral("BtExcCab"), n == QLatin1String("3"));
    }

    if (!pedidoAberto())
        return;
    const bool preVenda = m_.FImportadoDeDAV();
    const bool alteraPdv = alteraPdvImportado();
    // Exchanges count here only when the operation kind is "A", whereas bloqueadoPorImportacao
    // counts them for any kind. Items copied from another document lock the commands here too.
    const bool bloqueado =
        (preVenda && !alteraPdv) || davImportado() || m_.FImportadoDeCupom() ||
        (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("A") && m_.Importacao().QtdeTrocasDocumento() > 0) ||
        itensCopiados_;
    if (bloqueado)
        habilita({QStringLiteral("BtIncItem"), QStringLiteral("BtExcItem")}, false);
    // Comes last so that the permission wins over the lock above. For a permitted pre-sale whose
    // items were also copied, bloqueado is true and both buttons go off, then this line turns them
    // on again.
    if (preVenda && alteraPdv)
        habilita({QStringLiteral("BtIncItem"), QStringLiteral("BtExcItem")}, true);
}

void TQuadroDigEmNf::BtIncCabClick()
{
    // A new document abandons the shown one, so an import that must be billed or deleted is
    // settled before anything on the form changes.
    if (!PodeSairDoDocumento())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    // Leaves the item half while emItens_ is still set; PExecutaOpcaoCab clears the flag a few
    // steps later.
    if (emItens_ && !codPedido().isEmpty() && vizinhos_.FMudaDeOpcao)
        vizinhos_.FMudaDeOpcao();
    navegacaoCab(false);
    TUtilitariosCabecalhoDigEmNf(m_).PLimpaCTeAnulacao();
    m_.Importacao().DefinirOrcamentoImportado(false);
    itensCopiados_ = false;
    v.DefinirTexto(QStringLiteral("EdtNotaComplemento"), QString());
    escolheModo(QStringLiteral("I"));
    // No order is shown until the new one is saved.
    m_.PedidoC().reset();
    m_.PedidoI().clear();
    // A position of -1 means that no item is selected. It goes together with the emptied list: the
    // grid handlers test the position against the row count before they read a row.
    m_.Itens().DefinirPosicaoItem(-1);
    v.AtualizarGrades();
}

void TQuadroDigEmNf::BtAltCabClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (pedidoAberto()) {
        // This catches a billed order that has an invoice, the next test a billed order without
        // one, and the query further down an invoice linked to an order not marked as billed.
        if (FNotaVinculadaPedido(QStringLiteral("alterar")))
            return;
        if (ehSim(m_.PedidoC()->GetFaturado())) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O pedido \"") + m_.PedidoC()->GetCodpedido()
                                        + QStringLiteral("\" está faturado. Não poderá ser alterado."));
            return;
        }
        const TCdoperc* oper = operacao();
        // This case warns but does not return. The carrier fields are opened here, and the
        // alteration mode that follows does not touch the general field enabling when future
        // delivery is 2.
        if (oper && oper->GetFaturamentoEntregaFutura() == 2 &&
            (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("2") ||
             m_.Cabecalho().TpOperacaoAtual() == QLatin1String("3"))) {
            habilita({QStringLiteral("CodTranspt"), QStringLiteral("MostraTransportadora"),
                      QStringLiteral("BtIncluirTransp")},
                     true);
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Será permitido alterar apenas o campo Transportadora para um pedido de NF-e de Simples Remessa "
                "(Entrega)."));
        }
        QString numNf, serie;
        // Asks with the order's own type and without looking at the billed mark, so an invoice
        // already written for the order stops the alteration even before the order is flagged. A
        // blank order number skips the query.
        if (!m_.PedidoC()->GetCodpedido().trimmed().isEmpty()
            && TNfsaidcDao(m_.Conexao())
                   .RetornaNotaDoPedido(m_.PedidoC()->GetCodempresa(), m_.PedidoC()->GetTipopedido(),
                                        m_.PedidoC()->GetCodpedido(), numNf, serie)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Esse pedido não pode ser alterado pois a Nota Fiscal ") + numNf
                                        + QStringLiteral(" está vinculada a ele."));
            return;
        }
    }
    if (emItens_ && !codPedido().isEmpty() && vizinhos_.FMudaDeOpcao)
        vizinhos_.FMudaDeOpcao();
    navegacaoCab(false);
    escolheModo(QStringLiteral("A"));
    // Fetched again after the mode change instead of reusing the pointer taken inside the block
    // above.
    const TCdoperc* oper = operacao();
    if (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("B") && oper && oper->GetNotaAnulacaoFrete() == 1)
        v.DefinirDica(QStringLiteral("btnSelNFEmitidas"), QStringLiteral("Informar dados para anulação de frete"));
}

void TQuadroDigEmNf::BtExcCabClick()
{
    // Both refusals concern billed orders: this one names the linked invoice, the next one covers
    // a billed order for which no invoice is found. An order that is not billed passes both.
    if (FNotaVinculadaPedido(QStringLiteral("excluir")))
        return;
    if (pedidoAberto() && ehSim(m_.PedidoC()->GetFaturado())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O pedido \"") + m_.PedidoC()->GetCodpedido()
                                    + QStringLiteral("\" está faturado. Não poderá ser excluído."));
        return;
    }
    navegacaoCab(false);
    opcaoCab_ = QStringLiteral("E");
    PExecutaOpcaoCab(false);
}

void TQuadroDigEmNf::BtConsCabClick()
{
    if (!PodeSairDoDocumento())
        return;
    navegacaoCab(false);
    escolheModo(QStringLiteral("C"));
}

void TQuadroDigEmNf::BtPesqCabClick()
{
    if (!PodeSairDoDocumento())
        return;
    opcaoCab_ = QStringLiteral("C");
    HabilitaOpcaoCab();
    QString codEmpresa, codPedidoEscolhido;
    // While the dialog is open the function, page and Esc keys test this flag and do nothing, so a
    // key cannot start a command on the form behind it.
    pesquisandoPedido_ = true;
    bool escolheu = false;
    try {
        escolheu = TMotorDigEmNf::Dialogos().PesquisaPedidos(codEmpresa, codPedidoEscolhido);
    } catch (...) {
        // The flag must fall on a failure too, or the keyboard commands would stay dead for as
        // long as the form is open.
        pesquisandoPedido_ = false;
        throw;
    }
    pesquisandoPedido_ = false;
    std::unique_ptr<TPedidoc> pedido;
    if (escolheu)
        pedido = TPedidocDaoImpl(m_.Conexao()).RetornaPedido(codEmpresa, kTipoPedido, codPedidoEscolhido, false);
    // Reached when the clerk gives up the dialog and also when the chosen order cannot be read.
    // Both empty the mode, which enables consult and search again.
    if (!pedido) {
        opcaoCab_.clear();
        HabilitaOpcaoCab();
        return;
    }
    opcaoAnterior_ = QStringLiteral("C");
    opcaoCab_ = QStringLiteral("C");
    pedidoSelecionado_ = true;
    m_.PedidoC() = std::move(*pedido);
    linhaPedido_ = 0;
    IVisaoDigEmNf& v = m_.Visao();
    v.AtualizarGrades();
    // The order is only loaded at this point. It is brought into the header by VoltaConsCab when
    // the clerk confirms it in this grid.
    v.Mostrar(QStringLiteral("GridPedidoC"), true);
    v.Focar(QStringLiteral("GridPedidoC"));
}

void TQuadroDigEmNf::GridPedidoCEnter()
{
    m_.Visao().Mostrar(QStringLiteral("GridPedidoC"), false);
    VoltaConsCab();
}

void TQuadroDigEmNf::GridPedidoCDblClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    v.Mostrar(QStringLiteral("GridPedidoC"), false);
    // True means that the order may be opened, and a check that is not set counts as true. On
    // false the header is cleared and the form goes back to having no mode.
    if (!vizinhos_.FVerificaPedidoEmUso || vizinhos_.FVerificaPedidoEmUso()) {
        VoltaConsCab();
        return;
    }
    limpaCab();
    PCamposNaoEnabledCab();
    opcaoCab_.clear();
    HabilitaOpcaoCab();
    v.Mostrar(QStringLiteral("sbDocumentoOrigem"), false);
    pedidoEscolhidoNaGrade_ = true;
    FValidaSaidaPedidoImportado();
    v.DefinirPainel(1, QString());
}

void TQuadroDigEmNf::GridPedidoIDblClick()
{
    m_.Visao().Mostrar(QStringLiteral("GridPedidoI"), false);
    // mostraItem reads the row at this position without a test of its own, so the range is checked
    // before it is called.
    if (m_.Itens().PosicaoItem() < 0 || m_.Itens().PosicaoItem() >= m_.PedidoI().size())
        return;
    if (!vizinhos_.FVerificaPedidoEmUso || vizinhos_.FVerificaPedidoEmUso())
        mostraItem();
}

void TQuadroDigEmNf::GridPedidoIKeyDown(int Tecla)
{
    // Key 13 opens the selected row and key 46 deletes it; other keys are ignored here. The grid
    // is hidden on 13 even when no valid row is selected.
    if (Tecla == 13) {
        m_.Visao().Mostrar(QStringLiteral("GridPedidoI"), false);
        if (m_.Itens().PosicaoItem() >= 0 && m_.Itens().PosicaoItem() < m_.PedidoI().size())
            mostraItem();
    } else if (Tecla == 46) {
        PExcluiItemGrade();
    }
}

void TQuadroDigEmNf::PExcluiItemGrade()
{
    // A row can be removed only while the header is being included or altered. Level "2" is
    // refused here just as HabilitaOpcaoItem turns off BtExcItem for it.
    if (!(opcaoCab_ == QLatin1String("I") || opcaoCab_ == QLatin1String("A")) || nivel() == QLatin1String("2"))
        return;
    if (m_.Itens().PosicaoItem() < 0 || m_.Itens().PosicaoItem() >= m_.PedidoI().size())
        return;
    const TPedidoi& linha = m_.PedidoI().at(m_.Itens().PosicaoItem());
    // The delete callbacks receive no item, so the id has to be set before them. Do not use linha
    // after the deletion: it refers to a row of a list that may have been changed or read again.
    m_.Itens().DefinirIdItemAtual(linha.GetId_Item());
    bool excluido = false;
    // A row with a kit sequence goes to the kit deletion, which also receives whether PARACAD asks
    // for a log; without a PARACAD row that is false. If the callback is not set, nothing counts
    // as deleted and the method ends below.
    if (linha.GetIdSeqKit() != 0) {
        const auto paracad = TParametrosBO::get(m_.Conexao())->RetornaParacad();
        excluido = vizinhos_.FExcluiKit && vizinhos_.FExcluiKit(paracad && ehSim(paracad->GetUsarlog()));
    } else {
        excluido = vizinhos_.FExcluiItem && vizinhos_.FExcluiItem();
    }
    if (!excluido)
        return;
    // Runs before the row count is tested, so that the choice between hiding the grid and focusing
    // it rests on the refreshed list.
    if (vizinhos_.BtPesqItemClick)
        vizinhos_.BtPesqItemClick();
    IVisaoDigEmNf& v = m_.Visao();
    if (m_.PedidoI().isEmpty())
        v.Mostrar(QStringLiteral("GridPedidoI"), false);
    else
        v.Focar(QStringLiteral("GridPedidoI"));
}

void TQuadroDigEmNf::navegaPedido(bool Proximo)
{
    if (!PodeSairDoDocumento())
        return;
    // Moving to another order is allowed with no mode, in consultation and in printing. While
    // including, altering or deleting, the arrows do nothing, so typed data is not replaced.
    if (!(opcaoCab_.isEmpty() || opcaoCab_ == QLatin1String("C") || opcaoCab_ == QLatin1String("L")))
        return;
    const auto& busca = Proximo ? vizinhos_.FProximoPedido : vizinhos_.FPedidoAnterior;
    if (!busca)
        return;
    const QString empresa = sessaoAtual::codigoFilial();
    // An empty answer means that there is no order in that direction. It ends like a number that
    // can no longer be read: the header is cleared and the clerk is told.
    const QString achado = busca(empresa, kTipoPedido, codPedido());
    std::unique_ptr<TPedidoc> pedido;
    if (!achado.isEmpty())
        pedido = TPedidocDaoImpl(m_.Conexao()).RetornaPedido(empresa, kTipoPedido, achado, false);
    if (!pedido) {
        limpaCab();
        TMessageUtil::MostrarAlerta(
            Proximo ? QStringLiteral("Não existem pedidos cadastrados ou este é o último pedido do período selecionado.")
                    : QStringLiteral(
                          "Não existem pedidos cadastrados ou este é o primeiro registro do período selecionado."));
        if (Proximo)
            m_.Visao().Clicar(QStringLiteral("BtCancelCab"));
        return;
    }
    // The order has to be in place before VoltaConsCab, which takes no argument and shows what the
    // engine holds.
    m_.PedidoC() = std::move(*pedido);
    pedidoSelecionado_ = true;
    VoltaConsCab();
}

void TQuadroDigEmNf::BtLeftCabClick()
{
    navegaPedido(false);
}

void TQuadroDigEmNf::BtRightCabClick()
{
    navegaPedido(true);
}

void TQuadroDigEmNf::CodPedidoChange()
{
    // Acts only when the number has become blank. The items on screen belong to the order that was
    // there, so their grid is hidden and their fields are emptied.
    if (!codPedido().isEmpty())
        return;
    m_.Visao().Mostrar(QStringLiteral("GridPedidoI"), false);
    if (vizinhos_.PCamposLimpaItem)
        vizinhos_.PCamposLimpaItem();
}

void TQuadroDigEmNf::BtImpClick()
{
    escolheModo(QStringLiteral("L"));
}

void TQuadroDigEmNf::BtCancelCabClick()
{
    if (!PodeSairDoDocumento())
        return;
    // Emptied before HabilitaOpcaoCab at the end, which reads the mode. With it empty, consult and
    // search come on and billing goes off; the arrows to the neighbouring orders are enabled again
    // as well.
    opcaoCab_.clear();
    pedidoSelecionado_ = false;
    TUtilitariosCabecalhoDigEmNf(m_).PLimpaCTeAnulacao();
    limpaCab();
    PCamposNaoEnabledCab();
    m_.Visao().DefinirPainel(1, QString());
    navegacaoCab(true);
    HabilitaOpcaoCab();
}

void TQuadroDigEmNf::BtSairClick()
{
    if (!PodeSairDoDocumento())
        return;
    // Nothing is closed here; the flag only tells that the leave checks were passed.
    fecharJanela_ = true;
}

// Reads the saved order again instead of trusting the loaded copy, so a billing done elsewhere in
// the meantime is noticed. True means that the warning was already shown and the caller must stop;
// Verbo only completes the message. A blank number, no open order, an unbilled order or no invoice
// found gives false.
bool TQuadroDigEmNf::FNotaVinculadaPedido(const QString& Verbo)
{
    const QString cod = codPedido();
    if (!pedidoAberto() || cod.isEmpty())
        return false;
    QString numNf, serie;
    try {
        const QString empresa = m_.PedidoC()->GetCodempresa();
        const auto gravado = TPedidocDaoImpl(m_.Conexao()).RetornaPedido(empresa, kTipoPedido, cod, false);
        if (!gravado || !ehSim(gravado->GetFaturado()))
            return false;
        if (!TNfsaidcDao(m_.Conexao()).RetornaNotaDoPedido(empresa, kTipoPedido, cod, numNf, serie))
            return false;
    } catch (const std::exception&) {
        // A check that could not be made is not taken as a pass: the failure of either query
        // becomes an error, and the command that asked does not go on.
        throw EMovanta(QStringLiteral("Não foi possível validar se a Nota Fiscal já foi faturada."));
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Não se pode ") + Verbo + QStringLiteral(", pois Nota Fiscal ") + numNf
                                + QStringLiteral(", já está vinculada ao pedido."));
    return true;
}

// --- leave checks -------------------------------------------------------------

bool TQuadroDigEmNf::FValidaSaidaPedidoImportado()
{
    // True lets the caller go on. The flag covers calls made while a check is already running: the
    // deletion below can lead back here, and the clerk must not be asked twice.
    if (validandoSaida_ || !pedidoAberto())
        return true;
    if (ehSim(m_.PedidoC()->GetFaturado()))
        return true;
    // Clears the flag on each way out, exceptions included. Were it left set, later calls would
    // answer true without checking anything.
    struct Guarda {
        bool& b;
        explicit Guarda(bool& B) : b(B) { b = true; }
        ~Guarda() { b = false; }
    } guarda(validandoSaida_);

    // Only an order from a DAV whose billed mark is exactly "N" holds the clerk back; a blank mark
    // passes.
    if (!davImportado() || m_.PedidoC()->GetFaturado().trimmed() != QLatin1String("N"))
        return true;
    const QString palavra = dav::PafEcfEmUso() ? QStringLiteral(" DAV ") : QStringLiteral(" pedido Pré-Venda ");
    // A customer in the header decides whether to ask. With one, the clerk must agree to cancel
    // the import, and a no keeps the order and stops the command. Without one, the order is
    // deleted with no question.
    const bool comCliente = !m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed().isEmpty();
    if (comCliente
        && !TMessageUtil::PerguntarPadraoNao(QStringLiteral("Este pedido foi gerado através de um") + palavra
                                                 + QStringLiteral("importado, devendo portanto, ser faturado.\n"
                                                                  "Deseja cancelar a importação?"),
                                             QString()))
        return false;
    opcaoCab_ = QStringLiteral("E");
    PExecutaOpcaoCab(true);
    // With a customer the deletion was agreed and the command goes on. Without one this gives
    // false, so the click that caused the check ends here and has to be repeated.
    return comCliente;
}

bool TQuadroDigEmNf::FValidaSaidaComplementoDifal()
{
    if (!pedidoAberto() || m_.PedidoC()->GetFaturado().trimmed() != QLatin1String("N"))
        return true;
    const TCdoperc* oper = operacao();
    if (!oper || !oper->GetNotacomplementodifal())
        return true;
    if (!TMessageUtil::PerguntarPadraoNao(
            QStringLiteral("Este pedido é de complemento de DIFAL, portanto deverá ser transmitido, caso contrário o "
                           "mesmo será excluído.\rDeseja excluir o pedido?"),
            QString()))
        return false;
    navegacaoCab(false);
    // The deletion branch of PExecutaOpcaoCab deletes only a selected order; without this it would
    // merely clear the header and ask for a number.
    pedidoSelecionado_ = true;
    opcaoCab_ = QStringLiteral("E");
    PExecutaOpcaoCab(true);
    return true;
}

bool TQuadroDigEmNf::PodeSairDoDocumento()
{
    // The import check comes first, and when it refuses the DIFAL question is not asked.
    return FValidaSaidaPedidoImportado() && FValidaSaidaComplementoDifal();
}

// --- item commands ---------------------------------------------------------------

void TQuadroDigEmNf::HabilitaOpcaoItem(bool Foco)
{
    IVisaoDigEmNf& v = m_.Visao();
    opcaoItem_.clear();
    itemSelecionado_ = false;
    habilita({QStringLiteral("BtReservaSerie"), QStringLiteral("BtOkItem"), QStringLiteral("BtCancelItem"),
              QStringLiteral("BtSerie"), QStringLiteral("btLote"), QStringLiteral("btKit"), QStringLiteral("lbGrade"),
              QStringLiteral("ComboGrade")},
             false);
    v.DefinirPainel(0, QStringLiteral("Itens"));
    const TCdoperc* oper = operacao();
    // The origin document can be opened here only for an operation marked in Devcmp and with a
    // product on screen. BtIncItemClick uses a wider rule, because the product is not typed yet.
    v.Habilitar(QStringLiteral("sbDocumentoOrigem"),
                oper && ehSim(oper->GetDevcmp()) && !v.Texto(QStringLiteral("CodProd")).trimmed().isEmpty());

    const QString n = nivel();
    // Operation kinds "C" and "D" with an ST adjustment of 3 or more. At level "3" such a document
    // has its four item commands closed: kind "D" with 3 closes them, with 2 they stay open.
    const bool ajusteSt = (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("C") ||
                           m_.Cabecalho().TpOperacaoAtual() == QLatin1String("D")) &&
                          oper && oper->GetNfajusteicmsst() >= 3;
    const QStringList comandos{QStringLiteral("BtIncItem"), QStringLiteral("BtAltItem"), QStringLiteral("BtExcItem"),
                               QStringLiteral("BtPesqItem")};
    QString foco;
    if (n == QLatin1String("3")) {
        habilita(comandos, !ajusteSt);
        foco = QStringLiteral("BtIncItem");
    } else if (n == QLatin1String("2")) {
        habilita(comandos, true);
        v.Habilitar(QStringLiteral("BtExcItem"), false);
        foco = QStringLiteral("BtIncItem");
    } else if (n == QLatin1String("1")) {
        habilita(comandos, false);
        v.Habilitar(QStringLiteral("BtPesqItem"), true);
        foco = QStringLiteral("BtPesqItem");
    } else {
        habilita(comandos, false);
    }

    // Runs after the access level, which has just enabled the commands, so that the import lock
    // can take them away.
    if (bloqueadoPorImportacao())
        habilita({QStringLiteral("BtIncItem"), QStringLiteral("BtExcItem")}, false);
    // Has to follow the lock: for a pre-sale that PARANF allows to alter, it gives both commands
    // back even when another kind of import turned them off. Level "1" is left out because it only
    // consults.
    if (m_.FImportadoDeDAV()
        && alteraPdvImportado() && n != QLatin1String("1"))
        habilita({QStringLiteral("BtIncItem"), QStringLiteral("BtExcItem")}, true);
    // Compares the second and third characters of the field: "051" gives "51" and enables the
    // button, while "51" typed alone gives "1" and does not.
    v.Habilitar(QStringLiteral("btnICMSDiferim"), v.Texto(QStringLiteral("CT")).mid(1, 2) == QLatin1String("51"));
    // The command preferred for the level may have been closed by an import, and a disabled button
    // is not given the focus.
    if (Foco && !foco.isEmpty() && v.Habilitado(foco))
        v.Focar(foco);
}

// Needs a position within the rows; the callers check it or compute it. The id is set before
// VoltaConsItem, which takes no argument.
void TQuadroDigEmNf::mostraItem()
{
    itemSelecionado_ = true;
    const TPedidoi& item = m_.PedidoI().at(m_.Itens().PosicaoItem());
    m_.Itens().DefinirIdItemAtual(item.GetId_Item());
    if (vizinhos_.VoltaConsItem)
        vizinhos_.VoltaConsItem();
}

void TQuadroDigEmNf::PItemAnterior()
{
    if (!opcaoItem_.isEmpty() || m_.PedidoI().isEmpty())
        return;
    // Walks backwards in a circle. With 3 rows, position 2 goes to 1, 0 goes to 2, and -1, nothing
    // selected, also goes to 2. It does nothing while an item command is open or the list is
    // empty.
    m_.Itens().DefinirPosicaoItem(m_.Itens().PosicaoItem() <= 0 || m_.Itens().PosicaoItem() > m_.PedidoI().size()
                                      ? int(m_.PedidoI().size()) - 1
                                      : m_.Itens().PosicaoItem() - 1);
    mostraItem();
}

void TQuadroDigEmNf::PProximoItem()
{
    if (!opcaoItem_.isEmpty() || m_.PedidoI().isEmpty())
        return;
    // The same circle forwards: with 3 rows, 0 goes to 1, 2 goes to 0, and -1 starts at 0.
    m_.Itens().DefinirPosicaoItem(m_.Itens().PosicaoItem() < 0 || m_.Itens().PosicaoItem() + 1 >= m_.PedidoI().size()
                                      ? 0
                                      : m_.Itens().PosicaoItem() + 1);
    mostraItem();
}

void TQuadroDigEmNf::BtIncItemClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // The code belongs to the product shown before and must not pass to the new item.
    if (!v.Texto(QStringLiteral("EdtCodFCI")).trimmed().isEmpty())
        v.DefinirTexto(QStringLiteral("EdtCodFCI"), QString());
    if (recusaItens(QStringLiteral("Não é permitida a alteração dos itens de um pedido faturado.")))
        return;
    if (importadoDeTransferencia()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não é permitida a inclusão de itens de um pedido importado de Estoque em Trânsito."));
        return;
    }
    const TCdoperc* oper = operacao();
    habilita({QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem"), QStringLiteral("BtReservaSerie")}, false);
    v.Habilitar(QStringLiteral("sbDocumentoOrigem"), oper && (ehSim(oper->GetDevvenda()) || ehSim(oper->GetDevcmp())));
    if (FNotaVinculadaPedido(QStringLiteral("adicionar")))
        return;
    // Set before the call, since PExecutaOpcaoItem receives no mode. The refusals above return
    // earlier and leave opcaoItem_ as it was.
    opcaoItem_ = QStringLiteral("I");
    if (vizinhos_.PExecutaOpcaoItem)
        vizinhos_.PExecutaOpcaoItem();
}

void TQuadroDigEmNf::BtAltItemClick()
{
    if (semItens())
        return;
    if (pedidoAberto() && ehSim(m_.PedidoC()->GetFaturado())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida a alteração dos itens de um pedido faturado."));
        return;
    }
    const bool preVenda = m_.FImportadoDeDAV();
    // The second half of the test is needed because a pre-sale with permission does not count as
    // locked in bloqueadoPorImportacao, yet it must come in here for the warning about lots.
    if (bloqueadoPorImportacao() || (preVenda && alteraPdvImportado())) {
        if (preVenda && alteraPdvImportado()) {
            // The lots of an item of a DAV already used were taken by it.
            const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
            const TCdoperc* op = operacao();
            // The lot lookup of the product stands last, so it is reached only when the parameters
            // and the operation already say that lots are taken from stock at the sale.
            if (davImportado() && parafat && ehSim(parafat->GetControlelote())
                && ehSim(parafat->GetBaixarlotenavenda()) && op && ehSim(op->GetAtualest())
                && produtoComControle(false))
                TMessageUtil::MostrarInformacao(
                    QStringLiteral("Esse produto tem controle de lote e o pedido é oriundo de uma importação, "
                                   "portanto, não será possível modificar a quantidade nem os lotes utilizados."));
            opcaoItem_ = QStringLiteral("A");
            if (vizinhos_.PExecutaOpcaoItem)
                vizinhos_.PExecutaOpcaoItem();
        } else {
            // Informs but does not return: the alteration still opens below, for the tax data the
            // message speaks of.
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Esse pedido é oriundo de uma importação, somente dados tributários poderão ser "
                               "alterados."));
        }
    }
    habilita({QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem")}, false);
    opcaoItem_ = QStringLiteral("A");
    if (FNotaVinculadaPedido(QStringLiteral("alterar")))
        return;
    if (vizinhos_.PExecutaOpcaoItem)
        vizinhos_.PExecutaOpcaoItem();
    const TCdoperc* oper = operacao();
    // Closes the item fields again after PExecutaOpcaoItem has prepared them, so it cannot come
    // earlier. It applies to import-only operations when kits are in use, or when lots are
    // controlled and written off at the sale.
    if (oper && ehSim(oper->GetSomenteimportacao()) && vizinhos_.PCamposNaoEnabledItem) {
        const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
        if (parafat
            && (ehSim(parafat->GetUsakit())
                || (ehSim(parafat->GetControlelote()) && ehSim(parafat->GetBaixarlotenavenda()))))
            vizinhos_.PCamposNaoEnabledItem();
    }
    // An item of an operation that leaves the stock alone shows the serials
    // reserved for it, and may reserve others.
    const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
    // These tests want the exact letters, without the tolerance for blanks and case that ehSim
    // gives. Operation kind "A" and future delivery documents are left out.
    if (oper && oper->GetAtualest() == QLatin1String("N") && parafat && ehSim(parafat->GetControleserie()) &&
        oper->GetTpoperacao() != QLatin1String("A") && oper->GetFaturamentoEntregaFutura() == 0 &&
        m_.Itens().Produto().value(QStringLiteral("CONTROLESERIE")).toString() == QLatin1String("S")) {
        const bool origemPreVenda = pedidoAberto() && !m_.PedidoC()->GetId_davpv().trimmed().isEmpty();
        m_.RegrasItem().Seriais().PCarregaSeriesItem(m_.Visao().Texto(QStringLiteral("CodProd")).trimmed(),
                                                     origemPreVenda);
        m_.Visao().Habilitar(QStringLiteral("BtReservaSerie"), true);
    }
    TDocumentosOrigemDigEmNf(m_).PHabilitaDocumentoOrigem();
    // The restrictions come last so that they override what opening the alteration enabled. A
    // transfer fixes product and quantity; an exchange fixes quantity, price, discounts and origin
    // document.
    if (importadoDeTransferencia())
        habilita({QStringLiteral("CodProd"), QStringLiteral("Quantidade")}, false);
    if (m_.Importacao().QtdeTrocasDocumento() > 0)
        habilita({QStringLiteral("Quantidade"), QStringLiteral("PrecoNf"), QStringLiteral("DescVlr"),
                  QStringLiteral("DescPerc"), QStringLiteral("btDescAvulsa"), QStringLiteral("sbDocumentoOrigem")},
                 false);
}

void TQuadroDigEmNf::BtExcItemClick()
{
    if (semItens())
        return;
    if (recusaItens(QStringLiteral("Não é permitida a exclusão dos itens de um pedido faturado.")))
        return;
    if (importadoDeTransferencia()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida a exclusão dos itens de um pedido importado."));
        return;
    }
    const bool sat = vizinhos_.FImportadoDeCupomSat && vizinhos_.FImportadoDeCupomSat();
    const auto parafat = TParametrosBO::get(m_.Conexao())->RetornaParafat();
    // Tested before the general SAT refusal, so a SAT item with serials gets the message about
    // serials. An item from a pre-sale or from a fiscal coupon is refused only when its product
    // has serial control.
    if (parafat && ehSim(parafat->GetControleserie()) && pedidoAberto()
        && (m_.FImportadoDeDAV() || m_.FImportadoDeCupom() || sat) && produtoComControle(true)) {
        // The serials of an imported item were moved by the sale it came from.
        if (m_.FImportadoDeDAV())
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Não é permitida a alteração/exclusão de itens com série que utilizou importação do pdv."));
        else if (m_.FImportadoDeCupom())
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Não é permitida a alteração/exclusão de itens com série que utilizou importação do ECF."));
        else
            TMessageUtil::MostrarAlerta(
                QStringLiteral("Não é permitida a alteração/exclusão de itens com série importados do SAT."));
        return;
    }
    // Items from a SAT coupon cannot be deleted even without serial control.
    if (sat) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não é permitida a exclusão de itens importados do SAT."));
        return;
    }
    habilita({QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem")}, false);
    if (FNotaVinculadaPedido(QStringLiteral("excluir")))
        return;
    opcaoItem_ = QStringLiteral("E");
    if (vizinhos_.PExecutaOpcaoItem)
        vizinhos_.PExecutaOpcaoItem();
    m_.Visao().Focar(QStringLiteral("BtExcItem"));
}

void TQuadroDigEmNf::BtCancelItemClick()
{
    habilita({QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem")}, true);
    // When no cancel callback is set, the item commands are still put back by hand; otherwise the
    // form would stay in the abandoned command.
    if (vizinhos_.PCancelaItem)
        vizinhos_.PCancelaItem();
    else
        HabilitaOpcaoItem(true);
    m_.Visao().Habilitar(QStringLiteral("BtFCI"), false);
}

void TQuadroDigEmNf::BtUpClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    // A half-typed new item would be lost on the way to the header, so the clerk must finish or
    // cancel it first. An alteration does not stop the move.
    if (opcaoItem_ == QLatin1String("I")) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Foi iniciada a inclusão de um produto na digitação da nota,\rfinalize ou cancele o "
                           "procedimento para dar continuidade."));
        v.Focar(QStringLiteral("CodProd"));
        return;
    }
    v.Habilitar(QStringLiteral("BtFCI"), false);
    v.DefinirTexto(QStringLiteral("EdtCodFCI"), QString());
    v.Mostrar(QStringLiteral("btnDadosVeiculo"), false);
    // Going back to the header of an imported pre-sale depends on PARANF: with permission an item
    // alteration is opened again, without it the clerk is told which option to switch on and the
    // header buttons are given back.
    if (m_.FImportadoDeDAV()) {
        if (alteraPdvImportado()) {
            opcaoItem_ = QStringLiteral("A");
            if (vizinhos_.PExecutaOpcaoItem)
                vizinhos_.PExecutaOpcaoItem();
            v.Habilitar(QStringLiteral("BtDown"), false);
        } else {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Esse pedido é oriundo de uma importação, não podendo ser alterado. \rPara isso, habilite a opção "
                "\"Permite alterar ped. 55-PDV na dig/emiss. NF\"\rlocalizada nas configurações de NF."));
            habilita({QStringLiteral("BtImp"), QStringLiteral("BtLeftCab"), QStringLiteral("BtRightCab"),
                      QStringLiteral("BtCancelCab")},
                     true);
        }
    }
    // FMudaDeOpcao is called while emItens_ is still true, and the flag falls afterwards whatever
    // it answers. Going down is stricter: there the flag rises only on a true answer.
    if (v.Habilitado(QStringLiteral("BtUp"))) {
        if (emItens_ && vizinhos_.FMudaDeOpcao)
            vizinhos_.FMudaDeOpcao();
        emItens_ = false;
    }
    // Items taken from an origin document are not entered by hand, so the way down stays closed
    // for them.
    v.Habilitar(QStringLiteral("BtDown"), !m_.GravacaoCab().ItensDaOrigem());
}

void TQuadroDigEmNf::BtDownClick()
{
    IVisaoDigEmNf& v = m_.Visao();
    const TCdoperc* oper = operacao();
    // Two documents have no item access: kind "A" with ST adjustment 8 and kind "B" that annuls
    // freight. Both the kind and the number must match, so adjustment 8 under another kind is let
    // through.
    if (oper && ((m_.Cabecalho().TpOperacaoAtual() == QLatin1String("A") && oper->GetNfajusteicmsst() == 8) ||
                 (m_.Cabecalho().TpOperacaoAtual() == QLatin1String("B") && oper->GetNotaAnulacaoFrete() == 1))) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para o tipo de operação informado no cabeçalho, \rnão é permitido acessar os itens da NF-e."));
        return;
    }
    v.Habilitar(QStringLiteral("BtUp"), false);
    // The clerk counts as being in the items only after the neighbour accepts the change. If it
    // refuses or is not set, emItens_ stays false and the keys keep acting on the header.
    if (v.Habilitado(QStringLiteral("BtDown")) && !emItens_ && vizinhos_.FMudaDeOpcao && vizinhos_.FMudaDeOpcao())
        emItens_ = true;
    v.Habilitar(QStringLiteral("BtUp"), true);
    if (oper && oper->GetNotaCreditoICMS() == 1 && emItens_)
        TCreditoIcmsDigEmNf(m_).PMostraItemCredito();
}

// Lista holds three-character codes with one separator after each, hence the step of 4. In
// "001,005,010" the codes are read at 0, 4 and 8, so "005" is found, but "5" is not because the
// comparison is exact. "*.*" accepts any group, a blank list accepts none, and blank codes are
// skipped.
bool TQuadroDigEmNf::FExisteGrupo(const QString& Lista, const QString& Grupo)
{
    if (Lista == QLatin1String("*.*"))
        return true;
    if (Lista.trimmed().isEmpty())
        return false;
    for (int i = 0; i < Lista.size(); i += 4) {
        const QString codigo = Lista.mid(i, 3);
        if (!codigo.trimmed().isEmpty() && codigo == Grupo)
            return true;
    }
    return false;
}

// --- keys -----------------------------------------------------------------------

// An item is being included or altered.
bool TQuadroDigEmNf::emDigitacaoDeItem() const
{
    return opcaoItem_ == QLatin1String("I") || opcaoItem_ == QLatin1String("A");
}

bool TQuadroDigEmNf::TeclaFuncao(int Tecla)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The answer tells whether the key was used. During closing, searching and the display of a
    // header the keys do nothing, since the state they rely on is changing.
    if (formFechando_ || pesquisandoPedido_ || m_.GravacaoCab().MostrandoCabecalho())
        return false;
    // Key 117 gives 6, the billing button in both halves of the form. Most of the others pick the
    // item or the header command according to emItens_; a number without a case leaves botao empty
    // and the key unused.
    const int f = Tecla - 111;  // 1 .. 12
    const bool gradeCab = v.Focado() == QLatin1String("GridPedidoC");
    // While the order grid has the focus only F8 is let through, and only from the items.
    if (gradeCab && !(f == 8 && emItens_))
        return false;
    QString botao;
    switch (f) {
    case 2:
        botao = emItens_ ? QStringLiteral("BtIncItem") : QStringLiteral("BtIncCab");
        break;
    case 3:
        botao = emItens_ ? QStringLiteral("BtAltItem") : QStringLiteral("BtAltCab");
        break;
    case 4:
        botao = emItens_ ? QStringLiteral("BtExcItem") : QStringLiteral("BtExcCab");
        break;
    case 5:
        if (!emItens_)
            botao = QStringLiteral("BtConsCab");
        break;
    case 6: botao = QStringLiteral("BtFatCab"); break;
    case 7:
        if (emItens_)
            botao = QStringLiteral("btGradeSub");
        break;
    case 8:
        botao = emItens_ ? QStringLiteral("BtPesqItem") : QStringLiteral("BtPesqCab");
        break;
    case 9: botao = QStringLiteral("BtImp"); break;
    case 10:
        // the free description, where the product allows one
        if (emDigitacaoDeItem() && vizinhos_.PMostraDescricaoLivre) {
            vizinhos_.PMostraDescricaoLivre();
            return true;
        }
        break;
    case 11:
        return PInformaMedidas();
    default: break;
    }
    // A key works only when its button is enabled and visible, so the keyboard obeys the same
    // access level and import locks as the mouse. F10 and F11 do not get here: they have no button
    // and test their own conditions.
    if (botao.isEmpty() || !v.Habilitado(botao) || !v.Visivel(botao))
        return false;
    v.Clicar(botao);
    return true;
}

// F11: the measures of an item sold by the square or cubic metre. The
// quantity becomes pieces x length x width x thickness when that is positive;
// the values are kept for the product and grade.
bool TQuadroDigEmNf::PInformaMedidas()
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString produto = v.Texto(QStringLiteral("CodProd")).trimmed();
    const QString unidade = v.Texto(QStringLiteral("Unidade")).trimmed().toUpper();
    // Without an item being typed, a product, one of the two units and the parameter, the key
    // counts as not used.
    if (!emDigitacaoDeItem() || produto.isEmpty() ||
        (unidade != QLatin1String("M2") && unidade != QLatin1String("M3")) ||
        !parametros::FExibeTelaDeMedida(m_.Conexao()))
        return false;
    const QString grade = v.Texto(QStringLiteral("ComboGrade")).left(4);
    auto guardada = std::find_if(m_.MedidasItens().begin(), m_.MedidasItens().end(), [&](const auto& M) {
        return M.CodProd == produto && M.CodGrade == grade;
    });
    // The dialog edits a copy, either of the stored measures or of a new entry, so giving up
    // leaves the stored ones as they were. That exit still returns true, because the key was used.
    TMotorDigEmNf::TMedidaItem medida = guardada != m_.MedidasItens().end()
                                            ? *guardada
                                            : TMotorDigEmNf::TMedidaItem{produto, grade, m_.Itens().IdItemAtual()};
    if (!TMotorDigEmNf::Dialogos().Medidas(unidade, medida.NumPecas, medida.Comprimento, medida.Largura,
                                           medida.Espessura))
        return true;
    // All four values are multiplied for both units: 10 pieces of 2.5 by 0.4 by 1 give a quantity
    // of 10. If one of them is zero the product is 0 and the quantity field keeps its text, but
    // the measures are stored all the same.
    const double quantidade = medida.NumPecas * medida.Comprimento * medida.Largura * medida.Espessura;
    if (quantidade > 0)
        v.DefinirTexto(QStringLiteral("Quantidade"), formatoBR::numero(quantidade, 3));
    // The iterator was taken before the dialog opened and holds only as long as the list is not
    // changed in between. Writing through it keeps a single entry for each product and grade.
    if (guardada != m_.MedidasItens().end())
        *guardada = medida;
    else
        m_.MedidasItens().append(medida);
    return true;
}

bool TQuadroDigEmNf::TeclaPagina(int Tecla)
{
    IVisaoDigEmNf& v = m_.Visao();
    if (formFechando_ || pesquisandoPedido_ || m_.GravacaoCab().MostrandoCabecalho())
        return false;
    const QString foco = v.Focado();
    // These controls need the page keys for their own scrolling, so the form leaves the keys to
    // them.
    if (foco == QLatin1String("GridPedidoI") || foco == QLatin1String("GridPedidoC")
        || foco == QLatin1String("ComboGrade"))
        return false;
    // Key 33 goes up to the header and any other value goes down to the items, so the caller must
    // pass page keys only.
    const QString botao = Tecla == 33 ? QStringLiteral("BtUp") : QStringLiteral("BtDown");
    if (!v.Habilitado(botao))
        return false;
    v.Clicar(botao);
    return true;
}

bool TQuadroDigEmNf::TeclaAcima()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (v.Focado() != QLatin1String("Quantidade") || !emDigitacaoDeItem() || !vizinhos_.PMostraDescricaoLivre)
        return false;
    // Only codes that begin with S or P open the free description, and only from the quantity
    // field during item entry. Case and outer blanks do not matter: " s12" is read as "S12".
    const QString codigo = v.Texto(QStringLiteral("CodProd")).trimmed().toUpper();
    if (!codigo.startsWith(QLatin1Char('S')) && !codigo.startsWith(QLatin1Char('P')))
        return false;
    vizinhos_.PMostraDescricaoLivre();
    return true;
}

// Each press undoes one layer, from the innermost outwards: the grade box, the open grid, the item
// being typed, the items, the document and at last the window. Only the last step answers
// FecharJanela; the others do their work here and answer Nada.
TQuadroDigEmNf::TResultadoEsc TQuadroDigEmNf::TeclaEsc()
{
    IVisaoDigEmNf& v = m_.Visao();
    if (formFechando_ || pesquisandoPedido_ || m_.GravacaoCab().MostrandoCabecalho())
        return TResultadoEsc::Nada;
    m_.GravacaoCab().DefinirObservacoes(QStringList(3));
    // The grade box is open over a disabled item panel: only the box is cancelled, and the item
    // behind it stays as typed.
    if (v.Visivel(QStringLiteral("gbGrade")) && !v.Habilitado(QStringLiteral("GBItems"))) {
        m_.RegrasItem().Grades().btCancelSubClick(false);
        return TResultadoEsc::Nada;
    }
    v.DefinirPainel(1, QString());
    v.DefinirPainel(2, QString());
    v.Habilitar(QStringLiteral("chkIcmsDesonerado"), false);
    if (!emItens_)
        pedidoSelecionado_ = false;

    const QString foco = v.Focado();
    if (foco == QLatin1String("GridPedidoC") && v.Visivel(QStringLiteral("GridPedidoC"))) {
        v.Mostrar(QStringLiteral("GridPedidoC"), false);
        limpaCab();
        PCamposNaoEnabledCab();
        opcaoCab_.clear();
        HabilitaOpcaoCab();
        return TResultadoEsc::Nada;
    }
    if (foco == QLatin1String("GridPedidoI") && v.Visivel(QStringLiteral("GridPedidoI"))) {
        v.Mostrar(QStringLiteral("GridPedidoI"), false);
        if (vizinhos_.PCamposNaoEnabledItem)
            vizinhos_.PCamposNaoEnabledItem();
        HabilitaOpcaoItem(true);
        return TResultadoEsc::Nada;
    }
    if (opcaoCab_.isEmpty() && !emItens_)
        return TResultadoEsc::FecharJanela;
    if (!emItens_) {
        // Goes through the button, so that the cancel command and its own leave checks run as they
        // do with a mouse click.
        if (TMessageUtil::Perguntar(QStringLiteral("Deseja sair da nota atual?")))
            v.Clicar(QStringLiteral("BtCancelCab"));
        return TResultadoEsc::Nada;
    }
    const bool produtoDigitado = !v.Texto(QStringLiteral("CodProd")).trimmed().isEmpty();
    if (!opcaoItem_.isEmpty() || produtoDigitado) {
        // With BtCancelItem disabled there is no item entry to abandon, so the question is about
        // going back to the header.
        if (!v.Habilitado(QStringLiteral("BtCancelItem"))) {
            if (TMessageUtil::Perguntar(QStringLiteral("Deseja voltar ao cabeçalho da nota?")))
                v.Clicar(QStringLiteral("BtUp"));
            return TResultadoEsc::Nada;
        }
        // the item being typed is abandoned
        v.Mostrar(QStringLiteral("DescLivre"), false);
        if (vizinhos_.PCamposNaoEnabledItem)
            vizinhos_.PCamposNaoEnabledItem();
        if (vizinhos_.FMontaSqlPedidoI)
            vizinhos_.FMontaSqlPedidoI();
        v.AtualizarGrades();
        HabilitaOpcaoItem(false);
        // Has to follow HabilitaOpcaoItem, which turns this button off along with the others. With
        // it enabled and focused, the clerk can confirm the cancellation right away.
        v.Habilitar(QStringLiteral("BtCancelItem"), true);
        v.Focar(QStringLiteral("BtCancelItem"));
        habilita({QStringLiteral("BtLeftItem"), QStringLiteral("BtRightItem")}, true);
        v.Habilitar(QStringLiteral("BtFCI"), false);
        return TResultadoEsc::Nada;
    }
    // Reached in the items with no command open and no product typed: there is nothing to abandon,
    // so the form changes halves without a question.
    if (vizinhos_.FMudaDeOpcao)
        vizinhos_.FMudaDeOpcao();
    return TResultadoEsc::Nada;
}
