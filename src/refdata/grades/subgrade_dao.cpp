/*
 * Answers subgrade lookups by two routes. Busca and BuscaPorDivisao build a condition and let the
 * inherited Primeiro fetch a whole row as an object; the other methods run their own SELECT and
 * hand back plain texts. DescricaoCompleta borrows its query from the inherited Consulta, while
 * the remaining text methods open a local TSQLQuery on the same connection that ends with the
 * call.
 */
#include "refdata/grades/subgrade_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace grades {

// Both columns form the key, because a code alone can match one row in each division.
TSubgradeDaoImpl::TSubgradeDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("SUBGRADE"), {QStringLiteral("CODSUBGRADE"), QStringLiteral("TIPODIVISAO")})
{
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::Busca(const QString& CodSubgrade)
{
    return Primeiro(
        TCondicaoSQL(QStringLiteral("CODSUBGRADE = :CODSUBGRADE"), {{QStringLiteral("CODSUBGRADE"), CodSubgrade}}));
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::BuscaPorDivisao(const QString& CodSubgrade, int TipoDivisao)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODSUBGRADE = :CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"),
                                 {{QStringLiteral("CODSUBGRADE"), CodSubgrade},
                                  {QStringLiteral("TIPODIVISAO"), TipoDivisao}}));
}

void TSubgradeDaoImpl::DescricaoCompleta(const QString& CodGrade, QString& Descricao)
{
    // The loop below only appends, so the caller's old text has to go first; with no rows found,
    // Descricao stays empty.
    Descricao.clear();
    // The condition has no text of its own and just carries the two parameters. Grade "0102" binds
    // PSUB1 to "01" and PSUB2 to "02". ORDER BY 1 sorts on TIPODIVISAO, so the division 1 text
    // comes first.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
                                           " WHERE CODSUBGRADE = :PSUB1 AND TIPODIVISAO = 1"
                                           " UNION"
                                           " SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE"
                                           " WHERE CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2"
                                           " ORDER BY 1"),
                            TCondicaoSQL({}, {{QStringLiteral("PSUB1"), CodGrade.mid(0, 2)},
                                              {QStringLiteral("PSUB2"), CodGrade.mid(2, 2)}}));
    q.Open();
    for (bool primeira = true; !q.Eof(); q.Next(), primeira = false) {
        const QString texto = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // The code goes in front of whichever row comes first. With "P" and "AZUL", grade "0102"
        // gives "0102 - P AZUL"; if just the division 2 row exists, it gives "0102 - AZUL".
        Descricao += primeira ? CodGrade + QStringLiteral(" - ") + texto : QStringLiteral(" ") + texto;
    }
    q.Close();
}

QStringList TSubgradeDaoImpl::DescricoesDasPartes(const QString& PrimeiraParte, const QString& SegundaParte)
{
    TSQLQuery s(Conexao());
    // Division 1 sorts first, but a list with a single text does not tell which of the two parts
    // was found.
    s.SQL() << QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE WHERE (CODSUBGRADE = :A AND TIPODIVISAO = 1) OR "
                              "(CODSUBGRADE = :B AND TIPODIVISAO = 2) ORDER BY TIPODIVISAO");
    s.ParamByName(QStringLiteral("A")).SetAsString(PrimeiraParte);
    s.ParamByName(QStringLiteral("B")).SetAsString(SegundaParte);
    s.Open();
    QStringList descricoes;
    for (; !s.Eof(); s.Next())
        descricoes << s.Fields(0).AsString();
    return descricoes;
}

QString TSubgradeDaoImpl::DescricaoSubgrade(int TipoDivisao, const QString& CodSubgrade)
{
    TSQLQuery d(Conexao());
    d.SQL() << QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE WHERE TIPODIVISAO = :D AND CODSUBGRADE = :C");
    d.ParamByName(QStringLiteral("D")).Value = TipoDivisao;
    d.ParamByName(QStringLiteral("C")).Value = CodSubgrade;
    d.Open();
    return d.Eof() ? QString() : d.Fields(0).AsString();
}

}  // namespace grades

QString grades::TSubgradeDaoImpl::RetornaColuna(const QString& CodSubgrade, const QString& TipoDivisao,
                                               const QString& Coluna)
{
    TSQLQuery q(Conexao());
    // A column name cannot be a bound parameter, so it is written into the statement. Callers must
    // pass a fixed column name, never typed text.
    q.SQL() << QStringLiteral("SELECT %1 FROM SUBGRADE WHERE CODSUBGRADE = :C AND TIPODIVISAO = :T").arg(Coluna);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodSubgrade);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoDivisao);
    q.Open();
    // A missing row and a null column both read as empty, so the caller cannot tell them apart.
    const QString valor = q.IsEmpty() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return valor;
}

QString grades::TSubgradeDaoImpl::RetornaDescricaoDivisao(const QString& CodSubgrade, int TipoDivisao)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESCSUBGRADE FROM SUBGRADE WHERE CODSUBGRADE = :CODSUBGRADE "
                              "AND TIPODIVISAO = :TIPODIVISAO");
    q.ParamByName(QStringLiteral("CODSUBGRADE")).SetAsString(CodSubgrade);
    q.ParamByName(QStringLiteral("TIPODIVISAO")).SetAsInteger(TipoDivisao);
    q.Open();
    // Unlike DescricaoSubgrade, which returns the stored text as it is, this drops blanks at both
    // ends.
    const QString descricao = q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
    q.Close();
    return descricao;
}
