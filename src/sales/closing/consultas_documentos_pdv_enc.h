#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// What the receivable documents of the closing read: the receivables of
// the sale the generator settled at once. Reads only, on the closing's
// connection (inside its transaction).
class TConsultasDocumentosPDVEnc {
public:
    explicit TConsultasDocumentosPDVEnc(TSQLConnection* Conexao) : conexao_(Conexao) {}

    struct TDocumentoQuitado {
        double ValorDocto = 0;  // value less discount
        QString CodDocto;
    };
    // The settled receivables (Situacao "2") of the reference, by CodDocto.
    QList<TDocumentoQuitado> DocumentosQuitados(const QString& CodEmpresa, const QString& NumDocOrig);

private:
    TSQLConnection* conexao_;
};
