#pragma once

#include <QDateTime>
#include <QString>

class TSQLConnection;

// What the DAV checks ask across the orders and their invoices. Statements
// run on the connection given, in its transaction; every value goes in
// trimmed and failures pass unchanged.
class TConsultasDav {
public:
    explicit TConsultasDav(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether an order made from the customer's quote of that branch and
    // code has an invoice.
    bool OrcamentoFaturado(const QString& Codempresa, const QString& Codorc, const QString& Codcliente);

    // TIPODAV and DTVALIDADEDOCTO of the order; false when there is no such
    // order.
    bool TipoEValidadeDAV(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                          QString& TipoDav, QDateTime& Validade);
    // The branch, type and code the "51" order was imported from; false when
    // there is no such order.
    bool PedidoImportado(const QString& Codempresa, const QString& Codpedido, QString& EmpresaImportado,
                         QString& TipoImportado, QString& PedidoImportado);

private:
    TSQLConnection* conexao_;
};
