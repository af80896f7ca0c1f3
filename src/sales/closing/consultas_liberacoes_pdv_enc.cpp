/*
 * Adds up what a client still owes in open documents, in total and overdue, in one pass over
 * DOCUREC.
 */
#include "sales/closing/consultas_liberacoes_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TConsultasLiberacoesPDVEnc::TEmAberto TConsultasLiberacoesPDVEnc::EmAberto(const QString& CodCliente,
                                                                           const QDate& Data)
{
    // Each COALESCE keeps one NULL amount from voiding the whole subtraction. A document of 100
    // with 30 paid and 10 discounted adds 60 to ABERTO, and 60 to ATRASO only if due before the
    // start of Data.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        u"SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
        "COALESCE(VALORDEVOL, 0)) AS ABERTO, "
        "SUM(CASE WHEN DT_VENCIMENTO < :D THEN COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - "
        "COALESCE(VALORDESC, 0) - COALESCE(VALORDEVOL, 0) ELSE 0 END) AS ATRASO "
        "FROM DOCUREC WHERE CODCLIENTE = :C AND SITUACAO IN ('1', '3', '5')"_s,
        {{u"C"_s, CodCliente}, {u"D"_s, Data.startOfDay()}});
    return {db::RealDaLinha(l, u"ABERTO"_s), db::RealDaLinha(l, u"ATRASO"_s)};
}
