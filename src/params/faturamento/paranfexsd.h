#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The schema files that validate the XML of one document type (TipoArquivo:
// "NFE", "PCN", "EPC"...) of one layout version, in their order (ORDEM), as
// stored (file names without folder); empty when there is none. Reads on the
// connection given, in whatever transaction it holds.
QStringList FArquivosXsdDocumento(TCustomConnection* Conexao, const QString& TipoArquivo, const QString& VersaoXML);
