#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <optional>

class TCustomConnection;

// The reads of the exchange receipt and listings: the exchange's branch
// with its city, the cash paid out for an exchange, the invoice of a
// coupon, the receivables abated of an origin document and whether the
// exchange gave a credit. Each on the caller's connection, values bound.
class TConsultasTrocasImpressao {
public:
    // NOMEEMPRESA, CGC, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, ESTADO and
    // CIDADE (the city's name) of the branch; empty when there is none.
    static QVariantHash Filial(TCustomConnection* Conexao, const QString& CodEmpresa);
    // The sum of MOVIMEN.VALORMOV of the cash rows whose history names the
    // exchange ("nº " and its number); nothing when there is no such row.
    static std::optional<double> SaidaCaixa(TCustomConnection* Conexao, const QString& IdTroca);
    // TIPOPEDIDO, SERIE and NUMNF joined of the first invoice of the coupon
    // CodPedido that has a receivable of its branch, issue date and
    // customer; empty when none.
    static QString NotaDoCupom(TCustomConnection* Conexao, const QString& CodPedido);
    // The receivables of that reference still open or partly paid
    // (SITUACAO 1 or 6) with an abated value: VALORORIGABATIMENTO summed
    // less VALORDOCTO summed; nothing when there is no such row.
    static std::optional<double> ValorAbatido(TCustomConnection* Conexao, const QString& Referencia);
    // Every receivable of that reference with an abated value, whatever its
    // situation: CODDOCTO, TIPODOCTO, VALORORIGABATIMENTO, VALORDOCTO.
    static QList<QVariantHash> DocumentosAbatidos(TCustomConnection* Conexao, const QString& Referencia);
    // Whether a CREDITOS row exists of that branch, document and customer.
    static bool GerouCredito(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& IdTroca,
                             const QString& CodCliente);
};
