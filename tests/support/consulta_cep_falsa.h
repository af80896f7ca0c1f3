#pragma once

#include "core/interface/consulta_cep.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>

// The postal-code web service for tests: a fixed answer, or a failure when
// none is set; the codes asked, in order.
class ConsultaCepFalsa : public IConsultaCEP {
public:
    TJSONConsultaCEP ConsultaCEP(const QString& Cep) override
    {
        pedidos << Cep;
        if (!resposta)
            throw std::runtime_error("CEP não encontrado no serviço");
        return *resposta;
    }
    std::optional<TJSONConsultaCEP> resposta;
    QStringList pedidos;
};
