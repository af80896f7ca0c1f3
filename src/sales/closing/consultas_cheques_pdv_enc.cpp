/*
 * Looks up one stored cheque by its full key, branch, bank, agency, account and number, and hands
 * back its value. The optional result carries both answers at once: whether the cheque is there
 * and how much it is worth.
 */
#include "sales/closing/consultas_cheques_pdv_enc.h"

#include "core/db/sql_direto.h"

std::optional<double> TConsultasChequesPDVEnc::ValorChequeGuardado(const QString& CodEmpresa, const QString& CodBanco,
                                                                    const QString& CodAgen, const QString& Conta,
                                                                    const QString& NumCheque)
{
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT VLRCHEQUE FROM PRETERC WHERE CODEMPRESA = :PCODEMPRESA AND CODBANCO = :PCODBANCO "
                       "AND CODAGEN = :PCODAGEN AND CONTA = :PCONTA AND NUMCHEQUE = :PNUMCHEQUE"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PCODBANCO"), CodBanco},
         {QStringLiteral("PCODAGEN"), CodAgen},
         {QStringLiteral("PCONTA"), Conta},
         {QStringLiteral("PNUMCHEQUE"), NumCheque}});
    // An absent cheque must stay distinct from one stored with value 0, hence no value instead of
    // 0.
    if (linha.isEmpty())
        return std::nullopt;
    return db::RealDaLinha(linha, QStringLiteral("VLRCHEQUE"));
}
