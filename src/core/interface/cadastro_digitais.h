#pragma once

#include "core/funcoes/registro.h"

#include <QString>

class QWidget;

// The three fingerprint templates of one person, as text, as the reader
// gives them.
struct TDigitais {
    QString Digital1;
    QString Digital2;
    QString Digital3;
};

// The fingerprint enrolment dialog ("Cadastro de Digitais"), registered at
// start-up by the access subsystem when the session has a fingerprint
// reader. The user and customer registers enrol through here: with nothing
// registered (no reader on this machine) they tell the user so.
class ICadastroDigitais {
public:
    virtual ~ICadastroDigitais() = default;
    // Whether this session has a working reader object.
    virtual bool LeitorDisponivel() const = 0;
    // Enrols and tests the templates of one user (Chave = login) or, with
    // ModoCliente, one customer (Chave = customer code), starting from the
    // templates kept now; answers the three templates to keep.
    virtual TDigitais Cadastra(QWidget* Dono, const QString& Chave, bool ModoCliente, const TDigitais& Atuais) = 0;

};
