/*
 * Gathers the stored search configuration, the parameter records and the login values into one
 * TOpcoesPesquisaProduto. The dialog's choices, the typed text and the caller's options are not
 * set here and keep their defaults until the caller fills them in. A missing parameter record is
 * no error: its settings fall back to zero or false.
 */
#include "shell/pesquisa/opcoes_pesquisa_produto.h"

#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/paracad.h"
#include "params/gerais/parapesq.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paratlm.h"
#include "shell/pesquisa/conf_pesquisa_bo.h"

namespace opcoesPesquisaProduto {

int VinculoCodigoFilial(TSQLConnection* Conexao)
{
    const auto paracad = TParametrosBO::getInstancia(Conexao)->RetornaParacad();
    const QString modo = paracad ? paracad->GetCodempresaprod() : QString();
    // The match is exact and case-sensitive, so "s", an empty value or a missing record gives 0.
    return modo == QLatin1String("S") ? 1 : modo == QLatin1String("M") ? 2 : modo == QLatin1String("E") ? 3 : 0;
}

int ExibeProdBloqDesativado(TSQLConnection* Conexao)
{
    const auto parapesq = TParametrosBO::getInstancia(Conexao)->RetornaParapesq();
    return parapesq ? parapesq->GetExibeProdBloqDesativado() : 0;
}

// The parameter VinculoCodigoFilial hides the function of the same name: the caller decides the
// value, and it is not read from the settings here.
TOpcoesPesquisaProduto Opcoes(TSQLConnection* Conexao, const QString& Tabela, int VinculoCodigoFilial)
{
    TOpcoesPesquisaProduto o;
    try {
        // A table without a configuration row leaves Campos empty and Decimais 0, the same as a
        // failed lookup does.
        if (const auto linha = confPesquisa::FBusca(Conexao, Tabela)) {
            o.Campos = linha->GetCampos();
            o.Decimais = linha->GetDecimais();
            o.SomenteFilialAtiva = linha->GetSomentefilialativa();
        }
    } catch (const std::exception&) {
        // No configuration: the columns every search returns.
    }
    auto* parametros = TParametrosBO::getInstancia(Conexao);
    const auto parapesq = parametros->RetornaParapesq();
    const auto parafat = parametros->RetornaParafat();
    const auto paratlm = parametros->RetornaParatlm();
    const auto paracad = parametros->RetornaParacad();
    const auto parapdv = parametros->RetornaParapdv();
    const auto perfil = parametros->RetornaPerfilImpostoConfig();
    o.EstoqueTotalFiliais = parapesq ? parapesq->GetEstoqueTotalFiliais() : 0;
    o.ExibeProdBloqDesativado = parapesq ? parapesq->GetExibeProdBloqDesativado() : 0;
    // Only an exact "S" turns this on; the null test comes first because the record may be
    // missing.
    o.PrecoPorFilial = parafat && parafat->GetPrecoporfilial() == QLatin1String("S");
    o.ContEstoqueLocal = paratlm ? paratlm->GetContestoquelocal() : 0;
    o.LocalizaProdutoPorEmpresa = paracad ? paracad->GetLocalizaprodutoporempresa() : 0;
    o.VinculoCodigoFilial = VinculoCodigoFilial;
    o.MostrarProdBloqueadoPDV = parapdv && parapdv->GetMostrarprodbloqueado() == QLatin1String("S");
    o.ConsiderarCSOSNPerfil = perfil && perfil->GetConsiderarCSOSNPerfil();
    o.Filial = ValoresLogin().FilialLogada;
    // Text not in day/month/year form, such as an empty one, gives an invalid QDate rather than an
    // error.
    o.DataMovimento = QDate::fromString(ValoresLogin().DataMovimento, QStringLiteral("dd/MM/yyyy"));
    return o;
}

}  // namespace opcoesPesquisaProduto
