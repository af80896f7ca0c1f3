/*
 * Decides which controls of the product form can be used, and in places which are shown or
 * emptied, by passing control names to the form's view. PCamposNaoEnabled locks the form and
 * PCamposEnabled opens it. Each applies whole tables of names first and then corrects single
 * controls by parameters, user rights, register state and what the fields hold. The view itself
 * carries the state between steps: many rules read back whether another control is enabled,
 * visible or ticked, so a step must come after the one that sets what it reads. The register's
 * other topics answer questions such as stock movement or technical sheets through the routines
 * interface.
 */
#include "registers/products/habilitacao_cad_prod.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/parceiros/parceiro_tributario_bo.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The one "yes" text: parameters, the branch's tax regime, the service flag and ticked check boxes
// are all compared with it.
const QString kHabilitacaoSim = u"S"_s;

// The names in the tables are plain ASCII, which Latin-1 widens unchanged; an accented name would
// not be sure to survive this.
QString habilitacaoControle(const char* Nome)
{
    return QString::fromLatin1(Nome);
}

// Enabled whenever the form is open for editing.
const std::initializer_list<const char*> kHabilitacaoSempre = {
    // the first page
    "btIncluiFamilia", "BtUnidSaida", "btProdBaixa", "btnIncluirLocal", "CalculaReferencia", "chkSemGtin", "IAT",
    "TipoProd", "MostraTipoProd", "ProdBloqueado", "ConsideraComissao", "Referencia", "RefFabricante", "CodGrupo",
    "MostraGrupo", "Descricao", "Descricao2", "Descricao3", "ContaCxa", "MostraContaCxa", "EstMaximo",
    "DiasEstMaximo", "EstMinimo", "DiasEstMinimo", "PercPerda", "Embalagem", "Comissao", "ComissaoVlr", "Multiplo",
    "UnidMultiplo", "Peso", "Garantia", "CodFamilia", "MostraFamilia", "CodMarca", "DBLMarca", "grpTipoEntrega",
    "rdbRetirada", "rdbEntrega", "rdbBaixaAutomatica", "LimIniLoteEntrega", "LimFimLoteEntrega",
    "UsaFarmaciaPopular", "CodVolume", "MostraVolume", "chkSolicitaQuantidadeAdicionalNFe",
    // prices and suppliers
    "BtIncluiFabric", "OutrosFornecedores", "CodFabric", "FramePrincipalFornec", "btIncluiFornece", "PrecoCusto",
    "DescMaximo", "Dvv", "btnInformacaoPMV", "PrecoMaxVenda", "PercMaxAcrescimo", "Lucro", "Lucro2", "Lucro3",
    "Lucro4", "DescricaoPreco", "DescricaoPreco2", "DescricaoPreco3", "DescricaoPreco4", "Preco", "Preco2",
    "Preco3", "Preco4", "CustoDolar", "CustoOperc", "DataIniPromocao", "btnMarkup", "lblConvEtiqPrecos",
    "edtConvEtiqPrecos", "lblUnidApConv", "edtUnidAposConv", "lblPreco1Conv",
    // tax data
    "BtIncluiClassific", "CodClasFis", "MostraClassific", "chkEscalaRelevante", "MostraNBSCodigo",
    "MostraNBSDescricao", "edtCodigoEX", "CodEnquad", "DescEnquad", "SubsTrib", "PercIVA", "edtPercMvaNaoContribuinte",
    "lbCodCEST", "CodCEST", "btCadCEST", "LucroSubsTrib", "CkConsRedBsICMSFrete", "edtVlrPautaICMS", "ckPisSt",
    "ckCofinsSt", "ckIncidenciaMp", "chkTributacaoMonofasica", "ckPisStEnt", "ckCofinsStEnt",
    "cbxTipoRedBaseDifal", "btnCSOSN", "BtIncluiMenTb1", "BtIncluiMenTb2", "BtIncluiMenTb3", "BtIncluiMenTb4",
    "BtIncluiMenTb5", "btICMSPorEmpresa", "AliqICMSReg00", "AliqICMSPdv", "BaseICMSReg00", "CodTribut00",
    "Mensagem00", "MostraMensagem00", "BtIncluiSegmSubTrib", "SegmSubTrib", "MostraSegmSubTrib", "CFOPDentroUF",
    "CFOPForaUF", "lblPerfilImposto", "edtCodPerfilImposto", "btnCadPerfilImposto", "btnAddPerfilImposto",
    // personal fields, applications, complements
    "EdCampoLivre1", "EdCampoLivre2", "EdCampoLivre3", "EdCampoLivre4", "dbgAplicacoes", "edtBuscaAplic",
    "lblBuscaAplic", "rgpOpcaoPesq", "rgTipoLista", "chkDescontoManga", "chkImportaLandix", "btnInfor",
    "gbSelfColor", "gbShotColor", "chkCatalogoDigital", "btnCatalogoDigital", "edtPercPadraoDiferimento"};

// Kept apart from the table above because PCamposEnabled closes these again when an altered
// product is part of a technical sheet.
const std::initializer_list<const char*> kHabilitacaoTipoProduto = {"lblTipoProd", "TipoProduto",
                                                                    "MostraTipoProduto"};
// Opened only while CodGrupo holds something other than blanks.
const std::initializer_list<const char*> kHabilitacaoSubgrupo = {"lblSubgrupo", "MostraSubGrupo", "CodSubGrupo"};
// Opened only when the product is not a service.
const std::initializer_list<const char*> kHabilitacaoProdutoBaixa = {"Label21", "CodProdBaixa", "MostraProdutoBaixa"};
// Closed when the logged-in branch is under Simples Nacional.
const std::initializer_list<const char*> kHabilitacaoNatReceita = {"btcadNatReceita", "LabelNatReceita", "CodNat",
                                                                   "cmbNatReceita"};
// Runs parallel to kHabilitacaoCaixasPisCofins: pair i belongs to check box i, and a ticked box
// closes its pair. Reorder or extend both together, along with the fixed count of 4 in
// PCamposEnabled.
const std::initializer_list<const char*> kHabilitacaoPisCofins[] = {
    {"CstPis", "AliqPis"}, {"CstCofins", "AliqCofins"}, {"CstPisEnt", "AliqPisEnt"}, {"CstCofinsEnt", "AliqCofinsEnt"}};
// Same order as the pairs above: PIS, COFINS, then the two "Ent" boxes. The boxes themselves are
// in the always-enabled table, so a tick can be undone.
const char* const kHabilitacaoCaixasPisCofins[] = {"ckPisSt", "ckCofinsSt", "ckPisStEnt", "ckCofinsStEnt"};
// The first name is the label, whose visibility decides whether the group is handled. When
// locking, the other two copy the label's enabled state.
const std::initializer_list<const char*> kHabilitacaoCfps = {"lCFPS", "edtCFPS", "btCFPS"};
const std::initializer_list<const char*> kHabilitacaoTributacao = {"lTributacao", "edtTributacao", "btTributacao"};
// What follows ICMS by region on the ICMS page and the ST page.
const std::initializer_list<const char*> kHabilitacaoIcmsRegiao = {
    "AliqICMSReg01", "BaseICMSReg01", "CodTribut01", "Mensagem01", "MostraMensagem01", "AliqICMSReg02",
    "BaseICMSReg02", "CodTribut02", "Mensagem02", "MostraMensagem02", "AliqICMSReg03", "BaseICMSReg03",
    "CodTribut03", "Mensagem03", "MostraMensagem03", "AliqICMSDiversos", "BaseICMSDiversos", "CodTributDiversos",
    "MensagemDiversos", "MostraMensagemDiversos", "LabelICMSDiversos", "LabelBaseICMSDiversos",
    "LabelCodTribDiversos", "LabelMensagemDiversos", "BtOutrasTrib", "ChbME", "ChbEPP", "ChbMPR", "ChbPRPP", "ChbPR",
    "ChbCredPresumido", "LbSegIcmDiverso", "SegmentoIcmDiversos", "BtIncSegIcmDiversos", "MostraICMSegDiversos",
    "LbPercIcmLucro", "PercIcmMargemLucro", "LbAliqInternaIcmLucro", "AliqInternaIcmLucro", "LbSegmLucro",
    "SegmentoIcmLucro", "BtIncSegIcmLucro", "MostraSegIcmLucro"};
// These need both exempted ICMS in use and ICMS by region. cmbMotivoDesoneracao00 needs only the
// first, so it is in the conditional table instead.
const std::initializer_list<const char*> kHabilitacaoMotivosRegiao = {
    "cmbMotivoDesoneracao01", "cmbMotivoDesoneracao02", "cmbMotivoDesoneracao03", "cmbMotivoDesoneracaoDiversos"};
// Opened by the tick in ckAgrotoxico. That box is not in any table and is set by name, only when
// it is visible.
const std::initializer_list<const char*> kHabilitacaoAgrotoxico = {
    "lblCodigoMAPA", "CodigoMAPA", "lblCodigoEmbalagem", "CodigoEmbalagem", "lblTipoMatEmbalagem",
    "cbxTipoMatEmbalagem"};
// These copy the enabled state of RegistroANVISA. MotivoIsencaoANVISA is left out because it
// follows the chkIsentoANVISA tick instead.
const std::initializer_list<const char*> kHabilitacaoAnvisa = {"LblRegistroANVISA", "chkIsentoANVISA",
                                                               "GbMotivoIsencaoANVISA"};
// Opened while editing with the first choice of rgTipoLista; see PHabilitaCamposANP.
const std::initializer_list<const char*> kHabilitacaoAnp = {"LbProdutoAnp", "EdCodAnp", "DBLProdutoANP"};

// Locked by PCamposNaoEnabled along with the table above, each opened by its
// own rule in PCamposEnabled.
const std::initializer_list<const char*> kHabilitacaoCondicionais = {
    "BtIncluiGrupo", "BtIncluiSubGrupo", "BtIncluiMarca", "CodProd", "Desativado", "Fracionado", "UnidadeEnt",
    "UnidadeSaida", "Grade", "btGrade", "CalculaCusto", "Sugestao", "btnCalculaCustoVenda", "PrecoDolar",
    "DataFimPromocao", "PrecoPromocional", "AliqISS", "AliqIPI", "ValorIPI", "ItemPortaria790",
    "ItemPortariaForaUF", "btnCadCodBeneficio", "BtOutrasTribut", "cmbMotivoDesoneracao00", "CbxCalcularSTnaSaida",
    "dbgPerfilImposto", "RegistroANVISA"};

// A date edit's text with nothing typed ("  /  /    ").
bool habilitacaoDataVazia(const QString& Texto)
{
    // One typed character is enough for the date to count as filled, so a half-typed date such as
    // "01/  /    " is not empty. Whether the date is valid is not tested.
    for (const QChar c : Texto)
        if (c != u' ' && c != u'/')
            return false;
    // A text with no characters at all also ends here and counts as empty.
    return true;
}

}  // namespace

// Only takes in its collaborators; no control changes until one of the methods is called.
THabilitacaoCadProd::THabilitacaoCadProd(TContextoCadProd& Contexto, TLeiauteCadProd& Leiaute,
                                         IRotinasHabilitacaoCadProd& Rotinas)
    : ctx_(Contexto), leiaute_(Leiaute), rotinas_(Rotinas)
{
}

// Fetched by the register's connection on each call, so the rules use the parameters that belong
// to that connection.
TParametrosBO& THabilitacaoCadProd::parametros() const
{
    return *TParametrosBO::getInstancia(ctx_.Conexao);
}

// Gives one value to the whole group. Callers rely on a later call overriding an earlier one: they
// set a table and then correct single names in it.
void THabilitacaoCadProd::habilitar(std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        ctx_.Visao.Habilitar(habilitacaoControle(c), Sim);
}

// Showing and enabling are separate settings in the view, so a caller that retires a control calls
// both this and habilitar.
void THabilitacaoCadProd::mostrar(std::initializer_list<const char*> Controles, bool Sim)
{
    for (const char* c : Controles)
        ctx_.Visao.Mostrar(habilitacaoControle(c), Sim);
}

// The view gives a check box's state as text; whatever is not exactly "S", an empty text included,
// counts as not ticked.
bool THabilitacaoCadProd::ticado(const QString& Controle) const
{
    return ctx_.Visao.Texto(Controle) == kHabilitacaoSim;
}

bool THabilitacaoCadProd::marcado(const char* Controle) const
{
    return ticado(habilitacaoControle(Controle));
}

// The user name is raised to upper case first, so "admin" and "Admin" both match. The whole name
// must match, not a part of it.
bool THabilitacaoCadProd::administrador() const
{
    const QString usuario = ValoresLogin().UsuarioLogado.toUpper();
    return usuario == u"MESTRE" || usuario == u"ADMIN";
}

bool THabilitacaoCadProd::FUsaEstoqueLocal()
{
    return parametros().RetornaParatlm()->GetContestoquelocal() == 1;
}

// Looks at the branch of the session, not at anything in the product.
bool THabilitacaoCadProd::FEmpresaSimplesNacional()
{
    return TSessao::get()->RetornaFilial()->GetRegimetributario() == kHabilitacaoSim;
}

// The list of service types gets the same flag as the fields. A caller that wants the list open
// but the fields locked must lock them after this call.
void THabilitacaoCadProd::PHabilitaTipoServico(bool Habilita)
{
    habilitar({"BtAtividadeNFSe", "CodTipoServico", "MostraTipoSevico"}, Habilita);
    rotinas_.PAbreListaTipoServico(Habilita);
}

// Closed outside editing. While editing, a product with a code or an inclusion follows
// rgTipoLista; with neither, the group is closed and the ANP code is emptied too.
void THabilitacaoCadProd::PHabilitaCamposANP()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!ctx_.Estado.Editando()) {
        habilitar(kHabilitacaoAnp, false);
    } else if (!v.Texto(u"CodProd"_s).trimmed().isEmpty() || ctx_.Estado.Inclusao()) {
        // The counterpart of the ANVISA rule, which asks for an index other than 0: while editing,
        // choice 0 opens the ANP fields and choice 1 opens RegistroANVISA instead.
        habilitar(kHabilitacaoAnp, v.Indice(u"rgTipoLista"_s) == 0);
        rotinas_.PAbreListaProdutoANP();
    } else {
        habilitar(kHabilitacaoAnp, false);
        v.DefinirTexto(u"EdCodAnp"_s, QString());
    }
    // Reads back what the branches above decided for EdCodAnp, so it must stay after them.
    habilitar({"lblpbio", "edtpBio"}, v.Habilitado(u"EdCodAnp"_s));
}

// A chain: rgTipoLista must be enabled and not on its first choice for RegistroANVISA to open, and
// the ANVISA group then copies RegistroANVISA. Call it after rgTipoLista itself has been enabled
// or locked.
void THabilitacaoCadProd::PHabilitaCamposAnvisa()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.Habilitar(u"RegistroANVISA"_s, v.Habilitado(u"rgTipoLista"_s) && v.Indice(u"rgTipoLista"_s) != 0);
    habilitar(kHabilitacaoAnvisa, v.Habilitado(u"RegistroANVISA"_s));
    v.Habilitar(u"MotivoIsencaoANVISA"_s, marcado("chkIsentoANVISA"));
}

// Locks the tables first, then sets the few buttons that serve a shown or consulted product. Some
// controls are locked only when a parameter uses them or when they are visible; otherwise they
// keep the state they had.
void THabilitacaoCadProd::PCamposNaoEnabled()
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    TParametrosBO& p = parametros();
    const auto parafat = p.RetornaParafat();

    // The other suppliers' key stays as it is while its page is in front.
    const bool outrosFornecedores = v.Habilitado(u"OutrosFornecedores"_s);
    // The state of OutrosFornecedores has to be read before this call: the name is in this table,
    // so afterwards it would read as locked.
    habilitar(kHabilitacaoSempre, false);
    for (const auto& grupo : {kHabilitacaoTipoProduto, kHabilitacaoSubgrupo, kHabilitacaoProdutoBaixa,
                              kHabilitacaoNatReceita, kHabilitacaoIcmsRegiao, kHabilitacaoMotivosRegiao,
                              kHabilitacaoCondicionais})
        habilitar(grupo, false);
    // Only the labels are locked here; their fields and buttons copy them further down, when the
    // label is visible.
    habilitar({"lCFPS", "lTributacao"}, false);
    for (const auto& par : kHabilitacaoPisCofins)
        habilitar(par, false);
    // Each row brings its check box and its four value fields with their labels, so a row added to
    // LinhasSTCadProd is locked without a change here.
    for (const TLinhaSTCadProd& linha : LinhasSTCadProd())
        for (const QString& c : {linha.Caixa, linha.RotuloBase, linha.Base, linha.RotuloIcms, linha.Icms,
                                 linha.RotuloMva, linha.Mva, linha.RotuloReducao, linha.Reducao})
            v.Habilitar(c, false);

    v.Mostrar(u"BtIncluirFoto"_s, false);
    v.Habilitar(u"BtRepetir"_s, false);

    const bool consultando = e.Mostrado() || e.Consulta();
    const bool comCodigo = !v.Texto(u"CodProd"_s).trimmed().isEmpty();
    // A blocked quantity that is blank or unreadable counts as 0 and keeps the button locked; it
    // takes a quantity above 0, a product code and a product being shown or consulted.
    v.Habilitar(u"BtReservasProduto"_s,
                consultando && comCodigo && formatoBR::lerNumero(v.Texto(u"QuantBloqueada"_s)).value_or(0) > 0);
    v.Habilitar(u"BtEstoquePorFilial"_s, consultando && comCodigo);
    v.Habilitar(u"btnMultiplasLocalizacoes"_s, v.Habilitado(u"BtEstoquePorFilial"_s));

    // The parameter opens the service type for goods as well, the same test PCamposEnabled makes.
    if (v.Texto(u"TipoProd"_s) == kHabilitacaoSim || p.RetornaParanf()->GetPermiteprodbaseissqn() == kHabilitacaoSim) {
        // This opens the button, the fields and the list. In a consultation the two fields are
        // then locked again, which leaves BtAtividadeNFSe and the list available.
        PHabilitaTipoServico(true);
        if (consultando)
            habilitar({"CodTipoServico", "MostraTipoSevico"}, false);
    } else {
        PHabilitaTipoServico(false);
    }

    // Restores the state saved at the top, but only on the "Precos" page: enabled before and on
    // that page, it stays enabled; on another page it ends locked.
    v.Habilitar(u"OutrosFornecedores"_s, v.AbaAtual() == u"Precos" && outrosFornecedores);

    // rgTipoLista was locked with the first table, so reading it back closes the whole ANVISA
    // group here.
    v.Habilitar(u"RegistroANVISA"_s, v.Habilitado(u"rgTipoLista"_s));
    habilitar(kHabilitacaoAnvisa, v.Habilitado(u"RegistroANVISA"_s));
    v.Habilitar(u"MotivoIsencaoANVISA"_s, marcado("chkIsentoANVISA"));

    // Locks only the pair of fields the parameter puts in use; the other pair is not touched.
    if (FUsaEstoqueLocal())
        habilitar({"CodLocal", "MostraLocal"}, false);
    else
        habilitar({"CodLocalizacao", "MostraLocalizacao"}, false);

    // The serial, lot and prescription boxes are in no table. With the parameter off they are left
    // alone here, and PCamposEnabled sets them to locked.
    if (parafat->GetControleserie() == kHabilitacaoSim)
        v.Habilitar(u"chkControleSerie"_s, false);
    if (parafat->GetControlelote() == kHabilitacaoSim)
        v.Habilitar(u"chkControleLote"_s, false);
    if (parafat->GetControlereceituario() == kHabilitacaoSim)
        v.Habilitar(u"chkControleReceituario"_s, false);

    // A long observation can still be scrolled.
    v.Habilitar(u"Observacao"_s, true);
    v.DefinirSomenteLeitura(u"Observacao"_s, true);

    if (v.Visivel(u"lCFPS"_s))
        habilitar({"edtCFPS", "btCFPS"}, v.Habilitado(u"lCFPS"_s));
    if (v.Visivel(u"lTributacao"_s))
        habilitar({"edtTributacao", "btTributacao"}, v.Habilitado(u"lTributacao"_s));

    if (v.Visivel(u"ckAgrotoxico"_s)) {
        v.Habilitar(u"ckAgrotoxico"_s, false);
        habilitar(kHabilitacaoAgrotoxico, false);
    }

    if (p.RetornaParacad()->GetHabilitaecommerce() == kHabilitacaoSim) {
        v.Habilitar(u"chkIntegraProdEcom"_s, false);
        if (v.Visivel(u"btnAdicEcom"_s))
            v.Habilitar(u"btnAdicEcom"_s, false);
    }

    PHabilitaCamposANP();
    // Must follow PHabilitaCamposANP, which sets lblpbio and edtpBio from EdCodAnp; this gives the
    // last word. btnIntegTribut and btnAjudaTributos are in no table, so this is where they get
    // locked.
    habilitar({"btnCalculaCustoVenda", "edtPercPadraoDiferimento", "chkSolicitaQuantidadeAdicionalNFe", "lblpbio",
               "edtpBio", "btnIntegTribut", "btnAjudaTributos", "edtPercMvaNaoContribuinte"},
              false);
}

// Opens the first table whole and then narrows it rule by rule. It also changes contents: AliqISS
// and the promotion fields are emptied when their rule closes them, so calling it can alter what
// is on the screen.
void THabilitacaoCadProd::PCamposEnabled()
{
    IVisaoCadProd& v = ctx_.Visao;
    const TEstadoCadProd& e = ctx_.Estado;
    TParametrosBO& p = parametros();
    const auto parafat = p.RetornaParafat();
    const auto paracad = p.RetornaParacad();
    const bool permiteBaseIss = p.RetornaParanf()->GetPermiteprodbaseissqn() == kHabilitacaoSim;
    const bool servico = v.Texto(u"TipoProd"_s) == kHabilitacaoSim;

    v.Mostrar(u"BtIncluirFoto"_s, true);
    // The test runs in every mode; only an alteration keeps the product's
    // type, lots and serials as they are.
    const bool fichaTecnica = rotinas_.FProdutoEmFichaTecnica() && e.Alteracao();

    // Comes before the rules because several read controls it opens, such as rgTipoLista for the
    // ANVISA fields.
    habilitar(kHabilitacaoSempre, true);
    // These flags say the right is missing, hence the negation.
    v.Habilitar(u"BtIncluiGrupo"_s, !e.SemDireitoIncluirGrupo);
    v.Habilitar(u"BtIncluiSubGrupo"_s, !e.SemDireitoIncluirSubGrupo);
    v.Habilitar(u"BtIncluiMarca"_s, !e.SemDireitoIncluirMarca);
    // A typed code is typed once, when the product is included: an
    // alteration never changes the key of the stored product.
    v.Habilitar(u"CodProd"_s, e.ModoCodigoProduto == 2 && e.Inclusao());
    habilitar(kHabilitacaoTipoProduto, true);
    v.Habilitar(u"chkControleSerie"_s, parafat->GetControleserie() == kHabilitacaoSim);
    v.Habilitar(u"chkControleLote"_s, parafat->GetControlelote() == kHabilitacaoSim);
    v.Habilitar(u"chkControleReceituario"_s, parafat->GetControlereceituario() == kHabilitacaoSim);
    // An administrator passes without the access level being asked; another user needs level "3".
    v.Habilitar(u"Desativado"_s, administrador() || rotinas_.FNivelAcesso() == u"3");
    habilitar(kHabilitacaoSubgrupo, !v.Texto(u"CodGrupo"_s).trimmed().isEmpty());
    v.Habilitar(u"Fracionado"_s, parafat->GetControlaprodutofracionado() == kHabilitacaoSim);
    // The units can be changed only while the product has no movement.
    habilitar({"UnidadeEnt", "UnidadeSaida"}, !rotinas_.FPossuiMovimentacao());
    habilitar(kHabilitacaoProdutoBaixa, !servico);
    PHabilitaTipoServico(servico || permiteBaseIss);
    if (paracad->GetHabilitaecommerce() == kHabilitacaoSim) {
        v.Habilitar(u"chkIntegraProdEcom"_s, true);
        if (v.Visivel(u"btnAdicEcom"_s))
            v.Habilitar(u"btnAdicEcom"_s, true);
    }
    habilitar({"btnIntegTribut", "btnAjudaTributos"},
              TParceiroTributarioBO::getInstancia(ctx_.Conexao)->UtilizaParceiroTributario());

    v.Habilitar(u"CalculaCusto"_s, rotinas_.FPermiteAlterarPreco(5));
    // A price formula in the parameters closes the field; it opens only when the formula is empty.
    v.Habilitar(u"Sugestao"_s, parafat->GetFormulapv().isEmpty());
    v.Habilitar(u"btnCalculaCustoVenda"_s, TSessao::get()->RetornaUsuario()->GetAlteraPrecoCustoVendaManual() == 1);
    v.Habilitar(u"PrecoDolar"_s, paracad->GetCodmoedadolar() == u"02");

    habilitar(kHabilitacaoNatReceita, !FEmpresaSimplesNacional());
    // Both must hold: the parameters do not demand a tax profile, and the product's profile list
    // is open without a row.
    habilitar({"AliqIPI", "ValorIPI"},
              !p.RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto() && rotinas_.FPerfisImpostoAbertosSemLinha());
    habilitar({"ItemPortaria790", "ItemPortariaForaUF"}, e.UsaPortaria790);
    // For example, with only ckPisStEnt ticked, i = 2 closes CstPisEnt and AliqPisEnt while the
    // other three pairs open.
    for (int i = 0; i < 4; ++i)
        habilitar(kHabilitacaoPisCofins[i], !marcado(kHabilitacaoCaixasPisCofins[i]));
    v.Habilitar(u"btnCadCodBeneficio"_s, leiaute_.FMostraCodigoBeneficio());
    if (v.Visivel(u"lCFPS"_s))
        habilitar(kHabilitacaoCfps, true);
    if (v.Visivel(u"lTributacao"_s))
        habilitar(kHabilitacaoTributacao, true);

    habilitar(kHabilitacaoIcmsRegiao, e.UsaIcmsPorRegiao);
    // Not the BtOutrasTrib of the region table, despite the near-equal name: this button also
    // needs the register to be in editing.
    v.Habilitar(u"BtOutrasTribut"_s, e.UsaIcmsPorRegiao && e.Editando());
    const bool motivo = TMotivoDesoneracaoController::get()->UtilizaIcmsDesonerado();
    v.Habilitar(u"cmbMotivoDesoneracao00"_s, motivo);
    habilitar(kHabilitacaoMotivosRegiao, motivo && e.UsaIcmsPorRegiao);
    habilitarStSaida();
    // The profile grid is also enabled in a consultation, unlike the edit fields around it.
    v.Habilitar(u"dbgPerfilImposto"_s, e.Editando() || e.Consulta());

    PHabilitaCamposAnvisa();
    if (v.Visivel(u"ckAgrotoxico"_s)) {
        v.Habilitar(u"ckAgrotoxico"_s, !servico);
        habilitar(kHabilitacaoAgrotoxico, marcado("ckAgrotoxico"));
    }
    PHabilitaCamposANP();

    // Comes after the steps that opened the type, lot and serial controls, since it has to close
    // them again. The message appears on each call made for such a product in an alteration.
    if (fichaTecnica) {
        TMessageUtil::MostrarInformacao(u"Esse produto está incluído numa ficha técnica. Não será possível "
                                        u"alterar seu tipo e modificar a sua forma de tratar lotes e séries."_s);
        habilitar(kHabilitacaoTipoProduto, false);
        for (const char* c : {"chkControleLote", "chkControleSerie"})
            if (v.Visivel(habilitacaoControle(c)))
                v.Habilitar(habilitacaoControle(c), false);
    }

    habilitarLocalizacao();
    // After the location step, whose grade and service rule opens the grade
    // in every edit.
    v.Habilitar(u"Grade"_s, parafat->GetControlegrade() == kHabilitacaoSim);
    // Reads back Grade, so it must follow the line above; the button also needs a grade kind to be
    // selected.
    v.Habilitar(u"btGrade"_s, rotinas_.FTemGradeSelecionada() && v.Habilitado(u"Grade"_s));

    // A product that is neither a service nor allowed an ISS base loses the rate in the field, not
    // just access to it.
    if (!servico && !permiteBaseIss) {
        v.DefinirTexto(u"AliqISS"_s, QString());
        v.Habilitar(u"AliqISS"_s, false);
    } else {
        v.Habilitar(u"AliqISS"_s, e.Editando());
    }

    // The start date governs the promotion. With "  /  /    " the end date is emptied, the price
    // becomes "0" and both are locked; with a start date typed, both open and keep their contents.
    const bool comPromocao = !habilitacaoDataVazia(v.Texto(u"DataIniPromocao"_s));
    if (!comPromocao) {
        v.DefinirTexto(u"DataFimPromocao"_s, QString());
        v.DefinirTexto(u"PrecoPromocional"_s, u"0"_s);
    }
    habilitar({"DataFimPromocao", "PrecoPromocional"}, comPromocao);

    v.Habilitar(u"Observacao"_s, true);
    // Undoes the read-only mode PCamposNaoEnabled leaves on the observation.
    v.DefinirSomenteLeitura(u"Observacao"_s, false);
}

// Chooses one of three layouts, the first match winning: several locations per product, stock by
// local, or a single location. The fields of the layouts not chosen are both hidden and locked.
void THabilitacaoCadProd::habilitarLocalizacao()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Tested before stock by local, so with both parameters on, the separate fields vanish and the
    // button takes their place.
    if (parametros().RetornaParatlm()->GetMultiplasLocalizacoesProduto() == 1) {
        mostrar({"CodLocal", "MostraLocal", "MostraLocalizacao", "CodLocalizacao"}, false);
        habilitar({"CodLocal", "MostraLocal", "MostraLocalizacao", "CodLocalizacao"}, false);
        v.Mostrar(u"lblLocalizacao"_s, false);
        v.Mostrar(u"btnMultiplasLocalizacoes"_s, true);
    } else if (FUsaEstoqueLocal()) {
        habilitar({"lblLocalizacao", "CodLocal", "MostraLocal"}, true);
        mostrar({"CodLocalizacao", "MostraLocalizacao"}, false);
        habilitar({"CodLocalizacao", "MostraLocalizacao"}, false);
        v.DefinirDica(u"btnIncluirLocal"_s, u"Inclui Local"_s);
        leiaute_.PVisibilidadeLocalizacao();
    } else {
        mostrar({"CodLocal", "MostraLocal"}, false);
        habilitar({"CodLocal", "MostraLocal"}, false);
        mostrar({"MostraLocalizacao", "lblLocalizacao", "CodLocalizacao"}, true);
        habilitar({"MostraLocalizacao", "lblLocalizacao", "CodLocalizacao"}, true);
        v.DefinirDica(u"btnIncluirLocal"_s, u"Inclui Localização"_s);
        leiaute_.PVisibilidadeLocalizacao();
        // Part of this layout only. PCamposEnabled sets Grade by its own parameter right after
        // this method, which overrides what this call does to it.
        leiaute_.PHabilitaGradeServico();
    }
}

// Finds the row by its check box name: "Reg1" gives SubsTribSaidaReg1, and an empty suffix gives
// SubsTribSaida. A suffix without a row changes nothing. With Regime the check box is opened too;
// without it the caller has already done so.
void THabilitacaoCadProd::habilitarLinhaST(const QString& Sufixo, bool Regime)
{
    IVisaoCadProd& v = ctx_.Visao;
    for (const TLinhaSTCadProd& linha : LinhasSTCadProd()) {
        if (linha.Caixa != u"SubsTribSaida"_s + Sufixo)
            continue;
        if (Regime)
            v.Habilitar(linha.Caixa, true);
        // Unticked, all eight fields and labels of the row close. Ticked, the MVA and reduction
        // open; the base and ICMS join them only if the MVA field is hidden, so a visible MVA
        // keeps them closed.
        const bool ticada = ticado(linha.Caixa);
        const bool baseIcms = ticada && !v.Visivel(linha.Mva);
        for (const QString& c : {linha.Base, linha.Icms, linha.RotuloBase, linha.RotuloIcms})
            v.Habilitar(c, baseIcms);
        for (const QString& c : {linha.Mva, linha.Reducao, linha.RotuloMva, linha.RotuloReducao})
            v.Habilitar(c, ticada);
    }
}

// With the parameter off, the five check boxes and CbxCalcularSTnaSaida are locked and the method
// ends; the value fields of the rows keep the state they had.
void THabilitacaoCadProd::habilitarStSaida()
{
    const auto paracad = parametros().RetornaParacad();
    if (paracad->GetSubstribsaida() != kHabilitacaoSim) {
        habilitar({"SubsTribSaida", "SubsTribSaidaReg1", "SubsTribSaidaReg2", "SubsTribSaidaPF",
                   "SubsTribSaidaPFFora", "CbxCalcularSTnaSaida"},
                  false);
        return;
    }
    habilitar({"SubsTribSaida", "CbxCalcularSTnaSaida"}, true);
    // The box was opened just above, so false leaves it alone and only sets the fields that depend
    // on its tick.
    habilitarLinhaST(QString(), false);
    // Without ICMS by region the four other rows are not touched, so they stay locked if
    // PCamposNaoEnabled ran before.
    if (paracad->GetIcmsporregiao() == kHabilitacaoSim)
        for (const QString& sufixo : {u"Reg1"_s, u"Reg2"_s, u"PF"_s, u"PFFora"_s})
            habilitarLinhaST(sufixo, true);
}
