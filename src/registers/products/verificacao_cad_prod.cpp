/*
 * Decides whether a product record on screen may be saved, by running a long chain of checks that
 * stops at the first refusal. FValidaCampos is the entry point: it resets the per-confirmation
 * state and hands over to cadeia, which reads control text through the view and alternates its own
 * checks with those of the routines, prices and grades objects it was given. A check that refuses
 * tells the user, usually brings up the tab and field concerned, and returns false. Milder
 * findings are gathered in inconsistencias_ instead and put to the user as one question near the
 * end. Several checks also write the screen, padding codes with zeros or clearing invalid ones, so
 * later steps depend on earlier ones having run.
 */
#include "registers/products/verificacao_cad_prod.h"

#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/perfilimposto_config.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "registers/products/consultas_produtos_verificacao.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/visao_cad_prod.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kVerifDadosIniciais = u"DadosIniciais"_s;
const QString kVerifTributarios = u"DadosTributarios"_s;
const QString kVerifComplementos = u"TabComplementos"_s;
const QString kVerifPrecos = u"Precos"_s;
const QString kVerifTela = u"PRODUTO"_s;
// Slack at both ends of the percentage range, so that rounding noise does not refuse a limit
// value: 100.000005 still passes, 100.0001 does not.
constexpr double kVerifTolerancia = 0.00001;

// A percentage within 0 and 100, allowing the usual tolerance.
bool verifPercentualValido(double Valor)
{
    return Valor >= -kVerifTolerancia && Valor <= 100 + kVerifTolerancia;
}

// Pads on the left with zeros and never shortens: "4" with size 2 gives "04", while a text already
// longer than the size comes back whole. A blank text becomes all zeros, so callers for whom blank
// has its own meaning test for it before or beside the call.
QString verifZeros(const QString& Texto, int Tamanho)
{
    return Texto.trimmed().rightJustified(Tamanho, u'0');
}

// The rate, base and CST of each ICMS regime, 00 first.
struct VerifRegime {
    const char* aliq;
    const char* base;
    const char* cst;
};
// The position in this table is the regime number. cadeia passes it to FValidaSTSaida, and
// FValidaCST000 relies on entry 0 being the one used without regional ICMS and on entry 5 being
// the second "Diversos" group, so the order must not change.
const VerifRegime kVerifRegimes[] = {
    {"AliqICMSReg00", "BaseICMSReg00", "CodTribut00"},
    {"AliqICMSReg01", "BaseICMSReg01", "CodTribut01"},
    {"AliqICMSReg02", "BaseICMSReg02", "CodTribut02"},
    {"AliqICMSReg03", "BaseICMSReg03", "CodTribut03"},
    {"AliqICMSDiversos", "BaseICMSDiversos", "CodTributDiversos"},
    {"AliqICMSDiversos2", "BaseICMSDiversos2", "CodTributDiversos2"},
};

}  // namespace

TVerificacaoCadProd::TVerificacaoCadProd(TContextoCadProd& Contexto, TPrecosCadProd& Precos, TGradesCadProd& Grades,
                                         IRotinasVerificacaoCadProd& Rotinas)
    : ctx_(Contexto), precos_(Precos), grades_(Grades), rotinas_(Rotinas)
{
}

QString TVerificacaoCadProd::texto(const QString& Controle) const
{
    return ctx_.Visao.Texto(Controle);
}

double TVerificacaoCadProd::numero(const QString& Controle) const
{
    // Blank or unreadable text counts as 0, so callers cannot tell a missing number from a typed
    // zero. The checks that demand a value therefore compare with 0.
    return formatoBR::lerNumero(ctx_.Visao.Texto(Controle).trimmed()).value_or(0.0);
}

bool TVerificacaoCadProd::marcado(const QString& Controle) const
{
    return ctx_.Visao.Texto(Controle) == u"S";
}

bool TVerificacaoCadProd::podeFocar(const QString& Controle) const
{
    // Both conditions are required before focus is moved. Some checks also use this to decide
    // whether a field can be demanded at all.
    return ctx_.Visao.Visivel(Controle) && ctx_.Visao.Habilitado(Controle);
}

// Returns false in all cases, so a check can report and refuse in one return statement. An empty
// Aba or Foco skips that step.
bool TVerificacaoCadProd::recusa(const QString& Mensagem, const QString& Aba, const QString& Foco, bool Informacao)
{
    if (Informacao)
        TMessageUtil::MostrarInformacao(Mensagem);
    else
        TMessageUtil::MostrarAlerta(Mensagem);
    if (!Aba.isEmpty())
        ctx_.Visao.MostrarAba(Aba);
    // Tested after the tab has been switched, so the visibility that counts is the one the user
    // has with that tab in front.
    if (!Foco.isEmpty() && podeFocar(Foco))
        ctx_.Visao.Focar(Foco);
    return false;
}

// Queues a finding that does not block by itself. The same problem for the same product is kept
// once, even if the recommendation differs, because only the code and the problem text are
// compared.
void TVerificacaoCadProd::adiciona(const QString& Problema, const QString& Recomendacao)
{
    const TInconsistenciaCadProd linha{texto(u"CodProd"_s), texto(u"Descricao"_s).left(100), Problema, Recomendacao};
    for (const TInconsistenciaCadProd& l : inconsistencias_) {
        if (l.Codigo == linha.Codigo && l.Problema == linha.Problema)
            return;
    }
    inconsistencias_ << linha;
}

bool TVerificacaoCadProd::FValidaCampos()
{
    ctx_.Visao.Focar(u"BtOk"_s);
    // Reset here so that the warning about ST on output can appear once in each confirmation,
    // however many regimes trigger it.
    avisouSTSaida_ = false;
    // However the chain ends (also by an error), the list starts empty at
    // the next confirmation and the grade dialog counts as not opened.
    struct Fim {
        TVerificacaoCadProd& v;
        ~Fim()
        {
            v.inconsistencias_.clear();
            v.grades_.FimConfirmacao();
        }
    } fim{*this};
    // The result is computed before fim is destroyed, so the list is still filled when cadeia asks
    // the user about it and is emptied only afterwards.
    return cadeia();
}

// Runs the checks in a fixed order and returns true only if the end is reached. Conditions joined
// by || stop at the first failure, so the user gets the message of the earliest failed check and
// the later ones do not run. Moving a check changes which message comes first and which screen
// values it sees.
bool TVerificacaoCadProd::cadeia()
{
    IVisaoCadProd& v = ctx_.Visao;
    TEstadoCadProd& e = ctx_.Estado;
    auto parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    TConsultasProdutosVerificacao consultas(ctx_.Conexao);

    if (!rotinas_.FCSTObrigatorioAliquota())
        return false;
    const bool csosn0500 = !rotinas_.FSemCSOSN0500();
    // Read once and reused further down: the CST 060 findings, the PIS/COFINS block and the ICMS
    // rate warning apply only to products without a linked tax profile.
    const bool semPerfil = !rotinas_.PossuiPerfilVinculado();
    const bool semSt = !marcado(u"SubsTrib"_s);
    const bool semCest = texto(u"CodCEST"_s).trimmed().isEmpty();
    // CST 060 without the ST mark or without CEST is only noted, not refused. Both findings can be
    // added for the same product, and the decision is left to the question near the end of the
    // chain.
    if (texto(u"CodTribut00"_s).trimmed() == u"060" && semPerfil) {
        if (semSt)
            adiciona(u"Foi informado o código tributário 060, mas não foi marcado o parâmetro 'ICMS ST (Entrada)'."_s,
                     u"Para CST 060, recomenda-se marcar ICMS ST (Entrada)"_s);
        if (semCest)
            adiciona(u"Foi informado o código tributário 060, mas não foi informado um Código Especificador de "
                     u"Substituição Tributária (CEST)."_s,
                     u"Para CST 060, recomenda-se preencher CEST"_s);
    }
    // Unlike the CST 060 case this does not depend on semPerfil, because the CSOSN may come from
    // the tax profile as well as from the product.
    if (csosn0500) {
        if (semSt)
            adiciona(u"Foi informado um CSOSN 0500 para o produto ou no perfil de imposto, mas não foi marcado o "
                     u"parâmetro 'ICMS ST (Entrada)'."_s,
                     u"Para CSOSN 0500, recomenda-se marcar ICMS ST (Entrada)"_s);
        if (semCest)
            adiciona(u"Foi informado um CSOSN 0500 para o produto ou no perfil de imposto, mas não foi informado um "
                     u"Código Especificador de Substituição Tributária (CEST)."_s,
                     u"Para CSOSN 0500, recomenda-se preencher CEST"_s);
    }
    // Walks the six entries of kVerifRegimes, passing the index along so that FValidaSTSaida knows
    // which group of ST fields belongs to the CST.
    for (int regime = 0; regime < 6; ++regime) {
        if (!FValidaSTSaida(texto(QLatin1String(kVerifRegimes[regime].cst)), regime))
            return false;
    }
    if (!rotinas_.FValidaReducaoBaseST(-1) || !rotinas_.FValidaNatReceita() || !rotinas_.CodProdExit2())
        return false;
    // For a deletion the chain ends here with false, so the checks below concern only the other
    // states.
    if (e.Exclusao())
        return false;

    if (texto(u"TipoProd"_s).trimmed().isEmpty())
        return recusa(u"Indicador de produção não pode ficar em branco."_s, kVerifDadosIniciais, u"TipoProd"_s);
    if (!texto(u"TipoProduto"_s).trimmed().isEmpty()) {
        const QString tipo = verifZeros(texto(u"TipoProduto"_s), 2);
        // The padded code is written back before the lookup, so screen and query agree: a typed
        // "4" is shown and searched as "04". If it is not found the field is cleared, so the
        // rejected code does not stay on screen.
        v.DefinirTexto(u"TipoProduto"_s, tipo);
        if (!consultas.TipoProdutoExiste(tipo)) {
            v.DefinirTexto(u"TipoProduto"_s, QString());
            return recusa(u"Tipo de produto não encontrado."_s, kVerifDadosIniciais, u"TipoProduto"_s);
        }
    }
    // A filled code has either been found above or has already ended the chain, so this catches
    // the field left blank.
    if (texto(u"TipoProduto"_s).trimmed().isEmpty())
        return recusa(u"Tipo de produto não pode ficar em branco."_s, kVerifDadosIniciais, u"TipoProduto"_s);
    if (!rotinas_.TipoProdExit2() || !rotinas_.ReferenciaExit2() || !rotinas_.RefFabricanteExit2()
        || !rotinas_.CodGrupoExit2() || !rotinas_.CodSubGrupoExit2())
        return false;
    // A blank subgroup is refused only where the configuration marks SUBGRUPO as mandatory for
    // this screen. The query is spared when the field is filled.
    if (texto(u"CodSubGrupo"_s).trimmed().isEmpty() && consultas.CampoObrigatorio(kVerifTela, u"SUBGRUPO"_s))
        return recusa(u"Código de subgrupo não pode ficar em branco."_s, kVerifDadosIniciais, u"CodSubGrupo"_s);
    if (!rotinas_.ValidaMarca() || !rotinas_.FValidaFamilia() || !rotinas_.DescricaoExit2())
        return false;
    rotinas_.PLimpaDescricao();
    if (!rotinas_.UnidadeEntExit2())
        return false;
    if (texto(u"UnidadeSaida"_s).trimmed().size() < 2)
        return recusa(u"Unidade de Saída deve possuir 2 (dois) ou mais caracteres para filiais que utilizam "
                      u"sistema de ECF."_s,
                      kVerifDadosIniciais, u"UnidadeSaida"_s);
    if (!rotinas_.UnidadeSaidaExit2() || !rotinas_.CodClasFisExit2())
        return false;

    const bool listaAberta = rotinas_.ListaPerfisAberta();
    // The number of linked profiles is taken only from an open list. With the list closed it stays
    // 0, and that 0 means "not counted" rather than "none".
    const int perfis = listaAberta ? rotinas_.QuantidadePerfisVinculados() : 0;
    // A product follows the profile path if the parameters demand a profile or if at least one is
    // linked. On that path the CST, tax code and message checks of the else branch are skipped.
    const bool usaPerfil = parametros->RetornaPerfilImpostoConfig()->GetObrigaPerfilImposto() || perfis > 0;
    if (usaPerfil) {
        // The open list is tested again because only then is a count of 0 proof that no profile is
        // linked. A mandatory profile with the list closed passes this point.
        if (listaAberta && perfis == 0) {
            // The outer tab is brought up before the inner one. recusa takes a single tab, so both
            // are shown here and it receives an empty one.
            v.MostrarAba(kVerifTributarios);
            v.MostrarAba(u"tabPerfilImposto"_s);
            return recusa(u"O sistema está configurado para utilizar o perfil de imposto, \rporém este produto não "
                          u"tem vínculo com nenhum perfil de imposto."_s,
                          {}, u"edtCodPerfilImposto"_s);
        }
    } else if (!FValidaCST000() || !rotinas_.CTExit2() || !rotinas_.CT1Exit2() || !rotinas_.CT2Exit2()
               || !rotinas_.Mensagem00Exit2() || !rotinas_.Mensagem01Exit2() || !rotinas_.Mensagem02Exit2()
               || !rotinas_.Mensagem03Exit2() || !rotinas_.MensagemDiversosExit2()
               || !rotinas_.MensagemDiversos2Exit2()) {
        return false;
    }

    if (!FValidaMisturaGLP() || !FValidaPercBiodiesel() || !FValidaFabricanteFornecedor()
        || !precos_.FValidaPrecoCusto() || !precos_.PrecoExit2() || !precos_.Preco2Exit2() || !precos_.Preco3Exit2()
        || !precos_.Preco4Exit2() || !FValidaCEST() || !FValidaCFPS() || !FValidaCodigoTributacao()
        || !FValidaEnquadramentoIPI())
        return false;
    const bool servico = texto(u"TipoProd"_s).trimmed() == u"S";
    if (servico) {
        if (!FFaltaNBS())
            return false;
        // Where NFS-e is in use a service must have an activity. Otherwise its service type is
        // checked instead.
        if (rotinas_.FUtilizaNFSe() ? !FValidaAtividadeNFSeServico() : !rotinas_.FValidaTipoServico())
            return false;
    }
    if (!FValidaAtividadeNFSeProduto() || !FValidaAtividadeNFSeServico())
        return false;
    if (!rotinas_.FValidaFatorConversao() || !rotinas_.MultDivideExit2() || !rotinas_.FatorConvBaixaExit2()
        || !rotinas_.MultDivBaixaExit2() || !rotinas_.CodProdBaixaExit2())
        return false;
    // Exactly one of the two location checks runs: the stock location code where local stock is
    // used, the plain location field otherwise.
    if (rotinas_.FUsaEstoqueLocal() ? !rotinas_.CodLocalExit2() : !FValidaLocalizacao())
        return false;
    if (!rotinas_.ControleSerieExit2() || !rotinas_.ControleLoteExit2() || !rotinas_.FValidaGenero()
        || !rotinas_.FValidaCSOSN())
        return false;
    if (!precos_.FValidaPrecoMaxVenda() || !FValidaCodigoMAPA() || !FValidaCodigoEmbalagem()
        || !FValidaRegistroANVISA() || !FValidaIsencaoANVISA() || !FValidaPercDiferimento()
        || !FValidaMvaNaoContribuinte())
        return false;

    if (semPerfil) {
        const bool entradas = !texto(u"CstPisEnt"_s).trimmed().isEmpty() || !texto(u"AliqPisEnt"_s).trimmed().isEmpty()
                              || !texto(u"CstCofinsEnt"_s).trimmed().isEmpty()
                              || !texto(u"AliqCofinsEnt"_s).trimmed().isEmpty();
        // One filled entry field out of the four (CST or rate, PIS or COFINS) is enough to require
        // the whole PIS/COFINS check. With all four blank this block asks for nothing, not even
        // the revenue nature.
        if (entradas) {
            if (!rotinas_.CstPisCofinsExit2())
                return false;
            v.MostrarAba(kVerifTributarios);
            v.MostrarAba(u"DadosPrinc"_s);
            if (!rotinas_.FValidaParesPisCofins())
                return false;
            static const QString naoTributados = u"04/05/06/07/08/09"_s;
            // The search below looks for a piece of text inside the list, so the code must have
            // two digits first. A bare "0" would match inside "04", whereas its padded form "00"
            // is not in the list; "6" becomes "06" and is found.
            const QString pis = verifZeros(texto(u"CstPis"_s), 2);
            const QString cofins = verifZeros(texto(u"CstCofins"_s), 2);
            const bool naoTributado = (!texto(u"CstPis"_s).trimmed().isEmpty() && naoTributados.contains(pis))
                                      || (!texto(u"CstCofins"_s).trimmed().isEmpty() && naoTributados.contains(cofins));
            // The revenue nature is demanded only if the user can fill it in and at least one of
            // the two CSTs is non-taxed. With PIS "06" and COFINS "01" it is still required.
            if (v.Habilitado(u"CodNat"_s) && texto(u"CodNat"_s).trimmed().isEmpty() && naoTributado) {
                v.MostrarAba(u"DadosPrinc"_s);
                return recusa(u"Produtos que utilizam CSTs PIS/COFINS 04, 05, 06, 07, 08 e 09 se enquadram como não "
                              u"tributados, \rportanto necessitam de natureza da receita para justificar a ausência "
                              u"do imposto no Sped Contribuições. \rÉ necessário informá-la no cadastro de produto. Em "
                              u"caso de dúvidas, procure a contabilidade."_s,
                              kVerifTributarios, u"CodNat"_s);
            }
        }
    }
    // Manufacturer and supplier are optional at this point, so their routines run only for a
    // filled code. Whether blank is acceptable was settled by FValidaFabricanteFornecedor.
    if (!texto(u"CodFabric"_s).trimmed().isEmpty() && !rotinas_.CodFabricExit2())
        return false;
    if (!texto(u"edCodFornec"_s).trimmed().isEmpty() && !rotinas_.ValidaFornecedor())
        return false;
    const auto paracad = parametros->RetornaParacad();
    if (paracad->GetGravarreceitas() == u"P" && paracad->GetDadosoftalmologicoscli() == u"S"
        && !rotinas_.FValidaGradesBaixar())
        return false;

    const bool controleGrade = parametros->RetornaParafat()->GetControlegrade() == u"S";
    // A service cannot control grades. The mark is reset to "NNN" and the chain still ends, so the
    // user sees the change and has to confirm again.
    if (controleGrade && servico && grades_.TipoMarcado() > 0) {
        TMessageUtil::MostrarInformacao(u"Este produto e um serviço e não poderá controlar grade."_s);
        v.DefinirTexto(u"Grade"_s, u"NNN"_s);
        return false;
    }
    // Set only when the chain gets this far, after services with a marked grade have been turned
    // away. It is true when grade control, several sale units and a marked grade type come
    // together.
    gradeMultiplasUnidades_ = controleGrade && rotinas_.PossuiUnidadesVenda() && grades_.TipoMarcado() > 0;

    if (!rotinas_.SegmSubTribExit2() || !rotinas_.SegmentoIcmDiversoExit2() || !rotinas_.SegmentoIcmLucroExit2()
        || !rotinas_.Mensagem00Exit2() || !rotinas_.Mensagem01Exit2() || !rotinas_.Mensagem02Exit2()
        || !rotinas_.Mensagem03Exit2())
        return false;
    if (!precos_.FValidaConversaoEtiqueta() || !precos_.FValidaUnidadeConversao()
        || !precos_.FValidaPeriodoPromocao() || !precos_.FValidaDataIniPromocao()
        || !precos_.FValidaDataFimPromocao() || !precos_.FValidaPrecoPromocional()
        || !precos_.FValidaPercMaxAcrescimo())
        return false;
    if (!rotinas_.FValidaControles(u"GRADE"_s) || !rotinas_.FValidaControles(u"LOTE"_s)
        || !rotinas_.FValidaControles(u"SERIE"_s) || !rotinas_.ControleSerieExit2() || !rotinas_.ControleLoteExit2()
        || !rotinas_.FValidaProdutoBaixarUnidades())
        return false;
    if (!FValidaFornecedorAtivo() || !FValidaCstPisCofinsPar() || !FValidaCodigoEX() || !FValidaCatalogoDigital())
        return false;
    // The default CFOPs are checked only when the parameter is "S", inside the state first. With
    // another value neither field is read here.
    if (parametros->RetornaParanf()->GetImportacfoporcpdv() == u"S"
        && (!FValidaCFOPDentroUF() || !FValidaCFOPForaUF()))
        return false;
    if (!rotinas_.FValidaBaseICMS())
        return false;
    if (!precos_.FValidaPromocionalAcimaPreco())
        return false;
    // Applies the blank-code rule of FValidaEnquadramentoIPI again to the values now on screen,
    // after the routines in between have run.
    if ((numero(u"AliqIPI"_s) > 0 || numero(u"ValorIPI"_s) > 0) && texto(u"CodEnquad"_s).trimmed().isEmpty())
        return recusa(u"O código de enquadramento é obrigatório para produtos que possuam IPI."_s, u"ICMSIPI"_s,
                      u"CodEnquad"_s);
    if (v.Habilitado(u"Grade"_s)) {
        // If the user is to register the grade now, its dialog is opened and this confirmation
        // ends with false. Saving needs a new confirmation, which runs the chain again from the
        // start.
        if (grades_.FPerguntaCadastroGrade()) {
            v.MostrarAba(kVerifDadosIniciais);
            grades_.btGradeClick();
            return false;
        }
        if (!grades_.FValidaGradesSelecionadas())
            return false;
    }
    if (!FValidaEmbalagemAgrotoxico())
        return false;
    // Acts on the tax fields instead of judging them, and is therefore placed after the field
    // checks. It is skipped when the ICMS/IPI tab is not visible.
    if (v.Visivel(u"ICMSIPI"_s))
        rotinas_.PZeraICMSCSTIsento();
    if (semPerfil)
        PAvisaAliquotaICMS();
    // Asked this late so that the user is not questioned about mild findings while a blocking
    // error remains. Declining refuses the save; an empty list asks nothing.
    if (!inconsistencias_.isEmpty()
        && !rotinas_.PerguntaInconsistencias(u"Foram encontradas as seguintes inconsistências no cadastro do produto. "
                                             u"Deseja continuar mesmo assim?"_s,
                                             inconsistencias_))
        return false;
    // Runs only when changing an existing product, and only after the user has accepted any
    // inconsistencies.
    if (e.Alteracao() && !rotinas_.FValidaDadosECommerce())
        return false;
    return true;
}

// Tells whether the ST output data of a regime are incomplete. With NFe in use nothing counts as
// missing, whatever the fields hold.
bool TVerificacaoCadProd::FFaltaDadosSTSaida(int Regime)
{
    if (ctx_.Estado.UsaNFe)
        return false;
    // A group is complete when its box is marked and both percentages are non-zero. A marked box
    // with base 100 and a blank ICMS is incomplete, since blank reads as 0.
    auto completo = [this](const char* Caixa, const char* Base, const char* Icms) {
        return marcado(QLatin1String(Caixa)) && numero(QLatin1String(Base)) != 0 && numero(QLatin1String(Icms)) != 0;
    };
    switch (Regime) {
    case 0:
        return !completo("SubsTribSaida", "PercBaseSubsTribSaida", "PercICMSSubsTribSaida");
    case 1:
        return !completo("SubsTribSaidaReg1", "PercBaseSubsTribSaidaReg1", "PercICMSSubsTribSaidaReg1");
    case 2:
        return !completo("SubsTribSaidaReg2", "PercBaseSubsTribSaidaReg2", "PercICMSSubsTribSaidaReg2");
    case 3:
        // Regime 3 has two groups of fields, and both must be complete. One filled group alone
        // still counts as missing data.
        return !(completo("SubsTribSaidaPF", "PercBaseSubsTribSaidaPF", "PercICMSSubsTribSaidaPF")
                 && completo("SubsTribSaidaPFFora", "PercBaseSubsTribSaidaPFFora", "PercICMSSubsTribSaidaPFFora"));
    // Regimes 4 and 5 have no ST output fields to look at here, so they never report missing data.
    default:
        return false;
    }
}

// Only the CSTs recognised by FCSTFinal103070 are examined; the others pass at once. What follows
// depends on whether ST on output is enabled in the parameters: if so, the data must be complete
// where that is mandatory; if not, the user is warned and another parameter decides.
bool TVerificacaoCadProd::FValidaSTSaida(const QString& Cst, int Regime)
{
    if (!rotinas_.FCSTFinal103070(Cst))
        return true;
    auto parametros = TParametrosBO::getInstancia(ctx_.Conexao);
    const auto paracad = parametros->RetornaParacad();
    // A value other than "N" counts as enabled, including blank.
    if (paracad->GetSubstribsaida() != u"N") {
        // Incomplete data block the save only when the parameter makes them mandatory; otherwise
        // they pass without a message.
        if (!FFaltaDadosSTSaida(Regime) || paracad->GetObriga_dados_st_produto() != u"S")
            return true;
        TMessageUtil::MostrarAlerta(u"Para a utilização do(s) CST(s) finalizados com 10, 30 ou 70 é necessário a "
                                    u"informação dos\rdados para o cálculo do ST na aba substituição tributária."_s);
        if (ctx_.Visao.AbaAtual() != kVerifTributarios)
            ctx_.Visao.MostrarAba(kVerifTributarios);
        ctx_.Visao.MostrarAba(u"SubstTribut"_s);
        return false;
    }
    if (!avisouSTSaida_) {
        TMessageUtil::MostrarAlerta(u"O sistema não está configurado para utilizar ST na saída.\rCaso seja de sua "
                                    u"necessidade habilite esta opção dentro da aba \"Outros\" nos\rparâmetros locais "
                                    u"do seu módulo de faturamento."_s);
        avisouSTSaida_ = true;
    }
    // Decided for each regime even when the warning was already shown: a non-zero parameter lets
    // the chain go on, zero refuses the save.
    return parametros->RetornaParafat()->GetValidaSTSaidaGravacaoProduto() != 0;
}

// A product with CST 000 must have a rate and a base other than zero. The first regime that fails
// is reported and ends the check.
bool TVerificacaoCadProd::FValidaCST000()
{
    // Without regional ICMS only the first table entry is examined, so what the other five hold
    // cannot block the save.
    const int regimes = ctx_.Estado.UsaIcmsPorRegiao ? 6 : 1;
    for (int i = 0; i < regimes; ++i) {
        const VerifRegime& r = kVerifRegimes[i];
        if (texto(QLatin1String(r.cst)).trimmed() != u"000")
            continue;
        const bool diversos2 = i == 5;
        QString foco;
        QString mensagem;
        // The rate is tested before the base, so with both blank the user is sent to the rate
        // first and to the base at the next confirmation.
        if (numero(QLatin1String(r.aliq)) == 0) {
            foco = QLatin1String(r.aliq);
            mensagem = u"Para o código de CST 000 a alíquota de ICMS deve ser maior que zero."_s;
        } else if (numero(QLatin1String(r.base)) == 0) {
            foco = QLatin1String(r.base);
            mensagem = u"Para o código de CST 000 a Base ICMS deve ser maior que zero."_s;
        } else {
            continue;
        }
        TMessageUtil::MostrarAlerta(mensagem);
        ctx_.Visao.MostrarAba(kVerifTributarios);
        ctx_.Visao.MostrarAba(u"ICMSIPI"_s);
        // The second "Diversos" group is displayed before the focus test, because podeFocar turns
        // down a control that is not visible.
        if (diversos2)
            rotinas_.MostraOutrasTributacoes();
        if (podeFocar(foco))
            ctx_.Visao.Focar(foco);
        return false;
    }
    return true;
}

bool TVerificacaoCadProd::FValidaMisturaGLP()
{
    // The mixture and weight rules apply to this single ANP code; other products pass without
    // their percentages being read.
    if (texto(u"EdCodAnp"_s).trimmed() != u"210203001")
        return true;
    // Blank parts count as 0. For example 30.5 + 49.5 + 20 gives 100 and passes, while 30.5 + 49.5
    // + 19.99 gives 99.99 and is refused.
    const double soma = numero(u"edtPercGLPDerivado"_s) + numero(u"edtPercGasNatural"_s)
                        + numero(u"edtPercGasNaturalInternacional"_s);
    // Typed percentages of a few decimals: their sum is judged without the
    // binary noise of the addition.
    if (std::round(soma * 1e6) != 100e6)
        return recusa(u"A soma dos campos \"GLP derivado %\", \"Gás natural %\" e \"Gás internacional %\" deve ser "
                      u"igual a 100."_s,
                      kVerifComplementos, u"edtPercGLPDerivado"_s);
    if (numero(u"Peso"_s) <= 0)
        return recusa(u"Quando informado o código ANP \"210203001 - GLP\" é necessário informar o \"Peso\"!"_s,
                      kVerifDadosIniciais, u"Peso"_s);
    return true;
}

// A blank percentage reads as 0 and passes, so the field remains optional.
bool TVerificacaoCadProd::FValidaPercBiodiesel()
{
    if (verifPercentualValido(numero(u"edtpBio"_s)))
        return true;
    return recusa(u"O valor do Percentual do índice de mistura do Biodiesel (B100) deve estar entre 0% e 100%."_s,
                  kVerifComplementos, u"edtpBio"_s);
}

// Each field is demanded only if the user can reach it and the configuration makes it mandatory,
// so a hidden or disabled field cannot block the save. The focus test comes first and spares the
// query.
bool TVerificacaoCadProd::FValidaFabricanteFornecedor()
{
    TConsultasProdutosVerificacao consultas(ctx_.Conexao);
    if (podeFocar(u"CodFabric"_s) && consultas.CampoObrigatorio(kVerifTela, u"FABRICANTE"_s)
        && texto(u"CodFabric"_s).trimmed().isEmpty())
        return recusa(u"Fabricante não pode ficar em branco."_s, kVerifPrecos, u"CodFabric"_s);
    if (podeFocar(u"edCodFornec"_s) && consultas.CampoObrigatorio(kVerifTela, u"PRINCIPALFORNECEDOR"_s)
        && texto(u"edCodFornec"_s).trimmed().isEmpty())
        return recusa(u"Principal fornecedor não pode ficar em branco."_s, kVerifPrecos, u"edCodFornec"_s);
    return true;
}

// Normalises and checks the CEST. A filled code must be registered, while a blank one brings at
// most a warning and is never refused here.
bool TVerificacaoCadProd::FValidaCEST()
{
    IVisaoCadProd& v = ctx_.Visao;
    QString cest = texto(u"CodCEST"_s).trimmed();
    if (!cest.isEmpty()) {
        // CEST has seven digits, so a lost leading zero is restored: "123456" becomes "0123456".
        // This is done even for a disabled field, whose code is then not looked up.
        cest = cest.rightJustified(7, u'0');
        v.DefinirTexto(u"CodCEST"_s, cest);
    }
    if (!v.Habilitado(u"CodCEST"_s))
        return true;
    if (!cest.isEmpty()) {
        if (rotinas_.FBuscaCEST(cest))
            return true;
        v.DefinirTexto(u"CodCEST"_s, QString());
        v.MostrarAba(kVerifTributarios);
        return recusa(u"Código CEST informado não cadastrado."_s, u"ICMSIPI"_s, u"CodCEST"_s);
    }
    // The warning is limited to goods marked for ST in a setup that uses NFe, and only if the
    // CST/CSOSN does not already rule ST out. It does not stop the chain.
    if (marcado(u"SubsTrib"_s) && texto(u"TipoProd"_s).trimmed() != u"S" && ctx_.Estado.UsaNFe
        && !rotinas_.FSemSTPorCSTCSOSN())
        TMessageUtil::MostrarAlerta(
            u"Não foi informado um código CEST para o produto. O mesmo poderá ser exigido na emissão da NF-e/NFC-e "
            u"caso o produto se enquadre como Substituição Tributária ou seu NCM obrigue, conforme Anexo II ao XXVI "
            u"do Convênio 052/17: https://www.confaz.fazenda.gov.br/legislacao/convenios/2017/CV052_17"_s);
    return true;
}

// Returns the NFS-e standard configured for the logged-in branch, or 99 when none applies: no
// parameters, an environment other than 1 or 2, integration not "S", or a product that is not a
// service. FValidaCFPS and FValidaCodigoTributacao compare the result with their own standard.
int TVerificacaoCadProd::FPadraoNFSe()
{
    // Must differ from the standards the callers test for, 8 and 5, so that "no standard" switches
    // those checks off.
    constexpr int kSemPadrao = 99;
    try {
        const auto paranfse = TParametrosBO::getInstancia(ctx_.Conexao)->BuscaParanfse(ValoresLogin().FilialLogada);
        if (!paranfse)
            return kSemPadrao;
        const QString ambiente = paranfse->GetTipoambiente().trimmed();
        if ((ambiente != u"1" && ambiente != u"2") || paranfse->GetIntegg2ka() != u"S")
            return kSemPadrao;
        return texto(u"TipoProd"_s).trimmed() == u"S" ? paranfse->GetPadrao() : kSemPadrao;
    } catch (const std::exception&) {
        // A failure to read the parameters is treated like a missing standard, so the save is not
        // stopped and the checks that depend on the standard pass.
        return kSemPadrao;
    }
}

bool TVerificacaoCadProd::FValidaCFPS()
{
    if (FPadraoNFSe() != 8)
        return true;
    // A blank field becomes "000" and goes through the same lookup, which is why one message
    // covers both blank and invalid. The field is emptied again if the lookup fails.
    const QString cfps = verifZeros(texto(u"edtCFPS"_s), 3);
    ctx_.Visao.DefinirTexto(u"edtCFPS"_s, cfps);
    if (TConsultasProdutosVerificacao(ctx_.Conexao).CfpsExiste(cfps))
        return true;
    ctx_.Visao.DefinirTexto(u"edtCFPS"_s, QString());
    return recusa(u"O código CFPS está em branco ou é inválido."_s, kVerifTributarios, u"edtCFPS"_s);
}

bool TVerificacaoCadProd::FValidaCodigoTributacao()
{
    if (FPadraoNFSe() != 5)
        return true;
    const QString codigo = texto(u"edtTributacao"_s).trimmed();
    static const QStringList validos = u"Z1, Z2, Z3, Z4, Z5, Z6, Z7, Z9, Z10, Z11, Z12"_s.split(u", "_s);
    // The list compares whole entries and respects case, so "Z1" is accepted but "Z", "z1" and
    // "Z8" are not.
    if (!codigo.isEmpty() && validos.contains(codigo))
        return true;
    ctx_.Visao.DefinirTexto(u"edtTributacao"_s, QString());
    return recusa(u"O código tributação está em branco ou é inválido."_s, kVerifTributarios, u"edtTributacao"_s);
}

// A blank code is allowed only while neither an IPI rate nor an IPI value is present. A filled one
// is padded to three digits and must have a description.
bool TVerificacaoCadProd::FValidaEnquadramentoIPI()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = texto(u"CodEnquad"_s).trimmed();
    if (codigo.isEmpty()) {
        if (numero(u"AliqIPI"_s) > 0 || numero(u"ValorIPI"_s) > 0)
            return recusa(u"Código do Enquadramento do IPI não pode ficar em branco para Produto com informações de "
                          u"IPI."_s,
                          u"ICMSIPI"_s, u"CodEnquad"_s);
        return true;
    }
    const QString padded = codigo.rightJustified(3, u'0');
    v.DefinirTexto(u"CodEnquad"_s, padded);
    // The description serves two purposes: it is shown beside the code, and an empty one means the
    // code is not registered, in which case both fields are cleared.
    const QString descricao = rotinas_.FDescricaoEnquadramentoIPI(padded);
    v.DefinirTexto(u"DescEnquad"_s, descricao);
    if (!descricao.isEmpty())
        return true;
    v.DefinirTexto(u"CodEnquad"_s, QString());
    v.DefinirTexto(u"DescEnquad"_s, QString());
    return recusa(u"Código do Enquadramento do IPI informado não cadastrado."_s, u"ICMSIPI"_s, u"CodEnquad"_s);
}

// Returns true when both the NBS code and its description are filled, and false after the alert,
// so that it fits the chain like the other checks. cadeia calls it for services only.
bool TVerificacaoCadProd::FFaltaNBS()
{
    if (!texto(u"MostraNBSCodigo"_s).trimmed().isEmpty() && !texto(u"MostraNBSDescricao"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"Para produtos com indicador \"<S>erviço\" é necessário que se informe o Código NBS."_s);
    if (ctx_.Visao.Habilitado(u"MostraNBSCodigo"_s)) {
        ctx_.Visao.MostrarAba(kVerifTributarios);
        ctx_.Visao.MostrarAba(u"DadosPrinc"_s);
        ctx_.Visao.Focar(u"MostraNBSCodigo"_s);
    }
    return false;
}

// Concerns only services, and only where NFS-e or NFe is in use; other products pass regardless of
// their activities.
bool TVerificacaoCadProd::FValidaAtividadeNFSeProduto()
{
    if (!(rotinas_.FUtilizaNFSe() || ctx_.Estado.UsaNFe) || texto(u"TipoProd"_s).trimmed() != u"S"
        || rotinas_.PossuiAtividadeNFSe())
        return true;
    return recusa(u"Nenhuma atividade NFS-e informada para o produto."_s, kVerifDadosIniciais, u"BtAtividadeNFSe"_s);
}

// Same rule as FValidaAtividadeNFSeProduto, with one more condition: if the activity button is
// disabled the user could not add one, so nothing is demanded.
bool TVerificacaoCadProd::FValidaAtividadeNFSeServico()
{
    if (!ctx_.Visao.Habilitado(u"BtAtividadeNFSe"_s) || !(rotinas_.FUtilizaNFSe() || ctx_.Estado.UsaNFe)
        || texto(u"TipoProd"_s).trimmed() != u"S" || rotinas_.PossuiAtividadeNFSe())
        return true;
    TMessageUtil::MostrarAlerta(u"Nenhuma atividade NFS-e informada para o serviço."_s);
    // The stored key is cleared along with the refusal, so the form's state does not keep it after
    // the alert.
    ctx_.Estado.TeclaPressionada = 0;
    return false;
}

// A blank or disabled location passes without a query. When the check passes, status panel 1 is
// emptied.
bool TVerificacaoCadProd::FValidaLocalizacao()
{
    const QString codigo = texto(u"CodLocalizacao"_s).trimmed();
    if (ctx_.Visao.Habilitado(u"CodLocalizacao"_s) && !codigo.isEmpty()
        && !TConsultasProdutosVerificacao(ctx_.Conexao).LocalizacaoExiste(codigo)) {
        ctx_.Visao.DefinirTexto(u"CodLocalizacao"_s, QString());
        return recusa(u"Localização não cadastrada."_s, kVerifDadosIniciais, u"CodLocalizacao"_s);
    }
    ctx_.Visao.DefinirStatus(1, QString());
    return true;
}

// Shared rule for the MAPA and packaging codes. It applies only if the parameters allow the sale
// of pesticides and the product is marked as one. Blank is reported apart from invalid, hence the
// two messages.
bool TVerificacaoCadProd::codigoAgrotoxico(const QString& Controle, const QString& Obrigatorio,
                                           const QString& Invalido)
{
    if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat()->GetVendeagrotoxicos() != u"S"
        || !marcado(u"ckAgrotoxico"_s))
        return true;
    const QString codigo = texto(Controle).trimmed();
    if (codigo.isEmpty())
        return recusa(Obrigatorio, kVerifComplementos, Controle);
    bool digitos = true;
    for (const QChar c : codigo)
        digitos = digitos && c.isDigit();
    // The code must consist of digits only, and a lone "0" is refused because it identifies
    // nothing.
    if (!digitos || codigo == u"0")
        return recusa(Invalido, kVerifComplementos, Controle);
    return true;
}

bool TVerificacaoCadProd::FValidaCodigoMAPA()
{
    return codigoAgrotoxico(u"CodigoMAPA"_s, u"O código do MAPA é obrigatório para agrotóxicos."_s,
                            u"Código do MAPA inválido."_s);
}

bool TVerificacaoCadProd::FValidaCodigoEmbalagem()
{
    return codigoAgrotoxico(u"CodigoEmbalagem"_s, u"O código da embalagem é obrigatório para agrotóxicos."_s,
                            u"Código da embalagem inválido."_s);
}

bool TVerificacaoCadProd::FValidaRegistroANVISA()
{
    const double registro = numero(u"RegistroANVISA"_s);
    // Counts the digits of the numeric value, so typed leading zeros do not count: 0012345678901
    // has 11 and brings the warning. A blank field reads as 0 and is left alone. This check never
    // refuses; it only informs and shows the tab.
    if (registro != 0 && QString::number(registro, 'f', 0).size() < 13) {
        TMessageUtil::MostrarAlerta(u"O número do registro ANVISA deve conter 13 caracteres. \rO sistema irá "
                                    u"informar zeros a esquerda no envio de NF-e."_s);
        ctx_.Visao.MostrarAba(kVerifComplementos);
    }
    return true;
}

// The reason is required only while the exemption is marked. Passing also empties status panel 1,
// as in FValidaLocalizacao.
bool TVerificacaoCadProd::FValidaIsencaoANVISA()
{
    if (marcado(u"chkIsentoANVISA"_s) && texto(u"MotivoIsencaoANVISA"_s).trimmed().isEmpty())
        return recusa(u"O motivo de isenção da ANVISA deve ser informado \rpara produtos configurados como isentos."_s,
                      kVerifComplementos, u"MotivoIsencaoANVISA"_s);
    ctx_.Visao.DefinirStatus(1, QString());
    return true;
}

// Blank reads as 0 and passes. An out-of-range value is removed from the field before the refusal,
// so the user starts again from blank.
bool TVerificacaoCadProd::FValidaPercDiferimento()
{
    if (verifPercentualValido(numero(u"edtPercPadraoDiferimento"_s)))
        return true;
    ctx_.Visao.DefinirTexto(u"edtPercPadraoDiferimento"_s, QString());
    return recusa(u"O valor de percentual padrão de diferimento deve estar entre 0% e 100%."_s, kVerifComplementos,
                  u"edtPercPadraoDiferimento"_s);
}

// Two rules share one refusal: the percentage must lie in range, and a positive one is accepted
// only for a product without ST on output. The range is tested first, so 150 gets the range
// message whatever the ST situation. Zero or blank passes without the ST question.
bool TVerificacaoCadProd::FValidaMvaNaoContribuinte()
{
    const QString campo = u"edtPercMvaNaoContribuinte"_s;
    const double mva = numero(campo);
    QString mensagem;
    if (!verifPercentualValido(mva))
        mensagem = u"O value de percentual de MVA para Não Contribuinte deve estar entre 0% e 100%."_s;
    else if (mva > 0 && !rotinas_.FProdutoSemSTSaida())
        mensagem = u"A legislação se refere a produtos não sujeitos ao ICMS ST na saída. Percentual de MVA informado "
                   u"incorretamente."_s;
    else
        return true;
    ctx_.Visao.DefinirTexto(campo, QString());
    // The outer tab is shown here because recusa can bring up only one, the inner tab.
    ctx_.Visao.MostrarAba(kVerifTributarios);
    return recusa(mensagem, u"DadosPrinc"_s, campo);
}

bool TVerificacaoCadProd::FValidaFornecedorAtivo()
{
    // Checked only while the record is being edited. A blank supplier is left to the
    // mandatory-field check.
    if (!ctx_.Estado.Editando() || texto(u"edCodFornec"_s).trimmed().isEmpty())
        return true;
    const QString codigo = verifZeros(texto(u"edCodFornec"_s), 6);
    ctx_.Visao.DefinirTexto(u"edCodFornec"_s, codigo);
    const std::optional<TFornecedorCadProd> f = TConsultasProdutosVerificacao(ctx_.Conexao).Fornecedor(codigo);
    // A code that is not found passes here: this check is about inactive suppliers, and cadeia has
    // already run ValidaFornecedor on filled codes.
    if (!f || f->Ativo == u"S")
        return true;
    ctx_.Visao.DefinirTexto(u"edCodFornec"_s, QString());
    // The message uses the local copy of the code, since the field has just been cleared. The last
    // argument makes it an information box rather than an alert, and no tab is changed.
    return recusa(u"O fornecedor "_s + codigo + u" - "_s + f->Nome
                      + u" não poderá ser utilizado como \"Principal Fornecedor\" pois o mesmo está DESATIVADO."_s,
                  {}, u"edCodFornec"_s, true);
}

// The PIS and COFINS CSTs go together: both filled or both blank. The exception is a side covered
// by its own ST mark, so PIS filled with COFINS blank passes when ckCofinsSt is marked, but not
// because of ckPisSt.
bool TVerificacaoCadProd::FValidaCstPisCofinsPar()
{
    const bool pis = !texto(u"CstPis"_s).trimmed().isEmpty();
    const bool cofins = !texto(u"CstCofins"_s).trimmed().isEmpty();
    QString mensagem;
    QString foco;
    if (pis && !cofins && !marcado(u"ckCofinsSt"_s)) {
        mensagem = u"Favor preencher o CST da COFINS."_s;
        foco = u"CstCofins"_s;
    } else if (cofins && !pis && !marcado(u"ckPisSt"_s)) {
        mensagem = u"Favor preencher o CST do PIS."_s;
        foco = u"CstPis"_s;
    } else {
        return true;
    }
    ctx_.Visao.MostrarAba(kVerifTributarios);
    return recusa(mensagem, u"DadosPrinc"_s, foco);
}

bool TVerificacaoCadProd::FValidaCodigoEX()
{
    // Only a single character is refused. Blank means no EX code, and this check does not look at
    // longer texts.
    if (texto(u"edtCodigoEX"_s).trimmed().size() != 1)
        return true;
    TMessageUtil::MostrarAlerta(u"Código EX TIPI deve possuir entre 2 e 3 caracteres.\rFavor conferir o código EX na "
                                u"Tabela de incidência do imposto sobre produtos industrializados (TIPI).\rEm caso de "
                                u"dúvida quanto ao enquadramento do produto, consulte sua contabilidade."_s);
    ctx_.Visao.MostrarAba(kVerifTributarios);
    // The field is focused only if its inner page is already in front. Otherwise the user stays on
    // the inner page that was open.
    if (ctx_.Visao.AbaAtual(u"DadosTrib"_s) == u"DadosPrinc" && podeFocar(u"edtCodigoEX"_s))
        ctx_.Visao.Focar(u"edtCodigoEX"_s);
    return false;
}

bool TVerificacaoCadProd::FValidaCatalogoDigital()
{
    const QString caixa = u"chkCatalogoDigital"_s;
    const QString antes = texto(caixa);
    if (!ctx_.Visao.Visivel(caixa) || antes != u"S")
        return true;
    const QString grupo = texto(u"CodGrupo"_s).trimmed();
    // Integration needs a group that is itself set to integrate. A product without a group is
    // refused without a query.
    if (!grupo.isEmpty() && TConsultasProdutosVerificacao(ctx_.Conexao).GrupoIntegraCatalogo(grupo))
        return true;
    ctx_.Visao.DefinirTexto(caixa, antes);
    return recusa(u"Não é possível integrar este produto para o Catálogo Digital pois o mesmo não possui\rgrupo e/ou o "
                  u"seu grupo não está selecionado para integrar para o Catálogo Digital."_s,
                  kVerifComplementos, {});
}

// Common rule for both default CFOPs, tested in this order: filled in, registered, right first
// digit. Only a registered CFOP can therefore get the message about its first digit.
bool TVerificacaoCadProd::validaCfop(const QString& Controle, const QString& Digito, const QString& Mensagem,
                                     bool Dentro)
{
    auto recusaCfop = [&](const QString& Texto) {
        ctx_.Visao.MostrarAba(kVerifTributarios);
        return recusa(Texto, u"Outros"_s, Controle);
    };
    // Dots are removed from a copy, so "5.102" is searched as "5102" while the field keeps what
    // was typed.
    const QString cfop = QString(texto(Controle)).remove(u'.').trimmed();
    if (cfop.isEmpty() && Dentro)
        return recusaCfop(u"Informe o CFOP padrão para saída."_s);
    // A blank CFOP for outside the state is refused here too, with the "not registered" message;
    // the blank test also spares a query without a code.
    if (cfop.isEmpty() || !TConsultasProdutosVerificacao(ctx_.Conexao).CfopExiste(cfop))
        return recusaCfop(u"A Natureza de Operação \""_s + cfop
                          + u"\" não está cadastrada, por isso não pode ser utilizada. \rFavor utilizar uma natureza "
                            u"de operação que já esteja cadastrada."_s);
    if (!cfop.startsWith(Digito))
        return recusaCfop(Mensagem);
    return true;
}

bool TVerificacaoCadProd::FValidaCFOPDentroUF()
{
    return validaCfop(u"CFOPDentroUF"_s, u"5"_s, u"CFOP para dentro do estado, o campo deve começar com 5."_s, true);
}

bool TVerificacaoCadProd::FValidaCFOPForaUF()
{
    return validaCfop(u"CFOPForaUF"_s, u"6"_s, u"CFOP para fora do estado, o campo deve começar com 6."_s, false);
}

bool TVerificacaoCadProd::FValidaEmbalagemAgrotoxico()
{
    // A negative index means nothing is selected in the list. Unlike codigoAgrotoxico, this does
    // not look at the parameter for selling pesticides.
    if (!marcado(u"ckAgrotoxico"_s) || ctx_.Visao.Indice(u"cbxTipoMatEmbalagem"_s) >= 0)
        return true;
    return recusa(u"Tipo e material da embalagem é obrigatório para agrotóxico"_s, kVerifComplementos,
                  u"cbxTipoMatEmbalagem"_s);
}

// Only warns and never stops the save. The regions found are collected first, so the user gets one
// message instead of one per field.
void TVerificacaoCadProd::PAvisaAliquotaICMS()
{
    // Slightly above 100 so that rounding noise does not trigger the warning: 100.0005 stays
    // silent, 100.01 does not.
    constexpr double kLimite = 100.001;
    QStringList regioes;
    if (numero(u"AliqICMSReg00"_s) > kLimite)
        regioes << u"00"_s;
    // Regions 01 and 02 count only while their fields are enabled; a leftover value in a disabled
    // field is ignored.
    if (ctx_.Visao.Habilitado(u"AliqICMSReg01"_s) && numero(u"AliqICMSReg01"_s) > kLimite)
        regioes << u"01"_s;
    if (ctx_.Visao.Habilitado(u"AliqICMSReg02"_s) && numero(u"AliqICMSReg02"_s) > kLimite)
        regioes << u"02"_s;
    QString lista = regioes.join(u", "_s);
    // Completes the sentence according to what came before: regions 00 and 01 plus this rate give
    // "00, 01 e ICMS ECF", while this rate alone gives "ICMS ECF".
    if (numero(u"AliqICMSPdv"_s) > kLimite)
        lista += lista.isEmpty() ? u"ICMS ECF"_s : u" e ICMS ECF"_s;
    if (!lista.isEmpty())
        TMessageUtil::MostrarAlerta(u"Foi informado uma alíquota de ICMS acima de 100%\rpara a(s) região(ões) "_s + lista
                                    + u"."_s);
}
