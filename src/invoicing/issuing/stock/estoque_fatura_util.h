#pragma once

#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"

#include <QString>

// What the stock room's files share.
namespace estoqueFatura {

inline const QString& gradeNenhuma()
{
    static const QString g = QStringLiteral("0000");
    return g;
}

inline bool sim(const QString& Valor) { return Valor == QLatin1String("S"); }

// The operation of the form (its own read), else the entry form's.
inline const TCdoperc* operacao(TMotorFatura& m) { return m.CdOperc() ? m.CdOperc() : m.Entrada().CdOperc(); }

}  // namespace estoqueFatura
