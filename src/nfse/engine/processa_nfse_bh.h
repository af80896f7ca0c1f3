#pragma once

// The return processor of the standard city: it reads the city's answers
// that the transmitter stored with their batch (COMPLNFSE.RETORNOXML) and
// records their outcome. So far: the batch send and batch situation answers,
// and the check of the ISS rate the city applied to each NFS-e of a sent
// batch against the invoice's items, which also brings the service list's
// rate in step with the city.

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

// A message's text as the error list keeps it: accents and special signs
// removed.
QString semAcentosNFSe(const QString& Texto);

class TClassProcessaNFSeBH : public TClassProcessaNFSe {
public:
    using TClassProcessaNFSe::TClassProcessaNFSe;

    // The batch is sent (status 2, committed first) and its protocol stored;
    // the city's messages become the batch's error list (status 3), raised
    // unless the batch is tied to a document.
    void PProcessaRetornoEnvioLoteRPS(int Lote);
    // Without messages the city's situation becomes the batch's status;
    // messages become its error list, never raised.
    void PProcessaRetornoConsSit(int Lote);
    // Each message's code, " - ", its text without accents and a carriage
    // return.
    template <class Lista>
    static QString ListaErros(const Lista& Mensagens);

    // Mensagem: empty when every rate matches or there is nothing to compare,
    // else "A alíquota de ISS referente ao código da atividade de NFSe vigente
    // difere do cadastro no sistema.". Rates compare at four decimals. Writes
    // LISTASERVICOSNFSE.ALIQUOTAISS in the caller's transaction and the
    // stored list's copy beside the branch's XML files.
    void PVerificaAliquotaISS(const QString& CodEmpresa, int Lote, QString& Mensagem);

private:
    // The stored answer of the batch; Erro when the batch has no row.
    QString RetornoArmazenado(int Lote, const QString& Erro) const;
    void FAtualizaAliquotaAtividade(const QString& CodigoAtividade, const QString& CodigoMunicipio, double Aliquota);
    bool FAliquotaNotaConfere(const QString& NumeroNfse, const QString& NumeroRps, int Lote, double Aliquota);
};

template <class Lista>
QString TClassProcessaNFSeBH::ListaErros(const Lista& Mensagens)
{
    QString texto;
    for (int i = 0; i < Mensagens.Count(); ++i) {
        const auto m = Mensagens.Get_Item(i);
        texto += m->Get_Codigo() + QStringLiteral(" - ") + semAcentosNFSe(m->Get_Mensagem()) + QLatin1Char('\r');
    }
    return texto;
}
