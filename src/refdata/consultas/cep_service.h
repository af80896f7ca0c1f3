#pragma once

#include "core/interface/consulta_cep.h"

#include "refdata/consultas/json_servicos.h"

#include <QString>

namespace cep {

// One entry of "errors" in a refusal of the postal-code service.
struct TJSONConsultaErroDetalhe {
    QString Nome;      // "name"
    QString Mensagem;  // "message"
    QString Servico;   // "service"
};

// The entries of "errors", in the answer's order.
class TJSONConsultaErroColDetalhe : public TColecaoJson<TJSONConsultaErroDetalhe> {};

// The body of a refused request (400 or 404).
struct TJSONConsultaCEPErro {
    QString Nome;      // "name"
    QString Mensagem;  // "message"
    QString Tipo;      // "type"
    TJSONConsultaErroColDetalhe Detalhes;

    static TJSONConsultaCEPErro Ler(const QString& Texto);
};

}  // namespace cep

// The postal-code web look-up: GET <base>/cep/v1/<cep> on the service named by
// the installation's EnderecoServicoCEP. One shared instance for the run,
// without state of its own; the registers reach it through IConsultaCEP.
// Every failure is an exception whose text says why: the service's refusal
// (its message and, per entry of "errors", the service and its message), an
// answer that is not JSON, an error status or a JSON body that is not an
// address with its postal code ("O serviço de CEP respondeu de forma
// inválida."), no answer within the installation's TempoEsperaServicos, or
// no address configured.
class TCEPService : public IConsultaCEP {
public:
    static TCEPService* getInstancia();
    // Makes the shared instance the look-up the registers ask.
    static void Registrar();

    TJSONConsultaCEP ConsultaCEP(const QString& Cep) override;

private:
    TCEPService() = default;
};
