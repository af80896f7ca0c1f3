#include "core/esquema/funcoes_bd.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/campo_util.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>

namespace {

// The table's column names in their order, from the catalogue.
QStringList camposDoCatalogo(TSQLConnection* Conexao, const QString& Tabela)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = :TABELA "
                              "ORDER BY RDB$FIELD_POSITION");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela);
    q.Open();
    QStringList campos;
    for (; !q.Eof(); q.Next())
        campos << q.Fields(0).AsString().trimmed();
    return campos;
}

int contarNoCatalogo(TSQLConnection* Conexao, const QString& Sql, const QList<QPair<QString, QString>>& Valores)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    for (const auto& v : Valores)
        q.ParamByName(v.first).SetAsString(v.second);
    q.Open();
    return q.Fields(0).AsInteger();
}

}  // namespace

TResult TFuncoesBD::Consultar(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                              const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno)
{
    if (Campos.size() != Valores.size() || Campos.size() != Tipos.size())
        throw Exception(QStringLiteral("Quantidade de parâmetros, valores e tipos devem ser iguais."));
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT          ") << QStringLiteral("    ") + db::nomeSql(CampoRetorno)
            << QStringLiteral("FROM            ") << QStringLiteral("    ") + db::nomeSql(Tabela);
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        const QString campo = db::nomeSql(Campos[i]);
        q.SQL() << (i == 0 ? QStringLiteral("WHERE\r    ") : QStringLiteral("AND ")) + campo + QStringLiteral(" = :p")
                       + campo;
    }
    for (qsizetype i = 0; i < Campos.size(); ++i) {
        TParam& p = q.ParamByName(QStringLiteral("p") + Campos[i]);
        const QVariant& v = Valores[i];
        switch (Tipos[i].unicode()) {
        case u'D':
            p.SetAsDateTime(v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime());
            break;
        case u'F':
            p.SetAsFloat(v.toDouble());
            break;
        case u'I':
            p.SetAsInteger(v.toInt());
            break;
        case u'S':
            p.SetAsString(v.toString());
            break;
        default:
            break;
        }
    }
    q.Open();
    return TResult(q.IsEmpty() ? QVariant() : q.Fields(0).Value());
}

bool TFuncoesBD::Existe(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                        const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno)
{
    if (Campos.isEmpty())
        throw Exception(QStringLiteral("Deve ser informado no mínimo um parâmetro."));
    return !Consultar(Conexao, Tabela, Tipos, Valores, Campos, CampoRetorno).AsVariant().isNull();
}

std::unique_ptr<TConstraint> TFuncoesBD::RetornarConstraint(TSQLConnection* Conexao, const QString& Tabela,
                                                            TTipoConstraint Tipo)
{
    if (Tabela.trimmed().isEmpty())
        return nullptr;
    TConstraintDao dao(Conexao);
    return dao.RetornarChavePrimaria(Tabela, Tipo);
}

void TFuncoesBD::MontarSQLInsert(TSQLConnection* Conexao, const QString& Tabela, QString& SQL)
{
    SQL.clear();
    if (Tabela.trimmed().isEmpty())
        return;
    const QString tabela = Tabela.toUpper();
    const QStringList campos = camposDoCatalogo(Conexao, tabela);
    if (campos.isEmpty())
        return;
    QStringList parametros;
    for (const QString& c : campos)
        parametros << QLatin1Char(':') + c;
    SQL = QStringLiteral(" INSERT INTO %1 (%2) VALUES (%3)")
              .arg(tabela, campos.join(QLatin1Char(',')), parametros.join(QStringLiteral(", ")));
}

void TFuncoesBD::MontarSQLUpdate(TSQLConnection* Conexao, const QString& Tabela, QString& SQL)
{
    SQL.clear();
    if (Tabela.trimmed().isEmpty())
        return;
    const QString tabela = Tabela.toUpper();
    const QStringList campos = camposDoCatalogo(Conexao, tabela);
    QStringList atribuicoes;
    for (const QString& c : campos)
        atribuicoes << QStringLiteral(" %1 = :%1 ").arg(c);
    QStringList chaves;
    if (const auto pk = RetornarConstraint(Conexao, Tabela, tcPrimaryKey)) {
        for (const QString& c : pk->fields)
            chaves << QStringLiteral("%1 = :%1 ").arg(c);
    }
    const QString chave = chaves.join(QStringLiteral(" AND "));
    if (!chave.trimmed().isEmpty())
        SQL = QStringLiteral(" UPDATE %1 SET %2 WHERE %3").arg(tabela, atribuicoes.join(QStringLiteral(", ")), chave);
    else
        SQL = QStringLiteral(" UPDATE %1 SET %2 ").arg(tabela, atribuicoes.join(QStringLiteral(", ")));
}

int TFuncoesBD::ValorGenerator(TSQLConnection* Conexao, const QString& Nome, bool SomenteLer)
{
    if (Nome.isEmpty())
        throw Exception(QStringLiteral("Informe o nome do Genarator."));
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT GEN_ID(") + db::nomeSql(Nome) + QStringLiteral(", ")
                   + (SomenteLer ? QStringLiteral("0") : QStringLiteral("1"))
                   + QStringLiteral(") AS VALOR FROM RDB$DATABASE ");
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("VALOR")).AsInteger();
}

bool TFuncoesBD::ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    return TCampoUtil::ExisteCampo(Conexao, Tabela, Campo);
}

bool TFuncoesBD::ExisteTabela(TSQLConnection* Conexao, const QString& Tabela)
{
    return contarNoCatalogo(Conexao,
                  QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 AND RDB$RELATION_NAME = "
                                 ":TABELA"),
                  {{QStringLiteral("TABELA"), Tabela.toUpper()}})
           > 0;
}
