/*
 * Builds the cash-account query, with an optional debit filter, and returns its rows as structs.
 */
#include "registers/operations/consultas_operacoes_nfe.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace operacoes {

QList<TContaCaixaOperacao> TConsultasOperacoesNfe::ContasCaixa(bool SomenteDebito)
{
    // Each underscore matches exactly one character, so shorter and longer codes drop out.
    QString sql = u"SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE CONTACX LIKE '_______'"_s;
    if (SomenteDebito)
        sql += u" AND DC = :DC"_s;
    sql += u" ORDER BY DESCRICAO"_s;
    db::ValoresSql valores;
    // Bound under the same condition that added :DC to the text, keeping parameters and values
    // paired.
    if (SomenteDebito)
        valores << qMakePair(u"DC"_s, QVariant(u"D"_s));
    QList<TContaCaixaOperacao> contas;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores))
        contas << TContaCaixaOperacao{db::TextoDaLinha(l, u"CONTACX"_s), db::TextoDaLinha(l, u"DESCRICAO"_s)};
    return contas;
}

}  // namespace operacoes
