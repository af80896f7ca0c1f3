#pragma once

#include "rotinas/fabricante/cliente_soap.h"

#include <QList>
#include <QPair>
#include <QString>
#include <atomic>

class TSQLConnection;

// The maker's version service (interface IwebVersoesClientes) as both reports
// call it: one call per report and run, in the background.
namespace servicoVersoes {

inline const QString Namespace = QStringLiteral("urn:webVersoesClientesIntf-IwebVersoesClientes");
// The service's default action, sent with both of its calls.
inline const QString Acao = QStringLiteral("urn:webVersoesClientesIntf-IwebVersoesClientes#SincronizaVersao");

// Starts the call Metodo with Parametros unless the service is off (no
// EnderecoServicoVersoes) or Enviado was already set; PARALOGIN is read on
// the calling thread. Remetente names the report in the log.
void iniciar(std::atomic<bool>& Enviado, TSQLConnection* Conexao, const QString& Metodo,
             const QList<QPair<QString, QString>>& Parametros, const char* Remetente);

}  // namespace servicoVersoes
