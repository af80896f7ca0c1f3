// Regenerating the receivables that the origin orders of a cancelled
// billing had before they were billed together: by payment term, covenant
// and financing, through the receivables generator.
#include "sales/billingcancel/receber_cancela_fatur.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "refdata/filiais/filiais.h"

namespace {

// Rebuilds receivables from what the origin orders still hold: their payment term, covenants and
// financing. regeraPedidoImportado and PRegeraReceberPedidoVinculado gather an order's value,
// document type and service order, then start the three kinds of generation. These meet in
// PGeraContasReceber, which has PPreencheCondicaoPagamento fill a payment condition and hands it
// to the generator. The value, type and term of a service order replace the order's own before the
// keys for existing receivables are built. pedido_, convenio_ and financeira_ keep the last record
// worked on; pedido_ must be filled before regeraPedidoImportado runs, as it is dereferenced at
// once.
const QString kRegeraSemOS = QStringLiteral("00000000");

QString regeraData(const QDate& Data)
{
    return Data.toString(QStringLiteral("dd/MM/yyyy"));
}

// The session's branch is requested only after FilialDefinida confirms there is one; without a
// branch the answer is false.
bool regeraFilialUsaCheckout()
{
    TSessao* sessao = TSessao::getInstancia();
    return sessao->FilialDefinida() && sessao->RetornaFilial()->GetUtilizamovantaCheckout() == 1;
}

// Lets callers pass a blank branch to mean the logged one; a given branch comes back trimmed.
QString regeraEmpresaOuLogada(const QString& CodEmpresa)
{
    return CodEmpresa.trimmed().isEmpty() ? sessaoAtual::codigoFilial() : CodEmpresa.trimmed();
}

}  // namespace

// The origin order of an imported order: its receivables by payment term
// (unless it has them already), then its covenant and financing ones.
bool TReceberCancelaFatur::regeraPedidoImportado()
{
    // A copy is needed, because FAbrePedido replaces pedido_ while this order's fields are still
    // being passed to it.
    const auto pedido = *pedido_;
    // An origin that cannot be opened returns true, so the step carries on; false is kept for the
    // cases that must end it. The origin is searched in the branch of the importing order.
    if (!FAbrePedido(pedido.CodPedidoImportado, pedido.TipoPedidoImportado, pedido.CodEmpresa))
        return true;
    const auto importado = *pedido_;
    if (!FOperacaoGeraRec(importado.CodOper))
        return false;

    const auto paranf = TParametrosBO::get(c_.Conexao)->RetornaParanf();
    const bool freteNoTotal = paranf && paranf->GetSomarfreteciftotalnf() == QLatin1String("S");
    // Freight type "2" is added unconditionally, types "1", "4" and "5" only when the invoice
    // parameter says so. A total of 100 with 15 of freight gives 115 for type "2", and for type
    // "1" gives 115 with the parameter on "S" and 100 otherwise.
    double valor = importado.TotalPedido;
    if (importado.TipoFrete == u"2")
        valor = importado.TotalPedido + importado.Frete;
    else if ((importado.TipoFrete == u"1" || importado.TipoFrete == u"4" || importado.TipoFrete == u"5")
             && freteNoTotal)
        valor = importado.TotalPedido + importado.Frete;

    // The document type is settled in stages: the order's own, then the billing default, then for
    // a type 56 order whatever PRetornaTpDocRecPad gives, even if empty. "AV" fills in only what
    // is still empty after that, so it has to come last.
    QString tipoDocto = importado.TipoDocto;
    if (tipoDocto.isEmpty()) {
        const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
        tipoDocto = parafat ? parafat->GetTpdocpdvn().trimmed() : QString();
    }
    QString tipoPedido = importado.TipoPedido;
    bool cupom = false;
    if (tipoPedido == u"56") {
        PRetornaTpDocRecPad(importado.CodEmpresa, tipoDocto);
        cupom = true;
    }
    if (tipoDocto.isEmpty())
        tipoDocto = QStringLiteral("AV");
    QString codPrazo = importado.CodPrazo;

    QString numOS;
    double valorOS = valor;
    // codPrazo is replaced by the service order's term when there is one; without one, both
    // valorOS and codPrazo come back unchanged.
    PRetornaValorOS(tipoPedido, importado.CodPedido, numOS, valorOS, codPrazo, importado.CodEmpresa,
                    importado.CodCliente);
    const bool os = !numOS.isEmpty();
    if (os) {
        valor = valorOS;
        // This rewrites the order type as well as the document type, so the existence test and the
        // generators below work with the new type.
        PRetornaTiposOS(importado.CodEmpresa, tipoPedido, tipoDocto);
        // A receivable already filed under the service order's key, such as "OS00000123", ends the
        // whole step, covenant and financing included.
        if (FExisteReceberDocOrigem(importado.CodEmpresa, importado.CodCliente,
                                    QStringLiteral("OS") + FStrZero(numOS, 8)))
            return false;
    }
    // Padding applies even without a service order; PGeraReceberConvenio reads eight zeros as
    // meaning none.
    const QString numOS8 = FStrZero(numOS, 8);

    // An existing receivable skips only the generation by payment term; the covenant and financing
    // calls below still run.
    if (!FExisteReceberDocOrigem(importado.CodEmpresa, importado.CodCliente, tipoPedido + importado.CodPedido)) {
        // The amount is computed before the generator call because FRetornaVlrReceberEnceFat may
        // also fill an empty codPrazo, which that call then passes on.
        const double receber =
            os ? valorOS : FRetornaVlrReceberEnceFat(importado.CodEmpresa, tipoPedido, importado.CodPedido, codPrazo);
        PGeraContasReceber(importado.CodPedido, importado.CodEmpresa, 0, cupom, os, numOS8, financeira_, convenio_,
                           valor, receber, importado.DataPedido, importado.Usuario, tipoDocto, importado.CodOper,
                           importado.CodVendedor, codPrazo, tipoPedido, importado.CodCliente);
    }
    PGeraReceberConvenio(importado.CodEmpresa, tipoPedido, os, numOS8, valor, tipoDocto, importado.DataPedido,
                         importado.Usuario, importado.CodOper, importado.CodCliente, importado.CodPedido);
    PGeraReceberFinanciamento(importado.CodEmpresa, tipoPedido, os, numOS8, valor, importado.DataPedido,
                              importado.Usuario, importado.CodOper, importado.CodCliente, importado.CodPedido);
    return true;
}

// The operation of the cancelled invoice; the run's operation when the
// invoice is not found.
QString TReceberCancelaFatur::operacaoDaNota()
{
    // The lookup needs an invoice number; without one, or when no invoice is found, the run's
    // operation is returned.
    if (!c_.NumNF.trimmed().isEmpty()) {
        if (const auto notas = c_.FAbreNfSaidC(c_.CodEmpresa, {}, {}, c_.NumNF, c_.Serie, {}))
            return notas->Itens().first()->GetCodoper();
    }
    return c_.CodOper;
}

// Follows the same course as regeraPedidoImportado for an order named by a link, with differences
// to keep in mind: the order is searched under the run's client, the operation tested is the
// invoice's rather than the order's, and freight types "4" and "5" are not added.
void TReceberCancelaFatur::PRegeraReceberPedidoVinculado(const QString& CodEmpresaPedido, const QString& CodPedido,
                                                         const QString& TipoPedido)
{
    const auto pedido = consultas().PedidoFaturado(CodEmpresaPedido, c_.CodCliente, TipoPedido, CodPedido);
    if (!pedido)
        return;
    const auto paracad = TParametrosBO::get(c_.Conexao)->RetornaParacad();
    // An order on term "000" gets nothing back when the setting is "2": the return also skips
    // covenant and financing.
    if (pedido->CodPrazo == u"000" && paracad && paracad->GetLiquidardocavistarec().trimmed() == u"2")
        return;

    QString tipoPedido = pedido->TipoPedido;
    const QString codPedido = CodPedido.trimmed();
    QString tipoDocto = pedido->TipoDocto;

    const auto paranf = TParametrosBO::get(c_.Conexao)->RetornaParanf();
    const bool freteNoTotal = paranf && paranf->GetSomarfreteciftotalnf() == QLatin1String("S");
    double valor = pedido->TotalPedido;
    // With a total of 200 and freight of 30, type "2" gives 230; type "1" gives 230 only if the
    // parameter is on.
    if (pedido->TipoFrete == u"2" || (pedido->TipoFrete == u"1" && freteNoTotal))
        valor = pedido->TotalPedido + pedido->Frete;

    QString codPrazo = pedido->CodPrazo;
    QString numOS;
    // valor goes in already holding the total with freight and keeps it when there is no service
    // order; otherwise the service order's value replaces it.
    PRetornaValorOS(tipoPedido, codPedido, numOS, valor, codPrazo, CodEmpresaPedido, pedido->CodCliente);
    const bool os = !numOS.isEmpty();
    const QString numOS8 = FStrZero(numOS, 8);
    if (os) {
        PRetornaTiposOS(CodEmpresaPedido, tipoPedido, tipoDocto);
        if (FExisteReceberDocOrigem(pedido->CodEmpresa, pedido->CodCliente, QStringLiteral("OS") + numOS8))
            return;
    }

    bool cupom = false;
    // This tests the type as it stands after a service order may have rewritten it, so such an
    // order counts as a coupon only if its new type is "56".
    if (tipoPedido == u"56") {
        PRetornaTpDocRecPad(CodEmpresaPedido, tipoDocto);
        if (tipoDocto.isEmpty())
            tipoDocto = QStringLiteral("AV");
        cupom = true;
    }
    // Type 51 is dated by its billing date, other types by the order date. The date goes to the
    // condition as both movement and issue date.
    const QDate data = tipoPedido == u"51" ? pedido->DataFatura : pedido->DataPedido;

    // The invoice's operation is looked up only if no receivable exists yet. Both conditions
    // restrict the payment term generation alone, not the covenant and financing below.
    if (!FExisteReceberDocOrigem(CodEmpresaPedido, pedido->CodCliente, tipoPedido + codPedido)
        && FOperacaoGeraRec(operacaoDaNota())) {
        const double receber = FRetornaVlrReceberEnceFat(CodEmpresaPedido, tipoPedido, codPedido, codPrazo);
        PGeraContasReceber(codPedido, CodEmpresaPedido, 0, cupom, os, numOS8, financeira_, convenio_, valor, receber,
                           data, pedido->Usuario, tipoDocto, pedido->CodOper, pedido->CodVendedor, codPrazo,
                           tipoPedido, pedido->CodCliente);
    }
    PGeraReceberConvenio(CodEmpresaPedido, tipoPedido, os, numOS8, valor, tipoDocto, data, pedido->Usuario,
                         pedido->CodOper, pedido->CodCliente, codPedido);
    PGeraReceberFinanciamento(CodEmpresaPedido, tipoPedido, os, numOS8, valor, data, pedido->Usuario,
                              pedido->CodOper, pedido->CodCliente, codPedido);
}

// The condition is built afresh for each call, so nothing set for one covenant or term carries
// over to the next. Generation uses the context's ConexaoNF, whereas the parameters consulted
// while filling the condition are read through Conexao.
void TReceberCancelaFatur::PGeraContasReceber(const QString& CodPedido, const QString& CodEmpresa, int Tipo,
                                              bool Cupom, bool OS, const QString& NumOS,
                                              const TRecordFinanceira& Financeira, const TRecordConvenio& Convenio,
                                              double ValorVenda, double ValorReceber, const QDate& Data,
                                              const QString& Usuario, const QString& TipoDocto,
                                              const QString& CodOper, const QString& CodVendedor,
                                              const QString& CodPrazo, const QString& TipoPedido,
                                              const QString& CodCliente)
{
    auto condicao = std::make_unique<TCondicaoPagamento>();
    PPreencheCondicaoPagamento(*condicao, CodPedido, CodEmpresa, Tipo, Cupom, OS, NumOS, Financeira, Convenio,
                               ValorVenda, ValorReceber, Data, Usuario, TipoDocto, CodOper, CodVendedor, CodPrazo,
                               TipoPedido, CodCliente);
    auto gerador = std::make_unique<TCondicaoPagamentoDAO>(c_.ConexaoNF);
    gerador->GerarContasReceber(*condicao, 0, false);
}

// The order of the blocks matters, since later ones overwrite what earlier ones set: the coupon,
// service order and covenant rules each refine the document number, order code or note. CodPedido
// and TipoPedido are taken by value because a service order can replace them, and the installment
// lookup at the end must see the replaced values.
void TReceberCancelaFatur::PPreencheCondicaoPagamento(
    TCondicaoPagamento& Condicao, QString CodPedido, const QString& CodEmpresa, int Tipo, bool Cupom, bool OS,
    const QString& NumOS, const TRecordFinanceira& Financeira, const TRecordConvenio& Convenio, double ValorVenda,
    double ValorReceber, const QDate& Data, const QString& Usuario, const QString& TipoDocto,
    const QString& CodOper, const QString& CodVendedor, const QString& CodPrazo, QString TipoPedido,
    const QString& CodCliente)
{
    // Kept because the service order block may rewrite TipoPedido, while the covenant document
    // number depends on the type the caller passed.
    const QString tipoRecebido = TipoPedido;
    const QString data = regeraData(Data);

    Condicao.SetTipoGeracao(static_cast<quint8>(Tipo));
    Condicao.SetCodEmpresa(CodEmpresa);
    Condicao.SetCodCliente(CodCliente);
    Condicao.SetDtMovimento(Data);
    Condicao.SetUsuario(Usuario);
    Condicao.SetSistema(ValoresLogin().CodigoSistema);
    Condicao.SetTipoDocto(TipoDocto);
    Condicao.SetTipoPedido(TipoPedido);

    // Types 51 and 56 use the bare code; the others put the type in front, so type "55" with code
    // "000123" gives "55000123".
    if (TipoPedido == u"51" || TipoPedido == u"56")
        Condicao.SetNumDocumento(CodPedido);
    else
        Condicao.SetNumDocumento(TipoPedido + CodPedido);
    if (Cupom) {
        Condicao.SetNumDocumento(CodPedido);
        Condicao.SetCodEmpresaOrigem(CodEmpresa);
    }
    Condicao.SetTipoPedidoParcelas(TipoPedido);

    if (OS) {
        Condicao.SetCodPedido(CodPedido);
        Condicao.SetObservacao(QStringLiteral("Referente à O.S. Nro. ") + NumOS + QStringLiteral(" do dia ") + data);
        Condicao.SetIdOrdemServico(NumOS);
        // Outside types 55 and 65 the service order takes the order's place: its number becomes
        // the order code and its configured document type becomes the type used to find
        // installments. The type and document number already set on the condition are not changed
        // by this block.
        if (TipoPedido != u"55" && TipoPedido != u"65") {
            CodPedido = NumOS;
            Condicao.SetCodPedido(NumOS);
            PTipoDoctoVendaPrazoOS(CodEmpresa, TipoPedido);
            Condicao.SetTipoPedidoParcelas(TipoPedido);
        }
    } else {
        Condicao.SetCodPedido(CodPedido);
        Condicao.SetObservacao(QStringLiteral("Ref. ao PDV ") + CodPedido + QStringLiteral(" do dia ") + data);
        if (regeraFilialUsaCheckout() && TipoPedido.trimmed() == u"56") {
            Condicao.SetObservacao(QStringLiteral("Ref. NFCe ") + CodPedido + QStringLiteral(" do dia ") + data);
            // Keeps the first two characters and pads the rest to eight digits: "12000345" becomes
            // "1200000345". FExisteReceberDocOrigem widens its key in the same way, so the two
            // must change together.
            Condicao.SetCodPedido(CodPedido.left(2) + TFuncoes::PreencherZerosEsquerda(CodPedido.mid(2), 8));
        }
    }

    if (Tipo == 1) {
        // The two-digit sequence keeps the documents of several covenants on one order apart: code
        // "000123" yields "00012301" and "00012302". Type 56 keeps the bare code, and a service
        // order received as type 55 puts the type in front.
        const QString sequencia = FStrZero(QString::number(Convenio.Sequencia), 2);
        Condicao.SetCodVinculo(Convenio.Convenio);
        if (TipoPedido == u"56")
            Condicao.SetNumDocumento(CodPedido);
        else if (OS && tipoRecebido == u"55")
            Condicao.SetNumDocumento(tipoRecebido + CodPedido + sequencia);
        else
            Condicao.SetNumDocumento(CodPedido + sequencia);
        Condicao.SetObservacao(QStringLiteral("Vd Conveniada Mat. ") + Convenio.Matricula + QStringLiteral(" ")
                               + Convenio.Conveniado);
    } else if (Tipo == 2) {
        Condicao.SetCodVinculo(Financeira.CodFinanceira);
        Condicao.SetCodPlanoVinculo(Financeira.CodPlano);
        Condicao.SetCodFormaVinculo(Financeira.CodForma);
        Condicao.SetValorTac(Financeira.Tac);
        Condicao.SetValorTacLoja(Financeira.TacLoja);
        Condicao.SetValorSeguro(Financeira.Seguro);
        Condicao.SetValorTotal(Financeira.ValorFinanciado);
    }

    const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    Condicao.SetCodPrazo(CodPrazo);
    Condicao.SetCodOper(CodOper);
    Condicao.SetCodVendedor(CodVendedor);
    Condicao.SetDtEmissao(Data);
    // Applies to all three kinds and replaces the total set in the financing block. For financing
    // both are the same figure, as PGeraReceberFinanciamento passes the financed value as the
    // amount to receive.
    Condicao.SetValorTotal(ValorReceber);
    Condicao.SetContaCxa(parafat ? parafat->GetCtacxavdvista().trimmed() : QString());
    Condicao.SetValorVenda(ValorVenda);

    // Only generation by payment term takes over the order's stored installments; covenant and
    // financing add none here.
    if (Tipo == 0) {
        const auto parcelas = TCondicaoPagamentoDAO(c_.ConexaoNF)
                                  .ParcelasDoPedido(regeraEmpresaOuLogada(CodEmpresa), TipoPedido, CodPedido);
        if (parcelas) {
            for (const auto& p : *parcelas) {
                // Rows with a zero or negative value are left out, so the list can end up shorter
                // than the stored one, or empty.
                if (!(p.Valor > 0))
                    continue;
                auto* parcela = new TParcelas;
                parcela->SetValor(p.Valor);
                // A row without a due date still adds its value, with the due date left as the new
                // installment has it.
                if (p.Vencimento)
                    parcela->SetVencimento(*p.Vencimento);
                Condicao.GetParcelas()->Adicionar(parcela);
            }
        }
    }
}

void TReceberCancelaFatur::PGeraReceberConvenio(const QString& CodEmpresa, const QString& TipoPedido, bool OS,
                                                const QString& NumOS, double ValorVenda, QString TipoDocto,
                                                const QDate& Data, const QString& Usuario, const QString& CodOper,
                                                const QString& CodCliente, const QString& CodPedido)
{
    // TipoDocto is a by-value parameter, so replacing it for type 56 does not affect the type the
    // caller goes on using.
    if (TipoPedido == u"56")
        PRetornaTpDocRecPad(CodEmpresa, TipoDocto);

    // The covenants are read a second time with the last argument switched when the first read
    // gives no rows, or a first row without a covenant code.
    auto convenios = consultas().ConveniosDoPedido(CodEmpresa, TipoPedido, CodPedido, false);
    if (convenios.isEmpty() || convenios.first().Convenio.isEmpty())
        convenios = consultas().ConveniosDoPedido(CodEmpresa, TipoPedido, CodPedido, true);
    if (convenios.isEmpty())
        return;

    QString clienteConvenio;
    // Existing receivables are searched under the client tied to the first covenant, not under the
    // buyer. One match on either key ends the method for all the covenants of the order.
    FRetornaClienteConvenio(convenios.first().Convenio, clienteConvenio);
    // Eight zeros mean no service order, and the "OS" key is then not searched.
    if (NumOS != kRegeraSemOS && FExisteReceberDocOrigem(CodEmpresa, clienteConvenio, QStringLiteral("OS") + NumOS))
        return;
    if (FExisteReceberDocOrigem(CodEmpresa, clienteConvenio, TipoPedido + CodPedido))
        return;

    int sequencia = 0;
    for (const auto& conv : convenios) {
        // convenio_ is replaced before each call because the generator reads it by reference and
        // Convenio() reports it afterwards. The sequence starts at 1 and follows the order of the
        // list.
        convenio_ = TRecordConvenio{++sequencia, conv.Convenio, conv.Matricula, conv.Conveniado};
        // The covenant's own value is the amount to receive, while ValorVenda stays the full sale.
        // Seller and payment term go empty.
        PGeraContasReceber(CodPedido, CodEmpresa, 1, false, OS, NumOS, financeira_, convenio_, ValorVenda, conv.Valor,
                           Data, Usuario, TipoDocto, CodOper, {}, {}, TipoPedido, CodCliente);
    }
}

void TReceberCancelaFatur::PGeraReceberFinanciamento(const QString& CodEmpresa, const QString& TipoPedido, bool OS,
                                                     const QString& NumOS, double ValorVenda, const QDate& Data,
                                                     const QString& Usuario, const QString& CodOper,
                                                     const QString& CodCliente, const QString& CodPedido)
{
    const auto f = consultas().Financiamento(CodEmpresa, TipoPedido, CodPedido);
    // Without financing, financeira_ keeps whatever an earlier generation left in it.
    if (!f)
        return;
    QString forma;
    FCodigoFormaFinanciamento(f->DescFormaPgto, forma);
    financeira_ = TRecordFinanceira{f->CodFinanceira, f->CodPlano, forma, f->Tac, f->TacLoja,
                                    f->SeguroFinanciamento, f->ValorFinanciado};
    // The financed value goes in as the amount to receive, with document type, seller and payment
    // term empty. The covenant passed along is ignored for kind 2.
    PGeraContasReceber(CodPedido, CodEmpresa, 2, false, OS, NumOS, financeira_, convenio_, ValorVenda,
                       f->ValorFinanciado, Data, Usuario, {}, CodOper, {}, {}, TipoPedido, CodCliente);
}

// NumOS is cleared first, so callers can rely on it being empty when there is no service order;
// Valor and CodPrazo then keep what the caller put in them. When one is found, its payment term
// replaces the caller's even if empty.
void TReceberCancelaFatur::PRetornaValorOS(const QString& TipoPedido, const QString& CodPedido, QString& NumOS,
                                           double& Valor, QString& CodPrazo, const QString& CodEmpresa,
                                           const QString& CodCliente)
{
    NumOS.clear();
    const auto os = consultas().OrdemServicoDoPedido(TipoPedido, CodPedido, CodEmpresa, CodCliente);
    if (!os)
        return;
    NumOS = os->IdOS;
    CodPrazo = os->CodPrazo;
    // Own services of 100, third-party services of 50 and parts of 200, less discounts of 20 and
    // 10, give 320.
    const double total = os->ValorServicoProprio + os->ValorServicoTerceiro + os->ValorPecas - os->ValorDesconto
                         - os->ValorDescontoItens;
    // The parts-only value applies when the invoice carries only parts, the service order
    // generates an order of type 55 and the order is of that type. If any of these fails, the full
    // total is used.
    if (FOSNFSomentePecas(CodEmpresa) && FOSGeraOrcamentoPedido(CodEmpresa) == 1 && TipoPedido == u"55") {
        const double servicos = os->ValorServicoProprio + os->ValorServicoTerceiro;
        const double base = FArredondaFormato(2, os->ValorPecas + servicos);
        // Without parts nor services there is no share to take: the order
        // then carries the service order's total.
        if (base == 0) {
            Valor = total;
            return;
        }
        // Payments and the general discount are charged to the parts in proportion to their share.
        // With parts of 300 and services of 100 the share is 0.75; 80 in cash, 40 by covenant and
        // a discount of 20 then weigh 60 + 30 + 15 = 105. With a parts discount of 10, the value
        // is 300 - (10 + 105) = 185.
        const double parte = os->ValorPecas / base;
        const double pago = os->TotalDinheiro * parte + os->TotalCheque * parte + os->TotalConvenio * parte
                            + os->ValorDesconto * parte;
        Valor = FArredondaFormato(2, os->ValorPecas - (FDescontoPecasOS(NumOS.toInt()) + pago));
        return;
    }
    Valor = total;
}

bool TReceberCancelaFatur::FExisteReceberDocOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                   const QString& NumDocOrig)
{
    if (consultas().ContaReceberDocOrigem(CodEmpresa, CodCliente, NumDocOrig) > 0)
        return true;
    // A coupon may be filed under a widened key when the branch uses checkout. The first four
    // characters stay and the next six are padded to eight digits: "5612000345" is searched again
    // as "561200000345".
    if (NumDocOrig.startsWith(u"56") && regeraFilialUsaCheckout()) {
        const QString checkout = NumDocOrig.left(4) + FStrZero(NumDocOrig.mid(4, 6), 8);
        return consultas().ContaReceberDocOrigem(CodEmpresa, CodCliente, checkout) > 0;
    }
    return false;
}

// pedido_ is replaced even when nothing is found, so a failed call also drops the order opened
// before. Callers that still need the earlier order must have copied it.
bool TReceberCancelaFatur::FAbrePedido(const QString& CodPedido, const QString& TipoPedido,
                                       const QString& CodEmpresa)
{
    pedido_ = consultas().PedidoValido(regeraEmpresaOuLogada(CodEmpresa), TipoPedido.trimmed(), CodPedido.trimmed());
    return pedido_.has_value();
}

// A blank or unknown operation counts as one that generates no receivables; only an exact "S"
// gives true.
bool TReceberCancelaFatur::FOperacaoGeraRec(const QString& CodOper)
{
    if (CodOper.trimmed().isEmpty())
        return false;
    const auto operacao = TParametrosBO::get(c_.Conexao)->BuscaCdoperc(CodOper.trimmed());
    return operacao && operacao->GetGerarec() == u"S";
}

// CodPrazo is both input and output: the closing's term fills it only when empty, so a term taken
// from the order or service order is kept. Without a closing record the amount is 0 and CodPrazo
// is untouched.
double TReceberCancelaFatur::FRetornaVlrReceberEnceFat(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, QString& CodPrazo)
{
    const auto e = consultas().Encerramento(CodEmpresa, TipoPedido, CodPedido);
    if (!e)
        return 0;
    if (CodPrazo.isEmpty())
        CodPrazo = e->CodPrazo;
    return e->VlrReceber;
}

// Tells whether the lookup returned a result at all; it does not check that the installments have
// a positive value, which PPreencheCondicaoPagamento does when it copies them.
bool TReceberCancelaFatur::FAbreParcPedC(const QString& CodPedido, const QString& TipoPedido,
                                         const QString& CodEmpresa)
{
    return TCondicaoPagamentoDAO(c_.ConexaoNF)
        .ParcelasDoPedido(regeraEmpresaOuLogada(CodEmpresa), TipoPedido, CodPedido)
        .has_value();
}

// Without settings for the branch both outputs are "OS". With them, both start from the configured
// document type, and a setting of 1 or 2 then changes only the order type, to "55" or "65". A
// configured "DP" with setting 1 gives type "55" and document "DP".
void TReceberCancelaFatur::PRetornaTiposOS(const QString& CodEmpresa, QString& TipoPedido, QString& TipoDocto)
{
    TipoDocto = QStringLiteral("OS");
    TipoPedido = QStringLiteral("OS");
    const auto propriedade = consultas().PropriedadeOS(CodEmpresa);
    if (!propriedade)
        return;
    TipoDocto = propriedade->TipoDoctoVendaPrazo;
    TipoPedido = propriedade->TipoDoctoVendaPrazo;
    if (propriedade->GeraOrcamentoPedido == 1)
        TipoPedido = QStringLiteral("55");
    else if (propriedade->GeraOrcamentoPedido == 2)
        TipoPedido = QStringLiteral("65");
}

// The output is overwritten even when there is no configuration, becoming empty; the callers that
// prepare an order put "AV" in its place afterwards.
void TReceberCancelaFatur::PRetornaTpDocRecPad(const QString& CodEmpresa, QString& TpDocRecPad)
{
    const auto paramecf = TParamecfDao(c_.Conexao).Busca(regeraEmpresaOuLogada(CodEmpresa));
    TpDocRecPad = paramecf ? paramecf->GetTpdocrecpad().trimmed() : QString();
}

// Works like PRetornaTiposOS but stops at the configured document type, without turning it into
// "55" or "65". PPreencheCondicaoPagamento passes its order type here to find the installments.
void TReceberCancelaFatur::PTipoDoctoVendaPrazoOS(const QString& CodEmpresa, QString& TipoDocto)
{
    const auto propriedade = consultas().PropriedadeOS(CodEmpresa);
    TipoDocto = propriedade ? propriedade->TipoDoctoVendaPrazo : QStringLiteral("OS");
}

// CodCliente is overwritten in both cases and is empty when the result is false.
bool TReceberCancelaFatur::FRetornaClienteConvenio(const QString& Convenio, QString& CodCliente)
{
    CodCliente = consultas().ClienteDoConvenio(Convenio);
    return !CodCliente.isEmpty();
}

bool TReceberCancelaFatur::FCodigoFormaFinanciamento(const QString& Descricao, QString& Codigo)
{
    // Only the first six letters count, in any case: "Carnet 12x" gives "01", "Cheque" gives "02",
    // and other text, including an empty description, gives "03".
    const QString inicio = Descricao.toUpper().left(6);
    if (inicio == u"CARNET")
        Codigo = QStringLiteral("01");
    else if (inicio == u"CHEQUE")
        Codigo = QStringLiteral("02");
    else
        Codigo = QStringLiteral("03");
    return true;
}

bool TReceberCancelaFatur::FOSNFSomentePecas(const QString& CodEmpresa)
{
    const auto propriedade = consultas().PropriedadeOS(CodEmpresa);
    return propriedade && propriedade->NFSomentePecas == u"S";
}

// The result is 0 when the branch has no settings, so PRetornaValorOS then uses the full total.
int TReceberCancelaFatur::FOSGeraOrcamentoPedido(const QString& CodEmpresa)
{
    const auto propriedade = consultas().PropriedadeOS(CodEmpresa);
    return propriedade ? propriedade->GeraOrcamentoPedido : 0;
}

double TReceberCancelaFatur::FDescontoPecasOS(int NumOS)
{
    // Only the first value of the list is used, rounded to two decimals; an empty list means no
    // discount on parts.
    const QList<double> descontos = consultas().DescontosPecasPorRequisicao(NumOS);
    return descontos.isEmpty() ? 0 : FArredondaFormato(2, descontos.first());
}
