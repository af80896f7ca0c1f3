#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

// The header of an earlier counter order the exchange is made against.
struct TPedidoTroca {
    QString CodPedido, CodCliente, CodVendedor, CodPedidoVenda;
    QString DataPedido;  // "dd/MM/yyyy", empty without a date
    double DescontoVlr = 0, DescontoPerc = 0, Comissao = 0;
};

// A line of an earlier counter order.
struct TItemPedidoTroca {
    double PrecoUnit = 0, Quantidade = 0;
};

// The product of an exchange line.
struct TProdutoTroca {
    QString CodProd, Descricao, Ativo, ProdBloqueado, ControleSerie;
    int Grade = 0;
    double Preco = 0;
};

// An item of the exchange order, as the stock check reads it.
struct TItemOrdemTroca {
    QString CodEmpresa, CodCliente, CodProd, CodPedido;
    double Quantidade = 0;
};

// The reads of the exchange of goods inside a counter sale: earlier orders
// and their lines, products and their grids, serial numbers, and the items
// of the exchange order. Every value is bound; all run in the caller's
// transaction.
class TConsultasTrocaPDVEnc {
public:
    explicit TConsultasTrocaPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch's order of the type and number, unless voided ("X").
    std::optional<TPedidoTroca> Pedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // An exchange order already made of the earlier order (not voided).
    std::optional<TPedidoTroca> PedidoJaTrocado(const QString& CodEmpresa, const QString& TipoPedido,
                                                const QString& CodPedidoOriginal);
    // The first not-cancelled line matching every argument given (an empty
    // one is no filter).
    std::optional<TItemPedidoTroca> ItemPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodGrade, const QString& CodProd,
                                               const QString& CodCliente, const QString& CodPedido);
    // The merchandise total of the order: its lines' unit price less line
    // discount times quantity, no charges and no overall discount.
    double TotalMercadorias(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    QString NomeCliente(const QString& CodCliente);
    QString NomeVendedor(const QString& CodVendedor);
    std::optional<TProdutoTroca> Produto(const QString& CodProd);
    // What was typed resolved to an active product by the search keys of
    // the product search parameters and the variant control of the billing
    // parameters (the Enter that ended the typing); none when nothing
    // matches.
    std::optional<TProdutoTroca> LocalizaProduto(const QString& Digitado);
    // The product's grid row: its code and, with ComDescricao, GRADE's
    // description (empty when the grid has no GRADE row).
    std::optional<QPair<QString, QString>> GradeProduto(const QString& CodProd, const QString& CodGrade,
                                                        bool ComDescricao);
    // DESCSUBGRADE of the subdivisions of a grid code (type 1 first).
    QStringList Subgrades(const QString& CodGrade);
    // The grids the picker offers: the order's not-cancelled lines of the
    // product (Pedido given), else the product's grid rows (with a GRADE
    // row when ComDescricao); code and GRADE description, by code.
    QList<QPair<QString, QString>> GradesDisponiveis(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido, const QString& CodProd,
                                                     bool ComDescricao);
    // The serial went out with the order (a movement of the type for it).
    bool SerieDoPedido(const QString& NumSerie, const QString& CodEmpresa, const QString& CodProd,
                       const QString& TipoMov, const QString& CodPedido);
    // The serial is in stock: its current movement is of a type below "50".
    bool SerieEmEstoque(const QString& NumSerie, const QString& CodProd, const QString& CodEmpresa);
    // The not-cancelled items of an order, in code order.
    QList<TItemOrdemTroca> ItensOrdem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
