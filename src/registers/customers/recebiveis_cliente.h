#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QString>
#include <memory>

class TCustomConnection;
class TSQLQuery;

// The customer's receivables as the register asks about them: the
// receivable movements (MoviRec), by which a deletion learns whether the
// customer has any, and the overdue figures (QMaiorAtraso). Works on the
// caller's connection (not owned).
class TRecebiveisCliente {
public:
    explicit TRecebiveisCliente(TCustomConnection* Conexao);
    ~TRecebiveisCliente();

    // Reopens MoviRec over the non-blank arguments, ordered by Ordem (when
    // not blank); true when it gives a row.
    bool FMontaSqlMoviRec(const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente,
                          const QString& TipoMov, const QString& Ordem);
    TSQLQuery& MoviRec() { return *moviRec_; }

    // The overdue figures of the customer in the branch (blank: any).
    QList<TAtrasoCliente> PMontaSQLMaiorAtraso(const QString& CodEmpresa, const QString& CodCliente);
    // The overdue documents whose delay is exactly Dias days.
    QList<TDocumentoAtraso> PMontaSQLDocAtraso(const QString& CodEmpresa, const QString& CodCliente, double Dias);

private:
    TConsultasClientes consultas_;
    std::unique_ptr<TSQLQuery> moviRec_;
};
