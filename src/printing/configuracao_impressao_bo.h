#pragma once

#include "printing/configuracao_impressao.h"

#include <QString>
#include <optional>

class TSQLConnection;

// The print set-up of a menu option as the set-up dialog, the destination
// dialog and the preview keep it in RELATORP (and its defaults in
// RLPADRAO), for the running system and this workstation, without their
// windows. OpcaoMenu is the option as the screens name it: the stored key
// (with the branch prefix when the installation asks for it) is made here.
// Works on the caller's connection (not owned).
class TConfiguracaoImpressaoBO {
public:
    explicit TConfiguracaoImpressaoBO(TSQLConnection* Conexao);

    // This workstation's row (Local true), else the "*DEFAULT*" row.
    std::optional<TLinhaRelatorP> Carrega(const QString& OpcaoMenu, bool& Local);
    // Whether the option has a row for this workstation or the default one.
    bool Configurada(const QString& OpcaoMenu);
    // The row of that CONFIGLOCAL.
    std::optional<TLinhaRelatorP> Linha(const QString& OpcaoMenu, const QString& ConfigLocal);
    // The system's default for the key given as it is (RLPADRAO).
    std::optional<TLinhaRelatorP> Padrao(const QString& Chave);

    // Writes the dialog's columns of Linha as this workstation's row
    // (Local) or as the "*DEFAULT*" row, which then replaces this
    // workstation's own. The write ends with a commit on the connection
    // (starting a transaction when none runs); a failure rolls it back and
    // is raised.
    void Grava(TLinhaRelatorP Linha, const QString& OpcaoMenu, bool Local);
    // The preview's font and zoom of the row of that stored key, committed
    // the same way.
    void GravaFonteZoom(const QString& Sistema, const QString& Chave, const QString& ConfigLocal, int Zoom,
                        int TamFonte, const QString& EstiloFonte, const QString& NomeFonte);

private:
    QString chave(const QString& OpcaoMenu);
    template <class F>
    void gravarConfirmando(F&& Gravacao);

    TSQLConnection* conexao_;
};
