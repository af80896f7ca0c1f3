#pragma once

#include <QDate>
#include <QTime>

// The program's clock read to the whole second, for callers that need no
// finer time and read it very often (the log's lines): the same "now" as
// relogio::agora, at a fraction of its cost.
namespace relogio {

struct Momento {
    QDate dia;
    QTime hora;
};
Momento agoraNoSegundo();

}  // namespace relogio
