#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The stock topic's reads that join several tables, on the connection given
// (not owned), in whatever transaction it holds.
class TConsultasEstoqueFatura {
public:
    explicit TConsultasEstoqueFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The products of the stock steps: the entry form's selection of the
    // product (branch prices as PrecoPorFilial says) with the steps' columns
    // in place of the register's whole row. Puts into Query, not opened,
    // those of the customer's invoice order items; and those of a list of
    // codes (kLoteProdutos of them, the last repeated to fill it), the text
    // put only into an empty Query so that every list runs the one
    // statement, each list's codes bound anew.
    static constexpr qsizetype kLoteProdutos = 20;
    void PreparaProdutosDoPedido(TSQLQuery& Query, const QString& PrecoPorFilial, const QString& CodEmpresa,
                                 const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente);
    void PreparaProdutosDaLista(TSQLQuery& Query, const QString& PrecoPorFilial, const QStringList& Lote);

    // What the reservations of the branch's order hold of the product and
    // grade; 0 for none.
    double QuantidadeReservadaDoPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& CodProd,
                                       const QString& CodGrade);
    // The order the branch's order was imported from: its code, type and
    // source system; none when it has none.
    struct TPedidoImportado {
        QString CodPedido, TipoPedido, SistemaOrigem;
    };
    std::optional<TPedidoImportado> PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido);
    // The quantity of the first reservation row of the product and grade
    // under the order of that type; 0 for none.
    double QuantidadeReservadaImportada(const QString& CodEmpresa, const QString& CodPedido,
                                        const QString& TipoPedido, const QString& CodProd, const QString& CodGrade);
    // Opens Query (text replaced) on the customer's invoice order items
    // without grade, not cancelled nor voided, of the stock product (or
    // written off from it), with each item's conversion factor, leaving out
    // the item's own product when one is given, by product.
    void AbreDemandaDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido,
                             const QString& CodCliente, const QString& CodProdEstoque,
                             const std::optional<QString>& CodProdItem);
    // The kits of the order: those its write-off rows name and the items
    // that are kits.
    QStringList KitsDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // How many write-off rows of the order and kit rows name the kit.
    int ContaKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                 const QString& CodKit);
    // A component of a kit item: the product, its quantity (per kit for a
    // standard kit, the whole for the rows chosen with the item), its price
    // (chosen rows only), its sale unit and the product's kind.
    struct TComponenteKit {
        QString CodProd;
        double Quantidade = 0;
        double PrecoVenda = 0;
        QString UnidadeSaida;
        QString TipoProd;
    };
    // The components chosen for the order's kit item (BAIXANF), with the
    // product's kind.
    QList<TComponenteKit> ComponentesBaixaNf(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& CodKit);
    // The standard composition of the kit (KITPADRAO) with each
    // component's sale unit and kind, by component.
    QList<TComponenteKit> ComponentesKitPadrao(const QString& CodKit);
    // Opens Query (text replaced) on each used product the order takes in
    // exchange for the new one (goods only), with how many serials of it.
    void AbrePermutasDoItem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                            const QString& CodPedido, const QString& CodProdNovo);
    // What is left of the consignment's lot: its shipments ('01' and '05')
    // less the rest of its movements of the lot; 0 without movements.
    double SaldoConsignacaoLote(int IdConsignacao, const QString& CodProd, const QString& CodLote);

private:
    TSQLConnection* conexao_;
};
