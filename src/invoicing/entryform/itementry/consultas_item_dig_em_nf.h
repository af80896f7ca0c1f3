#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

class TSQLConnection;

// The reads of the entry form's item section that join several tables: the
// generic product codes a document still has free, the exchanges and
// returns of a product, the items that write off stock of a base product,
// the serial reservations of the items, the kinds of a kit's components.
// Each method runs on the connection given (the form's, in whatever
// transaction it holds) and only hands back what it read.
class TConsultasItemDigEmNf {
public:
    explicit TConsultasItemDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The sold line a return item refers to: the first live line of the
    // order of that product, grade and sale unit (of that ID_ITEM when
    // IdItem is above 0); absent when the order has none.
    struct TItemPedidoDevolvido {
        int IdItem = 0;
        double Quantidade = 0;
        double QtAuxRecPorCfop = 0;
        double TotalRateado = 0;
        double PrecoUnit = 0;
    };
    // The serials of the product the origin order took out of the branch
    // that are still in movement (exits, TIPOMOV above "50", MOVATUAL "S").
    int SeriaisDoPedidoDevolvido(const QString& CodEmpresa, const QString& CodProd, const QString& CodPedido);
    std::optional<TItemPedidoDevolvido> ItemDoPedidoDevolvido(const QString& CodEmpresa, const QString& TipoPedido,
                                                              const QString& CodPedido, const QString& CodProd,
                                                              const QString& CodGrade, const QString& Unidade,
                                                              int IdItem);

    // The first generic product ("P…", "S…") by code that the customer's
    // order does not hold yet in grade "0000" among its items not
    // cancelled: its code and sale unit, as stored; none when every one is
    // used.
    std::optional<std::pair<QString, QString>> PrimeiroProdutoAvulsoLivre(const QString& CodEmpresa,
                                                                          const QString& TipoPedido,
                                                                          const QString& CodCliente,
                                                                          const QString& CodPedido);
    // Whether the exchange orders (not voided) of order CodPedido hold the
    // product and grade in an item not cancelled.
    bool TemTrocaDoProduto(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const QString& CodProd, const QString& CodGrade);
    // How much of the product and grade the return orders (not voided) of
    // order CodPedido hold in items not cancelled; 0 for none.
    double QuantidadeDevolvidaDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& CodProd, const QString& CodGrade);

    // An item of the invoice order that writes off stock of a base product:
    // its product, quantity and the product's conversion to the base.
    struct TItemBaixa {
        QString CodProd;
        double Quantidade = 0;
        double FatorConvBaixa = 0;
        QString MultDivBaixa;
    };
    // The items not cancelled of the customer's invoice order (type "51",
    // not voided) of the base product or of products written off in it, by
    // product code. Unless GradeComum, only those of grade CodGrade and, when
    // SemProdutoItem is given, not of that product.
    QList<TItemBaixa> ItensQueBaixamNoProduto(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& CodCliente, const QString& CodProdBaixa,
                                             bool GradeComum, const QString& CodGrade,
                                             const std::optional<QString>& SemProdutoItem);

    // The descriptions of the products of an order's items, by code.
    QHash<QString, QString> DescricoesDosProdutosDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido);

    // A serial-controlled item not cancelled of the order (generic products
    // left out), with the count of the serials reserved for it.
    struct TReservaSerieItem {
        QString CodProd;
        QString Descricao;
        double Quantidade = 0;
        int Reservados = 0;
    };
    // Those items of the order, by item id.
    QList<TReservaSerieItem> ReservasDeSerieDosItens(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido);
    // How many serial rows of kind TipoMov the document's item holds of the
    // product; with DoFornecedorDe, only those of the supplier of that
    // customer.
    int QuantidadeSeriesDoItem(const QString& CodEmpresa, const QString& Documento, const QString& CodProd,
                               int IdItem, const QString& TipoMov, const std::optional<QString>& DoFornecedorDe);

    // TIPOPROD of the product of each component of the kit of that product
    // (NULL for a component without a product); empty when it has none.
    QList<QVariant> TiposDosComponentesDoKit(const QString& CodKit);
    // CODTIPOPRODUTO of each product of the standard kit of that code.
    QList<QVariant> TiposProdutoDoKitPadrao(const QString& CodKit);

private:
    TSQLConnection* conexao_;
};
