/*
 * Reads from PRETERC the cheques kept under one document of one branch and turns each row into a
 * TChequeCancelamento, keeping no state between calls.
 */
#include "sales/billingcancel/consultas_cancelamento_creditos.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

// Document and branch together form the key, so the same document number in another branch brings
// nothing in. Without a match the list is empty.
QList<TChequeCancelamento> TConsultasCancelamentoCreditos::ChequesDoDocumento(TSQLConnection* Conexao,
                                                                              const QString& CodEmpresa,
                                                                              const QString& NumDocOrig)
{
    QList<TChequeCancelamento> cheques;
    for (const QVariantHash& l : db::TodasLinhas(
             Conexao,
             QStringLiteral("SELECT CODEMPRESA, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, NUMDOCORIGPED, LANCADO, "
                            "DT_EMISSAO FROM PRETERC WHERE NUMDOCORIG = :D AND CODEMPRESA = :E"),
             {{QStringLiteral("D"), NumDocOrig}, {QStringLiteral("E"), CodEmpresa}})) {
        TChequeCancelamento c;
        c.CodEmpresa = db::TextoDaLinha(l, QStringLiteral("CODEMPRESA"));
        c.CodBanco = db::TextoDaLinha(l, QStringLiteral("CODBANCO"));
        c.CodAgen = db::TextoDaLinha(l, QStringLiteral("CODAGEN"));
        c.Conta = db::TextoDaLinha(l, QStringLiteral("CONTA"));
        c.NumCheque = db::TextoDaLinha(l, QStringLiteral("NUMCHEQUE"));
        c.NumDocOrigPed = db::TextoDaLinha(l, QStringLiteral("NUMDOCORIGPED"));
        c.Lancado = db::TextoDaLinha(l, QStringLiteral("LANCADO"));
        // Taken from the variant and not as text, so the time of day is kept; a null column gives
        // an invalid QDateTime.
        c.DtEmissao = l.value(QStringLiteral("DT_EMISSAO")).toDateTime();
        cheques.append(c);
    }
    return cheques;
}
