/*
 * Turns the machine's bias in minutes into a signed UTC offset text in whole hours.
 */
#include "params/faturamento/fuso_horario.h"

#include "core/funcoes/excecao.h"
#include "core/instalacao/rotinas_maquina.h"
#include "params/parametros_bo.h"

#include <cstdlib>

void PRetornaFusoHorario(bool ConsiderarHorarioVerao, QString& Fuso)
{
    try {
        int horas = FBiasFusoHorario() / 60;
        // The setting is read only when the caller asks for it and the machine is on
        // daylight-saving time: a bias of 180 gives 3, then 2, written "-02:00".
        if (ConsiderarHorarioVerao && FHorarioVeraoAtivo()
            && TParametrosBO::get()->RetornaParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"))->GetCampoInteger() > 0)
            horas -= 1;
        // The bias is UTC minus local time: west of UTC it is positive.
        const QChar sinal = horas > 0 ? QLatin1Char('-') : QLatin1Char('+');
        Fuso = sinal + QStringLiteral("%1").arg(std::abs(horas), 2, 10, QLatin1Char('0')) + QStringLiteral(":00");
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Erro ao buscar fuso horário:") + e.Message());
    }
}
