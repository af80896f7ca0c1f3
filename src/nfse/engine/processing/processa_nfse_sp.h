#pragma once

// The answer processor of the São Paulo city hall: its answers carry a
// success flag, error and alert messages and the keys pairing each RPS with
// the NFS-e the city gave it. The answer to a send stores those keys with
// the RPS, the invoices and the batch; the answer to a cancellation cancels
// the NFS-e.

#include "nfse/engine/batches/lote_rps.h"
#include "nfse/engine/processing/leitura_resposta_cidade.h"
#include "nfse/engine/processing/processa_nfse.h"

#include <QString>
#include <QStringList>
#include <memory>

class TClassProcessaNFSeSP : public TClassProcessaNFSe {
public:
    using TClassProcessaNFSe::TClassProcessaNFSe;
    virtual ~TClassProcessaNFSeSP() = default;

    // The batch is sent (status 2, committed first); errors become its error
    // list (status 3) and are raised as one text; otherwise the keys are
    // stored with status 5 in one transaction.
    virtual void PProcessaRetornoEnvioLoteRPS(int Lote, const QString& ArquivoRetorno);
    // Errors are raised, nothing written; without the success flag "A
    // prefeitura não autorizou o cancelamento da nota fiscal."; otherwise the
    // RPS is cancelled (status 6) with the processed document and queued.
    void PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                          const QString& ArquivoRetorno, const QString& SerieNF);

    std::unique_ptr<TChaveRPSNFSeLista> FProcessarArqRetorno(const QString& Arquivo);

protected:
    // Campinas: keys in "ConsultaNFSe" blocks with the city's batch number,
    // no ISS credit.
    bool Campinas = false;
    // The log prefix of a routine: Campinas names its class and routine.
    QString PrefixoLog(const char* Rotina) const;

public:
    // One key: the NFS-e with its RPS rows, the invoice (number and ISS
    // credit) and the batch, the invoice queued. In the caller's
    // transaction.
    void PProcessarNFSe(int Lote, const TDadosRPSNFSe& Chave, const QString& ArquivoRetorno);

    // The signed request followed by the answer, under Elemento, after one
    // XML declaration.
    static QString FMontaXMLProcessado(const QString& Elemento, const QString& Assinado, const QString& Retorno);
};
