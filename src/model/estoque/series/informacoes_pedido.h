#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One document item handed to the serial reservation: the branch, the
// document whose serials count as the item's own (its type and code), the
// own order when the document is an imported one, the product, the item id
// (0 when there is none) and the quantity.
struct TInformacoesProduto {
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
    QString TipoPedidoProprio;
    QString CodPedidoProprio;
    QString CodProduto;
    int IdItem = 0;
    int Quantidade = 0;
};

// One document of a group whose serials count as one item's own.
class TInformacoesPedido {
public:
    QString CodEmpresa;
    QString TipoPedido;
    QString CodPedido;
};

// The documents of a group, asked by branch and order type.
class TColecaoInformacoesPedido {
public:
    void Adiciona(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool Vazia() const { return pedidos_.isEmpty(); }
    // Each distinct value once, in the order first seen.
    QStringList Empresas() const;
    QStringList TiposPedido(const QString& CodEmpresa) const;
    QStringList Pedidos(const QString& CodEmpresa, const QString& TipoPedido) const;

private:
    QList<TInformacoesPedido> pedidos_;
};
