/*
 * One object implements four service interfaces and registers itself for each. A test sets the
 * public answer and failure fields, runs the code under test, then reads the recorded calls from
 * the same object. NFS-e work takes one more step: the code asks for a generator, which writes
 * everything back into this object, so the records remain after the generator is gone.
 */
#pragma once

// The NF-e send form, billing cancellation, NFS-e generator and NFS-e print
// of a test: each records what it was handed and answers as the test tells
// it; registered for the process while it lives.
#include "core/funcoes/excecao.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "support/retorno_envio_nfe_teste.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ServicosEmissaoFalsos : public IEnvioNFe,
                              public ICancelamentoFaturamento,
                              public IServicosNFSe,
                              public IPercentualDevolvido {
public:
    ServicosEmissaoFalsos() = default;
    // The registrations and the generators hold this object's address, so a copy would leave them
    // pointing at the original.
    ServicosEmissaoFalsos(const ServicosEmissaoFalsos&) = delete;
    ServicosEmissaoFalsos& operator=(const ServicosEmissaoFalsos&) = delete;

    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        // Recorded before the failure is raised, so a test can count the attempts that failed too.
        envios.push_back(Envio);
        if (!falhaEnvio.isEmpty())
            throw Exception(falhaEnvio);
        return retornoEnvioNFeTeste(resposta);
    }
    bool CancelaFaturamento(TSQLConnection*, const TCancelamentoFaturamento& Cancelamento) override
    {
        cancelamentos.push_back(Cancelamento);
        return true;
    }
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString& CodEmpresa) override
    {
        // Only the branch of the latest request is kept, whereas the RPS of successive generators
        // pile up in the same vector.
        filialGerador = CodEmpresa;
        // The generator refers back to this object and must not outlive it.
        return std::make_unique<Gerador>(*this);
    }
    void ImprimeNFSe(const QString& CodEmpresa, const QString& Texto, const QString& Serie, const QString& NumNF,
                     const QString& Identificacao) override
    {
        // One string per print, such as "01|text|1|15|id", lets a test compare all five arguments
        // at once. It is added before the printer failure is raised.
        impressoes << QStringList{CodEmpresa, Texto, Serie, NumNF, Identificacao}.join(QLatin1Char('|'));
        if (falhaImpressao)
            throw Exception(QStringLiteral("Impressora desligada"));
    }
    double RetornaPercentualDevolvido(const QString&, const QString&, const QString&, const QString&, double) override
    {
        return percentualDevolvido;
    }

    // NF-e send.
    QString resposta;
    QString falhaEnvio;
    std::vector<TEnvioNFe> envios;
    // Billing cancellation.
    std::vector<TCancelamentoFaturamento> cancelamentos;
    // NFS-e generator: the mode, the component's answer, what the engine
    // does when it issues (say, writes the NFS-e number) and its failure,
    // raised after that.
    bool modoComponente = false;
    bool usaG2KA = false;
    QString identificacaoComponente;
    QString erroComponente;
    std::function<void()> aoProcessar;
    QString falhaEmissao;
    QString filialGerador;
    // The records handed to the generator are owned here, which lets a test inspect them after the
    // generator is destroyed.
    std::vector<std::unique_ptr<TObjRPS>> rps;
    // NFS-e print.
    QStringList impressoes;
    bool falhaImpressao = false;
    double percentualDevolvido = 40;

private:
    class Gerador : public IGeradorNFSe {
    public:
        explicit Gerador(ServicosEmissaoFalsos& Dono) : dono_(Dono) {}
        void AdicionaRPS(std::unique_ptr<TObjRPS> RPS) override { dono_.rps.push_back(std::move(RPS)); }
        bool ModoComponente() override { return dono_.modoComponente; }
        bool UsaIntegracaoG2KA() override { return dono_.usaG2KA; }
        void ProcessarEmissao() override
        {
            // The hook is optional; calling an empty std::function would throw. Its effects stay
            // even when the failure below is raised.
            if (dono_.aoProcessar)
                dono_.aoProcessar();
            if (!dono_.falhaEmissao.isEmpty())
                throw Exception(dono_.falhaEmissao);
        }
        void Transmitir(TVendaNF&, QString& Identificacao, QString& Erro) override
        {
            // Both outputs are overwritten, with empty texts when the test set nothing; the
            // invoice is left untouched.
            Identificacao = dono_.identificacaoComponente;
            Erro = dono_.erroComponente;
        }
        // Accepted without a record, so a test cannot tell from this object that it was called.
        void GerarXMLCancelamentoNFSe(const QString&, const QString&, const QString&, const QString&) override {}

    private:
        ServicosEmissaoFalsos& dono_;
    };

    // Declared after the answers and records, so these are built last and destroyed first: the
    // services stop being registered before the data they use goes away.
    Registro<IEnvioNFe>::Substituicao envio_{this};
    Registro<ICancelamentoFaturamento>::Substituicao cancelamento_{this};
    Registro<IServicosNFSe>::Substituicao nfse_{this};
    Registro<IPercentualDevolvido>::Substituicao percentual_{this};
};
