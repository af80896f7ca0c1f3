#pragma once

// Reads the console output a signer program left beside its answer file
// (<answer>.txt) and turns the known failures of a smart-card (A3)
// certificate into one of three messages: a cancelled PIN prompt, a missing
// card, a failed signature. Only branches whose NF-e settings say A3 get a
// message; an empty message means there is nothing to report.

#include <QString>

class IStatusEnvioNFe;
class TSQLConnection;

// What the card's answers leave for the rest of one run of the exchange (an
// NF-e send, the billing dialogs' exchange): after a failed signature the
// run's later transmissions answer that failure without calling the signer
// again, until a service-status query asks the card afresh. The run's
// status window travels with it, for the waits that report their countdown.
struct TEstadoAssinaturaA3 {
    bool FalhaAssinaturaA3 = false;
    // The window the run reports to; nullptr when it has none.
    IStatusEnvioNFe* Janela = nullptr;
};

class TTrataRetornoCertificadoA3 {
public:
    // Arquivo: the answer file, or its ".txt" output itself.
    TTrataRetornoCertificadoA3(TSQLConnection* Conexao, const QString& Arquivo, const QString& CodEmpresa);

    // A signature failure (code 3) is also recorded in Estado, when given.
    QString RetornaMensagem(TEstadoAssinaturaA3* Estado = nullptr) const;

    // The message of code 1, 2 or 3; empty for any other code.
    static QString MensagemPorCodigo(int Codigo);
    // 1, 2 or 3 when the text is exactly that message, else 0.
    static int CodigoMensagem(const QString& Mensagem);
    // The text trimmed, its accented letters plain and blanks single.
    static QString NormalizaTexto(const QString& Texto);

private:
    TSQLConnection* conexao_;
    QString arquivo_;
    QString codEmpresa_;
};
