#pragma once

#include <QList>
#include <QString>

class TMotorPDVEnc;

// One cash amount of the part of the receivables paid at once.
struct TValoresCaixa {
    QString ContaCx;
    double Valor = 0;
    QString Historico;  // at most 50 characters
};
using TColValoresCaixa = QList<TValoresCaixa>;

// The receivable documents of the closing: the payment conditions filled
// for the receivables page (goods, and freight apart), each convênio entry
// and the financing, handed to the condition generator; and the cash
// amounts of the receivables paid at once.
class TDocumentosPDVEnc {
public:
    explicit TDocumentosPDVEnc(TMotorPDVEnc& Motor);
    ~TDocumentosPDVEnc();

    // Tipo 0 receivables, 1 convênio entry Indice, 2 financing; the branch
    // and reference the generator wrote them under. Raises on failure.
    void PGeraDocumentos(int Tipo, QString& CodEmpresa, QString& NumDocOrig, int Indice = 0);
    TColValoresCaixa FMontaValoresCaixa();

private:
    TMotorPDVEnc& m_;
};
