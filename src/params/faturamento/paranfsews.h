#pragma once

// The web services of the city halls (PARANFSEWS), by city hall and type.

#include <QString>

class TSQLConnection;

namespace paranfsews {

// The production or test address of the web service of that type of the
// branch's city hall (PARANFSE.PREFEITURA); empty when there is none.
QString RetornaURLWebService(TSQLConnection* Conexao, const QString& Codempresa, int TipoWebService, bool Producao);

}  // namespace paranfsews
