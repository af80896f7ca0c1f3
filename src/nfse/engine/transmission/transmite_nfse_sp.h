#pragma once

// The transmitters of the São Paulo and Campinas city halls: the signer
// signs each RPS and the request as it sends them ("enviocompleto",
// "cancelamentocompleto") to the branch's web-service address; the answer
// is stored with its batch and handed to the city's processor. A São Paulo
// send is tried up to ten times, 10 s apart, while no answer arrives; a
// Campinas send runs once and its answer is awaited four times 5 s, and its
// batch is then consulted until the city has processed it.

#include "nfse/engine/transmission/transmite_nfse.h"

#include <functional>
#include <memory>

class TClassProcessaNFSeSP;

class TClassTransmiteNFSeSP : public TClassTransmiteNFSe {
public:
    using TClassTransmiteNFSe::TClassTransmiteNFSe;

    bool FEnviaRPS(int Lote) override;
    // The batch's situation and its NFS-e asked once each: the answer is
    // stored with the batch (the city's send answer already carried the
    // keys, so nothing more is processed) and its file deleted.
    bool FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;

protected:
    // One consultation run with the verb, its answer stored; failures
    // raised with Prefixo.
    void consulta(int Lote, const QString& Verbo, const QString& ArquivoConsulta, const QString& Resposta,
                  const QString& Prefixo);
    virtual std::unique_ptr<TClassProcessaNFSeSP> Processador() const;
    // Logs the request (and, when given, the signed copy) sent to the city;
    // PrimeiraLinha logs only the request's first line.
    void PGravarArquivosLog(const QString& ArquivoPedido, const QString& ArquivoAssinado,
                            bool PrimeiraLinha = false) const;
    // The log prefix of a routine: Campinas names its class and routine.
    virtual QString PrefixoLog(const char*) const { return {}; }
    // The send of the batch's stored request; Aguarda runs the signer and
    // waits for the answer file.
    void envia(int Lote, const std::function<QString(const QString& Comando, const QString& Resposta)>& Aguarda);
};

class TClassTransmiteNFSeCMP : public TClassTransmiteNFSeSP {
public:
    using TClassTransmiteNFSeSP::TClassTransmiteNFSeSP;

    bool FEnviaRPS(int Lote) override;
    // Up to nine consultations, 20 s apart, until the batch is issued.
    bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta) override;

protected:
    std::unique_ptr<TClassProcessaNFSeSP> Processador() const override;
    QString PrefixoLog(const char* Rotina) const override
    {
        return QStringLiteral("ClassTransmiteNFSeCMP-") + QLatin1String(Rotina) + QLatin1Char(' ');
    }
};
