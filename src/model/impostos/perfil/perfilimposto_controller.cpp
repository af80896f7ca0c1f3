/*
 * Chooses the tax profile of an item by trying a list of lookups from the most specific to the
 * default and returning the first profile found. The settings decide the list, OrdemDasBuscas
 * builds it, and RetornaPerfilImposto runs it against the DAO. The public calls without settings
 * read them each time, while TPerfisImpostoDoCalculo reads them once and remembers the answers,
 * including the absence of a profile. Both routes report failures with the same prefix.
 */
#include "model/impostos/perfil/perfilimposto_controller.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_dao.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/faturamento/perfilimposto_config.h"

namespace perfilImposto {

// With both switches on, both codes given and priorities 2 for classification and 1 for segment,
// the result is Ambos, Segmento, Classificacao, Padrao. With both switches off it is just Padrao.
QList<TBusca> OrdemDasBuscas(const TConfiguracaoEscolha& Config, const QString& CodClasfis,
                             const QString& CodSegmento)
{
    QList<TBusca> ordem;
    const bool usaC = Config.UsaClassificacao;
    const bool usaS = Config.UsaSegmento;
    if (usaC && usaS && !CodClasfis.isEmpty() && !CodSegmento.isEmpty())
        ordem << TBusca::Ambos;

    // Which of the two comes first: the passes of the choice, one per
    // switch that is on, each trying the classification and then the
    // segment when its turn has come (a repeated try finds nothing new).
    const int ordemC = usaC ? Config.OrdemClassificacao : -1;
    const int ordemS = usaS ? Config.OrdemSegmento : -1;
    const int passes = (usaC ? 1 : 0) + (usaS ? 1 : 0);
    bool tentou = false;
    // A blank code adds nothing, and the contains test keeps a lookup from entering the list twice
    // when a later pass reaches it again.
    auto tentar = [&](TBusca Busca, const QString& Codigo) {
        if (!Codigo.trimmed().isEmpty() && !ordem.contains(Busca))
            ordem << Busca;
    };
    for (int i = 0; i < passes; ++i) {
        // Classification goes now if it is alone, has the lower number, or a turn has already
        // passed. With priorities 1 and 2 it is added here, and the flag set below lets the
        // segment follow in the same pass.
        if (usaC && (!usaS || ordemS == -1 || ordemC < ordemS || tentou)) {
            tentar(TBusca::Classificacao, CodClasfis);
            tentou = true;
        }
        if (usaS && (!usaC || ordemC == -1 || ordemS < ordemC || tentou))
            tentar(TBusca::Segmento, CodSegmento);
        // Set even when this pass tried nothing, which is what settles a tie: with priorities 0
        // and 0 the first pass adds neither, and the second adds classification and then segment.
        tentou = true;
    }
    // Added unconditionally and last, so the list is never empty and the default is used only when
    // the specific lookups find nothing.
    ordem << TBusca::Padrao;
    return ordem;
}

}  // namespace perfilImposto

using perfilImposto::TBusca;
using perfilImposto::TConfiguracaoEscolha;

namespace {

const QString kFalhaEscolha = QStringLiteral("Falha ao retornar dados do Perfil de Imposto para NF. ");

}  // namespace

TPerfilImpostoController* TPerfilImpostoController::getInstancia()
{
    static TPerfilImpostoController instancia;
    return &instancia;
}

// Asked for at each use instead of being kept, so the controller does not hold on to an earlier
// connection.
TSQLConnection* TPerfilImpostoController::conexao() const
{
    return TConexao::getInstancia()->GetConexao();
}

// A priority key is read only when its switch is on. Otherwise the number stays 0, which has no
// effect because OrdemDasBuscas ignores the priority of a switch that is off.
TConfiguracaoEscolha TPerfilImpostoController::ConfiguracaoEscolha()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const auto config = parametros->RetornaPerfilImpostoConfig();
    TConfiguracaoEscolha c;
    c.UsaClassificacao = config->GetUsaclassificacaofiscal();
    c.UsaSegmento = config->GetUsasegmento();
    if (c.UsaClassificacao)
        c.OrdemClassificacao = parametros->RetornaParaDiv(QStringLiteral("ORDEM_CLASFISCAL_PERFIL"))->GetCampoInteger();
    if (c.UsaSegmento)
        c.OrdemSegmento = parametros->RetornaParaDiv(QStringLiteral("ORDEM_SEGMENTO_PERFIL"))->GetCampoInteger();
    return c;
}

bool TPerfilImpostoController::ConsiderarCSOSNPerfil()
{
    return TParametrosBO::getInstancia()->RetornaPerfilImpostoConfig()->GetConsiderarCSOSNPerfil();
}

// Runs the lookups in order and stops at the first profile. An exception in one of them ends the
// whole choice, so a failed specific lookup does not fall through to the default taxation.
std::unique_ptr<TPerfilimposto> TPerfilImpostoController::RetornaPerfilImposto(const TConfiguracaoEscolha& Config,
                                                                               const QString& CodProd,
                                                                               const QString& CodEmpresa,
                                                                               const QString& CodOper,
                                                                               const QString& CodClasfis,
                                                                               const QString& CodSegmento, bool ST)
{
    try {
        TPerfilimpostoDAO dao(conexao());
        for (TBusca busca : perfilImposto::OrdemDasBuscas(Config, CodClasfis, CodSegmento)) {
            // A code that is not part of this lookup is passed as an empty string: a Segmento
            // lookup sends only the segment, and Padrao sends neither.
            const QString clasf = busca == TBusca::Classificacao || busca == TBusca::Ambos ? CodClasfis : QString();
            const QString seg = busca == TBusca::Segmento || busca == TBusca::Ambos ? CodSegmento : QString();
            // ST changes only the default lookup. The classification, segment and combined lookups
            // call the same DAO method with or without it.
            auto perfil = ST && busca == TBusca::Padrao
                              ? dao.RetornaPerfilImpostoNFST(CodProd, CodEmpresa, CodOper, clasf, seg)
                              : dao.RetornaPerfilImpostoNF(CodProd, CodEmpresa, CodOper, clasf, seg);
            if (perfil)
                return perfil;
        }
        return nullptr;
    } catch (const std::exception& e) {
        throw Exception(kFalhaEscolha + MensagemDe(e));
    }
}

// The settings are read before the choice enters its own try block, so they need this wrapper to
// fail with the same prefix. As the two blocks do not nest, the prefix is added once.
TConfiguracaoEscolha TPerfilImpostoController::configuracaoDaEscolha()
{
    try {
        return ConfiguracaoEscolha();
    } catch (const std::exception& e) {
        throw Exception(kFalhaEscolha + MensagemDe(e));
    }
}

std::unique_ptr<TPerfilimposto> TPerfilImpostoController::RetornaPerfilImposto(const QString& CodProd,
                                                                               const QString& CodEmpresa,
                                                                               const QString& CodOper,
                                                                               const QString& CodClasfis,
                                                                               const QString& CodSegmento)
{
    return RetornaPerfilImposto(configuracaoDaEscolha(), CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento, false);
}

std::unique_ptr<TPerfilimposto> TPerfilImpostoController::RetornaPerfilImpostoST(const QString& CodProd,
                                                                                 const QString& CodEmpresa,
                                                                                 const QString& CodOper,
                                                                                 const QString& CodClasfis,
                                                                                 const QString& CodSegmento)
{
    return RetornaPerfilImposto(configuracaoDaEscolha(), CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento, true);
}

TPerfisImpostoDoCalculo::TPerfisImpostoDoCalculo() = default;
TPerfisImpostoDoCalculo::~TPerfisImpostoDoCalculo() = default;

// Answers from the stored results when it can, and otherwise runs the choice and stores what it
// gives. An exception stores nothing, so the same question is looked up again next time.
const TPerfilimposto* TPerfisImpostoDoCalculo::buscar(bool ST, const QString& CodProd, const QString& CodEmpresa,
                                                      const QString& CodOper, const QString& CodClasfis,
                                                      const QString& CodSegmento)
{
    TPerfilImpostoController* controlador = TPerfilImpostoController::getInstancia();
    // Loaded at the first lookup and then kept, so a later change of the settings does not affect
    // this calculation. If the read fails, config_ stays empty and the next call tries again.
    if (!config_)
        config_ = controlador->configuracaoDaEscolha();
    // The separator keeps the codes apart: without it, "1" and "23" would give the same key as
    // "12" and "3". The leading S or N is needed because the two kinds of choice can give
    // different profiles for the same codes.
    const QString chave = QStringList{ST ? QStringLiteral("S") : QStringLiteral("N"), CodProd, CodEmpresa, CodOper,
                                      CodClasfis, CodSegmento}
                              .join(QChar(0x1f));
    auto it = respostas_.constFind(chave);
    // Tests for the entry and not for a non-null value, since a stored nullptr is a valid answer.
    if (it != respostas_.constEnd())
        return it->get();
    std::shared_ptr<TPerfilimposto> perfil =
        controlador->RetornaPerfilImposto(*config_, CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento, ST);
    // Stored even when null, so a product without a profile does not repeat the whole series of
    // lookups for each item.
    respostas_.insert(chave, perfil);
    // The map's shared pointer keeps the profile alive, so the caller must not delete it or use it
    // after this object is gone.
    return perfil.get();
}

const TPerfilimposto* TPerfisImpostoDoCalculo::Perfil(const QString& CodProd, const QString& CodEmpresa,
                                                      const QString& CodOper, const QString& CodClasfis,
                                                      const QString& CodSegmento)
{
    return buscar(false, CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento);
}

const TPerfilimposto* TPerfisImpostoDoCalculo::PerfilST(const QString& CodProd, const QString& CodEmpresa,
                                                        const QString& CodOper, const QString& CodClasfis,
                                                        const QString& CodSegmento)
{
    return buscar(true, CodProd, CodEmpresa, CodOper, CodClasfis, CodSegmento);
}
