/*
 * Keeps the DOCURECPLU complements in step with receivables that change type and number, and reads
 * their integration codes. A cash sale's rows are moved together by the order number that starts
 * their code, while a duplicata is moved by its exact code, in whichever table the caller names.
 * The first move consults DOCUREC under the old "AV" key, so it has to run before the receivables
 * themselves are renumbered: afterwards the bank test would find no row and exclude nothing.
 */
#include "model/pagamentos/titulos/docurecplu_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Replaces the first 8 characters of the code and keeps what follows. With order "00012345" and
// invoice "00000777", "00012345-01" becomes "00000777-01". The cast gives the parameter a type for
// the concatenation but does not pad it, so invoice "777" would yield "777-01", with the rest of
// the code no longer starting at position 9.
void TDocurecpluDao::RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE DOCURECPLU T SET TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || "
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

// The two output texts are written only when a row is found, so the caller must give them a
// starting value and can use it to recognise a receivable without a complement.
void TDocurecpluDao::Integracao(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                const QString& CodDocto, QString& TipoIntegracao, QString& CodIntegracao)
{
    TSQLQuery p(conexao_);
    p.SQL() << QStringLiteral("SELECT TIPOINTEGRACAO, CODINTEGRACAO FROM DOCURECPLU WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = :PTIPODOCTO AND "
                              "CODDOCTO = :PCODDOCTO");
    p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    p.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    p.ParamByName(QStringLiteral("PTIPODOCTO")).SetAsString(TipoDocto);
    p.ParamByName(QStringLiteral("PCODDOCTO")).SetAsString(CodDocto);
    p.Open();
    if (!p.IsEmpty()) {
        TipoIntegracao = p.FieldByName(QStringLiteral("TIPOINTEGRACAO")).AsString();
        CodIntegracao = p.FieldByName(QStringLiteral("CODINTEGRACAO")).AsString();
    }
    p.Close();
}

void TDocurecpluDao::PassaDuplicataParaNota(const QString& Tabela, const QString& CodEmpresa,
                                            const QString& CodCliente, const QString& Duplicata,
                                            const QString& NumNF)
{
    TSQLQuery p(conexao_);
    // A table name cannot be bound as a parameter, so it is put into the text before the values
    // are bound. The table named must have the four key columns used here.
    p.SQL() << QStringLiteral("UPDATE %1 SET CODDOCTO = :PNUMNF, TIPODOCTO = 'NF' WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND CODCLIENTE = :PCODCLIENTE AND TIPODOCTO = 'DP' AND CODDOCTO = "
                              ":PDUPLICATA")
                   .arg(Tabela);
    p.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    p.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(CodCliente);
    p.ParamByName(QStringLiteral("PDUPLICATA")).SetAsString(Duplicata);
    p.ExecSQL();
}
