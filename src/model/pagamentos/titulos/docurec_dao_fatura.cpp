// The reads and writes of the receivables that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/docurec_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Opens the caller's own query, so the read runs on that query's connection, while GravaDevolucao
// writes on the DAO's. The four key columns come with the values so that a row read here can be
// handed straight to GravaDevolucao, which finds its receivable by exactly those four. The query
// is left open on its first row, or empty when the origin has no receivable of this customer.
void TDocurecDao::AbreDevolucaoDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig,
                                        const QString& CodCliente)
{
    // The caller may hand over a query still open on another statement, so it is closed before its
    // text changes. The clear is needed because << appends: without it the new SELECT would be
    // joined to the old text.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral(
        "SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, VALORDOCTO, VALORDESC, VALORPAGO, VALORDEVOL, SITUACAO "
        "FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG AND CODCLIENTE = :CODCLIENTE "
        "ORDER BY CODEMPRESA, CODDOCTO");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.Open();
}

// ValorDevol replaces what the column holds and is not added to it: with 30.00 already returned
// and 20.00 more coming back, the caller has to pass 50.00. The situation is written as given,
// without being worked out from the value, so the caller must keep the two in agreement.
void TDocurecDao::GravaDevolucao(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                 const QString& CodDocto, double ValorDevol, const QString& Situacao)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC SET VALORDEVOL = :VALORDEVOL, SITUACAO = :SITUACAO WHERE CODEMPRESA "
                                   "= :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPODOCTO = :TIPODOCTO AND CODDOCTO "
                                   "= :CODDOCTO"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODCLIENTE"), CodCliente},
                     {QStringLiteral("TIPODOCTO"), TipoDocto},
                     {QStringLiteral("CODDOCTO"), CodDocto},
                     {QStringLiteral("VALORDEVOL"), ValorDevol},
                     {QStringLiteral("SITUACAO"), Situacao}});
}

namespace {

// The first column of the query as a number; 0 without a row.
double somaDocurec(TCustomConnection* Conexao, const QString& Sql, const QList<std::pair<QString, QString>>& Valores)
{
    // The query is local, so nothing stays open on the connection after a sum has been read.
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    // The values are bound as text, so this helper suits filters on text columns only; a date or a
    // number would need its own binding, as in ContaVencidos.
    for (const auto& [nome, v] : Valores)
        q.ParamByName(nome).SetAsString(v);
    q.Open();
    // A SUM without GROUP BY gives one row even when no receivable matches, and its value is then
    // NULL. The 0 for an origin without receivables therefore rests on AsFloat reading NULL as 0;
    // IsEmpty covers only a result without rows.
    return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
}

}  // namespace

// Takes document value less discount, not the amount paid, and only from situation '2': a settled
// 100.00 with 10.00 of discount beside a partly settled 100.00 gives 90.00. The COALESCE on each
// column matters, since a NULL discount would make the whole difference NULL and SUM would skip
// that receivable.
double TDocurecDao::SomaLiquidadaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return somaDocurec(Conexao(),
                       QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0)) FROM DOCUREC "
                                      "WHERE CODEMPRESA = :E AND NUMDOCORIG = :N AND SITUACAO = '2'"),
                       {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumDocOrig}});
}

// This is the gross value whatever the situation, with no discount taken off. It is therefore not
// directly comparable with SomaLiquidadaDaOrigem: one settled receivable of 100.00 with 10.00 of
// discount gives 100.00 here and 90.00 there.
double TDocurecDao::SomaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return somaDocurec(Conexao(),
                       QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0)) FROM DOCUREC WHERE CODEMPRESA = :E AND "
                                      "NUMDOCORIG = :N"),
                       {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumDocOrig}});
}

// A receivable of 100.00 with 5.00 of discount and 20.00 returned adds 75.00. The origin comes
// before the branch here, the reverse of the other two sums, and as the arguments are all texts
// the compiler won't notice a swap.
double TDocurecDao::SomaEmAbertoDaOrigem(const QString& NumDocOrig, const QString& CodEmpresa,
                                         const QString& CodCliente)
{
    return somaDocurec(Conexao(),
                       QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORDESC, 0) - COALESCE(VALORDEVOL, "
                                      "0)) FROM DOCUREC WHERE NUMDOCORIG = :N AND CODEMPRESA = :E AND CODCLIENTE = :C"),
                       {{QStringLiteral("N"), NumDocOrig},
                        {QStringLiteral("E"), CodEmpresa},
                        {QStringLiteral("C"), CodCliente}});
}

// The comparison is strict and Dia is bound as a date and time. A receivable due on the 10th at
// midnight is not overdue for Dia = the 10th at 00:00, but is for the 10th at 15:00, so pass
// midnight to leave out what falls due that day. A receivable without a due date is not counted,
// because a comparison with NULL is never true.
int TDocurecDao::ContaVencidos(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Dia)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(CODDOCTO) FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                              "SITUACAO IN ('1', '3', '5') AND DT_VENCIMENTO < :D");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("D")).SetAsDateTime(Dia);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
}

// There is no branch filter: the customer's debt is read across the branches. A receivable of
// 100.00 with 40.00 paid, 5.00 of discount and 10.00 returned comes out as 45.00.
void TDocurecDao::AbreEmAbertoDoCliente(TSQLQuery& Query, const QString& CodCliente)
{
    Query.Close();
    Query.SQL().clear();
    // The computed column has no alias, so callers read by position: 0 for the amount owed, 1 for
    // the due date. Changing the column order would break them. The rows come in no set order.
    Query.SQL() << QStringLiteral("SELECT COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
                                  "COALESCE(VALORDEVOL, 0), DT_VENCIMENTO FROM DOCUREC WHERE CODCLIENTE = :C AND "
                                  "SITUACAO IN ('1', '3', '5')");
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.Open();
}

// Selects the same rows in the same order as AbreParaImpressao, but with other placeholder names;
// code that rebinds and reopens the query must use the names of the method that prepared it.
// Receivables sharing a due date have no set order between them.
void TDocurecDao::AbreParaBoletos(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                  const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                                  "NUMDOCORIG = :NUMDOCORIG ORDER BY DT_VENCIMENTO");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    Query.Open();
}

// The placeholders here are E, C and D, where D holds the origin document and not a receivable's
// number.
void TDocurecDao::AbreParaImpressao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                    const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND NUMDOCORIG = :D "
                                  "ORDER BY DT_VENCIMENTO");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("D")).SetAsString(NumDocOrig);
    Query.Open();
}

// CodDocto is a LIKE pattern and goes in as received, so the caller adds the wildcard: "00001234%"
// finds "00001234-1" and "00001234-2", while "00001234" alone finds neither. Once GravaBancoBoleto
// gives a receivable another bank or wallet, it no longer appears in this selection.
void TDocurecDao::AbreBoletosDoOrcamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                         const QString& CodDocto)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE "
                                  "AND TIPODOCTO IN ('OR', 'RL') AND CODDOCTO LIKE :CODDOCTO AND CODBANCO = '9999' AND "
                                  "CODCART = '999' ORDER BY DT_VENCIMENTO");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("CODDOCTO")).SetAsString(CodDocto);
    Query.Open();
}

// Without a customer filter, this also brings receivables of the origin that stand under another
// customer, which AbreParaBoletos would leave out.
void TDocurecDao::AbreBoletosDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG "
                                  "ORDER BY DT_VENCIMENTO");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    Query.Open();
}

// CODDOCTO as second sort column settles the order of installments due on the same day, so a
// position in the list means the same installment on each call while the data stays unchanged. The
// list is empty when nothing matches.
QList<QPair<QString, QString>> TDocurecDao::DuplicatasDaOrigem(const QString& CodEmpresa, const QString& CodCliente,
                                                                const QString& NumDocOrig)
{
    QList<QPair<QString, QString>> receber;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND "
                              "CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG ORDER BY DT_VENCIMENTO, "
                              "CODDOCTO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    q.Open();
    for (; !q.Eof(); q.Next())
        receber.append({q.FieldByName(QStringLiteral("TIPODOCTO")).AsString(),
                        q.FieldByName(QStringLiteral("CODDOCTO")).AsString()});
    return receber;
}

// The surcharge is written whole on each matching receivable, not shared among them: 2.50 on an
// origin with three installments makes 7.50 in total. It replaces an earlier surcharge, so
// repeating the call does not pile it up.
void TDocurecDao::GravaAcrescimoBoleto(double Acrescimo, const QString& CodEmpresa, const QString& CodCliente,
                                       const QString& NumDocOrig)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC SET ACRESCIMOBOLETO = :ACRESCIMO WHERE CODEMPRESA = "
                                   ":CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG"),
                    {{QStringLiteral("ACRESCIMO"), Acrescimo},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODCLIENTE"), CodCliente},
                     {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

// Reaches the customer's receivables of the origin whatever their situation. An empty text is
// written like any other value, unlike the bank number in GravaBancoBoleto. Mind the argument
// order: agency and account come before bank and wallet, and the branch only after those four.
void TDocurecDao::GravaContaBoleto(const QString& Agencia, const QString& Conta, const QString& CodBanco,
                                   const QString& CodCart, const QString& CodEmpresa, const QString& CodCliente,
                                   const QString& NumDocOrig)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC SET AGENCIA = :AGENCIA, CONTA = :CONTA, CODBANCO = "
                                   ":CODBANCO, CODCART = :CODCART WHERE CODEMPRESA = :CODEMPRESA AND "
                                   "CODCLIENTE = :CODCLIENTE AND NUMDOCORIG = :NUMDOCORIG"),
                    {{QStringLiteral("AGENCIA"), Agencia},
                     {QStringLiteral("CONTA"), Conta},
                     {QStringLiteral("CODBANCO"), CodBanco},
                     {QStringLiteral("CODCART"), CodCart},
                     {QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("CODCLIENTE"), CodCliente},
                     {QStringLiteral("NUMDOCORIG"), NumDocOrig}});
}

// Works on the full key, so it touches a single receivable where GravaContaBoleto changes the
// origin's whole set. An empty NossoNumero means "keep the stored number", so this method cannot
// be used to blank it.
void TDocurecDao::GravaBancoBoleto(const QString& CodBanco, const QString& CodCart, const QString& NossoNumero,
                                   const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                   const QString& CodDocto)
{
    db::ValoresSql valores{{QStringLiteral("PCODBANCO"), CodBanco},  {QStringLiteral("PCODCART"), CodCart},
                           {QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODCLIENTE"), CodCliente},
                           {QStringLiteral("TIPODOCTO"), TipoDocto},   {QStringLiteral("CODDOCTO"), CodDocto}};
    QString numero;
    // The SET fragment and its value must be added together, so that the statement never has a
    // placeholder without a value or a value without a placeholder.
    if (!NossoNumero.isEmpty()) {
        numero = QStringLiteral(", NOSSONUMERO = :PNOSSONUMERO");
        // qMakePair takes its types from its arguments; the explicit QVariant gives the pair the
        // value type that lets the list mix texts with numbers.
        valores << qMakePair(QStringLiteral("PNOSSONUMERO"), QVariant(NossoNumero));
    }
    // With no number, %1 becomes empty text and the SET list ends at CODCART. Otherwise it
    // continues with ", NOSSONUMERO = :PNOSSONUMERO"; the leading comma belongs to the fragment
    // for that reason.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC SET CODBANCO = :PCODBANCO, CODCART = :PCODCART%1 WHERE "
                                   "CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND TIPODOCTO = "
                                   ":TIPODOCTO AND CODDOCTO = :CODDOCTO")
                        .arg(numero),
                    valores);
}

// Counts by entry number (NUMORD), not by origin document, and within one customer, so the same
// entry number under another customer does not interfere.
int TDocurecDao::ContaDocumentosDoLancamento(const QString& CodEmpresa, const QString& TipoDocto,
                                             const QString& NumOrd, const QString& CodCliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(CODDOCTO) AS DOCS FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA "
                              "AND TIPODOCTO = :TIPODOCTO AND CODCLIENTE = :CODCLIENTE AND NUMORD = :NUMORD");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPODOCTO")).SetAsString(TipoDocto);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("NUMORD")).SetAsString(NumOrd);
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(QStringLiteral("DOCS")).AsInteger();
}

// The situation and dates come with the key so that the caller can judge each document without a
// second read. There is no ORDER BY, so nothing may depend on the order of the rows.
void TDocurecDao::AbreDocumentosDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, SITUACAO, DT_VENCIMENTO, "
                                  "DT_EMISSAO FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :NUMDOCORIG");
    Query.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("NUMDOCORIG")).SetAsString(NumDocOrig);
    Query.Open();
}

// Order "00001234" and invoice "00005678" turn "00001234-1" into "00005678-1": the first 8
// characters are swapped and the text from position 9 on is kept. Both numbers must therefore come
// padded to 8 characters; a shorter invoice number would move the suffix to the left. NUMDOCORIG
// is not touched, so reads by origin still find these rows under the old origin. A second call
// finds nothing more to change, as the rows are no longer "AV".
void TDocurecDao::RenumeraPluNaCarteira(const QString& CodCliente, const QString& CodPedido, const QString& NumNf)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE DOCUREC T SET TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || "
                                   "SUBSTRING(T.CODDOCTO FROM 9 FOR 15) WHERE T.CODEMPRESA = :PCODEMPRESA AND "
                                   "T.CODCLIENTE = :PCODCLIENTE AND T.TIPODOCTO = 'AV' AND SUBSTRING(T.CODDOCTO FROM 1 "
                                   "FOR 8) = :PCODPEDIDO AND T.CODBANCO = '9999'"),
                    {{QStringLiteral("PCODEMPRESA"), QStringLiteral("00")},
                     {QStringLiteral("PCODCLIENTE"), CodCliente},
                     {QStringLiteral("PCODPEDIDO"), CodPedido},
                     {QStringLiteral("PNUMNF"), NumNf}});
}

// The branch is not selected because the caller already has it; with the three columns it
// completes the receivable's key. Sorting by customer first keeps one customer's documents
// together, so a caller can handle them as a group in a single pass.
void TDocurecDao::AbreChavesDaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumDocOrig)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT CODCLIENTE, TIPODOCTO, CODDOCTO FROM DOCUREC WHERE CODEMPRESA = :E "
                                  "AND NUMDOCORIG = :D ORDER BY CODCLIENTE, TIPODOCTO, CODDOCTO");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("D")).SetAsString(NumDocOrig);
    Query.Open();
}
