#pragma once

#include <QString>

class TSQLConnection;

// Binds a certificate to the logged branch on this workstation: the signer
// program's configuration mode lets the user choose it and writes its
// settings file "QVD_NFe.ini" in the program folder; a certificate of the
// branch's company (the first 8 digits of the CNPJ) is stored in NFECERT.
// Messages through TMessageUtil; nothing of the settings text is shown or
// logged.
class TAmarraCertificadoBO {
public:
    explicit TAmarraCertificadoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Longest wait for the signer's configuration run (ms).
    static constexpr int kTempoLimiteConfiguracao = 3600000;

    // The whole binding: the signer written when missing, a settings file
    // left from an earlier run deleted, the configuration run, the check
    // and the store. True when the certificate was stored.
    bool AssociaCertificado(bool A3);

    // Writes the signer program when the program folder has none.
    void InstalaAssinador();
    // Runs the signer's configuration mode and waits for it.
    bool ExecutaConfiguracao();
    // Reads and deletes the settings file: true when it belongs to the
    // branch's company. No file: false without a message.
    bool LeConfiguracao();
    // Stores the settings read for the branch and this workstation.
    bool GravaCertificado(bool A3);

    const QString& Configuracao() const { return configuracao_; }

    static QString ArquivoAssinador();
    static QString ArquivoConfiguracao();

private:
    TSQLConnection* conexao_;
    QString configuracao_;
};
