#include "model/fiscal/servicos_emissao_nf.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/registro_servico.h"

namespace {

class TServicosEmissaoAusentes : public IServicosEmissaoNF {
    [[noreturn]] static void naoImplementada() { throw Exception(QStringLiteral("Rotina não implementada!")); }

public:
    bool TransmiteNFe(TVendaNF&, int, bool&, const QString&) override { naoImplementada(); }
    bool EmiteNFSe(TVendaNF&, QString&) override { naoImplementada(); }
    double RetornaPercentualDevolvido(const QString&, const QString&, const QString&, const QString&, double) override
    {
        naoImplementada();
    }
};

}  // namespace

namespace servicosEmissaoNF {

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
