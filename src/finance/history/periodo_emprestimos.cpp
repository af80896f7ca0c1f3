/*
 * Checks a date of the period as the user leaves its field: blank text takes a far-off limit,
 * other text is completed and parsed, and the result is compared with the other field. A refusal
 * returns empty text with a warning.
 */
#include "finance/history/periodo_emprestimos.h"

#include "core/datas/rotinas_data.h"

using namespace Qt::Literals::StringLiterals;

bool DataPeriodoVazia(const QString& Texto)
{
    for (const QChar c : Texto)
        if (c != u'/' && c != u'_' && !c.isSpace())
            return false;
    return true;
}

QDate DataDoPeriodo(const QString& Texto)
{
    return QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
}

TSaidaDataPeriodo FSaidaDataPeriodo(const QString& Texto, const QString& Outro, bool Inicial)
{
    TSaidaDataPeriodo saida;
    if (DataPeriodoVazia(Texto)) {
        saida.Texto = Inicial ? u"01/01/1901"_s : u"01/01/2999"_s;
    } else {
        QString mascarado = Texto;
        // Unfilled places of the mask become blanks before the text is completed.
        mascarado.replace(u'_', u' ');
        saida.Texto = FCompletaData(mascarado);
        if (!DataDoPeriodo(saida.Texto).isValid())
            return {{}, u"Data Inválida !"_s};
    }
    const QDate data = DataDoPeriodo(saida.Texto);
    const QDate outra = DataDoPeriodo(Outro);
    // Equal dates are accepted, and a blank or unreadable other field skips the comparison.
    if (outra.isValid()) {
        if (Inicial && data > outra)
            return {{}, u"A Data Inicial não pode ser maior que a final !"_s};
        if (!Inicial && data < outra)
            return {{}, u"Data Final não pode ser menor que a inicial !"_s};
    }
    return saida;
}
