#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TCustomConnection;
struct TNotaContingencia;
struct TNotaPendenteSefaz;

// The NF-e dialogs' reads of the invoices with their NF-e complements (and
// customers) that still wait on the authority, in the caller's transaction.
class TConsultasNFePendentes {
public:
    explicit TConsultasNFePendentes(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The branch's invoices issued in EPEC contingency and not yet sent
    // (COMPLNFE.STATUS "T"), by number.
    QList<TNotaContingencia> NotasEmContingencia(const QString& CodEmpresa);
    // The branch's invoices issued between the two days whose NF-e has no
    // final answer (or was replaced in SVC contingency and is not
    // cancelled), by number, each with its customer and the status's name.
    QList<TNotaPendenteSefaz> NotasPendentes(const QDateTime& Inicio, const QDateTime& Fim, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
