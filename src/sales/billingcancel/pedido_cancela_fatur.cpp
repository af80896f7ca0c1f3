/*
 * Brings a billed order back to its state before billing. PerguntarAntes puts the questions to the
 * user ahead of the run and keeps the answers; PRestauraPedido has to be called later on the same
 * object to find them. It settles which header to work from, writes the log entry, and takes the
 * pre-sale path for type 55 or the order path for other types. After that it puts right what hangs
 * on the order: reservations, delivery status, CFOP quantities, payment rows and the DAV. The
 * order itself is written through c_.ConexaoNF, while settings are read through c_.Conexao.
 */
#include "sales/billingcancel/pedido_cancela_fatur.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/reservas/class_reserva.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/parcpedc_dao.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"
#include "sales/billingcancel/consultas_cancelamento_pedido.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/dav_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include <algorithm>

namespace {

const QString kPedidoCancelaKit = QStringLiteral(
    "Pedido possui kit com produto a baixar. Não ocorrerá movimentação de estoque para esse produto. "
    "Deseja continuar?");
// Shared by the search and the cut in PRetiraSeriePrdNCad, so both look for the same spelling. The
// match is case sensitive.
const QString kPedidoCancelaMarcaSerie = QStringLiteral("No.Série");

// A settings row read afresh (a screen may have changed it just before the
// cancellation); one that cannot be read counts as empty.
template <class F>
auto pedidoCancelaParametro(TSQLConnection* Conexao, F&& Leitura) -> decltype(Leitura(*TParametrosBO::get(Conexao)))
{
    try {
        return Leitura(*TParametrosBO::get(Conexao));
    } catch (const std::exception&) {
        // For a pointer-like row this is a null one, which is why the callers reading PARAFAT,
        // PARATLM or PARANF test the row before using it.
        return {};
    }
}

// Empty when there is no PARAFAT row, so a caller's comparison with "N" simply fails.
QString pedidoCancelaInfPraz(TSQLConnection* Conexao)
{
    const auto p = pedidoCancelaParametro(Conexao, [](TParametrosBO& P) { return P.BuscaParafat(); });
    return p ? p->GetInfpraz().trimmed() : QString();
}

// The text before the first serial marker; the text itself without one.
QString pedidoCancelaSemSerie(const QString& Texto)
{
    const auto i = Texto.indexOf(kPedidoCancelaMarcaSerie);
    // With "Cabo No.Série 123" the marker is found at 5 and "Cabo " comes back, trailing blank
    // included.
    return i < 0 ? Texto : Texto.left(i);
}

}  // namespace

TPedidoCancelaFatur::TPedidoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TPedidoCancelaFatur::~TPedidoCancelaFatur() = default;

double TPedidoCancelaFatur::FTotalItensPedido(const QString& CodEmpresa, const QString& CodPedido,
                                              const QString& TipoPedido, const QString& CodCliente)
{
    return TConsultasCancelamentoPedido(c_.Conexao).TotalItensPedido(CodEmpresa, CodPedido, TipoPedido, CodCliente);
}

bool TPedidoCancelaFatur::FPedidoTemKitProdutoBaixa(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido)
{
    return TConsultasCancelamentoPedido(c_.Conexao).PedidoTemKitProdutoBaixa(CodEmpresa, TipoPedido, CodPedido);
}

// Here a failed read is not taken as an empty setting: it is thrown on as Exception with the cause
// appended, which stops restauraPreVenda before it writes the pre-sale. A blank company or a
// missing row answers false.
bool TPedidoCancelaFatur::FExcluiPreVendaAoCancelar(const QString& CodEmpresa)
{
    if (CodEmpresa.trimmed().isEmpty())
        return false;
    try {
        const auto p = TParametrosBO::get(c_.Conexao)->BuscaParamdav(CodEmpresa);
        return p && p->GetAcaoAoExcluirPreVenda() == 1;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar o parâmetro do cancelamento da Pré-venda.\r")
                        + MensagemDe(e));
    }
}

bool TPedidoCancelaFatur::DavSemPafEcf(const QString& CodEmpresa) const
{
    const TLinhaParaDivEmp usaDav = pedidoCancelaParametro(
        c_.Conexao, [&](TParametrosBO& P) { return P.BuscaParaDivEmp(CodEmpresa, QStringLiteral("UTILIZADAV")); });
    if (usaDav->GetCampoInteger() != 1)
        return false;
    // The fiscal-device settings are the logged branch's, the branch the
    // cancellation runs on.
    const auto ecf = pedidoCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParamecf(); });
    // Anything other than "S" counts as not using the fiscal device rules, a blank value included.
    return TParamecf::GetUtilizapafecf(ecf.get()).trimmed() != u"S";
}

// --- the questions --------------------------------------------------------

TPedidoCancelaFatur::TValoresPreVenda TPedidoCancelaFatur::valoresPreVenda() const
{
    const auto d = TConsultasCancelamentoPedido(c_.ConexaoNF)
                       .DescontosPreVenda(c_.CodEmpresa, c_.TipoPedido.trimmed(), c_.CodPedido);
    TValoresPreVenda v;
    // A pre-sale that is not found keeps the defaults, zeros and PodePerguntar false, so no
    // question comes of it.
    if (!d.Achou)
        return v;
    v.Percentual = d.PercentualAlem;
    v.Valor = d.DescontoVlr;
    // When the sale type carries a surcharge, the amount counts as 0 and cannot raise the question
    // by itself.
    v.Acrescimo = d.TipoVendaComAcrescimo ? 0 : d.VlrAcrescimo;
    // False only when the sale type has both discount and surcharge and the discount value is not
    // above 0. With both flags set, a discount of 5.00 still allows the question; a discount of 0
    // rules it out, whatever the percentage.
    v.PodePerguntar = !d.TipoVendaComDesconto || !d.TipoVendaComAcrescimo || d.DescontoVlr > 0;
    return v;
}

// Used before the run to decide whether to ask, and again in restauraPreVenda to decide whether
// the answer counts. Both places must keep using this one rule, or an answer could be applied to a
// question that was not due.
bool TPedidoCancelaFatur::perguntaValores(const TValoresPreVenda& Valores) const
{
    return Valores.PodePerguntar && !c_.UsaDAV
           && (Valores.Percentual != 0 || Valores.Valor != 0 || Valores.Acrescimo != 0);
}

QString TPedidoCancelaFatur::textoPerguntaValores(const TValoresPreVenda& Valores)
{
    const QString mascara = QStringLiteral("#,##0.00");
    return QStringLiteral("Este PDV possui: \r\rPercentual de desconto: ") + formatarMascara(mascara, Valores.Percentual)
           + QStringLiteral("%") + QStringLiteral("\r") + QStringLiteral("Valor de desconto: ")
           + formatarMascara(mascara, Valores.Valor) + QStringLiteral("\r") + QStringLiteral("Valor de acréscimo: ")
           + formatarMascara(mascara, Valores.Acrescimo) + QStringLiteral("\r") + QStringLiteral("\r")
           + QStringLiteral("Deseja manter estes valores?");
}

void TPedidoCancelaFatur::PerguntarAntes()
{
    // Answers of an earlier call are dropped before any early return, so they cannot leak into a
    // run for another order.
    continuaComKit_.reset();
    manterValores_.reset();
    if (c_.CodPedido.trimmed().isEmpty() || c_.TipoPedido.trimmed() != u"55")
        return;
    if (FPedidoTemKitProdutoBaixa(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido)) {
        continuaComKit_ = TMessageUtil::Perguntar(kPedidoCancelaKit);
        // The run is refused: nothing more to ask.
        if (!*continuaComKit_)
            return;
    }
    const TValoresPreVenda valores = valoresPreVenda();
    if (perguntaValores(valores))
        manterValores_ = TMessageUtil::Perguntar(textoPerguntaValores(valores));
}

// --- the step ---------------------------------------------------------------

void TPedidoCancelaFatur::PRestauraPedido(bool Excluir)
{
    if (c_.CodPedido.trimmed().isEmpty())
        return;
    // The header as the run loaded it, before the cancellation changed it.
    cabecalhoLido_.reset();
    // The private steps dereference this pointer without testing it, so it has to be set before
    // they are called. It points either to the context's header or into cabecalhoLido_, which must
    // stay alive meanwhile.
    cabecalho_ = c_.Pedido.get();
    if (!cabecalho_) {
        cabecalhoLido_ = TPedidocDaoImpl(c_.ConexaoNF).RetornaPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, false);
        cabecalho_ = cabecalhoLido_.get();
        if (!cabecalho_)
            return;
    }
    const TPedidoc& cabecalho = *cabecalho_;

    gravaAuditoria();
    if (c_.TipoPedido.trimmed() != u"55")
        restauraPedido();
    else
        restauraPreVenda();

    // The pre-sale's stock is reserved again where reservations are kept
    // (or the pre-sale came from the e-commerce).
    if (cabecalho.GetTipopedido() == u"55" && cabecalho.GetCodorc().isEmpty()) {
        QString pedidoEcommerce;
        bool reserva = TClassReserva::FUsaReserva(c_.Conexao)
                       || FPedidoEcommerce(c_.Conexao, cabecalho.GetCodpedido(), cabecalho.GetCodempresa());
        // The second e-commerce lookup runs only when both tests above said no; an order code
        // found by it also calls for the reservation.
        if (!reserva) {
            PRetornaPedidoEcommerce(c_.Conexao, QStringLiteral("55"), cabecalho.GetCodpedido(),
                                    cabecalho.GetCodempresa(), pedidoEcommerce);
            reserva = !pedidoEcommerce.isEmpty();
        }
        if (reserva)
            TClassReserva::PGeraReservaPedido(c_.Conexao, sessaoAtual::codigoFilial(), false, c_.CodCliente,
                                              c_.TipoPedido, c_.CodPedido);
    }

    // The empty QVariant hands over no value as the status, which is not the same as an empty
    // string.
    if (!cabecalho.GetCodcontentrega().isEmpty())
        TPedidocDaoImpl(c_.ConexaoNF).AtualizaStatusPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, QVariant());

    // Without a readable PARANF row, or with another value than "S", the serial texts stay
    // untouched too, because restauraItensCfop handles both quantities and texts.
    const auto paranf = pedidoCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParanf(); });
    if (paranf && paranf->GetGerareceberbasecfop().trimmed() == u"S")
        restauraItensCfop();

    // Whatever still needs the payment rows of this order has to read them before this point.
    TEncefatDao(c_.Conexao).ExcluiDoPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    TParcpedcDao(c_.Conexao).Exclui(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);

    QString tipoImportado, codImportado;
    TConsultasCancelamentoPedido(c_.ConexaoNF)
        .PedidoImportado(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, tipoImportado, codImportado);
    // The origin system is looked up only for type 51, using the source order that PedidoImportado
    // has just put into the two strings; the reservation is rebuilt for that source order, not for
    // the one being cancelled.
    if (c_.TipoPedido == u"51"
        && TConsultasCancelamentoPedido(c_.ConexaoNF)
                   .SistemaOrigem(c_.CodEmpresa, tipoImportado.trimmed(), codImportado.trimmed())
               == u"TW")
        c_.Reservas().PRecriaReservaPedidoImportado(sessaoAtual::codigoFilial(), codImportado.trimmed(),
                                                    tipoImportado.trimmed());

    // The column is probed first, so the DAV check runs only on a database whose PEDIDOC has
    // ID_DAVPV.
    if (sondasFiscais::FExisteCampo(c_.Conexao, QStringLiteral("PEDIDOC"), QStringLiteral("ID_DAVPV"))
        && TVerificaUtilizacaoDoDAV::PedidoImportadoDeDAV(c_.ConexaoNF, c_.CodEmpresa, c_.CodPedido))
        c_.Dav().PDevolvePedidoAoDAV(Excluir);
}

// The log key is company, type, order and customer code run together without separators: "01",
// "55", "000123" and "00045" give "015500012300045". It needs cabecalho_ to be set.
void TPedidoCancelaFatur::gravaAuditoria()
{
    const TPedidoc& p = *cabecalho_;
    TSQLQuery log(c_.Conexao);
    PGravaMovLogDbx(QStringLiteral("CANCFAT"),
                    p.GetCodempresa() + p.GetTipopedido() + p.GetCodpedido() + p.GetCodcliente(), QStringLiteral("S"),
                    log, QString());
}

// Tells both restoring paths whether the payment term is cleared. Type 51 clears it when the order
// was imported from another one, type 55 when INFPRAZ is "N". Other types keep it, and so does a
// pre-sale whose setting cannot be read, since empty is not "N".
bool TPedidoCancelaFatur::limpaPrazo() const
{
    const QString tipo = c_.TipoPedido.trimmed();
    if (tipo == u"51")
        return !cabecalho_->GetCodpedidoimportado().trimmed().isEmpty();
    return tipo == u"55" && pedidoCancelaInfPraz(c_.Conexao) == u"N";
}

void TPedidoCancelaFatur::restauraPedido()
{
    const TPedidoc& p = *cabecalho_;
    TPedidocDaoImpl pedidos(c_.ConexaoNF);

    // The payment term's surcharge comes out of the order, unless the
    // surcharge was typed on a term informed by hand.
    const auto parafat = pedidoCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParafat(); });
    const auto paratlm = pedidoCancelaParametro(c_.Conexao, [](TParametrosBO& P) { return P.BuscaParatlm(); });
    // Without a PARAFAT row this is false, so the term's surcharge is taken out. With INFPRAZ "S"
    // it takes either ALTERAPRECOPDV "N" or an editable surcharge to leave the amount alone.
    const bool acrescimoDigitado =
        parafat && parafat->GetInfpraz().trimmed() == u"S"
        && (parafat->GetAlteraprecopdv().trimmed() == u"N"
            || (paratlm && paratlm->GetUsaacrescimoprecoeditavel().trimmed() == u"S"));
    if (!acrescimoDigitado) {
        // The percentage applies to the total without its surcharge. For a total of 1150.00 with
        // 150.00 of surcharge and a term of 10 percent, 150 - 10 / 100 * (1150 - 150) leaves
        // 50.00. The amounts come from the header as loaded, so they must still be the billed
        // ones.
        const double aumento = TConsultasCancelamentoPedido(c_.Conexao).AumentoPrecoPrazo(p.GetCodprazo());
        pedidos.GravaAcrescimo(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido,
                               p.GetVlracrescimo() - aumento / 100 * (p.GetTotalpedido() - p.GetVlracrescimo()));
    }
    pedidos.DesfazFaturamento(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, limpaPrazo());

    // The pre-sale this invoice billed opens again.
    if (!p.GetCodEmpresaImportado().trimmed().isEmpty() && !p.GetCodpedidoimportado().trimmed().isEmpty()
        && !p.GetTipopedidoimportado().trimmed().isEmpty() && p.GetTipopedidoimportado().trimmed() == u"55")
        pedidos.ReabrePreVendaFaturadaPelaNF(p.GetCodEmpresaImportado(), p.GetTipopedidoimportado(),
                                             p.GetCodpedidoimportado().trimmed());
}

void TPedidoCancelaFatur::restauraPreVenda()
{
    // The kit test is made again here, and a question that was never asked counts as a no, the
    // opposite of the default for the discount answer below. The check stands ahead of the write
    // so that a refusal comes before the pre-sale is changed.
    if (FPedidoTemKitProdutoBaixa(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido) && !continuaComKit_.value_or(false))
        c_.Recusa(QStringLiteral("Nenhuma movimentação será realizada."));

    const bool davSemPaf = DavSemPafEcf(c_.CodEmpresa);
    TPedidocDaoImpl::TRestauroPreVenda r;
    r.Faturado = davSemPaf ? QStringLiteral("X") : QStringLiteral("N");
    // Summed again from the items rather than worked back from the billed total.
    r.TotalPedido = FTotalItensPedido(c_.CodEmpresa, c_.CodPedido, c_.TipoPedido, c_.CodCliente);
    r.LimpaPrazo = limpaPrazo();

    if (perguntaValores(valoresPreVenda())) {
        // Asked before the run; an answer never given keeps the values.
        r.ZeraDescontos = !manterValores_.value_or(true);
    } else {
        // No question was due, so discounts and import data are cleared without asking. Only on
        // this branch can the pre-sale also be stamped as cancelled, and only with DAVs in use
        // without the fiscal device rules.
        r.ZeraDescontos = true;
        r.LimpaImportado = true;
        if (davSemPaf && FExcluiPreVendaAoCancelar(c_.CodEmpresa)) {
            // One clock reading serves both fields, so date and time cannot fall on different
            // sides of midnight.
            const QDateTime agora = relogio::agora();
            r.UsuarioCancelou = sessaoAtual::nomeUsuario();
            r.DataCancelamento = agora.date();
            r.HoraCancelamento = agora.toString(QStringLiteral("HH:mm:ss"));
        }
    }
    TPedidocDaoImpl(c_.ConexaoNF).RestauraPreVenda(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, r);
}

void TPedidoCancelaFatur::restauraItensCfop()
{
    if (!c_.ItensPedido)
        return;
    TConsultasCancelamentoPedido consultas(c_.Conexao);
    TPedidoiDaoImpl itens(c_.ConexaoNF);
    for (int i = 0; i < c_.ItensPedido->Count(); ++i) {
        const TPedidoi& item = *c_.ItensPedido->GetItem(i);
        // The two checks on an item are independent: it may have its quantity restored, its serial
        // texts cut, both or neither. The quantity is restored only when the CFOP answers "N" and
        // the auxiliary quantity is above 0.
        if (consultas.GeraReceberCfop(item.GetCfop()) == u"N" && item.GetQtauxrecporcfop() > 0)
            itens.RestauraQuantidadeCfop(item.GetCodempresa(), item.GetTipopedido(), item.GetCodpedido(),
                                         item.GetCodcliente(), item.GetCodprod(), item.GetCodgrade());
        if (consultas.ControleSerie(item.GetCodprod()) == u"S")
            PRetiraSeriePrdNCad(item.GetCodempresa(), item.GetCodprod(), c_.TipoPedido, c_.CodPedido);
    }
}

void TPedidoCancelaFatur::PRetiraSeriePrdNCad(const QString& CodEmpresa, const QString& CodProd,
                                              const QString& TipoPedido, const QString& CodPedido)
{
    TPrdncadDao textos(c_.ConexaoNF);
    const QVariantHash linha = textos.DescricoesDoProduto(CodEmpresa, TipoPedido, CodPedido, CodProd);
    // The order of the columns matters: positions 0 to 3 are handed back in the same order when
    // the texts are saved. A column missing from the row reads as an empty string.
    QStringList campos;
    for (const char* coluna : {"DESCLIVRE", "LINHA1", "LINHA2", "LINHA3"})
        campos << linha.value(QLatin1String(coluna)).toString();
    // Without the marker in at least one text there is nothing to cut, and the write is spared.
    if (std::none_of(campos.cbegin(), campos.cend(),
                     [](const QString& c) { return c.contains(kPedidoCancelaMarcaSerie); }))
        return;
    // The four texts are saved together; one without the marker passes through unchanged.
    textos.GravaDescricoesDoProduto(CodEmpresa, TipoPedido, CodPedido, CodProd, pedidoCancelaSemSerie(campos[0]),
                                    pedidoCancelaSemSerie(campos[1]), pedidoCancelaSemSerie(campos[2]),
                                    pedidoCancelaSemSerie(campos[3]));
}
