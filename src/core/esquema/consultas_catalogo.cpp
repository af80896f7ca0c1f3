/*
 * Answers questions about generators, columns, tables, procedures and the server from Firebird's
 * system tables, and builds the statements that change or fill columns. Some methods run a query
 * and return its value; the Sql... methods only return text; the Prepara... methods fill a query
 * that the caller then binds or opens. ExecutaAlteracao runs a finished text and can bind the
 * PADRAO parameter that SqlPreencheNulos leaves in it. The builders for ALTER TABLE, INSERT and
 * UPDATE insert names as given, so checking them is up to the caller.
 */
#include "core/esquema/consultas_catalogo.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"

namespace {

// Runs a generator statement that returns no rows. Such statements cannot bind a name, so the
// three callers pass it through db::nomeSql before building the text.
void executarNoGerador(TCustomConnection* Conexao, const QString& Sql)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << Sql;
    q.ExecSQL();
}

}  // namespace

bool TConsultasCatalogo::ExisteGerador(TCustomConnection* Conexao, const QString& Nome)
{
    TQueryBdeDbExpress q(Conexao);
    q.SQL() << QStringLiteral("Select Count(1) Existe From RDB$Generators Where RDB$Generator_Name = :Verificacao");
    // Unquoted names are stored in upper case, so the search value must be too. The blank padding
    // of the stored name does not affect the comparison.
    q.ParamByName(QStringLiteral("Verificacao")).SetAsString(Nome.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("Existe")).AsInteger() > 0;
}

// Moves the generator by Incremento and returns the new value: at 41, an increment of 1 returns 42
// and one of 0 just reads 41. The move is outside transaction control, so a rollback does not undo
// it.
int TConsultasCatalogo::ValorGerador(TCustomConnection* Conexao, const QString& Nome, int Incremento)
{
    TQueryBdeDbExpress q(Conexao);
    // RDB$DATABASE has exactly one row, so Gen_Id is evaluated once; over a table with more rows
    // the increment would be applied for each of them.
    q.SQL() << QStringLiteral("Select Gen_Id(%1,%2) As Valor From Rdb$DataBase").arg(db::nomeSql(Nome)).arg(Incremento);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("Valor")).AsInteger();
}

void TConsultasCatalogo::CriaGerador(TCustomConnection* Conexao, const QString& Nome)
{
    executarNoGerador(Conexao, QStringLiteral("Create Generator ") + db::nomeSql(Nome));
}

void TConsultasCatalogo::ExcluiGerador(TCustomConnection* Conexao, const QString& Nome)
{
    executarNoGerador(Conexao, QStringLiteral("Drop Generator ") + db::nomeSql(Nome));
}

void TConsultasCatalogo::AjustaGerador(TCustomConnection* Conexao, const QString& Nome, int Valor)
{
    // Valor becomes the current value, not the next one: after setting 100, an increment of 1
    // returns 101.
    executarNoGerador(Conexao, QStringLiteral("SET GENERATOR %1 TO %2").arg(db::nomeSql(Nome)).arg(Valor));
}

int TConsultasCatalogo::ValorGeradorSql(TSQLConnection* Conexao, const QString& Nome, bool SomenteLer)
{
    TSQLQuery q(Conexao);
    return ValorGeradorSql(q, Nome, SomenteLer);
}

// Works on the caller's query, replacing its SQL and closing any result it had open, so one query
// object can serve many calls. The overload above does the same with a query of its own.
int TConsultasCatalogo::ValorGeradorSql(TSQLQuery& Query, const QString& Nome, bool SomenteLer)
{
    // An increment of 0 reads without changing anything; 1 takes the next value, which is then
    // used up even if the caller discards it.
    const QString texto = QStringLiteral("SELECT GEN_ID(") + db::nomeSql(Nome) + QStringLiteral(", ")
                          + (SomenteLer ? QStringLiteral("0") : QStringLiteral("1"))
                          + QStringLiteral(") AS VALOR FROM RDB$DATABASE ");
    // Closed before the text is touched, so that Open runs the statement again and GEN_ID gives a
    // fresh value instead of the previous result.
    Query.Close();
    // The text is assigned only when it differs, so repeated calls for the same generator and mode
    // leave the statement as it is.
    if (Query.SQL() != QStringList{texto})
        Query.SQL() = QStringList{texto};
    Query.Open();
    const int valor = Query.IsEmpty() ? 0 : Query.FieldByName(QStringLiteral("VALOR")).AsInteger();
    Query.Close();
    return valor;
}

bool TConsultasCatalogo::ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("select count(*) qtd from rdb$relation_fields where rdb$field_name = :CAMPO "
                              "and rdb$relation_name = :TABELA");
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(Campo.toUpper());
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0;
}

// Reads the column's own flag, which is 1 for NOT NULL. A NOT NULL that comes from the column's
// domain is stored in RDB$FIELDS and does not show here.
int TConsultasCatalogo::FlagNuloCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral(" SELECT RDB$NULL_FLAG               FROM RDB$RELATION_FIELDS        "
                              "WHERE (RDB$FIELD_NAME = :CAMPO)        AND (RDB$RELATION_NAME = :TABELA) ");
    q.ParamByName(QStringLiteral("CAMPO")).SetAsString(Campo.toUpper());
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    q.Open();
    // A missing column also gives 0, so 0 alone does not prove that the column exists; ExisteCampo
    // tells the two apart.
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

QStringList TConsultasCatalogo::CamposDaTabela(TSQLConnection* Conexao, const QString& Tabela)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
                              "ORDER BY RDB$FIELD_POSITION");
    // Tabela is bound as given, unlike in the neighbouring lookups, so it must already be in the
    // catalogue's case. A name that matches nothing gives an empty list.
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela);
    q.Open();
    QStringList campos;
    for (; !q.Eof(); q.Next())
        campos << q.Fields(0).AsString().trimmed();
    return campos;
}

// RDB$FLAGS = 1 leaves out the system's own relations. Views are kept in RDB$RELATIONS as well, so
// a user view of that name also counts.
bool TConsultasCatalogo::ExisteTabelaUsuario(TSQLConnection* Conexao, const QString& Tabela)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 AND RDB$RELATION_NAME = "
                              ":TABELA");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela.toUpper());
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

int TConsultasCatalogo::ColunasDaTabela(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select Count(*) As Total From Rdb$Relation_Fields Where Rdb$Relation_Name = :PTabela");
    // A null Campo means count all columns of the table. An empty but non-null text still adds the
    // filter, so the test must stay isNull and not isEmpty.
    if (!Campo.isNull())
        q.SQL() << QStringLiteral("And Rdb$Field_Name = :PCampo");
    q.ParamByName(QStringLiteral("PTabela")).SetAsString(Tabela.toUpper());
    // Must repeat the test above, because the PCampo marker exists only when that line was added.
    if (!Campo.isNull())
        q.ParamByName(QStringLiteral("PCampo")).SetAsString(Campo.toUpper());
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger();
}

// Gives the storage type from RDB$FIELDS, reached through the column's RDB$FIELD_SOURCE. Scale and
// subtype are not read, so a NUMERIC column shows as the type that stores it, such as INTEGER or
// INT64. A code outside the list gives "UNKNOWN", and a missing column gives a null text.
QString TConsultasCatalogo::TipoCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo)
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
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FIELD_TYPE")).AsString().trimmed();
}

QString TConsultasCatalogo::SqlAdicionaCampo(const QString& Tabela, const QString& Campo, const QString& Tipo,
                                             const QString& Padrao, const QString& Nulo)
{
    // Padrao and Nulo are whole clauses and may be empty, which only leaves extra blanks: "default
    // 0" and "not null" end the text as "... default 0 not null". All five values go in with one
    // arg call, so a "%" followed by a digit inside a default is not taken for a place marker.
    return QStringLiteral("ALTER TABLE %1 ADD %2 %3 %4 %5").arg(Tabela, Campo, Tipo, Padrao, Nulo);
}

QString TConsultasCatalogo::SqlLiberaNulo(const QString& Tabela, const QString& Campo)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(Tabela, Campo);
}

QString TConsultasCatalogo::SqlTipoCampo(const QString& Tabela, const QString& Campo, const QString& Tipo)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3").arg(Tabela, Campo, Tipo);
}

// Firebird checks the rows already there, so NULLs in the column have to be filled first, for
// instance with SqlPreencheNulos.
QString TConsultasCatalogo::SqlExigeValor(const QString& Tabela, const QString& Campo)
{
    return QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(Tabela, Campo);
}

QString TConsultasCatalogo::SqlPreencheNulos(const QString& Tabela, const QString& Campo)
{
    // The parameter name must stay PADRAO, since ExecutaAlteracao binds its value under that name.
    return QStringLiteral("UPDATE %1 SET %2 = :PADRAO Where %2 is null").arg(Tabela, Campo);
}

void TConsultasCatalogo::ExecutaAlteracao(TSQLConnection* Conexao, const QString& Sql, const QVariant& Valor)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    // An invalid QVariant means that the text has no parameter. Pass a valid one only with a text
    // that contains :PADRAO.
    if (Valor.isValid())
        q.ParamByName(QStringLiteral("PADRAO")).Value = Valor;
    q.ExecSQL();
}

// Appends to the query's SQL without clearing it, so the query must come in empty; binding and
// opening are left to the caller. Campos {A, B} gives "WHERE A = :pA AND B = :pB", and an empty
// list gives no WHERE, which selects the whole table.
void TConsultasCatalogo::PreparaConsultaCampos(TSQLQuery& Query, const QString& Tabela, const QStringList& Campos,
                                               const QString& CampoRetorno)
{
    Query.SQL() << QStringLiteral("SELECT          ") << QStringLiteral("    ") + db::nomeSql(CampoRetorno)
                << QStringLiteral("FROM            ") << QStringLiteral("    ") + db::nomeSql(Tabela);
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        const QString campo = db::nomeSql(Campos[i]);
        Query.SQL() << (i == 0 ? QStringLiteral("WHERE\r    ") : QStringLiteral("AND ")) + campo
                           + QStringLiteral(" = :p") + campo;
    }
}

// Each parameter is named after its column, and the caller binds by that name: {A, B} gives "(A,B)
// VALUES (:A, :B)".
QString TConsultasCatalogo::SqlInsertCampos(const QString& Tabela, const QStringList& Campos)
{
    QStringList parametros;
    for (const QString& c : Campos)
        parametros << QLatin1Char(':') + c;
    return QStringLiteral(" INSERT INTO %1 (%2) VALUES (%3)")
        .arg(Tabela, Campos.join(QLatin1Char(',')), parametros.join(QStringLiteral(", ")));
}

// SET and WHERE both name parameters after their columns. A column present in Campos and in Chave
// therefore has the same parameter name in both places, so the statement cannot look for an old
// key value while writing a new one.
QString TConsultasCatalogo::SqlUpdateCampos(const QString& Tabela, const QStringList& Campos, const QStringList& Chave)
{
    QStringList atribuicoes;
    for (const QString& c : Campos)
        atribuicoes << QStringLiteral(" %1 = :%1 ").arg(c);
    QStringList chaves;
    for (const QString& c : Chave)
        chaves << QStringLiteral("%1 = :%1 ").arg(c);
    const QString chave = chaves.join(QStringLiteral(" AND "));
    // With no key columns the WHERE is left out and the statement updates every row of the table.
    if (!chave.trimmed().isEmpty())
        return QStringLiteral(" UPDATE %1 SET %2 WHERE %3").arg(Tabela, atribuicoes.join(QStringLiteral(", ")), chave);
    return QStringLiteral(" UPDATE %1 SET %2 ").arg(Tabela, atribuicoes.join(QStringLiteral(", ")));
}

QString TConsultasCatalogo::SqlSelectCampo(const QString& Campo, const QString& Tabela, const TCondicaoSQL& Where)
{
    return ComCondicao(QStringLiteral("SELECT %1 FROM %2").arg(db::nomeSql(Campo), db::nomeSql(Tabela)), Where);
}

bool TConsultasCatalogo::ExisteProcedimento(TSQLConnection* Conexao, const QString& Nome)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QUANT FROM RDB$PROCEDURES ")
            << QStringLiteral(" WHERE UPPER(TRIM(RDB$PROCEDURE_NAME)) = :NOME ");
    // Only the catalogue side is upper-cased and trimmed in the SQL, so Nome must arrive in upper
    // case and without blanks around it.
    q.ParamByName(QStringLiteral("NOME")).SetAsString(Nome);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANT")).AsInteger() > 0;
}

std::optional<QDateTime> TConsultasCatalogo::MomentoServidor(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    // Whether the time of day is kept depends on the SQL dialect: DATE includes it in dialect 1
    // and holds only the day in dialect 3. DataHoraServidor asks for a full timestamp instead.
    q.SQL() << QStringLiteral("SELECT CAST('NOW' AS DATE) DATASERVIDOR FROM RDB$DATABASE");
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("DATASERVIDOR")).AsDateTime();
}

// Looks for the index that CriaIndicePedidoIAnterior creates. The name is written out in both
// methods and has to change in both together.
bool TConsultasCatalogo::ExisteIndicePedidoIAnterior(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("select count(*) as EXISTE from RDB$INDICES "
                              "where RDB$INDEX_NAME = 'PEDIDOI_IDX2' and RDB$RELATION_NAME = 'PEDIDOI'");
    q.Open();
    const int existe = q.FieldByName(QStringLiteral("EXISTE")).AsInteger();
    q.Close();
    return existe != 0;
}

// Ask ExisteIndicePedidoIAnterior first, because CREATE INDEX fails when the name is already
// taken.
void TConsultasCatalogo::CriaIndicePedidoIAnterior(TSQLConnection* Conexao)
{
    TSQLQuery cria(Conexao);
    cria.SQL() << QStringLiteral(
        "CREATE INDEX PEDIDOI_IDX2 ON PEDIDOI (CODEMPRESAPEDIDOANT, CODPEDIDOANT, TIPOPEDIDO, CODPROD)");
    cria.ExecSQL();
}

namespace {

// Returns the named column of the first row, or a null text when there is no row. The value is
// taken out before the query is closed.
QString primeiroValorCatalogo(TCustomConnection* Conexao, const QString& sql, const QString& campo)
{
    TSQLQuery query(Conexao);
    query.SQL() << sql;
    query.Open();
    const QString valor = query.IsEmpty() ? QString() : query.FieldByName(campo).AsString();
    query.Close();
    return valor;
}

}  // namespace

QString TConsultasCatalogo::VersaoMotor(TCustomConnection* Conexao)
{
    return primeiroValorCatalogo(
        Conexao, QStringLiteral("select rdb$get_context('SYSTEM', 'ENGINE_VERSION') as VERSION from rdb$database"),
        QStringLiteral("VERSION"));
}

QString TConsultasCatalogo::VersaoODS(TCustomConnection* Conexao)
{
    // Joins the two numbers into one text, so 1 and 2 give "1.2". The double quotes delimit a
    // string only in dialect 1; dialect 3 reads them as an identifier.
    return primeiroValorCatalogo(
        Conexao, QStringLiteral("select MON$ODS_MAJOR || \".\" || MON$ODS_MINOR as VERSAO from MON$DATABASE"),
        QStringLiteral("VERSAO"));
}

// Only writes the text; the caller opens the query and reads QuantTrigDesat, from 0 to 4. A
// trigger that does not exist is not counted, so 0 does not prove that all four are present and
// active.
void TConsultasCatalogo::PreparaTriggersMvGeralDesativados(TSQLQuery& Query)
{
    QStringList& sql = Query.SQL();
    // The reference is to the query's own list, so clearing it here lets a query that held another
    // text be reused.
    sql.clear();
    sql << QStringLiteral("select    count(T.RDB$TRIGGER_NAME) as QuantTrigDesat")
        << QStringLiteral("from      RDB$TRIGGERS T")
        << QStringLiteral("where     (T.RDB$TRIGGER_NAME IN ('MVGERAL_AD0','MVGERAL_AI0','MVGERAL_AU0','MVGERAL_BI0'))")
        << QStringLiteral("and       (T.RDB$TRIGGER_INACTIVE = 1)");
}

QDateTime TConsultasCatalogo::DataHoraServidor(TSQLConnection* Conexao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT CURRENT_TIMESTAMP DATASERVIDOR FROM RDB$DATABASE");
    q.Open();
    // Read without an empty test because RDB$DATABASE always supplies its one row.
    return q.FieldByName(QStringLiteral("DATASERVIDOR")).AsDateTime();
}
