/*
 * Moves a product's data between database rows and the named controls of a screen, in both
 * directions. PMostraDados reads the product with its detail row and parameter sets into a
 * Leitura, then runs the mostrar steps, several of which read back controls that an earlier step
 * filled, so their order matters. The PPreenche methods go the other way and copy control texts
 * into row objects handed in by the caller, without saving them. Columns that need no special
 * treatment are listed in constant tables pairing a control with a model property, and both
 * directions walk those same tables. Values read on display and needed later stay in members until
 * PLimpaEstado forgets them.
 */
#include "registers/products/registro_cad_prod.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/difal/equip_reducao_base_difal.h"
#include "model/impostos/difal/equip_reducao_base_difal_dao.h"
#include "model/impostos/perfil/perfilimposto_controller.h"
#include "model/impostos/perfil/perfilimposto_itens.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/tiposervicoproduto_dao.h"
#include "model/produto/grades/grades_produto_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/precos/markup_bo.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/tabelas/gruprod.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/paracad.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/codcest.h"
#include "refdata/fiscal/codcest_dao.h"
#include "registers/products/consultas_produtos_registro.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/icms_por_empresa.h"
#include "registers/taxes/tribut_icms_empresa_dao.h"

#include <QColor>
#include <QLocale>
#include <QMetaProperty>
#include <QVariant>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// The grade kinds' check list: one "S"/"N" per kind ("Comum", "Especial",
// "Composta"), at most one ticked; the ticked kind's position, -1 none.
int tipoGradeRegistro(const IVisaoCadProd& Visao)
{
    // indexOf gives -1 when nothing is ticked, and -1 passes the test unchanged. "NSN" gives 1,
    // "NNN" gives -1, and an S past the third position also counts as no kind.
    const int i = Visao.Texto(u"Grade"_s).indexOf(u'S');
    return i <= 2 ? i : -1;
}

// Writes the three marks so that tipoGradeRegistro reads the same position back: 1 becomes "NSN".
// A position outside 0 to 2 writes "NNN", which is how callers untick the list.
void marcaTipoGradeRegistro(IVisaoCadProd& Visao, int Tipo)
{
    QString marcas(3, u'N');
    if (Tipo >= 0 && Tipo < 3)
        marcas[Tipo] = u'S';
    Visao.DefinirTexto(u"Grade"_s, marcas);
}

// How a control shows its column.
enum class TipoControleCadProd {
    Texto,   // the column's text
    Real,    // the column's value as a number
    CaixaSN, // a check box ticked for "S"
    Caixa1,  // a check box ticked for 1
};

// One control paired with one model property. The property is found by its name at run time
// through the model's meta-object, so the compiler does not notice a misspelled name; a renamed
// property has to be changed here too.
struct TColunaCadProd {
    const char16_t* Controle;
    const char* Propriedade;
    TipoControleCadProd Tipo;
};

using TCCadProd = TipoControleCadProd;

// The PRODUTO columns a control simply shows, and that saving takes back
// from it as it stands.
constexpr TColunaCadProd kColunasProdutoCadProd[] = {
    // Dados Iniciais
    {u"Descricao", "Descricao", TCCadProd::Texto},
    {u"Descricao2", "Descricao2", TCCadProd::Texto},
    {u"Descricao3", "Descricao3", TCCadProd::Texto},
    {u"TipoProduto", "Codtipoproduto", TCCadProd::Texto},
    {u"CodGrupo", "Codgrupo", TCCadProd::Texto},
    {u"CodFamilia", "Codfamilia", TCCadProd::Texto},
    {u"UnidadeEnt", "Unidadeent", TCCadProd::Texto},
    {u"UnidadeSaida", "Unidadesaida", TCCadProd::Texto},
    {u"FatorConversao", "Fatorconversao", TCCadProd::Real},
    {u"MultDivide", "Multdivide", TCCadProd::Texto},
    {u"Embalagem", "Embalagem", TCCadProd::Texto},
    {u"Comissao", "Comissao", TCCadProd::Real},
    {u"ComissaoVlr", "Comissaovlr", TCCadProd::Real},
    {u"ConsideraComissao", "Consideracomissao", TCCadProd::CaixaSN},
    {u"Peso", "Peso", TCCadProd::Real},
    {u"Multiplo", "Multiplo", TCCadProd::Real},
    {u"UnidMultiplo", "Unidademultiplo", TCCadProd::Texto},
    {u"Fracionado", "Fracionado", TCCadProd::CaixaSN},
    {u"ProdBloqueado", "Prodbloqueado", TCCadProd::CaixaSN},
    {u"ContaCxa", "Contacxa", TCCadProd::Texto},
    {u"PercPerda", "Percperda", TCCadProd::Real},
    {u"Garantia", "Garantia", TCCadProd::Texto},
    {u"LimIniLoteEntrega", "Liminiloteentrega", TCCadProd::Real},
    {u"LimFimLoteEntrega", "Limfimloteentrega", TCCadProd::Real},
    {u"FatorConvBaixa", "Fatorconvbaixa", TCCadProd::Real},
    {u"MultDivBaixa", "Multdivbaixa", TCCadProd::Texto},
    {u"chkSemGtin", "EnviarGTIN", TCCadProd::Caixa1},
    {u"chkSolicitaQuantidadeAdicionalNFe", "Solicita_Quantidade_Adicional", TCCadProd::Caixa1},
    // Dados Principais
    {u"AliqISS", "Aliqiss", TCCadProd::Real},
    {u"CodClasFis", "Codclasfis", TCCadProd::Texto},
    {u"chkEscalaRelevante", "EscalaRelevante", TCCadProd::Caixa1},
    {u"AliqIPI", "Aliqipi", TCCadProd::Real},
    {u"ValorIPI", "Valoripi", TCCadProd::Real},
    {u"CodEnquad", "CodEnqIpi", TCCadProd::Texto},
    {u"edtCodigoEX", "CodigoEXTIPI", TCCadProd::Texto},
    {u"CodGeneroItem", "Codgeneroitem", TCCadProd::Texto},
    {u"SubsTrib", "Substrib", TCCadProd::CaixaSN},
    {u"PercIVA", "Perc_iva", TCCadProd::Real},
    {u"LucroSubsTrib", "Lucrosubstrib", TCCadProd::Real},
    {u"edtPercMvaNaoContribuinte", "PercMvaNaoContribuinte", TCCadProd::Real},
    {u"CodCEST", "CodCEST", TCCadProd::Texto},
    // ICMS
    {u"AliqICMSPdv", "Aliqicmspdv", TCCadProd::Real},
    {u"AliqICMSReg00", "Aliqicmsreg00", TCCadProd::Real},
    {u"BaseICMSReg00", "Baseicmsreg00", TCCadProd::Real},
    {u"CodTribut00", "Codtribut00", TCCadProd::Texto},
    {u"Mensagem00", "Mensagem00", TCCadProd::Texto},
    {u"AliqICMSReg01", "Aliqicmsreg01", TCCadProd::Real},
    {u"BaseICMSReg01", "Baseicmsreg01", TCCadProd::Real},
    {u"CodTribut01", "Codtribut01", TCCadProd::Texto},
    {u"Mensagem01", "Mensagem01", TCCadProd::Texto},
    {u"AliqICMSReg02", "Aliqicmsreg02", TCCadProd::Real},
    {u"BaseICMSReg02", "Baseicmsreg02", TCCadProd::Real},
    {u"CodTribut02", "Codtribut02", TCCadProd::Texto},
    {u"Mensagem02", "Mensagem02", TCCadProd::Texto},
    {u"AliqICMSDiversos", "Aliqicmsdiversos", TCCadProd::Real},
    {u"BaseICMSDiversos", "Baseicmsdiversos", TCCadProd::Real},
    {u"CodTributDiversos", "Codtributdiversos", TCCadProd::Texto},
    {u"MensagemDiversos", "Mensagemdiversos", TCCadProd::Texto},
    {u"AliqICMSReg03", "Aliqicmsreg03", TCCadProd::Real},
    {u"BaseICMSReg03", "Baseicmsreg03", TCCadProd::Real},
    {u"CodTribut03", "Codtribut03", TCCadProd::Texto},
    {u"Mensagem03", "Mensagem03", TCCadProd::Texto},
    {u"SegmentoIcmDiversos", "Segmentoicmdiversos", TCCadProd::Texto},
    {u"AliqICMSDiversos2", "Aliqicmsdiversos2", TCCadProd::Real},
    {u"BaseICMSDiversos2", "Baseicmsdiversos2", TCCadProd::Real},
    {u"CodTributDiversos2", "Codtributdiversos2", TCCadProd::Texto},
    {u"MensagemDiversos2", "Mensagemdiversos2", TCCadProd::Texto},
    // Substituição Tributária
    {u"SegmSubTrib", "Codsegmentosubtribsaida", TCCadProd::Texto},
    {u"PercIcmMargemLucro", "Percicmmargemlucro", TCCadProd::Real},
    {u"AliqInternaIcmLucro", "Aliqinternaicmlucro", TCCadProd::Real},
    {u"SegmentoIcmLucro", "Segmentoicmlucro", TCCadProd::Texto},
    // Preços/Fornecedores
    {u"Dvv", "Dvv", TCCadProd::Real},
    {u"DescMaximo", "Descontomaximo", TCCadProd::Real},
    {u"CodFabric", "Codfabric", TCCadProd::Texto},
    {u"edCodFornec", "Principalfornec", TCCadProd::Texto},
    {u"edtConvEtiqPrecos", "Conversaoetiquetadeprecos", TCCadProd::Real},
    {u"edtUnidAposConv", "Unidadeaposconverter", TCCadProd::Texto},
    {u"PercMaxAcrescimo", "PercMaxAcrescimo", TCCadProd::Real},
    // Campos Pessoais
    {u"EdCampoLivre1", "Campolivre1", TCCadProd::Texto},
    {u"EdCampoLivre2", "Campolivre2", TCCadProd::Texto},
    {u"EdCampoLivre3", "Campolivre3", TCCadProd::Texto},
    {u"EdCampoLivre4", "Campolivre4", TCCadProd::Texto},
    {u"Observacao", "Observacao", TCCadProd::Texto},
    // Complementos
    {u"EdCodAnp", "Codprodanp", TCCadProd::Texto},
    {u"edtPercGLPDerivado", "PercGLPDerivado", TCCadProd::Real},
    {u"edtPercGasNatural", "PercGasNatural", TCCadProd::Real},
    {u"edtPercGasNaturalInternacional", "PercGasNaturalInternacional", TCCadProd::Real},
    {u"edtpBio", "PercBio", TCCadProd::Real},
    {u"edtPercPadraoDiferimento", "PercPadraoDiferimento", TCCadProd::Real},
    {u"edtCodSelfColor", "CodSelfColor", TCCadProd::Texto},
    {u"edtCodShotColor", "CodShotColor", TCCadProd::Texto},
    {u"RegistroANVISA", "CodRegistroAnvisa", TCCadProd::Real},
    {u"chkIsentoANVISA", "IsentoAnvisa", TCCadProd::Caixa1},
    {u"MotivoIsencaoANVISA", "MotivoIsentoAnvisa", TCCadProd::Texto},
    {u"chkDescontoManga", "GeraDescontoManga", TCCadProd::Caixa1},
    {u"chkImportaLandix", "ImportarParaLandix", TCCadProd::Caixa1},
    {u"chkCatalogoDigital", "IntegraCatalogoDigital", TCCadProd::Caixa1},
    {u"ckAgrotoxico", "Agrotoxico", TCCadProd::CaixaSN},
};

// The lookups that take a text control's value as their key.
constexpr std::pair<const char16_t*, const char16_t*> kBuscasPorTextoCadProd[] = {
    {u"MostraTipoProduto", u"TipoProduto"},
    {u"MostraFamilia", u"CodFamilia"},
    {u"MostraMensagem00", u"Mensagem00"},
    {u"MostraMensagem01", u"Mensagem01"},
    {u"MostraMensagem02", u"Mensagem02"},
    {u"MostraMensagemDiversos", u"MensagemDiversos"},
    {u"MostraMensagem03", u"Mensagem03"},
    {u"MostraMensagemDiversos2", u"MensagemDiversos2"},
    {u"MostraICMSegDiversos", u"SegmentoIcmDiversos"},
    {u"MostraSegmSubTrib", u"SegmSubTrib"},
    {u"MostraSegIcmLucro", u"SegmentoIcmLucro"},
};

// Each tax regime's message edit, its validity edit and the column of its
// ICMS relief motive with that motive's lookup.
struct TRegimeIcmsCadProd {
    // Read back from the screen to find the validity, so the plain columns must have been shown
    // before.
    const char16_t* Mensagem;
    const char16_t* Validade;
    // A control whose text is the motive's numeric key, not its description; 0 is what saving
    // stores for a blank one.
    const char16_t* Motivo;
    const char* PropriedadeMotivo;
};
constexpr TRegimeIcmsCadProd kRegimesCadProd[] = {
    {u"Mensagem00", u"edtValidadeMsgTrib00", u"cmbMotivoDesoneracao00", "MotivoDesoneracao00"},
    {u"Mensagem01", u"edtValidadeMsgTrib01", u"cmbMotivoDesoneracao01", "MotivoDesoneracao01"},
    {u"Mensagem02", u"edtValidadeMsgTrib02", u"cmbMotivoDesoneracao02", "MotivoDesoneracao02"},
    {u"MensagemDiversos", u"edtValidadeMsgTribDiversos", u"cmbMotivoDesoneracaoDiversos",
     "MotivoDesoneracaoDiversos"},
    {u"Mensagem03", u"edtValidadeMsgTribPF", u"cmbMotivoDesoneracao03", "MotivoDesoneracao03"},
    {u"MensagemDiversos2", u"edtValidadeMsgTribDiversos2", u"cmbMotivoDesoneracaoDiversos2",
     "MotivoDesoneracaoDiversos2"},
};

// The PRODUTODETALHE columns of the screen.
constexpr TColunaCadProd kColunasDetalheCadProd[] = {
    {u"chkControleReceituario", "Controlereceituario", TCCadProd::CaixaSN},
    {u"CkConsRedBsICMSFrete", "Reduzbcicmsfrete", TCCadProd::CaixaSN},
    {u"MostraNBSCodigo", "Codigonbs", TCCadProd::Texto},
    {u"ckPisSt", "Pis_st", TCCadProd::Caixa1},
    {u"ckCofinsSt", "Cofins_st", TCCadProd::Caixa1},
    {u"AliqPis", "Aliqpis", TCCadProd::Real},
    {u"AliqCofins", "Aliqcofins", TCCadProd::Real},
    {u"CstPis", "Pis_cst", TCCadProd::Texto},
    {u"CstCofins", "Cofins_cst", TCCadProd::Texto},
    {u"ckPisStEnt", "Pisent_st", TCCadProd::Caixa1},
    {u"ckCofinsStEnt", "Cofinsent_st", TCCadProd::Caixa1},
    {u"AliqPisEnt", "Aliqpisent", TCCadProd::Real},
    {u"AliqCofinsEnt", "Aliqcofinsent", TCCadProd::Real},
    {u"CstPisEnt", "Pisent_cst", TCCadProd::Texto},
    {u"CstCofinsEnt", "Cofinsent_cst", TCCadProd::Texto},
    {u"ckIncidenciaMp", "Incidempdobem", TCCadProd::Caixa1},
    {u"chkTributacaoMonofasica", "Tributacaomonofasica", TCCadProd::Caixa1},
    {u"edtCFPS", "Codcfps", TCCadProd::Texto},
    {u"edtTributacao", "Tributacao", TCCadProd::Texto},
    {u"edtVlrPautaICMS", "Vlrpautafiscal", TCCadProd::Real},
    {u"PrecoMaxVenda", "Precomaxvenda", TCCadProd::Real},
};

// The exit ST rows: check box and flag column, ICMS ST %, base ST %, MVA %
// (PRODUTO) and base reduction % (PRODUTODETALHE).
struct TLinhaSTSaidaCadProd {
    // The box is ticked from the flag column, and the percentages of the row are shown only when
    // it ends up ticked.
    const char16_t* Caixa;
    const char* Flag;
    const char16_t* Icms;
    const char* PropIcms;
    const char16_t* Base;
    const char* PropBase;
    // Whether this control is visible also decides if the base reduction of the same row is shown.
    const char16_t* Mva;
    const char* PropMva;
    const char16_t* Reducao;
    // Read from and written to the detail row, unlike the other three properties of this line,
    // which belong to the product.
    const char* PropReducao;
};
// The first row has a special role by its position: mostrarSTSaida takes it on its own flag, while
// the four after it also need the per-region parameter. Keep it first when adding rows.
constexpr TLinhaSTSaidaCadProd kSTSaidaCadProd[] = {
    {u"SubsTribSaida", "Substribsaida", u"PercICMSSubsTribSaida", "Percicmssubstribsaida", u"PercBaseSubsTribSaida",
     "Percbasesubstribsaida", u"PercMVASTSaida", "Percivasubstribsaida", u"PercBaseRedStSaida", "Percbaseredst"},
    {u"SubsTribSaidaReg1", "Substribsaidar1", u"PercICMSSubsTribSaidaReg1", "Percicmssubstribsaidar1",
     u"PercBaseSubsTribSaidaReg1", "Percbasesubstribsaidar1", u"PercMVASTSaidaReg1", "Percivasubstribsaida1",
     u"PercBaseRedStSaidaReg1", "Percbaseredst1"},
    {u"SubsTribSaidaReg2", "Substribsaidar2", u"PercICMSSubsTribSaidaReg2", "Percicmssubstribsaidar2",
     u"PercBaseSubsTribSaidaReg2", "Percbasesubstribsaidar2", u"PercMVASTSaidaReg2", "Percivasubstribsaida2",
     u"PercBaseRedStSaidaReg2", "Percbaseredst2"},
    {u"SubsTribSaidaPF", "Substribsaidar3", u"PercICMSSubsTribSaidaPF", "Percicmssubstribsaidar3",
     u"PercBaseSubsTribSaidaPF", "Percbasesubstribsaidar3", u"PercMVASTSaidaPF", "Percivasubstribsaida3",
     u"PercBaseRedStSaidaPF", "Percbaseredst3"},
    {u"SubsTribSaidaPFFora", "Substribsaidar4", u"PercICMSSubsTribSaidaPFFora", "Percicmssubstribsaidar4",
     u"PercBaseSubsTribSaidaPFFora", "Percbasesubstribsaidar4", u"PercMVASTSaidaPfFora", "Percivasubstribsaida4",
     u"PercBaseRedStSaidaPFFora", "Percbaseredst4"},
};

// The six boxes of the diverse regime and their digits in TIPODIVERSOS.
constexpr std::pair<const char16_t*, char16_t> kTiposDiversosCadProd[] = {
    {u"ChbME", u'1'}, {u"ChbEPP", u'2'}, {u"ChbMPR", u'3'}, {u"ChbPRPP", u'4'}, {u"ChbPR", u'5'},
    {u"ChbCredPresumido", u'6'},
};

// The three last-entry groups: one control name per column, by group.
struct TGrupoEntradaCadProd {
    // The price control may hold the unit price, the cost price or the price with IPI;
    // mostrarUltimasEntradas chooses according to the parameters.
    const char16_t* Preco;
    const char16_t* Data;
    const char16_t* Quant;
    const char16_t* QuantSaida;
    const char16_t* Nota;
    const char16_t* Fornec;
    const char16_t* Empresa;
    const char16_t* Unidade;
    const char16_t* PrecoSaida;
    const char16_t* Nome;
    // The caption of the price control, changed to say which price is being shown.
    const char16_t* Rotulo;
};
// Group i takes entry i of the list the query returns, so the order here has to follow the order
// of that list.
constexpr TGrupoEntradaCadProd kEntradasCadProd[] = {
    {u"Pr_Ult_Ent1", u"Data_Ult_Ent1", u"Quant_Ult_Ent1", u"Quant_Unid_Sai1", u"NumNf1", u"Fornec_Ult_Ent1",
     u"CodEmpresa_Ult_Ent1", u"edtUnidEntrada1", u"edtPrecoSaid1", u"NomeFornecedor1", u"lblPrecoUltEntrada"},
    {u"Pr_Ult_Ent2", u"Data_Ult_Ent2", u"Quant_Ult_Ent2", u"Quant_Unid_Sai2", u"NumNf2", u"Fornec_Ult_Ent2",
     u"CodEmpresa_Ult_Ent2", u"edtUnidEntrada2", u"edtPrecoSaid2", u"NomeFornecedor2", u"lblPrecoPenultEnt"},
    {u"Pr_Ult_Ent3", u"Data_Ult_Ent3", u"Quant_Ult_Ent3", u"Quant_Unid_Sai3", u"NumNf3", u"Fornec_Ult_Ent3",
     u"CodEmpresa_Ult_Ent3", u"edtUnidEntrada3", u"edtPrecoSaid3", u"NomeFornecedor3", u"lblPrecoAntPenultEnt"},
};

// This array and the ones below it run in parallel: index i is price i + 1 in all of them. The
// e-commerce step of PMostraDados also indexes this one with a price number less one.
constexpr const char16_t* kPrecosCadProd[] = {u"Preco", u"Preco2", u"Preco3", u"Preco4"};
constexpr const char16_t* kLucrosCadProd[] = {u"Lucro", u"Lucro2", u"Lucro3", u"Lucro4"};
constexpr const char16_t* kDescricoesPrecoCadProd[] = {u"DescricaoPreco", u"DescricaoPreco2", u"DescricaoPreco3",
                                                u"DescricaoPreco4"};
// The price, profit, markup and description properties are read from either TProduto or
// TPrecofilial under the same name, so both models have to declare them.
constexpr const char* kPropPrecosCadProd[] = {"Preco", "Preco2", "Preco3", "Preco4"};
constexpr const char* kPropLucrosCadProd[] = {"Lucro", "Lucro2", "Lucro3", "Lucro4"};
constexpr const char* kPropMarkupsCadProd[] = {"Markuppreco1", "Markuppreco2", "Markuppreco3", "Markuppreco4"};
constexpr const char* kPropDescricoesPrecoCadProd[] = {"Descricaopreco", "Descricaopreco2", "Descricaopreco3",
                                                "Descricaopreco4"};

// The text of a date mask with no digits typed, used for a promotion without a date.
const QString kMascaraDataCadProd = u"  /  /    "_s;
// Shown as the validity when there is no message, no row for it, or the lookup failed.
const QString kSemValidadeCadProd = u"__/__/____"_s;

// Reads a property of a gadget model by name and returns it as a variant, which the caller
// converts to the type it needs. The name must be a declared property of the model.
template <class M>
QVariant lerPropCadProd(const M& Modelo, const char* Nome)
{
    const QMetaObject& m = M::staticMetaObject;
    return m.property(m.indexOfProperty(Nome)).readOnGadget(&Modelo);
}

// Counterpart of lerPropCadProd. The value is taken by copy because it is converted in place
// before being written.
template <class M>
void gravarPropCadProd(M& Modelo, const char* Nome, QVariant Valor)
{
    const QMetaObject& m = M::staticMetaObject;
    QMetaProperty p = m.property(m.indexOfProperty(Nome));
    // Callers pass text, a double or an int whatever the property's type is, so the variant is
    // brought to that type first; the text "12" meant for an integer property becomes 12.
    Valor.convert(p.metaType());
    p.writeOnGadget(&Modelo, Valor);
}

QString marcaCadProd(bool Sim)
{
    return Sim ? u"S"_s : u"N"_s;
}

// A number as a number edit shows it: decimal comma, no thousands
// separator, no trailing zeros.
QString textoRealCadProd(double Valor)
{
    // Six decimals are the most a control shows. 12.5 becomes "12,500000" and then "12,5"; 1234
    // becomes "1.234,000000", loses the separator and the zeros, and its bare comma goes last,
    // leaving "1234".
    QString t = formatoBR::locale().toString(Valor, 'f', 6);
    t.remove(formatoBR::locale().groupSeparator());
    // Zeros are cut only when there is a decimal comma, otherwise 100 could shrink to "1".
    if (t.contains(u','))
        while (t.endsWith(u'0'))
            t.chop(1);
    if (t.endsWith(u','))
        t.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0,000000" and would be left as "-0" after the
    // trimming.
    return t == u"-0"_s ? u"0"_s : t;
}

// Text that cannot be read as a number counts as 0, so such an edit is calculated with and saved
// as zero, with no message.
double lerRealCadProd(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0);
}

// Shows one column the way its kind asks. Check boxes receive "S" or "N" as text like any other
// control, so the rest of the code reads them back by comparing with "S".
template <class M>
void mostrarColunaCadProd(IVisaoCadProd& v, const M& Modelo, const TColunaCadProd& c)
{
    const QVariant valor = lerPropCadProd(Modelo, c.Propriedade);
    const QString controle = QString::fromUtf16(c.Controle);
    switch (c.Tipo) {
    case TCCadProd::Texto:
        v.DefinirTexto(controle, valor.toString());
        break;
    case TCCadProd::Real:
        v.DefinirTexto(controle, textoRealCadProd(valor.toDouble()));
        break;
    // The comparison is exact: anything but "S", including an empty column, shows as unticked.
    case TCCadProd::CaixaSN:
        v.DefinirTexto(controle, marcaCadProd(valor.toString() == u"S"));
        break;
    // Any number other than 1 shows as unticked.
    case TCCadProd::Caixa1:
        v.DefinirTexto(controle, marcaCadProd(valor.toInt() == 1));
        break;
    }
}

// Reverse of mostrarColunaCadProd, driven by the same table entry. Numbers come back with the
// precision of their text, so 0.12345678 shown as "0,123457" is written as 0.123457 even when the
// user did not touch the edit.
template <class M>
void gravarColunaCadProd(const IVisaoCadProd& v, M& Modelo, const TColunaCadProd& c)
{
    const QString texto = v.Texto(QString::fromUtf16(c.Controle));
    switch (c.Tipo) {
    case TCCadProd::Texto:
        gravarPropCadProd(Modelo, c.Propriedade, texto);
        break;
    case TCCadProd::Real:
        gravarPropCadProd(Modelo, c.Propriedade, lerRealCadProd(texto));
        break;
    // Writes a definite "S" or "N", so a column that was empty when shown unticked comes back as
    // "N".
    case TCCadProd::CaixaSN:
        gravarPropCadProd(Modelo, c.Propriedade, marcaCadProd(texto == u"S"));
        break;
    // Unticked is written as 0, whatever other number the column held before.
    case TCCadProd::Caixa1:
        gravarPropCadProd(Modelo, c.Propriedade, texto == u"S" ? 1 : 0);
        break;
    }
}

// A promotion date as its masked edit shows it.
QString textoDataPromocaoCadProd(const QDateTime& Data)
{
    // 30 December 1899 is day zero of the OLE and Delphi date count, and a stored value of that
    // day means that no date was given. It shows as an empty mask, like an invalid date.
    if (!Data.isValid() || Data.date() == QDate(1899, 12, 30))
        return kMascaraDataCadProd;
    return formatoBR::data(Data.date());
}

// Tests a yes/no parameter. Blanks around the value are ignored, so "S " counts as yes; a
// lower-case "s" does not.
bool ehSimCadProd(const QString& Valor)
{
    return Valor.trimmed() == u"S";
}

// Builds the message with the exception's class name on a second line. EMovanta exceptions supply
// their own name, and everything else is reported as "Exception".
QString mensagemComClasseCadProd(const std::exception& e)
{
    const auto* m = dynamic_cast<const EMovanta*>(&e);
    return MensagemDe(e) + u"\r\n"_s + QString::fromLatin1(m ? m->ClassName() : "Exception");
}

}  // namespace

// What display read of the product, for its steps.
struct TRegistroCadProd::Leitura {
    // The code that was searched for. Once the product is found, the steps take the code from its
    // own row instead.
    QString Codigo;
    // Null means the code was blank or not found. The mostrar steps dereference it without a test,
    // so PMostraDados leaves before calling them in that case.
    std::unique_ptr<TProduto> Produto;
    // May be null when the product has no detail row; read it through DetalheOuVazio.
    std::unique_ptr<TProdutodetalhe> Detalhe;
    std::unique_ptr<TColCompprod> Estoques;
    std::unique_ptr<TPrecofilial> PrecoFilial;
    // Points into Estoques and is not owned, so it is valid only while that collection lives. Null
    // when there is no stock row.
    const TCompprod* UltimoEstoque = nullptr;
    // This parameter set and the three below may be null. The display then behaves as if the
    // option were off, so keep the null test in any new use.
    std::shared_ptr<const TParacad> Paracad;
    std::shared_ptr<const TParafat> Parafat;
    std::shared_ptr<const TParanf> Paranf;
    std::shared_ptr<const TParatlm> Paratlm;
    // Sum over the stock rows found. It stays 0 while a copy is being loaded, as does the blocked
    // quantity.
    double Estoque = 0;
    double QuantBloqueada = 0;

    // Gives a shared empty detail row when there is none, so the detail controls are overwritten
    // with defaults and do not keep the values of the product shown before.
    const TProdutodetalhe& DetalheOuVazio() const
    {
        static const TProdutodetalhe vazio;
        return Detalhe ? *Detalhe : vazio;
    }
};

TRegistroCadProd::TRegistroCadProd(TContextoCadProd& Contexto, IRotinasRegistroCadProd& Rotinas)
    : c_(Contexto), r_(Rotinas), gradesBaixar_(Contexto.Conexao)
{
}

TRegistroCadProd::~TRegistroCadProd() = default;

// ---------------------------------------------------------------- display

void TRegistroCadProd::PMostraDados()
{
    IVisaoCadProd& v = c_.Visao;
    TEstadoCadProd& e = c_.Estado;
    Leitura l;

    // Hidden up front, even if no product is found; mostrarPrecos shows it again when the margins
    // come from the product's group.
    v.Mostrar(u"lblMarkup"_s, false);
    // A pending code takes precedence over the one typed in CodProd. It is normalised with
    // FStrZero at width 6 and kept in the state, which this method does not clear.
    if (!e.CodigoPendente.isEmpty()) {
        r_.PHabilitaLocalEstoque();
        e.CodigoPendente = FStrZero(e.CodigoPendente, 6);
        l.Codigo = e.CodigoPendente;
    } else {
        l.Codigo = v.Texto(u"CodProd"_s);
    }
    // A blank code is not searched for and ends the same way as a code that does not exist.
    if (!l.Codigo.trimmed().isEmpty())
        l.Produto = TProdutoDaoImpl(c_.Conexao).RetornaProdutoCadastro(l.Codigo);
    // Without a product only the location and service grade arrangement is refreshed. The other
    // controls keep their contents.
    if (!l.Produto) {
        r_.PVisibilidadeLocalizacao();
        r_.PHabilitaGradeServico();
        return;
    }
    const TProduto& p = *l.Produto;
    TParametrosBO* parametros = TParametrosBO::getInstancia(c_.Conexao);
    l.Paracad = parametros->RetornaParacad();
    l.Parafat = parametros->RetornaParafat();
    l.Paranf = parametros->RetornaParanf();
    l.Paratlm = parametros->RetornaParatlm();

    // Must come before mostrarPrecos, which sets the flag again when the screen works with
    // markups.
    r_.DefinirMarkupAlterado(false);
    l.Detalhe = TProdutodetalheDao(c_.Conexao).RetornaProdutodetalhe(l.Codigo);

    // Rewrites the control with the code as stored. Later steps such as the grade prices, the
    // group markup and the tax profiles read the code from this control and not from the product.
    v.DefinirTexto(u"CodProd"_s, p.GetCodprod());
    // Loaded only where ICMS is kept by company; PLimpaEstado drops the list.
    if (l.Paracad && ehSimCadProd(l.Paracad->GetTributacaoicmsempresa()))
        tributIcmsEmpresa_ = TTributIcmsEmpresaDao(c_.Conexao).RetornarLista(p.GetCodprod());
    // Only an exact "N" marks the product as deactivated; an empty value counts as active.
    const bool desativado = p.GetAtivo() == u"N";
    v.DefinirTexto(u"Desativado"_s, marcaCadProd(desativado));
    v.DefinirCor(u"Desativado"_s, desativado ? QColor(Qt::red) : QColor(Qt::black));

    // The order of these steps is a dependency. Stock comes first because it sets the totals and
    // the last stock row used below. The initial data fill the group, message, CEST and framing
    // controls that the tax, ICMS and price steps read back. The grades tick the kind that the
    // grade price and derived product steps test.
    mostrarEstoque(l);
    mostrarIniciais(l);
    mostrarGrades(l);
    mostrarPrecoGrade(l);
    mostrarDerivado(l);
    mostrarFabricanteFornecedor(l);
    mostrarTributos(l);
    mostrarSTSaida(l);
    mostrarIcms(l);
    mostrarComplementos(l);
    mostrarPrecos(l);
    mostrarUltimasEntradas(l);

    // Personal fields are in the plain columns; their enabling follows.
    r_.PEnabledCamposPessoais();

    // Moving to the neighbouring products is allowed when no operation is open, or when a record
    // is merely being consulted or shown.
    const bool navegando = e.Opcao.isEmpty() || e.Consulta() || e.Mostrado();
    v.Habilitar(u"BtAnterior"_s, navegando);
    v.Habilitar(u"BtProximo"_s, navegando);
    v.Habilitar(u"btExportar"_s, e.Consulta() || e.Mostrado());
    // On the other tabs the description is not in view, so the status bar carries it.
    if (v.AbaAtual() != u"DadosIniciais")
        v.DefinirStatus(1, v.Texto(u"Descricao"_s));

    // Where the volume control is hidden it is left alone.
    if (v.Visivel(u"CodVolume"_s)) {
        v.DefinirTexto(u"CodVolume"_s, p.GetCodvolume());
        v.DefinirTexto(u"MostraVolume"_s, p.GetCodvolume());
    }
    if (l.Paranf && ehSimCadProd(l.Paranf->GetImportacfoporcpdv())) {
        v.DefinirTexto(u"CFOPDentroUF"_s, p.GetCfopdentrouf());
        v.DefinirTexto(u"CFOPForaUF"_s, p.GetCfopforauf());
    }

    if (l.Paracad && ehSimCadProd(l.Paracad->GetHabilitaecommerce())) {
        v.DefinirTexto(u"chkIntegraProdEcom"_s, marcaCadProd(p.GetImportaprodecom() == 1));
        r_.PHabilitaBtDadosAdicEcommerce();
        // Number of the price that the shop uses, 1 to 4. With 3, the value is read from the
        // control Preco3, which mostrarPrecos has filled by now, so it is the branch's price when
        // prices are kept by branch. Any other number passes 0 for both index and price.
        const int indice = l.Paracad->GetPrecoecommerce();
        const bool comPreco = indice >= 1 && indice <= 4;
        const double preco = comPreco ? lerRealCadProd(v.Texto(QString::fromUtf16(kPrecosCadProd[indice - 1]))) : 0;
        r_.PCarregaDadosAdicEcom(p.GetCodprod(), comPreco ? indice : 0, preco);
    }

    // Read back from the screen and used for the rest of the method. The title is left unchanged
    // if both texts are blank.
    const QString codigo = v.Texto(u"CodProd"_s);
    const QString descricao = v.Texto(u"Descricao"_s);
    if (!codigo.trimmed().isEmpty() || !descricao.trimmed().isEmpty())
        v.DefinirTitulo((e.CopiandoProduto ? u"Cadastro de Produtos - Cópia do produto: "_s
                                           : u"Cadastro de Produtos - "_s)
                        + codigo + u" - "_s + descricao);

    // The service type is looked up for services, and for every kind of product when the parameter
    // allows products on the ISSQN base.
    if (p.GetTipoprod() == u"S" || (l.Paranf && ehSimCadProd(l.Paranf->GetPermiteprodbaseissqn()))) {
        QString tipo = TTiposervicoprodutoDao(c_.Conexao).TipoServico(p.GetCodprod());
        // -1 means no service type, which the screen shows as blank.
        if (tipo.trimmed() == u"-1")
            tipo.clear();
        v.DefinirTexto(u"CodTipoServico"_s, tipo);
    }

    r_.DefinirGradeLida(p.GetGrade());
    r_.PCarregaAplicacoes();
    // The connection is set again and the old list emptied before loading, so grades of the
    // previous product cannot mix with these.
    gradesBaixar_.DefinirConexao(c_.Conexao);
    gradesBaixar_.Limpa();
    gradesBaixar_.Carrega(p.GetCodprod(), true);
    r_.PLeIndicadorArredondamento();
    r_.PHabilitaLocalEstoque();

    // Agrochemical fields.
    v.DefinirTexto(u"CodigoMAPA"_s, p.GetCodigomapa() == u"0" ? QString() : p.GetCodigomapa());
    // A code of "0" means none and shows as blank, as for the code above. Saving then stores the
    // blank text, since PPreencheProduto takes the control as it stands.
    v.DefinirTexto(u"CodigoEmbalagem"_s, p.GetCodigoembalagem() == u"0" ? QString() : p.GetCodigoembalagem());
    v.DefinirIndice(u"cbxTipoMatEmbalagem"_s, p.GetTipomateremba());

    const bool temCodigo = !codigo.trimmed().isEmpty();
    // The reservations button needs something reserved. The quantity is read from the control
    // mostrarEstoque filled, which is 0 while a copy is loading.
    v.Habilitar(u"BtReservasProduto"_s,
                (e.Mostrado() || e.Consulta()) && temCodigo && lerRealCadProd(v.Texto(u"QuantBloqueada"_s)) > 0);
    const bool estoqueFilial = (e.Mostrado() || e.Consulta() || e.Alteracao()) && temCodigo;
    v.Habilitar(u"BtEstoquePorFilial"_s, estoqueFilial);
    v.Habilitar(u"btnMultiplasLocalizacoes"_s, estoqueFilial);
    if (e.Mostrado() || e.Consulta())
        r_.PTestaPermissao();

    mostrarDifal(l);

    // Outside editing only the visibility of the tax tabs is worked out. While editing, the
    // profiles of the previous product are removed from the screen first and then loaded again;
    // FCarregaPerfisImposto sets the tabs itself, on success and on failure.
    if (!e.Editando()) {
        PVisibilidadeAbasICMS(false);
    } else {
        r_.PLimpaPerfisImposto();
        FCarregaPerfisImposto();
    }

    r_.PLiberaCodigosBeneficio();
    r_.PHabilitaAliquotaFCP();
    r_.PVisibilidadeLocalizacao();
    r_.PHabilitaGradeServico();
    if (temCodigo)
        PCarregaUnidadesVenda(codigo);
    // The table of tax substitution by state is filled only where the installation works by state.
    if (r_.FUsaSTNaSaidaPorUF())
        r_.PCarregaSTPorUF(codigo);

    // Last word on this tab: mostrarPrecoGrade may have shown it without looking at whether grades
    // are controlled at all, so it is hidden here when they are not.
    if (v.Visivel(u"tbsPrecoGrade"_s) && !(l.Parafat && ehSimCadProd(l.Parafat->GetControlegrade())))
        v.Mostrar(u"tbsPrecoGrade"_s, false);

    v.DefinirTexto(u"edtConvEtiqPrecos"_s, textoRealCadProd(p.GetConversaoetiquetadeprecos()));
    v.DefinirTexto(u"edtUnidAposConv"_s, p.GetUnidadeaposconverter());
    // Converts price 1 to the label's unit: a price of 12 with a conversion of 4 shows 3. A
    // product with no conversion has 0 here and shows 0, which avoids the division. Price 1 comes
    // from the screen, so this has to follow mostrarPrecos.
    const double divisor = p.GetConversaoetiquetadeprecos();
    const double preco1 = lerRealCadProd(v.Texto(u"Preco"_s));
    v.DefinirTexto(u"edtPreco1Conv"_s, textoRealCadProd(divisor == 0 ? 0 : preco1 / divisor));
    v.DefinirTexto(u"edtCodigoEX"_s, p.GetCodigoEXTIPI());
    v.DefinirTexto(u"PercMaxAcrescimo"_s, textoRealCadProd(p.GetPercMaxAcrescimo()));
    v.DefinirTexto(u"chkSolicitaQuantidadeAdicionalNFe"_s, marcaCadProd(p.GetSolicita_Quantidade_Adicional() == 1));
}

// Adds up the product's stock rows and fills the totals and UltimoEstoque that later steps use.
// Quantities are summed, while prices and limits are taken from the last row: rows with 5 and 7 in
// stock and costs 10 and 12 show a stock of 12 and a cost of 12.
void TRegistroCadProd::mostrarEstoque(Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TEstadoCadProd& e = c_.Estado;
    const QString codigo = l.Produto->GetCodprod();
    QString empresa = ValoresLogin().FilialLogada;
    // When copying in one of these two code modes, the company is derived from the first character
    // of the product code and not from the login: "100123" is looked up in company "01".
    if (e.CarregandoCopia && (e.ModoCodigoProduto == 1 || e.ModoCodigoProduto == 3))
        empresa = u"0"_s + codigo.left(1);
    TCompprodDaoImpl dao(c_.Conexao);
    l.Estoques = dao.RetornaLinhasProduto(codigo, empresa);
    // A copy may come from a product with no row in that company, so a second search is made
    // without naming one. Outside copying, no rows simply means zeros on the screen.
    if (!l.Estoques && e.CarregandoCopia)
        l.Estoques = dao.RetornaLinhasProduto(codigo, {});

    double precoMedio = 0, precoCusto = 0, estMaximo = 0, estMinimo = 0, diasMaximo = 0, diasMinimo = 0;
    // Cleared first so that a product without stock rows does not inherit the grade of the one
    // shown before.
    codGradeEstoque_.clear();
    if (l.Estoques) {
        for (int i = 0; i < l.Estoques->Count(); ++i) {
            const TCompprod* c = l.Estoques->GetItem(i);
            // A copy takes over the prices and limits but starts with no stock and nothing
            // blocked.
            if (!e.CarregandoCopia) {
                l.Estoque += c->GetEstoque();
                l.QuantBloqueada += c->GetQuantbloqueada();
            }
            precoMedio = c->GetPrecomedio();
            precoCusto = c->GetPrecocusto();
            estMaximo = c->GetEstmaximo();
            estMinimo = c->GetEstminimo();
            diasMaximo = c->GetDiasEstMaximo();
            diasMinimo = c->GetDiasEstMinimo();
            // Keeps the cost as it was read, apart from the control, which the user can change.
            custoLido_ = precoCusto;
            codGradeEstoque_ = c->GetCodgrade();
            l.UltimoEstoque = c;
        }
    }
    v.DefinirTexto(u"Estoque"_s, textoRealCadProd(l.Estoque));
    v.DefinirTexto(u"QuantBloqueada"_s, textoRealCadProd(l.QuantBloqueada));
    v.DefinirTexto(u"PrecoMedio"_s, textoRealCadProd(precoMedio));
    v.DefinirTexto(u"PrecoCusto"_s, textoRealCadProd(precoCusto));
    v.DefinirTexto(u"EstMaximo"_s, textoRealCadProd(estMaximo));
    v.DefinirTexto(u"EstMinimo"_s, textoRealCadProd(estMinimo));
    v.DefinirTexto(u"DiasEstMaximo"_s, textoRealCadProd(diasMaximo));
    v.DefinirTexto(u"DiasEstMinimo"_s, textoRealCadProd(diasMinimo));
}

// Shows the plain columns of the product and its detail, then the ones that need a translation or
// depend on a parameter. Those later lines rely on the controls filled by the first loops.
void TRegistroCadProd::mostrarIniciais(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TEstadoCadProd& e = c_.Estado;
    const TProduto& p = *l.Produto;

    for (const TColunaCadProd& c : kColunasProdutoCadProd)
        mostrarColunaCadProd(v, p, c);
    for (const TColunaCadProd& c : kColunasDetalheCadProd)
        mostrarColunaCadProd(v, l.DetalheOuVazio(), c);
    // The key is taken from the control just filled, so this loop cannot move above the one over
    // kColunasProdutoCadProd.
    for (const auto& [busca, origem] : kBuscasPorTextoCadProd)
        v.DefinirTexto(QString::fromUtf16(busca), v.Texto(QString::fromUtf16(origem)));
    v.DefinirTexto(u"MostraNBSDescricao"_s, l.DetalheOuVazio().GetCodigonbs());
    // Remembers the description as read, whatever is typed into the control afterwards.
    descricaoLida_ = p.GetDescricao();

    v.DefinirTexto(u"Referencia"_s, QString());
    v.DefinirTexto(u"RefFabricante"_s, QString());
    // A copy starts with blank references, because they identify the original product, unless the
    // installation chose to clone them.
    if (!e.CarregandoCopia || (l.Parafat && l.Parafat->GetClonarReferencias() == 1)) {
        v.DefinirTexto(u"Referencia"_s, p.GetReferencia());
        v.DefinirTexto(u"RefFabricante"_s, p.GetReffabricante());
    }

    // The table stores R and V where the screen works with T and P. Other letters pass through
    // unchanged, and PPreencheProduto makes the opposite exchange when saving, so both have to
    // change together.
    QString tipo = p.GetTipoprod();
    if (tipo == u"R")
        tipo = u"T"_s;
    else if (tipo == u"V")
        tipo = u"P"_s;
    v.DefinirTexto(u"TipoProd"_s, tipo);
    // The position follows this list, so "S" selects 3. A letter that is not in it gives -1, no
    // selection.
    v.DefinirIndice(u"MostraTipoProd"_s, QStringList{u"T"_s, u"P"_s, u"I"_s, u"S"_s}.indexOf(tipo.toUpper()));

    if (const auto grupo = TConsultasProdutosRegistro(c_.Conexao).DescricaoGrupo(p.GetCodgrupo()))
        v.DefinirTexto(u"MostraGrupo"_s, *grupo);
    v.DefinirTexto(u"CodSubGrupo"_s, QString());
    v.DefinirTexto(u"CodSubGrupo"_s, p.GetCodsubgrupo());
    // An id of 0 or less shows as blank, and a blank is turned back into 0 on saving.
    v.DefinirTexto(u"edtCodMarca"_s, p.GetId_Marca() > 0 ? QString::number(p.GetId_Marca()) : QString());
    v.DefinirTexto(u"cmbMostraMarca"_s, v.Texto(u"edtCodMarca"_s));

    r_.PCarregaServicoAtividade(p.GetCodprod(), e.CopiandoProduto);

    // Location.
    if (!l.Paratlm || l.Paratlm->GetContestoquelocal() < 1) {
        // With location kept by company, it comes from the last stock row and is blank if there is
        // none; otherwise it is the product's own.
        const bool porEmpresa = l.Paracad && l.Paracad->GetLocalizaprodutoporempresa() != 0;
        v.DefinirTexto(u"CodLocalizacao"_s,
                       porEmpresa ? (l.UltimoEstoque ? l.UltimoEstoque->GetCodlocal() : QString()) : p.GetCodlocal());
    } else {
        // When stock is counted by place, the product's location goes to this control and
        // CodLocalizacao is not touched.
        v.DefinirTexto(u"CodLocal"_s, p.GetCodlocal());
    }

    // Three choices fed by one column. A value other than E, R or B leaves all of them unticked,
    // and saving then keeps the stored value.
    v.DefinirTexto(u"rdbEntrega"_s, marcaCadProd(p.GetTipoentrega() == u"E"));
    v.DefinirTexto(u"rdbRetirada"_s, marcaCadProd(p.GetTipoentrega() == u"R"));
    v.DefinirTexto(u"rdbBaixaAutomatica"_s, marcaCadProd(p.GetTipoentrega() == u"B"));
    v.DefinirTexto(u"AceitaPrecoZero"_s, marcaCadProd(p.GetAceitaprecozero() == u"S"));
    v.DefinirTexto(u"VlrCobrarOper"_s, textoRealCadProd(p.GetVlrcobraroper()));
    v.DefinirTexto(u"chkControleSerie"_s, marcaCadProd(p.GetControleserie() == u"S"));
    v.DefinirTexto(u"chkControleLote"_s, marcaCadProd(p.GetControlelote() == u"S"));

    // With 10 in stock and 3 blocked this shows 7. Both numbers come from mostrarEstoque.
    v.DefinirTexto(u"Disponivel"_s, textoRealCadProd(l.Estoque - l.QuantBloqueada));
    // Goods sold but still to be delivered have left the stock figure yet remain in the building,
    // so they are added back: 10 in stock and 4 to deliver show 14.
    if (l.Parafat && ehSimCadProd(l.Parafat->GetUtilizacontroleentrega()))
        v.DefinirTexto(u"EstoqueFisico"_s, textoRealCadProd(l.Estoque + FQuantidadeAEntregar(p.GetCodprod())));
}

// Shows the grade kind and the product's grades. The row counts kinds from 1 with 0 for none,
// while the check list counts from 0, so a stored 2 ticks position 1, "NSN".
void TRegistroCadProd::mostrarGrades(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    // Unticks everything before the early return, otherwise a product without grades would keep
    // the previous product's kind, which later steps test.
    marcaTipoGradeRegistro(v, -1);
    if (p.GetGrade() <= 0)
        return;
    r_.PLimpaGradesProduto();
    // The list is null when the product has no grade rows; the kind is still ticked below.
    if (const auto linhas = grades::TProdgradeDaoImpl(c_.Conexao).RetornaGradesProduto(p.GetCodprod()))
        for (int i = 0; i < linhas->Count(); ++i)
            r_.PAcrescentaGradeProduto(*linhas->GetItem(i));
    // A kind above 3 has no box: its grades are listed but nothing is ticked.
    if (p.GetGrade() <= 3)
        marcaTipoGradeRegistro(v, p.GetGrade() - 1);
    v.Habilitar(u"BtUnidSaida"_s, false);
}

// Decides whether the grade price tab is shown and fills it. It is hidden when the kind is not
// special and the last stock row carries grade "0000". With no stock row the grade is empty, which
// differs from "0000", so the tab is shown. PMostraDados may still hide it afterwards.
void TRegistroCadProd::mostrarPrecoGrade(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const int tipo = tipoGradeRegistro(v);
    const bool especial = tipo == 1;
    const QString gradeEstoque = l.UltimoEstoque ? l.UltimoEstoque->GetCodgrade() : QString();
    if (!especial && gradeEstoque == u"0000") {
        v.Mostrar(u"tbsPrecoGrade"_s, false);
        return;
    }
    v.Mostrar(u"tbsPrecoGrade"_s, true);
    PCopiaPrecosGrade(especial, tipo == 2);
}

// Fills the cost grid for the product in CodProd at the logged branch. Especial is passed on to
// the query, and Composta changes how the description is put together.
void TRegistroCadProd::PCopiaPrecosGrade(bool Especial, bool Composta)
{
    IVisaoCadProd& v = c_.Visao;
    const QString codigo = v.Texto(u"CodProd"_s);
    grades::TGradesProdutoDao subgrades(c_.Conexao);
    QList<TLinhaGradeCadProd> linhas;
    for (const TPrecoGradeRegistro& g :
         TConsultasProdutosRegistro(c_.Conexao).PrecosGrade(codigo, ValoresLogin().FilialLogada, Especial)) {
        TLinhaGradeCadProd linha;
        linha[u"CODGRADE"_s] = g.CodGrade;
        // A composite code holds two subgrades of two characters. "0203" is described by subgrade
        // "02" at level 1 and "03" at level 2, joined by a dash. Other kinds use the description
        // that came with the price.
        linha[u"DESCRICAO"_s] = Composta ? subgrades.DescricaoSubgrade(g.CodGrade.left(2), 1) + u" - "_s
                                               + subgrades.DescricaoSubgrade(g.CodGrade.mid(2, 2), 2)
                                         : g.Descricao;
        linha[u"CUSTO"_s] = textoRealCadProd(g.Custo);
        linha[u"MEDIO"_s] = textoRealCadProd(g.Medio);
        linha[u"GRADE"_s] = textoRealCadProd(g.Grade);
        linhas << linha;
    }
    v.DefinirLinhas(u"GridCustos"_s, linhas);
}

// Shows the product whose stock is written down in place of this one, and decides if its grades
// can be chosen. It uses the kind ticked by mostrarGrades.
void TRegistroCadProd::mostrarDerivado(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    v.DefinirTexto(u"UsaFarmaciaPopular"_s, marcaCadProd(p.GetFarmaciapopular() == u"S"));
    v.DefinirTexto(u"CodProdBaixa"_s, p.GetCodprodbaixa());
    // Run after the code is in its control, and skipped when there is none.
    if (!p.GetCodprodbaixa().isEmpty())
        r_.CodProdBaixaExit2();
    const bool especial = tipoGradeRegistro(v) == 1;
    // The button needs a ticked kind, grades on the screen, an alteration in progress and a
    // product to write down.
    bool habilita = tipoGradeRegistro(v) >= 0 && !r_.GradesProduto().isEmpty() && c_.Estado.Alteracao()
                    && !v.Texto(u"CodProdBaixa"_s).trimmed().isEmpty();
    if (habilita) {
        // Grades on the screen with no grade row in the database are not saved yet. They are
        // marked as altered, and the button stays off.
        if (!FTemProdGrade()) {
            r_.DefinirGradeAlterada();
            habilita = false;
        }
    }
    // Altered grades and the special kind also rule the button out. The altered flag is asked
    // here, after the step above may have set it.
    habilita = habilita && !r_.GradeAlterada() && !especial;
    v.Habilitar(u"btGradeBaixar"_s, habilita);
}

void TRegistroCadProd::mostrarFabricanteFornecedor(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    TConsultasProdutosRegistro consultas(c_.Conexao);
    v.DefinirTexto(u"MostraFabricante"_s, consultas.DescricaoFabricante(v.Texto(u"CodFabric"_s)).value_or(QString()));

    // A name left from the product shown before would belong to another
    // supplier.
    v.DefinirTexto(u"edMostraFornec"_s, QString());
    const QString fornecedor = p.GetPrincipalfornec();
    // When deleting, the supplier is not looked up, so the user gets no warnings about it.
    if (fornecedor.trimmed().isEmpty() || c_.Estado.Exclusao())
        return;
    const auto f = consultas.Fornecedor(fornecedor);
    // The code is cleared along with the warning. As saving takes the supplier from this control,
    // the unknown code is not written back.
    if (!f) {
        TMessageUtil::MostrarAlerta(u"Fornecedor não cadastrado."_s);
        v.DefinirTexto(u"edCodFornec"_s, QString());
        return;
    }
    // A deactivated supplier brings a notice, but its name is shown and the code kept.
    if (f->Ativo.trimmed() != u"S")
        TMessageUtil::MostrarInformacao(u"Fornecedor desativado."_s);
    v.DefinirTexto(u"edMostraFornec"_s, f->Nome);
}

void TRegistroCadProd::mostrarTributos(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    // The code and the id must exist together as a revenue nature. Otherwise the code is blanked,
    // the list gets -1 and the remembered id is 0.
    if (TConsultasProdutosRegistro(c_.Conexao).ExisteNaturezaReceita(p.GetCodNatReceita(), p.GetIdNatReceita())) {
        v.DefinirTexto(u"CodNat"_s, p.GetCodNatReceita());
        v.DefinirTexto(u"cmbNatReceita"_s, QString::number(p.GetIdNatReceita()));
        idNatReceita_ = p.GetIdNatReceita();
    } else {
        v.DefinirTexto(u"CodNat"_s, QString());
        v.DefinirTexto(u"cmbNatReceita"_s, u"-1"_s);
        idNatReceita_ = 0;
    }
    // The key comes from the control filled by mostrarIniciais.
    v.DefinirTexto(u"DescEnquad"_s, FDescricaoEnquadramentoIPI(v.Texto(u"CodEnquad"_s)));
    // On success the lookup rewrites the code and fills its description. If nothing is found, the
    // code stays as the row had it.
    if (!v.Texto(u"CodCEST"_s).trimmed().isEmpty())
        FBuscaCEST(v.Texto(u"CodCEST"_s));
    if (c_.Estado.UsaPortaria790) {
        v.DefinirTexto(u"ItemPortaria790"_s, p.GetItemportaria790());
        v.DefinirTexto(u"ItemPortariaForaUF"_s, p.GetItemportariaforauf());
    }
}

// Fills the exit tax substitution rows. Nothing is written when the installation does not use it,
// and the percentages of an unticked row are not touched.
void TRegistroCadProd::mostrarSTSaida(const Leitura& l)
{
    if (!l.Paracad || !ehSimCadProd(l.Paracad->GetSubstribsaida()))
        return;
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    const bool porRegiao = ehSimCadProd(l.Paracad->GetIcmsporregiao());
    for (std::size_t i = 0; i < std::size(kSTSaidaCadProd); ++i) {
        const TLinhaSTSaidaCadProd& s = kSTSaidaCadProd[i];
        const QString caixa = QString::fromUtf16(s.Caixa);
        // The first row depends on its own flag alone; the others also need ICMS by region. With
        // that parameter off, a stored "S" for region 1 shows as unticked.
        const bool marcada = lerPropCadProd(p, s.Flag).toString() == u"S" && (i == 0 || porRegiao);
        v.DefinirTexto(caixa, marcaCadProd(marcada));
        // This box repeats the first row's tick, so the two must be set together.
        if (i == 0)
            v.DefinirTexto(u"CbxCalcularSTnaSaida"_s, marcaCadProd(marcada));
        if (!marcada)
            continue;
        v.DefinirTexto(QString::fromUtf16(s.Icms), textoRealCadProd(lerPropCadProd(p, s.PropIcms).toDouble()));
        v.DefinirTexto(QString::fromUtf16(s.Base), textoRealCadProd(lerPropCadProd(p, s.PropBase).toDouble()));
        const QString mva = QString::fromUtf16(s.Mva);
        // Base reduction goes with the MVA: where the MVA control is hidden, both are set to 0 and
        // the stored percentages are not shown.
        const bool comMva = v.Visivel(mva);
        v.DefinirTexto(mva, textoRealCadProd(comMva ? lerPropCadProd(p, s.PropMva).toDouble() : 0));
        v.DefinirTexto(QString::fromUtf16(s.Reducao),
                       textoRealCadProd(comMva ? lerPropCadProd(l.DetalheOuVazio(), s.PropReducao).toDouble() : 0));
    }
}

// Shows the diverse regime boxes and, for each regime, the validity and the relief motive. The
// message codes are read from their controls, so mostrarIniciais must have run.
void TRegistroCadProd::mostrarIcms(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    LeTipoDiversos(p.GetTipodiversos());
    for (const TRegimeIcmsCadProd& r : kRegimesCadProd) {
        v.DefinirTexto(QString::fromUtf16(r.Validade), FValidadeMensagem(v.Texto(QString::fromUtf16(r.Mensagem))));
        v.DefinirTexto(QString::fromUtf16(r.Motivo), QString::number(lerPropCadProd(p, r.PropriedadeMotivo).toInt()));
    }
}

// The list type is stored as text and used as a position, so " 2" selects 2. Text that is not a
// number selects the first option.
void TRegistroCadProd::mostrarComplementos(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    bool ok = false;
    const int lista = l.Produto->GetTipolista().trimmed().toInt(&ok);
    v.DefinirIndice(u"rgTipoLista"_s, ok ? lista : 0);
}

// Shows prices, margins and promotion from one source: the branch's price row when prices are kept
// by branch, otherwise the product. Later steps read these controls back for the converted label
// price and the shop price.
void TRegistroCadProd::mostrarPrecos(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    const TProduto& p = *l.Produto;
    const bool porFilial = l.Parafat && ehSimCadProd(l.Parafat->GetPrecoporfilial());
    TPrecofilial semLinha;
    std::unique_ptr<TPrecofilial> filial;
    if (porFilial) {
        filial = TPrecofilialDaoImpl(c_.Conexao).RetornaPrecofilial(ValoresLogin().FilialLogada, p.GetCodprod());
        // A branch without a price row shows an empty row's values and does not fall back to the
        // product's general prices.
        if (!filial)
            filial = std::make_unique<TPrecofilial>();
    }
    // Hides the choice of source from the lines below. Names passed here must be properties of
    // both models.
    const auto valor = [&](const char* Nome) {
        return porFilial ? lerPropCadProd(*filial, Nome) : lerPropCadProd(p, Nome);
    };

    for (int i = 0; i < 4; ++i) {
        v.DefinirTexto(QString::fromUtf16(kDescricoesPrecoCadProd[i]),
                       valor(kPropDescricoesPrecoCadProd[i]).toString());
        v.DefinirTexto(QString::fromUtf16(kPrecosCadProd[i]),
                       textoRealCadProd(valor(kPropPrecosCadProd[i]).toDouble()));
    }
    // The same four controls hold profits or markups, depending on the mode of the screen.
    if (!r_.ModoMarkup()) {
        for (int i = 0; i < 4; ++i)
            v.DefinirTexto(QString::fromUtf16(kLucrosCadProd[i]),
                           textoRealCadProd(valor(kPropLucrosCadProd[i]).toDouble()));
    } else {
        for (int i = 0; i < 4; ++i)
            v.DefinirTexto(QString::fromUtf16(kLucrosCadProd[i]),
                           textoRealCadProd(valor(kPropMarkupsCadProd[i]).toDouble()));
        // Stores the product's own markups and prices before PMostraMarkupGrupo may overwrite the
        // margin controls with the group's. Moved below that call, it would store the group's
        // values.
        PGuardaValoresMarkup();
        const QString grupo = v.Texto(u"CodGrupo"_s);
        // True when the margins are the product's own, or when there is no group to take them
        // from. The blank test comes first and saves the lookups.
        const bool alterado = grupo.trimmed().isEmpty() || !FUsaMarkupGrupo();
        r_.DefinirMarkupAlterado(alterado);
        if (!alterado) {
            v.Mostrar(u"lblMarkup"_s, true);
            PMostraMarkupGrupo(grupo);
        }
    }
    v.DefinirTexto(u"PrecoPromocional"_s, textoRealCadProd(valor("Precopromo").toDouble()));
    v.DefinirTexto(u"DataIniPromocao"_s, textoDataPromocaoCadProd(valor("Datainipromo").toDateTime()));
    v.DefinirTexto(u"DataFimPromocao"_s, textoDataPromocaoCadProd(valor("Datafimpromo").toDateTime()));

    // The dollar controls appear only when the dollar's currency code is "02" in the parameters.
    // PPreencheProduto makes the same test before saving them.
    const bool dolar = l.Paracad && l.Paracad->GetCodmoedadolar() == u"02";
    for (const QString& c : {u"PrecoDolar"_s, u"CustoDolar"_s}) {
        v.Mostrar(c, dolar);
        v.Habilitar(c, dolar);
    }
    v.Habilitar(u"lbLPrecoDolar"_s, dolar);
    v.Habilitar(u"lblCustoDolar"_s, dolar);
    if (dolar) {
        v.DefinirTexto(u"PrecoDolar"_s, textoRealCadProd(p.GetPrecodolar()));
        v.DefinirTexto(u"CustoDolar"_s, textoRealCadProd(p.GetCustodolar()));
    }
    // Stored as a fraction and shown as a percentage: 0.05 shows 5. PPreencheProduto divides by
    // 100 again.
    v.DefinirTexto(u"CustoOperc"_s, textoRealCadProd(p.GetCustooperc() * 100));
}

// Shows up to three entries of the product at the logged branch, one per group of controls. The
// groups are cleared first, so with a single entry the other two do not keep those of the previous
// product.
void TRegistroCadProd::mostrarUltimasEntradas(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    PLimpaUltimasEntradas();
    TConsultasProdutosRegistro consultas(c_.Conexao);
    const QList<TEntradaProdutoRegistro> entradas =
        consultas.UltimasEntradas(l.Produto->GetCodprod(), ValoresLogin().FilialLogada);
    if (entradas.isEmpty())
        return;
    const bool exibeCusto = l.Paracad && l.Paracad->GetExibePrecoCustoUltimasEntradas();
    const bool comIpi = l.Paracad && ehSimCadProd(l.Paracad->GetDadosestatisticosipinfent());
    // The captions of the three groups change together, including groups that get no entry.
    for (const TGrupoEntradaCadProd& g : kEntradasCadProd)
        v.DefinirTexto(QString::fromUtf16(g.Rotulo), exibeCusto ? u"Preço custo"_s : u"Preço unitário"_s);
    for (qsizetype i = 0; i < entradas.size() && i < 3; ++i) {
        const TEntradaProdutoRegistro& en = entradas.at(i);
        const TGrupoEntradaCadProd& g = kEntradasCadProd[i];
        double preco = en.Preco;
        // An entry without a cost price shows its plain price instead. When costs are shown, the
        // IPI option below is not considered.
        if (exibeCusto)
            preco = en.PrecoCusto > 0 ? en.PrecoCusto : en.Preco;
        else if (comIpi)
            preco = en.AliqIpi > 0 ? en.Preco * (en.AliqIpi / 100 + 1) : en.Preco + l.Produto->GetValoripi();
        v.DefinirTexto(QString::fromUtf16(g.Preco), textoRealCadProd(preco));
        v.DefinirTexto(QString::fromUtf16(g.Data), en.DtEntrada.isValid() ? formatoBR::data(en.DtEntrada.date())
                                                                          : QString());
        v.DefinirTexto(QString::fromUtf16(g.Quant), textoRealCadProd(en.Quantidade));
        v.DefinirTexto(QString::fromUtf16(g.QuantSaida), textoRealCadProd(en.QuantUnidSaida));
        v.DefinirTexto(QString::fromUtf16(g.Nota), en.NumeroNfOriginal);
        v.DefinirTexto(QString::fromUtf16(g.Fornec), en.CodFornec);
        v.DefinirTexto(QString::fromUtf16(g.Empresa), en.CodEmpresa);
        v.DefinirTexto(QString::fromUtf16(g.Unidade), en.UnidadeEnt);
        v.DefinirTexto(QString::fromUtf16(g.PrecoSaida), textoRealCadProd(en.PrecoUnidSaida));
        // A supplier that no longer exists leaves the name blank, with no message.
        const auto f = consultas.Fornecedor(en.CodFornec);
        v.DefinirTexto(QString::fromUtf16(g.Nome), f ? f->Nome : QString());
    }
}

// The list holds descriptions, so the stored type is turned into its description and then looked
// up among the items. An unknown type, or a description not in the list, leaves nothing selected.
void TRegistroCadProd::mostrarDifal(const Leitura& l)
{
    IVisaoCadProd& v = c_.Visao;
    v.DefinirIndice(u"cbxTipoRedBaseDifal"_s, -1);
    if (const auto linha = TEquipReducaoBaseDifalDao(c_.Conexao).Retornar(l.Produto->GetTipoEqpReducaoBaseDifal()))
        v.DefinirIndice(u"cbxTipoRedBaseDifal"_s, v.Itens(u"cbxTipoRedBaseDifal"_s).indexOf(linha->GetDESCRICAO()));
    // Called in both cases, after the selection is final, so that it works on this product's
    // choice.
    r_.cbxTipoRedBaseDifalChange();
}

// ------------------------------------------------------- display routines

QString TRegistroCadProd::FValidadeMensagem(const QString& CodMensagem) const
{
    // Tells until when a tax message is valid. No code, no row or a failed lookup gives the
    // underscores; a row without a valid end date gives an empty text.
    if (CodMensagem.trimmed().isEmpty())
        return kSemValidadeCadProd;
    try {
        const auto fim = TConsultasProdutosRegistro(c_.Conexao).FimValidadeMensagem(FStrZero(CodMensagem, 3));
        if (!fim)
            return kSemValidadeCadProd;
        return fim->isValid() ? formatoBR::data(fim->date()) : QString();
    } catch (const std::exception&) {
        // The error is swallowed on purpose of the fallback: the validity is only information, and
        // one failed lookup should not stop the display of the product.
        return kSemValidadeCadProd;
    }
}

bool TRegistroCadProd::FCarregaPerfisImposto()
{
    const QString codigo = c_.Visao.Texto(u"CodProd"_s).trimmed();
    if (codigo.isEmpty())
        return false;
    // The wait cursor has to be taken off on both ways out, so it is reset in the handler as well
    // as after the search.
    r_.PCursorEspera(true);
    try {
        const auto itens = TPerfilImpostoController::getInstancia()->RetornaItensProduto(codigo, false);
        // The flag is raised only when the product has profile items and the screen reports that
        // it showed them.
        if (itens && itens->Count() > 0 && r_.PMostraPerfisImposto(*itens))
            possuiPerfilImposto_ = true;
    } catch (const std::exception& e) {
        r_.PCursorEspera(false);
        // The tabs are put in order even after a failure, before the error goes on to the caller
        // with a prefix saying what was being read.
        PVisibilidadeAbasICMS(false);
        throw Exception(u"Falha buscar os dados do item do Perfil de Imposto. "_s + MensagemDe(e));
    }
    r_.PCursorEspera(false);
    // Comes after the items are on the screen, because the visibility also depends on whether a
    // profile is shown there.
    PVisibilidadeAbasICMS(false);
    return possuiPerfilImposto_;
}

// Shows or hides the tabs for taxes entered directly on the product. They give way when a tax
// profile governs it: when profiles are mandatory, when one is on the screen, or when the database
// has one. Manter as true skips the database check.
void TRegistroCadProd::PVisibilidadeAbasICMS(bool Manter)
{
    IVisaoCadProd& v = c_.Visao;
    TParametrosBO* parametros = TParametrosBO::getInstancia(c_.Conexao);
    const auto config = parametros->RetornaPerfilImpostoConfig();
    bool perfilado = (config && config->GetObrigaPerfilImposto()) || r_.FTemPerfilImpostoNaTela();
    if (!perfilado && !Manter) {
        const QString codigo = v.Texto(u"CodProd"_s);
        perfilado = !codigo.trimmed().isEmpty() && TPerfilImpostoController::getInstancia()->ProdutoTemPerfil(codigo);
    }
    // With a profile the tax figures come from it, so the three tabs are hidden and the IPI edits
    // disabled.
    if (perfilado) {
        for (const QString& aba : {u"ICMSIPI"_s, u"SubstTribut"_s, u"SubstTributPorUF"_s})
            v.Mostrar(aba, false);
        for (const QString& c : {u"LabelIPI"_s, u"AliqIPI"_s, u"lbValorIPI"_s, u"ValorIPI"_s})
            v.Habilitar(c, false);
        return;
    }
    v.Mostrar(u"ICMSIPI"_s, true);
    const auto paracad = parametros->RetornaParacad();
    if (paracad && ehSimCadProd(paracad->GetSubstribsaida())) {
        // The per-state parameter picks which of the two substitution tabs is shown.
        if (r_.FUsaSTNaSaidaPorUF())
            v.Mostrar(u"SubstTributPorUF"_s, true);
        else
            v.Mostrar(u"SubstTribut"_s, true);
    }
}

// Looks up a CEST code and shows it with its description. Returns false both when it is not found
// and when the lookup fails, but only a failure shows a warning; in either case the controls are
// not changed.
bool TRegistroCadProd::FBuscaCEST(const QString& Codigo)
{
    try {
        const auto cest = TCodcestDao(c_.Conexao).Busca(Codigo);
        if (!cest)
            return false;
        c_.Visao.DefinirTexto(u"CodCEST"_s, cest->GetCodigo());
        c_.Visao.DefinirTexto(u"DescCEST"_s, cest->GetDescricao());
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Falha ao buscar Código CEST: \r"_s + MensagemDe(e));
        return false;
    }
}

// Hands the product's sale units to the screen. With prices kept by branch they are asked for the
// logged branch, otherwise with no company. An error reaches the caller as a new exception that
// names the original class.
void TRegistroCadProd::PCarregaUnidadesVenda(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return;
    try {
        const auto parafat = TParametrosBO::getInstancia(c_.Conexao)->RetornaParafat();
        const QString empresa =
            parafat && ehSimCadProd(parafat->GetPrecoporfilial()) ? ValoresLogin().FilialLogada : QString();
        r_.DefinirUnidadesVenda(TProdunidDao(c_.Conexao).RetornaProdunidsFilial(CodProd, empresa));
    } catch (const std::exception& e) {
        throw Exception(mensagemComClasseCadProd(e));
    }
}

// Hands over margins, prices and cost as they stand in the controls, so they must be shown first.
// The margin controls are expected to hold markups at this point, which is why mostrarPrecos calls
// this only in markup mode.
void TRegistroCadProd::PGuardaValoresMarkup()
{
    const IVisaoCadProd& v = c_.Visao;
    std::array<double, 4> margens{}, precos{};
    for (int i = 0; i < 4; ++i) {
        margens[i] = lerRealCadProd(v.Texto(QString::fromUtf16(kLucrosCadProd[i])));
        precos[i] = lerRealCadProd(v.Texto(QString::fromUtf16(kPrecosCadProd[i])));
    }
    r_.DefinirValoresMarkup(ValoresLogin().FilialLogada, margens, precos, lerRealCadProd(v.Texto(u"PrecoCusto"_s)));
}

// Replaces the four margins on the screen with those of the group and passes the same numbers on.
// If the group does not exist, the margins stay and the label announcing group markups is hidden
// again.
void TRegistroCadProd::PMostraMarkupGrupo(const QString& CodGrupo)
{
    if (CodGrupo.trimmed().isEmpty())
        return;
    IVisaoCadProd& v = c_.Visao;
    try {
        const auto grupo = TGruprodDao(c_.Conexao).RetornaGruprod(FStrZero(CodGrupo, 3));
        if (!grupo) {
            v.Mostrar(u"lblMarkup"_s, false);
            return;
        }
        const std::array<double, 4> markups{grupo->GetMarkuppreco1(), grupo->GetMarkuppreco2(),
                                            grupo->GetMarkuppreco3(), grupo->GetMarkuppreco4()};
        for (int i = 0; i < 4; ++i)
            v.DefinirTexto(QString::fromUtf16(kLucrosCadProd[i]), textoRealCadProd(markups[i]));
        r_.DefinirMarkupsGrupo(markups);
    } catch (const std::exception& e) {
        throw Exception(mensagemComClasseCadProd(e));
    }
}

// Decides whether the group's markups apply. A product with markups of its own at the logged
// branch gives false. Otherwise the group's four are added up: 0, 0, 5 and 0 give true, four zeros
// give false. A missing group gives true, and PMostraMarkupGrupo then deals with its absence.
bool TRegistroCadProd::FUsaMarkupGrupo()
{
    try {
        const QString codigo = c_.Visao.Texto(u"CodProd"_s);
        if (TMarkupBO::getInstancia()->PossuiMarkup(codigo, ValoresLogin().FilialLogada))
            return false;
        const auto grupo = TGruprodDao(c_.Conexao).RetornaGruprod(c_.Visao.Texto(u"CodGrupo"_s));
        if (!grupo)
            return true;
        return grupo->GetMarkuppreco1() + grupo->GetMarkuppreco2() + grupo->GetMarkuppreco3()
                   + grupo->GetMarkuppreco4()
               > 0;
    } catch (const std::exception& e) {
        throw Exception(mensagemComClasseCadProd(e));
    }
}

double TRegistroCadProd::FQuantidadeAEntregar(const QString& CodProd) const
{
    return TConsultasProdutosRegistro(c_.Conexao).QuantidadeAEntregar(ValoresLogin().FilialLogada, CodProd);
}

// An empty code returns an empty description without a query.
QString TRegistroCadProd::FDescricaoEnquadramentoIPI(const QString& Codigo) const
{
    if (Codigo.isEmpty())
        return {};
    return TConsultasProdutosRegistro(c_.Conexao).DescricaoEnquadramentoIPI(Codigo);
}

// Puts numbers back to "0" and texts to blank, as a control without an entry should look. The
// captions are not changed.
void TRegistroCadProd::PLimpaUltimasEntradas()
{
    IVisaoCadProd& v = c_.Visao;
    for (const TGrupoEntradaCadProd& g : kEntradasCadProd) {
        for (const char16_t* n : {g.Preco, g.Quant, g.QuantSaida, g.PrecoSaida})
            v.DefinirTexto(QString::fromUtf16(n), u"0"_s);
        for (const char16_t* n : {g.Data, g.Nota, g.Fornec, g.Empresa, g.Unidade, g.Nome})
            v.DefinirTexto(QString::fromUtf16(n), QString());
    }
}

// The column holds the digits of the ticked boxes in one text, so "135" ticks ChbME, ChbMPR and
// ChbPR. Boxes whose digit is absent are unticked.
void TRegistroCadProd::LeTipoDiversos(const QString& TipoDiversos)
{
    for (const auto& [caixa, digito] : kTiposDiversosCadProd)
        c_.Visao.DefinirTexto(QString::fromUtf16(caixa), marcaCadProd(TipoDiversos.contains(QChar(digito))));
}

// Asks the database and not the screen, where grades may be listed before they are saved. A null
// result is what stands for no rows.
bool TRegistroCadProd::FTemProdGrade() const
{
    const QString codigo = c_.Visao.Texto(u"CodProd"_s).trimmed();
    return !codigo.isEmpty() && grades::TProdgradeDaoImpl(c_.Conexao).RetornaGradesProduto(codigo) != nullptr;
}

// Forgets what was read from the last product. The controls are not touched.
void TRegistroCadProd::PLimpaEstado()
{
    descricaoLida_.clear();
    custoLido_ = 0;
    idNatReceita_ = 0;
    codGradeEstoque_.clear();
    gradesBaixar_.Limpa();
    tributIcmsEmpresa_.reset();
}

// ------------------------------------------------------- controls -> rows

void TRegistroCadProd::PPreencheProduto(TProduto& Produto) const
{
    // Fills the row passed in. Columns that are not assigned below, or whose condition is not met,
    // keep the value the row arrived with, so an alteration should pass the row as it was read.
    const IVisaoCadProd& v = c_.Visao;
    for (const TColunaCadProd& c : kColunasProdutoCadProd)
        gravarColunaCadProd(v, Produto, c);

    // Opposite of the exchange in mostrarIniciais: T goes back to R and P to V.
    QString tipo = v.Texto(u"TipoProd"_s);
    if (tipo == u"T")
        tipo = u"R"_s;
    else if (tipo == u"P")
        tipo = u"V"_s;
    Produto.SetTipoprod(tipo);
    Produto.SetReferencia(v.Texto(u"Referencia"_s));
    Produto.SetReffabricante(v.Texto(u"RefFabricante"_s));
    Produto.SetCodsubgrupo(v.Texto(u"CodSubGrupo"_s));
    Produto.SetCodprodbaixa(v.Texto(u"CodProdBaixa"_s));
    Produto.SetCodNatReceita(v.Texto(u"CodNat"_s));
    Produto.SetCodvolume(v.Texto(u"CodVolume"_s));
    // The screen shows a percentage and the column stores a fraction, so 5 is saved as 0.05.
    Produto.SetCustooperc(lerRealCadProd(v.Texto(u"CustoOperc"_s)) / 100);

    const int grade = tipoGradeRegistro(v);
    // The row counts kinds from 1: the third box, "NNS", is saved as 3 and no tick as 0.
    Produto.SetGrade(grade >= 0 && grade <= 2 ? grade + 1 : 0);
    // An index of -1, nothing selected, is saved as 0. The packaging material below follows the
    // same rule.
    Produto.SetTipolista(QString::number(std::max(0, v.Indice(u"rgTipoLista"_s))));
    const int embalagem = v.Indice(u"cbxTipoMatEmbalagem"_s);
    Produto.SetTipomateremba(std::max(0, embalagem));
    // The brand frame's code: 0 for none or for a code that is no number.
    Produto.SetId_Marca(v.Texto(u"edtCodMarca"_s).trimmed().toInt());

    // Digits are joined in the table's order, so ChbME and ChbPR give "15", which LeTipoDiversos
    // can split again.
    QString diversos;
    for (const auto& [caixa, digito] : kTiposDiversosCadProd)
        if (v.Texto(QString::fromUtf16(caixa)) == u"S")
            diversos += QChar(digito);
    Produto.SetTipodiversos(diversos);

    for (const TRegimeIcmsCadProd& r : kRegimesCadProd) {
        // A blank motive is stored as 0, the value it is shown with when there is none.
        const QString chave = v.Texto(QString::fromUtf16(r.Motivo)).trimmed();
        gravarPropCadProd(Produto, r.PropriedadeMotivo, chave.isEmpty() ? 0 : chave.toInt());
    }
    // The CFOPs are shown under this same condition. Without it the controls may not hold this
    // product's values, so the row is left alone.
    if (const auto paranf = TParametrosBO::getInstancia(c_.Conexao)->RetornaParanf();
        paranf && ehSimCadProd(paranf->GetImportacfoporcpdv())) {
        Produto.SetCfopdentrouf(v.Texto(u"CFOPDentroUF"_s));
        Produto.SetCfopforauf(v.Texto(u"CFOPForaUF"_s));
    }
    if (const auto paracad = TParametrosBO::getInstancia(c_.Conexao)->RetornaParacad()) {
        // Same currency test as in mostrarPrecos, so dollar values are saved only where they were
        // shown.
        if (paracad->GetCodmoedadolar() == u"02") {
            Produto.SetPrecodolar(lerRealCadProd(v.Texto(u"PrecoDolar"_s)));
            Produto.SetCustodolar(lerRealCadProd(v.Texto(u"CustoDolar"_s)));
        }
        if (ehSimCadProd(paracad->GetHabilitaecommerce()))
            Produto.SetImportaprodecom(v.Texto(u"chkIntegraProdEcom"_s) == u"S" ? 1 : 0);
    }
    Produto.SetCodigomapa(v.Texto(u"CodigoMAPA"_s));
    Produto.SetCodigoembalagem(v.Texto(u"CodigoEmbalagem"_s));

    // How the product leaves the shop; as it was when none is ticked.
    if (v.Texto(u"rdbEntrega"_s) == u"S")
        Produto.SetTipoentrega(u"E"_s);
    else if (v.Texto(u"rdbRetirada"_s) == u"S")
        Produto.SetTipoentrega(u"R"_s);
    else if (v.Texto(u"rdbBaixaAutomatica"_s) == u"S")
        Produto.SetTipoentrega(u"B"_s);
    // Series and lots only where the installation controls them.
    const auto parafat = TParametrosBO::getInstancia(c_.Conexao)->RetornaParafat();
    // Zero price acceptance and the operation charge go with series control: with it off, none of
    // the three is changed in the row.
    if (parafat && ehSimCadProd(parafat->GetControleserie())) {
        Produto.SetControleserie(v.Texto(u"chkControleSerie"_s) == u"S" ? u"S"_s : u"N"_s);
        Produto.SetAceitaprecozero(v.Texto(u"AceitaPrecoZero"_s) == u"S" ? u"S"_s : u"N"_s);
        Produto.SetVlrcobraroper(lerRealCadProd(v.Texto(u"VlrCobrarOper"_s)));
    }
    if (parafat && ehSimCadProd(parafat->GetControlelote()))
        Produto.SetControlelote(v.Texto(u"chkControleLote"_s) == u"S" ? u"S"_s : u"N"_s);
    const auto paracadFarmacia = TParametrosBO::getInstancia(c_.Conexao)->RetornaParacad();
    // Unlike series and lots, this flag is written in every case: with the pharmacy option off it
    // becomes "N", whatever the row held.
    Produto.SetFarmaciapopular(paracadFarmacia && ehSimCadProd(paracadFarmacia->GetControlafarmaciapopular())
                                       && v.Texto(u"UsaFarmaciaPopular"_s) == u"S"
                                   ? u"S"_s
                                   : u"N"_s);
}

// Fills the detail row from the same table used to show it, then adds the base reductions. These
// are written for all the exit rows, including unticked ones, with whatever their controls hold.
void TRegistroCadProd::PPreencheProdutoDetalhe(TProdutodetalhe& Detalhe) const
{
    for (const TColunaCadProd& c : kColunasDetalheCadProd)
        gravarColunaCadProd(c_.Visao, Detalhe, c);
    for (const TLinhaSTSaidaCadProd& s : kSTSaidaCadProd)
        gravarPropCadProd(Detalhe, s.PropReducao, lerRealCadProd(c_.Visao.Texto(QString::fromUtf16(s.Reducao))));
}

// Writes the limits and prices into one stock row. The stock and blocked quantities are left out,
// because the screen shows them as sums over the rows and they could not be put back into a single
// one.
void TRegistroCadProd::PPreencheEstoqueFilial(TCompprod& Estoque) const
{
    const IVisaoCadProd& v = c_.Visao;
    Estoque.SetEstminimo(lerRealCadProd(v.Texto(u"EstMinimo"_s)));
    Estoque.SetEstmaximo(lerRealCadProd(v.Texto(u"EstMaximo"_s)));
    Estoque.SetDiasEstMinimo(lerRealCadProd(v.Texto(u"DiasEstMinimo"_s)));
    Estoque.SetDiasEstMaximo(lerRealCadProd(v.Texto(u"DiasEstMaximo"_s)));
    Estoque.SetPrecocusto(lerRealCadProd(v.Texto(u"PrecoCusto"_s)));
    Estoque.SetPrecomedio(lerRealCadProd(v.Texto(u"PrecoMedio"_s)));
}
