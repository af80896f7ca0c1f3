#pragma once

// Reads the console output a signer program left beside its answer file
// (<answer>.txt) and turns the known failures of a smart-card (A3)
// certificate into one of three messages: a cancelled PIN prompt, a missing
// card, a failed signature. Only branches whose NF-e settings say A3 get a
// message; an empty message means there is nothing to report.

#include <QString>

class TSQLConnection;

class TTrataRetornoCertificadoA3 {
public:
    // Arquivo: the answer file, or its ".txt" output itself.
    TTrataRetornoCertificadoA3(TSQLConnection* Conexao, const QString& Arquivo, const QString& CodEmpresa);

    QString RetornaMensagem() const;

    // The message of code 1, 2 or 3; empty for any other code.
    static QString MensagemPorCodigo(int Codigo);
    // 1, 2 or 3 when the text is exactly that message, else 0.
    static int CodigoMensagem(const QString& Mensagem);
    // The text trimmed, its accented letters plain and blanks single.
    static QString NormalizaTexto(const QString& Texto);

    // Set whenever a signature failure (code 3) was reported; the screens
    // reset it before they send.
    static bool FalhaAssinaturaA3;

private:
    TSQLConnection* conexao_;
    QString arquivo_;
    QString codEmpresa_;
};
