/*
 * Keeps one answer field and one record list per NFS-e operation: a call appends what it was given
 * and returns the field as it stands. Answers are not used up, so one serves repeated calls until
 * the test assigns another.
 */
#pragma once

// The NFS-e component of a test: records the settings and the NFS-e it was
// handed and answers each operation with the answer the test queued.
// Registered while it lives.
#include "core/funcoes/registro.h"
#include "nfse/engine/component/nfse_componente.h"

#include <QStringList>
#include <vector>

class NfseComponenteRoteirizado : public INfseComponente {
public:
    void Configurar(const TConfiguracaoNfseComponente& Configuracao) override
    {
        configuracoes.push_back(Configuracao);
    }
    TRespostaNfseComponente Emitir(const TNfseComponente& Nfse) override
    {
        emitidas.push_back(Nfse);
        return resposta;
    }
    TRespostaNfseComponente ConsultarPorRps(const QString& NumeroRps, const QString& Serie,
                                            const QString& Tipo) override
    {
        // Arguments are joined in call order: RPS 12, series A, type 1 is recorded as "12|A|1",
        // and an empty argument leaves its place between the bars.
        consultas << NumeroRps + QLatin1Char('|') + Serie + QLatin1Char('|') + Tipo;
        return respostaConsulta;
    }
    TRespostaNfseComponente Cancelar(const QString& NumeroNFSe, const QString& SerieNFSe,
                                     const QString& CodigoCancelamento) override
    {
        cancelamentos << NumeroNFSe + QLatin1Char('|') + SerieNFSe + QLatin1Char('|') + CodigoCancelamento;
        return respostaCancelamento;
    }

    static TMensagemNfseComponente mensagem(const QString& Codigo, const QString& Texto)
    {
        return {Codigo, Texto, QStringLiteral("Corrija")};
    }

    TRespostaNfseComponente resposta;
    TRespostaNfseComponente respostaConsulta;
    TRespostaNfseComponente respostaCancelamento;
    std::vector<TConfiguracaoNfseComponente> configuracoes;
    std::vector<TNfseComponente> emitidas;
    QStringList consultas;
    QStringList cancelamentos;

private:
    // Declared last, so the substitution starts once the fields above exist and ends before they
    // are destroyed.
    Registro<INfseComponente>::Substituicao registro_{this};
};
