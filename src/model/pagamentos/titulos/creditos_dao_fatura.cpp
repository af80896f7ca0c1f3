// The reads and writes of the customers' credits that the issuing form asks
// for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/creditos_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The lookup always filters on the branch given, with no setting that widens it to other branches.
// The origin branch is not compared, so a row that differs only in CODEMPRESAORIGEM still counts
// as existing.
bool TCreditosDaoImpl::ExisteCredito(const QString& CodEmpresa, const QString& TipoDocumento,
                                     const QString& Documento, const QString& CodCliente,
                                     const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                                     const QString& DocumentoBaixa)
{
    // FIRST 1 ends the search at the first match, since only presence matters. All seven
    // comparisons are plain equalities, so a row holding NULL in one of these columns is never
    // found, whatever value is passed.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 1 FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA AND "
                                          "TIPODOCUMENTO = :TIPODOCUMENTO AND DOCUMENTO = :DOCUMENTO AND CODCLIENTE = "
                                          ":CODCLIENTE AND TIPOREGISTRO = :TIPOREGISTRO AND TIPODOCUMENTOBAIXA = "
                                          ":TIPODOCUMENTOBAIXA AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPODOCUMENTO"), TipoDocumento},
                            {QStringLiteral("DOCUMENTO"), Documento},
                            {QStringLiteral("CODCLIENTE"), CodCliente},
                            {QStringLiteral("TIPOREGISTRO"), TipoRegistro},
                            {QStringLiteral("TIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                            {QStringLiteral("DOCUMENTOBAIXA"), DocumentoBaixa}});
}

// Runs a plain INSERT with no lookup first, so a caller that must not repeat a key has to ask
// ExisteCredito beforehand. ValorAproveitado is an int, unlike ValorMovimento: the used part can
// only be stored here as a whole number. CodEmpresaOrigem is written as received, without falling
// back to CodEmpresa when empty.
void TCreditosDaoImpl::InsereCredito(const QString& CodEmpresa, const QString& TipoDocumento,
                                     const QString& Documento, const QString& CodCliente,
                                     const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                                     const QString& DocumentoBaixa, const QDateTime& DataMovimento,
                                     double ValorMovimento, int ValorAproveitado, const QString& CodEmpresaOrigem)
{
    // Columns outside this list, such as the user and shift ones, are left to the table's
    // defaults. Each parameter name must match its placeholder, P prefix included.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, "
                                   "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, DATAMOVIMENTO, VALORMOVIMENTO, VALORAPROVEITADO, "
                                   "CODEMPRESAORIGEM) VALUES (:PCODEMPRESA, :PTIPODOCUMENTO, :PDOCUMENTO, :PCODCLIENTE, "
                                   ":PTIPOREGISTRO, :PTIPODOCUMENTOBAIXA, :PDOCUMENTOBAIXA, :PDATAMOVIMENTO, "
                                   ":PVALORMOVIMENTO, :PVALORAPROVEITADO, :PCODEMPRESAORIGEM)"),
                    {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                     {QStringLiteral("PTIPODOCUMENTO"), TipoDocumento},
                     {QStringLiteral("PDOCUMENTO"), Documento},
                     {QStringLiteral("PCODCLIENTE"), CodCliente},
                     {QStringLiteral("PTIPOREGISTRO"), TipoRegistro},
                     {QStringLiteral("PTIPODOCUMENTOBAIXA"), TipoDocumentoBaixa},
                     {QStringLiteral("PDOCUMENTOBAIXA"), DocumentoBaixa},
                     {QStringLiteral("PDATAMOVIMENTO"), DataMovimento},
                     {QStringLiteral("PVALORMOVIMENTO"), ValorMovimento},
                     {QStringLiteral("PVALORAPROVEITADO"), ValorAproveitado},
                     {QStringLiteral("PCODEMPRESAORIGEM"), CodEmpresaOrigem}});
}

// The write-off type is fixed in the SQL, so only branch and order number vary. TIPOREGISTRO is
// not filtered: each row carrying this write-off counts, whatever its kind. Two rows of 30.00 and
// 12.50 give 42.50.
double TCreditosDaoImpl::SomaBaixadosNaPreVenda(const QString& CodEmpresa, const QString& CodPedido)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT SUM(VALORMOVIMENTO) FROM CREDITOS WHERE CODEMPRESA = :E AND "
                              "TIPODOCUMENTOBAIXA = '55' AND DOCUMENTOBAIXA = :D");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsString(CodPedido);
    q.Open();
    // A SUM without GROUP BY returns one row even when nothing matches, holding NULL; the 0 for no
    // credits therefore comes from AsFloat on that NULL, not from the IsEmpty branch.
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

// The general form of SomaBaixadosNaPreVenda: called with type "55" and the order number, it adds
// up the same rows.
double TCreditosDaoImpl::SomaBaixadosNoDocumento(const QString& CodEmpresa, const QString& TipoDocumentoBaixa,
                                                 const QString& DocumentoBaixa)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "SELECT SUM(VALORMOVIMENTO) AS VALOR FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA "
        "AND TIPODOCUMENTOBAIXA = :TIPO AND DOCUMENTOBAIXA = :DOCUMENTO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(TipoDocumentoBaixa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(DocumentoBaixa);
    q.Open();
    // Read by the alias VALOR, which must stay in the SELECT. The aggregate always yields a row,
    // so no emptiness test precedes the read.
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}
