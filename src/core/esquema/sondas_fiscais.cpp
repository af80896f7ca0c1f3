#include "core/esquema/sondas_fiscais.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

namespace sondasFiscais {

namespace {

// Columns of the table in the catalogue, of that name only when Campo is
// given.
int colunas(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo = {})
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Count(*) As Total From Rdb$Relation_Fields Where Rdb$Relation_Name = :PTabela");
    if (!Campo.isNull())
        q.SQL() << QStringLiteral("And Rdb$Field_Name = :PCampo");
    q.ParamByName(QStringLiteral("PTabela")).SetAsString(Tabela.toUpper());
    if (!Campo.isNull())
        q.ParamByName(QStringLiteral("PCampo")).SetAsString(Campo.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}

}  // namespace

bool FExisteTabela(TCustomConnection* Conexao, const QString& Tabela)
{
    return colunas(Conexao, Tabela) > 0;
}

bool FExisteCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    return colunas(Conexao, Tabela, Campo.isNull() ? QStringLiteral("") : Campo) > 0;
}

bool FCFOPDevolucao(const QString& CFOP)
{
    static const QString devolucoes = QStringLiteral(
        "1202|1203|1204|1208|1209|1411|1503|1504|1505|1506|1553|1660|1661|1662|1918|1919|2201|2202|2203|2204|2208|"
        "2209|2410|2411|2503|2504|2505|2506|2553|2660|2661|2662|2918|2919|3201|3202|3211|3503|3553|5201|5202|5208|"
        "5209|5210|5410|5411|5412|5413|5503|5553|5555|5556|5660|5661|5662|5918|5919|6201|6202|6208|6209|6210|6410|"
        "6411|6412|6413|6503|6553|6555|6556|6660|6661|6662|6918|6919|7201|7202|7210|7211|7553|7556");
    return !CFOP.isEmpty() && devolucoes.contains(CFOP);
}

void PRetornaTipoCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo, QString& Tipo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(
        "SELECT R.RDB$FIELD_NAME AS CAMPO,\n"
        "  CASE F.RDB$FIELD_TYPE\n"
        "    WHEN 261 THEN 'BLOB' WHEN 14 THEN 'CHAR' WHEN 40 THEN 'CSTRING' WHEN 11 THEN 'D_FLOAT'\n"
        "    WHEN 27 THEN 'DOUBLE' WHEN 10 THEN 'FLOAT' WHEN 16 THEN 'INT64' WHEN 8 THEN 'INTEGER'\n"
        "    WHEN 9 THEN 'QUAD' WHEN 7 THEN 'SMALLINT' WHEN 12 THEN 'DATE' WHEN 13 THEN 'TIME'\n"
        "    WHEN 35 THEN 'TIMESTAMP' WHEN 37 THEN 'VARCHAR' ELSE 'UNKNOWN' END AS FIELD_TYPE\n"
        "FROM RDB$RELATION_FIELDS R\n"
        "LEFT JOIN RDB$FIELDS F ON R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME\n"
        "WHERE R.RDB$RELATION_NAME = :pTabela AND R.RDB$FIELD_NAME = :pCampo");
    q.ParamByName(QStringLiteral("pTabela")).SetAsString(Tabela.toUpper());
    q.ParamByName(QStringLiteral("pCampo")).SetAsString(Campo.toUpper());
    q.Open();
    Tipo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FIELD_TYPE")).AsString().trimmed();
}

QString FMontaSelectCampo(const QString& Campo, const QString& Tabela, const TCondicaoSQL& Where)
{
    return ComCondicao(QStringLiteral("SELECT %1 FROM %2").arg(db::nomeSql(Campo), db::nomeSql(Tabela)), Where);
}

void PRetornaValorCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao, QString& Valor,
                        const TCondicaoSQL& Where)
{
    try {
        TSQLQuery q(Conexao);
        q.SQL() << FMontaSelectCampo(Campo, Tabela, Where);
        for (const auto& [nome, valor] : Where.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        Valor = q.IsEmpty() ? QString() : q.FieldByName(Campo).AsString();
    } catch (const EMovanta& e) {
        throw Exception(e.Message());
    }
}

}  // namespace sondasFiscais
