/*
 * Decides whether a sale document may be the origin of a return and how much of a product can
 * still go back. The two ValidaDocumentoOrigem methods pack their arguments into a Consulta, whose
 * tipo() picks the DAO that looks the document up; the item version then compares quantities. That
 * order matters, because validaDocumento may rewrite the document's series or numbers before the
 * quantity is read. What is left is what the document sold minus earlier returns, found by the key
 * RetornaChaveDocumento builds. The remaining methods answer smaller questions about coupons,
 * operations, customers and deliveries.
 */
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/funcoes.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/fiscal/complementos/complnfce.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/pedidos/venda/venda.h"
#include "params/faturamento/cdoperc.h"
#include "params/pdv/paramfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <cmath>

namespace {

// Sole owner of the instance. destruirInstancia frees it, so a pointer got earlier from
// getInstancia is dangling from then on, and the next getInstancia builds a new object.
std::unique_ptr<TDevolucaoVendaBO> g_devolucaoVendaBO;

const QLatin1String kTipoNota("51");
const QLatin1String kTipoPdv("55");
const QLatin1String kTipoCupom("56");

// What a document of that order type and fiscal kind is, for the checks.
enum class TipoOrigemDevolucao { Nota, NFCe, Sat, Cupom, Pedido };

}  // namespace

// One check's arguments: what the whole-document check and the item check
// share, with the product and the quantity only the item check gives.
struct TDevolucaoVendaBO::Consulta {
    QString codcliente;
    QString codprod;
    QString codgrade;
    // Key of the return being entered, passed along when earlier returns are totalled.
    QString codpedidoDevolucao;
    QString tipopedidoDevolucao;
    bool numeroFiscal = false;
    // Lets a type 55 order through even when another order has imported it.
    bool ignoraPedidoImportado = false;
    // 0 stands for a sale that must have its fiscal document; the value also goes on to
    // LocalizaDocumentoVenda. Both entry points overwrite this default.
    int somentePedidoSemDocumento = 2;
    int idItemOrigem = 0;
    double quantidade = 0;
    // The item check: the fiscal cases need NumeroFiscal; the whole-document
    // check takes the coupon kinds by type and kind alone.
    bool porItem = false;
    // Points at the callback in the caller's arguments, as filtro does at the caller's filter, so
    // a Consulta must not outlive the call that built it.
    const TProcMensagem* mensagem = nullptr;
    const TSelecaoDoctoOrigemFiltro* filtro = nullptr;

    bool clienteEhFilial() const { return filtro && filtro->GetClienteEhFilial(); }
    QString tipoDoctoOrigem() const { return filtro ? filtro->GetTipoDoctoOrigem() : QString(); }
    // Answers false in each case, so a check can report and refuse in one return statement.
    bool recusa(const QString& Texto) const
    {
        // The pointer can be null and the callback itself unset; either way the refusal is silent.
        if (mensagem && *mensagem)
            (*mensagem)(Texto);
        return false;
    }
    // Picks the lookup for the document. A type 56 order with fiscal kind tdSAT and no
    // numeroFiscal is Sat in the whole-document check but Pedido in the item check, where porItem
    // is set.
    TipoOrigemDevolucao tipo(const TDocumentoOrigem& Documento) const
    {
        const QString tipopedido = Documento.GetTipopedido();
        const auto fiscal = Documento.GetTipoDocumentoPedido();
        if (tipopedido == kTipoNota && numeroFiscal)
            return TipoOrigemDevolucao::Nota;
        if (tipopedido == kTipoCupom && (numeroFiscal || !porItem)) {
            if (fiscal == tiposPedido::tdNFCe)
                return TipoOrigemDevolucao::NFCe;
            if (fiscal == tiposPedido::tdSAT)
                return TipoOrigemDevolucao::Sat;
            if (fiscal == tiposPedido::tdCupomFiscal)
                return TipoOrigemDevolucao::Cupom;
        }
        // Also reached by type 51 without numeroFiscal and by type 56 of another fiscal kind,
        // which are then looked up as plain orders.
        return TipoOrigemDevolucao::Pedido;
    }
};

TDevolucaoVendaBO* TDevolucaoVendaBO::getInstancia()
{
    if (!g_devolucaoVendaBO)
        g_devolucaoVendaBO.reset(new TDevolucaoVendaBO());
    return g_devolucaoVendaBO.get();
}

void TDevolucaoVendaBO::destruirInstancia()
{
    g_devolucaoVendaBO.reset();
}

TSQLConnection* TDevolucaoVendaBO::conexao()
{
    // Fetched anew on each call instead of stored, so the object follows a connection replaced in
    // TConexao.
    return TConexao::getInstancia()->GetConexao();
}

bool TDevolucaoVendaBO::ValidaDocumentoOrigem(TDocumentoOrigem* Documento, const QString& Codcliente,
                                              bool NumeroFiscal, bool IgnoraPedidoImportado,
                                              int SomentePedidoSemDocumento, const TProcMensagem& Mensagem,
                                              const TSelecaoDoctoOrigemFiltro* Filtro)
{
    // A missing document is refused without a message; the other refusals pass through recusa.
    if (!Documento)
        return false;
    Consulta c;
    c.codcliente = Codcliente;
    c.numeroFiscal = NumeroFiscal;
    c.ignoraPedidoImportado = IgnoraPedidoImportado;
    c.somentePedidoSemDocumento = SomentePedidoSemDocumento;
    c.mensagem = &Mensagem;
    c.filtro = Filtro;
    return validaDocumento(*Documento, c);
}

bool TDevolucaoVendaBO::ValidaDocumentoOrigemItem(TDocumentoOrigem* Documento, const QString& CodpedidoDevolucao,
                                                  const QString& TipopedidoDevolucao, const QString& Codprod,
                                                  const QString& Codgrade, const QString& Codcliente,
                                                  int Id_itemOrigem, bool NumeroFiscal, bool IgnoraPedidoImportado,
                                                  double Quantidade, int SomentePedidoSemDocumento,
                                                  const TProcMensagem& Mensagem,
                                                  const TSelecaoDoctoOrigemFiltro* Filtro)
{
    if (!Documento)
        return false;
    Consulta c;
    c.codcliente = Codcliente;
    c.codprod = Codprod;
    c.codgrade = Codgrade;
    c.codpedidoDevolucao = CodpedidoDevolucao;
    c.tipopedidoDevolucao = TipopedidoDevolucao;
    c.idItemOrigem = Id_itemOrigem;
    c.numeroFiscal = NumeroFiscal;
    c.ignoraPedidoImportado = IgnoraPedidoImportado;
    c.quantidade = Quantidade;
    c.somentePedidoSemDocumento = SomentePedidoSemDocumento;
    // Has to be set, as tipo() would otherwise treat a type 56 document as a coupon even without
    // numeroFiscal.
    c.porItem = true;
    c.mensagem = &Mensagem;
    c.filtro = Filtro;
    // The quantity is checked only on an accepted document, and with the series validaDocumento
    // left in it.
    return validaDocumento(*Documento, c) && validaQuantidade(*Documento, c);
}

bool TDevolucaoVendaBO::validaDocumento(TDocumentoOrigem& Documento, const Consulta& C)
{
    TFiliais* filial = TSessao::getInstancia()->RetornaFilial();
    const QString codempresa = filial->GetCodempresa();
    // The fiscal kinds return inside their own case; only Pedido breaks out to the order checks
    // below the switch.
    switch (C.tipo(Documento)) {
    case TipoOrigemDevolucao::Nota: {
        TNfsaidcDao notas(conexao());
        const QString numero = Documento.GetCodpedido();
        const QString serieZeros = TFuncoes::PreencherZerosEsquerda(Documento.GetSerie(), 2);
        // Invoices of the integration series are kept under series "U".
        QString serie = Documento.GetSerie() == filial->GetSeriesintegra() ? QStringLiteral("U") : serieZeros;
        auto existe = [&](const QString& Serie) {
            return notas.ExisteNotaParaDevolucao(numero, Serie, C.codprod, C.codgrade, codempresa, C.codcliente,
                                                 false, C.tipoDoctoOrigem());
        };
        // An invoice in the integration series is tried under "U" first and, if not there, under
        // its own zero-filled series. For other series a miss is final after one search.
        bool achou = existe(serie);
        if (!achou && serie == QLatin1String("U")) {
            serie = serieZeros;
            achou = existe(serie);
        }
        if (!achou)
            return C.recusa(QStringLiteral("A nota informada não foi encontrada, por favor informe outra nota."));
        // Keeps the series the invoice was found under, so the quantity and the key of earlier
        // returns are read with the same one.
        Documento.SetSerie(serie);
        if (notas.EhNotaDevolucaoVenda(C.codcliente, codempresa, numero, serie))
            return C.recusa(
                QStringLiteral("Essa nota informada já é uma devolução. Por isso, ela não pode ser devolvida."));
        return true;
    }
    case TipoOrigemDevolucao::NFCe: {
        if (!TNfsaidcDao(conexao()).ExisteNotaParaDevolucao(Documento.GetDocumento(), Documento.GetSerie(),
                                                            C.codprod, C.codgrade, codempresa, C.codcliente,
                                                            C.clienteEhFilial(), {}))
            return C.recusa(
                QStringLiteral("A NFC-e informada não foi encontrada, por favor informe outro código."));
        // Finding the NFC-e is not enough: a missing complement row and a blank access key are
        // refused alike.
        const auto complemento =
            TComplnfceDao(conexao()).RetornaComplemento(codempresa, Documento.GetDocumento(), Documento.GetSerie());
        const QString chave = complemento ? complemento->GetChaveacesso() : QString();
        if (!chave.trimmed().isEmpty())
            return true;
        QString texto = QStringLiteral("A NFC-e informada não possui chave de acesso.\r\r");
        if (filial->GetUtilizamovantaCheckout() == 1)
            texto += QStringLiteral("Acesse o Movanta Checkout, e verifique o status da NFC-e na rotina:\r"
                                    "\"F12 - Outras Funções > F8 - Pesquisar NFC-e\".");
        else
            texto += QStringLiteral("Acesse o Movanta ECF, e verifique o status da NFC-e na rotina:\r"
                                    "\"F12 - Funções > Pesq/Status NFC-e\".");
        return C.recusa(texto);
    }
    case TipoOrigemDevolucao::Sat:
        if (!TCfesatcDao(conexao()).ExisteCupom(Documento.GetDocumento(), Documento.GetSerie(), C.codprod,
                                                C.codgrade, codempresa, C.codcliente, C.clienteEhFilial()))
            return C.recusa(QStringLiteral("O CF-e informado não foi encontrado, por favor informe outro código."));
        return true;
    case TipoOrigemDevolucao::Cupom:
        if (!TEncerraDaoImpl(conexao()).ExisteCupom(Documento.GetCodpedido(), codempresa, C.codprod, C.codgrade,
                                                    Documento.GetPdv(), C.codcliente))
            return C.recusa(
                QStringLiteral("O cupom fiscal informado não foi encontrado, por favor informe outro código."));
        return true;
    case TipoOrigemDevolucao::Pedido:
        break;
    }

    TPedidocDaoImpl pedidos(conexao());
    const QString tipopedido = Documento.GetTipopedido();
    const QString codpedido = Documento.GetCodpedido();
    // Only a sale that must have its fiscal document hands its numbers back.
    const bool copiaDocumento = C.somentePedidoSemDocumento == 0;
    // Numbers copied into Documento here can change the key RetornaChaveDocumento builds later: a
    // type 51 order that gains an invoice number is keyed by number and series instead of by order
    // code and type.
    if (!pedidos.LocalizaDocumentoVenda(tipopedido, codpedido, codempresa, C.codprod, C.codgrade, C.codcliente,
                                        copiaDocumento ? &Documento : nullptr, C.somentePedidoSemDocumento))
        return C.recusa(QStringLiteral(
            "O documento informado não foi encontrado ou não está faturado, por favor informe outro código."));
    if (pedidos.EhDevolucaoDeVenda(C.codcliente, codempresa, codpedido, tipopedido))
        return C.recusa(QStringLiteral(
            "Esse pedido informado já é um pedido de devolução. Por isso, ele não pode ser devolvido."));
    // Applies to type 55 alone, and the caller can waive it with ignoraPedidoImportado; the query
    // runs only when both tests pass.
    if (tipopedido == kTipoPdv && !C.ignoraPedidoImportado
        && pedidos.DavImportadoPorPedido(C.codcliente, codempresa, codpedido))
        return C.recusa(
            QStringLiteral("Não é permitido devolução de pedido 55-PDV que tenha sido importado para outro pedido."));
    return true;
}

bool TDevolucaoVendaBO::validaQuantidade(const TDocumentoOrigem& Documento, const Consulta& C)
{
    const QString codempresa = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    const QString numero = Documento.GetCodpedido();
    // A coupon is told apart by its PDV and other documents by their series; a filled PDV wins.
    const QString complemento = Documento.GetPdv().isEmpty() ? Documento.GetSerie() : Documento.GetPdv();
    double origem = 0;
    switch (C.tipo(Documento)) {
    case TipoOrigemDevolucao::Nota:
        origem = TNfsaidcDao(conexao()).RetornaQuantidadeFaturada(numero, complemento, C.codprod, C.codgrade,
                                                                  codempresa, C.codcliente, false, 0);
        break;
    case TipoOrigemDevolucao::NFCe:
        origem = TNfsaidcDao(conexao()).RetornaQuantidadeFaturada(Documento.GetDocumento(), complemento, C.codprod,
                                                                  C.codgrade, codempresa, C.codcliente,
                                                                  C.clienteEhFilial(), 0);
        break;
    case TipoOrigemDevolucao::Sat:
        origem = TCfesatcDao(conexao()).RetornaQuantidadeCupom(numero, complemento, C.codprod, C.codgrade,
                                                               codempresa, C.codcliente, C.clienteEhFilial());
        break;
    case TipoOrigemDevolucao::Cupom:
        origem = TEncerraDaoImpl(conexao()).RetornaQuantidadeCupom(numero, codempresa, C.codprod, C.codgrade,
                                                                   complemento);
        break;
    case TipoOrigemDevolucao::Pedido:
        origem = TPedidocDaoImpl(conexao()).RetornaQuantidadeVendida(Documento.GetTipopedido(), numero, codempresa,
                                                                     C.codprod, C.codgrade, 0);
        break;
    }
    // Earlier returns are looked up by the pair from RetornaChaveDocumento, which can differ from
    // the number and complement used for the sold quantity.
    QString doctoOrigem;
    QString compDoctoOrigem;
    RetornaChaveDocumento(Documento, doctoOrigem, compDoctoOrigem);
    const double devolvido = TPedidoidevolucaoDao(conexao()).RetornaTotalDevolvido(
        codempresa, C.codpedidoDevolucao, C.tipopedidoDevolucao, doctoOrigem, C.codprod, C.codgrade,
        compDoctoOrigem, {}, C.idItemOrigem, 0);
    // A document already returned beyond what it sold holds nothing more:
    // what is left is compared as it is, never by its size.
    const double disponivel = origem - devolvido;
    // With 10 sold and 4 returned, 6 passes and 7 is refused. With 12 returned the result is -2
    // and even 1 is refused.
    if (disponivel >= C.quantidade)
        return true;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const QString mascara = paratlm ? paratlm->GetMascquant() : QString();
    return C.recusa(QStringLiteral("A quantidade a devolver é maior que a quantidade disponível no documento de "
                                   "origem.\rQuantidade a devolver : ")
                    + formatarMascara(mascara, C.quantidade) + QStringLiteral(".\rQuantidade disponível : ")
                    + formatarMascara(mascara, disponivel) + QLatin1Char('.'));
}

void TDevolucaoVendaBO::RetornaReferenciaCupom(const QString& Pdv, const QString& Cupom, QString& Texto,
                                               const QString& CodEmpresa)
{
    // Cleared first, so a coupon that is not found leaves an empty text and not the caller's
    // previous one.
    Texto.clear();
    if (const auto encerra = TEncerraDaoImpl(conexao()).RetornaEncerra(Pdv, Cupom, CodEmpresa, false))
        Texto = encerra->GetMaquina() + QLatin1Char('/') + encerra->GetCupom();
}

double TDevolucaoVendaBO::RetornaQuantidadeDisponivel(const QString& Codempresa, const QString& Codpedido,
                                                      const QString& Tipopedido, const QString& DoctoOrigem,
                                                      const QString& CompDoctoOrigem, const QString& Codprod,
                                                      const QString& Codgrade, const QString& TipopedidoOrigem,
                                                      int Id_itemOrigem, int Id_item)
{
    // Zero doubles as "not found yet": types outside the branches below leave it so, and the
    // fallback then asks the orders.
    double origem = 0;
    if (TipopedidoOrigem == kTipoNota) {
        origem = TNfsaidcDao(conexao()).RetornaQuantidadeFaturada(DoctoOrigem, CompDoctoOrigem, Codprod, Codgrade,
                                                                  Codempresa, {}, true, Id_itemOrigem);
    } else if (TipopedidoOrigem == kTipoCupom && CompDoctoOrigem == QLatin1String("ST")) {
        // "ST" only marks the coupon as SAT. The equipment serial handed to the search comes from
        // the branch's PARAMFE parameters, or is empty without them.
        const auto paramfe = TParametrosBO::getInstancia()->RetornaParamfe(Codempresa);
        origem = TCfesatcDao(conexao()).RetornaQuantidadeCupom(DoctoOrigem, paramfe ? paramfe->GetNumeroserie() : QString(),
                                                               Codprod, Codgrade, Codempresa, {}, true);
    } else if (TipopedidoOrigem == kTipoCupom) {
        origem = TEncerraDaoImpl(conexao()).RetornaQuantidadeCupom(DoctoOrigem, Codempresa, Codprod, Codgrade,
                                                                   CompDoctoOrigem);
    }
    // The order lookup takes CompDoctoOrigem as the order type, which fits the key
    // RetornaChaveDocumento builds for plain orders: code "000123" of type 55 becomes "000123" and
    // "55".
    if (origem == 0)
        origem = TPedidocDaoImpl(conexao()).RetornaQuantidadeVendida(CompDoctoOrigem, DoctoOrigem, Codempresa,
                                                                     Codprod, Codgrade, Id_itemOrigem);
    // The result is not cut off at zero: 5 sold and 7 returned give -2, and
    // PermiteQuantidadeDevolucao then refuses any positive quantity.
    return origem
           - TPedidoidevolucaoDao(conexao()).RetornaTotalDevolvido(Codempresa, Codpedido, Tipopedido, DoctoOrigem,
                                                                   Codprod, Codgrade, CompDoctoOrigem, {},
                                                                   Id_itemOrigem, Id_item);
}

bool TDevolucaoVendaBO::PermiteQuantidadeDevolucao(const QString& Codempresa, const QString& Codpedido,
                                                   const QString& Tipopedido, const QString& DoctoOrigem,
                                                   const QString& CompDoctoOrigem, const QString& Codprod,
                                                   const QString& Codgrade, const QString& TipopedidoOrigem,
                                                   int Id_itemOrigem, int Id_item, double Quantidade)
{
    const double disponivel = RetornaQuantidadeDisponivel(Codempresa, Codpedido, Tipopedido, DoctoOrigem,
                                                          CompDoctoOrigem, Codprod, Codgrade, TipopedidoOrigem,
                                                          Id_itemOrigem, Id_item);
    // The margin absorbs the rounding of doubles: with 2.99995 available, 3 exceeds it by 0.00005
    // and passes, while 3.001 against 3 exceeds it by 0.001 and is refused.
    return Quantidade - disponivel <= 0.0001;
}

void TDevolucaoVendaBO::RetornaChaveDocumento(const TDocumentoOrigem& Documento, QString& DoctoOrigem,
                                              QString& CompDoctoOrigem)
{
    // The pair says which document a return came from, and validaQuantidade sums earlier returns
    // by it. Changing a rule here would stop it from finding returns recorded under the old pair,
    // and too much would seem available.
    const QString tipo = Documento.GetTipopedido();
    const auto fiscal = Documento.GetTipoDocumentoPedido();
    const bool cupom = tipo == kTipoCupom;
    // Types 51 and VP need a filled fiscal number to use it, an NFC-e does not: it takes number
    // and series even when the number is empty.
    if (((tipo == kTipoNota || tipo == QLatin1String("VP")) && !Documento.GetDocumento().isEmpty())
        || (cupom && fiscal == tiposPedido::tdNFCe)) {
        DoctoOrigem = Documento.GetDocumento();
        CompDoctoOrigem = Documento.GetSerie();
    } else if (cupom && fiscal == tiposPedido::tdCupomFiscal && !Documento.GetCupom().isEmpty()) {
        // Without a coupon number, a fiscal coupon or SAT document drops to the last branch and is
        // keyed as an order.
        DoctoOrigem = Documento.GetCupom();
        CompDoctoOrigem = Documento.GetPdv();
    } else if (cupom && fiscal == tiposPedido::tdSAT && !Documento.GetCupom().isEmpty()) {
        DoctoOrigem = Documento.GetCupom();
        CompDoctoOrigem = Documento.GetSerie();
    } else {
        // The order type fills the complement, which is how RetornaQuantidadeDisponivel can find
        // the order again: its fallback passes this value as the type.
        DoctoOrigem = Documento.GetCodpedido();
        CompDoctoOrigem = tipo;
    }
}

bool TDevolucaoVendaBO::ClienteDevolucaoEhFilial(const TVenda* Venda)
{
    if (!Venda || !Venda->vCabecalho || !Venda->vCabecalho->GetCliente())
        return false;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    if (paratlm && paratlm->GetDevolsemprecredito() == QLatin1String("S"))
        return false;
    // The customer counts as a branch only when its number equals that of the logged branch; other
    // branches are not looked at.
    return TSessao::getInstancia()->RetornaFilial()->GetCgc() == Venda->vCabecalho->GetCliente()->GetCgccpf();
}

// Goes from the invoice to its operation code and from there to the operation. The caller owns the
// result and has to expect null, as when there is no invoice or it has no code.
std::unique_ptr<TCdoperc> TDevolucaoVendaBO::RetornaOperacaoNotaOrigem(const QString& Codempresa,
                                                                       const QString& Numnf, const QString& Serie)
{
    const auto nota = TNfsaidcDao(conexao()).Busca(Codempresa, Numnf, Serie, false);
    if (!nota || nota->GetCodoper().trimmed().isEmpty())
        return nullptr;
    return TCdopercDaoImpl(conexao()).BuscaPorCodigo(nota->GetCodoper());
}

// The branch is the logged one, so an order of another branch cannot be asked about.
bool TDevolucaoVendaBO::ProdutoPossuiEntregaPendente(const QString& Codprod, const QString& Codpedido,
                                                     const QString& Tipopedido)
{
    // The order DAO gives its failure the class name already.
    return TPedidocDaoImpl(conexao()).ExisteEntregaPendente(TSessao::getInstancia()->RetornaFilial()->GetCodempresa(),
                                                            Codprod, Codpedido, Tipopedido);
}

QString TDevolucaoVendaBO::RetornaMaquinaCupom(const QString& Pdv, const QString& Cupom, const QString& Codempresa)
{
    const auto encerra = TEncerraDaoImpl(conexao()).RetornaEncerra(Pdv, Cupom, Codempresa, false);
    // An unknown coupon gives an empty text. RetornaReferenciaCupom builds the same text into a
    // parameter, so a change of format belongs in both.
    if (!encerra)
        return {};
    return encerra->GetMaquina() + QLatin1Char('/') + encerra->GetCupom();
}
