// The reads of the lot movements that the issuing form asks for.
#include "model/estoque/lotes/mvlotes_dao.h"

#include "core/db/sql_query.h"

// The lot's quantities are added across the document's items and kinds of movement, since neither
// ID_ITEM nor TIPOMOV is filtered: rows of 3 and 2 on one lot come back as a single row of 5.
void TMvlotesDao::AbreLotesDoDocumento(TSQLQuery& Query, const QString& CodEmpresa, const QString& Documento, const QString& CodProd)
{
    // Closing first lets the caller pass the same query again for the next product while its last
    // result is still open.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CODLOTE, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE CODEMPRESA = :E "
                                  "AND DOCUMENTO = :D AND CODPROD = :P GROUP BY CODLOTE");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.Open();
}

// ID_ITEM keeps two items of the same product apart. A lot drawn from two origin documents gives
// two rows, such as 3 from one and 2 from the other, so the quantity can be charged to each
// origin.
void TMvlotesDao::AbreLotesDoItemPorOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& Documento, const QString& CodProd, int IdItem)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT DOCTOORIG, CODLOTE, SUM(QUANTIDADE) AS QUANTIDADE FROM MVLOTES WHERE "
                                  "CODEMPRESA = :E AND DOCUMENTO = :D AND CODPROD = :P AND ID_ITEM = :I "
                                  "GROUP BY DOCTOORIG, CODLOTE");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    Query.Open();
}

// Without grouping or DISTINCT, a lot moved twice from the origin comes back twice, and no row
// order is promised.
void TMvlotesDao::AbreLotesDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoMov, const QString& DoctoOrig, const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CODLOTE FROM MVLOTES WHERE CODEMPRESA = :E AND TIPOMOV = :T "
                                  "AND DOCTOORIG = :D AND CODPROD = :P");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoMov);
    Query.ParamByName(QStringLiteral("D")).SetAsString(DoctoOrig);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.Open();
}
