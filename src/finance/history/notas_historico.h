#pragma once

#include "finance/history/consultas_historico_notas.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The kind of a fiscal document by its series: an NF-e for a series that
// does not begin with an upper-case letter or begins with "D" or "U" (an
// NFC-e when its order type is "56"), an NFS-e for any other upper-case
// letter. Named "NFe", "NFCe", "NFSe"; coded 3, 2, 1 (0: none).
QString FTipoNotaSerie(const QString& Serie, const QString& TipoPedido);
int FCodigoTipoNota(const QString& Tipo);

// What the search for the invoices behind a row found.
struct TNotasDocumento {
    // Number, series and kind code of the invoice chosen: the one of the
    // wanted kind (the last one when none is of it), or the last one
    // without a wanted kind; without any, the number is the document code.
    QString Numero, Serie;
    int CodigoTipo = 0;
    // Every invoice in the order found, without a wanted kind.
    QStringList Tipos, Numeros, Series;
};

// The walk over the invoices found (see TNotasDocumento); false when none.
bool FPercorreNotas(const QList<TNotaEncontrada>& Notas, const QString& TipoDesejado, TNotasDocumento& Resultado);

// The invoices behind a row of the receivables page (DeVencimentos: the
// receivable of that document, emission and branch, through its origin
// document, in up to three searches) or of the invoices page (the invoice
// of Numero and Serie). False, with the document as the number, when none
// is found, or at once when both Documento and Numero are blank.
bool FBuscaNotasDocumento(TConsultasHistoricoNotas& Consultas, const QString& CodCliente, const QString& CodEmpresa,
                          const QString& Documento, const QDate& Emissao, bool DeVencimentos,
                          const QString& TipoDesejado, const QString& Numero, const QString& Serie,
                          TNotasDocumento& Resultado);
