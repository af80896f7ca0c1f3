#pragma once

#include <QString>

// Turns a schema-validation error or a rejection of the A3 signer into hints
// naming the register the user should correct.
class TClassMsgErroNFe {
public:
    // The message followed by CR LF, or, when a known pattern occurs in it,
    // the hint text in its place. The A3 switch leaves the field word out of
    // an unnamed "PATTERN" line.
    void TrataMensagem(const QString& Mensagem, bool A3, QString& Texto);
    // True when at least one pattern occurs (upper case, anywhere) in the
    // message, which then becomes the hint text followed by CR LF.
    bool MontaDicas(QString& Mensagem);

private:
    bool a3_ = false;
};
