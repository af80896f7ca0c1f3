#pragma once

#include <QString>

// One request to a REST service, as the builder assembles it.
struct TRESTRequestDTO {
    quint8 Metodo = 0;     // 0 not set, 1 GET, 2 POST
    quint8 TipoCorpo = 0;  // 0 no body, 2 JSON body
    QString URLBase;       // the service's base address
    QString Rota = QStringLiteral("/");  // appended to the base address, beginning with "/"
    QString Parametros;    // the query text, key=value pairs joined by "&", without "?"
    QString Token;         // the access token, sent as a bearer authorisation; never logged
    QString Cliente = QStringLiteral("curl");  // the client identification (User-Agent)
    QString Corpo;
};

// The answer of one request.
struct TRESTResponseDTO {
    qint32 Codigo = 0;     // HTTP status; 0 when the service gave no answer
    quint8 TipoCorpo = 0;  // 2 when the body is JSON
    QString Corpo;
};
