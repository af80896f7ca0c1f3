// The stock an exchange moves back: its movements (type "09"), the serial
// rows and the lot rows of its items, and the items' stock flag.
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/consultas_troca.h"
#include "model/pedidos/trocas/troca_bo.h"

#include <QSet>
#include <QStringList>
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

// Goes into the stock movements, serial rows and lot rows written here, and ExcluiSeriesTroca
// finds its rows by it. With another value, serial rows already stored would no longer be found
// for deletion.
const QLatin1String kTipoMovTroca("09");
// Stands for "no grade", both when an item's grade is tested and when a movement is written
// without one.
const QLatin1String kSemGrade("0000");
// The grid kind kept without grade in the stock.
constexpr uint8_t kTipoEstoqueGradeSemGrade = 4;

// The writing and deleting methods call this first, because they then use the exchange and its
// item collection without testing the pointers again.
bool trocaSemItens(const TTroca_cab* Troca)
{
    return !Troca || !Troca->GetItens() || Troca->GetItens()->Count() == 0;
}

// The test is passed as a pointer to a member function, so one loop serves both serials and lots.
// Null items are skipped, but the collection itself must exist, so trocaSemItens has to be asked
// first.
bool algumItemCom(const TTroca_cab& Troca, bool (TTroca_item::*Possui)() const)
{
    for (const TTroca_item* item : Troca.GetItens()->Itens())
        if (item && (item->*Possui)())
            return true;
    return false;
}

// Quantity × Fator, or ÷ Fator when the mode is "D". Dividing by a factor
// of 0 would move an infinite quantity: it is refused.
double quantidadeConvertida(double Quantidade, double Fator, const QString& MultDiv, const QString& Codprod)
{
    // A mode other than "D", a blank one included, multiplies: 3 with factor 12 becomes 36, while
    // 24 with "D" and factor 12 becomes 2.
    if (MultDiv != QLatin1String("D"))
        return Quantidade * Fator;
    if (Fator == 0)
        throw Exception(QStringLiteral("Fator de conversão zero na unidade do produto %1.").arg(Codprod));
    return Quantidade / Fator;
}

}  // namespace

// Each item takes one of three ways: a product that moves other products is handed to
// TItemBaixarBO, a product with a write-off product moves that one instead, and the rest move
// themselves in converted units. Operacao is passed on unchanged in all three. An exchange without
// items returns false.
bool TTrocaBO::GravaMovimentoEstoque(const TTroca_cab* Troca, const QString& Operacao)
{
    try {
        if (trocaSemItens(Troca))
            return false;
        const auto parafat = TParametrosBO::getInstancia(conexao())->RetornaParafat();
        // Unit factors are sought for the exchange's branch only when prices are kept per branch;
        // otherwise the branch goes empty into the query.
        const QString filialConversao =
            parafat && parafat->GetPrecoporfilial() == QLatin1String("S") ? Troca->GetCodempresa() : QString();
        bool resultado = false;
        // What the items' products need, each asked once for all items: the
        // products that move other products instead, the products' own rows
        // (and their write-off products') and the factors of their units.
        QStringList codigos;
        for (const TTroca_item* item : Troca->GetItens()->Itens())
            if (item)
                codigos << item->GetCodprod();
        const QSet<QString> bases = TItemBaixarBO::getInstancia()->ProdutosBase(codigos);
        TConsultasTroca consultas(conexao());
        QHash<QString, TConsultasTroca::TProdutoEstoqueTroca> produtos = consultas.RetornaProdutosEstoque(codigos);
        // The write-off products are gathered in a list of their own and queried after the loop,
        // since adding to the hash while it is being walked would invalidate the iteration. Those
        // already loaded as items are not asked again.
        QStringList baixas;
        for (const auto& p : std::as_const(produtos))
            if (!p.Codprodbaixa.trimmed().isEmpty() && !produtos.contains(p.Codprodbaixa.trimmed()))
                baixas << p.Codprodbaixa.trimmed();
        produtos.insert(consultas.RetornaProdutosEstoque(baixas));
        const QHash<QString, QPair<double, QString>> fatores = consultas.RetornaFatoresUnidades(codigos, filialConversao);
        for (const TTroca_item* item : Troca->GetItens()->Itens()) {
            if (!item)
                continue;
            // These products get no movement of their own: the line goes on with its original
            // quantity and unit, without the conversions below.
            if (bases.contains(item->GetCodprod())) {
                const TLinhaTroca linha{item->GetCodprod(), item->GetUnidade(), item->GetQuantidade(),
                                        item->GetValor(), item->GetIditemtroca()};
                resultado = TItemBaixarBO::getInstancia()->GravarEntradaTroca(
                    linha, Troca->GetCodempresa(), Troca->GetData(), Operacao, Troca->GetIdtroca(),
                    Troca->GetCodcliente());
                continue;
            }
            QString codprod = item->GetCodprod();
            QString codgrade = item->GetCodgrade();
            double quantidade = item->GetQuantidade();
            const auto produto = produtos.constFind(codprod.trimmed());
            if (produto != produtos.cend() && !produto->Codprodbaixa.trimmed().isEmpty()) {
                const auto baixa = produtos.constFind(produto->Codprodbaixa.trimmed());
                // Without the write-off product's row there is no code to move, and reading
                // through the end iterator would be invalid, so the item is left out.
                if (baixa == produtos.cend())
                    continue;
                // A deduction product without a factor moves the quantity as it is.
                const double fator =
                    TFuncoes::CompararValores(1, produto->Fatorconvbaixa, 0) ? produto->Fatorconvbaixa : 1;
                // The conversion comes before codprod is replaced, so the message about a zero
                // factor names the product on the exchange and not its write-off product. The
                // unit's own factor is not applied on this way.
                quantidade = quantidadeConvertida(quantidade, fator, produto->Multdivbaixa, codprod);
                codprod = baixa->Codprod;
                codgrade = kSemGrade;
            } else {
                if (produto == produtos.cend())
                    continue;
                // Stock of this kind is kept under a single grade, so the item's grade is replaced
                // or the movement would go to a grade the stock does not hold.
                if (codgrade != kSemGrade
                    && TProduto::CalcularTipoEstoque(produto->Controleserie, produto->Controlelote, produto->Grade)
                           == kTipoEstoqueGradeSemGrade)
                    codgrade = kSemGrade;
                // The key is the trimmed code, a bar and the trimmed unit, such as "000123|CX".
                // With factor 12 and mode "M", 2 units become 24; a pair without a factor falls
                // back to 1 and "M", which leaves the quantity as it is.
                const QPair<double, QString> fator =
                    fatores.value(codprod.trimmed() + QLatin1Char('|') + item->GetUnidade().trimmed(),
                                  {1.0, QStringLiteral("M")});
                quantidade = quantidadeConvertida(quantidade, fator.first, fator.second, codprod);
            }
            // The entry price is per unit as written on the exchange, before conversion: a value
            // of 120.00 for 2 gives 60.00, even if 24 are moved. A quantity of 0 gives a price of
            // 0 instead of a division by zero.
            const double precoEntrada = item->GetQuantidade() == 0 ? 0 : item->GetValor() / item->GetQuantidade();
            // Exchange id and item id go with the movement, so it can be tied to its item, and it
            // is written on this object's own connection.
            resultado = TProceduresBD::getInstancia()->GravaMvGeralComId(
                Troca->GetCodempresa(), codprod, codgrade, QStringLiteral("C"), Troca->GetCodcliente(),
                kTipoMovTroca, Troca->GetIdtroca(), Troca->GetData(), item->GetIditemtroca(), quantidade, 0,
                item->GetValor(), precoEntrada, {}, item->GetUnidade(), QStringLiteral("N"), QStringLiteral("N"),
                Operacao, conexao());
        }
        return resultado;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// False stands for an exchange without items or a failed insert. Having no serials is no failure:
// it returns true without touching the database.
bool TTrocaBO::GravaSeriesTroca(const TTroca_cab* Troca)
{
    try {
        if (trocaSemItens(Troca))
            return false;
        if (!algumItemCom(*Troca, &TTroca_item::PossuiSeries))
            return true;
        TColContser series(true);
        for (const TTroca_item* item : Troca->GetItens()->Itens()) {
            if (!item || !item->GetSeries())
                continue;
            for (const TTroca_item_complemento_serie* s : item->GetSeries()->Itens()) {
                if (!s)
                    continue;
                // One row is made for each serial, all sharing the exchange's document keys; the
                // item id tells which item a serial belongs to. The rows are collected first and
                // inserted together in one call.
                auto* linha = new TContser;
                linha->SetNumserie(s->GetCodserie());
                linha->SetCodprod(item->GetCodprod());
                linha->SetCodempresa(Troca->GetCodempresa());
                linha->SetTipomov(kTipoMovTroca);
                linha->SetDocumento(Troca->GetIdtroca());
                linha->SetCodigoagente(Troca->GetCodcliente());
                linha->SetDt_movimento(Troca->GetData());
                linha->SetValor(item->GetValor());
                linha->SetId_Item(item->GetIditemtroca());
                series.Adicionar(linha);
            }
        }
        return TContserDaoImpl(conexao()).InserirLista(series);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExcluiSeriesTroca(const TTroca_cab* Troca)
{
    try {
        if (trocaSemItens(Troca))
            return false;
        // The rows are deleted for the whole document at once, by the same type, company, exchange
        // id and customer that GravaSeriesTroca wrote. The exchange must be passed with its
        // serials loaded, since without them nothing is deleted and the result is still true.
        if (algumItemCom(*Troca, &TTroca_item::PossuiSeries))
            TContserDaoImpl(conexao()).ExcluirSeriesDocumento(kTipoMovTroca, Troca->GetCodempresa(),
                                                              Troca->GetIdtroca(), Troca->GetCodcliente());
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Each lot of an item yields two rows, one for the lot itself and one for its movement. As with
// the serials, an exchange whose items have no lots returns true with nothing written.
bool TTrocaBO::GravaLotesTroca(const TTroca_cab* Troca)
{
    try {
        if (trocaSemItens(Troca))
            return false;
        if (!algumItemCom(*Troca, &TTroca_item::PossuiLotes))
            return true;
        TLotesDaoImpl lotesDao(conexao());
        TColLotes lotes;
        TColMvlotes movimentos;
        for (const TTroca_item* item : Troca->GetItens()->Itens()) {
            if (!item || !item->GetLotes())
                continue;
            const int quantosLotes = item->GetLotes()->Count();
            for (const TTroca_item_complemento_lote* c : item->GetLotes()->Itens()) {
                if (!c)
                    continue;
                auto* lote = new TLotes;
                lote->SetCodEmpresa(Troca->GetCodempresa());
                lote->SetTipomov(kTipoMovTroca);
                lote->SetCodFornec(QStringLiteral("000000"));
                lote->SetDocumento(Troca->GetIdtroca());
                lote->SetCodProd(item->GetCodprod());
                lote->SetCodlote(c->GetCodlote());
                // Manufacture and expiry dates are copied from the lot already stored for this
                // company and product, so returned goods keep their dates. For an unknown lot they
                // are not set.
                if (const auto guardado = lotesDao.RetornaLoteProduto(Troca->GetCodempresa(), item->GetCodprod(),
                                                                      c->GetCodlote())) {
                    lote->SetDt_fabricacao(guardado->GetDt_fabricacao());
                    lote->SetDt_validade(guardado->GetDt_validade());
                }
                // The entry date is the current day at midnight, not the date of the exchange.
                lote->SetDt_entrada(QDateTime(relogio::hoje(), QTime(0, 0)));
                lote->SetQuantidade(c->GetQuantidade());
                lote->SetNumdocorig(item->GetCoddoctoorigem());
                // The item's value is shared among its lots by their
                // quantities, so every unit of the item enters at one price.
                const double base = quantosLotes == 1 ? c->GetQuantidade() : item->GetQuantidade();
                lote->SetPreco(base == 0 ? 0 : item->GetValor() / base);
                lotes.Adicionar(lote);

                // The movement is copied from the lot row, so it must be filled after it, and the
                // row has to stay valid once the collection has it. The item id is recorded on the
                // movement only.
                auto* mov = new TMvlotes;
                mov->SetCodempresa(lote->GetCodEmpresa());
                mov->SetTipomov(kTipoMovTroca);
                mov->SetDocumento(lote->GetDocumento());
                mov->SetCodprod(lote->GetCodProd());
                mov->SetCodlote(lote->GetCodlote());
                mov->SetQuantidade(lote->GetQuantidade());
                mov->SetDt_fabricacao(lote->GetDt_fabricacao());
                mov->SetDt_validade(lote->GetDt_validade());
                mov->SetCodfornec(QStringLiteral("000000"));
                mov->SetDoctoorig(item->GetCoddoctoorigem());
                mov->SetId_Item(item->GetIditemtroca());
                movimentos.Adicionar(mov);
            }
        }
        // Items may report lots and yet hold only null entries; then nothing was collected and
        // false tells the caller that no lot was written.
        if (lotes.Count() == 0 || movimentos.Count() == 0)
            return false;
        // The movements are inserted only if the lots were, and true requires both.
        return lotesDao.InserirLista(lotes) && TMvlotesDao(conexao()).InserirLista(movimentos);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExcluiLotesTroca(const TTroca_cab* Troca)
{
    try {
        if (trocaSemItens(Troca))
            return false;
        if (!algumItemCom(*Troca, &TTroca_item::PossuiLotes))
            return true;
        // The lot rows go first, and their movements are deleted only if that call reports
        // success. Both are found by company and exchange id, so all lots of the exchange go
        // together.
        return TLotesDaoImpl(conexao()).ExcluirDocumento(Troca->GetCodempresa(), Troca->GetIdtroca())
               && TMvlotesDao(conexao()).ExcluirDocumento(Troca->GetCodempresa(), Troca->GetIdtroca());
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::AtualizaEstoqueProcessado(const QString& Codcliente, const QString& Tipodocto, int Valor,
                                         const QString& Codpedido)
{
    try {
        // The choice of items and the new value of their flag are left to the DAO; this layer only
        // adds the prefix to a failure.
        return TTroca_itemDao(conexao()).AtualizaEstoqueProcessado(Codcliente, Tipodocto, Valor, Codpedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao atualizar o estoque processado da troca.\r"), e);
    }
}

bool TTrocaBO::ExistemTrocasEstoquePendente()
{
    try {
        // False means that nothing is pending: a failed query leaves through the catch block and
        // is not reported as false. The same holds for ExistemTrocasNaoImportadas.
        return TTroca_itemDao(conexao()).ExisteEstoquePendente();
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExistemTrocasNaoImportadas()
{
    try {
        return TTroca_itemDao(conexao()).ExisteTrocaNaoImportada();
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
