/*
 * Reads issued invoices, identified by branch, number and series, to find whom one was issued to
 * and which item on it holds a given product. The first method returns its answer as values; the
 * second leaves an open query with the caller and also demands the customer code, which the first
 * can supply.
 */
#include "invoicing/entryform/specialdocs/consultas_nota_origem_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QVariantHash>

// Returns the code first and the name second. The LEFT JOIN still finds an invoice whose customer
// record is missing, so nullopt means that the invoice itself was not found.
std::optional<QPair<QString, QString>> TConsultasNotaOrigemDigEmNf::ClienteDaNota(const QString& CodEmpresa,
                                                                                  const QString& NumNf,
                                                                                  const QString& Serie)
{
    const QVariantHash l =
        db::PrimeiraLinha(conexao_,
                          QStringLiteral("SELECT C.CODCLIENTE, CL.NOME FROM NFSAIDC C LEFT JOIN CLIENTE CL ON "
                                         "CL.CODCLIENTE = C.CODCLIENTE WHERE C.CODEMPRESA = :E AND C.NUMNF = :N AND "
                                         "C.SERIE = :S"),
                          {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNf},
                           {QStringLiteral("S"), Serie}});
    if (l.isEmpty())
        return std::nullopt;
    return QPair<QString, QString>(db::comoTexto(l.value(QStringLiteral("CODCLIENTE"))),
                                   db::comoTexto(l.value(QStringLiteral("NOME"))));
}

// Leaves Query open on one item at most, with all its columns. It is empty when the product is not
// on the invoice or the invoice belongs to another customer, so the caller must test for that
// before reading fields.
void TConsultasNotaOrigemDigEmNf::AbreItemDoProdutoNaNota(TSQLQuery& Query, const QString& CodEmpresa,
                                                          const QString& NumNf, const QString& Serie,
                                                          const QString& CodCliente, const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    // FIRST 1 has no ORDER BY: if the product is on several lines of the invoice, which one comes
    // back is up to the database.
    Query.SQL() << QStringLiteral(
        "SELECT FIRST 1 I.* FROM NFSAIDI I JOIN NFSAIDC C ON C.CODEMPRESA = I.CODEMPRESA AND C.NUMNF = I.NUMNF AND "
        "C.SERIE = I.SERIE WHERE I.CODEMPRESA = :E AND I.NUMNF = :N AND I.SERIE = :S AND C.CODCLIENTE = :C AND "
        "I.CODPROD = :P");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    Query.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    Query.Open();
}
