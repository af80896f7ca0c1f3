#pragma once

#include <QString>
#include <QStringList>

// The text of the "Alerta" a city hall's refusal of an activity's ISS rate
// shows, by the mode its caller sets: "DT" (the branch already lets the
// clerk change the rate), "DF" (the program has just switched that on) or
// none.
namespace alertaAliqISS {

// The message's lines, each non-empty one padded with blanks to 102
// characters; the third is left empty for the table's address.
QStringList Linhas(const QString& Modo);
// The window's height for the mode's message.
int Altura(const QString& Modo);

}  // namespace alertaAliqISS
