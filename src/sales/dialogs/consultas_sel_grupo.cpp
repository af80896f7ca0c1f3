#include "sales/dialogs/consultas_sel_grupo.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace consultasSelGrupo {

namespace {

QList<QPair<QString, QString>> pares(const QList<QVariantHash>& Linhas, const QString& Codigo)
{
    QList<QPair<QString, QString>> lista;
    for (const QVariantHash& l : Linhas)
        lista.append({db::TextoDaLinha(l, Codigo).trimmed(), db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed()});
    return lista;
}

}  // namespace

QList<QPair<QString, QString>> Grupos(TSQLConnection* Conexao)
{
    return pares(db::TodasLinhas(Conexao, u"SELECT CODGRUPO, DESCRICAO FROM GRUPROD ORDER BY CODGRUPO"_s),
                 u"CODGRUPO"_s);
}

QList<QPair<QString, QString>> SubGrupos(TSQLConnection* Conexao, const QString& CodGrupo)
{
    return pares(db::TodasLinhas(Conexao,
                                 u"SELECT CODSUBGRUPO, DESCRICAO FROM SUBGRUP WHERE CODGRUPO = :CODGRUPO "
                                 "ORDER BY CODSUBGRUPO"_s,
                                 {{u"CODGRUPO"_s, CodGrupo}}),
                 u"CODSUBGRUPO"_s);
}

}  // namespace consultasSelGrupo
