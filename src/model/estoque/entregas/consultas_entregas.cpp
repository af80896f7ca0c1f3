/*
 * Answers lookups on the delivery tables and on any named table, each through its own query on
 * conexao_. Values are bound as parameters, while table and column names pass through db::nomeSql
 * into the statement text.
 */
#include "model/estoque/entregas/consultas_entregas.h"

#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "model/estoque/entregas/entregai_dao.h"

bool TConsultasEntregas::ExisteItemEmAndamentoDocumento(const QString& CodEmpresa, const QString& Tipo,
                                                        const QString& Documento)
{
    TSQLQuery q(conexao_);
    // One row is enough to prove existence; the join matches the branch as well as IDENTREGAC, so
    // another branch's items don't count.
    q.SQL() << QStringLiteral("SELECT FIRST 1 I.IDENTREGAI FROM ENTREGAI I INNER JOIN ENTREGAC C "
                              "ON C.IDENTREGAC = I.IDENTREGAC AND C.CODEMPRESA = I.CODEMPRESA "
                              "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.TIPO = :PTIPO "
                              "AND C.DOCUMENTO = :PDOCUMENTO AND ") + TEntregaiDAO::CondicaoEmAndamento();
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPO")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("PDOCUMENTO")).SetAsString(Documento);
    q.Open();
    return !q.IsEmpty();
}

QVariant TConsultasEntregas::BuscaCampoTabela(const QString& Tabela, const QString& CampoRetorno,
                                              const QString& CampoChave, const QVariant& ValorChave,
                                              const TCondicaoSQL& Complemento)
{
    TSQLQuery q(conexao_);
    // Complemento.Texto follows the key comparison directly, so a further condition must bring its
    // own "and", and its placeholders must be named in Parametros.
    q.SQL() << QStringLiteral("select ") + db::nomeSql(CampoRetorno) + QStringLiteral(" as Res from ")
                   + db::nomeSql(Tabela) + QStringLiteral(" where ") + db::nomeSql(CampoChave)
                   + QStringLiteral(" = :PVALORCHAVE ") + Complemento.Texto;
    q.ParamByName(QStringLiteral("PVALORCHAVE")).Value = ValorChave;
    for (const auto& [nome, valor] : Complemento.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    // No row answers the number 0, not a null value, just like a stored 0.
    if (q.IsEmpty())
        return 0;
    return q.ValorAtual(0);
}
