#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// The transport topic's reads that join several tables, on the connection
// given (not owned), in whatever transaction it holds.
class TConsultasTransporteFatura {
public:
    explicit TConsultasTransporteFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The state of the vehicle's city, as stored; empty when the plate
    // names no vehicle.
    QString EstadoDoVeiculo(const QString& Placa);

    // The order's items of fuel products: those whose product is of one of
    // the fuel groups. How many of the order type's there are; the product
    // codes of them all.
    int ContaItensCombustivel(const QString& CodPedido, const QString& CodEmpresa, const QString& TipoPedido,
                              const QStringList& GruposCombustivel);
    QStringList ProdutosCombustivel(const QString& CodPedido, const QString& CodEmpresa,
                                    const QStringList& GruposCombustivel);
    // The grade of each of the order's items of those products.
    QStringList GradesDosProdutos(const QStringList& Produtos, const QString& CodPedido, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
