#pragma once

// The entry invoices (NFENTRC, with their supplier) of one supplier invoice
// number, on the connection given (not owned), in its transaction; database
// errors reach the caller.

#include "invoicing/documents/nota_mesmo_numero.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

class TConsultasNotasMesmoNumero {
public:
    explicit TConsultasNotasMesmoNumero(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The branch's entries whose supplier number is one of the candidates
    // (or begins with a blank) and equals Numero once trimmed and
    // zero-filled to 10, of the supplier when CodFornec is given; in the
    // order read.
    QList<TNotaMesmoNumero> NotasDoNumero(const QString& CodEmpresa, const QString& Numero,
                                          const QStringList& Candidatos, const std::optional<QString>& CodFornec);

private:
    TSQLConnection* conexao_;
};
