#pragma once

// The daily log of the NFS-e engine: "LogNFSE<name><yyyymmdd>.txt" in the
// log folder beside the program, the date being that of its creation. One
// shared instance per process; it writes only when created with its switch
// on ("S"), one line at a time, and never raises to its caller (a line that
// cannot be written is lost).

#include "core/log/log_arquivo.h"

#include <QString>
#include <mutex>

class TLogNFSe {
public:
    // An empty name stands for the program's name.
    TLogNFSe(const QString& Nome, const QString& Habilitado);
    ~TLogNFSe();
    TLogNFSe(const TLogNFSe&) = delete;
    TLogNFSe& operator=(const TLogNFSe&) = delete;

    static const char* NomeClasse() { return "TLogNFSe"; }

    void Debug(const RemetenteLog& Sender, const QString& Msg) { Gravar(Sender, 0, Msg); }
    void Info(const RemetenteLog& Sender, const QString& Msg) { Gravar(Sender, 1, Msg); }
    void Erro(const RemetenteLog& Sender, const QString& Msg) { Gravar(Sender, 3, Msg); }

    const QString& NomeArquivo() const { return nomeArquivo_; }
    bool Ativo() const { return ativo_; }

private:
    void Gravar(const RemetenteLog& Sender, int Nivel, const QString& Msg);

    QString nomeArquivo_;
    bool ativo_;
    std::mutex trava_;
};

// The shared log; created silent, with the program's name, when none exists.
TLogNFSe* GetLogNFSe();
// Creates the shared log unless it exists: the first creation decides the
// name and the switch for the whole run.
void CriarLogNFSe(const QString& Nome, const QString& Habilitado);
// Frees the shared log (its end line is written). For tests.
void LiberarLogNFSe();
