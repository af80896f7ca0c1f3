#pragma once

// The Campinas answers: a send answer carries only the city's batch number;
// the batch consultation carries the keys, repeated until the city has
// processed the batch. The consultation loop runs the signer once per
// attempt, 20 s apart, at most nine times.

#include "nfse/engine/processing/processa_nfse_sp.h"

#include <functional>

class TClassProcessaNFSeCMP : public TClassProcessaNFSeSP {
public:
    TClassProcessaNFSeCMP(TSQLConnection* Conexao, const QString& CodEmpresa);

    // Status 2 and the city's batch number (committed); errors become the
    // batch's list (status 3) and are raised.
    void PProcessaRetornoEnvioLoteRPS(int Lote, const QString& ArquivoRetorno) override;
    // The batch consultation's answer file: errors as above; alerts become
    // the list, the batch still being processed when they say "Lote nao
    // processado ainda"; a refusal raises "Prefeitura não autorizou nota de
    // serviço. Retorno: " and the alerts; otherwise the keys are stored with
    // status 2 (still processing) or 5, in one transaction.
    void PProcessaRetornoConsLote(int Lote, const QString& ArquivoRetorno);

    // The consultation rounds: Consulta runs one signer consultation and
    // leaves its answer in ArquivoRetorno. Raises "Nota fiscal não processada
    // pela prefeitura. Verificar no site a ocorrência de problemas." when
    // the batch is not issued after nine rounds; every failure is prefixed
    // "Erro ao Consultar Lote: ".
    void FConsultaLoteRPS(int Lote, const QString& ArquivoRetorno, const std::function<void()>& Consulta);
};
