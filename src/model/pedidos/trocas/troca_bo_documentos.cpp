// The documents that use exchanges: the order built from exchanges, the
// ties of exchanged items to the order or invoice that used them, and the
// exchanges an order must give up on a several-orders invoice.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/trocas/consultas_troca.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

#include <cmath>
#include <limits>

namespace {

using Par = QPair<QString, QVariant>;

// The tolerance is absolute, about 2.2e-16, so it absorbs only the last-bit noise of double
// arithmetic: 0.1 + 0.2 - 0.3 leaves about 5.6e-17 and counts as zero, while 0.001 does not.
// AbateTrocasPedido relies on it to decide whether a row of the order disappears.
bool quaseZero(double Valor)
{
    return std::abs(Valor) <= std::numeric_limits<double>::epsilon();
}

// The branch comes from the session, not from the exchange, so the order built here and the
// invoice lookups depend on who is logged in.
QString codigoFilialLogada()
{
    return TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
}

// The exchanged items that came from one origin document (and product and
// grade, and origin item, when given).
TCondicaoSQL itensDaOrigem(const QString& Codempresa, const QString& Tipo, const QString& Codigo)
{
    // The text ends in a complete condition so that a caller can append further " AND ..." parts,
    // as AbateTrocasPedido does for customer, product, grade and origin item. Each appended part
    // must bring its own parameter, under a name other than these three.
    return TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.CODEMPRESADOCTOORIGEM = :EMPORIGEM AND "
                                       "TROCA_ITEM.TIPODOCTOORIGEM = :TIPOORIGEM AND "
                                       "TROCA_ITEM.CODDOCTOORIGEM = :CODORIGEM"),
                        {Par(QStringLiteral("EMPORIGEM"), Codempresa), Par(QStringLiteral("TIPOORIGEM"), Tipo),
                         Par(QStringLiteral("CODORIGEM"), Codigo)});
}

}  // namespace

// The header takes its seller and its origin from the first exchange alone, while the rows come
// from the items of every exchange in the collection. The caller owns the returned order and must
// expect a null pointer when there are no exchanges.
std::unique_ptr<TPedidoc> TTrocaBO::MontaPedidoTrocas(bool SemOrigem, bool ClienteFilial, const TColTroca_cab* Trocas)
{
    // GetItem(0) below needs at least one exchange, so a null or an empty collection ends here.
    if (!Trocas || Trocas->Count() == 0)
        return nullptr;
    const TTroca_cab* primeira = Trocas->GetItem(0);
    auto pedido = std::make_unique<TPedidoc>();
    const QString filial = codigoFilialLogada();
    pedido->SetDatapedido(relogio::agora());
    pedido->SetFilial(std::shared_ptr<TFiliais>(TFiliaisDao(conexao()).Busca(filial)));
    pedido->SetCodempresa(filial);
    pedido->SetCodprazo(QStringLiteral("000"));
    pedido->SetCodvendedor(primeira->GetCodVendedor());

    QString codcliente;
    // Without an origin the customer is the one of the branch. Otherwise the first item of the
    // first exchange gives type, code and customer; if that exchange has no items, type and code
    // stay unset and the customer code stays empty unless ClienteFilial fills it.
    if (SemOrigem) {
        RetornaClienteFilial(filial, codcliente);
    } else if (primeira->GetItens() && primeira->GetItens()->Count() > 0) {
        const TTroca_item* item = primeira->GetItens()->GetItem(0);
        pedido->SetTipopedido(item->GetTipodoctoorigem());
        pedido->SetCodpedido(item->GetCoddoctoorigem());
        codcliente = item->GetCodclienteorigem();
    }
    // This runs after the choice above so that the branch's customer replaces the origin's
    // customer, while the origin's type and code stay on the order.
    if (ClienteFilial)
        RetornaClienteFilial(filial, codcliente);
    pedido->SetCodcliente(codcliente);
    pedido->SetCliente(std::shared_ptr<TCliente>(TClienteDao(conexao()).RetornaCliente(codcliente)));

    auto itens = std::make_shared<TColPedidoi>();
    TProdutoDaoImpl produtos(conexao());
    for (const TTroca_cab* troca : Trocas->Itens()) {
        if (!troca->GetItens())
            continue;
        for (const TTroca_item* t : troca->GetItens()->Itens()) {
            auto item = std::make_unique<TPedidoi>();
            item->SetCodempresa(filial);
            item->SetTipopedido(t->GetTipodoctoorigem());
            item->SetCodpedido(t->GetCoddoctoorigem());
            item->SetCodcliente(codcliente);
            item->SetProduto(std::shared_ptr<TProduto>(produtos.RetornaProduto(t->GetCodprod(), {}, false, true)));
            item->SetCodgrade(t->GetCodgrade());
            item->SetQuantidade(t->GetQuantidade());
            item->SetPrecounit(t->GetValorUnitarioOriginal());
            // The total comes from the original unit price and not from the exchange item's value:
            // 3 units at 10.00 give 30.00. The apportioned total starts with the same figure.
            item->SetTotalitem(item->GetPrecounit() * item->GetQuantidade());
            item->SetTotalrateado(item->GetTotalitem());
            item->SetUnidadesaida(t->GetUnidade());
            // Sequence and previous order code carry the keys of the exchange item and of its
            // exchange, so a row of this order can be traced back to the exchange it came from.
            item->SetSequencia(t->GetIditemtroca());
            item->SetCodpedidoant(t->GetIdtroca());
            item->SetIdTroca(t->GetIdtroca());
            // The item id has three sources in falling priority, with 0 meaning not found: the
            // lookup in the origin document, the origin item id stored with the exchange, and last
            // the exchange item's own id. With a lookup of 0 and a stored id of 7 the row gets 7;
            // if both are 0 and the exchange item is 3, it gets 3.
            int idItem = RetornaIdItemDocOrigem(filial, t->GetTipodoctoorigem(), t->GetCodgrade(), t->GetCodprod(),
                                                t->GetCodclienteorigem(), t->GetCoddoctoorigem());
            if (idItem == 0)
                idItem = t->GetIditemdocorigem();
            if (idItem == 0)
                idItem = t->GetIditemtroca();
            item->SetId_Item(idItem);
            // The free description receives the number of the origin's invoice. Type 56 already
            // carries it as its document code, 51 and 55 need a lookup, and another type writes an
            // empty text. A blank origin code leaves the description untouched.
            if (!t->GetCoddoctoorigem().trimmed().isEmpty()) {
                QString referencia;
                const QString tipo = t->GetTipodoctoorigem();
                if (tipo == QLatin1String("56"))
                    referencia = t->GetCoddoctoorigem();
                else if (tipo == QLatin1String("51"))
                    RetornaNumNfPedido(t->GetCoddoctoorigem(), t->GetCodclienteorigem(), referencia);
                else if (tipo == QLatin1String("55"))
                    RetornaNumNfDav(t->GetCoddoctoorigem(), referencia);
                item->SetDescricaoLivre(referencia);
            }
            itens->Add(std::move(item));
        }
    }
    pedido->SetItens(itens);
    return pedido;
}

// Works in two steps: it collects the keys of the exchanged items, then updates each one. Modo 1
// writes the invoice number and series; the other modes write customer, document type and
// Codpedido2 as the order that used the item, and Modo 0 adds the fiscal document. If no item is
// found, nothing is updated and the result is false.
bool TTrocaBO::AtualizaDocumentoTroca(const QString& Codempresa, const QString& Tipopedido, const QString& IdTroca,
                                      const QString& Texto, int Modo, const QString& Serie, const QString& Numnf,
                                      const QString& Codpedido2, const QString& Tipodocto, const QString& Codcliente,
                                      const QString& Codpedido)
{
    Q_UNUSED(Texto);
    try {
        // The order whose return rows name the exchanged items.
        QString empresa = Codempresa, tipo = Tipopedido, codigo = Codpedido;
        // Modo 0 searches the return rows of the new document, Tipodocto and Codpedido2, and drops
        // the company when no old document was given. Modo 2 turns to the new document only when
        // both old keys are blank. Modo 1 keeps Tipopedido and Codpedido as they came.
        if (Modo == 0) {
            if (Tipopedido.trimmed().isEmpty() && Codpedido.trimmed().isEmpty())
                empresa.clear();
            tipo = Tipodocto;
            codigo = Codpedido2;
        } else if (Modo == 2 && Tipopedido.trimmed().isEmpty() && Codpedido.trimmed().isEmpty()) {
            tipo = Tipodocto;
            codigo = Codpedido2;
        }
        struct Par_ {
            QString idtroca;
            int iditem = 0;
            QString documentoFiscal;
        };
        QList<Par_> pares;
        // The fiscal document joins Compdoctoorigem with up to eight characters of Doctoorigem
        // after its first two: "1" and "0012345678" give "112345678". A Doctoorigem of two
        // characters or fewer adds nothing.
        for (const TPedidoidevolucaoDao::TTrocaDevolvida& t :
             TPedidoidevolucaoDao(conexao()).RetornaTrocasDevolvidas(empresa, tipo, codigo))
            pares << Par_{t.Idtroca, t.Iditemtroca, t.Compdoctoorigem + t.Doctoorigem.mid(2, 8)};
        TTroca_itemDao itens(conexao());
        // When no return row names an item, all items of the given exchange are taken instead.
        // Modo 0 is left out because its update needs the fiscal document, which only the return
        // rows supply; the pairs made here leave it empty.
        if (pares.isEmpty() && Modo != 0 && !IdTroca.trimmed().isEmpty())
            for (const auto& [idtroca, iditem] : itens.RetornaChavesItens(IdTroca))
                pares << Par_{idtroca, iditem, {}};

        bool resultado = false;
        for (const Par_& p : pares) {
            if (Modo == 1)
                resultado = itens.AtualizaNotaItem(p.idtroca, p.iditem, Numnf, Serie) > 0;
            else
                resultado = itens.AtualizaPedidoItem(p.idtroca, p.iditem, Codcliente, Tipodocto, Codpedido2,
                                                     Modo == 0 ? &p.documentoFiscal : nullptr)
                            > 0;
        }
        return resultado;
    } catch (const std::exception& e) {
        // No return follows the catch block, so this call has to leave by throwing. If it came
        // back, the function would end without a value; the other functions here that return a
        // value depend on the same rule.
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao atualizar o documento de troca.\r"), e);
    }
}

// A result of true means that no exception was raised, not that some item was really untied. The
// stock flag is considered only when just the invoice is undone; otherwise voltaEstoque stays
// false.
bool TTrocaBO::DesvinculaTrocaDocumento(const QString& Codcliente, const QString& Codpedido, bool SomenteNota)
{
    try {
        bool voltaEstoque = false;
        if (SomenteNota) {
            // Missing parameters count as stock mode 0, so voltaEstoque becomes true then too; a
            // mode other than 0 leaves it false.
            const auto param = TParametrosBO::getInstancia(conexao())->RetornaParamtrocas();
            // When the stock moves with the billing of the document, undoing
            // the invoice leaves the goods to move again.
            voltaEstoque = !param || param->GetMovimentacaodeestoque() == 0;
        }
        TTroca_itemDao(conexao()).DesvinculaDocumento(Codcliente, Codpedido, SomenteNota, voltaEstoque);
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao cancelar a troca.\r"), e);
    }
}

// The result is 0 when a key is blank or the order has no exchange rows, 1 when at least one row
// has a fiscal document, and 2 when there are rows but none has one.
int TTrocaBO::RetornaSituacaoTrocaPedido(const QString& Texto, const QString& Codpedido, const QString& Codempresa)
{
    Q_UNUSED(Texto);
    try {
        if (Codpedido.trimmed().isEmpty() || Codempresa.trimmed().isEmpty())
            return 0;
        int situacao = 0;
        for (const QString& documentoFiscal :
             TConsultasTroca(conexao()).RetornaDocumentosFiscaisPedido(Codempresa, Codpedido)) {
            // One filled document settles the answer, so the loop stops there. Rows "" and "123"
            // pass through 2 and return 1; rows "" and "" end with 2.
            if (!documentoFiscal.trimmed().isEmpty())
                return 1;
            situacao = 2;
        }
        return situacao;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// An exchange is free while none of its items carries an invoice number or an order code. A blank
// id is refused, but an id for which no items come back counts as free, so true does not prove
// that the exchange exists.
bool TTrocaBO::ItensTrocaLivres(const QString& Idtroca)
{
    try {
        if (Idtroca.trimmed().isEmpty())
            return false;
        const auto itens = TTroca_itemDao(conexao()).RetornaItensTroca(Idtroca);
        if (!itens)
            return true;
        for (const TTroca_item* item : itens->Itens())
            if (!item->GetNumnf().trimmed().isEmpty() || !item->GetCodpedido().trimmed().isEmpty())
                return false;
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TTrocaBO::ExisteTrocaDocumento(const QString& Tipodocto, const QString& Coddocto, const QString& Codempresa)
{
    try {
        // A blank company or document code answers false without a query. The document type is not
        // checked and goes into the condition as it came.
        if (Codempresa.trimmed().isEmpty() || Coddocto.trimmed().isEmpty())
            return false;
        return TTroca_itemDao(conexao()).ExisteItem(itensDaOrigem(Codempresa, Tipodocto, Coddocto));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::RetornaTrocasDocumento(const QString& Codempresa, const QString& Codprod, const QString& Codgrade,
                                      const QString& Coddocto, const QString& Tipodocto, bool Todas, QString& Ids)
{
    try {
        // Ids is replaced, not appended to, and keeps its former content if the query throws.
        Ids = TTroca_itemDao(conexao()).RetornaTrocasDocumento(Codempresa, Codprod, Codgrade, Coddocto, Tipodocto,
                                                               Todas);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// The three results are written only when there is something to report: with no order or no
// exchanged items they keep the caller's values, so the caller must initialise them. Mensagem is
// filled only when the whole quantity of the order was exchanged, and that text is what tells the
// caller to refuse the order.
void TTrocaBO::VerificaTrocasPedido(const TPedidoc* Pedido, double& QtdeTrocada, QString& Mensagem,
                                    double& ValorTrocado)
{
    try {
        if (!Pedido)
            return;
        const auto itens = TTroca_itemDao(conexao()).RetornaItens(
            itensDaOrigem(Pedido->GetCodempresa(), Pedido->GetTipopedido(), Pedido->GetCodpedido()));
        if (!itens)
            return;
        QtdeTrocada = itens->RetornaTotalQuantidade();
        ValorTrocado = itens->RetornaTotalValor();
        // The comparison uses the sums of the whole document, not each product. An order with 2 of
        // one product and 3 of another is refused once the exchanged items add up to 5; with 3
        // exchanged, quantity and value are returned but no message.
        if (std::abs(QtdeTrocada - Pedido->RetornaQuantidadeProdutos()) <= std::numeric_limits<double>::epsilon()) {
            QStringList ids;
            // An exchange with several items would be named once per item, so repeated ids are
            // dropped: 12, 12, 15 is shown as "12, 15".
            for (const TTroca_item* item : itens->Itens())
                if (!ids.contains(item->GetIdtroca()))
                    ids << item->GetIdtroca();
            Mensagem = QStringLiteral("O pedido não poderá ser selecionado, pois há \r"
                                      "lançamento de troca(s) para todos os itens.\rTroca(s): ")
                       + ids.join(QStringLiteral(", "));
        }
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Erro ao buscar dados de troca.\r"), e);
    }
}

// Changes the order in memory: rows exchanged in full are removed, partly exchanged rows are
// reduced, and the order total is summed again. The stored exchanges stay as they are, so a second
// call on the same order would subtract them again.
void TTrocaBO::AbateTrocasPedido(bool UsarValorLiquido, TPedidoc* Pedido)
{
    try {
        if (!Pedido || !Pedido->GetItens())
            return;
        TTroca_itemDao dao(conexao());
        TColPedidoi& itens = *Pedido->GetItens();
        const QString tipoPedido = Pedido->GetTipopedido();
        double total = 0;
        // The index has no step in the loop header because removing a row moves the next one into
        // position i. Advancing after a removal would skip that row.
        for (int i = 0; i < itens.Count();) {
            TPedidoi* item = itens.GetItem(i);
            TCondicaoSQL filtro = itensDaOrigem(item->GetCodempresa(), item->GetTipopedido(), item->GetCodpedido());
            filtro.Texto += QStringLiteral(" AND TROCA_ITEM.CODCLIENTEORIGEM = :CLIORIGEM AND "
                                           "TROCA_ITEM.CODPROD = :PROD AND TROCA_ITEM.CODGRADE = :GRADE");
            filtro.Parametros << Par(QStringLiteral("CLIORIGEM"), item->GetCodcliente())
                              << Par(QStringLiteral("PROD"), TProduto::CodprodDe(item->GetProduto().get()))
                              << Par(QStringLiteral("GRADE"), item->GetCodgrade());
            // The origin item id narrows the match so that two rows of the same product do not
            // share one exchange. For type 56 it is compared with the row's sequence, for 55 and
            // 51 with its Id_Item; other types match by product and grade alone.
            if (tipoPedido == QLatin1String("56")) {
                filtro.Texto += QStringLiteral(" AND TROCA_ITEM.IDITEMDOCORIGEM = :IDORIGEM");
                filtro.Parametros << Par(QStringLiteral("IDORIGEM"), item->GetSequencia());
            } else if (tipoPedido == QLatin1String("55") || tipoPedido == QLatin1String("51")) {
                filtro.Texto += QStringLiteral(" AND TROCA_ITEM.IDITEMDOCORIGEM = :IDORIGEM");
                filtro.Parametros << Par(QStringLiteral("IDORIGEM"), item->GetId_Item());
            }
            const auto trocados = dao.RetornaItens(filtro);
            // No collection means nothing of this row was exchanged, so its quantity and total
            // stay and only the sum grows.
            if (!trocados) {
                total += item->GetTotalitem();
                ++i;
                continue;
            }
            const double quantidadeAntes = item->GetQuantidade();
            const double restante = quantidadeAntes - trocados->RetornaTotalQuantidade();
            if (quaseZero(restante)) {
                itens.Remover(i);
                continue;
            }
            item->SetQuantidade(restante);
            // Of 5 units at 10.00 with an apportioned total of 45.00, 2 were exchanged. The net
            // price is 45 / 5 = 9.00, giving 27.00 for the remaining 3; the gross way gives 30.00.
            // The division needs the quantity from before SetQuantidade, and a former quantity of
            // 0 yields a price of 0 instead of a division by zero.
            if (UsarValorLiquido) {
                const double unitario = quantidadeAntes == 0 ? 0 : item->GetTotalrateado() / quantidadeAntes;
                item->SetTotalitem(unitario * restante);
            } else {
                item->SetTotalitem(item->GetPrecounit() * restante);
            }
            total += item->GetTotalitem();
            ++i;
        }
        Pedido->SetTotalpedido(total);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Erro ao abater troca(s).\r"), e);
    }
}

// Searches from the most specific source to the most general and stops at the first id other than
// 0. A final 0 means not found, which makes MontaPedidoTrocas fall back on the ids stored with the
// exchange.
int TTrocaBO::RetornaIdItemDocOrigem(const QString& Codempresa, const QString& Tipopedido, const QString& Codgrade,
                                     const QString& Codprod, const QString& Codcliente, const QString& Codpedido)
{
    try {
        int id = 0;
        if (Tipopedido == QLatin1String("56")) {
            id = TConsultasTroca(conexao()).RetornaIdItemNota(Codempresa, Tipopedido, Codpedido, Codprod, Codgrade);
            if (id == 0)
                id = TCfesatiDao(conexao()).RetornaItemProduto(Codempresa, Tipopedido, Codpedido, Codprod, Codgrade);
        }
        // Type 56 arrives here only after both invoice lookups gave 0; the other types start here.
        // This is also the only lookup that uses the customer.
        if (id == 0)
            id = TPedidoiDaoImpl(conexao()).RetornaIdItemProduto(Codempresa, Tipopedido, Codcliente, Codpedido, Codprod,
                                                                 Codgrade);
        return id;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::RetornaNumNfPedido(const QString& Codpedido, const QString& Codcliente, QString& Numnf)
{
    try {
        const QString filial = codigoFilialLogada();
        // The invoice is first sought by order and customer together. Only when that gives nothing
        // is the link between invoice and sales order asked, and that one knows the order code
        // alone.
        Numnf = TNfsaidcDao(conexao()).RetornaNumNfPedidoCliente(filial, Codpedido, Codcliente);
        if (Numnf.isEmpty())
            Numnf = TNfepediDao(conexao()).RetornaNumNfPedidoVenda(filial, Codpedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::RetornaNumNfDav(const QString& Codpedido, QString& Numnf)
{
    try {
        const QString filial = codigoFilialLogada();
        // An invoice tied directly to the pre-sale has priority; the orders that imported it are
        // asked only when there is none.
        Numnf = TNfepediDao(conexao()).RetornaNumNfPreVenda(filial, Codpedido);
        // Of several orders that imported the pre-sale, the invoice of the
        // first one issued is taken.
        if (Numnf.isEmpty())
            Numnf = TConsultasTroca(conexao()).RetornaNumNfPedidoDaPreVenda(filial, Codpedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("...\r"), e);
    }
}
