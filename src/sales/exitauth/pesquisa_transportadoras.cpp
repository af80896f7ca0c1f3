#include "sales/exitauth/pesquisa_transportadoras.h"

#include "core/db/sql_query.h"

QList<TTransportadoraPesquisada> TPesquisaTransportadoras::Pesquisar(const QString& Texto) const
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT NOME, CODTRANSPT, PLACA, CGCCPF, INSCEST FROM TRANSPT WHERE NOME LIKE :NOME "
                              "ORDER BY NOME");
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Texto + QLatin1Char('%'));
    q.Open();
    QList<TTransportadoraPesquisada> encontradas;
    for (; !q.Eof(); q.Next())
        encontradas << TTransportadoraPesquisada{
            q.FieldByName(QStringLiteral("NOME")).AsString(), q.FieldByName(QStringLiteral("CODTRANSPT")).AsString(),
            q.FieldByName(QStringLiteral("PLACA")).AsString(), q.FieldByName(QStringLiteral("CGCCPF")).AsString(),
            q.FieldByName(QStringLiteral("INSCEST")).AsString()};
    return encontradas;
}
