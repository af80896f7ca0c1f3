#pragma once

// The return processor of the standard city. So far: the check of the ISS
// rate the city applied to each NFS-e of a sent batch against the invoice's
// items, which also brings the service list's rate in step with the city.

#include "nfse/engine/processa_nfse.h"

#include <QString>
#include <vector>

// One issued NFS-e as the rate check takes it.
struct TRNota {
    QString NumeroNfse;
    QString NumeroRps;
    QString CodigoMunicipio;
    // The percentage (the answer's fraction x 100); 0 when the answer has none.
    double Aliquota = 0;
    // The city's service code, nine digits.
    QString CodigoAtividade;
};
using TRNotaList = std::vector<TRNota>;

class TClassProcessaNFSeBH : public TClassProcessaNFSe {
public:
    using TClassProcessaNFSe::TClassProcessaNFSe;

    // Mensagem: empty when every rate matches or there is nothing to compare,
    // else "A alíquota de ISS referente ao código da atividade de NFSe vigente
    // difere do cadastro no sistema.". Rates compare at four decimals. Writes
    // LISTASERVICOSNFSE.ALIQUOTAISS in the caller's transaction and the
    // stored list's copy beside the branch's XML files.
    void PVerificaAliquotaISS(const QString& CodEmpresa, int Lote, QString& Mensagem);

private:
    void FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio, double Aliquota);
    bool FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote, double Aliquota);
};
