#pragma once

#include <QDateTime>

class TVenda;

namespace estoque {

// The day a billed item's stock movement is dated: the session's movement
// date, or, with a sale, its order date when PARATLM.DTMVGERALDTPEDIDO is
// "S" and its delivery date when DTMVGERALDTENTREGA is "S" (the latter
// wins); a day left empty falls back to the session's movement date.
QDateTime DataMovimentoItem(const TVenda* Venda);

}  // namespace estoque
