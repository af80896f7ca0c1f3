#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" of the whole program. Tests fix the clock to a moment;
// the program runs on the machine's local time.
namespace relogio {

QDateTime agora();
QDate hoje();

// Fixes the clock at a moment (tests); an invalid moment frees it again.
void fixar(const QDateTime& momento);

}  // namespace relogio
