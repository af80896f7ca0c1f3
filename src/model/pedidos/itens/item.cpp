/*
 * Holds the lines of a sale and the list that sums them into the total kept in the sale's header.
 * Adding a line folds it into running sums and passes the new total to the header; removing one
 * walks the whole list again. The header's letter picks which of two sums counts: a net one closed
 * item by item, or gross, increase and discount kept apart. Each listed item points back to its
 * list, so that setters of values that count can mark both running sums stale; the header gets the
 * new total at the next addition or removal.
 */
#include "model/pedidos/itens/item.h"

#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"

#include <cmath>

namespace {

// Cents on the floating value, ties to even: how the sale's grand total is
// closed.
double b2(double Valor)
{
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 0.125 becomes 12.5 cents, then 12, then 0.12.
    return std::nearbyint(Valor / 0.01) * 0.01;
}

}  // namespace

// Product and stock variation are not set here, which is why the methods below test them before
// use.
TItem::TItem()
    : impostos_(std::make_shared<TImposto>()),
      devolucaoItens_(std::make_shared<TColPedidoidevolucao>()),
      itensRelacionados_(std::make_shared<TColPedidoIRelacionado>())
{
}

TItem::~TItem() = default;

// Only the id just before is kept: going from 0 to 5 and then to 7 leaves 5 as the old one.
void TItem::SetIdItem(int Valor)
{
    oldIdItem_ = idItem_;
    idItem_ = Valor;
}

// Marks the sums stale without recomputing them, so a run of setter calls costs no walk of the
// list. An item outside a list has nothing to mark. Any new setter of a value used in acumulaDav
// or acumulaParciais must call this too.
void TItem::totaisMudaram()
{
    if (lista_) {
        lista_->davValido_ = false;
        lista_->parciaisValidos_ = false;
    }
}

void TItem::SetQuantidade(double Valor)
{
    quantidade_ = Valor;
    totaisMudaram();
}

void TItem::SetPrecoVenda(double Valor)
{
    precoVenda_ = Valor;
    totaisMudaram();
}

void TItem::SetDesconto(double Valor)
{
    desconto_ = Valor;
    totaisMudaram();
}

void TItem::SetAcrescimo(double Valor)
{
    acrescimo_ = Valor;
    totaisMudaram();
}

void TItem::SetStatus(TStatusItem Valor)
{
    status_ = Valor;
    totaisMudaram();
}

// The flag decides how each step of the running sums is brought to cents, so changing it makes
// them stale just as a new price does.
void TItem::SetTruncaValorItem(bool Valor)
{
    truncaValorItem_ = Valor;
    totaisMudaram();
}

double TItem::R2(double Valor) const
{
    return truncaValorItem_ ? FTruncaDecimais(2, Valor) : FArredonda(2, Valor);
}

double TItem::GetTotalLiquido() const
{
    // The increase is added once for the whole line: price 10, discount 1, increase 2 and quantity
    // 3 give 9 * 3 + 2 = 29.
    return R2((precoVenda_ - desconto_) * quantidade_ + acrescimo_);
}

double TItem::GetTotalLiquidoDAV() const
{
    // Here the increase counts per unit and the item's truncation flag is not consulted: the same
    // 10, 1, 2 and 3 give 11 * 3 = 33.
    return FArredonda(2, (precoVenda_ - desconto_ + acrescimo_) * quantidade_);
}

double TItem::GetTotalDescontos() const
{
    // The unit discount is multiplied, while the apportioned one is already an amount for the line
    // and is added once. The result is not rounded.
    return quantidade_ * desconto_ + m_DescontoRateado;
}

double TItem::GetPeso() const
{
    return produto_ ? produto_->GetPeso() : 0;
}

double TItem::GetPesoTotal() const
{
    return quantidade_ * GetPeso();
}

double TItem::GetQtdePercDevolvida() const
{
    if (!devolucaoItens_)
        return 0;
    double devolvida = 0;
    double origem = 0;
    for (const std::shared_ptr<TPedidoidevolucao>& linha : devolucaoItens_->Itens()) {
        devolvida += linha->GetQuantidade();
        origem += linha->GetQuantidadeOrigem();
    }
    // The percentage comes from the two sums, so larger lines weigh more: 2 of 10 and 3 of 30
    // returned give 5 * 100 / 40 = 12.5. A zero origin answers 0 instead of dividing.
    return origem > 0 ? devolvida * 100 / origem : 0;
}

const std::shared_ptr<TImposto>& TItem::GetImpostos()
{
    if (!impostos_)
        impostos_ = std::make_shared<TImposto>();
    return impostos_;
}

// Besides building the key, this sets m_CodGrade as a side effect. The item's sequence number goes
// into the key to tell apart lines of the same product.
QString TItem::GetHashCode()
{
    try {
        const QString codprod = TProduto::CodprodDe(produto_.get());
        const QString sequencial = QString::number(m_Sequencial);
        QString hash = codprod;
        // An item without a product is treated as simple stock and takes the default branch.
        switch (produto_ ? produto_->GetTipoEstoque() : uint8_t(TProduto::EstoqueSimples)) {
        case TProduto::EstoqueLote:
            if (estoqueVariacao_) {
                // The sequence number follows every lot: product A, sequence 3 and lots L1/F1 and
                // L2/F2 give "AL1F13L2F23". Serial numbers, in contrast, are joined first and
                // followed by it once.
                for (const IVariacaoEstoque::TLoteItem& lote : estoqueVariacao_->Lotes())
                    hash += lote.Codlote + lote.Codfornec + sequencial;
            }
            m_CodGrade = QStringLiteral("0000");
            break;
        case TProduto::EstoqueSerie:
            if (estoqueVariacao_)
                hash += estoqueVariacao_->Series().join(QString());
            hash += sequencial;
            m_CodGrade = QStringLiteral("0000");
            break;
        default:
            // Without a stock variation the key is the product code alone and m_CodGrade keeps its
            // earlier value.
            if (estoqueVariacao_) {
                m_CodGrade = estoqueVariacao_->Codgrade();
                hash += m_CodGrade + sequencial;
            }
            break;
        }
        return hash;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao obter hashCode do item.\r") + MensagemDe(e));
    }
}

TColItens::TColItens(TVenda* Venda)
    : venda_(Venda)
{
}

TColItens::~TColItens()
{
    // Items are shared and can outlive the list, so their back pointers are cleared lest a later
    // setter write to a destroyed list. An item that now belongs to another list keeps its
    // pointer.
    for (const std::shared_ptr<TItem>& item : itens_) {
        if (item->lista_ == this)
            item->lista_ = nullptr;
    }
}

bool TColItens::somaPorItem() const
{
    // Without a sale or header the letter is empty, which selects the sums kept in parts.
    const QString letra = venda_ && venda_->vCabecalho ? venda_->vCabecalho->GetTipodav() : QString();
    return letra == QLatin1String("D") || letra == QLatin1String("O") || letra == QLatin1String("P")
           || letra == QLatin1String("F");
}

// Rounding applies to the running total, not to the line alone, so the order of items can affect
// the cents. With quantity 3 and price 10.333, the first item brings 30.999 to 31.00 when rounded
// or 30.99 when truncated. A cancelled item adds nothing, but the total still passes through b2.
void TColItens::acumulaDav(Totais& t, const TItem& Item)
{
    if (Item.status_ != tsCancelado)
        t.dav = Item.R2(t.dav + (Item.acrescimo_ + Item.precoVenda_ - Item.desconto_) * Item.quantidade_);
    t.dav = b2(t.dav);
}

void TColItens::acumulaParciais(Totais& t, const TItem& Item)
{
    if (Item.status_ == tsCancelado)
        return;
    t.bruto = Item.R2(t.bruto + Item.quantidade_ * Item.precoVenda_);
    t.desconto = Item.R2(t.desconto + Item.quantidade_ * Item.desconto_);
    t.acrescimo = Item.R2(t.acrescimo + Item.quantidade_ * Item.acrescimo_);
}

// Folds from zero with the same steps Adiciona uses, so a running sum and a full walk over the
// same items agree.
TColItens::Totais TColItens::calcula(bool Dav) const
{
    Totais t;
    for (const std::shared_ptr<TItem>& item : itens_) {
        if (Dav)
            acumulaDav(t, *item);
        else
            acumulaParciais(t, *item);
    }
    return t;
}

double TColItens::total(bool Dav, const Totais& t)
{
    // The net sum was already closed at every item; the parts are closed to cents only here, once
    // combined.
    return Dav ? t.dav : b2(t.bruto + t.acrescimo - t.desconto);
}

void TColItens::atualizaCabecalho(double Total)
{
    if (venda_ && venda_->vCabecalho)
        venda_->vCabecalho->SetTotalpedido(Total);
}

void TColItens::Adiciona(std::shared_ptr<TItem> Item)
{
    try {
        if (!Item)
            throw Exception(QStringLiteral("Item não informado."));
        // Only the sums the header's letter asks for are kept; the others
        // are walked again when the letter asks for them.
        const bool dav = somaPorItem();
        // A reference, so that setting it below marks the list's own flag for the sum in use.
        bool& valido = dav ? davValido_ : parciaisValidos_;
        // A stale sum is rebuilt before the new item joins the list; walking after the append
        // would count that item twice.
        if (!valido) {
            const Totais t = calcula(dav);
            if (dav)
                acumulado_.dav = t.dav;
            else
                acumulado_ = Totais{t.bruto, t.desconto, t.acrescimo, acumulado_.dav};
        }
        if (dav)
            acumulaDav(acumulado_, *Item);
        else
            acumulaParciais(acumulado_, *Item);
        valido = true;
        (dav ? parciaisValidos_ : davValido_) = false;
        // Must come before the append, since moving Item leaves it empty.
        Item->lista_ = this;
        itens_.append(std::move(Item));
        atualizaCabecalho(total(dav, acumulado_));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao adicionar item à lista.") + MensagemDe(e));
    }
}

// Matches by address and takes out the first occurrence. An unknown pointer removes nothing, yet
// the total is still recomputed and sent to the header.
void TColItens::Remove(const TItem* Item)
{
    for (qsizetype i = 0; i < itens_.size(); ++i) {
        if (itens_[i].get() == Item) {
            // The back pointer is cleared first because removing the entry may release the last
            // reference to the item.
            if (itens_[i]->lista_ == this)
                itens_[i]->lista_ = nullptr;
            itens_.removeAt(i);
            break;
        }
    }
    davValido_ = false;
    parciaisValidos_ = false;
    atualizaCabecalho(RetornaTotal());
}

TItem* TColItens::GetItem(int Indice) const
{
    if (Indice < 0 || Indice >= itens_.size())
        throw Exception(QStringLiteral("Erro ao obter item da lista.\rClasse: EListError - List index out of bounds (%1).")
                            .arg(Indice));
    return itens_[Indice].get();
}

double TColItens::RetornaTotalBruto() const
{
    return calcula(false).bruto;
}

double TColItens::RetornaTotalDesconto() const
{
    return calcula(false).desconto;
}

double TColItens::RetornaTotalAcrescimo() const
{
    return calcula(false).acrescimo;
}

// Walks the items on each call instead of reading the running sums, so it is right even after
// setters marked those stale.
double TColItens::RetornaTotal() const
{
    const bool dav = somaPorItem();
    return total(dav, calcula(dav));
}

// Grade "0000" and an id of 0 or less each switch off their own test. The loop runs to the end, so
// among several matches the last one wins; null means none.
TItem* TColItens::BuscaItem(const QString& Codprod, const QString& Codgrade, int IdItem) const
{
    TItem* achado = nullptr;
    for (const std::shared_ptr<TItem>& item : itens_) {
        if (TProduto::CodprodDe(item->GetProduto().get()) != Codprod)
            continue;
        if (Codgrade != QLatin1String("0000")
            && (!item->GetEstoqueVariacao() || item->GetEstoqueVariacao()->Codgrade() != Codgrade))
            continue;
        if (IdItem > 0 && item->GetIdItem() != IdItem)
            continue;
        achado = item.get();
    }
    return achado;
}

TItem* TColItens::BuscaItemKit(int SequencialKit, const QString& Codprod, const QString& Codgrade) const
{
    TItem* achado = nullptr;
    for (const std::shared_ptr<TItem>& item : itens_) {
        const TProduto* produto = item->GetProduto().get();
        QString grade;
        // Products controlled by lot or serial compare as "0000", and other items without a
        // variation as an empty grade. Unlike in BuscaItem, "0000" is therefore a value to match
        // here, not a wildcard.
        if (produto
            && (produto->GetControlelote() == QLatin1String("S") || produto->GetControleserie() == QLatin1String("S")))
            grade = QStringLiteral("0000");
        else if (item->GetEstoqueVariacao())
            grade = item->GetEstoqueVariacao()->Codgrade();
        if (item->GetSequencialKit() == SequencialKit && TProduto::CodprodDe(produto) == Codprod && grade == Codgrade)
            achado = item.get();
    }
    return achado;
}

// An id of 0 is compared like any other, and the last item bearing the id is returned.
TItem* TColItens::BuscaItemPorIdItem(int IdItem) const
{
    TItem* achado = nullptr;
    for (const std::shared_ptr<TItem>& item : itens_) {
        if (item->GetIdItem() == IdItem)
            achado = item.get();
    }
    return achado;
}

void TColItens::NormalizaItens()
{
    for (const std::shared_ptr<TItem>& item : itens_)
        item->SetAlterado(false);
}
