/*
 * Builds and runs the small queries that feed the register's lists and guard its deletions.
 * SelecaoCodigos only composes SQL text, while the other methods open a query on the caller's
 * connection.
 */
#include "access/cadastro_usuarios/consultas_cadastro_usuarios.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

using namespace cadastroUsuarios;

// Both Marca and Codigo come from the same code column. The names and the filter go into the text
// as given, so they must be valid SQL.
QStringList TConsultasCadastroUsuarios::SelecaoCodigos(const QString& Tabela, const QString& Codigo, const QString& Descricao,
                              const QString& Filtro)
{
    QStringList sql;
    sql << QStringLiteral("select") << Codigo + QStringLiteral(" as Marca,") << Codigo + QStringLiteral(" as Codigo,");
    // TIPOLAN descriptions get the entry type appended: a row RENT of type D reads RENT - DÉBITO,
    // and a type other than D or C is shown as stored.
    if (Tabela.trimmed().compare(QLatin1String("TIPOLAN"), Qt::CaseInsensitive) == 0)
        sql << Descricao + QStringLiteral(" || ' - ' || ") << QStringLiteral("CASE ")
            << QStringLiteral("   WHEN TIPO = 'D' THEN 'DÉBITO' ") << QStringLiteral("   WHEN TIPO = 'C' THEN 'CRÉDITO' ")
            << QStringLiteral("ELSE TIPO") << QStringLiteral("END AS Descricao");
    else
        sql << Descricao + QStringLiteral(" as Descricao");
    sql << QStringLiteral("from") << Tabela;
    if (!Filtro.trimmed().isEmpty())
        sql << QStringLiteral("Where ") + Filtro;
    return sql;
}

QList<TItemCodigo> TConsultasCadastroUsuarios::Lookup(TSQLConnection* Conexao, TLookup Qual)
{
    QString sql;
    switch (Qual) {
    case TLookup::Vendedores:
        sql = QStringLiteral("Select CodVendedor As Codigo, Nome From Vendend Order By Nome");
        break;
    case TLookup::Filiais:
        sql = QStringLiteral("Select CodEmpresa As Codigo, NomeEmpresa As Nome From Filiais Order By CodEmpresa");
        break;
    case TLookup::Compradores:
        // The buyer's code follows the name after a semicolon, as in ANA;007, so buyers with the
        // same name can be told apart.
        sql = QStringLiteral("Select CodComprador As Codigo, Nome || ';' || CodComprador As Nome From Comprador "
                             "Order By CodComprador");
        break;
    case TLookup::PerfisCE:
        sql = QStringLiteral("Select CodPerfil As Codigo, Descricao As Nome From PerfilCE Order By Descricao");
        break;
    }
    QList<TItemCodigo> r;
    TSQLQuery q(Conexao);
    q.SQL() << sql;
    q.Open();
    // Trimming matters because the screen finds an item by comparing its code with the text of a
    // field.
    for (; !q.Eof(); q.Next())
        r.append({q.FieldByName(QStringLiteral("CODIGO")).AsString().trimmed(),
                  q.FieldByName(QStringLiteral("NOME")).AsString().trimmed()});
    return r;
}

namespace {

// Sql must contain the PUsuario parameter. One row is enough for a yes, so nothing is fetched
// beyond opening the query.
bool temLinha(TSQLConnection* Conexao, const QString& Sql, const QString& Usuario)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Usuario);
    q.Open();
    return !q.IsEmpty();
}

}  // namespace

bool TConsultasCadastroUsuarios::TemOperador(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral(" SELECT * FROM operador WHERE operador.usuario = :PUsuario "), Usuario);
}

bool TConsultasCadastroUsuarios::TemMovimentos(TSQLConnection* Conexao, const QString& Usuario)
{
    return temLinha(Conexao, QStringLiteral("SELECT USUARIO FROM MOVLOG WHERE USUARIO = :PUSUARIO  "), Usuario);
}
