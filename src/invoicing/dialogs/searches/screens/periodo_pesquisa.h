#pragma once

#include "core/validacoes/validacoes.h"

#include <QLineEdit>

// The period of the invoicing lookups, typed in two masked date edits.
namespace periodoPesquisa {

// Whether a masked date edit holds no digit.
inline bool DataEmBranco(const QLineEdit* Data) { return QString(Data->text()).remove(u'/').trimmed().isEmpty(); }

// The check of the period when Sai is left (or before a search): an empty
// start becomes 01/01/1950 and an empty end 01/01/2999. With SoPreenchida
// an edit found empty passes at once; otherwise both dates are then checked
// as a period. A refusal is shown and Sai focused.
inline bool Verifica(QLineEdit* Ini, QLineEdit* Fim, QLineEdit* Sai, const QString& RotuloIni,
                     const QString& RotuloFim, bool SoPreenchida)
{
    const bool vazia = DataEmBranco(Sai);
    if (DataEmBranco(Ini) && (!SoPreenchida || Sai == Ini))
        Ini->setText(QStringLiteral("01/01/1950"));
    if (DataEmBranco(Fim) && (!SoPreenchida || Sai == Fim))
        Fim->setText(QStringLiteral("01/01/2999"));
    if (SoPreenchida && vazia)
        return true;
    QString ini = Ini->text();
    QString fim = Fim->text();
    const bool ok = FValidaPeriodo(ini, fim, true, true, RotuloIni, RotuloFim,
                                   Sai == Ini ? QStringLiteral("Ini") : QStringLiteral("Fim"), Ini, Fim);
    Ini->setText(ini);
    Fim->setText(fim);
    if (!ok)
        Sai->setFocus();
    return ok;
}

}  // namespace periodoPesquisa
