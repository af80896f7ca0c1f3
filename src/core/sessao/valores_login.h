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
    QString Versao;           // the program's version text, set by the main window
    QString Empresa;          // the installation's company name (EMPRESA), read when the login screen is created
    QString CodCliente;       // the installation's client code with the maker; blank when none is configured
    // The invoice series the last issuing form worked with ("U" at the
    // start): a form that has not chosen its own series yet goes on with it.
    QString SerieNotaFiscal = QStringLiteral("U");
    QString NomeFilial;       // name and state of the logged branch
    QString EstadoFilial;
    QString HubUrl;           // address and token of the usage-record service (PARADIV)
    QString HubToken;
};

// The process-wide values. Single-threaded use: the login and the screens run
// on the main thread.
TValoresLogin& ValoresLogin();
