// The reads and writes of the receivables' movements that the issuing form
// asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/movirec_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Asks only whether a row exists: FIRST 1 stops at the first match and the selected constant reads
// no column. All six values are compared with "=", so a row with NULL in one of these columns
// never matches.
bool TMovirecDao::ExisteMovimento(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                                  const QString& TipoMov, const QString& CodCliente, const QString& CodDocto)
{
    return db::ExisteLinha(conexao_,
                           QStringLiteral("SELECT FIRST 1 1 FROM MOVIREC WHERE CODEMPRESA = :CODEMPRESA AND TIPODOCTO = "
                                          ":TIPODOCTO AND NUMORD = :NUMORD AND TIPOMOV = :TIPOMOV AND CODCLIENTE = "
                                          ":CODCLIENTE AND CODDOCTO = :CODDOCTO"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPODOCTO"), TipoDocto},
                            {QStringLiteral("NUMORD"), NumOrd},
                            {QStringLiteral("TIPOMOV"), TipoMov},
                            {QStringLiteral("CODCLIENTE"), CodCliente},
                            {QStringLiteral("CODDOCTO"), CodDocto}});
}

// The document code and client come before the movement kind and number here, while
// ExisteMovimento takes them in another order. All are QString, so swapped arguments compile and
// write a row under the wrong key.
void TMovirecDao::InsereDeducaoDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                         const QString& CodCliente, const QString& TipoMov, const QString& NumOrd,
                                         double ValorMov, const QDateTime& Movimento, const QDateTime& Vencimento,
                                         const QString& DataHora, const QString& Usuario, const QString& CodOper)
{
    // The discount, the interest and the reversal flag are constants in the statement, so a caller
    // cannot vary them. DATAHORA is stored as the text received; no clock is read here. Columns
    // outside the list, such as the payment form, get the table's default or NULL.
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, TIPODOCTO, CODDOCTO, CODCLIENTE, TIPOMOV, NUMORD, "
                                   "VALORMOV, VALORDESC, JUROSMULTA, DT_MOVIMENTO, DT_VENCIMENTO, DATAHORA, USUARIO, "
                                   "CODOPER, ESTORNADO) VALUES (:CODEMPRESA, :TIPODOCTO, :CODDOCTO, :CODCLIENTE, :TIPOMOV, "
                                   ":NUMORD, :VALORMOV, 0, 0, :DT_MOVIMENTO, :DT_VENCIMENTO, :DATAHORA, :USUARIO, "
                                   ":CODOPER, 'N')"),
                    {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                     {QStringLiteral("TIPODOCTO"), TipoDocto},
                     {QStringLiteral("CODDOCTO"), CodDocto},
                     {QStringLiteral("CODCLIENTE"), CodCliente},
                     {QStringLiteral("TIPOMOV"), TipoMov},
                     {QStringLiteral("NUMORD"), NumOrd},
                     {QStringLiteral("VALORMOV"), ValorMov},
                     {QStringLiteral("DT_MOVIMENTO"), Movimento},
                     {QStringLiteral("DT_VENCIMENTO"), Vencimento},
                     {QStringLiteral("DATAHORA"), DataHora},
                     {QStringLiteral("USUARIO"), Usuario},
                     {QStringLiteral("CODOPER"), CodOper}});
}

// Both key columns change in one statement, and the SET expressions read the old CODDOCTO. With
// order "00012345" and invoice "00098765", "00012345/01" becomes "00098765/01". An invoice number
// shorter than 8 characters shifts the suffix left: "987" gives "987/01". Running it again for the
// same order finds nothing, as the rows are no longer "AV".
void TMovirecDao::RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf)
{
    // The subquery looks for the receivable under the movement's old key, so a bank holds the
    // movement back only while the DOCUREC row still has its "AV" type and old code. A receivable
    // with a NULL CODBANCO does not hold it back either, because NULL <> '9999' is not true.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE MOVIREC T SET TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || "
                                   "SUBSTRING(T.CODDOCTO FROM 9 FOR 15) WHERE T.CODEMPRESA = :PCODEMPRESA AND "
                                   "T.CODCLIENTE = :PCODCLIENTE AND T.TIPODOCTO = 'AV' AND SUBSTRING(T.CODDOCTO FROM 1 "
                                   "FOR 8) = :PCODPEDIDO AND NOT EXISTS (SELECT 1 FROM DOCUREC D WHERE D.CODEMPRESA = "
                                   "T.CODEMPRESA AND D.CODCLIENTE = T.CODCLIENTE AND D.TIPODOCTO = T.TIPODOCTO AND "
                                   "D.CODDOCTO = T.CODDOCTO AND D.CODBANCO <> '9999')"),
                    {{QStringLiteral("PCODEMPRESA"), QStringLiteral("00")},
                     {QStringLiteral("PCODCLIENTE"), CodCliente},
                     {QStringLiteral("PCODPEDIDO"), CodPedido},
                     {QStringLiteral("PNUMNF"), NumNf}});
}

// The query belongs to the caller and is left open on the first row, or at the end when the
// document has no movements. Whatever it held before, text and result, is lost.
void TMovirecDao::AbreMovimentosDoDocumento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                            const QString& TipoDocto, const QString& CodDocto)
{
    // The query is closed before its text is replaced, and the parameters are bound only after the
    // new text is in place, since their names come from it.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT TIPOMOV, NUMORD FROM MOVIREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                                  "AND TIPODOCTO = :T AND CODDOCTO = :D AND TIPOMOV IS NOT NULL "
                                  "AND NUMORD IS NOT NULL ORDER BY TIPOMOV, NUMORD");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.ParamByName(QStringLiteral("T")).SetAsString(TipoDocto);
    Query.ParamByName(QStringLiteral("D")).SetAsString(CodDocto);
    Query.Open();
}
