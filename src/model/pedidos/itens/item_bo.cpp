/*
 * Turns the rows of an order into the items of a sale and back, and answers smaller needs of the
 * items: products with their stock, free descriptions, tax situation, item ids and vehicles.
 * RetornaItens drives a load: it reads the documents and vehicles of the whole order up front,
 * leaves them where ConverteItem finds them, and adds each converted item it keeps to a new list.
 * ConvertePedidoi goes the other way, building a row from an item that already belongs to a sale.
 * One instance serves the process. The stock factory and the tax rules are registered from
 * outside, and a method that needs one throws while it is absent.
 */
#include "model/pedidos/itens/item_bo.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/ambiente_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_servicos.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/pedidos/itens/descricoes/prdncad.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

#include <QSet>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace itemBO {

// The environment documents and vehicles of the order whose lines
// RetornaItens converts, read once for all of them, by product, grade and
// item id; the lines of another order read their own.
struct LidosDoPedido {
    QString pedido;  // branch, type and code
    QSet<QString> repetidas;  // keys of more than one line: read by each
    // Both maps own what they hold until ConverteItem moves it into an item and erases the entry,
    // so each key can be served once only.
    std::unordered_map<QString, std::vector<std::unique_ptr<TDocumentoambiente>>> documentos;
    std::unordered_map<QString, std::unique_ptr<TPedidoiVeiculo>> veiculos;
};

// Null except while RetornaItens is converting lines. It then points to a local of that call, so
// nothing may keep the pointer beyond it.
LidosDoPedido* g_lidosDoPedido = nullptr;

QString chavePedido(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return TCacheExecucao::ChaveDeColunas({Codempresa, Tipopedido, Codpedido});
}

// Documents, vehicles and order lines meet only through this key. All three must build it here,
// with the same columns in the same order, or a line silently gets no documents or vehicle.
QString chaveLinha(const QString& Codprod, const QString& Codgrade, int IdItem)
{
    return TCacheExecucao::ChaveDeColunas({Codprod, Codgrade, QString::number(IdItem)});
}

}  // namespace itemBO

namespace {

std::unique_ptr<TItemBO> g_itemBO;
// Kept apart from the instance so that the factory can be registered before the instance exists
// and outlives destruirInstancia.
TItemBO::TFabricaEstoque g_fabricaEstoque;
std::shared_ptr<IImpostosPedido> g_impostos;

// The header's codes as its writer stores them: a present branch or
// customer object wins over the column.
QString filialDe(const TPedidoc& c)
{
    return c.GetFilial() ? c.GetFilial()->GetCodempresa() : c.GetCodempresa();
}

QString clienteDe(const TPedidoc& c)
{
    return c.GetCliente() ? c.GetCliente()->GetCodcliente() : c.GetCodcliente();
}

}  // namespace

// Every DAO works on the one connection given here. The stock control is not built yet: estoque()
// makes it on first use, so its factory may be registered later.
TItemBO::TItemBO(TSQLConnection* Conexao, const QString& Codempresa)
    : conexao_(Conexao),
      codempresa_(Codempresa),
      pedidoiDao_(std::make_unique<TPedidoiDaoImpl>(Conexao)),
      produtoDao_(std::make_unique<TProdutoDaoImpl>(Conexao)),
      produnidDao_(std::make_unique<TProdunidDao>(Conexao)),
      ambienteDao_(std::make_unique<TDocumentoambienteDao>(Conexao)),
      veiculoDao_(std::make_unique<TPedidoiVeiculoDAO>(Conexao)),
      prdncadDao_(std::make_unique<TPrdncadDao>(Conexao))
{
}

TItemBO::~TItemBO() = default;

// Connection and branch count only for the call that creates the instance. Later calls get that
// same instance, whatever they pass, until destruirInstancia drops it.
TItemBO* TItemBO::getInstancia(TSQLConnection* Conexao, const QString& Codempresa)
{
    if (!g_itemBO)
        g_itemBO.reset(new TItemBO(Conexao, Codempresa));
    return g_itemBO.get();
}

// Pointers handed out by getInstancia die here. The next getInstancia builds a new instance on the
// connection it is given, so this call is needed before switching connections.
void TItemBO::destruirInstancia()
{
    g_itemBO.reset();
}

namespace {

// The kits' source of products with stock, answered by the process's item
// business object on the connection of the kit read.
class TProdutoComEstoqueDoItemBO : public IProdutoComEstoque {
public:
    explicit TProdutoComEstoqueDoItemBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    std::unique_ptr<TProduto> RetornaProdutoComEstoque(const QString& Codigo, const QString& Codempresa,
                                                       bool SomenteCodigo, bool CarregaDetalhe, bool Resumido,
                                                       bool SemBuscaPorCodigo, bool SemProdutoGenerico) override
    {
        // The instance is looked up at each request rather than stored, so this object stays
        // usable after destruirInstancia.
        return TItemBO::getInstancia(conexao_, Codempresa)
            ->RetornaProdutoComEstoque(Codigo, Codempresa, SomenteCodigo, CarregaDetalhe, Resumido,
                                       SemBuscaPorCodigo, SemProdutoGenerico);
    }

private:
    TSQLConnection* conexao_;
};

}  // namespace

// Registers a factory, not an object: no business object is created until a kit asks for a
// product.
void TItemBO::RegistrarProdutosDosKits()
{
    Registro<kits::FabricaProdutoComEstoque>::registrar(
        [](TSQLConnection* Conexao) { return std::make_unique<TProdutoComEstoqueDoItemBO>(Conexao); });
}

void TItemBO::DefinirEstoque(TFabricaEstoque Fabrica)
{
    g_fabricaEstoque = std::move(Fabrica);
    // Drops the stock control built by the previous factory. Without this an existing instance
    // would go on using it, because estoque() calls the factory only while estoque_ is empty.
    if (g_itemBO)
        g_itemBO->estoque_.reset();
}

void TItemBO::DefinirImpostos(std::shared_ptr<IImpostosPedido> Impostos)
{
    // Takes effect at once, since impostos() reads this global on each call and the instance keeps
    // no copy.
    g_impostos = std::move(Impostos);
}

IEstoquePedido& TItemBO::estoque()
{
    if (!estoque_ && g_fabricaEstoque)
        estoque_ = g_fabricaEstoque(conexao_);
    // Covers both an unregistered factory and one that returned null. Nothing is remembered of the
    // failure, so the next call tries the factory again.
    if (!estoque_)
        throw Exception(QStringLiteral("O controle de estoque não está disponível para os itens do pedido."));
    return *estoque_;
}

IImpostosPedido& TItemBO::impostos()
{
    if (!g_impostos)
        throw Exception(QStringLiteral("As regras de impostos não estão disponíveis para os itens do pedido."));
    return *g_impostos;
}

// The additional quantity counts only above 0.001, for a product that asks for it, with the system
// parameter on. So 0.5 can count while 0.001 itself does not. The parameters are consulted last,
// only once the value and the product have passed.
bool TItemBO::usaQuantidadeAdicional(const TProduto* Produto, double Valor) const
{
    return Valor > 0.001 && Produto && Produto->GetSolicita_Quantidade_Adicional() == 1
           && TParametrosBO::getInstancia()->RetornaParatlm()->GetUtiliza_Quantidade_Adicional() == 1;
}

// Builds a new row from the item; the caller owns it and nothing is written to the database here.
// The item must have a sale with a header, because the order's key, customer and states come from
// there. The item is not const because reading its taxes may create them.
std::unique_ptr<TPedidoi> TItemBO::ConvertePedidoi(TItem& Item)
{
    try {
        const TVenda* venda = Item.GetVenda();
        if (!venda || !venda->vCabecalho)
            throw Exception(QStringLiteral("O item não pertence a uma venda."));
        const TPedidoc& cab = *venda->vCabecalho;
        const std::shared_ptr<TProduto>& produto = Item.GetProduto();
        // GetImpostos creates an empty set when the item holds none, so this reference is valid
        // even for an item that never received taxes.
        TImposto& imp = *Item.GetImpostos();
        auto p = std::make_unique<TPedidoi>();

        p->SetCodempresa(filialDe(cab));
        p->SetTipopedido(cab.GetTipopedido());
        p->SetCodpedido(cab.GetCodpedido());
        p->SetCodcliente(clienteDe(cab));
        p->SetProduto(produto);
        if (!produto)
            p->SetCodprod(QString());
        p->SetQuantidade(Item.GetQuantidade());
        const TProdunid* unidade = produto ? produto->GetProdunid() : nullptr;
        // The quantity in the standard unit: 3 sold with a conversion factor of 12 give 36.
        // Without a product or a unit the sold quantity is used as it is.
        p->SetQtdeunidpadrao(unidade ? Item.GetQuantidade() * unidade->GetFatorconversao() : Item.GetQuantidade());
        p->SetPrecounit(Item.GetPrecoVenda());
        p->SetPrecotabela(produto ? produto->GetPreco() : 0);
        p->SetPesoTotal(Item.GetPesoTotal());
        p->SetPeso(Item.GetPeso());
        if (produto) {
            const QString ufCliente = cab.GetCliente() ? cab.GetCliente()->GetEstado() : QString();
            const QString ufFilial = cab.GetFilial() ? cab.GetFilial()->GetEstado() : QString();
            // The states are compared as exact text, and a missing customer or branch object
            // counts as an empty state. With both missing they are equal, and the in-state code is
            // taken.
            p->SetCfop(ufCliente != ufFilial ? produto->GetCfopforauf() : produto->GetCfopdentrouf());
        }
        p->SetDescontovlr(Item.GetDesconto());
        p->SetAcrescimovlr(Item.GetAcrescimo());
        p->SetUnidadesaida(Item.GetUnidade());
        p->SetCodcidadeservprest(Item.GetCodCidadeServPrest());
        p->SetIcmsdesonerado(Item.GetTemICMSDesonerado() ? 1 : 0);
        p->SetUsaICMSSTDifal(Item.GetUsaICMSSTDifal() ? 1 : 0);
        p->SetBloquearAlteracaoItemNF(Item.GetBloquearAlteracaoItemNF() ? 1 : 0);
        p->SetId_PerfilImposto_Tributacao(Item.GetId_PerfilImposto_Tributacao());
        // The surcharge is per unit here and nothing is rounded, so this follows TotalLiquidoDAV
        // rather than TotalLiquido. For 3 units at 10, discount 2 and surcharge 1, the row gets 3
        // x (10 + 1 - 2) = 27, while TotalLiquido gives (10 - 2) x 3 + 1 = 25.
        const double total = p->GetQuantidade() * (p->GetPrecounit() + p->GetAcrescimovlr() - p->GetDescontovlr());
        p->SetTotalitem(total);
        // Starts equal to the line's total; the item's shares of the header's discount, freight
        // and expenses are not applied here.
        p->SetTotalrateado(total);
        p->SetSequencia(Item.GetSequencial());
        p->SetIdSeqKit(Item.GetSequencialKit());
        p->SetId_Item(Item.GetIdItem());
        p->SetDatainclusao(Item.GetDt_Inclusao());
        p->SetDescricaoLivre(Item.GetDescricaoLivre());
        if (cab.GetTipovenda())
            p->SetCodtvenda(cab.GetTipovenda()->GetCodtvenda());
        if (produto && produto->GetProdutodetalhe()) {
            const TProdutodetalhe& d = *produto->GetProdutodetalhe();
            p->SetPis_st(d.GetPis_st());
            p->SetCofins_st(d.GetCofins_st());
            p->SetCodcsosn(d.GetCodcsosn());
            p->SetCodcfps(d.GetCodcfps());
            // The tax rules may replace the code copied from the product's details; an empty
            // answer leaves that code in place. A product with details therefore cannot be
            // converted until the tax rules are registered.
            const QString csosn = impostos().RetornaCSOSNProduto(cab.GetCliente().get(), *produto);
            if (!csosn.isEmpty())
                p->SetCodcsosn(csosn);
        }

        // The product's own code wins; the one held by the taxes is only a fallback. This has to
        // come after the choice by state above.
        if (p->GetCfop().isEmpty())
            p->SetCfop(imp.GetCFOP());
        p->SetAliqiss(imp.GetISS()->GetAliquota());
        const TIPI& ipi = *imp.GetIPI();
        p->SetCSTIPI(ipi.GetCST());
        p->SetCodEnqIPI(ipi.GetCodEnq());
        p->SetAliqipi(ipi.GetAliquota());
        p->SetValorIPI(ipi.GetValor());
        const TICMS& icms = *imp.GetICMS();
        p->SetAliqicm(icms.GetAliquota());
        p->SetBaseicm(icms.GetBasePerc());
        p->SetCodtribut(icms.GetCST());
        p->SetVlricmsst(icms.GetValorICMSST());
        p->SetAliqicmsst(icms.GetAliquotaICMSST());
        p->SetVlrbaseicmsst(icms.GetBaseICMSST());
        // The set may be absent; the row then keeps its initial rate and value.
        if (const TFCP* fcpSt = icms.GetFCPST()) {
            p->SetAliqFCPST(fcpSt->GetAliquota());
            p->SetValorFCPST(fcpSt->GetValor());
        }
        p->SetCstpis(imp.GetPIS()->GetCST());
        p->SetAliqpis(imp.GetPIS()->GetAliquota());
        p->SetCstcofins(imp.GetCOFINS()->GetCST());
        p->SetAliqcofins(imp.GetCOFINS()->GetAliquota());

        // A line without a product is treated as simple stock. The test relies on the numeric
        // order of the stock types: those up to EstoqueSimples get the fixed grade "0000", those
        // above it take the grade of the item's stock variation, or an empty one when the item has
        // none.
        const uint8_t tipoEstoque = produto ? produto->GetTipoEstoque() : uint8_t(TProduto::EstoqueSimples);
        if (tipoEstoque <= TProduto::EstoqueSimples)
            p->SetCodgrade(QStringLiteral("0000"));
        else
            p->SetCodgrade(Item.GetEstoqueVariacao() ? Item.GetEstoqueVariacao()->Codgrade() : QString());
        p->SetNumpecas(Item.GetNumPecas());
        p->SetComprimento(Item.GetComprimento());
        p->SetEspessura(Item.GetEspessura());
        p->SetLargura(Item.GetLargura());
        p->SetDescontopercentual(Item.GetDescontopercentual());
        p->SetTipopreco(Item.GetTipoPreco());
        p->SetPrecoEspecial(Item.GetPrecoEspecial());
        p->SetLegendaPrecoUtilizado(Item.GetLegendaPrecoUtilizado());
        p->SetLibProdComSenhaAlcada(Item.GetLibProdComSenhaAlcada());
        p->SetDescontoTipoVenda(Item.GetDescontoTipoVenda());
        p->SetAcrescimoTipoVenda(Item.GetAcrescimoTipoVenda());
        p->SetComissaoperc(Item.GetComissaoPerc());
        p->SetPercDiferim(produto ? produto->GetPercPadraoDiferimento() : 0);
        // When the additional quantity does not count, the row's field is left untouched rather
        // than set to the item's value.
        if (usaQuantidadeAdicional(produto.get(), Item.GetQuantidade_Adicional()))
            p->SetQuantidade_Adicional(Item.GetQuantidade_Adicional());
        return p;
    } catch (const std::exception& e) {
        // A failure of any standard exception type leaves as Exception with the cause's message
        // after the prefix, so callers need to catch only one type. The half-built row is freed on
        // the way out.
        throw Exception(QStringLiteral("Erro ao preparar item de pedido.\r") + MensagemDe(e));
    }
}

// Copies the values and taxes that need no lookup. Identity, product, stock variation, status,
// documents and vehicle are left to ConverteItem, its caller. It depends on refazPreco_, which
// RetornaItens sets before converting.
void TItemBO::copiaParaItem(const TPedidoi& p, TItem& item, bool UsaQuantidadeAdicional) const
{
    item.SetQuantidade(p.GetQuantidade());
    // When the mark is set the price is rebuilt from the line's apportioned total: 90 over 10
    // standard units gives 9, whatever Precounit holds. A zero quantity gives a price of 0 instead
    // of a division by zero.
    if (refazPreco_)
        item.SetPrecoVenda(p.GetQtdeunidpadrao() != 0 ? p.GetTotalrateado() / p.GetQtdeunidpadrao() : 0);
    else
        item.SetPrecoVenda(p.GetPrecounit());
    item.SetDesconto(p.GetDescontovlr());
    item.SetAcrescimo(p.GetAcrescimovlr());
    item.SetUnidade(p.GetUnidadesaida());
    item.SetCodCidadeServPrest(p.GetCodcidadeservprest());
    item.SetTemICMSDesonerado(p.GetIcmsdesonerado() == 1);
    item.SetUsaICMSSTDifal(p.GetUsaICMSSTDifal() == 1);
    item.SetId_PerfilImposto_Tributacao(p.GetId_PerfilImposto_Tributacao());
    item.SetSequencial(p.GetSequencia());
    item.SetSequencialKit(p.GetIdSeqKit());
    item.SetDt_Inclusao(p.GetDatainclusao());
    item.SetDescricaoLivre(p.GetDescricaoLivre());
    item.SetCodGrade(p.GetCodgrade());
    item.SetNumPecas(p.GetNumpecas());
    item.SetComprimento(p.GetComprimento());
    item.SetEspessura(p.GetEspessura());
    item.SetLargura(p.GetLargura());
    item.SetDescontopercentual(p.GetDescontopercentual());
    item.SetTipoPreco(p.GetTipopreco());
    item.SetPrecoEspecial(p.GetPrecoEspecial());
    item.SetLegendaPrecoUtilizado(p.GetLegendaPrecoUtilizado());
    item.SetLibProdComSenhaAlcada(p.GetLibProdComSenhaAlcada());
    item.SetDescontoTipoVenda(p.GetDescontoTipoVenda());
    item.SetAcrescimoTipoVenda(p.GetAcrescimoTipoVenda());
    item.SetComissaoPerc(p.GetComissaoperc());
    // Otherwise the item keeps its initial 0, so a stray quantity in the row does not reach the
    // sale.
    if (UsaQuantidadeAdicional)
        item.SetQuantidade_Adicional(p.GetQuantidade_Adicional());

    // The item was just created with taxes of its own, so writing to them changes no other item.
    TImposto& imp = *item.GetImpostos();
    imp.SetCFOP(p.GetCfop());
    imp.GetISS()->SetAliquota(p.GetAliqiss());
    TIPI& ipi = *imp.GetIPI();
    ipi.SetCST(p.GetCSTIPI());
    ipi.SetAliquota(p.GetAliqipi());
    ipi.SetValor(p.GetValorIPI());
    TICMS& icms = *imp.GetICMS();
    icms.SetAliquota(p.GetAliqicm());
    icms.SetBasePerc(p.GetBaseicm());
    icms.SetCST(p.GetCodtribut());
    icms.SetValorICMSST(p.GetVlricmsst());
    // Rounded to two places on the way in; the other tax amounts are taken exactly as the row has
    // them.
    icms.SetBaseICMSST(FArredonda(2, p.GetVlrbaseicmsst()));
    icms.SetCSOSN(p.GetCodcsosn());
    // Either FCP set may be absent from the ICMS, in which case the row's values for it are
    // dropped.
    if (TFCP* fcpSt = icms.GetFCPST()) {
        fcpSt->SetAliquota(p.GetAliqFCPST());
        fcpSt->SetValor(p.GetValorFCPST());
        fcpSt->SetBase(p.GetBaseFCPST());
    }
    if (TFCP* fcp = icms.GetFCP()) {
        fcp->SetBase(p.GetBaseFCP());
        fcp->SetAliquota(p.GetAliqFCP());
        fcp->SetValor(p.GetValorFCP());
    }
    icms.SetBaseDest(p.GetBaseDest());
    icms.SetAliqFCPUFDest(p.GetAliqFCPUfDest());
    icms.SetAliqIcmsUfDest(p.GetAliqIcmsUfDest());
    icms.SetAliqIcmsInter(p.GetAliqIcmsInter());
    icms.SetAliqIcmsOpInterestadual(p.GetAliqIcmsOpInterestadual());
    icms.SetVlrFCPUFDest(p.GetVlrFCPUfDest());
    icms.SetVlrIcmsUfDest(p.GetVlrIcmsUfDest());
    icms.SetVlrIcmsUfOrig(p.GetVlrIcmsUfOrig());
    imp.GetPIS()->SetCST(p.GetCstpis());
    imp.GetPIS()->SetAliquota(p.GetAliqpis());
    imp.GetCOFINS()->SetCST(p.GetCstcofins());
    imp.GetCOFINS()->SetAliquota(p.GetAliqcofins());
}

// Builds one item from one row and never returns null. The product object is shared with the row,
// so whatever is filled in on it here is also seen through the row. Sale and rounding rule are not
// set here: RetornaItens does that before adding the item to its list.
std::shared_ptr<TItem> TItemBO::ConverteItem(const TPedidoi& Pedidoi, int TipoVariacao)
{
    try {
        auto item = std::make_shared<TItem>();
        item->SetIdItem(Pedidoi.GetId_Item());
        item->SetProduto(Pedidoi.GetProduto());
        const std::shared_ptr<TProduto>& produto = Pedidoi.GetProduto();
        // A row without a product yields an item with only its id: quantity and price stay 0, the
        // status stays active and Gravado stays false. RetornaItens still adds such an item.
        if (!produto)
            return item;

        // One more read of the product serves both what it may lack: its
        // stock object and its default deferral.
        const bool semEstoque = !produto->GetEstoqueGrade();
        // A deferral of 0.0001 or less counts as missing, so a product whose default really is
        // zero is read again.
        const bool semDiferimento = !(produto->GetPercPadraoDiferimento() > 0.0001);
        if (semEstoque || semDiferimento) {
            const std::unique_ptr<TProduto> lido = RetornaProdutoComEstoque(
                produto->GetCodprod(), Pedidoi.GetCodempresa(), false, true, false, false, false);
            // A product that is not found is no error: the one at hand goes on with what it has.
            if (lido) {
                // Only what was lacking is taken over. A stock object already on the product
                // stays, since other holders of the product may be using it.
                if (semEstoque && lido->GetEstoqueGrade())
                    produto->SetEstoqueGrade(lido->GetEstoqueGrade());
                if (semDiferimento)
                    produto->SetPercPadraoDiferimento(lido->GetPercPadraoDiferimento());
            }
        }
        // Looked up for the unit the line was sold in, not just for the product. ConvertePedidoi
        // later multiplies the quantity by this unit's factor.
        if (!produto->GetProdunid())
            produto->SetProdunid(produnidDao_->RetornaProdunid(produto->GetCodprod(), Pedidoi.GetUnidadesaida(),
                                                               Pedidoi.GetCodempresa(), false));

        copiaParaItem(Pedidoi, *item, usaQuantidadeAdicional(produto.get(), Pedidoi.GetQuantidade_Adicional()));

        item->SetEstoqueVariacao(estoque().RetornaVariacaoItemPedido(Pedidoi, TipoVariacao));
        // Only an exact "S" cancels; an empty or any other value gives an active item.
        item->SetStatus(Pedidoi.GetCancelado() == QLatin1String("S") ? tsCancelado : tsAtivo);
        item->SetAlterado(Pedidoi.GetAlterado());
        item->SetGravado(true);
        item->SetMotivoDesoneracao(Pedidoi.GetMotivoDesoneracao());
        item->SetTributacaoAtualizada(Pedidoi.GetTributacaoAtualizada());

        // The first character is skipped, so "051" and "151" both match, while a bare "51" does
        // not. The row's percentage wins when above zero; otherwise the product's default is used,
        // which is why the product had to be completed earlier.
        if (Pedidoi.GetCodtribut().mid(1, 2) == QLatin1String("51")) {
            item->GetImpostos()->GetICMS()->SetPercDiferimento(
                Pedidoi.GetPercDiferim() > 0 ? Pedidoi.GetPercDiferim() : produto->GetPercPadraoDiferimento());
        }
        itemBO::LidosDoPedido* lidos = itemBO::g_lidosDoPedido;
        const QString linha = itemBO::chaveLinha(Pedidoi.GetCodprod(), Pedidoi.GetCodgrade(), Pedidoi.GetId_Item());
        // What was read up front serves only a line of the same order whose key occurs once.
        // Handing out empties the entry, so a second line with that key would find nothing; such
        // lines read for themselves below, as do rows converted outside RetornaItens.
        if (lidos && !lidos->repetidas.contains(linha)
            && lidos->pedido
                   == itemBO::chavePedido(Pedidoi.GetCodempresa(), Pedidoi.GetTipopedido(), Pedidoi.GetCodpedido())) {
            // Stays null when the order has no documents for this line. No query follows, because
            // the whole order has already been read and absence is a final answer.
            std::shared_ptr<TColDocumentoambiente> lista;
            if (auto documentos = lidos->documentos.find(linha); documentos != lidos->documentos.end()) {
                lista = std::make_shared<TColDocumentoambiente>();
                for (auto& d : documentos->second)
                    lista->Add(std::move(d));
                lidos->documentos.erase(documentos);
            }
            item->SetDocumentosAmbiente(std::move(lista));
            std::shared_ptr<TPedidoiVeiculo> veiculo;
            if (auto v = lidos->veiculos.find(linha); v != lidos->veiculos.end()) {
                veiculo = std::move(v->second);
                lidos->veiculos.erase(v);
            }
            item->SetPedidoiVeiculo(std::move(veiculo));
            return item;
        }
        // The route for a row on its own: one query for its documents and another for its vehicle.
        item->SetDocumentosAmbiente(ambienteDao_->RetornaDocumentos(Pedidoi.GetCodempresa(), Pedidoi.GetCodpedido(), 1,
                                                                    Pedidoi.GetId_Item(), Pedidoi.GetCodgrade(),
                                                                    Pedidoi.GetCodprod()));
        item->SetPedidoiVeiculo(RetornaPedidoiVeiculo(&Pedidoi));
        return item;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Converts the lines in their order and returns a new list tied to Venda by a plain pointer, so
// the sale must outlive it or hand it over with SetVenda. Returns null when the sale has no header
// or the header no item collection; an empty collection gives an empty list. Lines skipped as
// cancelled leave no trace in the totals or the sequence.
std::shared_ptr<TColItens> TItemBO::RetornaItens(TVenda& Venda, int TipoVariacao, bool IgnoraCancelados)
{
    // The mark lives for this call only, whatever way it ends.
    struct Marca {
        bool& m;
        ~Marca() { m = false; }
    } marca{refazPreco_};
    refazPreco_ = false;
    try {
        if (!Venda.vCabecalho || !Venda.vCabecalho->GetItens())
            return nullptr;
        const TPedidoc& cab = *Venda.vCabecalho;
        auto lista = std::make_shared<TColItens>(&Venda);
        // Prices are rebuilt only for an order of type "55" with a blank Id_davpv and a sale type
        // whose Descperc is above zero; copiaParaItem acts on this. It must be set before the
        // first line is converted.
        refazPreco_ = cab.GetId_davpv().trimmed().isEmpty() && cab.GetTipopedido() == QLatin1String("55")
                      && cab.GetTipovenda() && cab.GetTipovenda()->GetDescperc() > 0;
        // Inside a run what the products' lookups hang off them is read
        // for all the lines at once.
        QStringList codigos;
        QStringList empresas;
        for (const TPedidoi* linha : cab.GetItens()->Itens()) {
            codigos << linha->GetCodprod();
            if (!empresas.contains(linha->GetCodempresa()))
                empresas << linha->GetCodempresa();
        }
        // One call per distinct branch, each with the codes of all the lines, so a code may be
        // asked for in a branch where no line uses it.
        for (const QString& empresa : std::as_const(empresas))
            produtoDao_->PreCarregar(codigos, empresa, true);
        // The order's environment documents and vehicles, for every line.
        itemBO::LidosDoPedido lidos;
        lidos.pedido = itemBO::chavePedido(filialDe(cab), cab.GetTipopedido(), cab.GetCodpedido());
        QSet<QString> vistas;
        for (const TPedidoi* linha : cab.GetItens()->Itens()) {
            const QString chave = itemBO::chaveLinha(linha->GetCodprod(), linha->GetCodgrade(), linha->GetId_Item());
            // For keys A, B, A the second A lands in repetidas, and then both A lines do their own
            // reading. This pass must finish before any line is converted, or the first A would
            // already have taken the shared documents.
            if (vistas.contains(chave))
                lidos.repetidas.insert(chave);
            vistas.insert(chave);
        }
        if (std::unique_ptr<TColDocumentoambiente> documentos =
                ambienteDao_->RetornaDocumentosDoDocumento(filialDe(cab), cab.GetCodpedido(), 1)) {
            // Taken from the end, handed out in the order read.
            std::vector<std::unique_ptr<TDocumentoambiente>> todos;
            while (documentos->Count() > 0)
                todos.emplace_back(documentos->Extrair(documentos->Count() - 1));
            for (auto d = todos.rbegin(); d != todos.rend(); ++d)
                lidos.documentos[itemBO::chaveLinha((*d)->GetCodprod(), (*d)->GetCodgrade(), (*d)->GetId_item())]
                    .push_back(std::move(*d));
        }
        veiculoDao_->PercorrerDoPedido(filialDe(cab), cab.GetTipopedido(), cab.GetCodpedido(),
                                       [&](std::unique_ptr<TPedidoiVeiculo> v) {
                                           const QString linha =
                                               itemBO::chaveLinha(v->GetCodProd(), v->GetCodGrade(), v->GetId_Item());
                                           // The first vehicle read for a key is kept; a later one
                                           // with the same key is discarded when the callback
                                           // ends.
                                           lidos.veiculos.try_emplace(linha, std::move(v));
                                       });
        // Puts back the pointer that was there before, so a load running inside another does not
        // cut off the outer one. Being declared after lidos, it is destroyed first, and the global
        // never points to a dead object, even when a conversion throws.
        struct Lidos {
            itemBO::LidosDoPedido* anteriores;
            ~Lidos() { itemBO::g_lidosDoPedido = anteriores; }
        } fimDosLidos{itemBO::g_lidosDoPedido};
        itemBO::g_lidosDoPedido = &lidos;
        int maior = 0;
        bool ultimoSemSequencia = false;
        for (const TPedidoi* linha : cab.GetItens()->Itens()) {
            std::shared_ptr<TItem> item = ConverteItem(*linha, TipoVariacao);
            // The status is known only after conversion, so a cancelled line costs the same
            // reading. Skipping it here also keeps its sequence number out of the highest one.
            if (IgnoraCancelados && item->GetStatus() == tsCancelado)
                continue;
            item->SetVenda(&Venda);
            // Must precede Adiciona, which rounds the running totals by the rule of the item being
            // added and writes the new total to the sale's header.
            item->SetTruncaValorItem(cab.GetTruncaValor() == 1);
            // Read before the item is moved into the list, after which this pointer is empty.
            maior = std::max(maior, item->GetSequencial());
            ultimoSemSequencia = item->GetSequencial() == 0;
            lista->Adiciona(std::move(item));
        }
        // For an order with an Id_davpv, a last kept line without a sequence number makes the
        // whole list be renumbered from 0 in list order: 1, 2, 0 becomes 0, 1, 2. An empty list
        // never gets here with the flag set.
        if (!cab.GetId_davpv().trimmed().isEmpty() && ultimoSemSequencia) {
            int sequencia = 0;
            for (const std::shared_ptr<TItem>& item : lista->Itens())
                item->SetSequencial(sequencia++);
        }
        lista->SetUltimoSequencial(maior);
        return lista;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Picks the stock object by the product's stock type and hangs it on the product. When the stock
// control returns none, whatever the product already had stays.
void AnexarEstoqueProduto(TProduto& Produto, IEstoquePedido& Estoque, const QString& Codempresa)
{
    std::shared_ptr<IEstoque> estoque;
    switch (Produto.GetTipoEstoque()) {
    case TProduto::EstoqueLote:
        estoque = Estoque.RetornaEstoqueLotes(Produto, Codempresa);
        break;
    case TProduto::EstoqueSerie:
        estoque = Estoque.RetornaEstoqueSeries(Produto, Codempresa);
        break;
    // Simple stock comes through here too, along with every type that is neither lot nor serial.
    default:
        estoque = Estoque.RetornaEstoqueGrades(Produto, Codempresa);
        break;
    }
    if (estoque)
        Produto.SetEstoqueGrade(std::move(estoque));
}

std::unique_ptr<TProduto> TItemBO::RetornaProdutoComEstoque(const QString& Codigo, const QString& Codempresa,
                                                            bool SomenteCodigo, bool CarregaDetalhe, bool Resumido,
                                                            bool SemBuscaPorCodigo, bool SemProdutoGenerico)
{
    try {
        // Fetched before the product is read, so without a stock control the call fails before
        // touching the database.
        IEstoquePedido& est = estoque();
        // The detail flag goes before the code-only flag here, the reverse of this method's own
        // parameters. Both are bool, so the compiler would not notice a swap.
        std::unique_ptr<TProduto> produto = produtoDao_->RetornaProduto(Codigo, Codempresa, CarregaDetalhe, SomenteCodigo,
                                                                        Resumido, SemBuscaPorCodigo, SemProdutoGenerico);
        if (!produto)
            return nullptr;
        AnexarEstoqueProduto(*produto, est, Codempresa);
        return produto;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// The item's status picks the operation: active inserts, cancelled deletes, altered updates or
// inserts. The result is the DAO's own answer; a null argument or tsNenhum gives false without
// touching the database.
bool TItemBO::GravaDescricaoLivre(const TPedidoc* Pedidoc, const TItem* Item)
{
    try {
        if (!Pedidoc || !Item)
            return false;
        TPrdncad linha;
        linha.SetCodempresa(filialDe(*Pedidoc));
        linha.SetTipopedido(Pedidoc->GetTipopedido());
        linha.SetCodpedido(Pedidoc->GetCodpedido());
        linha.SetCodprod(TProduto::CodprodDe(Item->GetProduto().get()));
        // The first 50 characters go to Linha1, while the full text is kept in Desclivre.
        linha.SetLinha1(Item->GetDescricaoLivre().left(50));
        linha.SetDesclivre(Item->GetDescricaoLivre());
        linha.SetId_item(Item->GetIdItem());
        switch (Item->GetStatus()) {
        case tsAtivo:
            return prdncadDao_->Inserir(linha);
        case tsCancelado:
            return prdncadDao_->Excluir(linha.GetCodempresa(), linha.GetTipopedido(), linha.GetCodpedido(),
                                        linha.GetCodprod(), linha.GetId_item());
        case tsAlterado:
            // An altered item may never have had a description, so the row is looked up first and
            // inserted when absent.
            if (prdncadDao_->RetornaPrdncad(linha.GetCodempresa(), linha.GetTipopedido(), linha.GetCodpedido(),
                                            linha.GetCodprod(), linha.GetId_item()))
                return prdncadDao_->Atualizar(linha);
            return prdncadDao_->Inserir(linha);
        case tsNenhum:
            break;
        }
        return false;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// The first test that matches wins: with Tipoprod "S" the answer is "S" even if the ICMS rate is
// 18, and Substrib "S" gives "F" before the rate is looked at. A positive rate gives "T". Only a
// zero rate with a tax code consults the tax rules, which give "N" when they answer "1";
// everything else, including no answer, stays "I".
void TItemBO::RetornaSituacaoTributaria(const TProduto& Produto, QString& Situacao)
{
    try {
        Situacao = QStringLiteral("I");
        if (Produto.GetTipoprod() == QLatin1String("S")) {
            Situacao = QStringLiteral("S");
        } else if (Produto.GetSubstrib() == QLatin1String("S")) {
            Situacao = QStringLiteral("F");
        } else if (Produto.GetAliqicmsreg00() > 0) {
            Situacao = QStringLiteral("T");
        } else if (Produto.GetAliqicmsreg00() == 0 && !Produto.GetCodtribut00().isEmpty()) {
            const std::optional<QString> isento = impostos().RetornaIsentoOutrasCst(Produto.GetCodtribut00());
            if (isento && *isento == QLatin1String("1"))
                Situacao = QStringLiteral("N");
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter situação tributária do produto.\r") + MensagemDe(e));
    }
}

int TItemBO::RetornaIdItem()
{
    try {
        return pedidoiDao_->ProximoIdItem();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter generator do DAV.\r") + MensagemDe(e));
    }
}

// The new id is written into the caller's row before the insert, replacing any id it had, and it
// stays there even if the insert fails.
void TItemBO::InsereItem(TPedidoi& Pedidoi)
{
    try {
        Pedidoi.SetId_Item(RetornaIdItem());
        pedidoiDao_->Inserir(Pedidoi);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Updates only a row that exists; when none is found the call ends quietly without inserting. The
// grade is not among the lookup's values, so it plays no part in deciding whether the row is
// there.
void TItemBO::AtualizaItem(const TPedidoi& Pedidoi)
{
    try {
        if (pedidoiDao_->RetornaItemSemGrade(Pedidoi.GetCodempresa(), Pedidoi.GetTipopedido(), Pedidoi.GetCodpedido(),
                                             Pedidoi.GetCodprod(), Pedidoi.GetSequencia(), Pedidoi.GetId_Item()))
            pedidoiDao_->Atualizar(Pedidoi);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

void TItemBO::ExcluiItem(const TPedidoi& Pedidoi)
{
    try {
        pedidoiDao_->Excluir(Pedidoi);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Finds the vehicle by the order's key plus product, grade and item id, the same columns that
// match vehicles to lines in RetornaItens. The values travel as named parameters, never inside the
// SQL text. A null row gives null.
std::unique_ptr<TPedidoiVeiculo> TItemBO::RetornaPedidoiVeiculo(const TPedidoi* Pedidoi)
{
    try {
        if (!Pedidoi)
            return nullptr;
        return veiculoDao_->Retornar(TCondicaoSQL(
            QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                           "AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = :ID_ITEM"),
            {{QStringLiteral("CODEMPRESA"), Pedidoi->GetCodempresa()},
             {QStringLiteral("TIPOPEDIDO"), Pedidoi->GetTipopedido()},
             {QStringLiteral("CODPEDIDO"), Pedidoi->GetCodpedido()},
             {QStringLiteral("CODPROD"), Pedidoi->GetCodprod()},
             {QStringLiteral("CODGRADE"), Pedidoi->GetCodgrade()},
             {QStringLiteral("ID_ITEM"), Pedidoi->GetId_Item()}}));
    } catch (const std::exception& e) {
        // Unlike the other methods, this one appends the exception's class after the message, so
        // the kind of failure survives the conversion to Exception.
        throw Exception(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}
