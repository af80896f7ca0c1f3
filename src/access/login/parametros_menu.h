#pragma once

#include <QString>

// The four fields the product line's menu launcher hands over on the
// command line, turned back into plain text.
struct TColParametros {
    QString Usuario;
    QString Senha;
    QString CodEmpresa;
    QString DataMovimento;
};

// The launcher ("MENUMOVANTA.EXE", main window "Menu Movanta") starts this
// program with one argument: "ControleMovanta", one separator character,
// then up to four scrambled fields each ended by ";". These class methods
// read that argument and tell whether the launcher started the program.
class TParametrosMenu {
public:
    TParametrosMenu() = delete;

    // The launcher's marker at the start of argument 1.
    static inline const char* const Marcador = "ControleMovanta";
    static inline const char* const ExecutavelMenu = "MENUMOVANTA.EXE";

    // Fills Parametros from the argument: each ";"-ended field is turned
    // back (FDescriptografa) and goes into the first slot still empty, so an
    // empty field takes no slot; fields beyond the fourth are dropped. An
    // argument without the marker, or of at most 16 characters, leaves the
    // record empty.
    static void LeParametros(const QString& Argumento, TColParametros& Parametros);

    // True when the launcher runs and argument 1 of this process carries the
    // marker.
    static bool AbertoPeloMenu();
    // True when a running process's executable file name or full path
    // equals Nome (compared in upper case).
    static bool ProcessoEmExecucao(const QString& Nome);
    // Brings the launcher to the front (the main window's launcher button).
    // Every refusal raises Exception with the text the main window shows.
    static void AbrirMenu(bool UsuarioTrocado);
    // True when the window named ends as the foreground window. This
    // platform gives the program no handle to another program's window:
    // always false.
    static bool TrazJanelaFrente(const QString& TituloJanela);

    // Argument 1 of this process (empty without one).
    static QString ArgumentoPrograma();
};
