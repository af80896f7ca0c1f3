/*
 * Looks a receivable movement's type up in a fixed table for its description and balance sign; an
 * unknown type gets a fallback text and a blank sign.
 */
#include "model/pagamentos/titulos/movirec.h"

namespace {

struct TipoMovReceber {
    const char* codigo;
    const char* descricao;
    char sinal;
};

const TipoMovReceber kTiposMovReceber[] = {
    {"01", "Entrada Docto.", 'D'}, {"02", "Transferencia", ' '}, {"03", "Protesto", ' '},
    {"04", "Liq. Total", 'C'},     {"05", "Liq. Parcial", 'C'},  {"06", "Prorrogacao", 'D'},
    {"07", "Cancelamento", 'C'},   {"08", "Estorno Liq.", 'D'},  {"09", "Devolução", ' '},
};

const TipoMovReceber* tipoMovReceber(const QString& TipoMov)
{
    for (const auto& t : kTiposMovReceber)
        if (TipoMov == QLatin1String(t.codigo))
            return &t;
    return nullptr;
}

}  // namespace

QString DescricaoTipoMovReceber(const QString& TipoMov)
{
    const auto* t = tipoMovReceber(TipoMov);
    const QString descricao = t ? QString::fromUtf8(t->descricao) : QStringLiteral("Indefinido ???");
    // Padding counts characters, so the text is decoded from UTF-8 first: "Devolução" has 9
    // characters and gets 5 blanks, though it takes 11 bytes.
    return descricao.leftJustified(14, QLatin1Char(' '));
}

QChar SinalTipoMovReceber(const QString& TipoMov)
{
    // "00" has no row in the table, so it is answered before the lookup, which would give a blank.
    if (TipoMov == QLatin1String("00"))
        return QLatin1Char('C');
    const auto* t = tipoMovReceber(TipoMov);
    return QLatin1Char(t ? t->sinal : ' ');
}
