// The reads of the product register that the several-orders billing makes:
// the outgoing substitution-tax numbers, the kind, units and rates of a
// product. Each runs on the DAO's connection, in the caller's transaction.

#include "model/produto/cadastro/produto_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace {

// The sets of outgoing ST numbers a product may carry, by set number.
const char* const ConjuntosST[] = {"SubsTribSaida", "SubsTribSaidaR1", "SubsTribSaidaR2", "SubsTribSaidaR3",
                                   "SubsTribSaidaR4"};

}  // namespace

// Conjunto is used as an index without a range check, so it must be 0 to 4. Set 0 is the plain one
// and 1 to 4 are the R1 to R4 sets. Nullopt means that the product does not exist; a set that is
// merely blank still comes back as a value.
std::optional<TProdutoDaoImpl::TConjuntoSTSaida> TProdutoDaoImpl::ConjuntoSTSaida(const QString& Codprod,
                                                                                  int Conjunto)
{
    const QString nome = QString::fromLatin1(ConjuntosST[Conjunto]);
    // The IVA columns carry the set number without the R, so the character at index 13 is skipped.
    // "SubsTribSaidaR2" gives "SubsTribSaida" plus "2", hence PercIVASubsTribSaida2. Set 0 has
    // just 13 characters, so the second part is empty and the name is PercIVASubsTribSaida.
    const QString iva = QStringLiteral("PercIVA") + nome.left(13) + nome.mid(14);
    TSQLQuery q(connection_);
    // Column names cannot be bound, so they are put into the text, all from the fixed table above.
    // For set 2, %1 gives SubsTribSaidaR2, PercBaseSubsTribSaidaR2 and PercIcmsSubsTribSaidaR2.
    // The aliases let the reading below stay the same for all sets.
    q.SQL() << QStringLiteral("SELECT %1 AS FLAG, PercBase%1 AS BASE, PercIcms%1 AS ICMS, %2 AS IVA FROM PRODUTO "
                              "WHERE CODPROD = :CODPROD")
                   .arg(nome, iva);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // The struct is filled by position, so this order must follow its members.
    return TConjuntoSTSaida{q.FieldByName(QStringLiteral("FLAG")).AsString(),
                            q.FieldByName(QStringLiteral("BASE")).AsFloat(),
                            q.FieldByName(QStringLiteral("ICMS")).AsFloat(),
                            q.FieldByName(QStringLiteral("IVA")).AsFloat()};
}

// Reads the same column as FlagSTSaida does for set 0. An unknown product gives empty text, just
// as a blank flag does.
QString TProdutoDaoImpl::SubstTribSaida(const QString& Codprod)
{
    TSQLQuery p(connection_);
    p.SQL() << QStringLiteral("SELECT SUBSTRIBSAIDA FROM PRODUTO WHERE CODPROD = :CODPROD");
    p.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    p.Open();
    return p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("SUBSTRIBSAIDA")).AsString();
}

QString TProdutoDaoImpl::SegmentoSubstTribSaida(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT CODSEGMENTOSUBTRIBSAIDA FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODSEGMENTOSUBTRIBSAIDA")).AsString();
}

// Set 0 has no suffix, so it needs a case of its own: 0 reads SUBSTRIBSAIDA and 3 reads
// SUBSTRIBSAIDAR3. The number goes straight into the column name, so it must be one of the sets 0
// to 4.
QString TProdutoDaoImpl::FlagSTSaida(const QString& Codprod, int Conjunto)
{
    const QString coluna = Conjunto == 0 ? QStringLiteral("SUBSTRIBSAIDA") : QStringLiteral("SUBSTRIBSAIDAR%1").arg(Conjunto);
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT %1 AS FLAG FROM PRODUTO WHERE CODPROD = :CODPROD").arg(coluna);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(Codprod);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FLAG")).AsString();
}

// Weight and sale unit come from one read, so they describe the same state of the row. Nullopt
// keeps an unknown product apart from one with zero weight.
std::optional<std::pair<double, QString>> TProdutoDaoImpl::PesoEUnidade(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT PESO, UNIDADESAIDA FROM PRODUTO WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("PESO")).AsFloat(),
                          q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString());
}

// Consulta returns a reference to a query that this method does not own, unlike the local queries
// of its neighbours, so it has to be closed here explicitly.
double TProdutoDaoImpl::Multiplo(const QString& Codprod)
{
    TSQLQuery& multiplo = Consulta(QStringLiteral("SELECT MULTIPLO FROM PRODUTO WHERE CODPROD = :P"));
    multiplo.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    multiplo.Open();
    // Copied out before the Close below, as the field belongs to the open row. An unknown product
    // gives 0, the same as a stored zero, so a caller that divides by the result must check it
    // first.
    const double m = multiplo.Eof() ? 0 : multiplo.FieldByName(QStringLiteral("MULTIPLO")).AsFloat();
    multiplo.Close();
    return m;
}

QString TProdutoDaoImpl::UnidadeSaida(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral(" Select UnidadeSaida From Produto Where CodProd = :PCodProd ");
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(Codprod);
    q.Open();
    // The text is taken while the query is still open; an unknown product gives an empty unit.
    const QString unidade = q.Eof() ? QString() : q.FieldByName(QStringLiteral("UnidadeSaida")).AsString();
    q.Close();
    return unidade;
}

// CODTRIBUT here is a different column from the CODTRIBUT00 that CodTribut00 reads, so the two
// results are not interchangeable.
std::optional<std::pair<double, QString>> TProdutoDaoImpl::AliqIpiECodTribut(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT ALIQIPI, CODTRIBUT FROM PRODUTO WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("ALIQIPI")).AsFloat(),
                          q.FieldByName(QStringLiteral("CODTRIBUT")).AsString());
}

// Nullopt stands for an unknown product; an existing one with a blank code gives empty text.
std::optional<QString> TProdutoDaoImpl::CodTribut00(const QString& Codprod)
{
    TSQLQuery q(connection_);
    q.SQL() << QStringLiteral("SELECT CODTRIBUT00 FROM PRODUTO WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(Codprod);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("CODTRIBUT00")).AsString();
}
