#pragma once

#include <QString>

class TSQLConnection;

// Writes the fiscal support files of a branch out of the program's own
// resources: the signer program of the NF-e and its schemas, and those of the
// NFC-e. The program's resources under ":/nfe/" and ":/nfce/" (folders
// "assinador" and "schemas") go into the folders "NFe" and "NFCe" of the
// program folder; while the program bundles none, nothing is written and the
// flags below are still kept as after a refresh.
class TAtualizarNFe {
public:
    // Neither argument is owned.
    TAtualizarNFe(TSQLConnection* Conexao, const QString& CodEmpresa);

    // NF-e: refreshes the files unless the branch's NF-e parameters say they
    // were written (SomenteSeNecessario false: always). True when it
    // refreshed.
    bool AtualizarXSDNFe(bool SomenteSeNecessario);
    // NFC-e: refreshes the files unless the branch's NFC-e parameters say
    // they were written (SomenteSeNecessario false: always), then records
    // that they were. True when it refreshed.
    bool AtualizarXSDNFCe(bool SomenteSeNecessario);

    // Number of files written by the last refresh.
    int ArquivosGravados() const { return gravados_; }

private:
    void gravaRecursos(const QString& Modelo);

    TSQLConnection* conexao_;
    QString codEmpresa_;
    int gravados_ = 0;
};
