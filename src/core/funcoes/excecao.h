#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of the program's own failures. The message is the system's Portuguese
// text; the class name is what the logs print ("Exceção EDatabaseError: ...");
// the call stack is taken where the failure was raised, for the NF-e log.
class EMovanta : public std::exception {
public:
    explicit EMovanta(QString mensagem);

    const QString& Message() const { return mensagem_; }
    virtual const char* ClassName() const { return "Exception"; }
    // The frames where the exception was created, one per line; may be empty.
    const QString& Pilha() const { return pilha_; }

    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString mensagem_;
    QByteArray utf8_;
    QString pilha_;
};

// The text to show or log for any failure: the program's message for its
// own exceptions, the library's text otherwise.
QString MensagemDe(const std::exception& e);

// Failures of a business rule or of a user's input, raised with the
// program's message as it stands ("Objeto de conexão inválido").
class Exception : public EMovanta {
public:
    using EMovanta::EMovanta;
};

// The lists' index error, raised when an element outside 0..Count()-1 is
// asked for: "List index out of bounds (n)".
[[noreturn]] void ErroIndiceLista(int Indice);
