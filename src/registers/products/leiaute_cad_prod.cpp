/*
 * Decides how the product registration form looks: which controls are shown, enabled, bold,
 * relabelled or moved, going by parameters, the logged-in branch and ctx_.Estado. Controls are
 * addressed by name through ctx_.Visao, and work that belongs to the form is handed to rotinas_.
 * PAjustaCriacao does the set-up and stores values such as permiteGradeBaixar_ and
 * indicadorArredondamento_, so it has to run before PAjustaExibicao and PCamposVisiveis, which
 * read them. PAjustaExibicao refreshes what depends on parameters and on the region setting, while
 * PCamposVisiveis and PCamposNaoVisiveis turn the product fields on and off as a block.
 */
#include "registers/products/leiaute_cad_prod.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/impostos/beneficios/filial_tributaria.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "params/dav/paramdav.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/camposobrigatorios.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraecom.h"
#include "params/vendas/pararentabilidade.h"
#include "params/vendas/paratlm.h"
#include "platform/ini_file.h"
#include "platform/pasta_programa.h"
#include "registers/products/consultas_produtos_leiaute.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/natreceita_dao.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include <QFileInfo>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

using produtos::TConsultasLeiauteProduto;

namespace {

// Yes/no parameters kept as text are on only when they equal exactly "S"; an empty text or a
// lower-case "s" counts as off. Newer parameters are numbers and are compared with 1 instead.
const QString kLeiauteSim = u"S"_s;

QString leiauteControle(const char* Nome)
{
    return QString::fromLatin1(Nome);
}

// What PCamposVisiveis always shows and PCamposNaoVisiveis hides.
const std::initializer_list<const char*> kLeiauteSempreVisiveis = {
    "PageProdutos", "CodProd", "ProdBloqueado", "Desativado", "Referencia", "RefFabricante", "CodGrupo",
    "MostraGrupo", "CodSubGrupo", "MostraSubGrupo", "CodFabric", "MostraFabricante", "Descricao", "Descricao2",
    "Descricao3", "Fracionado", "TipoProd", "MostraTipoProd", "TipoProduto", "MostraTipoProduto", "UnidadeEnt",
    "UnidadeSaida", "FatorConversao", "rgTipoLista", "RegistroANVISA", "chkIsentoANVISA", "GbMotivoIsencaoANVISA",
    "Estoque", "QuantBloqueada", "Disponivel", "EstMaximo", "EstMinimo", "DiasEstMaximo", "DiasEstMinimo",
    "Embalagem", "Comissao", "ComissaoVlr", "Peso", "CodProdBaixa", "MostraProdutoBaixa", "FatorConvBaixa",
    "MultDivBaixa", "CodClasFis", "chkEscalaRelevante", "MostraClassific", "AliqIPI", "ValorIPI", "CodEnquad",
    "DescEnquad", "SubsTrib", "LucroSubsTrib", "SubsTribSaida", "SubsTribSaidaReg1", "SubsTribSaidaReg2",
    "SubsTribSaidaPF", "SubsTribSaidaPFFora", "PercBaseSubsTribSaida", "PercICMSSubsTribSaida",
    "PercBaseSubsTribSaidaReg1", "PercICMSSubsTribSaidaReg1", "PercBaseSubsTribSaidaReg2",
    "PercICMSSubsTribSaidaReg2", "PercBaseSubsTribSaidaPF", "PercICMSSubsTribSaidaPF",
    "PercBaseSubsTribSaidaPFFora", "PercICMSSubsTribSaidaPFFora", "SegmSubTrib", "MostraSegmSubTrib",
    "AliqICMSReg00", "BaseICMSReg00", "CodTribut00", "Mensagem00", "MostraMensagem00", "AliqICMSReg01",
    "BaseICMSReg01", "CodTribut01", "Mensagem01", "MostraMensagem01", "AliqICMSReg02", "BaseICMSReg02",
    "CodTribut02", "Mensagem02", "MostraMensagem02", "AliqICMSReg03", "BaseICMSReg03", "CodTribut03", "Mensagem03",
    "MostraMensagem03", "CodGeneroItem", "PercIVA", "PrecoMedio", "PrecoCusto", "Dvv", "Sugestao", "Lucro",
    "Lucro2", "Lucro3", "Lucro4", "DescricaoPreco", "DescricaoPreco2", "DescricaoPreco3", "DescricaoPreco4",
    "Preco", "Preco2", "Preco3", "Preco4", "btnCSOSN"};

// Shown only while indicadorArredondamento_ has text, both at creation and in PCamposVisiveis.
const std::initializer_list<const char*> kLeiauteIndicador = {"LblIAT", "IAT"};
const std::initializer_list<const char*> kLeiauteContaCaixa = {"lblContaCxa", "ContaCxa", "MostraContaCxa"};
const std::initializer_list<const char*> kLeiauteEstoqueFisico = {"lblEstoqueFisico", "EstoqueFisico"};
// Includes the labels, which only PAjustaCriacao switches; PCamposVisiveis and PCamposNaoVisiveis
// name just the two edits.
const std::initializer_list<const char*> kLeiauteMultiplos = {"LblMultiplo", "Multiplo", "LblUnidMultiplo",
                                                              "UnidMultiplo"};
// The label lbGrade is switched with the whole group, at creation and in mostrarGrade; the
// visible/not visible pair touches only Grade and btGrade.
const std::initializer_list<const char*> kLeiauteGrade = {"lbGrade", "Grade", "btGrade"};
const std::initializer_list<const char*> kLeiautePortaria = {"LbPortaria29399", "ItemPortaria790",
                                                             "lblPortariaForaUF", "ItemPortariaForaUF"};
const std::initializer_list<const char*> kLeiauteDescMaximo = {"LDescMax", "DescMaximo"};
// PrecoDolarReal and its label are not in this group, because aplicarSegundaMoeda enables or
// disables them without changing whether they are shown.
const std::initializer_list<const char*> kLeiauteSegundaMoeda = {"lbLPrecoDolar", "PrecoDolar", "lblCustoDolar",
                                                                 "CustoDolar"};
const std::initializer_list<const char*> kLeiauteCustoOperacional = {"lblCustoOperc", "CustoOperc"};
const std::initializer_list<const char*> kLeiauteVolume = {"lblVolume", "CodVolume", "MostraVolume"};
const std::initializer_list<const char*> kLeiauteFamilia = {"lblFamilia", "CodFamilia", "MostraFamilia",
                                                            "btIncluiFamilia"};

// The ST bases and rates of regions 1, 2, PF and PF outside the state.
const std::initializer_list<const char*> kLeiauteBasesSTRegioes = {
    "PercBaseSubsTribSaidaReg1", "PercICMSSubsTribSaidaReg1", "PercBaseSubsTribSaidaReg2",
    "PercICMSSubsTribSaidaReg2", "PercBaseSubsTribSaidaPF",   "PercICMSSubsTribSaidaPF",
    "PercBaseSubsTribSaidaPFFora", "PercICMSSubsTribSaidaPFFora"};

// What follows ICMS by region, at showing.
const std::initializer_list<const char*> kLeiauteIcmsRegiao = {
    "lblAliqICMSReg01", "AliqICMSReg01", "lblBaseICMSReg01", "BaseICMSReg01", "lblCodTribut01", "CodTribut01",
    "lblMensagem01", "Mensagem01", "MostraMensagem01", "lblAliqICMSReg02", "AliqICMSReg02", "lblBaseICMSReg02",
    "BaseICMSReg02", "lblCodTribut02", "CodTribut02", "lblMensagem02", "Mensagem02", "MostraMensagem02",
    "lblAliqICMSReg03", "AliqICMSReg03", "lblBaseICMSReg03", "BaseICMSReg03", "lblCodTribut03", "CodTribut03",
    "lblMensagem03", "Mensagem03", "MostraMensagem03", "LabelICMSDiversos", "AliqICMSDiversos",
    "LabelBaseICMSDiversos", "BaseICMSDiversos", "LabelCodTribDiversos", "CodTributDiversos",
    "LabelMensagemDiversos", "MensagemDiversos", "MostraMensagemDiversos", "ChbME", "ChbEPP", "ChbMPR", "ChbPRPP",
    "ChbPR", "SubsTribSaidaReg1", "SubsTribSaidaReg2", "SubsTribSaidaPF", "SubsTribSaidaPFFora",
    "LblSubTribReg1", "PercBaseSubsTribSaidaReg1", "LblICMSTribReg1", "PercICMSSubsTribSaidaReg1",
    "lblPercMVASTSaidaReg1", "PercMVASTSaidaReg1", "LblSubTribReg2", "PercBaseSubsTribSaidaReg2",
    "LblICMSTribReg2", "PercICMSSubsTribSaidaReg2", "lblPercMVASTSaidaReg2", "PercMVASTSaidaReg2",
    "LblSubTribPF", "PercBaseSubsTribSaidaPF", "LblICMSTribPF", "PercICMSSubsTribSaidaPF",
    "lblPercMVASTSaidaPF", "PercMVASTSaidaPF", "LblSubTribPFFora", "PercBaseSubsTribSaidaPFFora",
    "LblICMSTribPFFora", "PercICMSSubsTribSaidaPFFora", "lblPercMVASTSaidaPfFora", "PercMVASTSaidaPfFora",
    "lbCodCEST", "CodCEST", "btCadCEST", "gbOutrasTributacoes", "lblOutrasTributacoes"};

// Tells whether two database paths mean the same file, so that a second spelling of the main
// database is not taken for another one.
bool leiauteMesmoBanco(const QString& Um, const QString& Outro)
{
    // The text comparison comes first because it also works for paths that do not exist on this
    // machine, such as a server-side path. It ignores case and outer blanks.
    if (Um.trimmed().toUpper() == Outro.trimmed().toUpper())
        return true;
    // canonicalFilePath resolves links and relative parts but returns an empty string for a file
    // that does not exist. Without the isEmpty test, two different missing files would both give
    // "" and pass as the same database.
    const QString a = QFileInfo(Um.trimmed()).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(Outro.trimmed()).canonicalFilePath();
}

}  // namespace

// Gives the control names of each row of the ST exit table, so that code handling the columns can
// loop over the rows instead of repeating the names.
const QList<TLinhaSTCadProd>& LinhasSTCadProd()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and callers may hold it.
    static const QList<TLinhaSTCadProd> linhas = [] {
        QList<TLinhaSTCadProd> l;
        // The empty suffix is the all-exits row. It yields SubsTribSaida, LblSubTribReg and
        // PercMVASTSaida, while PFFora yields SubsTribSaidaPFFora, LblSubTribPFFora and
        // PercMVASTSaidaPfFora.
        for (const QString& sufixo : {u""_s, u"Reg1"_s, u"Reg2"_s, u"PF"_s, u"PFFora"_s}) {
            // The all-exits row's labels end in "Reg"; the MVA edit of the
            // persons out of the state ends in "PfFora".
            const QString rotulos = sufixo.isEmpty() ? u"Reg"_s : sufixo;
            const QString mva = sufixo == u"PFFora" ? u"PfFora"_s : sufixo;
            // The values are positional and must follow the field order of TLinhaSTCadProd. All
            // the fields are names, so two swapped ones would still compile and would move or hide
            // the wrong control.
            l << TLinhaSTCadProd{u"SubsTribSaida"_s + sufixo,
                                 u"LblSubTrib"_s + rotulos,
                                 u"PercBaseSubsTribSaida"_s + sufixo,
                                 u"LblICMSTrib"_s + rotulos,
                                 u"PercICMSSubsTribSaida"_s + sufixo,
                                 u"lblPercMVASTSaida"_s + mva,
                                 u"PercMVASTSaida"_s + mva,
                                 u"LblBaseRedST"_s + rotulos,
                                 u"PercBaseRedStSaida"_s + sufixo};
        }
        return l;
    }();
    return linhas;
}

TLeiauteCadProd::TLeiauteCadProd(TContextoCadProd& Contexto, IRotinasLeiauteCadProd& Rotinas)
    : ctx_(Contexto), rotinas_(Rotinas)
{
}

// Asks for the parameter object of ctx_.Conexao at each call instead of storing it, so the methods
// here follow the connection the context holds at that moment.
TParametrosBO& TLeiauteCadProd::parametros() const
{
    return *TParametrosBO::getInstancia(ctx_.Conexao);
}

// Works in both directions: a false Sim hides the controls. Use mostrarSe in PCamposVisiveis where
// a false condition must leave them alone.
void TLeiauteCadProd::mostrar(std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        ctx_.Visao.Mostrar(leiauteControle(c), Sim);
}

// Changes only whether the controls can be used; a hidden control stays hidden.
void TLeiauteCadProd::habilitar(std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        ctx_.Visao.Habilitar(leiauteControle(c), Sim);
}

// PARARENTABILIDADE.AtivaRentabilidade is "S"; read once.
bool TLeiauteCadProd::ativaRentabilidade()
{
    // The test asks whether the value was read yet, not whether it is true, so a stored false is
    // not read again. A missing row also counts as false, and a parameter changed later is not
    // noticed by this object.
    if (!ativaRentabilidade_) {
        const auto linha = TPararentabilidadeDao(ctx_.Conexao).Busca({});
        ativaRentabilidade_ = linha && linha->GetAtivarentabilidade() == kLeiauteSim;
    }
    return *ativaRentabilidade_;
}

// The branch has fiscal-printer settings whose DAV integration is on.
bool TLeiauteCadProd::usaDavJava()
{
    // No settings row gives a null result, which counts as the integration being off.
    const auto paramecf = parametros().RetornaParamecf();
    return paramecf && paramecf->GetUtilizadavjava() == kLeiauteSim;
}

// The multiples rule without its DAV-only case.
bool TLeiauteCadProd::multiplosSemDav()
{
    // One of the alternatives is enough: "A" or "B" for quotations, the point-of-sale flag, or the
    // DAV and PAF pair. FValidaMultiploDavPaf stands last, so its parameters are read only when
    // the others fail, and an exception from it can leave this method.
    const QString orcamento = parametros().RetornaParatlm()->GetValidamultiplosorc();
    return orcamento == u"A" || orcamento == u"B" || parametros().RetornaParapdv()->GetValidarmultiplos() == kLeiauteSim
           || FValidaMultiploDavPaf();
}

// True only when a second database is configured and it is not the one already connected.
// PAjustaCriacao shows btExportar by this answer.
bool TLeiauteCadProd::bancoSecundarioDistinto()
{
    const TConexao::Configuracao c = TConexao::BancoAdicional(u"DATABASEFISCAL"_s);
    if (c.caminho.trimmed().isEmpty() || !ctx_.Conexao)
        return false;
    return !leiauteMesmoBanco(c.caminho, ctx_.Conexao->ParamValue(u"Database"_s));
}

// Sets up the form once its controls exist. Later steps override earlier ones, so the order of the
// blocks is part of the result.
void TLeiauteCadProd::PAjustaCriacao()
{
    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO& p = parametros();
    const auto paracad = p.RetornaParacad();
    const auto parafat = p.RetornaParafat();
    const auto paranf = p.RetornaParanf();
    TConsultasLeiauteProduto consultas(ctx_.Conexao);

    // Kept in a member because mostrarGrade needs it again at each display. Both parameters must
    // agree: "P" for the prescriptions and "S" for the optical data.
    permiteGradeBaixar_ = paracad->GetGravarreceitas() == u"P" && paracad->GetDadosoftalmologicoscli() == kLeiauteSim;
    v.Mostrar(u"btGradeBaixar"_s, permiteGradeBaixar_);
    v.Mostrar(u"btExportar"_s, bancoSecundarioDistinto());
    v.Mostrar(u"TabAplic"_s, consultas.TemAplicacoes());
    mostrar(kLeiauteContaCaixa, paracad->GetPedircontacxaprod() == kLeiauteSim);

    const bool icmsEmpresa = paracad->GetTributacaoicmsempresa() == kLeiauteSim;
    v.Mostrar(u"btICMSPorEmpresa"_s, icmsEmpresa);
    // The width goes with the button just above: 52 while btICMSPorEmpresa is shown, 83 while it
    // is hidden.
    v.DefinirLargura(u"AliqICMSPdv"_s, icmsEmpresa ? 52 : 83);

    // Here the DAV-only case counts too. FValidaMultiploDav is asked only when the general rule
    // has already said no.
    mostrar(kLeiauteMultiplos, multiplosSemDav() || FValidaMultiploDav());

    usarIcmLucroProduto_ = parafat->GetUsaricmlucroproduto();
    mostrar({"LbPercIcmLucro", "PercIcmMargemLucro", "LbAliqInternaIcmLucro", "AliqInternaIcmLucro", "LbSegmLucro",
             "SegmentoIcmLucro", "MostraSegIcmLucro", "BtIncSegIcmLucro"},
            usarIcmLucroProduto_ == kLeiauteSim);
    mostrar({"chkControleSerie", "AceitaPrecoZero", "lblVlrCobrarOper", "VlrCobrarOper"},
            parafat->GetControleserie() == kLeiauteSim);
    aplicarSegundaMoeda();
    v.Mostrar(u"chkControleReceituario"_s, parafat->GetControlereceituario() == kLeiauteSim);
    v.Mostrar(u"chkControleLote"_s, parafat->GetControlelote() == kLeiauteSim);
    // Estado.UsaPortaria790 is only read in this class, so it has to be filled in before this
    // call.
    mostrar(kLeiautePortaria, ctx_.Estado.UsaPortaria790);
    aplicarDecimais();
    mostrar(kLeiauteCustoOperacional, ativaRentabilidade());
    mostrar({"lbValorIPI", "ValorIPI"}, paracad->GetMostravaloripi() == kLeiauteSim);
    v.Mostrar(u"GbLimiteLoteEntrega"_s, parafat->GetUtilizacontroleentrega() == kLeiauteSim);
    mostrar(kLeiauteVolume, consultas.TemVolumes());

    // The e-commerce box belongs to the e-commerce forms: it shows only
    // where they are in use.
    const auto paraecom = p.RetornaParaecom(ValoresLogin().FilialLogada);
    // The order of the tests matters: paraecom may be null and is checked before its code is read,
    // and the form is asked last, only when the parameters already allow the box.
    v.Mostrar(u"chkIntegraProdEcom"_s, paracad->GetHabilitaecommerce() == kLeiauteSim && paraecom
                                           && !paraecom->GetCodparaecom().trimmed().isEmpty()
                                           && rotinas_.UtilizaECom());
    v.Mostrar(u"btnAdicEcom"_s, false);

    v.Mostrar(u"BtConfig"_s, FUsuarioLogadoGerente(ctx_.Conexao));
    v.Mostrar(u"ConsideraComissao"_s, FUsaNetworkMarketing());
    importaCfopOrcPdv_ = paranf->GetImportacfoporcpdv();
    v.Mostrar(u"Outros"_s, importaCfopOrcPdv_ == kLeiauteSim);

    // Fills indicadorArredondamento_, which PCamposVisiveis relies on later.
    PLeIndicadorArredondamento();
    // More than a question: the call also records the e-commerce state and the user's access in
    // ctx_.Estado.
    v.Mostrar(u"btDadosECommerce"_s, FMostraDadosECommerce());
    PVisibilidadeServico();

    if (parafat->GetVendeagrotoxicos() == kLeiauteSim) {
        // The box starts at "N", so a product is not marked until the user does so.
        v.DefinirTexto(u"ckAgrotoxico"_s, u"N"_s);
        v.Mostrar(u"gbAgrotoxico"_s, true);
    } else {
        v.Mostrar(u"gbAgrotoxico"_s, false);
    }
    v.Mostrar(u"gbSelfColor"_s, parafat->GetUsaIntegracaoSelfColor() == 1);
    v.Mostrar(u"gbShotColor"_s, parafat->GetUsaIntegracaoShotColor() == 1);
    // Only the markup case rewrites the profit labels; otherwise they keep the text they already
    // have.
    if (parafat->GetCalculaPrecoMarkup() == 1) {
        PRotulosMarkup(true);
        rotinas_.PAtivaPrecoPorMarkup();
        v.Mostrar(u"btnMarkup"_s, true);
    } else {
        v.Mostrar(u"btnMarkup"_s, false);
    }

    // Reports its own errors, so a failed read does not stop the rest of the set-up.
    PCarregaNaturezaReceita();
    v.Mostrar(u"tbsPrecoGrade"_s, false);

    const bool conversaoEtiqueta = paracad->GetUsaConversaoPrecoEtq() == 1;
    v.Mostrar(u"grbConversaoEtq"_s, conversaoEtiqueta);
    if (conversaoEtiqueta)
        v.DefinirDecimais(u"edtConvEtiqPrecos"_s, static_cast<int>(parafat->GetDecimaisprecosproduto()));

    // Has to come after the first decision on btGradeBaixar, which it overrides. PAjustaExibicao
    // skips mostrarGrade under the same condition, otherwise the grid controls could come back.
    if (usaDavJava()) {
        mostrar(kLeiauteGrade, false);
        v.Mostrar(u"btGradeBaixar"_s, false);
    }
    v.Mostrar(u"grbPercAcrescimo"_s, true);

    PCamposObrigatoriosNegrito();
    PHabilitaGradeServico();
    rotinas_.PCarregaMarcas();
    PCarregaMotivosDesoneracao();

    // Both parameters must be off, and each has its own spelling of it: "N" for the first and "0"
    // for the second. With "N" and "1" the button stays hidden.
    v.Mostrar(u"btnCalculaCustoVenda"_s, parafat->GetAtualizarpc() == u"N" && parafat->GetAtualizarpv() == u"0");

    const bool catalogo = paracad->GetUsaIntegracaoComCatalogoDigital() == 1;
    // Cleared before it is hidden, so that the box cannot keep an "S" the user no longer sees.
    if (!catalogo)
        v.DefinirTexto(u"chkCatalogoDigital"_s, u"N"_s);
    mostrar({"chkCatalogoDigital", "btnCatalogoDigital"}, catalogo);

    mostrar({"btnIntegTribut", "btnAjudaTributos"},
            TParceiroTributarioBO::getInstancia(ctx_.Conexao)->UtilizaParceiroTributario());
}

// Shows and enables the second-currency fields together, and only when the currency code is
// exactly "02".
void TLeiauteCadProd::aplicarSegundaMoeda()
{
    const bool dolar = parametros().RetornaParacad()->GetCodmoedadolar() == u"02";
    mostrar(kLeiauteSegundaMoeda, dolar);
    habilitar(kLeiauteSegundaMoeda, dolar);
    habilitar({"LDolarReal", "PrecoDolarReal"}, dolar);
}

// Sets the number of decimals of the price, cost, value and quantity edits. An error is shown and
// not passed on, so PAjustaCriacao continues; edits reached before the error keep their new
// setting.
void TLeiauteCadProd::aplicarDecimais()
{
    IVisaoCadProd& v = ctx_.Visao;
    try {
        const auto parafat = parametros().RetornaParafat();
        const int precos = static_cast<int>(parafat->GetDecimaisprecosproduto());
        for (const char* c : {"Preco", "Preco2", "Preco3", "Preco4", "PrecoMedio", "Sugestao", "PrecoMaxVenda",
                              "PrecoPromocional", "edtPreco1Conv", "edtVlrPautaICMS"})
            v.DefinirDecimais(leiauteControle(c), precos);
        // The cost has its own number of decimals, from another parameter group than the sale
        // prices.
        v.DefinirDecimais(u"PrecoCusto"_s, parametros().RetornaParacad()->GetDecimaisprecocusto());
        const int valores = static_cast<int>(parafat->GetDecimaisvlrent());
        const int quantidades = static_cast<int>(parafat->GetDecimaisqtdeent());
        // Covers the three latest entries and exits. For i = 2, Pr_Ult_Ent2 and edtPrecoSaid2 take
        // the decimals of values, Quant_Ult_Ent2 and Quant_Unid_Sai2 those of quantities.
        for (int i = 1; i <= 3; ++i) {
            v.DefinirDecimais(u"Pr_Ult_Ent%1"_s.arg(i), valores);
            v.DefinirDecimais(u"edtPrecoSaid%1"_s.arg(i), valores);
            v.DefinirDecimais(u"Quant_Ult_Ent%1"_s.arg(i), quantidades);
            v.DefinirDecimais(u"Quant_Unid_Sai%1"_s.arg(i), quantidades);
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Reapplies what may differ each time the form is displayed. It depends on the members that
// PAjustaCriacao filled in.
void TLeiauteCadProd::PAjustaExibicao(bool IndoAoProdutoPendente)
{
    PVisibilidadeLocalizacao();
    PHabilitaGradeServico();
    // On the way to a pending product only the location, grid and service fields are refreshed;
    // Estado.UsaIcmsPorRegiao and everything else below stay as they were.
    if (IndoAoProdutoPendente)
        return;

    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO& p = parametros();
    const auto paracad = p.RetornaParacad();
    const auto parafat = p.RetornaParafat();
    const QString filial = ValoresLogin().FilialLogada;

    const bool descMaximo = paracad->GetUsardescmaxprod() == kLeiauteSim;
    mostrar(kLeiauteDescMaximo, descMaximo);
    if (descMaximo) {
        // With UTILIZADAV at 1 the label reads "Desc. máximo na NF/Orçamento/Pré-venda(%)",
        // otherwise "Desc. máximo na NF/Orçamento(%)".
        QString rotulo = u"Desc. máximo na NF/Orçamento"_s;
        if (p.RetornaParaDivEmp(filial, u"UTILIZADAV"_s)->GetCampoInteger() == 1)
            rotulo += u"/Pré-venda"_s;
        v.DefinirTexto(u"LDescMax"_s, rotulo + u"(%)"_s);
    }

    // Both tabs are hidden first, so that at most one of them is visible afterwards, even if the
    // parameter changed since the last display.
    v.Mostrar(u"SubstTribut"_s, false);
    v.Mostrar(u"SubstTributPorUF"_s, false);
    // A compulsory tax profile takes precedence: neither ST tab is shown then, whatever
    // Substribsaida says.
    if (p.RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto()) {
        v.Mostrar(u"ICMSIPI"_s, false);
    } else if (paracad->GetSubstribsaida() == kLeiauteSim) {
        v.Mostrar(rotinas_.FUsaSTNaSaidaPorUF() ? u"SubstTributPorUF"_s : u"SubstTribut"_s, true);
    }

    // Writes the label texts that PCamposVisiveis later reads to know which free fields are in
    // use.
    aplicarCamposLivres();
    // Must run before the exemption reasons are enabled below, because it refreshes the
    // Estado.UsaIcmsPorRegiao they test.
    aplicarIcmsPorRegiao();
    v.Mostrar(u"UsaFarmaciaPopular"_s, paracad->GetControlafarmaciapopular() == kLeiauteSim);

    // The reason of row 00 depends only on the use of exempted ICMS. The other rows also need ICMS
    // by region, since their other fields are disabled without it.
    const bool motivo = TMotivoDesoneracaoController::get()->UtilizaIcmsDesonerado();
    habilitar({"lblMotivoDesoneracao00", "cmbMotivoDesoneracao00"}, motivo);
    habilitar({"lblMotivoDesoneracao01", "cmbMotivoDesoneracao01", "lblMotivoDesoneracao02",
               "cmbMotivoDesoneracao02", "lblMotivoDesoneracao03", "cmbMotivoDesoneracao03",
               "lblMotivoDesoneracaoDiversos", "cmbMotivoDesoneracaoDiversos"},
              motivo && ctx_.Estado.UsaIcmsPorRegiao);

    aplicarRotulosRegiao();
    {
        // Trimmed so that padding does not end up inside the labels. The name "Dólar" gives "Preço
        // Dólar", "Custo Dólar" and "Preço Dólar Conv. Real".
        const QString moeda = parafat->GetNomesegundamoeda().trimmed();
        v.DefinirTexto(u"lbLPrecoDolar"_s, u"Preço "_s + moeda);
        v.DefinirTexto(u"lblCustoDolar"_s, u"Custo "_s + moeda);
        v.DefinirTexto(u"LDolarReal"_s, u"Preço "_s + moeda + u" Conv. Real"_s);
    }

    // With the DAV integration on, the grid was hidden at creation and must not be shown again
    // here.
    if (!usaDavJava())
        mostrarGrade();

    aplicarColunasMVA(parafat->GetUsarmvacadprodreducaobase() == kLeiauteSim);

    rotinas_.PCarregaMateriaisEmbalagem();
    carregarReducoesDifal();

    v.Mostrar(u"chkSolicitaQuantidadeAdicionalNFe"_s, p.RetornaParatlm()->GetUtiliza_Quantidade_Adicional() == 1);
    v.Mostrar(u"grpVendasInternasNaoContribuinte"_s,
              p.RetornaParaDivEmp(filial, u"GERARICMSSTNAOCONTRIBUINTE"_s)->GetCampoInteger() == 1);
    v.Mostrar(u"btnCadCodBeneficio"_s, FMostraCodigoBeneficio());
}

// The grid follows Controlegrade alone, while btGradeBaixar also needs the permission worked out
// in PAjustaCriacao.
void TLeiauteCadProd::mostrarGrade()
{
    const bool grade = parametros().RetornaParafat()->GetControlegrade() == kLeiauteSim;
    mostrar(kLeiauteGrade, grade);
    ctx_.Visao.Mostrar(u"btGradeBaixar"_s, grade && permiteGradeBaixar_);
}

// A free field is in use when its parameter has a text, and that text becomes its label. The test
// does not trim, so a text of blanks also counts as in use.
void TLeiauteCadProd::aplicarCamposLivres()
{
    const auto paracad = parametros().RetornaParacad();
    const QString textos[] = {paracad->GetCampolivreprod1(), paracad->GetCampolivreprod2(),
                              paracad->GetCampolivreprod3(), paracad->GetCampolivreprod4()};
    for (int i = 0; i < 4; ++i) {
        const QString rotulo = u"CampoLivre%1"_s.arg(i + 1);
        const bool usado = !textos[i].isEmpty();
        // Clearing the label of an unused field is needed besides hiding it: PCamposVisiveis shows
        // every free field whose label is not empty.
        ctx_.Visao.DefinirTexto(rotulo, usado ? textos[i] : QString());
        ctx_.Visao.Mostrar(rotulo, usado);
        ctx_.Visao.Mostrar(u"EdCampoLivre%1"_s.arg(i + 1), usado);
    }
}

// Copies the region parameter into ctx_.Estado, where other steps read it, and enables or disables
// the regional fields to match.
void TLeiauteCadProd::aplicarIcmsPorRegiao()
{
    ctx_.Estado.UsaIcmsPorRegiao = parametros().RetornaParacad()->GetIcmsporregiao() == kLeiauteSim;
    habilitar(kLeiauteIcmsRegiao, ctx_.Estado.UsaIcmsPorRegiao);
    // Outside editing the button is left exactly as it is, neither enabled nor disabled.
    if (ctx_.Estado.Editando())
        ctx_.Visao.Habilitar(u"BtOutrasTribut"_s, ctx_.Estado.UsaIcmsPorRegiao);
}

// Puts the name of region 00 into the labels of its row; with "MG" the rate label reads "Aliq.
// ICMS MG".
void TLeiauteCadProd::aplicarRotulosRegiao()
{
    const QString regiao = parametros().RetornaParafat()->GetRegiao00();
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirTexto(u"lblAliqICMSReg00"_s, u"Aliq. ICMS "_s + regiao);
    v.DefinirTexto(u"lblBaseICMSReg00"_s, u"Base ICMS "_s + regiao);
    v.DefinirTexto(u"lblCodTribut00"_s, u"CST "_s + regiao);
    v.DefinirTexto(u"lblMensagem00"_s, u"Mensagem "_s + regiao);
    v.DefinirTexto(u"lblMotivoDesoneracao00"_s, u"Mot. desoneração "_s + regiao);
}

// Shows or hides the MVA and base-reduction columns of all ST rows, then lets PPosicionaColunasST
// move the remaining columns to fit.
void TLeiauteCadProd::aplicarColunasMVA(bool Mostrar)
{
    IVisaoCadProd& v = ctx_.Visao;
    for (const TLinhaSTCadProd& linha : LinhasSTCadProd()) {
        for (const QString& c : {linha.RotuloMva, linha.Mva, linha.RotuloReducao, linha.Reducao})
            v.Mostrar(c, Mostrar);
        // The edits are zeroed when hidden, so that no percentage stays in a field the user cannot
        // see. Whatever they held before is lost.
        if (!Mostrar) {
            v.DefinirTexto(linha.Mva, u"0"_s);
            v.DefinirTexto(linha.Reducao, u"0"_s);
        }
    }
    // Runs through the names CalculadoR00 to CalculadoR41, row digit first and column digit
    // second. They need the MVA columns and are hidden where Estado.UsaNFe is set.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 1; ++c)
            v.Mostrar(u"CalculadoR%1%2"_s.arg(r).arg(c), Mostrar && !ctx_.Estado.UsaNFe);
    PPosicionaColunasST(Mostrar);
}

// Fills the list of base reductions for DIFAL. When the DAO returns no list the combo receives an
// empty one, which replaces earlier items.
void TLeiauteCadProd::carregarReducoesDifal()
{
    QStringList itens;
    if (const auto lista = TEquipReducaoBaseDifalDao(ctx_.Conexao).RetornarLista())
        for (const auto& [descricao, linha] : MontarListaDescricoes(*lista))
            itens << descricao;
    ctx_.Visao.DefinirItens(u"cbxTipoRedBaseDifal"_s, itens);
}

// Counterpart of PCamposNaoVisiveis: shows the fixed fields, then the optional ones whose
// parameter allows them.
void TLeiauteCadProd::PCamposVisiveis()
{
    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO& p = parametros();
    const auto paracad = p.RetornaParacad();
    const auto parafat = p.RetornaParafat();
    // Only shows and never hides. A control whose condition is false stays as it was, hidden if
    // PCamposNaoVisiveis ran before.
    const auto mostrarSe = [&](std::initializer_list<const char*> Controles, bool Condicao) {
        if (Condicao)
            mostrar(Controles, true);
    };

    mostrar(kLeiauteSempreVisiveis, true);
    mostrarSe(kLeiauteIndicador, !indicadorArredondamento_.isEmpty());
    mostrarSe({"ConsideraComissao"}, FUsaNetworkMarketing());
    mostrarSe(kLeiauteContaCaixa, paracad->GetPedircontacxaprod() == kLeiauteSim);
    mostrarSe(kLeiauteEstoqueFisico, parafat->GetUtilizacontroleentrega() == kLeiauteSim);
    mostrarSe({"Multiplo", "UnidMultiplo"}, multiplosSemDav());
    mostrarSe({"Grade", "btGrade"}, !usaDavJava());
    mostrarSe({"chkControleSerie"}, parafat->GetControleserie() == kLeiauteSim);
    mostrarSe({"chkControleLote"}, parafat->GetControlelote() == kLeiauteSim);
    mostrarSe(kLeiautePortaria, ctx_.Estado.UsaPortaria790);
    mostrarSe(kLeiauteDescMaximo, paracad->GetUsardescmaxprod() == kLeiauteSim);
    mostrarSe(kLeiauteSegundaMoeda, paracad->GetCodmoedadolar() == u"02");
    mostrarSe(kLeiauteCustoOperacional, ativaRentabilidade());
    for (int i = 1; i <= 4; ++i) {
        const QString rotulo = u"CampoLivre%1"_s.arg(i);
        // The label text stands for the parameter here: aplicarCamposLivres leaves it empty for
        // unused fields.
        if (!v.Texto(rotulo).isEmpty()) {
            v.Mostrar(rotulo, true);
            v.Mostrar(u"EdCampoLivre%1"_s.arg(i), true);
        }
    }
    mostrarSe(kLeiauteVolume, TConsultasLeiauteProduto(ctx_.Conexao).TemVolumes());

    mostrar(kLeiauteFamilia, false);
    rotinas_.HabilitaCamposMVA();
    PVisibilidadeLocalizacao();
    PHabilitaGradeServico();

    // Must come after PHabilitaGradeServico, which enables AliqISS without conditions. The rate is
    // cleared and locked when TipoProd is not "S" and the parameter does not allow products with
    // an ISSQN base; otherwise it follows the editing state.
    if (v.Texto(u"TipoProd"_s) != kLeiauteSim && p.RetornaParanf()->GetPermiteprodbaseissqn() != kLeiauteSim) {
        v.DefinirTexto(u"AliqISS"_s, QString());
        v.Habilitar(u"AliqISS"_s, false);
    } else {
        v.Habilitar(u"AliqISS"_s, ctx_.Estado.Editando());
    }
}

// Hides the product fields without testing the parameters, because hiding a control that is
// already hidden changes nothing. A control added to PCamposVisiveis must be added here too, or it
// stays on screen.
void TLeiauteCadProd::PCamposNaoVisiveis()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Looping over the groups copies only the light list objects; the names themselves live in the
    // constants above for the whole run.
    for (const auto& grupo : {kLeiauteSempreVisiveis, kLeiauteIndicador, kLeiauteContaCaixa, kLeiauteEstoqueFisico,
                              kLeiautePortaria, kLeiauteDescMaximo, kLeiauteSegundaMoeda,
                              kLeiauteCustoOperacional, kLeiauteVolume, kLeiauteFamilia})
        mostrar(grupo, false);
    mostrar({"ConsideraComissao", "Multiplo", "UnidMultiplo", "Grade", "btGrade", "chkControleSerie",
             "chkControleLote"},
            false);
    for (int i = 1; i <= 4; ++i) {
        v.Mostrar(u"CampoLivre%1"_s.arg(i), false);
        v.Mostrar(u"EdCampoLivre%1"_s.arg(i), false);
    }
    v.DefinirTexto(u"MostraClassific"_s, QString());
    if (parametros().RetornaParatlm()->GetMultiplasLocalizacoesProduto() == 1)
        v.Mostrar(u"btnMultiplasLocalizacoes"_s, false);
    else if (parametros().RetornaParatlm()->GetContestoquelocal() == 1)
        mostrar({"CodLocal", "MostraLocal"}, false);
    else
        mostrar({"CodLocalizacao", "MostraLocalizacao"}, false);
    habilitar(kLeiauteBasesSTRegioes, false);
    v.Habilitar(u"PrecoMaxVenda"_s, false);
}

// Chooses how the product's location is entered: a button for several locations, a location per
// stock place, or a single location. PAjustaExibicao and PCamposVisiveis both call it.
void TLeiauteCadProd::PVisibilidadeLocalizacao()
{
    // Everything is shown first and narrowed down afterwards. The order matters, since
    // btnIncluirLocal and lblLocalizacao are in this list and are hidden again when several
    // locations are in use.
    mostrar({"lblFamilia", "CodFamilia", "MostraFamilia", "btIncluiFamilia", "lblFabricante", "CodFabric",
             "MostraFabricante", "BtIncluiFabric", "BbEstLocal", "BtReservasProduto", "btnIncluirLocal",
             "grpTipoEntrega", "rdbRetirada", "rdbEntrega", "rdbBaixaAutomatica", "Label21", "CodProdBaixa",
             "MostraProdutoBaixa", "btProdBaixa", "lblLocalizacao"},
            true);
    const auto paratlm = parametros().RetornaParatlm();
    // Several locations win over the stock-by-place setting, so the single-location edits are all
    // hidden and the method ends here.
    if (paratlm->GetMultiplasLocalizacoesProduto() == 1) {
        mostrar({"CodLocal", "MostraLocal", "CodLocalizacao", "MostraLocalizacao", "btnIncluirLocal",
                 "lblLocalizacao"},
                false);
        ctx_.Visao.Mostrar(u"btnMultiplasLocalizacoes"_s, true);
        return;
    }
    // Exactly one of the two pairs is shown. A value of 1 or 2 shows CodLocal and hides
    // CodLocalizacao; 0 does the opposite.
    const bool porLocal = paratlm->GetContestoquelocal() > 0;
    mostrar({"CodLocal", "MostraLocal"}, porLocal);
    mostrar({"CodLocalizacao", "MostraLocalizacao"}, !porLocal);
}

// The grid can be used only while editing, but the service fields are enabled in any state.
// PCamposVisiveis corrects AliqISS after calling this.
void TLeiauteCadProd::PHabilitaGradeServico()
{
    ctx_.Visao.Habilitar(u"lbGrade"_s, true);
    habilitar({"Grade", "btGrade"}, ctx_.Estado.Editando());
    habilitar({"AliqISS", "LabelISS", "lblNBS", "MostraNBSCodigo", "MostraNBSDescricao", "lCFPS", "edtCFPS",
               "btCFPS", "lTributacao", "edtTributacao", "btTributacao"},
              true);
}

void TLeiauteCadProd::PVisibilidadeServico()
{
    // Standard 5 shows the taxation fields and standard 8 the CFPS ones; with any other number
    // both groups are hidden.
    const int padrao = rotinas_.FPadraoNFSe();
    mostrar({"lTributacao", "edtTributacao", "btTributacao"}, padrao == 5);
    mostrar({"lCFPS", "edtCFPS", "btCFPS"}, padrao == 8);
}

// Moves the base and ICMS columns of each ST row to make room for the MVA columns or to close the
// gap they leave.
void TLeiauteCadProd::PPosicionaColunasST(bool ColunasMVA)
{
    // The two sets differ by a constant 268, for example 404 - 136 and 576 - 308, so the block
    // moves as a whole. Keep that distance when a column is changed.
    static constexpr int kComMVA[] = {404, 460, 518, 576};
    static constexpr int kSemMVA[] = {136, 192, 250, 308};
    const int* x = ColunasMVA ? kComMVA : kSemMVA;
    for (const TLinhaSTCadProd& linha : LinhasSTCadProd()) {
        // The order must match the position arrays: base label, base, ICMS label, ICMS. Index 1 is
        // the base edit, placed at 460 with MVA and at 192 without.
        const QString colunas[] = {linha.RotuloBase, linha.Base, linha.RotuloIcms, linha.Icms};
        for (int i = 0; i < 4; ++i) {
            ctx_.Visao.Posicionar(colunas[i], x[i]);
            // Visibility is touched only when the MVA columns are on; otherwise this step just
            // moves the controls.
            if (ColunasMVA)
                ctx_.Visao.Mostrar(colunas[i], !ctx_.Estado.UsaNFe);
        }
    }
}

// Marks the labels of compulsory fields in bold. It only changes the look and does not check that
// the fields are filled in.
void TLeiauteCadProd::PCamposObrigatoriosNegrito()
{
    IVisaoCadProd& v = ctx_.Visao;
    TParametrosBO& p = parametros();
    for (const char* c : {"lblIndProducao", "lblTipoProd", "lblDescricao", "lblUnidadeEnt", "lblUnidadeSaida",
                          "lblClasFis", "lblCodTribut00"})
        v.DefinirNegrito(leiauteControle(c), true);
    // Pairs the field name used in the compulsory-fields parameters of PRODUTO with its label. A
    // new optional rule needs only a new pair here.
    static const std::pair<const char*, const char*> kPorCampo[] = {
        {"REFERENCIA", "lblReferencia"},   {"REFERENCIAFABRICANTE", "lblRefFabricante"},
        {"GRUPO", "lblGrupo"},             {"SUBGRUPO", "lblSubgrupo"},
        {"FAMILIA", "lblFamilia"},         {"FABRICANTE", "lblFabricante"},
        {"PRINCIPALFORNECEDOR", "lblPrincipalFornecedor"}};
    for (const auto& [campo, rotulo] : kPorCampo)
        v.DefinirNegrito(leiauteControle(rotulo),
                         p.RetornaCamposObrigatorios(u"PRODUTO"_s, QString::fromLatin1(campo))->GetObrigatorio() == 1);
    const auto parafat = p.RetornaParafat();
    // The cost is compulsory exactly when a zero cost is not accepted, hence the inverted test.
    v.DefinirNegrito(u"lblPrecoCusto"_s, parafat->GetAceitacustozero() != kLeiauteSim);
    const QString precos[] = {parafat->GetPrecoproduto1(), parafat->GetPrecoproduto2(), parafat->GetPrecoproduto3(),
                              parafat->GetPrecoproduto4()};
    // A price parameter of "0" makes its label bold. The first label has no number, so index 0 is
    // lblPreco and index 2 is lblPreco3.
    for (int i = 0; i < 4; ++i)
        v.DefinirNegrito(i == 0 ? u"lblPreco"_s : u"lblPreco%1"_s.arg(i + 1), precos[i] == u"0");
}

void TLeiauteCadProd::PLeIndicadorArredondamento()
{
    // Read from an ini file in the program folder, so it is a setting of the installation and not
    // of the database. A missing key gives the empty default, which hides the indicator.
    indicadorArredondamento_ = TIniFile(plataforma::pastaPrograma() + u"MovantaECF.Ini"_s)
                                   .ReadString(u"LOCALCONFIG"_s, u"TRUNCARRED"_s, QString());
    mostrar(kLeiauteIndicador, !indicadorArredondamento_.isEmpty());
}

// Answers whether the e-commerce button is shown and leaves three states in ctx_.Estado: 1 when
// the user has access, 0 when there is no access but the table exists, and 2 when there is nothing
// to show.
bool TLeiauteCadProd::FMostraDadosECommerce()
{
    TEstadoCadProd& e = ctx_.Estado;
    e.EstadoECommerce = 2;
    if (rotinas_.UtilizaECom()) {
        const QString usuario = ValoresLogin().UsuarioLogado;
        // ADMIN and MESTRE pass without a level check. For others the level is compared as text,
        // so "1" gives access while "0" or an empty level does not.
        e.AcessoECommerce = usuario == u"ADMIN" || usuario == u"MESTRE"
                            || FNivelAcessoNomeForm(u"FCADPRODUTOECOM"_s) > u"0";
        // The catalogue is consulted only for a user without access. If the table exists the state
        // becomes 0 and the button still appears; if not, it stays 2.
        if (e.AcessoECommerce || TConsultasCatalogo::ExisteTabelaUsuario(ctx_.Conexao, u"ECOM_PRODUTO_FILHO"_s))
            e.EstadoECommerce = e.AcessoECommerce ? 1 : 0;
    }
    return e.EstadoECommerce != 2;
}

// Decides whether the benefit-code button is shown: the branch must issue NF-e or NFC-e, pass the
// regime test and be in a state listed in the parameter.
bool TLeiauteCadProd::FMostraCodigoBeneficio()
{
    if (!configuracoesFiscais::FUtilizaNFe(ctx_.Conexao) && !configuracoesFiscais::FUtilizaNFCe(ctx_.Conexao))
        return false;
    TParametrosBO& p = parametros();
    const QString filial = ValoresLogin().FilialLogada;
    const TFilialTributaria dados = TFilialTributaria::DaSessao(p);
    const QString regime = TSessao::get()->RetornaFilial()->GetRegimetributario();
    // A branch in ES with regime "R" skips the regime codes and goes straight to the state list.
    // For the others, a code "1" in either the NF-e or the NFC-e settings ends with false; the
    // NFC-e settings may be absent.
    if (!(dados.Sigla == u"ES" && regime == u"R")) {
        const auto paranfce = p.RetornaParanfce(filial);
        if (p.RetornaParanfe(filial)->GetCodregtribut() == u"1"
            || (paranfce && paranfce->GetRegimetributario() == u"1"))
            return false;
    }
    return dados.EstadoListado(p.RetornaParaDiv(u"UF_OBRIGA_CBENEF"_s)->GetCampoString().trimmed());
}

// Needs both settings rows and both flags; a missing row means false, not an error.
bool TLeiauteCadProd::FValidaMultiploDavPaf()
{
    try {
        TParametrosBO& p = parametros();
        const auto paramdav = p.RetornaParamdav(ValoresLogin().FilialLogada);
        const auto paramecf = p.RetornaParamecf();
        return paramdav && paramecf && paramdav->GetValidamultiplo() == kLeiauteSim
               && paramecf->GetUtilizapafecf() == kLeiauteSim;
    } catch (const std::exception& e) {
        // Rethrown as the program's own exception, with the class name of the original after the
        // message, since the original type is lost here.
        throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

bool TLeiauteCadProd::FValidaMultiploDav()
{
    try {
        TParametrosBO& p = parametros();
        const QString filial = ValoresLogin().FilialLogada;
        // A branch that does not use DAV ends here, whatever its DAV settings say about multiples.
        if (p.RetornaParaDivEmp(filial, u"UTILIZADAV"_s)->GetCampoInteger() != 1)
            return false;
        const auto paramdav = p.RetornaParamdav(filial);
        return paramdav && paramdav->GetValidamultiplo() == kLeiauteSim;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
    }
}

bool TLeiauteCadProd::FUsaNetworkMarketing()
{
    return parametros().RetornaParapdv()->GetNetworkmarketing() == kLeiauteSim;
}

void TLeiauteCadProd::PCarregaMotivosDesoneracao()
{
    // Starts again from one blank entry, so a second call does not duplicate the reasons and the
    // first item of each combo means none chosen.
    motivos_ = {TMotivoDesoneracaoCadProd{}};
    if (const auto lista = TMotivoDesoneracaoController::get()->RetornaMotivos())
        for (const TMotivoDesoneracao* m : lista->Itens())
            motivos_ << TMotivoDesoneracaoCadProd{QString::number(m->GetCodigoMotivo()), m->GetDescricaoMotivo(),
                                                  m->GetCodigosTributarios()};
    // Built from motivos_ in the same order, so the index chosen in a combo is also the index in
    // motivos_.
    QStringList itens;
    for (const TMotivoDesoneracaoCadProd& m : motivos_)
        itens << m.Descricao;
    for (const char* c : {"cmbMotivoDesoneracao00", "cmbMotivoDesoneracao01", "cmbMotivoDesoneracao02",
                          "cmbMotivoDesoneracao03", "cmbMotivoDesoneracaoDiversos"})
        ctx_.Visao.DefinirItens(leiauteControle(c), itens);
}

void TLeiauteCadProd::PCarregaNaturezaReceita()
{
    try {
        QList<TNaturezaReceitaCadProd> naturezas;
        // Descriptions are cut to 2000 characters before sorting, so order and display use the
        // same text.
        for (const TNatReceita& n : TNatReceitaDao(ctx_.Conexao).Lista())
            naturezas << TNaturezaReceitaCadProd{n.Id, n.CodReceita, n.Tabela, n.DescReceita.left(2000)};
        // The stable sort keeps equal descriptions in the order the DAO returned them. The
        // comparison goes by character code, so accented capitals come after Z.
        std::stable_sort(naturezas.begin(), naturezas.end(),
                         [](const auto& a, const auto& b) { return a.Descricao < b.Descricao; });
        // Stored only once reading and sorting have succeeded, so an error up to here leaves the
        // previous list in place. The combo is then filled in the same order, which keeps its
        // indexes valid for naturezas_.
        naturezas_ = naturezas;
        QStringList itens;
        for (const TNaturezaReceitaCadProd& n : naturezas_)
            itens << n.Descricao;
        ctx_.Visao.DefinirItens(u"cmbNatReceita"_s, itens);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Names the four percentage labels after the way prices are formed. With true they read "Markup
// %", "Markup2   %" and so on; with false the third is "Lucro3   %".
void TLeiauteCadProd::PRotulosMarkup(bool Markup)
{
    const QString base = Markup ? u"Markup"_s : u"Lucro"_s;
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirTexto(u"lblLucro"_s, base + u" %"_s);
    for (int i = 2; i <= 4; ++i)
        v.DefinirTexto(u"lblLucro%1"_s.arg(i), base + QString::number(i) + u"   %"_s);
}
