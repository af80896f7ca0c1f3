#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

// What the screens ask of the machine they run on: its name, its running
// processes, its internet connection and its time zone.

// The machine's name as the network knows it (at most 15 characters); true
// when there is one.
bool FNomeComputador(QString& Nome);

// Running processes whose executable matches NomeExecutavel without regard
// to case: the executable's file name (no folder) or its whole path.
int FContaProcessos(const QString& NomeExecutavel);

// Ends (SIGTERM) every process of the current user whose executable file
// name is exactly NomeExecutavel (case counts). Processes of other users are
// passed over; a failure to end one shows "Falha ao encerrar o processo !"
// and the walk goes on.
void PEncerraProcesso(const QString& NomeExecutavel);

// True when the machine has a route to the internet. Without one and with
// Exibir, the user is warned.
bool FVerificaInternet(bool Exibir);

// The time zone the machine routines read: the system's, or the one a test
// put in its place (an invalid zone puts the system's back).
QTimeZone FusoHorarioMaquina();
void DefinirFusoHorarioMaquina(const QTimeZone& Fuso);

// True when the machine's time zone keeps daylight-saving time (in the year
// around now).
bool FHorarioVerao();
// True when the machine is now on UTC-2 (the offset of daylight-saving time
// in Brasília).
bool FHorarioVeraoAtivo();
// The standard (non-daylight) bias of the machine's zone in minutes: UTC
// minus local time, 180 for UTC-3.
int FBiasFusoHorario();
