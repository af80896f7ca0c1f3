#pragma once

#include "core/rede/cliente_http.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// What the reports to the maker's version service share: the proxy settings
// of the login parameters, the SOAP envelope of a call in the service's RPC style, and
// the post itself.
namespace clienteSoap {

// The login parameters' proxy columns, copied before a report leaves the main
// thread.
struct TProxyParaLogin {
    bool UtilizaProxy = false;       // UTILIZAPROXY "S"
    QString Proxy;                   // PROXY
    QString PortaProxy;              // PORTAPROXY
    bool AutenticacaoProxy = false;  // AUTENTICACAOPROXY "S"
    QString UsuarioProxy;            // USUARIOPROXY
    QString SenhaProxy;              // SENHAPROXY as stored (scrambled); never logged
};

// Reads the login parameters through the parameters facade on the
// connection given; raises the facade's failure when there are none.
TProxyParaLogin lerParaLogin(TSQLConnection* Conexao);

// The proxy to go through: none unless UTILIZAPROXY is "S"; with a login
// only when AUTENTICACAOPROXY is "S", the password unscrambled here (raises
// when it cannot be).
std::optional<TProxyHttp> proxyDe(const TProxyParaLogin& Parametros);

// The envelope of the call Metodo of the interface whose namespace is
// Namespace, each parameter a string, in the given order.
QByteArray envelope(const QString& Namespace, const QString& Metodo,
                    const QList<QPair<QString, QString>>& Parametros);

// Posts an envelope with the given SOAP action (empty: none) and the
// character set UTF-8 declared in the HTTP header.
TRespostaHttp postar(const QString& Endereco, const QString& Acao, const QByteArray& Envelope,
                     const std::optional<TProxyHttp>& Proxy);

}  // namespace clienteSoap
