/*
 * Moves, reserves and reverses stock for products made up of components, and derives the stock of
 * such a product from theirs. Most stock actions on an item pass through ParaCadaComponente, which
 * turns the sold item into one copy per component and hands each copy to the matching
 * single-component method. Items that are not split go straight to TEstoqueBO, or to the product
 * they write off from. The DAOs and the reversal object are made on conexao_, so their work shares
 * one connection unless the caller passes another. Failures are raised again with the product code
 * and the cause in the message.
 */
#include "model/estoque/movimento/item_baixar_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/movimento/data_movimento_estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/movimento/item_baixar_dao.h"
#include "model/estoque/movimento/mvgeral_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

namespace {

// The single shared instance, built on first use by getInstancia and freed by destruirInstancia.
std::unique_ptr<TItemBaixarBO> g_itemBaixarBO;

// The column name is placed in the SQL text itself, so it must be a literal from this code, while
// the value is bound: "CODPROD" gives "CODPROD = :VALOR".
TCondicaoSQL condicaoItemBaixar(const char* Coluna, const QString& Valor)
{
    return TCondicaoSQL(QStringLiteral("%1 = :VALOR").arg(QLatin1String(Coluna)), {{QStringLiteral("VALOR"), Valor}});
}

QString entreAspasItemBaixar(const QString& Texto)
{
    return QLatin1Char('"') + Texto + QLatin1Char('"');
}

// The sale header a component action works for; an item outside a sale has
// no order to move stock for.
const TPedidoc& cabecalhoDoComponente(const TItem& Item)
{
    if (!Item.GetVenda() || !Item.GetVenda()->vCabecalho)
        throw Exception(QStringLiteral("O item não pertence a uma venda."));
    // The reference points into the sale, so it is good only while the item's sale lives.
    return *Item.GetVenda()->vCabecalho;
}

// A failure of a stock action on an item that is not split into
// components: the action's opening phrase, the product and the cause.
[[noreturn]] void falhaItemBaixar(const QString& Abertura, const QString& CodProd, const std::exception& e)
{
    db::RelancarComMensagem(Abertura + entreAspasItemBaixar(CodProd) + QStringLiteral(".\r\nMotivo: \r\n") +
                                MensagemDe(e),
                            e);
}

}  // namespace

// The connection is taken once, when the instance is built; later calls return the same object on
// that same connection.
TItemBaixarBO* TItemBaixarBO::getInstancia()
{
    if (!g_itemBaixarBO)
        g_itemBaixarBO.reset(new TItemBaixarBO(TConexao::getInstancia()->GetConexao()));
    return g_itemBaixarBO.get();
}

// Pointers obtained from getInstancia dangle after this call. The next getInstancia builds a new
// object on the connection TConexao has by then.
void TItemBaixarBO::destruirInstancia()
{
    g_itemBaixarBO.reset();
}

TItemBaixarBO::TItemBaixarBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

TItemBaixarBO::~TItemBaixarBO() = default;

// Made on first use and then kept, so the reference stays good as long as this object.
TItemBaixarDAO& TItemBaixarBO::RetornaDao()
{
    if (!dao_)
        dao_ = std::make_unique<TItemBaixarDAO>(conexao_);
    return *dao_;
}

ICancelaFatur& TItemBaixarBO::RetornaCancelaFatur()
{
    // Made on the write-off's own connection, so that the reversal joins the
    // caller's transaction there.
    const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
    // Nothing is stored while no factory is registered, so a later call tries again and works once
    // there is one.
    if (!cancelaFatur_ && fabrica)
        cancelaFatur_ = fabrica(conexao_, false);
    if (!cancelaFatur_)
        throw Exception(QStringLiteral("O cancelamento de faturamento não está disponível: não há como estornar os "
                                       "movimentos de estoque."));
    return *cancelaFatur_;
}

// The code is filled with zeros on the left to 6 characters before the lookup, so "12" is searched
// as "000012". ExisteComponente and RetornaComponentes use the code as it comes, so their callers
// must pass it already filled.
bool TItemBaixarBO::ExisteProdutoBase(const QString& CodProd)
{
    return RetornaDao().Existe(condicaoItemBaixar("CODPRODBASE", TFuncoes::PreencherZerosEsquerda(CodProd, 6)));
}

// Tells which of the given codes are derived products in one pass over the DAO instead of one
// lookup per code. The answer holds the codes exactly as the caller wrote them, not as the table
// stores them, so the caller can test its own strings against the set.
QSet<QString> TItemBaixarBO::ProdutosBase(const QStringList& CodProds)
{
    // The column compares as the server does: without trailing blanks.
    const auto semBrancos = [](const QString& Texto) {
        qsizetype n = Texto.size();
        while (n > 0 && Texto.at(n - 1) == u' ')
            --n;
        return Texto.left(n);
    };
    // Maps each filled code to all the caller's spellings of it: "12" and "000012" share the key
    // "000012", and both come back when that product is a base.
    QHash<QString, QStringList> doPreenchido;
    for (const QString& c : CodProds)
        doPreenchido[semBrancos(TFuncoes::PreencherZerosEsquerda(c, 6))] << c;
    QSet<QString> bases;
    // With no codes there is nothing to ask the database.
    if (doPreenchido.isEmpty())
        return bases;
    RetornaDao().PercorrerProdutosBase(doPreenchido.keys(), [&](const QString& CodProdBase) {
        // The code read from the table is trimmed the same way as the keys; otherwise a value
        // padded with blanks would find no entry.
        for (const QString& c : doPreenchido.value(semBrancos(CodProdBase)))
            bases.insert(c);
    });
    return bases;
}

// A given connection gets a temporary DAO of its own, so the lookup runs on that connection and
// the kept DAO stays on conexao_.
bool TItemBaixarBO::ExisteComponente(const QString& CodProd, TSQLConnection* Conexao)
{
    if (Conexao)
        return TItemBaixarDAO(Conexao).Existe(condicaoItemBaixar("CODPROD", CodProd));
    return RetornaDao().Existe(condicaoItemBaixar("CODPROD", CodProd));
}

// The callers here take a null list to mean that the product has no components, so test for it
// before reading.
std::unique_ptr<TColItemBaixar> TItemBaixarBO::RetornaComponentes(const QString& CodProdBase)
{
    return RetornaDao().RetornaLista(condicaoItemBaixar("CODPRODBASE", CodProdBase));
}

// The component's share of the quantity, rounded to 4 decimals: 33.33 % of 1.7 is 0.56661 and
// gives 0.5666. Shares rounded one by one may not add up to the whole; ParaCadaComponente corrects
// that on its last component.
double TItemBaixarBO::QuantidadeComponente(double Percentual, double Quantidade)
{
    return TFuncoes::Arredondar(4, Percentual / 100 * Quantidade);
}

// Builds in memory a COMPPROD row that stands for the derived product on the current branch. Stock
// and reserved quantity are worked out separately, so different components may decide each of
// them.
std::unique_ptr<TCompprod> TItemBaixarBO::RetornaEstoqueProdutoBase(const QString& CodProdBase)
{
    const auto componentes = RetornaComponentes(CodProdBase);
    if (!componentes)
        return nullptr;

    // One quantity (stock or reserved) of the derived product: the
    // component that allows the least decides it.
    struct Menor {
        double razao = 0;
        double quantidade = 0;
        double percentual = 0;
        bool registrado = false;
        void considerar(bool Primeiro, double Quantidade, double Percentual)
        {
            if (Quantidade <= 0)
                return;
            // Quantity per percentage point makes components comparable: 30 units at 60 % give 0.5
            // and 10 units at 40 % give 0.25, so the second one limits the product.
            const double r = TFuncoes::Dividir(Quantidade, Percentual);
            // The 0.001 margin keeps the earlier component when two ratios are practically equal,
            // so floating-point noise does not change the choice.
            if (Primeiro || r < razao - 0.001) {
                razao = r;
                quantidade = Quantidade;
                percentual = Percentual;
                registrado = true;
            }
        }
        double resultado() const
        {
            // Scales the deciding component up to the whole product: 10 units at 40 % give 10 * 60
            // / 40 + 10 = 25, and 40 % of 25 is again 10.
            return registrado ? TFuncoes::Dividir(quantidade * (100 - percentual), percentual) + quantidade : 0;
        }
    } estoque, bloqueada;

    const QString filial = sessaoAtual::codigoFilial();
    TCompprodDaoImpl compprods(conexao_);
    for (int i = 0; i < componentes->Count(); ++i) {
        const TItemBaixar* c = ItemBaixarDaLista(*componentes, i);
        // Components are looked up on the standard grade "0000" only, the same one
        // ParaCadaComponente puts on its copies.
        const auto linha = compprods.RetornaCompprod(c->GetCodprod(), filial, QStringLiteral("0000"));
        if (!linha)
            continue;
        estoque.considerar(i == 0, linha->GetEstoque(), c->GetPercentual());
        bloqueada.considerar(i == 0, linha->GetQuantbloqueada(), c->GetPercentual());
    }

    auto resultado = std::make_unique<TCompprod>();
    resultado->SetCodprod(CodProdBase);
    resultado->SetCodempresa(filial);
    resultado->SetCodgrade(QStringLiteral("0000"));
    resultado->SetDescricaoGrade(QStringLiteral("GRADE PADRÃO"));
    resultado->SetEstoque(estoque.resultado());
    resultado->SetQuantbloqueada(bloqueada.resultado());
    return resultado;
}

// The difference is not held at zero: it goes negative when the derived reserved quantity exceeds
// the derived stock. A null row counts as 0.
double TItemBaixarBO::RetornaEstoqueDisponivel(const QString& CodProdBase)
{
    const auto linha = RetornaEstoqueProdutoBase(CodProdBase);
    return linha ? linha->GetEstoque() - linha->GetQuantbloqueada() : 0;
}

std::unique_ptr<TEstoqueGrade> TItemBaixarBO::RetornaEstoqueGrade(const QString& CodProdBase)
{
    auto linha = RetornaEstoqueProdutoBase(CodProdBase);
    if (!linha)
        return nullptr;
    auto grades = std::make_shared<TColCompprod>();
    // release() hands the row over to the list, and the view then shares ownership of the list, so
    // the caller has only the view to keep.
    grades->Adicionar(linha.release());
    return std::make_unique<TEstoqueGrade>(std::shared_ptr<const TListaDe<TCompprod>>(std::move(grades)));
}

// A code made only of blanks counts as none, hence the trim.
bool TItemBaixarBO::TemProdutoBaixa(const TItem& Item)
{
    return Item.GetProduto() && !Item.GetProduto()->GetCodprodbaixa().trimmed().isEmpty();
}

// The same test as TemProdutoBaixa for callers that have only a code: the product is read from the
// database, and one that is not found answers false.
bool TItemBaixarBO::ProdutoTemProdutoBaixa(const QString& CodProd)
{
    const auto produto = TProdutoDaoImpl(conexao_).RetornaProduto(CodProd, {}, false, true);
    return produto && !produto->GetCodprodbaixa().trimmed().isEmpty();
}

// Runs Acao once per component on a copy of the item that carries the component's product, grade
// "0000" and share of the quantity; Item itself is not changed. Without components it does nothing
// and returns true, so true alone does not prove that anything was moved. Otherwise the result is
// the one the last action returned. Falha opens the error message, and the component's code is
// appended to it.
bool TItemBaixarBO::ParaCadaComponente(TItem& Item, const QString& Falha, const TAcaoComponente& Acao)
{
    const auto componentes = RetornaComponentes(TProduto::CodprodDe(Item.GetProduto().get()));
    if (!componentes)
        return true;

    const QString filial = sessaoAtual::codigoFilial();
    TProdutoDaoImpl produtos(conexao_);
    TCompprodDaoImpl compprods(conexao_);
    bool feito = true;
    double soma = 0;
    for (int i = 0; i < componentes->Count(); ++i) {
        const TItemBaixar& c = *ItemBaixarDaLista(*componentes, i);
        try {
            double quantidade = QuantidadeComponente(c.GetPercentual(), Item.GetQuantidade());
            // The last share is added before the remainder is taken, so only the rounding gap is
            // left. For 0.001 split 33.33, 33.33 and 33.34 %, each share rounds to 0.0003, soma is
            // 0.0009 and the last component gets 0.0004. If the percentages do not add up to 100,
            // that difference lands on the last one too.
            soma += quantidade;
            // The last share takes what the rounding of the others left, so
            // the components move exactly the quantity sold.
            if (i == componentes->Count() - 1)
                quantidade += TFuncoes::Arredondar(4, Item.GetQuantidade() - soma);

            std::unique_ptr<TItem> copia = TFuncoes::ClonarObjeto(&Item);
            // The copy must belong to the sale: the entry and reversal actions read the order from
            // it through cabecalhoDoComponente, which throws without one.
            copia->SetVenda(Item.GetVenda());
            copia->SetProduto(std::shared_ptr<TProduto>(produtos.RetornaProduto(c.GetCodprod(), {}, false, true)));
            copia->SetCodGrade(QStringLiteral("0000"));
            copia->SetQuantidade(quantidade);
            std::shared_ptr<TCompprod> grade = compprods.RetornaCompprod(c.GetCodprod(), filial, QStringLiteral("0000"));
            // A component without a COMPPROD row on this branch gets an in-memory one holding only
            // its key, so the variation below is never built on a null grade.
            if (!grade) {
                grade = std::make_shared<TCompprod>();
                grade->SetCodprod(c.GetCodprod());
                grade->SetCodempresa(filial);
                grade->SetCodgrade(QStringLiteral("0000"));
            }
            copia->SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(std::move(grade)));
            feito = Acao(*copia, c);
        } catch (const std::exception& e) {
            // An error ends the loop at this component. Those before it have already been handled
            // and are not undone here, so undoing them is up to the caller's transaction.
            db::RelancarComMensagem(Falha + entreAspasItemBaixar(c.GetCodprod()) + QStringLiteral(", contido na subdivisão do ")
                                        + QStringLiteral("produto ") + entreAspasItemBaixar(c.GetCodprodbase())
                                        + QStringLiteral(".\r\nMotivo: \r\n") + MensagemDe(e),
                                    e);
        }
    }
    return feito;
}

// Needed ahead of ParaCadaComponente wherever the two kinds of item take different paths, because
// that method also returns true for an item without components.
bool TItemBaixarBO::temComponentes(const TItem& Item)
{
    return RetornaDao().Existe(condicaoItemBaixar("CODPRODBASE", TProduto::CodprodDe(Item.GetProduto().get())));
}

// Loads the product whose stock this item writes off from, or gives null when the item names none.
std::shared_ptr<TProduto> TItemBaixarBO::produtoBaixa(const TItem& Item)
{
    if (!TemProdutoBaixa(Item))
        return nullptr;
    return std::shared_ptr<TProduto>(
        TProdutoDaoImpl(conexao_).RetornaProduto(Item.GetProduto()->GetCodprodbaixa(), {}, false, true));
}

// Asked for with conexao_, so that stock actions run on the same connection as the component
// lookups.
TEstoqueBO& TItemBaixarBO::estoque()
{
    return *TEstoqueBO::getInstancia(conexao_);
}

// A derived product is written off only through its components; its own stock is touched only when
// it has none. Failure is reported by exception, not by the result, on the path without
// components.
bool TItemBaixarBO::BaixarEstoqueItem(TItem& Item)
{
    if (temComponentes(Item))
        return ParaCadaComponente(
            Item, QStringLiteral("Falha ao baixar o estoque do produto "),
            [this](TItem& Copia, const TItemBaixar& c) { return BaixarEstoqueComponente(Copia, c); });
    try {
        estoque().BaixarEstoqueItem(Item);
    } catch (const std::exception& e) {
        falhaItemBaixar(QStringLiteral("Falha ao baixar o estoque do produto "),
                        TProduto::CodprodDe(Item.GetProduto().get()), e);
    }
    return true;
}

// The copy already carries the component's product, grade and quantity, so the component row is
// not needed here; it is a parameter only to fit TAcaoComponente.
bool TItemBaixarBO::BaixarEstoqueComponente(TItem& Copia, const TItemBaixar& Componente)
{
    Q_UNUSED(Componente);
    estoque().BaixarEstoqueItem(Copia);
    return true;
}

// Writes one movement for exactly the product given, without splitting it into components, and
// adds the product code to any error. The movement uses the caller's Conexao, not conexao_.
bool TItemBaixarBO::GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                 const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                                 const QString& TipoMov, const QString& Documento, double Quantidade,
                                 double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                                 const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                                 const QString& Baixar_Outro_Produto, TSQLConnection* Conexao)
{
    try {
        TEstoqueBO::GravaMvGeral(CodEmpresa, CodProd, CodGrade, Dt_Movimento, TipoAgente, CodigoAgente, TipoMov,
                                 Documento, Quantidade, PrecoCusto, PrecoVenda, PrecoEntrada, Turno, UnidadeSaida,
                                 Converter_Quant_Preco, Baixar_Outro_Produto, Conexao);
    } catch (const std::exception& e) {
        falhaItemBaixar(QStringLiteral("Falha ao baixar o estoque do produto "), CodProd, e);
    }
    return true;
}

// Covers components only: for an item that has none, nothing is reserved and the result is still
// true.
bool TItemBaixarBO::ReservarComponentes(TItem& Item)
{
    return ParaCadaComponente(Item, QStringLiteral("Falha ao reservar o estoque do produto "),
                              [this](TItem& Copia, const TItemBaixar& c) { return ReservarComponente(Copia, c); });
}

bool TItemBaixarBO::ReservarComponente(TItem& Copia, const TItemBaixar& Componente)
{
    Q_UNUSED(Componente);
    estoque().ReservarItem(Copia, false, true, false);
    return true;
}

// The old reservation must go before the new one is made; when the removal returns false, the &&
// skips the new reservation.
bool TItemBaixarBO::RefazerReservaItem(TItem& Item)
{
    return ExcluirReservaItem(Item) && ReservarComponentes(Item);
}

// The reservation can lie in three places: on the components, on the product the item writes off
// from, or on the item's own product. They are tried in that order, and the first that applies
// ends the search.
bool TItemBaixarBO::ExcluirReservaItem(TItem& Item)
{
    if (temComponentes(Item))
        return ParaCadaComponente(
            Item, QStringLiteral("Falha ao deletar a reserva do produto "),
            [this](TItem& Copia, const TItemBaixar& c) { return ExcluirReservaComponente(Copia, c); });
    try {
        // The reservation of a product that writes its stock off from
        // another lives on that other one.
        const auto base = produtoBaixa(Item);
        // Having such a product is not enough: if no reservation is found on it, the item's own
        // one is removed below.
        if (base && estoque().ExisteReservaProdutoBase(&Item, base))
            return estoque().ExcluirReservaProdutoBase(&Item, base);
        estoque().ExcluirReservaItem(Item, false, false, false);
    } catch (const std::exception& e) {
        falhaItemBaixar(QStringLiteral("Falha ao deletar a reserva do produto "),
                        TProduto::CodprodDe(Item.GetProduto().get()), e);
    }
    return true;
}

bool TItemBaixarBO::ExcluirReservaComponente(TItem& Copia, const TItemBaixar& Componente)
{
    Q_UNUSED(Componente);
    estoque().ExcluirReservaItem(Copia, false, false, false);
    return true;
}

// Unless vExcluiPrevendaGravada is set, reservations are removed only when the sale's operation
// has Atualest "S". Without a header or a known operation it returns false and removes nothing.
bool TItemBaixarBO::ExcluirReservasVenda(TVenda& Venda)
{
    if (!Venda.vExcluiPrevendaGravada) {
        const auto operacao = Venda.vCabecalho
                                  ? TCdopercDaoImpl(conexao_).BuscaPorCodigo(Venda.vCabecalho->GetCodoper())
                                  : nullptr;
        if (!operacao || operacao->GetAtualest() != QLatin1String("S"))
            return false;
    }
    // Items come before the sale-wide removal because a split item's reservations are reached
    // through its components, which only the item-level call looks up. Cancelled items are passed
    // over.
    if (Venda.vItens)
        for (const auto& item : Venda.vItens->Itens())
            if (item->GetStatus() != tsCancelado)
                ExcluirReservaItem(*item);
    try {
        estoque().ExcluirReservasVenda(Venda);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Falha ao deletar a reserva.\r\nMotivo: \r\n") + MensagemDe(e), e);
    }
    return true;
}

// Stops with false at the first item that still holds a reservation, so the sale-wide removal runs
// only when no item has one and vReservasC is set.
bool TItemBaixarBO::LiberarReservasVenda(TVenda& Venda)
{
    if (Venda.vItens)
        for (const auto& item : Venda.vItens->Itens()) {
            // The kind of item is settled first, because ExisteReservaComponentes answers true for
            // an item without components. Other items are checked on their own product and then on
            // the one they write off from.
            const bool reservado = temComponentes(*item)
                                       ? ExisteReservaComponentes(*item)
                                       : estoque().ExisteReservaItem(*item, false, false) ||
                                             ExisteReservaProdutoBaixa(*item);
            if (reservado)
                return false;
        }
    return Venda.vReservasC && ExcluirReservasVenda(Venda);
}

bool TItemBaixarBO::ExisteReservaComponentes(TItem& Item)
{
    return ParaCadaComponente(
        Item, QStringLiteral("Falha ao verificar se existe reserva para o produto "),
        [this](TItem& Copia, const TItemBaixar& c) { return ExisteReservaComponente(Copia, c); });
}

bool TItemBaixarBO::ExisteReservaComponente(TItem& Copia, const TItemBaixar& Componente)
{
    Q_UNUSED(Componente);
    return estoque().ExisteReservaItem(Copia, false, false);
}

// False when the item writes off from no other product, without asking about reservations.
bool TItemBaixarBO::ExisteReservaProdutoBaixa(TItem& Item)
{
    const auto base = produtoBaixa(Item);
    return base && estoque().ExisteReservaProdutoBase(&Item, base);
}

bool TItemBaixarBO::EntrarEstoqueComponentes(TItem& Item)
{
    return ParaCadaComponente(Item, QStringLiteral("Falha ao entrar com o estoque do produto "),
                              [this](TItem& Copia, const TItemBaixar& c) { return EntrarEstoqueComponente(Copia, c); });
}

bool TItemBaixarBO::EntrarEstoqueComponente(TItem& Copia, const TItemBaixar& Componente)
{
    // Comes first because it throws for an item outside a sale; the next statement uses GetVenda()
    // without a check of its own.
    const TPedidoc& pedido = cabecalhoDoComponente(Copia);
    // With vTipoDAV 10 the day comes from the sale, otherwise from the session's movement date.
    const QDateTime dia = Copia.GetVenda()->vTipoDAV == 10 ? estoque::DataMovimentoItem(Copia.GetVenda())
                                                           : TSessao::getInstancia()->RetornaDataMovimento();
    // The copy of a component is on grade "0000", which is what the grade
    // rules of a write-off give for it whatever its stock kind.
    return TProceduresBD::getInstancia()->GravaMvGeral(
        pedido.GetCodempresa(), Componente.GetCodprod(), Copia.GetCodGrade(), QStringLiteral("C"),
        pedido.GetCodcliente(), QStringLiteral("06"), pedido.GetCodpedido(), dia, Copia.GetQuantidade(), 0,
        Copia.GetPrecoVenda() - Copia.GetDesconto(), 0, {}, Copia.GetUnidade(), QStringLiteral("S"),
        QStringLiteral("S"), QStringLiteral("I"));
}

// Writes one movement per component for an exchanged item. It works from a TLinhaTroca rather than
// a TItem, so it does not go through ParaCadaComponente: each share is rounded on its own, and a
// product without components gives false instead of true.
bool TItemBaixarBO::GravarEntradaTroca(const TLinhaTroca& TrocaItem, const QString& CodEmpresa,
                                       const QDateTime& Dt_Movimento, const QString& Operacao,
                                       const QString& Documento, const QString& CodCliente)
{
    const auto componentes = RetornaComponentes(TrocaItem.Codprod);
    bool feito = false;
    if (!componentes)
        return feito;
    for (const TItemBaixar* c : componentes->Itens()) {
        const double quantidade = QuantidadeComponente(c->GetPercentual(), TrocaItem.Quantidade);
        // Every component's movement carries the same TrocaItem.IdItem, which ties them all to the
        // one exchanged line.
        feito = TProceduresBD::getInstancia()->GravaMvGeralComId(
            CodEmpresa, c->GetCodprod(), QStringLiteral("0000"), QStringLiteral("C"), CodCliente,
            QStringLiteral("09"), Documento, Dt_Movimento, TrocaItem.IdItem, quantidade, 0, TrocaItem.Valor,
            TFuncoes::Dividir(TrocaItem.Valor, quantidade), {}, TrocaItem.Unidade, QStringLiteral("N"),
            QStringLiteral("N"), Operacao, conexao_);
    }
    return feito;
}

// Cancelled items are skipped, and items without components pass through with nothing reversed,
// since ParaCadaComponente has nothing to run for them.
bool TItemBaixarBO::EstornarMvGeralNota(const TColItens& Itens)
{
    for (const auto& item : Itens.Itens())
        if (item->GetStatus() != tsCancelado)
            EstornarMvGeralComponentes(*item);
    return false;
}

bool TItemBaixarBO::EstornaBaixasVenda(const TVenda& Venda)
{
    return Venda.vItens ? EstornarMvGeralNota(*Venda.vItens) : false;
}

bool TItemBaixarBO::EstornarMvGeralComponentes(TItem& Item)
{
    return ParaCadaComponente(
        Item, QStringLiteral("Falha ao retornar o estoque do produto "),
        [this](TItem& Copia, const TItemBaixar& c) { return EstornarMvGeralComponente(Copia, c); });
}

// The movement is identified by branch, order type, grade, component, order and customer. The
// copy's quantity is not passed on, so the share worked out for it plays no part in the reversal.
bool TItemBaixarBO::EstornarMvGeralComponente(TItem& Copia, const TItemBaixar& Componente)
{
    const TPedidoc& pedido = cabecalhoDoComponente(Copia);
    EstornarMvGeral(pedido.GetCodempresa(), pedido.GetTipopedido(), Componente.GetCodprodbase(), Copia.GetCodGrade(),
                    Componente.GetCodprod(), pedido.GetCodpedido(), pedido.GetCodcliente());
    return true;
}

// The reversal targets the component, whose stock was moved, so the base code is not used. Grade
// comes before product in the call; as both are strings, swapping them would still compile.
void TItemBaixarBO::EstornarMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodProdBase,
                                    const QString& CodGrade, const QString& CodProd, const QString& Documento,
                                    const QString& CodCliente)
{
    Q_UNUSED(CodProdBase);
    RetornaCancelaFatur().PEstornaMvGeral(CodEmpresa, TipoMov, CodGrade, CodProd, Documento, CodCliente);
}

// Reverses whatever movements MVGERAL holds for a document, without needing the sale or its items.
// All three keys are required: a blank one returns false before any query.
bool TItemBaixarBO::EstornarMvGeralDocumento(const QString& CodEmpresa, const QString& TipoMov,
                                             const QString& Documento)
{
    if (CodEmpresa.trimmed().isEmpty() || TipoMov.trimmed().isEmpty() || Documento.trimmed().isEmpty())
        return false;
    try {
        const auto movimentos = TMvgeralDao(conexao_).RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE MVGERAL.CODEMPRESA = :CODEMPRESA AND MVGERAL.DOCUMENTO = :DOCUMENTO "
                                        "AND MVGERAL.TIPOMOV = :TIPOMOV"),
                         {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("DOCUMENTO"), Documento},
                          {QStringLiteral("TIPOMOV"), TipoMov}}));
        if (!movimentos)
            return false;
        // The movements are loaded into a list first, and each one is then reversed with the keys
        // of its own row, so products, grades and agents may differ within the document.
        for (const TMvgeral* m : movimentos->Itens())
            RetornaCancelaFatur().PEstornaMvGeral(m->GetCodempresa(), m->GetTipomov(), m->GetCodgrade(),
                                                  m->GetCodprod(), m->GetDocumento(), m->GetCodigoagente());
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao excluir os registros da tabela MVGERAL."), e);
    }
}

// Gives both cost updates below their branch argument: an empty code when Precocustoint is "S",
// otherwise the current branch. Missing parameters count as not "S".
QString TItemBaixarBO::filialDoCusto()
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (parafat && parafat->GetPrecocustoint() == QLatin1String("S"))
        return {};
    return sessaoAtual::codigoFilial();
}

bool TItemBaixarBO::AtualizarCustoProdutosBaixa(const QString& CodProd, double PrecoCusto)
{
    // A blank product code ends here, so no cost update is ever started without a product.
    if (CodProd.trimmed().isEmpty())
        return false;
    try {
        return TCompprodDaoImpl(conexao_).AtualizarPrecosCusto(CodProd, filialDoCusto(), PrecoCusto, true);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(
            QStringLiteral("Houve um erro ao alterar o preço de custo dos itens que baixam nesse produto."), e);
    }
}

// A caller inside its own transaction passes Conexao so that the recalculation runs there; with
// null it runs on conexao_.
bool TItemBaixarBO::AtualizarCustoProdutosBase(const QString& CodProd, bool IncluirBaixa, TSQLConnection* Conexao)
{
    if (CodProd.trimmed().isEmpty())
        return false;
    try {
        return TCompprodDaoImpl(Conexao ? Conexao : conexao_).RecalcularCustoBase(CodProd, filialDoCusto(),
                                                                                  IncluirBaixa);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(
            QStringLiteral("Houve um erro ao alterar o preço de custo da lista de itens que tem por base esse "
                               "produto."),
            e);
    }
}
