#pragma once

// The addresses of the authority's NF-e web services, by authoriser state
// (or SVC authoriser "VA"/"VR"), service type, environment and layout
// version.

#include <QHash>
#include <QString>

class TCustomConnection;

namespace paranfews {

// The address of the first row whose four keys equal the values given;
// empty when there is none. Reads on the connection given, in whatever
// transaction it holds.
QString RetornaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs,
                             const QString& TipoAmb, const QString& VersaoXML);

// The addresses stored for a state, environment and layout version, by
// service type.
QHash<QString, QString> URLsWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoAmb,
                                       const QString& VersaoXML);

// Stores the address of a service: updates the row of the four keys or
// inserts it. Runs in the connection's running transaction, if any.
void GravaURLWebService(TCustomConnection* Conexao, const QString& UFWS, const QString& TipoWs, const QString& TipoAmb,
                        const QString& VersaoXML, const QString& URL);

}  // namespace paranfews
