/*
 * Looks up grades and their descriptions in GRADE. Whole rows are mapped to TGrade, while single
 * columns are read directly, most of them through the colunaGrade helper. The hand-written lookups
 * each use a local TSQLQuery, so they share the connection but no cursor. The description methods
 * differ mainly in whether they trim the text, so check that before swapping one for another.
 */
#include "model/produto/grades/grade_dao.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace grades {

// Retornar depends on these inherited fields: the table to read, the class to fill and the
// connection to use.
TGradeDaoImpl::TGradeDaoImpl(TSQLConnection* Conexao_)
{
    NomeTabela = QStringLiteral("GRADE");
    ClasseModelo = &TGrade::staticMetaObject;
    Conexao = Conexao_;
}

std::unique_ptr<TGrade> TGradeDaoImpl::RetornarPorCodigo(const QString& CodGrade)
{
    return Retornar<TGrade>(
        TCondicaoSQL(QStringLiteral("CODGRADE = :CODGRADE"), {{QStringLiteral("CODGRADE"), CodGrade}}));
}

// Returns null, not an empty list, when the product has no active grade, so callers must test the
// pointer. The query sets no order for the grades.
std::unique_ptr<TColGrade> TGradeDaoImpl::ListarPorProduto(const QString& CodProduto)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT G.* FROM GRADE G"
                              " INNER JOIN PRODGRADE P ON P.CODGRADE = G.CODGRADE"
                              " WHERE P.CODPROD = :CODPROD AND P.ATIVA = 'S'");
    q.ParamByName(QStringLiteral("CODPROD")).Value = CodProduto;
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColGrade>();
    // The reader is bound to q and follows it from row to row, so one reader serves the whole
    // loop.
    const db::TLeitorModelo leitor(db::TMapeamento::De(TGrade::staticMetaObject), q, db::ColunaAusente::Ignorar);
    for (; !q.Eof(); q.Next())
        lista->Add(std::unique_ptr<TGrade>(leitor.Novo<TGrade>()));
    q.Close();
    return lista;
}

// Overwrites Descricao in every completed call, with an empty text when the code is unknown.
// Blanks in the stored text are kept.
void TGradeDaoImpl::RetornarDescricao(const QString& CodGrade, QString& Descricao)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODGRADE")).Value = CodGrade;
    q.Open();
    Descricao = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
}

QString TGradeDaoImpl::DescricaoDaGrade(const QString& CodGrade)
{
    TSQLQuery g(Conexao);
    g.SQL() << QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G");
    g.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    g.Open();
    return g.IsEmpty() ? QString() : g.Fields(0).AsString();
}

}  // namespace grades

namespace {

// Sql must select the wanted column first and use Parametro as its only parameter. An unknown code
// and a null column both give an empty text, so the caller cannot tell them apart.
QString colunaGrade(TSQLConnection* Conexao, const QString& Sql, const QString& Parametro, const QString& CodGrade)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(Parametro).SetAsString(CodGrade);
    q.Open();
    // IsEmpty is tested first so that the field is read only when there is a row.
    const QString valor = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
    q.Close();
    return valor;
}

}  // namespace

// Trimming also makes a description of blanks only count as empty.
QString grades::TGradeDaoImpl::RetornaDescricaoCompleta(const QString& CodGrade)
{
    return colunaGrade(Conexao, QStringLiteral("SELECT DESCGRADECOMPLETA FROM GRADE WHERE CODGRADE = :G"),
                       QStringLiteral("G"), CodGrade)
        .trimmed();
}

QString grades::TGradeDaoImpl::RetornaDescricaoGrade(const QString& CodGrade)
{
    return colunaGrade(Conexao, QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :G"), QStringLiteral("G"),
                       CodGrade)
        .trimmed();
}

// Reads the same column as RetornaDescricaoGrade but leaves the blanks around the text in place.
QString grades::TGradeDaoImpl::RetornaDescricaoDanfe(const QString& CodGrade)
{
    return colunaGrade(Conexao, QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"),
                       QStringLiteral("CODGRADE"), CodGrade);
}

bool grades::TGradeDaoImpl::ExisteGrade(const QString& CodGrade)
{
    TSQLQuery q(Conexao);
    // Selects a constant because only the presence of a row matters; not being at Eof right after
    // Open means one was found.
    q.SQL() << QStringLiteral("SELECT 1 AS EXISTE FROM GRADE WHERE CODGRADE = :CODGRADE");
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}
