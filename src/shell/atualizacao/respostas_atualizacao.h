#pragma once

#include <QByteArray>
#include <QString>

// One answer of the update server: "[" + tag + "]", then anything up to ":",
// the value and "|". The tag is the text from the first "[" to the first "]";
// the value is the text between the first ":" after the tag and the "|",
// without blanks around it (empty when there is no ":").
struct TRespostaAtualizacao {
    QString Tag;
    QString Valor;
};

// Cuts the update server's byte stream (Windows-1252) into answers. Bytes
// come in pieces as the socket delivers them; each piece is scanned once, so
// the cost of a long answer grows with its length, not with the number of
// pieces it arrives in. Text outside an answer is ignored. An answer that
// grows past Limite bytes without its "|" is refused: everything pending is
// dropped and nothing more is read until Reiniciar (a new connection).
class TLeitorRespostasAtualizacao {
public:
    static constexpr qsizetype LimitePadrao = 1024 * 1024;

    explicit TLeitorRespostasAtualizacao(qsizetype Limite = LimitePadrao) : limite_(Limite) {}

    // Adds a piece of the stream (ignored once refused).
    void Acrescentar(const QByteArray& Dados);
    // Takes the next complete answer; false when none is complete yet (or
    // the stream was refused). Pieces added while answers are being taken
    // are seen by the next call.
    bool Proxima(TRespostaAtualizacao& Resposta);

    bool Recusado() const { return recusado_; }
    void Reiniciar();

private:
    bool aguardar();
    void recusar();

    qsizetype limite_;
    QByteArray buffer_;
    qsizetype inicio_ = -1;    // the "[" of the answer being read
    qsizetype fechaTag_ = -1;  // its "]"
    qsizetype varrido_ = 0;    // bytes before this were already scanned
    bool recusado_ = false;
};
