#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/pedidoi.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include <utility>
#include <vector>


class TPedidoc;
class TSQLConnection;
class TSQLQuery;

// The order items (PEDIDOI). Each item read gets its product (by its code
// alone, with its details), grouping product and origin branch, and the free
// description of PRDNCAD; an unregistered product ("P"/"S" code without a
// description) takes its three descriptions from the PRDNCAD lines. Readers
// answer nullptr when no row matches, lists too. Writes join the caller's
// transaction and answer whether a row was affected; their failures carry
// the DAO's prefix.
class TPedidoiDaoImpl : public db::TDaoModelo<TPedidoi> {
public:
    explicit TPedidoiDaoImpl(TSQLConnection* Conexao);
    ~TPedidoiDaoImpl() override;

    // The current row of an open PEDIDOI query as a new item.
    std::unique_ptr<TPedidoi> MapeiaItem(TSQLQuery& Query);
    std::unique_ptr<TColPedidoi> RetornaItens(const TCondicaoSQL& Where, const QString& Ordem = {});
    // The rows of the condition in that order as stored, each with the free
    // description of its PRDNCAD row, for a list of items: neither the
    // products (each item keeps the empty one a new item has) nor the other
    // related rows are read. One statement for the
    // rows and one for the descriptions of each order they belong to;
    // empty when no row matches.
    QList<TPedidoi> RetornaLinhas(const TCondicaoSQL& Where, const QString& Ordem = {});
    std::unique_ptr<TPedidoi> RetornaItem(const TCondicaoSQL& Where);
    std::unique_ptr<TPedidoi> RetornaItemChave(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod,
                                               const QString& Codgrade, int Sequencia, int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravado(const TPedidoi& Item);
    std::unique_ptr<TPedidoi> RetornaItemSemGrade(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido, const QString& Codprod, int Sequencia,
                                                  int Id_Item);
    std::unique_ptr<TPedidoi> RetornaItemGravadoSemGrade(const TPedidoi& Item);
    // With Modo 0, the items of an order (of its customer, when it has
    // one); only valid ones (not cancelled, priced) when asked, and not
    // cancelled ones when the branch uses DAVs (UTILIZADAV 1). FiltroExtra
    // adds conditions.
    // With Modo 1 or more, the kind of coupon sale brought into another
    // document (1 fiscal-printer coupon, 2 NFC-e, 3 SAT, above 3 any origin
    // document), the items of that sale that can still be returned, each
    // with Quantidade set to what is left of it (see MontaSQLItensDevolucao);
    // SomenteValidos, FiltroExtra and Ordem play no part then. Failures are
    // raised again after a carriage return.
    std::unique_ptr<TColPedidoi> RetornaItensPedido(const TPedidoc& Pedidoc, bool SomenteValidos, int Modo = 0,
                                                    const TCondicaoSQL& FiltroExtra = {}, const QString& Ordem = {});
    // The items of the order of that key with what is left to return of
    // each (QTDEDEVOL): its quantity less every return row that names it as
    // origin, summed, so an item returned in several rows appears once;
    // items with nothing left (0 or less) are not selected. How a return row
    // names its origin depends on Modo (see RetornaItensPedido).
    TCondicaoSQL MontaSQLItensDevolucao(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                        int Modo);
    // Runs that selection; the items in its order, each with its balance in
    // Quantidade (QUANTIDADE when the result has no QTDEDEVOL), nullptr when
    // there are none. The reservation columns of an import are not read and
    // the PRDNCAD description lines neither.
    std::unique_ptr<TColPedidoi> RetornaItensDevolucao(const TCondicaoSQL& Sql);

    bool Inserir(const TPedidoi& Item);
    // Every column but the key and the kit sequence, by the full key.
    bool Atualizar(const TPedidoi& Item);
    // The same and the grade, by the key without the grade.
    bool AtualizarIncluindoGrade(const TPedidoi& Item);
    bool ExcluirChave(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                      const QString& Codprod, const QString& Codgrade, int Sequencia, int Id_Item);
    bool Excluir(const TPedidoi& Item);

    // Renumbers a pre-sale's items 1..n in their order; false when it has
    // none.
    bool AjustaSequenciaItensDAV(const QString& Codpedido, const QString& Codempresa, const QString& Tipopedido);
    // Id_Item of that pre-sale item; 0 when none.
    int RetornaIdItemDAV(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                         const QString& Codgrade, int Sequencia);
    // How much of the product and grade the return orders against invoice
    // NumNF (CODPEDIDODEVOLUCAO) hold in items not cancelled, the voided
    // orders (FATURADO "X") and the return order CodPedido left out; 0 for
    // none. Failures are raised again with their text.
    double RetornaQuantidadeJaDevolvida(const QString& NumNF, const QString& Codprod, const QString& Codgrade,
                                        const QString& Codpedido);
    QString RetornaDescricaoLivre(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                  const QString& Codprod, int Id_Item);
    // LINHA1 to LINHA3 of PRDNCAD; three empty texts when none.
    QStringList RetornaLinhasPrdncad(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codprod, int Id_Item);
    // The invoicing dialogs' reads and writes (pedidoi_dao_dialogos.cpp).
    // An item of an insurer workshop's service order imported as an order
    // of type "55" (grade "0000", the unit price also the table price, the
    // quantity also in the standard unit, the discount per unit).
    struct TItemOrdemServicoImportada {
        QString Codprod;
        double AliqIcm = 0;
        double AliqIss = 0;
        double Quantidade = 0;
        double PrecoUnit = 0;
        QString Cfop;
        QString CodTribut;
        QString UnidadeSaida;
        int IdItem = 0;
        double DescontoVlr = 0;
    };
    void InsereItemOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido,
                                         const QString& Codcliente, const TItemOrdemServicoImportada& Item);
    // Whether that order of type "55" of the customer has an item not
    // cancelled.
    bool ExisteItemOrdemServicoImportada(const QString& Codempresa, const QString& Codpedido,
                                         const QString& Codcliente);
    // The quantity of the items of the order code, of any branch and type
    // (0 without items).
    double QuantidadeDoPedido(const QString& Codpedido);
    // How many items the order has.
    int ContaItens(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    // The CFOP, without trailing blanks, of the order's item of that
    // product, grade and item id; none without it.
    std::optional<QString> CfopDoItem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                       const QString& Codprod, const QString& Codgrade, int IdItem);

    // What the issuing form reads of its order's items; an item "not
    // cancelled" has CANCELADO 'N' or NULL. A first value answers an invalid
    // QVariant when there is no row.

    // Which items ContaItensNaoCancelados counts: all of them, those without
    // an ISS rate, the goods (code starting with 'P') or the services ('S').
    enum class ItensContados { Todos, SemIss, Produtos, Servicos };
    // How many items not cancelled the customer's order holds.
    int ContaItensNaoCancelados(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido,
                                const QString& Codcliente, ItensContados Quais = ItensContados::Todos);
    // The highest ICMS rate of the order's items not cancelled; 0 for none.
    double MaiorAliquotaIcms(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on every column of the customer's order items
    // of that product and grade.
    void AbreItemDoCliente(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codgrade, const QString& Codprod, const QString& Codpedido, const QString& Codcliente);

    // Opens Query (text replaced) on ID_ITEM and CODPRODAGRUPADO of the order's
    // items grouped under another product.
    void AbreAgrupamentos(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on every column of the order's items not
    // cancelled.
    void AbreItensNaoCancelados(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on the order's items not cancelled as the
    // printed form lists them: one row per grouping product (CODPROD the
    // grouping code, CODAGRUP it too) of the items grouped alike, their quantity
    // and average net price, and one row per item not grouped (CODAGRUP empty),
    // by the first item of each (ORDEM).
    void AbreItensAgrupados(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on TOTALITEM and ALIQIPI of the order's items
    // not cancelled.
    void AbreTotaisIpi(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on the highest ICMS rate (MAIORALIQUOTA) of
    // the order's items not cancelled.
    void AbreMaiorAliquotaIcms(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);

    // Opens Query (text replaced) on the quantity, price, discount, apportioned
    // total and IPI rate of the customer's invoice order items (type "51") not
    // cancelled, by IPI rate.
    void AbreItensPorAliquotaIpi(TSQLQuery& Query, const QString& Codpedido, const QString& Codcliente, const QString& Codempresa);

    // The customer's order items not cancelled, by sequence, with the
    // columns the stock writes read (the key, product and grade, quantity,
    // price, discount, unit and CANCELADO); the others keep their defaults.
    // Empty when there are none.
    QList<TPedidoi> ItensParaEstoque(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                     const QString& Codcliente);
    // Opens Query (text replaced) on the product, grade, ID_ITEM and price
    // of the order's last item of that product and grade.
    void AbreUltimoItemDoProduto(TSQLQuery& Query, const QString& Codpedido, const QString& Codprod,
                                 const QString& Codempresa, const QString& Codgrade);
    // PRECOUNIT and ID_ITEM of the first invoice order item (type "51") of
    // the product (of that ID_ITEM when one is given); false when there is
    // none.
    bool LePrecoDoItem(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                       std::optional<int> IdItem, double& Preco, int& IdItemLido);

    // The goods value (quantity times price) of the customer's invoice order
    // items (type "51") not cancelled; 0 for none.
    double TotalItensDoCliente(const QString& Codpedido, const QString& Codempresa, const QString& Codcliente);

    // The order's items not cancelled with a quantity whose CFOP generates
    // no receivable keep their quantity in QTAUXRECPORCFOP and go to 0.
    void ZeraQuantidadeSemReceber(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- the several-orders billing ----------------------------------------
    // The quantity the order holds, all its items (0 for none).
    double QuantidadePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // CODPROD and CODCSOSN of the order's items not cancelled, by sequence.
    std::vector<std::pair<QString, QString>> CsosnItensPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                              const QString& CodPedido);
    // Hands the order's items (every one) to Linha as they are read, by
    // sequence and item: product, item, order type and CFOP.
    struct TItemCfop {
        QString CodProd;
        int IdItem = 0;
        QString TipoPedido;
        QString CFOP;
    };
    void PercorreItensCfop(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const std::function<void(const TItemCfop&)>& Linha);
    // The CFOP of the order's item (product and item id) not cancelled. The
    // statement is kept while the DAO lives.
    void AtualizaCfopItem(const QString& Cfop, const QString& CodProd, const QString& CodEmpresa,
                          const QString& TipoPedido, const QString& CodPedido, int IdItem);
    // The items not cancelled of the order (of that customer unless Todos)
    // as the simple-regime notice weighs them, by sequence. The statement
    // is kept while the DAO lives.
    struct TItemCredito {
        QString Csosn;
        QString CodProd;
        QString CodGrade;
        double Quantidade = 0;
        double Preco = 0;
        double Desconto = 0;
    };
    std::vector<TItemCredito> ItensCreditoSimples(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido, bool Todos, const QString& CodCliente);
    // Deletes the grade "0000" items of a pre-sale (type "55") of the branch.
    void ExcluiItensPreVenda(const QString& CodEmpresa, const QString& CodPedido);
    // Deletes the grade "0000" items of an imported pre-sale (type "55") of
    // the customer that no invoice links. The statement is kept while the
    // DAO lives.
    void ExcluiItensImportados(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // The order's items not cancelled as the merged order gathers them, by
    // product and grade. The statement is kept while the DAO lives.
    struct TItemAgrupado {
        QString CodProd;
        QString CodGrade;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoVlr = 0;
        double AliqIpi = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;
        double AliqIss = 0;
        QString CodTribut;
    };
    std::vector<TItemAgrupado> ItensAgrupaveis(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido);
    // One line of the merged order (type "51", no discount). The statement
    // is kept while the DAO lives.
    struct TLinhaAgrupada {
        QString CodEmpresa;
        QString CodPedido;
        QString CodCliente;
        QString CodProd;
        QString CodGrade;
        QString CodTribut;
        QString CFOP;
        QString Unidade;
        double AliqIpi = 0;
        double AliqIcm = 0;
        double BaseIcm = 0;
        double AliqIss = 0;
        double Quantidade = 0;
        double PrecoUnit = 0;
    };
    void InsereLinhaAgrupada(const TLinhaAgrupada& Linha);
    // Whether the order has an item of the product not cancelled.
    bool ExisteItemProduto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QString& CodProd);
    // CODTRIBUT of every item of the order, as they are read (Linha answers
    // false to stop).
    void PercorreCodigosTributarios(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const std::function<bool(const QString&)>& Linha);
    // The simple regime's tax code "041" (no ICMS) on the items of the order
    // whose CST is none of "30", "60", "61".
    void AjustaCst041(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The walk-in product's items of the order take the new code.
    void TrocaCodigoProduto(const QString& Novo, const QString& CodEmpresa, const QString& TipoPedido,
                            const QString& CodPedido, const QString& Velho);
    // The net value of the customer's order items not cancelled (of the
    // branch CodEmpresa when DaFilial, of the product when one is given).
    double ValorLiquidoItensCliente(const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente,
                                    bool DaFilial, const QString& CodEmpresa, const QString& CodProd);
    // Opens Query on the order's item of that grade, product and customer,
    // every column (the data set a print by layout reads it from).
    void AbreItemCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodGrade, const QString& CodProd,
                         const QString& CodCliente, const QString& CodPedido, const QString& TipoPedido);
    // Whether the order's item (product, grade, sequence) has nothing left
    // to bill and a quantity refused (QTDEREPROV, which the caller has
    // checked the table has).
    bool ItemRecusado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                      const QString& CodProd, const QString& CodGrade, int Sequencia);
    // The ID_ITEM of the customer's first item of that product and grade in
    // the order; 0 when none.
    int RetornaIdItemProduto(const QString& Codempresa, const QString& Tipopedido, const QString& Codcliente,
                             const QString& Codpedido, const QString& Codprod, const QString& Codgrade);
    // The next item id of the item generator (GEN_IDITEM).
    int ProximoIdItem();

    // The counter orders' items and their exchange items. Each statement is
    // prepared once and kept while the DAO lives.

    // The key columns of an item row.
    struct TChaveItem {
        QString Codcliente, Codprod, Codgrade, Codpedidoant;
    };
    // The values of a counter order's item row.
    struct TItemLancamento {
        QString Codempresa, Codpedido, Tipopedido, Codprod, Codgrade, Codcliente, Unidadesaida, Codtribut;
        double Quantidade = 0, Precotabela = 0, Peso = 0, Pesototal = 0, Precounit = 0, Aliqiss = 0, Aliqicm = 0,
               Baseicm = 0, Descontovlr = 0, Totalitem = 0, Quantorig = 0;
    };
    // The order's items not cancelled (without CODPEDIDOANT), by sequence.
    QList<TChaveItem> ChavesItensValidos(const QString& Codempresa, const QString& Tipopedido,
                                         const QString& Codpedido);
    // The order's items not cancelled, with CODPEDIDOANT, as stored.
    QList<TChaveItem> ChavesItensValidosComOrigem(const QString& Codempresa, const QString& Tipopedido,
                                                  const QString& Codpedido);
    // Opens Query on the items not cancelled as the counter order shows them.
    void AbreItensValidos(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                          const QString& Codpedido);
    void ExcluiItensValidos(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    void ExcluiItens(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    void InsereItemLancamento(const TItemLancamento& Item);
    // The exchanged quantity added to the item of that product and grade at
    // the new price; the rows changed.
    int SomaItemTroca(const TItemLancamento& Item);
    void InsereItemTroca(const TItemLancamento& Item);

    // The items of the sold orders (type "55") and of the exit
    // authorisations (type "66") that release them.

    // An authorisation's item row; the columns copied from the sold item
    // come from its row when one is given.
    struct TItemAutorizacao {
        QString Codempresa, Codautorizacao, Codcliente, Codprod, Codempresapedidoant, Codpedidoant, Codtribut;
        int Sequencia = 0;
        double Quantidade = 0, Precounit = 0, Totalitem = 0;
        QDateTime Dataentrega;
    };
    // QUANTIDADE of the sold order's item of that grade, customer and
    // product; 0 when there is none.
    double QuantidadeDoItemVendido(const QString& Codempresa, const QString& Codpedido, const QString& Codgrade,
                                   const QString& Codcliente, const QString& Codprod);
    // Whether an item not cancelled of the sold order still has goods to
    // deliver.
    bool TemSaldoAEntregar(const QString& Codempresa, const QString& Codpedido);
    // Opens Query on the sold order's items not cancelled: customer, grade,
    // product, quantity and what was delivered.
    void AbreItensVendidos(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido);
    // CODTRIBUT of the sold item (grade "0000", not cancelled); none when
    // there is no such item.
    std::optional<QString> CodTributDoItemVendido(const QString& Codempresa, const QString& Codpedido,
                                                  const QString& Codcliente, const QString& Codprod);
    // Opens Query on every column of the sold item (grade "0000").
    void AbreItemVendido(TSQLQuery& Query, const QString& Codempresa, const QString& Codpedido,
                         const QString& Codprod);
    // What the authorisation delivers of the sold item, added on that day,
    // or given back (the delivery day cleared).
    void SomaEntregue(const QString& Codempresa, const QString& Codpedido, const QString& Codprod, double Quantidade,
                      const QDateTime& Data);
    void DescontaEntregue(const QString& Codempresa, const QString& Codpedido, const QString& Codprod,
                          double Quantidade);
    void InsereItemAutorizacao(const TItemAutorizacao& Item, TSQLQuery* Vendido);
    void ExcluiItemAutorizacao(const QString& Codempresa, const QString& Codautorizacao, const QString& Codprod,
                               const QString& Codpedidoant);
    void ExcluiItensAutorizacao(const QString& Codempresa, const QString& Codautorizacao);
    // The sold orders (branch and code) the authorisation's items not
    // cancelled release, in key order.
    QList<QPair<QString, QString>> PedidosDaAutorizacao(const QString& Codempresa, const QString& Codautorizacao);

    // The products of the customer's order items, as stored.
    QStringList ProdutosDoPedidoDoCliente(const QString& Codpedido, const QString& Tipopedido, const QString& Codempresa,
                                          const QString& Codcliente);

    // The prints' sums and values of the order's items: the weight of every
    // item, the discounts of the items not cancelled, and the quantities,
    // prices, discounts and IPI rates of the items not cancelled (opened on
    // Query); 0 for a sum without rows. DescontosDoLancamento sums the
    // counter order's (type "55") item discounts times their quantities.
    double PesoTotal(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    double TotalDescontosItens(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido);
    void AbreValoresItens(TSQLQuery& Query, const QString& Codempresa, const QString& Tipopedido,
                          const QString& Codpedido);
    double DescontosDoLancamento(const QString& Codempresa, const QString& Codpedido);

    // The FCP base, rate and value (NULL as 0) of the order's item; false
    // without it.
    bool RetornaFcpItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                        const QString& CodProd, const QString& IdItem, double& Base, double& Aliquota, double& Valor);
    // ID_ITEM (trimmed) of the first item of the order in that sequence;
    // empty without one.
    QString RetornaIdItemSequencia(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   const QString& Sequencia);

    // The one service item of an order the NFS-e engine writes (grade
    // "0000", quantity 1, the value as unit price, total and spread total).
    void InsereItemNFSeDocumento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const QString& CodCliente, const QString& CodProd, double AliqIss, double Valor,
                                 const QString& Cfop);

    // Used by the entry form (engine, header).
    // Whether the order has an item of that customer not cancelled ("S").
    bool ExisteItemNaoCanceladoDoCliente(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodCliente);
    // The values of the order's live items (CANCELADO "N" or NULL), in the
    // database's order.
    struct TValoresItemVivo {
        QString CodProd;
        double Quantidade = 0;
        double QtAuxRecPorCfop = 0;
        double PrecoUnit = 0;
        double DescontoVlr = 0;
        double AliqIpi = 0;
        double TotalRateado = 0;
    };
    std::vector<TValoresItemVivo> ValoresItensVivos(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido);
    // Every item of the order moved to that customer.
    void AtualizaClienteItens(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& CodCliente);
    // The unit price of one item of the order.
    void AtualizaPrecoUnitario(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               int IdItem, double PrecoUnit);

    // The entry form's item entry and item taxes (invoicing/entryform/itementry, taxes).
    // Issues the item of that full key under Simples Nacional: CST "041",
    // no ICMS rate or base.
    void AjustaCSTSimplesNacional(const TPedidoi& Item);
    // Whether the customer's invoice order (type "51") has an item not
    // cancelled with no unit price.
    bool TemItemSemPreco(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // CODIGOFCI (trimmed) of the first item of the product in the order of
    // that code (any type); empty without one.
    QString CodigoFciDoProduto(const QString& CodEmpresa, const QString& CodPedido, const QString& CodProd);
    // Whether an item of the invoice order (type "51") names a line of the
    // customer's purchase order.
    bool TemLinhaPedidoCompra(const QString& CodEmpresa, const QString& CodPedido);
    // TOTALITEM of the order's item of that id; none without it.
    std::optional<double> TotalDoItem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      int IdItem);
    // CODGRADE, CODTRIBUT, UNIDADESAIDA, MENSAGEMTRIB and CFOP of the first
    // group of the order's items not cancelled grouped under that product,
    // by column name; empty when none is.
    QVariantHash DadosDoAgrupamento(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                    const QString& CodProdAgrupado);
    // The highest ID_ITEM of the invoice order (type "51"); 0 without items.
    int MaiorIdItemPedidoNota(const QString& CodEmpresa, const QString& CodPedido);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // The quantity of the product in the order's items not cancelled and
    // their average unit price; 0 for each without such an item.
    std::pair<double, double> QuantidadeEPrecoMedioDoProduto(const QString& Codempresa, const QString& Tipopedido,
                                                             const QString& Codpedido, const QString& Codprod);

private:
    struct Relacionados;
    std::unique_ptr<TPedidoi> completar(std::unique_ptr<TPedidoi> Item, bool LinhasPrdncad = true);
    int atualizar(const TPedidoi& Item, bool ComGrade);

    TSQLConnection* conexao_;
    std::unique_ptr<Relacionados> relacionados_;

public:
    // The invoice entry form's deletion and special documents (entryform/commands, entryform/specialdocs).
    // Deletes the customer's item of the order, by product, grade and item id.
    void ExcluiItemDoCliente(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                             const QString& Codcliente, const QString& Codprod, const QString& Codgrade, int Id_Item);
    // The highest ID_ITEM of the order's items; 0 without one.
    int UltimoIdItem(const QString& Codempresa, const QString& Codpedido, const QString& Tipopedido);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // The customer's item discounts (quantity times DESCONTOVLR, items not
    // cancelled) of the invoice order (type "51"); 0 without items.
    double DescontoDosItensDoCliente(const QString& Codempresa, const QString& Codpedido, const QString& Codcliente);
    // The highest ID_ITEM of the invoice order (type "51"); 0 without items.
    int UltimoIdItemDaNota(const QString& Codempresa, const QString& Codpedido);
    // The sale units, each once, the customer's order wrote the product and
    // grade in, as stored.
    QStringList UnidadesDoProdutoNoPedido(const QString& Codempresa, const QString& Tipopedido,
                                          const QString& Codpedido, const QString& Codcliente,
                                          const QString& Codprod, const QString& Codgrade);

    // The billing cancellation's restoring of the order.
    // The item (branch, type, code, customer, product, grade) gets back the
    // quantity kept aside for a CFOP without receivables (QTAUXRECPORCFOP,
    // then 0).
    void RestauraQuantidadeCfop(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                                const QString& Codcliente, const QString& Codprod, const QString& Codgrade);
    // Deletes every item of the customer's order.
    void ExcluiItensDoCliente(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                              const QString& Codcliente);
};

namespace pedidoiDao {
// The key under which a run keeps the free descriptions of an order; its
// writers of PRDNCAD forget it (TCacheExecucao::Esquecer).
inline QString chaveDescricoesLivres(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return QStringLiteral("PRDNCAD|%1|%2|%3").arg(Codempresa, Tipopedido, Codpedido);
}
}  // namespace pedidoiDao
