// The reads and writes of the serial numbers that the issuing form asks for.
#include "model/estoque/series/contser_dao.h"

#include "core/db/sql_query.h"

namespace {

// Opens the query itself, so the caller must have set the SQL and its parameters first. Rows come
// in whatever order the statement gives, repeated numbers are kept, and no match gives an empty
// list. Trimming removes the padding a fixed-width column would leave, so the texts compare equal
// to typed ones.
QStringList seriesDaConsulta(TSQLQuery& q)
{
    QStringList series;
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed();
    return series;
}

// Binds the five parameters the item queries share, so a statement passed here has to use exactly
// these names. TIPO and DOCUMENTO are neutral on purpose: the statement decides whether they are
// compared with the movement's columns or the reservation's.
void chaveSeries(TSQLQuery& q, const QString& CodEmpresa, const QString& Tipo, const QString& Documento,
                 const QString& CodProd, int IdItem)
{
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(Tipo);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("ID_ITEM")).SetAsInteger(IdItem);
}

}  // namespace

QStringList TContserDaoImpl::SeriesMovidasDoItem(const QString& CodEmpresa, const QString& TipoMov,
                                                 const QString& Documento, const QString& CodProd, int IdItem)
{
    TSQLQuery q(Conexao());
    // COALESCE makes a NULL item count as 0: IdItem 0 finds rows whose ID_ITEM is NULL or 0, while
    // IdItem 3 finds only rows holding 3.
    q.SQL() << QStringLiteral(
        "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPO AND DOCUMENTO = "
        ":DOCUMENTO AND CODPROD = :CODPROD AND COALESCE(ID_ITEM, 0) = :ID_ITEM");
    chaveSeries(q, CodEmpresa, TipoMov, Documento, CodProd, IdItem);
    return seriesDaConsulta(q);
}

QStringList TContserDaoImpl::SeriesReservadasDoItem(const QString& CodEmpresa, const QString& TipoDocReserva,
                                                    const QString& DoctoReserva, const QString& CodProd, int IdItem)
{
    TSQLQuery q(Conexao());
    // The item compared here is ID_ITEM_RESERVA, not ID_ITEM: a row may carry one item for its
    // movement and another for its reservation.
    q.SQL() << QStringLiteral(
        "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCRESERVA = :TIPO AND "
        "DOCTORESERVA = :DOCUMENTO AND COALESCE(ID_ITEM_RESERVA, 0) = :ID_ITEM AND CODPROD = :CODPROD");
    chaveSeries(q, CodEmpresa, TipoDocReserva, DoctoReserva, CodProd, IdItem);
    return seriesDaConsulta(q);
}

QStringList TContserDaoImpl::SeriesDoPedidoImportado(const QString& CodEmpresa, const QString& TipoMov,
                                                     const QString& Documento, const QString& CodProd, int IdItem)
{
    TSQLQuery i(Conexao());
    // A row passes in one of three ways: it names no item at all, its movement item matches, or
    // its reservation item matches. With ID_ITEM 2 and ID_ITEM_RESERVA 5 it answers for items 2
    // and 5 but not 3; with both NULL or 0 it answers for every item. IdItem 0 therefore gets only
    // the rows that name none.
    i.SQL() << QStringLiteral(
        "SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPO AND DOCUMENTO = :DOCUMENTO "
        "AND CODPROD = :CODPROD AND ((COALESCE(ID_ITEM, 0) = 0 AND COALESCE(ID_ITEM_RESERVA, 0) = 0) OR "
        "(ID_ITEM > 0 AND ID_ITEM = :ID_ITEM) OR (ID_ITEM_RESERVA > 0 AND ID_ITEM_RESERVA = :ID_ITEM))");
    chaveSeries(i, CodEmpresa, TipoMov, Documento, CodProd, IdItem);
    return seriesDaConsulta(i);
}

void TContserDaoImpl::LiberaReservasDoDocumento(const QString& CodEmpresa, const QString& TipoDocReserva,
                                                const QString& DoctoReserva)
{
    TSQLQuery u(Conexao());
    // The reservation columns are left as they are, so SeriesReservadasDoItem still lists these
    // rows afterwards.
    u.SQL() << QStringLiteral(
        "UPDATE CONTSER SET ULTIMOMOV = 0, MOVATUAL = 'N' WHERE CODEMPRESA = :CODEMPRESA AND "
        "TIPODOCRESERVA = :TIPODOCRESERVA AND DOCTORESERVA = :DOCTORESERVA");
    u.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    u.ParamByName(QStringLiteral("TIPODOCRESERVA")).SetAsString(TipoDocReserva);
    u.ParamByName(QStringLiteral("DOCTORESERVA")).SetAsString(DoctoReserva);
    u.ExecSQL();
}

int TContserDaoImpl::UltimoMovimentoDaSerie(const QString& CodEmpresa, const QString& NumSerie, const QString& CodProd)
{
    TSQLQuery ultimo(Conexao());
    // MAX without GROUP BY returns one row even when nothing matches, with NULL in it; that is why
    // the field is read without testing Eof, and the NULL reads as 0. Movements of every kind and
    // document of the serial count.
    ultimo.SQL() << QStringLiteral("SELECT MAX(ULTIMOMOV) AS ULTIMO FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND "
                                   "NUMSERIE = :NUMSERIE AND CODPROD = :CODPROD");
    ultimo.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    ultimo.ParamByName(QStringLiteral("NUMSERIE")).SetAsString(NumSerie);
    ultimo.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    ultimo.Open();
    return ultimo.FieldByName(QStringLiteral("ULTIMO")).AsInteger();
}
