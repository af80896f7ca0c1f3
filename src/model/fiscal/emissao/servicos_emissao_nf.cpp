#include "model/fiscal/emissao/servicos_emissao_nf.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro_servico.h"
#include "model/fiscal/emissao/obj_rps.h"

namespace {

class TServicosEmissaoAusentes : public IServicosEmissaoNF {
    [[noreturn]] static void naoImplementada() { throw Exception(QStringLiteral("Rotina não implementada!")); }

public:
    QString EnviaNFe(const TEnvioNFe&) override { naoImplementada(); }
    bool CancelaFaturamento(TSQLConnection*, const TCancelamentoFaturamento&) override { naoImplementada(); }
    std::unique_ptr<IGeradorNFSe> GeradorNFSe(TSQLConnection*, const QString&) override { naoImplementada(); }
    void ImprimeNFSe(const QString&, const QString&, const QString&, const QString&, const QString&) override
    {
        naoImplementada();
    }
    double RetornaPercentualDevolvido(const QString&, const QString&, const QString&, const QString&, double) override
    {
        naoImplementada();
    }
};

}  // namespace

namespace servicosEmissaoNF {

int EnvioNFeIniciado = 0;

IServicosEmissaoNF* definir(IServicosEmissaoNF* Servicos)
{
    return RegistroServico<IServicosEmissaoNF>::definir(Servicos);
}

IServicosEmissaoNF& atual()
{
    static TServicosEmissaoAusentes ausentes;
    return RegistroServico<IServicosEmissaoNF>::atual(ausentes);
}

}  // namespace servicosEmissaoNF
