#include "params/operacoes_usuario.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/sessao/sessao_atual.h"

#include <QStringList>

namespace parametros {

void FFiltroOperacoesUsuario(TSQLConnection* Conexao, QString& Filtro)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select CodOper From CdOperC_CadUsua Where Usuario = :PUsuario");
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(sessaoAtual::nomeUsuario());
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << db::literalSql(q.FieldByName(QStringLiteral("CODOPER")).AsString());
    Filtro = codigos.isEmpty() ? QString()
                               : QStringLiteral(" And CdOperC.CodOper In (") + codigos.join(QLatin1Char(','))
                                     + QLatin1Char(')');
}

}  // namespace parametros
