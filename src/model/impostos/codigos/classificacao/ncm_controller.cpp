/*
 * Decides whether an NCM code may be used, by looking it up in the official table and comparing
 * its end of validity with today. FValidaNcm drives the check: it asks TabelaNcmDisponivel first,
 * then RetornarNcm, and shows the warnings itself. Each database access builds a short-lived
 * TNcmDAO on the connection TConexao holds at that moment.
 */
#include "model/impostos/codigos/classificacao/ncm_controller.h"

#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/message_util.h"
#include "model/impostos/codigos/classificacao/ncm.h"
#include "model/impostos/codigos/classificacao/ncm_dao.h"

namespace {

std::unique_ptr<TNcmController> instanciaNcm;

TSQLConnection* conexaoNcm() { return TConexao::getInstancia()->GetConexao(); }

}  // namespace

TNcmController* TNcmController::get()
{
    if (!instanciaNcm)
        instanciaNcm.reset(new TNcmController);
    return instanciaNcm.get();
}

void TNcmController::destruirInstancia()
{
    instanciaNcm.reset();
}

bool TNcmController::TabelaNcmDisponivel()
{
    return TNcmDAO(conexaoNcm()).ExisteTabelaNcm();
}

std::unique_ptr<TNcm> TNcmController::RetornarNcm(const QString& Ncm)
{
    // Typed wider than the column, so that a code longer than any stored one
    // is simply not found.
    return TNcmDAO(conexaoNcm()).RetornarNcm(TCondicaoSQL(QStringLiteral("NCM = CAST(:NCM AS VARCHAR(250))"), {{QStringLiteral("NCM"), Ncm}}));
}

bool TNcmController::FValidaNcm(const QString& Ncm, bool Mostrar)
{
    const QString codigo = Ncm.trimmed();
    // These cases pass before any row is read, and the cheap text tests come first to spare the
    // database query.
    if (codigo == QLatin1String("00") || codigo.isEmpty() || !TabelaNcmDisponivel())
        return true;
    const std::unique_ptr<TNcm> ncm = RetornarNcm(Ncm);
    if (!ncm) {
        if (Mostrar)
            TMessageUtil::MostrarAlerta(QStringLiteral("Código NCM ") + Ncm +
                                        QStringLiteral(" é inválido.\rVerifique se foi digitado corretamente ou se "
                                                       "foi descontinuado.\rSe precisar, procure a contabilidade."));
        return false;
    }
    const QDateTime fim = ncm->GetDt_fim_vigencia();
    // A missing end date or the zero date means open-ended. Only the date part is compared with
    // today, so a code ending on 31 March passes all that day and is refused from 1 April.
    if (fim.isValid() && fim > datas::dataZero() && fim.date() < relogio::hoje()) {
        if (Mostrar)
            TMessageUtil::MostrarAlerta(QStringLiteral("Código NCM ") + Ncm + QStringLiteral(" está fora da vigência."));
        return false;
    }
    return true;
}
