#pragma once

#include <QDate>
#include <QString>
#include <optional>

class TCustomConnection;
class TSQLQuery;

// The invoicing look-ups' reads over several tables (orders, invoices and
// their NF-e links and complements, customers), in the caller's
// transaction.
class TConsultasPesquisasFaturamento {
public:
    explicit TConsultasPesquisasFaturamento(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether an order of the invoice is also linked to another invoice of
    // the branch that has an NF-e complement.
    bool PossuiNFeVinculada(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);

    // The order search of the entry form: opens on Query (of this object's connection) the branch's orders of
    // type "51" not brought from another system, dated between the two
    // days, with their customer's name and their invoice not cancelled
    // (CODEMPRESA, CODPEDIDO, DATAPEDIDO, CODCLIENTE, NOME, TOTALPEDIDO,
    // FATURADO, NUMNF, SERIE), by code; only the billed ones or only those
    // not billed when Faturados says so, only the customer's when given,
    // and only those whose invoice number contains NumNf when given.
    void AbrePedidos(TSQLQuery& Query, const QString& CodEmpresa, std::optional<bool> Faturados,
                     const QString& CodCliente, const QString& NumNf, const QDate& Inicio, const QDate& Fim);

private:
    TCustomConnection* conexao_;
};
