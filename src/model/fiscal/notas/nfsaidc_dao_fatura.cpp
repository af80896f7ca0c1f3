// The reads and writes of the invoice headers that the issuing form asks for.
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/nfsaidc_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Narrows by order number, order type and customer together, since the order number is not treated
// as unique by itself. A NULL CANCELADO counts as 'N', and UPPER makes a stored 's' exclude the
// header just as 'S' does. There is no ORDER BY, so if several headers qualify, which number comes
// back is up to the database.
QVariant TNfsaidcDao::NotaValidaDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                         const QString& TipoPedido, const QString& CodCliente)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :CodEmpresa AND CODPEDIDO = "
                                            ":CodPedido AND TIPOPEDIDO = :TipoPedido AND CODCLIENTE = :CodCliente AND "
                                            "UPPER(COALESCE(CANCELADO, 'N')) <> 'S'"),
                             {{QStringLiteral("CodEmpresa"), CodEmpresa},
                              {QStringLiteral("CodPedido"), CodPedido},
                              {QStringLiteral("TipoPedido"), TipoPedido},
                              {QStringLiteral("CodCliente"), CodCliente}});
}

// The return value tells whether the header exists. The two output texts are written only on true,
// so on false they still hold whatever the caller put in them.
bool TNfsaidcDao::LeClienteECancelamento(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                         QString& CodCliente, QString& Cancelado)
{
    const QVariantHash nota = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODCLIENTE, CANCELADO FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = "
                       ":NUMNF AND SERIE = :SERIE"),
        chaveNota(CodEmpresa, NumNf, Serie));
    if (nota.isEmpty())
        return false;
    CodCliente = db::comoTexto(nota.value(QStringLiteral("CODCLIENTE")));
    // CANCELADO is handed over as stored, without the 'N' default that the order searches apply to
    // NULL. The caller has to interpret a missing flag itself.
    Cancelado = db::comoTexto(nota.value(QStringLiteral("CANCELADO")));
    return true;
}

// COALESCE turns a NULL NOP into an empty text inside the query, so a header without one yields ''
// and not a NULL value.
QVariant TNfsaidcDao::NopDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(NOP, '') FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             chaveNota(CodEmpresa, NumNf, Serie));
}

// Loads the header into the caller's own query object with every column, so the caller can read
// fields this class has no getter for. The text and the key values go in together through reabre,
// which replaces what the query was used for before.
void TNfsaidcDao::AbreNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    reabre(Query, QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
           chaveNota(CodEmpresa, NumNf, Serie));
}

int TNfsaidcDao::GravaNumeroOrdemContabil(const QString& NumOrd, const QString& CodEmpresa, const QString& NumNf,
                                          const QString& Serie)
{
    return db::ExecutarSql(conexao_,
                           QStringLiteral("UPDATE NFSAIDC SET NUMORDCTB = :NUMORD WHERE CODEMPRESA = :CODEMPRESA AND "
                                          "NUMNF = :NUMNF AND SERIE = :SERIE"),
                           chaveNota(CodEmpresa, NumNf, Serie) + db::ValoresSql{{QStringLiteral("NUMORD"), NumOrd}});
}

// Finds the headers whose order type followed by order number equals NumDocOrig. With type 51 and
// order 1234 the stored pair gives '511234', so the caller must pass the two parts already joined,
// in that order and with no separator. Cancelled headers are included, and no match gives an empty
// list.
QList<QPair<QString, QString>> TNfsaidcDao::NotasDaOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                          const QString& NumDocOrig)
{
    TSQLQuery q(conexao_);
    // In standard SQL, joining with NULL gives NULL, so a header lacking either the type or the
    // order number never matches. Comparing an expression instead of the plain columns also means
    // an ordinary index on them may not help; company and customer narrow the search.
    q.SQL() << QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND TIPOPEDIDO || CODPEDIDO = :NUMDOCORIG ORDER BY NUMNF");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    QList<QPair<QString, QString>> notas;
    // Eof is tested before the first read, so an empty result never touches the fields. Next runs
    // after each pair is copied, which keeps the ascending NUMNF order of the query in the list.
    for (; !q.Eof(); q.Next())
        notas.append({q.FieldByName(QStringLiteral("NUMNF")).AsString(), q.FieldByName(QStringLiteral("SERIE")).AsString()});
    return notas;
}

// Uses the same four search fields as NotaValidaDoPedido but leaves the rows in the caller's
// query, with the company and customer beside the number. Here the cancelled flag is compared as
// stored, without UPPER.
void TNfsaidcDao::AbreNotaDoPedidoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const QString& CodCliente)
{
    reabre(Query,
           QStringLiteral("SELECT NUMNF, CODEMPRESA, CODCLIENTE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA "
                          "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = "
                          ":CODCLIENTE AND COALESCE(CANCELADO, 'N') <> 'S'"),
           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
            {QStringLiteral("TIPOPEDIDO"), TipoPedido},
            {QStringLiteral("CODPEDIDO"), CodPedido},
            {QStringLiteral("CODCLIENTE"), CodCliente}});
}

// Takes the headers of the order for whichever customer they were issued to, in NUMNF order,
// unlike the search above that also fixes the customer.
void TNfsaidcDao::AbreNotasValidasDoPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido)
{
    reabre(Query,
           QStringLiteral("SELECT * FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P "
                          "AND (CANCELADO IS NULL OR CANCELADO <> 'S') ORDER BY NUMNF"),
           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido}});
}

// The lower bound is inclusive, so NumNf itself is in the list when its header exists. Cancelled
// headers are not filtered out. The query sets no order, so a caller that walks the numbers as a
// sequence must sort them first.
QStringList TNfsaidcDao::NumerosDaSerieDesde(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    QStringList numeros;
    for (const QVariant& numero : db::ValoresColuna(conexao_,
                                                    QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE NFSAIDC.CODEMPRESA = "
                                                                   ":CODEMPRESA AND NFSAIDC.NUMNF >= :NUMNF AND "
                                                                   "NFSAIDC.SERIE = :SERIE"),
                                                    chaveNota(CodEmpresa, NumNf, Serie)))
        numeros << db::comoTexto(numero);
    return numeros;
}

// Selects the same row and columns as AbreNota; qualifying the columns with the table name changes
// nothing with a single table in the FROM. A change to how the key is matched has to be made in
// both.
void TNfsaidcDao::AbreNotaDaSerie(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    reabre(Query,
           QStringLiteral("SELECT * FROM NFSAIDC WHERE NFSAIDC.CODEMPRESA = :CODEMPRESA "
                          "AND NFSAIDC.NUMNF = :NUMNF AND NFSAIDC.SERIE = :SERIE"),
           chaveNota(CodEmpresa, NumNf, Serie));
}

// COUNT(*) produces a row even when nothing matches, so an unknown key gives 0. Cancelled headers
// count too, which makes this a test for whether the number is taken, not for whether the invoice
// is valid.
int TNfsaidcDao::ContaNotas(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = "
                                            ":NUMNF AND SERIE = :SERIE"),
                             chaveNota(CodEmpresa, NumNf, Serie))
        .toInt();
}

// Also counts the number under series 'U'. If number 100 exists in series 1 and in series U,
// asking for series 1 gives 2, while ContaNotas gives 1. Asking for series U counts its row once,
// since both sides of the OR accept the same row.
int TNfsaidcDao::ContaNotasSerieOuUnica(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COUNT(*) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = "
                                            ":NUMNF AND (SERIE = :SERIE OR SERIE = 'U')"),
                             chaveNota(CodEmpresa, NumNf, Serie))
        .toInt();
}

// Looks the header up by order instead of by invoice number, restricted to order type '56', so an
// order with the same number under another type is not picked up. NumNf and SerieLida are filled
// only when the result is true.
bool TNfsaidcDao::LeNotaDoCupom(const QString& CodEmpresa, const QString& CodPedido, const QString& Serie,
                                QString& NumNf, QString& SerieLida)
{
    const QVariantHash nfce = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                       "CODPEDIDO = :CODPEDIDO AND SERIE = :SERIE AND TIPOPEDIDO = '56'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("SERIE"), Serie}});
    if (nfce.isEmpty())
        return false;
    NumNf = db::comoTexto(nfce.value(QStringLiteral("NUMNF")));
    SerieLida = db::comoTexto(nfce.value(QStringLiteral("SERIE")));
    return true;
}

// The conversion to text turns a NULL NUMERONFSE into an empty string, so the caller can test for
// emptiness to see that no number is recorded.
QString TNfsaidcDao::NumeroNfse(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT NUMERONFSE FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             chaveNota(CodEmpresa, NumNf, Serie))
        .toString();
}

// A header with NULL freight gives 0, which makes it indistinguishable from one where zero was
// stored.
QVariant TNfsaidcDao::FreteDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(FRETE, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             chaveNota(CodEmpresa, NumNf, Serie));
}

QVariant TNfsaidcDao::TotalDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT COALESCE(TOTALNF, 0) FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND "
                                            "NUMNF = :NUMNF AND SERIE = :SERIE"),
                             chaveNota(CodEmpresa, NumNf, Serie));
}

// Adds to what the header already holds, so each call counts again and must be made once per
// amount. From base NULL, tax 1 and total 100, a call with Base 50 and Valor 9 leaves base 50, tax
// 10 and total 109. COALESCE is what lets a NULL column start from 0; otherwise the sum would stay
// NULL.
void TNfsaidcDao::SomaSTDoFrete(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, double Base,
                                double Valor)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = COALESCE(BASESUBSTRIB, 0) + :BASE, "
                                   "TOTALICMSSUBSTRIB = COALESCE(TOTALICMSSUBSTRIB, 0) + :VALOR, "
                                   "TOTALNF = COALESCE(TOTALNF, 0) + :VALOR WHERE CODEMPRESA = :CODEMPRESA "
                                   "AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNf, Serie)
                        + db::ValoresSql{{QStringLiteral("BASE"), Base}, {QStringLiteral("VALOR"), Valor}});
}

// Replaces both receivable totals outright, and records the DAV company and order only when Dav is
// true.
void TNfsaidcDao::GravaTotaisReceber(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                     double AVista, double APrazo, bool Dav, const QString& CodEmpresaDav,
                                     const QString& CodPedidoDav)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO, "
                                   "CODEMPRESADAV = IIF(:DAV = 1, :CODEMPRESADAV, CODEMPRESADAV), "
                                   "CODPEDIDODAV = IIF(:DAV = 1, :CODPEDIDODAV, CODPEDIDODAV) "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNf, Serie)
                        + db::ValoresSql{{QStringLiteral("AVISTA"), AVista},
                                         {QStringLiteral("APRAZO"), APrazo},
                                         {QStringLiteral("DAV"), Dav ? 1 : 0},
                                         {QStringLiteral("CODEMPRESADAV"), CodEmpresaDav},
                                         {QStringLiteral("CODPEDIDODAV"), CodPedidoDav}});
}

// Reads the current base and tax that SomaSTDoFrete adds to and ZeraSTDaNota resets. The outputs
// change only when the header is found, so false must not be mistaken for zero amounts.
bool TNfsaidcDao::LeFreteESt(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                             QString& TipoFrete, double& BaseSt, double& ValorSt)
{
    const QVariantHash nota = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT TIPOFRETE, COALESCE(BASESUBSTRIB, 0) AS BASEST, "
                       "COALESCE(TOTALICMSSUBSTRIB, 0) AS VALORST FROM NFSAIDC WHERE CODEMPRESA = "
                       ":CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        chaveNota(CodEmpresa, NumNf, Serie));
    if (nota.isEmpty())
        return false;
    // Trimming drops any padding around the stored code, so the caller can compare it directly
    // with a short text.
    TipoFrete = db::comoTexto(nota.value(QStringLiteral("TIPOFRETE"))).trimmed();
    BaseSt = db::comoReal(nota.value(QStringLiteral("BASEST")));
    ValorSt = db::comoReal(nota.value(QStringLiteral("VALORST")));
    return true;
}

// Sets the base and the tax to 0 and treats the DAV link as GravaTotaisReceber does: kept when Dav
// is false, overwritten when true. TOTALNF is not changed here.
void TNfsaidcDao::ZeraSTDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie, bool Dav,
                               const QString& CodEmpresaDav, const QString& CodPedidoDav)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET BASESUBSTRIB = 0, TOTALICMSSUBSTRIB = 0, "
                                   "CODEMPRESADAV = IIF(:DAV = 1, :CODEMPRESADAV, CODEMPRESADAV), "
                                   "CODPEDIDODAV = IIF(:DAV = 1, :CODPEDIDODAV, CODPEDIDODAV) "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNf, Serie)
                        + db::ValoresSql{{QStringLiteral("DAV"), Dav ? 1 : 0},
                                         {QStringLiteral("CODEMPRESADAV"), CodEmpresaDav},
                                         {QStringLiteral("CODPEDIDODAV"), CodPedidoDav}});
}

// Returns false for a missing header and leaves both outputs alone, which separates that case from
// a header whose amounts are NULL and therefore read as 0.
bool TNfsaidcDao::LeTotalEIssRetido(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                    double& Total, double& IssRetido)
{
    const QVariantHash nota = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT COALESCE(TOTALNF, 0) AS TOTALNF, COALESCE(VALORISSRETIDO, 0) AS ISSRETIDO "
                       "FROM NFSAIDC WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        chaveNota(CodEmpresa, NumNf, Serie));
    if (nota.isEmpty())
        return false;
    Total = db::comoReal(nota.value(QStringLiteral("TOTALNF")));
    IssRetido = db::comoReal(nota.value(QStringLiteral("ISSRETIDO")));
    return true;
}

// Writes the same two totals as GravaTotaisReceber for callers with no DAV link to record; the
// link columns are not mentioned, so they keep their values.
void TNfsaidcDao::GravaTotaisAVistaAPrazo(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                          double AVista, double APrazo)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NFSAIDC SET TOTALAVISTA = :AVISTA, TOTALAPRAZO = :APRAZO "
                                   "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                    chaveNota(CodEmpresa, NumNf, Serie)
                        + db::ValoresSql{{QStringLiteral("AVISTA"), AVista}, {QStringLiteral("APRAZO"), APrazo}});
}

// Fixes the order type at '51' and does not look at CANCELADO, so cancelled headers come back as
// well. AbreNotasValidasDoPedido is the one that leaves them out.
void TNfsaidcDao::AbreNotasDoPedidoVenda(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido)
{
    reabre(Query,
           QStringLiteral("SELECT NUMNF, SERIE FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                          "AND CODPEDIDO = :P ORDER BY NUMNF"),
           {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}});
}
