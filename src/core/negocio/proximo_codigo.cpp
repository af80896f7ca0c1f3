/*
 * Parses the highest code as a 64-bit integer and fills the next one with zeros.
 */
#include "core/negocio/proximo_codigo.h"

#include "core/texto/preenchimento.h"

TProximoCodigo TProximoCodigo::DoMaior(const QString& Maior, int Largura)
{
    const QString maior = Maior.trimmed();
    // Blank text counts as an empty table, so it is tested before the number conversion, which
    // would refuse it.
    if (maior.isEmpty())
        return {FStrZero(QStringLiteral("1"), Largura), {}};
    bool numero = false;
    const qlonglong valor = maior.toLongLong(&numero);
    if (!numero)
        return {{},
                QStringLiteral(u"Não foi possível propor o próximo código: o maior código cadastrado (%1) não é "
                               u"numérico.")
                    .arg(maior)};
    return {FStrZero(QString::number(valor + 1), Largura), {}};
}
