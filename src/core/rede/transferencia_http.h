#pragma once

#include "core/rede/cliente_http.h"

#include <QByteArray>
#include <QString>
#include <functional>

// A request a user waits for on a screen (a download, a list from the
// maker's service). It is sent from the thread that calls, and the caller's
// events keep running while the answer comes, so the screen still paints
// (the caller disables what must not be used meanwhile). It never takes
// longer than the given wait, reports the transfer as it goes, and follows
// no redirect: the caller sees the service's own answer.
struct TTransferenciaHttp {
    int Status = 0;      // 0: no answer came
    QByteArray Motivo;   // the status line's reason ("Found")
    QByteArray Corpo;
    QString Erro;        // why no answer came (empty when one did)

    bool Sucesso() const { return Status >= 200 && Status < 300; }
    // "HTTP/1.1 302 Found"; empty when no answer came.
    QString LinhaStatus() const;
};

// Recebidos of Total bytes (Total -1 while unknown).
using TProgressoHttp = std::function<void(qint64 Recebidos, qint64 Total)>;

namespace clienteHttp {

// Never raises.
TTransferenciaHttp transferir(const TRequisicaoHttp& Requisicao, int TempoEsperaMs,
                              const TProgressoHttp& Progresso = {});

}  // namespace clienteHttp
