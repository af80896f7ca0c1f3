#pragma once

#include <QString>

class TSQLConnection;

// The training-video address of a screen (VIDEOS_TREINAMENTO, by the
// screen's form name); empty when there is none.
void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL);
// Opens the screen's training video in the system's browser; nothing opens
// without an address. A failure is told: "Ocorreu um erro ao tentar abrir a
// URL do vídeo" and its text.
void AbrirVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm);
