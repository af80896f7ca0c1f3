/*
 * Loads, orders and saves the choice of taxation kinds used by tax profiles, and words the warning
 * that blocks switching a kind off. The priority list holds up to two texts, and Classificacao and
 * Segmento are the single source of those texts, since entries are found by comparing them.
 * Carrega first fills the list and then applies the stored positions; Grava turns the list back
 * into positions. PerfisQueUsam supplies the profiles that AvisoDesmarcar lists.
 */
#include "registers/taxes/regras_perfil_imposto_config.h"

#include "core/funcoes/excecao.h"
#include "model/impostos/perfil/perfilimposto.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/parametros_bo.h"
#include "params/gerais/paradiv.h"

using namespace Qt::StringLiterals;

namespace regrasPerfilImpostoConfig {

namespace {

const QString kOrdemClassificacao = u"ORDEM_CLASFISCAL_PERFIL"_s;
const QString kOrdemSegmento = u"ORDEM_SEGMENTO_PERFIL"_s;

// An entry already present keeps its place, so calling this again does not disturb an order the
// user has chosen.
void acerta(QStringList& Ordem, const QString& Entrada, bool Marcada)
{
    if (Marcada && !Ordem.contains(Entrada))
        Ordem << Entrada;
    else if (!Marcada)
        Ordem.removeAll(Entrada);
}

// The entry at the stored position and the kind's own swap places.
void posiciona(QStringList& Ordem, const QString& Entrada, int Posicao)
{
    const int atual = static_cast<int>(Ordem.indexOf(Entrada));
    // Position 0 needs no move, and a position beyond the list is ignored, as happens with a
    // stored 1 when just one kind is on.
    if (Posicao < 1 || Posicao >= Ordem.size() || atual < 0)
        return;
    Ordem.swapItemsAt(atual, Posicao);
}

}  // namespace

QString Classificacao()
{
    return u"Classificação fiscal"_s;
}

QString Segmento()
{
    return u"Segmento de mercado"_s;
}

void PreencheOrdemPrioridade(QStringList& Ordem, bool UsaClassificacao, bool UsaSegmento)
{
    acerta(Ordem, Classificacao(), UsaClassificacao);
    acerta(Ordem, Segmento(), UsaSegmento);
}

TConfiguracaoCarregada Carrega()
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    TConfiguracaoCarregada c;
    c.Config = parametros->BuscaPerfilImpostoConfig();
    const bool classificacao = c.Config->GetUsaclassificacaofiscal();
    const bool segmento = c.Config->GetUsasegmento();
    PreencheOrdemPrioridade(c.Ordem, classificacao, segmento);
    c.PrioridadeHabilitada = classificacao || segmento;
    // The entries must already be in the list. With classification stored at 1 and segment at 0,
    // the first swap gives segment, classification, and the second call leaves that as it is.
    if (classificacao)
        posiciona(c.Ordem, Classificacao(), parametros->BuscaParaDiv(kOrdemClassificacao)->GetCampoInteger());
    if (segmento)
        posiciona(c.Ordem, Segmento(), parametros->BuscaParaDiv(kOrdemSegmento)->GetCampoInteger());
    return c;
}

void Grava(TPerfilimposto_config& Config, bool UsaClassificacao, bool UsaSegmento, bool ConsiderarCSOSN,
           const QStringList& Ordem)
{
    try {
        // The caller's Config takes the new values before the save and keeps them if the save
        // raises.
        Config.SetUsaclassificacaofiscal(UsaClassificacao);
        Config.SetUsasegmento(UsaSegmento);
        Config.SetConsiderarCSOSNPerfil(ConsiderarCSOSN);
        // Positions count from 0: a list of segment, classification saves 1 for classification and
        // 0 for segment.
        TParametrosBO::getInstancia()->GravaPerfilImpostoConfig(Config, static_cast<int>(Ordem.indexOf(Classificacao())),
                                                                static_cast<int>(Ordem.indexOf(Segmento())));
    } catch (const std::exception& e) {
        throw Exception(u"Falha ao gravar os dados da Configuração do Perfil de Imposto: "_s + MensagemDe(e));
    }
}

// Inside this function the parameter Classificacao hides the function of the same name. A null
// list gives no warning, just like an empty one.
QString AvisoDesmarcar(bool Classificacao, const TColPerfilimposto* Perfis)
{
    if (!Perfis)
        return {};
    QStringList linhas;
    const int limite = Classificacao ? 10 : 11;
    // Profiles without a positive identifier are passed over and do not use up the limit.
    for (const TPerfilimposto* p : Perfis->Itens())
        if (p->GetId() > 0 && linhas.size() < limite)
            linhas << QString::number(p->GetId()) + u" - "_s + p->GetDescricao();
    if (linhas.isEmpty())
        return {};
    const QString opcao = Classificacao ? u"Classificação Fiscal"_s : u"Segmento de Mercado"_s;
    return u"Não será permitido desmarcar a opção \""_s + opcao + u"\" pois o(s) Perfil(is) de Imposto(s) \r"_s
           + u"listado(s) abaixo utilizam está configuração.\r\r"_s + linhas.join(u'\r');
}

std::unique_ptr<TColPerfilimposto> PerfisQueUsam(bool Classificacao)
{
    TPerfilImpostoController* controller = TPerfilImpostoController::getInstancia();
    return Classificacao ? controller->RetornaPerfisPorClassificacao() : controller->RetornaPerfisPorSegmento();
}

}  // namespace regrasPerfilImpostoConfig
