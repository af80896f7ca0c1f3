// The statements of the several-orders billing on the receivables: the
// credit checks, the receivables of the source orders it deletes and those
// a form or a duplicata prints. Each runs on the DAO's connection, in the
// caller's transaction.

#include "model/pagamentos/titulos/docurec_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Reads the documents of one source order by due date, so the vector keeps the order in which they
// fall due; documents due on the same day have no fixed order between them. The parameter named
// PDocurec is compared with NUMDOCORIG, the source number, not with the document's own code. An
// order without documents gives an empty vector.
std::vector<TDocurecDao::TDocumentoOrigem> TDocurecDao::DocumentosPorVencimento(const QString& CodEmpresa,
                                                                                const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TIPODOCTO, CODDOCTO, CODCLIENTE FROM DOCUREC WHERE CODEMPRESA = :PCodEmpresa "
                              "AND NUMDOCORIG = :PDocurec ORDER BY DT_VENCIMENTO");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PDocurec")).SetAsString(NumDocOrig);
    q.Open();
    std::vector<TDocumentoOrigem> documentos;
    for (; !q.Eof(); q.Next())
        documentos.push_back({q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                              q.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
                              q.FieldByName(QStringLiteral("CODCLIENTE")).AsString()});
    return documentos;
}

// COUNT(*) without GROUP BY gives one row even when nothing matches, so N can be read with no
// end-of-data test, and an order without documents counts 0. The count ignores the customer and
// the status.
int TDocurecDao::ContaDocumentosOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :O");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    q.Open();
    return q.FieldByName(QStringLiteral("N")).AsInteger();
}

// What is still owed on the customer's documents of one source order, worked out by the database
// as value less paid, discounted and returned. A document of 100 with 30 paid, a discount of 5 and
// a NULL return adds 100 - 30 - 5 - 0 = 65. Without the COALESCE on each column that one NULL
// would make the whole difference NULL, and SUM would drop the document from the balance.
double TDocurecDao::SaldoOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
                                           "COALESCE(VALORDEVOL, 0)) AS SALDO FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = "
                                           ":C AND NUMDOCORIG = :O"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    q.Open();
    // The amount is copied out before Close, since the field belongs to the open query. Consulta
    // hands back a reference to a query that outlives this call, so it is closed here instead of
    // being left open for its next use.
    const double saldo = q.FieldByName(QStringLiteral("SALDO")).AsFloat();
    q.Close();
    return saldo;
}

// Counts the source order's documents whose SITUACAO is '2' or '3', whoever the customer is.
// ContaBaixadosOrigem asks the same question through a query of its own, so a change in the
// statuses has to reach both, and also the two counts made by invoice.
int TDocurecDao::ContaLiquidadosOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery& doPedido = Consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :O "
                                                  "AND SITUACAO IN ('2', '3')"));
    doPedido.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    doPedido.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    doPedido.Open();
    const int liquidados = doPedido.FieldByName(QStringLiteral("N")).AsInteger();
    doPedido.Close();
    return liquidados;
}

// Counts by the invoice's code instead of the source order. STARTING WITH takes the code as a
// prefix, so "000123" finds "000123" as well as "000123-1" and "000123-2". An empty Fatura is a
// prefix of every code and would count all the customer's "FT" documents in those statuses, so the
// caller must settle that case before calling.
int TDocurecDao::ContaLiquidadosFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura)
{
    TSQLQuery& daFatura = Consulta(QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                                                  "AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH :F AND SITUACAO IN ('2', "
                                                  "'3')"));
    daFatura.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    daFatura.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    daFatura.ParamByName(QStringLiteral("F")).SetAsString(Fatura);
    daFatura.Open();
    const int liquidados = daFatura.FieldByName(QStringLiteral("N")).AsInteger();
    daFatura.Close();
    return liquidados;
}

// The same selection as ChavesDocumentosOrigem, but with the branch and the source number filled
// in from the row. There is no ORDER BY, so callers cannot count on any sequence.
std::vector<TDocurecDao::TDocumentoReceber> TDocurecDao::DocumentosOrigem(const QString& CodEmpresa,
                                                                          const QString& NumDocOrig)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CODEMPRESA, NUMDOCORIG, CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = "
                                           ":E AND NUMDOCORIG = :O"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    q.Open();
    // Captures the query by reference and reads whichever row the cursor is on, so it has a
    // meaning only inside the loop, before Next moves on and before Close.
    const auto texto = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsString(); };
    std::vector<TDocumentoReceber> documentos;
    for (; !q.Eof(); q.Next())
        documentos.push_back(
            {texto("CODEMPRESA"), texto("NUMDOCORIG"), texto("CODCLIENTE"), texto("TIPODOCTO"), texto("CODDOCTO")});
    q.Close();
    return documentos;
}

// Only the customer, type and code are read. The first two members of each TDocumentoReceber stay
// empty because the caller already holds the branch and the source number it passed in; code that
// needs them in the result should use DocumentosOrigem.
std::vector<TDocurecDao::TDocumentoReceber> TDocurecDao::ChavesDocumentosOrigem(const QString& CodEmpresa,
                                                                                const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :E AND "
                              "NUMDOCORIG = :O");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("O")).SetAsString(NumDocOrig);
    q.Open();
    std::vector<TDocumentoReceber> documentos;
    // The braces fill the struct by position, so the two empty entries stand for the branch and
    // the source number. Reordering the members of TDocumentoReceber would silently shift these
    // texts, all being strings.
    for (; !q.Eof(); q.Next())
        documentos.push_back({{}, {}, q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                              q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                              q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    return documentos;
}

// Deletes by branch, customer, type and code, the fields that ChavesDocumentosOrigem and
// DocumentosOrigem return. Neither the status nor the balance is looked at, so the counts of
// settled documents have to be made beforehand. A key that matches nothing is not reported.
// TMovirecDao::ExcluiAVistaDaOrigem finds its movements through DOCUREC, so it must run before the
// cash documents are deleted here.
void TDocurecDao::ExcluiDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                  const QString& CodDocto)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :CL AND TIPODOCTO = :TD "
                              "AND CODDOCTO = :CD");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CL")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("TD")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("CD")).SetAsString(CodDocto);
    q.ExecSQL();
}

// One entry for each document of the source order, in no set order. A due date left NULL travels
// as nullopt, so the caller must test it before using the date.
std::vector<TDocurecDao::TParcelaDocumento> TDocurecDao::ParcelasOrigem(const QString& CodEmpresa,
                                                                        const QString& NumDocOrig)
{
    TSQLQuery docuRec(Conexao());
    docuRec.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :D");
    docuRec.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    docuRec.ParamByName(QStringLiteral("D")).Value = NumDocOrig;
    docuRec.Open();
    std::vector<TParcelaDocumento> parcelas;
    for (; !docuRec.Eof(); docuRec.Next()) {
        // The field is tested for NULL before it is converted, so that a missing due date stays
        // distinct from a real one. The time of day is dropped, as an instalment falls due on a
        // day.
        const TField& venc = docuRec.FieldByName(QStringLiteral("DT_VENCIMENTO"));
        parcelas.push_back({docuRec.FieldByName(QStringLiteral("CODCLIENTE")).AsString(),
                            docuRec.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
                            venc.IsNull() ? std::nullopt : std::optional<QDate>(venc.AsDateTime().date()),
                            docuRec.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat(),
                            docuRec.FieldByName(QStringLiteral("VALORDESC")).AsFloat()});
    }
    return parcelas;
}

// Gives the same count as ContaLiquidadosOrigem, on a local query instead of the one obtained from
// Consulta.
int TDocurecDao::ContaBaixadosOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "NUMDOCORIG = :NUMDOCORIG AND SITUACAO IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

// Finds the invoice under which a source order was billed, for ContaBaixadosFatura to use as its
// prefix. Only the first row is read, and with no ORDER BY the choice among several is the
// database's. An empty text means that no row was found, and it must not be passed on as a prefix.
QString TDocurecDao::FaturaDaOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = "
                              ":CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("FATURA")).AsString();
}

// The prefix count of ContaLiquidadosFatura made on a local query: same "FT" type, same statuses
// and the same need for a Fatura that is not empty.
int TDocurecDao::ContaBaixadosFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& Fatura)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "CODCLIENTE = :CODCLIENTE AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH "
                              ":FATURA AND SITUACAO IN ('2', '3')");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("FATURA")).SetAsString(Fatura);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}
