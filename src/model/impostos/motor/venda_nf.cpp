/*
 * Presents a sale as an invoice and sums its items into the totals that the invoice states.
 * CreateDeVenda takes over the parts of an existing sale and points the items to the new invoice.
 * Most totals then follow one path: itensDoTipo picks the items that are not cancelled, somar adds
 * one value of each and words the failure, and for some totals the result is also stored for use
 * when the invoice has no items. The texts on rates, withholdings and approximate taxes are built
 * from the same items. TColVendaNF holds a list of such invoices and totals them by kind.
 */
#include "model/impostos/motor/venda_nf.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/notas/info_exportacao_nfe.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"
#include "refdata/fiscal/info_importacao_nfe.h"

namespace {

// A tax holder of an item that the totals read: a missing one is a
// failure of the sum it was read for, not a zero.
template <class T>
T& exigir(T* Holder, const char* Nome)
{
    if (!Holder)
        throw Exception(QStringLiteral("O item não tem o imposto %1.").arg(QLatin1String(Nome)));
    return *Holder;
}

TImposto& impostos(TItem& Item)
{
    return exigir(Item.GetImpostos().get(), "do item");
}
TICMS& icms(TItem& Item) { return exigir(impostos(Item).GetICMS(), "ICMS"); }
TIPI& ipi(TItem& Item) { return exigir(impostos(Item).GetIPI(), "IPI"); }
TPIS& pis(TItem& Item) { return exigir(impostos(Item).GetPIS(), "PIS"); }
TCOFINS& cofins(TItem& Item) { return exigir(impostos(Item).GetCOFINS(), "COFINS"); }
TCSLL& csll(TItem& Item) { return exigir(impostos(Item).GetCSLL(), "CSLL"); }
TIRRF& irrf(TItem& Item) { return exigir(impostos(Item).GetIRRF(), "IRRF"); }
TINSS& inss(TItem& Item) { return exigir(impostos(Item).GetINSS(), "INSS"); }
TISS& iss(TItem& Item) { return exigir(impostos(Item).GetISS(), "ISS"); }
TTribAproximados& tributos(TItem& Item)
{
    return exigir(impostos(Item).GetTributosAproximados(), "aproximado");
}

bool ehServico(const TItem& Item)
{
    // An item without a product is no service, so itensDoTipo places it among the products.
    return Item.GetProduto() && Item.GetProduto()->GetTipoprod() == QLatin1String("S");
}

// The sub-record held in Campo, made empty when there is none.
template <class T>
const std::shared_ptr<T>& criado(std::shared_ptr<T>& Campo)
{
    // The new record goes into the field itself, so later calls return the same object and changes
    // made through it are kept.
    if (!Campo)
        Campo = std::make_shared<T>();
    return Campo;
}

// "###,###,##0.00" with the Brazilian separators.
QString valor(double Valor)
{
    return formatoBR::numero(Valor, 2);
}

// A rate as the shortest general decimal text, with a decimal comma.
QString aliquotaGeral(double Valor)
{
    // Trailing zeros do not appear: 2.5 becomes "2,5" and 5 becomes "5", unlike the fixed two
    // decimals of valor.
    return QString::number(Valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

TVendaNF::TVendaNF() = default;

// Builds the invoice around the parts of the sale rather than around copies of the items. As the
// items are the same objects, they belong to the new invoice from here on, also when reached
// through the original sale.
std::unique_ptr<TVendaNF> TVendaNF::CreateDeVenda(TVenda& Venda)
{
    std::unique_ptr<TVendaNF> nf(new TVendaNF());
    nf->vFretes = Venda.vFretes;
    nf->vItens = Venda.vItens;
    // The list and its items get a plain pointer to an invoice owned by the returned unique_ptr.
    // That invoice has to stay alive as long as the items use it to reach their sale.
    if (nf->vItens)
        nf->vItens->SetVenda(nf.get());
    if (nf->vItens)
        for (const std::shared_ptr<TItem>& item : nf->vItens->Itens())
            if (item)
                item->SetVenda(nf.get());
    nf->vDocumentoDAV = Venda.vDocumentoDAV;
    nf->vTipoDeVenda = Venda.vTipoDeVenda;
    nf->vParametrosDav = Venda.vParametrosDav;
    nf->vPagamentos = Venda.vPagamentos;
    nf->vTipoDAV = Venda.vTipoDAV;
    nf->SetGravado(true);
    nf->vReservasC = Venda.vReservasC;
    nf->vObservacao = Venda.vObservacao;
    nf->vCabecalho = Venda.vCabecalho;
    nf->vDocumentosKit = Venda.vDocumentosKit;
    nf->vComplemento = Venda.vComplemento;
    nf->SetMunicipioNFSe(Venda.GetMunicipioNFSe());
    nf->TipoSaldoCredor = -1;
    return nf;
}

void TVendaNF::SetObsCampo(const QString& Valor)
{
    // Cutting comes before trimming, so leading blanks use up part of the 20 characters: a text of
    // 25 that begins with three blanks keeps at most 17.
    obsCampo_ = Valor.left(20).trimmed();
}

void TVendaNF::SetObsTexto(const QString& Valor)
{
    // The same order with a limit of 60: cut first, then trim.
    obsTexto_ = Valor.left(60).trimmed();
}

const std::shared_ptr<TTranspnf>& TVendaNF::GetTranspnf()
{
    return criado(transpnf_);
}

const std::shared_ptr<TComplnf>& TVendaNF::GetComplnf()
{
    return criado(complnf_);
}

const std::shared_ptr<TComplnfe>& TVendaNF::GetComplnfe()
{
    return criado(complnfe_);
}

const std::shared_ptr<TInfoImportacaoNFE>& TVendaNF::GetInfoImportacaoNFE()
{
    return criado(infoImportacaoNFE_);
}

const std::shared_ptr<TInfoExportacaoNFE>& TVendaNF::GetInfoExportacaoNFE()
{
    return criado(infoExportacaoNFE_);
}

// Counts cancelled items too. An invoice whose items are all cancelled therefore has items, and
// its sums are a computed 0 and not a stored value.
bool TVendaNF::temItens() const
{
    return vItens && vItens->Count() > 0;
}

// Returns the items of the wanted kind in list order, without the cancelled ones. The pointers are
// borrowed from vItens and are good only while it holds the items.
QList<TItem*> TVendaNF::itensDoTipo(Itens Quais) const
{
    QList<TItem*> r;
    if (!vItens)
        return r;
    for (const std::shared_ptr<TItem>& item : vItens->Itens()) {
        // A null entry stops the sum with a message; skipping it would give a total that is
        // silently too low.
        if (!item)
            throw Exception(QStringLiteral("Item da venda não informado."));
        if (item->GetStatus() == tsCancelado)
            continue;
        // One comparison serves both kinds. For services it keeps items where ehServico is true;
        // for products the left side is false, so it keeps those where ehServico is false.
        if (Quais == Itens::Todos || (Quais == Itens::Servicos) == ehServico(*item))
            r << item.get();
    }
    return r;
}

// A missing header or customer counts as no withholding, so the totals that depend on this give 0.
bool TVendaNF::clienteRetemPisCofins() const
{
    return vCabecalho && vCabecalho->GetCliente()
           && vCabecalho->GetCliente()->GetRetempisconfis() == QLatin1String("S");
}

// The common path of the totals. Valor reads one amount from an item, Assunto completes the error
// message and Guardado, when given, is the field that stores the result. No rounding is done here,
// so callers needing cents must round the result themselves.
template <class F>
double TVendaNF::somar(const char* Assunto, Itens Quais, F Valor, double* Guardado)
{
    // Without items the stored figure stands in for the sum, so a total set earlier can still be
    // read. Totals without a stored field give 0.
    if (!temItens())
        return Guardado ? *Guardado : 0;
    double soma = 0;
    try {
        for (TItem* item : itensDoTipo(Quais))
            soma += Valor(*item);
    } catch (const std::exception& e) {
        // Without a subject the original exception goes on unchanged, as the approximate tax
        // totals and the ISS credit want.
        if (!Assunto)
            throw;
        const QString assunto = QString::fromUtf8(Assunto);
        // The colon is left out when the subject already ends in a full stop, as with the
        // single-phase ICMS totals.
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular o total ") + assunto
                        + (assunto.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(":"))
                        + QStringLiteral("\rMotivo: ") + MensagemDe(e));
    }
    // Reached only when each item was read, so a failure halfway leaves the earlier stored figure
    // as it was.
    if (Guardado)
        *Guardado = soma;
    return soma;
}

double TVendaNF::GetTotalINSS()
{
    return somar("do INSS", Itens::Servicos, [](TItem& i) { return inss(i).GetValor(); });
}

double TVendaNF::GetTotalBaseINSS()
{
    return somar("da base do INSS", Itens::Servicos, [](TItem& i) { return inss(i).GetBase(); });
}

double TVendaNF::GetTotalISS()
{
    // Rounded to cents on the sum, not per item: 10.004 and 5.003 give 15.01.
    // GetTotalRetencoesServico relies on this rounded figure.
    return TFuncoes::Arredondar(2, somar("do ISS", Itens::Servicos, [](TItem& i) { return iss(i).GetValor(); }));
}

double TVendaNF::GetTotalBaseISS()
{
    return somar("da base do ISS", Itens::Servicos, [](TItem& i) { return iss(i).GetBase(); });
}

double TVendaNF::GetTotalReducaoICMS()
{
    return somar("da redução do ICMS", Itens::Todos, [](TItem& i) { return icms(i).GetValorICMSReducao(); });
}

double TVendaNF::GetTotalICMS()
{
    return somar("do ICMS", Itens::Todos, [](TItem& i) { return icms(i).GetValor(); }, &totalICMS_);
}

double TVendaNF::GetTotalBaseICMS()
{
    return somar("da base do ICMS", Itens::Todos, [](TItem& i) { return icms(i).GetBase(); }, &totalBaseICMS_);
}

double TVendaNF::GetTotalIPI()
{
    return somar("do IPI", Itens::Todos, [](TItem& i) { return ipi(i).GetValor(); }, &totalIPI_);
}

double TVendaNF::GetTotalBaseIPI()
{
    return somar("da base do IPI", Itens::Todos, [](TItem& i) { return ipi(i).GetBase(); }, &totalBaseIPI_);
}

double TVendaNF::GetTotalICMSST()
{
    return somar("do ICMS ST", Itens::Todos, [](TItem& i) { return icms(i).GetValorICMSST(); }, &totalICMSST_);
}

double TVendaNF::GetTotalBaseICMSST()
{
    return somar("da base de ICMS ST", Itens::Todos, [](TItem& i) { return icms(i).GetBaseICMSST(); },
                 &totalBaseICMSST_);
}

double TVendaNF::GetTotalPIS()
{
    return somar("do PIS", Itens::Todos, [](TItem& i) { return pis(i).GetValor(); });
}

double TVendaNF::GetTotalCOFINS()
{
    return somar("do COFINS", Itens::Todos, [](TItem& i) { return cofins(i).GetValor(); });
}

double TVendaNF::GetTotalCSLL()
{
    // CSLL counts only when the customer withholds it, whereas GetTotalPIS and GetTotalCOFINS add
    // their values for any customer.
    if (!clienteRetemPisCofins())
        return 0;
    return somar("do CSLL", Itens::Todos, [](TItem& i) { return csll(i).GetValor(); });
}

double TVendaNF::GetTotalIRRF()
{
    return somar("do IRRF", Itens::Todos, [](TItem& i) { return irrf(i).GetValor(); });
}

double TVendaNF::GetTotalII()
{
    return somar("do Imposto de Importação", Itens::Todos, [](TItem& i) { return impostos(i).GetII()->GetValor(); });
}

double TVendaNF::GetTotalAFRMM()
{
    return somar("do AFRMM", Itens::Todos, [](TItem& i) { return impostos(i).GetII()->GetAFRMM(); });
}

double TVendaNF::GetTotalBaseIRRF()
{
    return somar("da base do IRRF", Itens::Todos, [](TItem& i) { return irrf(i).GetBase(); });
}

double TVendaNF::GetTotalBaseCSLL()
{
    return somar("da base do CSLL", Itens::Todos, [](TItem& i) { return csll(i).GetBase(); });
}

double TVendaNF::GetTotalBaseCOFINS()
{
    return somar("da base do COFINS", Itens::Todos, [](TItem& i) { return cofins(i).GetBase(); });
}

double TVendaNF::GetTotalBasePIS()
{
    return somar("da base do PIS", Itens::Todos, [](TItem& i) { return pis(i).GetBase(); });
}

double TVendaNF::GetTotalBaseICMSReduzido()
{
    return somar("da base do ICMS reduzido", Itens::Todos, [](TItem& i) { return icms(i).GetBaseICMSReducao(); });
}

double TVendaNF::GetTotalICMSReduzido()
{
    return somar("do ICMS reduzido", Itens::Todos, [](TItem& i) { return icms(i).GetValorICMSReducao(); });
}

double TVendaNF::GetTotalCreditoICMS()
{
    return somar("do aproveitamento de crédito do ICMS", Itens::Todos,
                 [](TItem& i) { return icms(i).GetVlrAprovCreditoICMS(); });
}

double TVendaNF::GetTotalItensProduto()
{
    return somar("dos itens de produto", Itens::Produtos, [](TItem& i) { return i.GetTotalLiquido(); });
}

double TVendaNF::GetTotalItensServico()
{
    // The discount share is taken off here, while GetTotalItensProduto adds the net value as it
    // is. A service of 500 net with a share of 20 counts as 480.
    return somar("dos itens de serviço", Itens::Servicos,
                 [](TItem& i) { return i.GetTotalLiquido() - i.GetDescontoRateado(); });
}

// Covers the three contributions withheld together, on service items alone. The next three methods
// share both conditions, so their PIS and COFINS figures are parts of this sum.
double TVendaNF::GetTotalRetencaoPisCofins()
{
    if (!clienteRetemPisCofins())
        return 0;
    return somar("da retenção de PIS/COFINS", Itens::Servicos,
                 [](TItem& i) { return pis(i).GetValor() + cofins(i).GetValor() + csll(i).GetValor(); });
}

double TVendaNF::GetTotalCOFINSRetido()
{
    if (!clienteRetemPisCofins())
        return 0;
    return somar("de COFINS retido", Itens::Servicos, [](TItem& i) { return cofins(i).GetValor(); });
}

double TVendaNF::GetTotalPISRetido()
{
    if (!clienteRetemPisCofins())
        return 0;
    return somar("de PIS retido", Itens::Servicos, [](TItem& i) { return pis(i).GetValor(); });
}

double TVendaNF::GetTotalBasePisCofinsRetido()
{
    if (!clienteRetemPisCofins())
        return 0;
    // The base is read from PIS alone, standing for both taxes; adding the COFINS base would count
    // the same service twice.
    return somar("da base PIS/COFINS retido", Itens::Servicos, [](TItem& i) { return pis(i).GetBase(); });
}

// Sums what TImpostoBO::CalcularFreteAutonomo wrote on the items, so that has to run first.
// Service items are left out.
double TVendaNF::GetTotalFreteAutonomo()
{
    return somar("do frete autônomo", Itens::Produtos, [](TItem& i) { return icms(i).GetFreteAutonomo(); });
}

double TVendaNF::GetTotalBaseFreteAutonomo()
{
    return somar("da base do frete autônomo", Itens::Produtos,
                 [](TItem& i) { return icms(i).GetBaseFreteAutonomo(); });
}

double TVendaNF::GetTotalIcmsUfDest()
{
    return somar("do ICMS da UF Destinatário", Itens::Todos, [](TItem& i) { return icms(i).GetVlrIcmsUfDest(); },
                 &totalIcmsUfDest_);
}

double TVendaNF::GetTotalIcmsUfOrig()
{
    return somar("do ICMS da UF Remetente", Itens::Todos, [](TItem& i) { return icms(i).GetVlrIcmsUfOrig(); },
                 &totalIcmsUfOrig_);
}

double TVendaNF::GetTotalFCPUFDest()
{
    return somar("do FCP da UF Destinatário", Itens::Todos, [](TItem& i) { return icms(i).GetVlrFCPUFDest(); },
                 &totalFCPUFDest_);
}

double TVendaNF::GetTotalFCP()
{
    return somar("do FCP ICMS", Itens::Todos, [](TItem& i) { return exigir(icms(i).GetFCP(), "FCP").GetValor(); },
                 &totalFCP_);
}

double TVendaNF::GetTotalFCPST()
{
    return somar("do FCP ST", Itens::Todos, [](TItem& i) { return exigir(icms(i).GetFCPST(), "FCP ST").GetValor(); },
                 &totalFCPST_);
}

double TVendaNF::GetTotalIPIDevolucao()
{
    // Reads the returned IPI and not the IPI of the item. RetornaTotalNF adds this sum when the
    // branch uses IPI and the returned tax is to be informed.
    return somar("do IPI", Itens::Todos, [](TItem& i) { return ipi(i).GetIPIDevolucao(); }, &totalIPIDevolucao_);
}

double TVendaNF::GetTotalOutrasDespesas()
{
    return somar("de outras despedas", Itens::Todos, [](TItem& i) { return i.GetOutrasDespesasItem(); });
}

double TVendaNF::GetTotalBCMonoRet()
{
    return somar("da quantidade tributada do ICMS monofásico retido anteriormente.", Itens::Todos,
                 [](TItem& i) { return icms(i).GetBCMonoRet(); });
}

double TVendaNF::GetTotalICMSMonoRet()
{
    return somar("Valor total do ICMS monofásico retido anteriormente.", Itens::Todos,
                 [](TItem& i) { return icms(i).GetICMSMonoRet(); });
}

double TVendaNF::GetTotalICMSDesonerado()
{
    double soma = 0;
    try {
        if (!vItens)
            return 0;
        for (const std::shared_ptr<TItem>& item : vItens->Itens()) {
            // Unlike the totals made by somar, an item with no tax holder or no ICMS is passed
            // over here and adds nothing, so one incomplete item does not stop the sum.
            if (!item || item->GetStatus() == tsCancelado || !item->GetImpostos() || !item->GetImpostos()->GetICMS())
                continue;
            soma += item->GetImpostos()->GetICMS()->GetValorICMSDesonerado();
        }
    } catch (const std::exception& e) {
        // The message carries the class of the failure after the reason, and no subject as in
        // somar.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
    return soma;
}

double TVendaNF::GetTotalFCPDevolucao()
{
    if (!temItens())
        return totalFCP_;
    // When the branch is known, the returned FCP counts if the branch has tax regime "S" or the
    // operation is a purchase return; otherwise the total is 0. Without a header or branch the
    // test is skipped and the items are summed.
    if (vCabecalho && vCabecalho->GetFilial()) {
        const bool simples = vCabecalho->GetFilial()->GetRegimetributario() == QLatin1String("S");
        const bool devolucaoCompra =
            vCabecalho->GetCdoperc() && vCabecalho->GetCdoperc()->GetDevcmp() == QLatin1String("S");
        if (!simples && !devolucaoCompra)
            return 0;
    }
    return somar("do FCP ICMS", Itens::Todos,
                 [](TItem& i) { return exigir(icms(i).GetFCP(), "FCP").GetValorDevol(); }, &totalFCP_);
}

double TVendaNF::GetTotalTributoFederal()
{
    return somar(nullptr, Itens::Todos, [](TItem& i) { return tributos(i).GetTributoFederal(); });
}

double TVendaNF::GetTotalTributoEstadual()
{
    return somar(nullptr, Itens::Todos, [](TItem& i) { return tributos(i).GetTributoEstadual(); });
}

double TVendaNF::GetTotalTributoMunicipal()
{
    return somar(nullptr, Itens::Todos, [](TItem& i) { return tributos(i).GetTributoMunicipal(); });
}

double TVendaNF::GetTotalCreditoISS()
{
    return somar(nullptr, Itens::Todos, [](TItem& i) { return iss(i).GetValorCredito(); });
}

// Gives the first positive credit rate in item order, so rates of 0, 2 and 3 give 2. When none is
// positive the last rate read is returned, and with no items 0.
double TVendaNF::GetAliquotaCreditoISS()
{
    double aliquota = 0;
    for (TItem* item : itensDoTipo(Itens::Todos)) {
        aliquota = iss(*item).GetAliqCredito();
        if (aliquota > 0)
            break;
    }
    return aliquota;
}

double TVendaNF::GetTotalNota() const
{
    return TipoNota == 1 ? TotalNFSe : TotalNF;
}

// Lists the distinct ISS rates of the service items in the order they first appear, separated by
// slashes: items at 2.5, 5 and 2.5 give "2,5/5".
void TVendaNF::GetAliquotasISS(QString& Texto)
{
    Texto.clear();
    try {
        // Each rate once, by its value: 5 after 2,5 is a rate of its own.
        QList<double> vistas;
        for (TItem* item : itensDoTipo(Itens::Servicos)) {
            const double aliquota = iss(*item).GetAliquota();
            // The rates are compared as numbers and not searched for in the text, where "5" would
            // be found inside "2,5". Rates that differ slightly are listed separately.
            if (vistas.contains(aliquota))
                continue;
            vistas << aliquota;
            if (!Texto.isEmpty())
                Texto += QLatin1Char('/');
            Texto += aliquotaGeral(aliquota);
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao carregar as aliquotas ISS:\rMotivo: ") + MensagemDe(e));
    }
}

void TVendaNF::GetTextoTributosAproximados(QString& Texto)
{
    // The sums come before the text is cleared, so if one of them fails the caller's text is left
    // as it was.
    const double federal = GetTotalTributoFederal();
    const double estadual = GetTotalTributoEstadual();
    const double municipal = GetTotalTributoMunicipal();
    Texto.clear();
    if (federal <= 0 && estadual <= 0 && municipal <= 0)
        return;
    // Some total is above zero here, which takes at least one item that is not cancelled, so
    // first() has an element. Source and key are taken from that item and stand for the whole
    // invoice.
    const TTribAproximados& primeiro = tributos(*itensDoTipo(Itens::Todos).first());
    Texto = tributosAproximados::Texto(federal, estadual, municipal, primeiro.GetFonte(), primeiro.GetChaveIBPT());
}

// Returns the sum of the taxes withheld on the services and, as a side effect, writes the summary
// into TextoRetencoes. Callers wanting the text must run this first. With no items it returns 0
// and does not touch the text.
double TVendaNF::GetTotalRetencoesServico()
{
    if (!temItens())
        return 0;
    try {
        double total = 0;
        double somaIrrf = 0, somaInss = 0, somaCsll = 0, somaPis = 0, somaCofins = 0, somaIss = 0;
        double aliqIrrf = 0, aliqCsll = 0;
        const bool retemPisCofins = clienteRetemPisCofins();
        for (TItem* item : itensDoTipo(Itens::Servicos)) {
            const TIRRF& ir = irrf(*item);
            total += ir.GetValor();
            somaIrrf += ir.GetValor();
            // The rate is replaced at each item and not averaged, so the summary shows that of the
            // last service item. The CSLL rate below works the same way.
            aliqIrrf = ir.GetAliquota();
            const double vInss = inss(*item).GetValor();
            total += vInss;
            somaInss += vInss;
            // If the customer does not withhold, the sums and the CSLL rate stay at zero, and the
            // summary still prints their lines with zero amounts.
            if (retemPisCofins) {
                const TCSLL& cs = csll(*item);
                const double vPis = pis(*item).GetValor();
                const double vCofins = cofins(*item).GetValor();
                total += cs.GetValor() + vPis + vCofins;
                aliqCsll = cs.GetAliquota();
                somaCsll += cs.GetValor();
                somaPis += vPis;
                somaCofins += vCofins;
            }
        }
        const bool clienteRetemIss = vCabecalho && vCabecalho->GetCliente()
                                     && vCabecalho->GetCliente()->GetRetemiss() == QLatin1String("S");
        // ISS needs the agreement of both sides, the customer's flag and the branch's setting, as
        // in RetornaTotalNFServico.
        if (clienteRetemIss && TSessao::getInstancia()->RetornaFilial()->GetGeraRetencaoISS() == 1) {
            // Taken once for the whole invoice after the loop, because GetTotalISS goes through
            // the service items itself; inside the loop it would be added once per item.
            somaIss = GetTotalISS();
            total += somaIss;
        }

        const auto alinhar = [](const QString& t, int n) { return TFuncoes::AlinharEsquerda(t, n); };
        // The summary has two blocks, rates and then amounts, with a carriage return as line
        // break. The number given to alinhar is the column width, so a longer label may need a new
        // width to keep the columns in line.
        TextoRetencoes = QStringLiteral("Alíquotas\r")
                         + alinhar(QStringLiteral("CSLL: ") + formatoBR::numero(aliqCsll, 2, false) + QLatin1Char('%'), 26)
                         + QStringLiteral("IRRF: ") + formatoBR::numero(aliqIrrf, 2, false) + QLatin1Char('%')
                         + QStringLiteral("\r\r") + QStringLiteral("Valores") + QStringLiteral("\r")
                         + alinhar(QStringLiteral("INSS: R$ ") + valor(somaInss), 27)
                         + alinhar(QStringLiteral("ISS: R$ ") + valor(somaIss), 25)
                         + alinhar(QStringLiteral("IRRF.....: R$ ") + valor(somaIrrf), 25) + QStringLiteral("\r")
                         + alinhar(QStringLiteral("CSLL: R$ ") + valor(somaCsll), 26)
                         + alinhar(QStringLiteral("PIS: R$ ") + valor(somaPis), 25)
                         + alinhar(QStringLiteral("COFINS: R$ ") + valor(somaCofins), 25);
        return total;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular o total das retenções de Serviço:\rMotivo: ")
                        + MensagemDe(e));
    }
}

TVendaNF* TColVendaNF::GetItem(int Index) const
{
    // The check comes first because QList::at requires an index within the list.
    if (Index < 0 || Index >= itens_.size())
        ErroIndiceLista(Index);
    return itens_.at(Index).get();
}

int TColVendaNF::Adiciona(std::shared_ptr<TVendaNF> Venda)
{
    itens_.append(std::move(Venda));
    // The result is the position of the invoice just added, 0 for the first, and can be given to
    // GetItem.
    return static_cast<int>(itens_.size()) - 1;
}

// Tipo 1 adds the service invoices, 0 the others, and any other value adds both kinds. With one
// invoice of 100 and one service invoice of 40, the results are 40 for 1, 100 for 0 and 140 for 2.
// It reads the totals stored on the invoices, which must have been set before.
double TColVendaNF::RetornaTotal(uint8_t Tipo) const
{
    double total = 0;
    for (const std::shared_ptr<TVendaNF>& v : itens_) {
        if (Tipo == 1) {
            if (v->TipoNota == 1)
                total += v->TotalNFSe;
        } else if (Tipo == 0) {
            if (v->TipoNota != 1)
                total += v->TotalNF;
        } else {
            total += v->GetTotalNota();
        }
    }
    return total;
}
