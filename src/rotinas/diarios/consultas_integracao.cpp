#include "rotinas/diarios/consultas_integracao.h"

#include "core/db/sql_query.h"

#include <QStringList>

void TConsultasIntegracao::AbreLinha(TSQLQuery& Query, const QString& Tabela,
                                     const QList<QPair<QString, QVariant>>& Chave)
{
    QStringList condicoes;
    for (const auto& [coluna, valor] : Chave)
        condicoes << coluna + QStringLiteral(" = :") + coluna;
    Query.SQL() << QStringLiteral("SELECT * FROM ") + Tabela + QStringLiteral(" WHERE ")
                       + condicoes.join(QStringLiteral(" AND "));
    for (const auto& [coluna, valor] : Chave) {
        if (valor.typeId() == QMetaType::Int)
            Query.ParamByName(coluna).SetAsInteger(valor.toInt());
        else
            Query.ParamByName(coluna).SetAsString(valor.toString());
    }
    Query.Open();
}
