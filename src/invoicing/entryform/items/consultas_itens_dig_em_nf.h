#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <utility>

class TSQLConnection;

// The reads of the entry form's item rules that join several tables for one
// question: kits and their components' stock, consigned lots, the order's
// lot-controlled items, a product's NCM, a quote's reservations. It also
// holds the item rules' reads of the order's kit rows (PEDIDOIKIT, BAIXANF),
// whose DAOs stand in a room above this one. Each method runs one statement
// on the connection given (the form's, in its transaction), hands back what
// it read, and lets database failures through.
class TConsultasItensDigEmNf {
public:
    explicit TConsultasItensDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // --- kits ------------------------------------------------------------------
    // A kit's component with its quantity, its product's kind and the
    // branch's stock of it (all grades summed; 0 without stock rows).
    struct TComponenteEstoque {
        QString CodProd;
        double Quantidade = 0;
        QString TipoProd;
        double Estoque = 0;
    };
    // The kit's components in KITPADRAO (a component without a product
    // comes with a blank kind), in the server's order.
    QList<TComponenteEstoque> ComponentesComEstoque(const QString& CodEmpresa, const QString& CodKit);
    // The product's kind and the branch's stock of it (all grades summed);
    // none when there is no such product.
    std::optional<std::pair<QString, double>> TipoEEstoqueProduto(const QString& CodEmpresa, const QString& CodProd);
    // A kit's component with its quantity and the price the column gives.
    struct TComponentePreco {
        QString CodProd;
        double Quantidade = 0;
        double Preco = 0;
    };
    // The kit's registered components with their price: ColunaPreco is a
    // PRODUTO price column of the program's own, named PRECO in the select
    // list; in the server's order.
    QList<TComponentePreco> ComponentesComPreco(const QString& CodKit, const QString& ColunaPreco);
    // CODTIPOPRODUTO of each registered component of the kit and of the
    // product it writes its stock off from (blank without one).
    QList<QPair<QString, QString>> TiposDosComponentes(const QString& CodKit);
    // The components a counter order (type "55") sold with the kit and their
    // quantities, by component.
    QList<QPair<QString, double>> ComponentesDoKitVendido(const QString& CodEmpresa, const QString& CodPedido,
                                                          const QString& CodKit);
    // The components the invoice order (type "51") wrote off for the kit and
    // their quantities, in the server's order.
    QList<QPair<QString, double>> BaixasDoKit(const QString& CodEmpresa, const QString& CodPedido,
                                              const QString& CodKit);
    // A component the invoice order wrote off for a kit, with its product's
    // description and kind and the branch's stock of it in the grade.
    struct TComponenteBaixado {
        QString CodProd;
        double Quantidade = 0;
        QString Descricao;
        QString TipoProd;
        double Estoque = 0;
    };
    // The components of the kit the invoice order (type "51") of the branch
    // wrote off, with the stock of the grade (0 without a stock row), in the
    // server's order.
    QList<TComponenteBaixado> ComponentesBaixadosDoKit(const QString& CodEmpresa, const QString& CodGrade,
                                                       const QString& CodPedido, const QString& CodKit);

    // --- lots and consignments ---------------------------------------------
    // TIPOMOV and lot quantity of every movement of the consignment that
    // moved the lot.
    QList<QPair<QString, double>> MovimentosDoLoteConsignado(int IdConsignacao, const QString& CodLote);
    // TIPOMOV and QUANTIDADE of the movements of the agent's consignments of
    // the product and grade not closed (SITUACAO not "2"), of the branch and
    // of the document only when they are given.
    QList<QPair<QString, double>> MovimentosConsignadosDoAgente(const QString& TipoAgente,
                                                                const QString& CodigoAgente, const QString& CodProd,
                                                                const QString& CodGrade,
                                                                const std::optional<QString>& CodEmpresa,
                                                                const std::optional<QString>& Documento);
    // An item of an order whose product is lot-controlled.
    struct TItemComLote {
        QString CodEmpresa;
        QString CodPedido;
        QString CodProd;
        int IdItem = 0;
        double QtdeUnidPadrao = 0;
    };
    // The order's items not cancelled whose product has lot control, by
    // sequence and item.
    QList<TItemComLote> ItensComControleLote(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido);

    // --- products ------------------------------------------------------------
    // The product's kind and its tax class's NCM (trimmed by the server,
    // blank without a class); none when there is no such product.
    std::optional<std::pair<QString, QString>> TipoENcmProduto(const QString& CodProd);
    // The quantity of the product the branch's quote reserves (its first
    // reservation item); 0 without one or for a NULL quantity.
    double QuantidadeReservadaOrcamento(const QString& CodEmpresa, const QString& CodOrc,
                                                       const QString& CodProd);

private:
    TSQLConnection* conexao_;
};
