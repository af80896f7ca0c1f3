#pragma once

#include <QString>

// How the send of one NF-e ended.
enum class TResultadoEnvioNFe {
    // Authorised (and handed to the DANFE step).
    Autorizada,
    // Stopped by Esc in the status window.
    Saiu,
    // Sent to the SVC contingency service: the note was released from its
    // order, to be billed again under a new number.
    Contingencia,
    // The authority could not be reached: the note is left for the status
    // query.
    FalhaComunicacao,
    // The access key that came back does not match the stored XML.
    Chave,
    // The protocol was not recorded or the note is not authorised.
    Inconsistencia,
    // Any other failure; Mensagem says why.
    Falha
};

// The outcome of an NF-e send and, where there is one, the text the user
// is told.
struct TRetornoEnvioNFe {
    TResultadoEnvioNFe Resultado = TResultadoEnvioNFe::Autorizada;
    QString Mensagem;

    // A failure with its reason; a send that ended without a reason went
    // through, as the send form has always read it.
    static TRetornoEnvioNFe Falha(const QString& Motivo);
    // The outcome as the send's log and the messages write it: empty when
    // authorised, "Saiu", "Contigencia", "Chave", "Inconsistencia", or the
    // message.
    QString Texto() const;
};
