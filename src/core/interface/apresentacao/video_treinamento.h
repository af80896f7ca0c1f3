#pragma once

#include <QString>

class TSQLConnection;

// The training-video address of a screen (VIDEOS_TREINAMENTO, by the
// screen's form name); empty when there is none.
void PRetornaVideoTreinamento(TSQLConnection* Conexao, const QString& NomeForm, QString& URL);
