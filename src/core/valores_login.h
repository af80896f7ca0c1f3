#pragma once

#include <QString>

// The values of the logged-in session that the shared routines read: who is
// logged in, on which branch and for which movement date. The login fills
// them (and a branch switch updates them) in one place; everything else only
// reads them.
struct TValoresLogin {
    QString UsuarioLogado;    // the user's name as the journals and movement rows carry it
    QString FilialLogada;     // the branch's two-character code
    QString DataMovimento;    // the movement date as "dd/mm/yyyy"
    bool ContasPorFilial = false;
    QString MascaraContabil;  // chart-of-accounts mask, up to 30 characters
    QString CodigoSistema;    // the running program's system code ("KWF"), set by the main window
};

// The process-wide values. Single-threaded use: the login and the screens run
// on the main thread.
TValoresLogin& ValoresLogin();
