#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// What every card-payment driver shares: its own modal message box, the
// keyboard and mouse block around it, and the trace of the TEF steps
// (MovantaECF.Ini, section LOCALCONFIG, LOG=SIM).

// Message types (the caption word of each is below) and button sets.
enum : int {
    mtTefAlerta = 0,
    mtTefErro = 1,
    mtTefInformacao = 2,
    mtTefConfirmacao = 3,
};
enum : int {
    BotoesTefSimNao = 3,
    BotoesTefOk = 4,
};
// Answers: OK, the box's close button, Sim, Não.
enum : int {
    RespostaTefOk = 1,
    RespostaTefFechada = 2,
    RespostaTefSim = 6,
    RespostaTefNao = 7,
};

// "Alerta", "Erro", "Informação" or "Confirmação"; empty for any other type.
QString TituloMensagemTef(int Tipo);

// The box itself (TFFormMessage): the message, the caption word of its type
// and the button set; answers one of the answers above. The screens register
// it at start-up.
struct TMensagemModalTef : FuncaoRegistrada<int(const QString& Mensagem, const QString& Tipo, int Botoes)> {};

// Shows the message in the TEF box and answers the button pressed. A block of
// input is lifted while the box is shown and put back afterwards. HelpCtx
// has no effect.
int FMensagemModal(const QString& Mensagem, int Tipo, int Botoes, int HelpCtx);

// The input block of the TEF box. Only FMensagemModal lifts and restores it.
void PBloqueiaEntrada();
void PLiberaEntrada();
bool FEntradaBloqueada();

// Whether the trace is on: LOG of section LOCALCONFIG of MovantaECF.Ini in
// the program folder is exactly "SIM" (read again on every call).
bool FLogTefAtivo();
// Appends one line to MOVANTAECF.LOG in the program folder when the trace is
// on: the date "dd/mm/yy", the time "hh:mm:ss" and the message. A failed
// write raises.
void PGravaLogTef(const QString& Mensagem);
