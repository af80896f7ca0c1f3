#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <QStringList>

class TSQLConnection;

// The layout walk of the several-orders screen over the invoice layout:
// prints the invoices of the lists, the i-th with the i-th series. A
// reprint counts the term's due dates from the invoice's issue, so that it
// repeats what was printed then; a billing counts them from today.
struct TImpressaoFormularioNfVarPed
    : FuncaoRegistrada<void(const QString& CodEmpresa, const QStringList& Notas, const QStringList& Series,
                            bool Preview, bool Reimpressao)> {};
// Prints invoices on pre-printed forms as one job: through the invoice print
// module when the billing parameters ask for the newer print, else by the
// layout walk above (unregistered: "Rotina não implementada!").
void PImprimeNotasFormulario(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Notas,
                             const QStringList& Series, bool Preview, bool Reimpressao = false);
