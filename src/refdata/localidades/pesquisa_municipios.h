#pragma once

#include "refdata/localidades/municipios.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The search of the official municipality list behind its search screen.
// Works on the connection given (not owned); database errors reach the
// caller.
class TPesquisaMunicipios {
public:
    explicit TPesquisaMunicipios(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The municipalities whose code, name and state begin with the texts
    // given (see TMunicipiosDao::Pesquisa), their codes trimmed.
    std::unique_ptr<TColMunicipios> Pesquisa(const QString& Codigo, const QString& Cidade, const QString& Estado);

private:
    TCustomConnection* conexao_;
};
