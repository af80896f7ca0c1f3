/*
 * Builds the tax sentence piece by piece, choosing each separator by what is already written and
 * what still follows.
 */
#include "model/impostos/tributos/trib_aproximados.h"

#include "core/texto/formato_br.h"

namespace tributosAproximados {

QString Texto(double Federal, double Estadual, double Municipal, const QString& Fonte, const QString& Chave)
{
    // Two decimals and no currency sign: the first amount gets its "R$" from the prefix added at
    // the end, the later ones from their separators.
    const auto valor = [](double Valor) { return formatoBR::numero(Valor, 2); };
    QString texto;
    if (Federal > 0)
        texto = valor(Federal) + QStringLiteral(" Federal");
    // The state amount takes a comma only when a municipal one follows. Amounts 10, 5 and 2 read
    // "10 Federal, R$ 5 Estadual e R$ 2 Municipal" (decimals left out); without the municipal one,
    // "10 Federal e R$ 5 Estadual".
    if (Estadual > 0) {
        if (texto.isEmpty())
            texto = valor(Estadual) + QStringLiteral(" Estadual");
        else if (Municipal > 0)
            texto += QStringLiteral(", R$ ") + valor(Estadual) + QStringLiteral(" Estadual");
        else
            texto += QStringLiteral(" e R$ ") + valor(Estadual) + QStringLiteral(" Estadual");
    }
    if (Municipal > 0) {
        if (texto.isEmpty())
            texto = valor(Municipal) + QStringLiteral(" Municipal");
        else
            texto += QStringLiteral(" e R$ ") + valor(Municipal) + QStringLiteral(" Municipal");
    }
    if (texto.isEmpty())
        return {};
    return QStringLiteral(" Trib. aprox.: R$ ") + texto + QStringLiteral(" Fonte: ") + Fonte + QLatin1Char(' ') + Chave;
}

}  // namespace tributosAproximados
