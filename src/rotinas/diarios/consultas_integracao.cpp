/*
 * Opens a select for one record of a table named at run time, building the condition from the key
 * columns and binding their values as parameters.
 */
#include "rotinas/diarios/consultas_integracao.h"

#include "core/db/sql_query.h"

#include <QStringList>

void TConsultasIntegracao::AbreLinha(TSQLQuery& Query, const QString& Tabela,
                                     const QList<QPair<QString, QVariant>>& Chave)
{
    // Keys CODPROD and CODEMPRESA give "CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA". Chave
    // must hold at least one column, or the text ends in a bare WHERE.
    QStringList condicoes;
    for (const auto& [coluna, valor] : Chave)
        condicoes << coluna + QStringLiteral(" = :") + coluna;
    const QString texto =
        QStringLiteral("SELECT * FROM ") + Tabela + QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    Query.Close();
    // The same text keeps the statement the query already prepared.
    if (Query.SQL().size() != 1 || Query.SQL().constFirst() != texto)
        Query.SQL() = QStringList{texto};
    for (const auto& [coluna, valor] : Chave) {
        if (valor.typeId() == QMetaType::Int)
            Query.ParamByName(coluna).SetAsInteger(valor.toInt());
        else
            Query.ParamByName(coluna).SetAsString(valor.toString());
    }
    Query.Open();
}
