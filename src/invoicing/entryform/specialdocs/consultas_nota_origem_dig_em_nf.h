#pragma once

#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The reads of the invoice a complement or a return names that join
// several tables: its customer with the name, and its item of a product.
// Each runs on the connection given (the form's), in whatever transaction
// it holds, and only answers what it read; the callers decide.
class TConsultasNotaOrigemDigEmNf {
public:
    explicit TConsultasNotaOrigemDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // CODCLIENTE and the customer's NOME (as read) of the invoice; none
    // without the invoice.
    std::optional<QPair<QString, QString>> ClienteDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                         const QString& Serie);
    // Opens Query (text replaced) on every column of the first item of the
    // product in the customer's invoice.
    void AbreItemDoProdutoNaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                 const QString& Serie, const QString& CodCliente, const QString& CodProd);

private:
    TSQLConnection* conexao_;
};
