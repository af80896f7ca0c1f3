/*
 * Tells whether an invoice number would leave a gap, by looking for the number just before it in
 * the same branch and series.
 */
#include "invoicing/issuing/numeracao_fatura.h"

// --- added by Execucao ---

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/motor_fatura.h"

bool TNumeracaoFatura::FSaltoNumeracaoNF(const QString& NumNF, const QString& Serie)
{
    const int numero = NumNF.trimmed().toInt();
    // The first number has none before it; text that is no number becomes 0 and also passes.
    if (numero <= 1)
        return false;
    TSQLQuery q(m_.Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS TOTAL FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMNF = :PNUMNF AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(TMotorFatura::Filial());
    // NUMNF is compared as eight digits: for "123" the query looks for "00000122".
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(QStringLiteral("%1").arg(numero - 1, 8, 10, QLatin1Char('0')));
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.isEmpty() ? QStringLiteral("U") : Serie);
    q.Open();
    // No manager release is asked inside the run: a jump refuses.
    return q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 0;
}
