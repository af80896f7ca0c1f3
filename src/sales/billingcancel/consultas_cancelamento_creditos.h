#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TSQLConnection;

// A cheque of another issuer kept for the document (PRETERC).
struct TChequeCancelamento {
    QString CodEmpresa, CodBanco, CodAgen, Conta, NumCheque;
    QString NumDocOrigPed, Lancado;
    QDateTime DtEmissao;
};

// The billing cancellation's reads of the cheques a sale received. Each runs
// a statement of its own in the caller's transaction.
class TConsultasCancelamentoCreditos {
public:
    // The branch's cheques kept under that document (NUMDOCORIG), in the
    // database's order.
    static QList<TChequeCancelamento> ChequesDoDocumento(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                         const QString& NumDocOrig);
};
