#pragma once

#include <QString>

// The machine's UTC offset as the NF-e contingency events write it: "-03:00"
// for UTC-3. With ConsiderarHorarioVerao, an hour less while the machine is
// on daylight-saving time and the PARADIV setting HORARIO_VERAO_ATIVO is
// above 0. A zone at or east of UTC is written with its own sign ("+00:00",
// "+01:00"). A failure raises "Erro ao buscar fuso horário:" + its message.
void PRetornaFusoHorario(bool ConsiderarHorarioVerao, QString& Fuso);
