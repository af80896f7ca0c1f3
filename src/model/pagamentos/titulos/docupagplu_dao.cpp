/*
 * Moves the complement rows of an order to the number of its invoice with a single UPDATE.
 */
#include "model/pagamentos/titulos/docupagplu_dao.h"

#include "core/db/sql_direto.h"

void TDocupagpluDao::RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf)
{
    // Only the first 8 characters change: "00001234-1" under invoice "00000567" becomes
    // "00000567-1". The bank test looks for the receivable under the old "AV" type and number, so
    // it finds it only while DOCUREC still bears them.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE DOCUPAGPLU T SET TIPODOCTO = 'NF', CODDOCTO = CAST(:PNUMNF AS VARCHAR(8)) || "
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
