#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// An address found for a postal code by the web look-up. Every member is
// text, empty when the answer lacks it.
struct TJSONConsultaCEP {
    QString Cep;
    QString Estado;
    QString Cidade;
    QString Bairro;
    QString Rua;
};

// The postal-code web look-up the address fields of the registers ask
// (customers, suppliers, carriers, sellers, branches...). The reference data
// registers register the service at start-up. A failed look-up (the service
// off, not found, refused, timed out, an answer that is no address) raises an
// exception whose text says why;
// without a registered service, ConsultaRegistrada raises
// "Rotina não implementada!".
class IConsultaCEP {
public:
    virtual ~IConsultaCEP() = default;
    virtual TJSONConsultaCEP ConsultaCEP(const QString& Cep) = 0;

    static TJSONConsultaCEP ConsultaRegistrada(const QString& Cep);
};
