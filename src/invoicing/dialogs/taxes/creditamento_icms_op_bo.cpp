/*
 * Turns a typed month into the date of its first day, or into a refusal text. Periodo changes only
 * on success, while Texto is already rewritten when a readable month is refused as too late.
 */
#include "invoicing/dialogs/taxes/creditamento_icms_op_bo.h"

#include "core/funcoes/funcoes.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <exception>

QString TCreditamentoIcmsOpBO::VerificaPeriodo(QString& Texto, const QDate& Hoje, QDate& Periodo)
{
    // Slashes are dropped for this test only, so an input mask with nothing but its slash counts
    // as blank.
    const QString limpo = QString(Texto).remove(QLatin1Char('/')).trimmed();
    if (limpo.isEmpty())
        return QStringLiteral("Período não informado.");
    const auto paracad = TParametrosBO::get()->RetornaParacad();
    QDate data;
    try {
        // "03/2024" is handed on as "01/03/2024"; without general parameters the base year is 0.
        const QString completa = TFuncoes::CompletarData(QStringLiteral("01/") + Texto.trimmed(),
                                                         paracad ? paracad->GetAnobase() : 0);
        data = QDate::fromString(completa, QStringLiteral("dd/MM/yyyy"));
    } catch (const std::exception&) {
        data = QDate();
    }
    if (!data.isValid() || data.day() != 1)
        return QStringLiteral("Período inválido.");
    Texto = data.toString(QStringLiteral("MM/yyyy"));
    // Compared with the first of the month: on 15/03/2024, 03/2024 passes and 04/2024 is refused.
    if (data > QDate(Hoje.year(), Hoje.month(), 1))
        return QStringLiteral("O período de apuração informado não pode ser maior que o mês de movimento do sistema.");
    Periodo = data;
    return {};
}
