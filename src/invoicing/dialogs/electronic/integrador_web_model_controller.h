#pragma once

#include <QString>
#include <QStringList>

class TSQLConnection;

// One chain installed on a workstation (table INTEGRADOR_WEB).
struct TIntegradorWebModel {
    int Id = 0;
    QString Descricao;    // "CADEIACERTICADO" + the state
    QString Versao;       // 19-character prefix + the version number
    QString NomeMaquina;
};

// Keeps the authorities' certificate chain of the branch's state current on
// this workstation: the maker's integration service tells the current chain
// version of the state; a newer one than the one recorded is, with the
// user's consent, downloaded and its certificates installed into the
// program's own authorities folder, the one the NF-e exchange trusts for the
// authorities' hosts. Nothing of the archive is run; an entry with a path or
// that is no certificate is left out; the new version is recorded only once
// a certificate was installed.
class TIntegradorWebModelController {
public:
    explicit TIntegradorWebModelController(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The folder the chain goes into.
    static QString FPastaAutoridades();
    // The work folder of the download.
    static QString FPastaTrabalho();

    // The available version number when newer than the recorded one, else empty.
    QString FVersaoPendente();
    void PAtualizaCadeia();

    // The steps of an accepted update.
    void PPreparaPasta();
    // The archive of the state's chain, downloaded into the work folder;
    // its full name.
    QString FBaixaCadeia();
    // The certificates of the archive put into the authorities folder; the
    // names written. Raises when the archive holds none.
    QStringList PInstalaCadeia(const QString& Arquivo);

    // The chain versions recorded per workstation (INTEGRADOR_WEB), each
    // write committed in a transaction of its own. Nothing unless the three
    // texts are non-blank.
    // The version number recorded for the workstation and state (its text
    // from the 20th character); a workstation without a row gets one with
    // version 0 and answers "0".
    void PRetornaVersao(const QString& NomeMaquina, const QString& Estado, QString& Versao,
                        const QString& VersaoDisponivel);
    bool FInsereVersao(const QString& Descricao, const QString& Versao, const QString& NomeMaquina);
    void PAtualizaVersao(const QString& Estado, const QString& Versao, const QString& NomeMaquina);

private:
    QString estado();
    TSQLConnection* conexao_;
};
