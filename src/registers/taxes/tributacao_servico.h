#pragma once

#include <QList>
#include <QString>

// The taxation situations of a service on the municipal service invoices
// that ask for one: the codes "Z1" to "Z12", each with the text the picker
// shows after the code and " - " (line breaks as "\n").
namespace tributacaoServico {

struct TSituacao {
    QString Codigo;
    QString Texto;
};

// The twelve situations, Z1 first.
const QList<TSituacao>& Situacoes();

}  // namespace tributacaoServico
