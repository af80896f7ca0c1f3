/*
 * Keeps a tax document in memory for an invoice of a several-orders billing run: the header comes
 * from the run, and the items gather the same product and grade across orders. acumulaDocumento
 * takes in an order item, PTransfereItemDocumento moves a product to the invoice that ends up with
 * it, and PGravaPisCofinsRetencoesNota writes the PIS/COFINS and withholding figures to the stored
 * invoice. Product data, descriptions and tax burdens are kept in leituras_ so that they are not
 * read again. Header data is kept in cabecalhoDocumentos_, which PPreencheDocumentoNota must have
 * filled before an item is accumulated.
 */
#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/billing/consultas_faturamento_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/codigos/piscofins/class_pis_cofins.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QStringList>
#include <QVariant>

using documentoImpostos::TIdentificacaoNF;
using documentoImpostos::TIdentificacaoProduto;
using documentoImpostos::TItemDocumento;
using documentoImpostos::TPisCofins;

// The data of a product that its new document item takes, as one read of
// its order found it.
struct TProdutoDocumentoNfVarPed {
    bool Cadastrado = false;  // it has a register row
    QString CodTribut00;
    QString TipoProd;
    QString CodigoNCM;  // of its tax class, empty without one
    // Tells whether Codigos may be used: without a detail row the PIS/COFINS lookup gets a null
    // pointer instead of these codes.
    bool TemDetalhe = false;
    QString CodigoNBS;
    // True only with a detail row whose flag is 1; it then overrides Codigos altogether.
    bool MpDoBem = false;
    TClassPisCofins::TCodigosProduto Codigos;
};

namespace {

// Blanks around the value are ignored, but the letter must be a capital S; an empty value counts
// as not marked.
bool marcado(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

}  // namespace

// Finds or creates the document, so it can be called at any point for an invoice. The connection
// is set again on each call, for a found document as well as a new one.
TVariosPedidosBO* TFaturamentoNfVarPed::FDocumentoDaNota(const QString& NumNf, const QString& Serie)
{
    TVariosPedidosBO* documento = documentos_->RetornarOuCriarDocumento(TIdentificacaoNF{NumNf, Serie});
    documento->Conexao = conexao_;
    return documento;
}

// Starts from default flags, so an operation that is not found leaves no values from an earlier
// call behind.
void TFaturamentoNfVarPed::PCarregaIncidenciasOperacao(const QString& CodOper, TIncidenciasOperacaoNfVarPed& Flags)
{
    Flags = TIncidenciasOperacaoNfVarPed();
    if (const auto op = TDocumentoBO::getInstancia()->RetornaOperacao(CodOper)) {
        Flags.PisCofins.PisCofinsIncideFrete = marcado(op->GetPiscofinsincidefrete());
        Flags.PisCofins.PisCofinsIncideEncargos = marcado(op->GetPiscofinsincideencargos());
        Flags.PisCofins.PisCofinsIncideSeguro = marcado(op->GetPiscofinsincideseguro());
        Flags.PisCofins.PisCofinsIncideOutrasDespesas = marcado(op->GetPiscofinsincideoutrasdespesas());
        Flags.PisCofins.PisCofinsIncideImpImportacao = marcado(op->GetPiscofinsincideimpimportacao());
        Flags.PisCofins.PisCofinsIncideDescontos = marcado(op->GetPiscofinsincidedescontos());
        Flags.PisCofins.PisCofinsIncideIpi = marcado(op->GetPiscofinsincideipi());
        Flags.PisCofins.PisCofinsIncideIcmsst = marcado(op->GetPiscofinsincideicmsst());
        Flags.OutrasDespesasTributadas = marcado(op->GetOutrasdespesastributadas());
        // Read the other way round from the S/N flags above: only an explicit N turns it off, so
        // an empty value leaves IPI falling on freight.
        Flags.IpiIncideFrete = op->GetIpiincidefrete().trimmed() != QLatin1String("N");
        Flags.NaoGeraPisCofins = op->GetNaogerapiscofins();
    }
    // Comes from the invoice parameters and not from the operation, so it is set even when the
    // operation was not found.
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    Flags.SomarFreteCifTotalNF = paranf && marcado(paranf->GetSomarfreteciftotalnf());
}

void TFaturamentoNfVarPed::PPreencheDocumentoNota(TVariosPedidosBO& Documento, const QString& NumNf,
                                                  const QString& Serie)
{
    // The kept header serves every invoice of the run. Once Lido is set, a later change to the
    // operation, the orders' discounts or the parameters does not reach the documents.
    TCabecalhoDocumentos& c = cabecalhoDocumentos_;
    if (!c.Lido) {
        // What does not change while the orders are walked is read once.
        PCarregaIncidenciasOperacao(dados_.CodOper, c.Incidencias);
        c.Desconto = FDescontoTotalPedidos();
        c.Acrescimo = FAcrescimoTotalPedidos();
        c.Nop = operacao_ ? operacao_->GetNop() : QString();
        const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(dados_.CodEmpresa);
        c.CodRegTribut = paranfe ? paranfe->GetCodregtribut() : QString();
        if (const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm()) {
            c.PercCsll = paratlm->GetPerccsll();
            c.PercPis = paratlm->GetPercpis();
            c.PercCofins = paratlm->GetPerccofins();
            c.VlrMinPisCofins = paratlm->GetVlrminpiscofins();
        }
        c.Lido = true;
    }
    // Freight, other expenses and insurance below come from the run's current fields on each call,
    // unlike the values kept in c, so a document already created follows their changes the next
    // time it is filled.
    Documento.AtualizarIncidencias(c.Incidencias.PisCofins);
    Documento.CodEmpresa = dados_.CodEmpresa;
    Documento.NumNF = NumNf;
    Documento.Serie = Serie;
    Documento.CodOper = dados_.CodOper;
    Documento.SetFrete(totalFrete_);
    Documento.Encargos = c.Acrescimo;
    Documento.Nop = c.Nop;
    Documento.SetOutrasDespesas(outrasDespesas_);
    Documento.SetDescontoVlr(c.Desconto);
    // Zero because FDescontoPedido has already turned the orders' percentages into amounts inside
    // c.Desconto; a percentage here would discount them twice.
    Documento.SetDescontoPerc(0);
    Documento.CodRegTribut = c.CodRegTribut;
    // The index in dados_ counts from 0 and the document's freight type from 1, so index 0 gives
    // type 1.
    Documento.SetTipoFrete(dados_.IndiceTipoFrete + 1);
    Documento.PercCsll = c.PercCsll;
    Documento.PercPis = c.PercPis;
    Documento.PercCofins = c.PercCofins;
    Documento.VlrMinPisCofins = c.VlrMinPisCofins;
    Documento.SetSeguro(seguro_);
    // Must stay last, once all the header values above are in place.
    Documento.Recalcular();
}

// Adds one order item to a document item. With Novo the item takes the order's values and then its
// product's own data; otherwise quantities add up, and price and discount become weighted
// averages. The item must already belong to a document whose header is filled, since the
// PIS/COFINS choice reads both.
void TFaturamentoNfVarPed::PAcumulaItemDocumento(TItemDocumento& Item, const TItemPedidoDocumentoNfVarPed& Origem,
                                                 bool Novo)
{
    Item.CodProd = Origem.CodProd;
    Item.CodGrade = Origem.CodGrade;
    const double anterior = Novo ? 0 : Item.Quantidade();
    const double quantidade = anterior + Origem.Quantidade;
    // Only orders of type 51 bring a discount per unit. Others count as zero in the average: 10
    // units at 2.00 off from a type 51 order and 10 from another type give 1.00 off on 20 units.
    const double desconto = Origem.TipoPedido == QLatin1String("51") ? Origem.DescontoVlr : 0;
    // A summed quantity of zero would divide by zero below, so the item then takes this order's
    // price, discount and IPI rate as a new one does. Otherwise, 10 units at 5.00 joined by 30 at
    // 7.00 give (50 + 210) / 40 = 6.50, which keeps the value at 260.00.
    if (Novo || quantidade == 0) {
        Item.SetPrecoUnit(Origem.PrecoUnit);
        Item.SetDescontoVlr(desconto);
        Item.SetAliqIpi(Origem.AliqIpi);
    } else {
        // Gathered from several orders: the price and the discount per unit
        // keep the item's value the sum of the orders' values, and the IPI
        // rate stays the first order's, as on the invoice's line.
        Item.SetPrecoUnit((anterior * Item.PrecoUnit() + Origem.Quantidade * Origem.PrecoUnit) / quantidade);
        Item.SetDescontoVlr((anterior * Item.DescontoVlr() + Origem.Quantidade * desconto) / quantidade);
    }
    Item.SetQuantidade(quantidade);
    // These fiscal fields are overwritten on each call, so the last order gathered decides them,
    // while the IPI rate stays with the first.
    Item.CFOP = Origem.CFOP;
    Item.CodTribut = Origem.CodTribut;
    Item.SetAliqIcm(Origem.AliqIcm);
    Item.CodCsosn = Origem.CodCsosn;
    Item.AliqIss = Origem.AliqIss;
    if (!Novo)
        return;
    // The product's own data, read once for the item: with the rest of its
    // order when it can be, alone otherwise.
    const TProdutoDocumentoNfVarPed* produto = produtoDocumento(Origem);
    if (Item.CodTribut.trimmed().isEmpty()) {
        if (produto) {
            // The read already showed whether the product is registered, so an unregistered one
            // keeps its blank code without another query.
            if (produto->Cadastrado)
                Item.CodTribut = produto->CodTribut00;
        } else if (const std::optional<QString> codigo = TProdutoDaoImpl(conexao_).CodTribut00(Origem.CodProd)) {
            Item.CodTribut = *codigo;
        }
    }
    if (produto) {
        Item.CodigoNCM = produto->CodigoNCM;
        Item.CodigoNBS = produto->CodigoNBS;
    } else {
        classproduto::TClassProdutoDAO::RetornaCodigoNCM(conexao_, Origem.CodProd, Item.CodigoNCM);
        classproduto::TClassProdutoDAO::RetornaCodigoNBS(conexao_, Origem.CodProd, Item.CodigoNBS);
    }
    // This flag comes before the usual PIS/COFINS choice: both taxes get code 09 and zero rates,
    // and the operation and the product's own codes are not consulted.
    if (produto ? produto->MpDoBem : FIncideMpDoBem(Origem.CodProd)) {
        Item.CstPis = Item.CstCofins = QStringLiteral("09");
        Item.AliqPis = Item.AliqCofins = 0;
    } else {
        const int tipoOperacao = Item.Documento()->TipoOperacao();
        // Filled by PPreencheDocumentoNota, which acumulaDocumento calls before reaching this
        // method.
        const int naoGera = cabecalhoDocumentos_.Incidencias.NaoGeraPisCofins;
        // Both branches choose from the same operation type and flag. The first works from the
        // codes already read, with null standing for a product without a detail row; the second
        // goes to the database for this one product.
        const auto pisCofins =
            produto ? TClassPisCofins::PisCofinsProduto(tipoOperacao, naoGera, Origem.CodProd,
                                                        produto->TemDetalhe ? &produto->Codigos : nullptr,
                                                        [this] { return percPisCofinsFilial(); })
                    : TClassPisCofins::RetornaPisCofinsProduto(conexao_, tipoOperacao, naoGera, Origem.CodProd);
        Item.CstPis = pisCofins->CstPis;
        Item.AliqPis = pisCofins->AliqPis;
        Item.CstCofins = pisCofins->CstCofins;
        Item.AliqCofins = pisCofins->AliqCofins;
    }
    QString tipo;
    if (produto)
        tipo = produto->TipoProd;
    else
        consultasTributarias::FTipoProduto(Origem.CodProd, conexao_, tipo);
    Item.SetTipoProd(tipo);
    // Must follow SetTipoProd, because the key of the kept tax burdens is built from the item's
    // product type.
    cargaTributaria(Item);
}

// Looks the product up by its code alone, so one found in an earlier order serves later orders
// too. Null tells the caller to read the product by itself. The pointer stays owned by the map's
// shared pointer and is valid while leituras_ keeps the entry.
const TProdutoDocumentoNfVarPed* TFaturamentoNfVarPed::produtoDocumento(const TItemPedidoDocumentoNfVarPed& Origem)
{
    TLeiturasDocumentos& l = *leituras_;
    if (const auto lido = l.Produtos.constFind(Origem.CodProd); lido != l.Produtos.constEnd())
        return lido->get();
    // False from carregaPedido means the order had been read before, and the search above has then
    // already shown that the product was not in it.
    if (Origem.CodPedido.isEmpty() || !carregaPedido(Origem.CodEmpresa, Origem.TipoPedido, Origem.CodPedido))
        return nullptr;
    const auto lido = l.Produtos.constFind(Origem.CodProd);
    return lido != l.Produtos.constEnd() ? lido->get() : nullptr;
}

// Returns true only when this call did the reading; false means the order was already read, not
// that something failed.
bool TFaturamentoNfVarPed::carregaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    TLeiturasDocumentos& l = *leituras_;
    const QString pedido = chavePedido(CodEmpresa, TipoPedido, CodPedido);
    if (l.PedidosLidos.contains(pedido))
        return false;
    // Marked whatever the read brings back, so an order that yields no products is not queried
    // again.
    l.PedidosLidos.insert(pedido);
    // Every product of the order in one round trip: its register row, its
    // tax class's NCM, its detail row and the order's free text of it, each
    // absent when missing.
    for (const TConsultasFaturamentoNfVarPed::TProdutoPedido& i :
         TConsultasFaturamentoNfVarPed(conexao_).ProdutosDoPedido(CodEmpresa, TipoPedido, CodPedido)) {
        const QString codProd = i.CodProd;
        // Descriptions are kept per order and product because the free text belongs to the order,
        // while Produtos is keyed by product alone. Order 5 of company 1 and type 51 with product
        // A gives 1|51|5|A.
        const QString chave = pedido + QLatin1Char('|') + codProd;
        // A product on several items of the order keeps the text of the first one read.
        if (!l.Descricoes.contains(chave))
            l.Descricoes.insert(chave, {i.DescLivre, i.Descricao, i.TipoProd});
        if (l.Produtos.contains(codProd))
            continue;
        auto p = std::make_shared<TProdutoDocumentoNfVarPed>();
        p->Cadastrado = i.Cadastrado;
        p->CodTribut00 = i.CodTribut00;
        p->TipoProd = i.TipoProd;
        p->CodigoNCM = i.CodigoNCM;
        p->TemDetalhe = i.TemDetalhe;
        p->CodigoNBS = i.CodigoNBS;
        p->MpDoBem = p->TemDetalhe && i.IncideMpDoBem == 1;
        // Filled by position: the entry PIS and COFINS pairs first, then the other PIS and COFINS
        // pairs. The sequence must match the fields of TCodigosProduto.
        p->Codigos = {i.PisEntCst, i.AliqPisEnt, i.CofinsEntCst, i.AliqCofinsEnt,
                      i.PisCst,    i.AliqPis,    i.CofinsCst,    i.AliqCofins};
        l.Produtos.insert(codProd, std::move(p));
    }
    return true;
}

// The codes are joined as they come, without trimming, so the same order spelled with different
// blanks or leading zeros would count as another order and be read again.
QString TFaturamentoNfVarPed::chavePedido(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido)
{
    return CodEmpresa + QLatin1Char('|') + TipoPedido + QLatin1Char('|') + CodPedido;
}

// The order's free text wins over the register's description. Blanks count only in the test for an
// empty text; the text itself is returned untrimmed.
QString TFaturamentoNfVarPed::descricaoItem(const TPedidoFaturamentoNfVarPed& Pedido, const QString& CodProd)
{
    // The order's products are read at once the first time one of them
    // opens a line; a product the read did not see is read alone.
    const QString pedido = chavePedido(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido);
    // The result is ignored on purpose: whether the order was read now or earlier, the search
    // below gives the answer.
    carregaPedido(Pedido.CodEmpresa, Pedido.TipoPedido, Pedido.CodPedido);
    const auto lida = leituras_->Descricoes.constFind(pedido + QLatin1Char('|') + CodProd);
    if (lida == leituras_->Descricoes.constEnd())
        return FDescricaoItem(Pedido.CodEmpresa, Pedido.TipoPedido, CodProd, Pedido.CodPedido);
    // Notes in passing whether the product is a service, from the row already at hand; an answer
    // recorded earlier is kept.
    if (!servicos_.contains(CodProd))
        servicos_.insert(CodProd, lida->TipoProd.trimmed() == QLatin1String("S"));
    if (!lida->DescLivre.trimmed().isEmpty())
        return lida->DescLivre;
    return lida->Descricao;
}

// Loads each tax burden once per kind and code and copies it to later items with the same key. An
// item without a code is left as it is.
void TFaturamentoNfVarPed::cargaTributaria(TItemDocumento& Item)
{
    const std::optional<int> codigo = Item.CodigoCargaTributaria();
    if (!codigo)
        return;
    // The service flag is part of the key so that a service code and a goods code with the same
    // number do not share a burden. The company is left out because the load always uses the run's
    // own.
    const QPair<bool, int> chave(Item.TipoProd() == QLatin1String("S"), *codigo);
    if (const auto lida = leituras_->Cargas.constFind(chave); lida != leituras_->Cargas.constEnd()) {
        Item.CargaTributaria = *lida;
        return;
    }
    Item.CarregarCargaTributaria(dados_.CodEmpresa, conexao_);
    leituras_->Cargas.insert(chave, Item.CargaTributaria);
}

// Handed to the PIS/COFINS choice as a function. Without a parameter row both rates are zero.
std::pair<double, double> TFaturamentoNfVarPed::percPisCofinsFilial()
{
    // The same two rates the documents carry, from the kept row.
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    return paratlm ? std::make_pair(paratlm->GetPercpis(), paratlm->GetPerccofins()) : std::make_pair(0.0, 0.0);
}

// The header is refreshed for every item, which also fills the kept flags that
// PAcumulaItemDocumento reads. Product and grade together identify an item, so two grades of one
// product stay apart.
void TFaturamentoNfVarPed::acumulaDocumento(const TItemPedidoDocumentoNfVarPed& Origem)
{
    TVariosPedidosBO* documento = FDocumentoDaNota(dados_.NumerNf, dados_.Serie);
    PPreencheDocumentoNota(*documento, dados_.NumerNf, dados_.Serie);
    if (TItemDocumento* item = documento->LocalizarItem(TIdentificacaoProduto{Origem.CodProd, Origem.CodGrade})) {
        PAcumulaItemDocumento(*item, Origem, false);
        return;
    }
    auto item = std::make_shared<TItemDocumento>(documento);
    PAcumulaItemDocumento(*item, Origem, true);
    // Added only once its data is complete.
    documento->AdicionarItem(std::move(item));
}

// Moves a product and grade from the document that holds it to that of the given invoice. Calling
// it again does nothing once the item is there, and a product found in no document is passed over.
void TFaturamentoNfVarPed::PTransfereItemDocumento(const QString& NumNf, const QString& Serie,
                                                   const QString& CodProd, const QString& CodGrade)
{
    const TIdentificacaoProduto produto{CodProd, CodGrade};
    if (documentos_->LocalizarItemNota(NumNf, Serie, produto))
        return;
    TVariosPedidosBO* documento = FDocumentoDaNota(NumNf, Serie);
    PPreencheDocumentoNota(*documento, NumNf, Serie);
    std::shared_ptr<TItemDocumento> copia = documentos_->CopiarItem(documento, produto);
    if (!copia)
        return;
    // The removal is given no invoice, only product and grade, so it has to run after the copy is
    // taken and before the copy is added; otherwise it could lose the source or take out the new
    // item.
    documentos_->RemoverProduto(produto);
    documento->AdicionarItem(std::move(copia));
}

// Makes sure the item sits in the line's own invoice before looking it up. The result is null when
// no document holds the product.
TItemDocumento* TFaturamentoNfVarPed::itemDocumentoDaLinha(const TLinhaAcumuloNfVarPed& Linha,
                                                           const TNotaFaturamentoNfVarPed& Nota)
{
    PTransfereItemDocumento(Nota.Nota, Nota.Serie, Linha.CodProd, Linha.CodGrade);
    return FDocumentoDaNota(Nota.Nota, Nota.Serie)->LocalizarItem(TIdentificacaoProduto{Linha.CodProd, Linha.CodGrade});
}

// --- totals of the marked orders --------------------------------------------

double TFaturamentoNfVarPed::FDescontoPedido(const QString& CodPedido, const QString& TipoPedido,
                                             const QString& CodProd)
{
    // The discount is the order's fixed amount plus its percentage of the customer's net items:
    // 15.00 and 5 percent on items of 200.00 give 25.00. CodProd reaches only the sum of the
    // items; the fixed amount is returned whole.
    double desconto = 0;
    double perc = 0;
    // An order of the run is taken from the run's read of its headers.
    const TCabecalhoPedido* lido =
        dados_.TodasFiliais ? nullptr : cabecalhoPedido(dados_.CodEmpresa, TipoPedido, CodPedido);
    if (lido) {
        // An order marked X, or one of another customer, gives no discount. The customer codes are
        // compared in their cache key form and not as raw text.
        if (lido->Faturado == QLatin1String("X") ||
            TCacheExecucao::ChaveDeColunas({lido->CodCliente}) != TCacheExecucao::ChaveDeColunas({dados_.CodCliente}))
            return 0;
        desconto = lido->DescontoVlr;
        perc = lido->DescontoPerc;
    } else {
        const auto cab = TPedidocDaoImpl(conexao_).DescontosCliente(TipoPedido, CodPedido, dados_.CodCliente,
                                                                   !dados_.TodasFiliais, dados_.CodEmpresa);
        if (!cab)
            return 0;
        desconto = cab->first;
        perc = cab->second;
    }
    // Saves the query for the items' sum when there is no percentage to apply.
    if (perc == 0)
        return desconto;
    desconto += TFuncoes::CalcularPercentual(
        TPedidoiDaoImpl(conexao_).ValorLiquidoItensCliente(TipoPedido, CodPedido, dados_.CodCliente,
                                                           !dados_.TodasFiliais, dados_.CodEmpresa, CodProd),
        perc);
    return desconto;
}

// Adds the run's own discount to those of its orders. It may query once or twice per order, which
// is why the header keeps the result.
double TFaturamentoNfVarPed::FDescontoTotalPedidos()
{
    double total = dados_.DescontoVlr;
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        total += FDescontoPedido(p.CodPedido, p.TipoPedido);
    return total;
}

double TFaturamentoNfVarPed::FAcrescimoTotalPedidos() const
{
    double total = 0;
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos)
        total += p.ValorAcrescimo;
    return total;
}

// Used for a product that produtoDocumento could not supply.
bool TFaturamentoNfVarPed::FIncideMpDoBem(const QString& CodProd)
{
    return TProdutodetalheDao(conexao_).IncideMpDoBem(CodProd);
}

// One object serves the whole loop, so its statement is prepared once for all the orders.
double TFaturamentoNfVarPed::FTotalRateadoProdutos()
{
    TConsultasFaturamentoNfVarPed consultas(conexao_);
    double total = 0;
    for (const TPedidoFaturamentoNfVarPed& p : dados_.Pedidos) {
        const double soma = consultas.TotalRateadoProdutos(p.CodEmpresa, p.TipoPedido, p.CodPedido);
        // An order with a negative sum does not reduce the total: 100, -20 and 50 give 150.
        if (soma > 0)
            total += soma;
    }
    return total;
}

// --- PIS/COFINS and the withholding of the stored invoice --------------------

namespace {

// The sequence is fixed: PGravaPisCofinsRetencoesNota picks the values by index and compares the
// whole list with the one recorded. Both taxes share one base, so it appears twice.
QVariantList valoresPisCofins(const TItemDocumento& Item, const TPisCofins& Entrada)
{
    return {Item.CstPis, Item.AliqPis, Entrada.Base(), Entrada.ValorPis(),
            Item.CstCofins, Item.AliqCofins, Entrada.Base(), Entrada.ValorCofins()};
}

}  // namespace

// Carries the invoice as well as the product and grade, unlike the keys of valoresPisCofinsNota,
// which cover a single invoice.
QString TFaturamentoNfVarPed::chavePisCofins(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                             const QString& CodProd, const QString& CodGrade)
{
    return QStringList{CodEmpresa, NumNF, Serie, CodProd, CodGrade}.join(QLatin1Char('|'));
}

// Does not create a document: an invoice without one gives an empty map, and an item without a
// PIS/COFINS entry is left out.
QHash<QString, QVariantList> TFaturamentoNfVarPed::valoresPisCofinsNota(const QString& NumNF,
                                                                        const QString& Serie) const
{
    // Walked as the stored items are updated from it: an item of a product
    // and grade seen again overrides the earlier one.
    QHash<QString, QVariantList> valores;
    const TVariosPedidosBO* documento = documentos_->RetornarDocumento(TIdentificacaoNF{NumNF, Serie});
    if (!documento)
        return valores;
    for (int i = 0; i < documento->Count(); ++i) {
        const TItemDocumento& it = *documento->Item(i);
        if (const TPisCofins* entrada =
                documento->ColPisCofins.LocalizarItem(TIdentificacaoProduto{it.CodProd, it.CodGrade}))
            valores.insert(it.CodProd + QLatin1Char('|') + it.CodGrade, valoresPisCofins(it, *entrada));
    }
    return valores;
}

// Updates the items whose PIS/COFINS figures changed, then the header's withholding. It also
// lowers totalFaturado_ by the income tax and the amount withheld, so a second call for the same
// invoice would deduct them again.
void TFaturamentoNfVarPed::PGravaPisCofinsRetencoesNota(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& Serie)
{
    TVariosPedidosBO* documento = documentos_->RetornarDocumento(TIdentificacaoNF{NumNF, Serie});
    if (!documento)
        return;
    double retido = 0, pisRetido = 0, cofinsRetido = 0, csllRetido = 0, baseRetencao = 0;
    // The items' statement is prepared once for the invoice.
    TNfsaidiDao itens(conexao_);
    for (int i = 0; i < documento->Count(); ++i) {
        const TItemDocumento& it = *documento->Item(i);
        const TPisCofins* entrada = documento->ColPisCofins.LocalizarItem(TIdentificacaoProduto{it.CodProd, it.CodGrade});
        if (!entrada)
            continue;
        // Only items subject to withholding enter these sums; the others still have their own
        // PIS/COFINS figures written below.
        if (it.RetemPisCofins) {
            retido += entrada->TotalRetencao();
            pisRetido += entrada->RetencaoPis();
            cofinsRetido += entrada->RetencaoCofins();
            csllRetido += entrada->RetencaoCsll();
            baseRetencao += entrada->Base();
        }
        // The run's own items were written with these figures already.
        const QVariantList valores = valoresPisCofins(it, *entrada);
        const auto gravado = pisCofinsGravados_.constFind(chavePisCofins(CodEmpresa, NumNF, Serie, it.CodProd, it.CodGrade));
        if (gravado != pisCofinsGravados_.constEnd() && *gravado == valores)
            continue;
        itens.AtualizaPisCofinsItens(CodEmpresa, NumNF, Serie, it.CodProd, it.CodGrade,
                                     {valores[0].toString(), valores[1].toDouble(), valores[2].toDouble(),
                                      valores[3].toDouble(), valores[4].toString(), valores[5].toDouble(),
                                      valores[6].toDouble(), valores[7].toDouble()});
    }

    TNfsaidcDao cabecalhos(conexao_);
    const TNfsaidcDao::TTotaisRetencao cab = cabecalhos.TotaisRetencao(CodEmpresa, NumNF, Serie);
    const double totalNf = cab.TotalNf;
    const QString dadosAdic = cab.DadosAdic;
    totalFaturado_ -= cab.Irrf;

    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const double minimo = paratlm ? paratlm->GetVlrminpiscofins() : 0;
    // Withholding needs a positive amount that reaches the minimum: with a minimum of 10.00, 9.99
    // is dropped and 10.00 is withheld. A minimum of zero still withholds nothing from a zero sum.
    const bool retem = !(minimo > retido || retido <= 0);
    if (!retem)
        retido = 0;
    totalFaturado_ -= retido;
    // Starts from the text stored with the invoice, replacing what the run held, so notes of a
    // previous invoice do not carry over.
    dados_.DadosAdic = dadosAdic;
    if (retido > 0)
        dados_.DadosAdic += (dados_.DadosAdic.isEmpty() ? QString() : QStringLiteral("\r\n")) +
                            QStringLiteral("Valor do PIS/COFINS/CSLL retido: R$ ") + formatoBR::numero(retido, 2, false);

    TNfsaidcDao::TRetencoesNota r;
    // Without withholding, zeros go into all these fields, which clears any figures the header
    // had.
    r.VlrRetPisCofins = retem ? retido : 0;
    r.AliquotaCsll = retem && paratlm ? paratlm->GetPerccsll() : 0;
    r.ValorCsll = retem ? csllRetido : 0;
    r.ValorBaseCsll = retem ? baseRetencao : 0;
    r.AliquotaPisRetido = retem && paratlm ? paratlm->GetPercpis() : 0;
    r.ValorPisRetido = retem ? pisRetido : 0;
    r.AliquotaCofinsRetido = retem && paratlm ? paratlm->GetPerccofins() : 0;
    r.ValorCofinsRetido = retem ? cofinsRetido : 0;
    r.ValorBasePisCofinsRetido = retem ? baseRetencao : 0;
    // The amount withheld comes off the total only if something is left: 1000.00 less 46.50 gives
    // 953.50, but 40.00 less 40.00 keeps 40.00.
    r.TotalNf = totalNf - retido > 0 ? totalNf - retido : totalNf;
    r.DadosAdic = dados_.DadosAdic;
    cabecalhos.AtualizaRetencoes(CodEmpresa, NumNF, Serie, r);
}
