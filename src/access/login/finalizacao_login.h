#pragma once

#include <QString>
#include <functional>

class IJanelaPrincipal;
class TSQLConnection;

// The work that follows an accepted password and branch: access levels,
// branch facts in the login values, accounting mask, the main window's
// caption, the cash launch period, the user's idle minutes and own menu;
// after the session fill the database context, the fiscal support files and
// the benefit-code notice; and, after every login attempt, the reports to the
// maker and the log archiver. The login screen keeps what is its own (logged
// once, modal result, idle mode, hiding itself, arming its idle timer).
class TFinalizacaoLogin {
public:
    // Neither is owned; Janela may be null (no caption, no menu).
    TFinalizacaoLogin(TSQLConnection* Conexao, IJanelaPrincipal* Janela);
    ~TFinalizacaoLogin();

    // The completion proper for the logged user and branch of ValoresLogin():
    // access levels, accounting mask, branch facts, caption, the
    // "Atualize o cadastro da filial." notice, the cash launch period and the
    // user's own menu. Returns the user's idle minutes (0: the idle timer
    // stays off). Raises on failure; the login's guarded block reports it.
    int PFinalizaLogin(const QString& CodCliente);

    // The cash launch period of the logged branch (and of every active
    // branch); shows its own messages and never raises.
    void PAtualizaPeriodoCaixa();

    // After the session fill: database context, support files of the branch,
    // the benefit-code notice. Not guarded: errors reach the caller.
    void PosLogin();

    // Started after every login attempt: database identity and version
    // reports, and the log archiver. Never waits for them.
    void IniciarRelatorios();

    // Writes the bank logos beside the executable when they are missing.
    static void PExtraiLogosBancos();

    // The login screen's caption, where the access levels show their
    // progress for users without full access. Optional.
    std::function<void(const QString& Titulo)> AoMudarTitulo;

private:
    TSQLConnection* conexao_;
    IJanelaPrincipal* janela_;
};
