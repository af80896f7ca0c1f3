#pragma once

// The addresses of the authority's NF-e web services, by authoriser state
// (or SVC authoriser "VA"/"VR"), service type, environment and layout
// version.

#include <QString>

class TCustomConnection;

namespace paranfews {

// The address of the first row whose four keys equal the values given;
// empty when there is none. Reads on the connection given, in whatever
// transaction it holds.
QString RetornaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs,
                             const QString& TipoAmb, const QString& VersaoXML);

}  // namespace paranfews
