/*
 * Applies the rules of the product screen's complementary fields: ANP product and GLP mixture,
 * ANVISA data, pesticide packaging, colour systems, delivery type and lot limits, photo and
 * e-commerce. Handlers read and write controls by name through ctx_.Visao, where check boxes and
 * radio buttons hold "S" or "N". Many exit handlers validate only when the field was left with
 * Enter, which ctx_.Estado reports. Validators return true when there is nothing to object to;
 * otherwise they warn, move the focus to the field to correct and return false. Look-up lists are
 * loaded on first need, with their keys kept in a parallel list so that a list index leads to a
 * code.
 */
#include "registers/products/complementos_cad_prod.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/produto/cadastro/imagens/prodimg_dao.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraecom.h"
#include "registers/products/consultas_produtos_complementos.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/porta_cad_prod.h"
#include "registers/products/visao_cad_prod.h"
#include "registers/taxes/tipo_mat_embalagem.h"

using namespace Qt::Literals::StringLiterals;

const QString TComplementosCadProd::CodigoAnpGLP = u"210203001"_s;

namespace {

const QStringList kComplementosMistura = {u"lblPercGLPDerivado"_s,
                                          u"edtPercGLPDerivado"_s,
                                          u"lblPercGasNatural"_s,
                                          u"edtPercGasNatural"_s,
                                          u"lblPercGasNaturalInternacional"_s,
                                          u"edtPercGasNaturalInternacional"_s};
// The edits alone: these are reset to "0", which would overwrite the captions if the labels were
// included.
const QStringList kComplementosValoresMistura = {u"edtPercGLPDerivado"_s, u"edtPercGasNatural"_s,
                                                 u"edtPercGasNaturalInternacional"_s};
const QStringList kComplementosAgrotoxico = {u"lblCodigoMAPA"_s,        u"CodigoMAPA"_s,
                                             u"lblCodigoEmbalagem"_s,   u"CodigoEmbalagem"_s,
                                             u"lblTipoMatEmbalagem"_s,  u"cbxTipoMatEmbalagem"_s};
const QStringList kComplementosTiposEntrega = {u"rdbRetirada"_s, u"rdbEntrega"_s, u"rdbBaixaAutomatica"_s};

const QString kComplementosLegendaMotivo = u"Motivo de isenção da ANVISA ("_s;

// A number edit's value; what is no number counts as 0.
double complementosNumero(const QString& Texto)
{
    // Only EMovanta is turned into 0; any other exception passes on.
    try {
        return FValorTexto(Texto.trimmed());
    } catch (const EMovanta&) {
        return 0;
    }
}

}  // namespace

TComplementosCadProd::TComplementosCadProd(TContextoCadProd& Contexto, IPortaCadProd& Porta,
                                           IRotinasComplementosCadProd& Rotinas)
    : ctx_(Contexto), porta_(Porta), rotinas_(Rotinas)
{
    // Each colour system is described by a record of its edit, its list and its refusal message,
    // so the same cor... methods serve both.
    selfColor_.Edit = u"edtCodSelfColor"_s;
    selfColor_.Lista = u"cmbDescSelfColor"_s;
    selfColor_.Recusa = u"Código de produto SelfColor inválido!"_s;
    shotColor_.Edit = u"edtCodShotColor"_s;
    shotColor_.Lista = u"cmbDescShotColor"_s;
    shotColor_.Recusa = u"Código de produto ShotColor inválido!"_s;
}

// Puts the controls in their starting state: packaging list filled, pesticide box off, delivery
// type R and the first option of rgTipoLista.
void TComplementosCadProd::PreparaCriacao()
{
    IVisaoCadProd& v = ctx_.Visao;
    PCarregaMateriaisEmbalagem();
    v.DefinirTexto(u"ckAgrotoxico"_s, u"N"_s);
    MostraTipoEntrega(u"R"_s);
    v.DefinirIndice(u"rgTipoLista"_s, 0);
}

void TComplementosCadProd::PCarregaMateriaisEmbalagem()
{
    ctx_.Visao.DefinirItens(u"cbxTipoMatEmbalagem"_s, TTipoMatEmbalagem::Criar()->Lista());
}

void TComplementosCadProd::PEnabledCamposPessoais()
{
    IVisaoCadProd& v = ctx_.Visao;
    const auto paracad = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad();
    const QString legendas[] = {paracad->GetCampolivreprod1(), paracad->GetCampolivreprod2(),
                                paracad->GetCampolivreprod3(), paracad->GetCampolivreprod4()};
    // Control names count from 1 and the array from 0, so CampoLivre4 takes legendas[3]. A blank
    // caption in the parameters marks the field as unused and hides both label and edit.
    for (int n = 4; n >= 1; --n) {
        const QString rotulo = u"CampoLivre"_s + QString::number(n);
        const QString edit = u"EdCampoLivre"_s + QString::number(n);
        const bool usado = !legendas[n - 1].trimmed().isEmpty();
        if (!usado)
            v.DefinirTexto(rotulo, QString());
        v.Mostrar(rotulo, usado);
        v.Mostrar(edit, usado);
    }
    rotinas_.PHabilitaCamposANP();
    // Only enables or disables the mixture fields; unlike PHabilitaMisturaGLP it leaves the
    // percentages alone, so loaded values are not wiped here.
    habilitarMistura(v.Texto(u"EdCodAnp"_s).trimmed() == CodigoAnpGLP);
}

void TComplementosCadProd::habilitarMistura(bool Sim)
{
    for (const QString& c : kComplementosMistura)
        ctx_.Visao.Habilitar(c, Sim);
}

void TComplementosCadProd::ObservacaoEnter()
{
    ctx_.Visao.Mostrar(u"DicaLabel"_s, true);
}

void TComplementosCadProd::ObservacaoExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.Mostrar(u"DicaLabel"_s, false);
    // Only Tab continues to the next page; leaving by another key or by mouse keeps the focus
    // where the user sent it.
    if (ctx_.Estado.TeclaPressionada != Qt::Key_Tab)
        return;
    // The applications page has precedence and the complements page is the fallback; with neither
    // visible nothing moves.
    if (v.Visivel(u"TabAplic"_s)) {
        v.MostrarAba(u"TabAplic"_s);
        v.Focar(u"edtBuscaAplic"_s);
    } else if (v.Visivel(u"TabComplementos"_s)) {
        v.MostrarAba(u"TabComplementos"_s);
        v.Focar(u"rgTipoLista"_s);
    }
}

void TComplementosCadProd::rgTipoListaClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    // No choice (-1) counts the same as the first option.
    const bool naoUtiliza = v.Indice(u"rgTipoLista"_s) <= 0;
    if (naoUtiliza) {
        // The registration goes back to "0", but the exemption tick and its reason keep their
        // contents while disabled.
        v.DefinirTexto(u"RegistroANVISA"_s, u"0"_s);
        for (const QString& c : {u"RegistroANVISA"_s, u"LblRegistroANVISA"_s, u"chkIsentoANVISA"_s,
                                 u"MotivoIsencaoANVISA"_s, u"GbMotivoIsencaoANVISA"_s})
            v.Habilitar(c, false);
    } else {
        for (const QString& c : {u"RegistroANVISA"_s, u"LblRegistroANVISA"_s, u"chkIsentoANVISA"_s,
                                 u"GbMotivoIsencaoANVISA"_s})
            v.Habilitar(c, true);
        // The reason opens only with the exemption ticked, so it is handled apart from the other
        // ANVISA controls.
        v.Habilitar(u"MotivoIsencaoANVISA"_s, v.Texto(u"chkIsentoANVISA"_s) == u"S");
        // A list type and an ANP product exclude each other: choosing a type empties the ANP code
        // and edtpBio, and the loop below disables the ANP controls.
        v.DefinirTexto(u"EdCodAnp"_s, QString());
        v.DefinirTexto(u"edtpBio"_s, QString());
    }
    for (const QString& c : {u"EdCodAnp"_s, u"DBLProdutoANP"_s, u"LbProdutoAnp"_s})
        v.Habilitar(c, naoUtiliza);
    // Read back from the screen, so edtpBio and its label follow the state EdCodAnp really has.
    const bool anp = v.Habilitado(u"EdCodAnp"_s);
    v.Habilitar(u"edtpBio"_s, anp);
    v.Habilitar(u"lblpbio"_s, anp);
}

void TComplementosCadProd::chkIsentoANVISAClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    if (v.Texto(u"chkIsentoANVISA"_s) == u"S") {
        v.Habilitar(u"MotivoIsencaoANVISA"_s, true);
        return;
    }
    // Unticking discards the reason typed so far and sets the counter back to 0.
    v.DefinirTexto(u"MotivoIsencaoANVISA"_s, QString());
    v.DefinirTexto(u"GbMotivoIsencaoANVISA"_s, kComplementosLegendaMotivo + u"0/255)"_s);
    v.Habilitar(u"MotivoIsencaoANVISA"_s, false);
}

// Rewrites the group's caption with the length of the reason: twelve characters show as
// "(12/255)". It only displays the limit and does not cut the text.
void TComplementosCadProd::legendaMotivo()
{
    IVisaoCadProd& v = ctx_.Visao;
    v.DefinirTexto(u"GbMotivoIsencaoANVISA"_s, kComplementosLegendaMotivo +
                                                   QString::number(v.Texto(u"MotivoIsencaoANVISA"_s).size()) +
                                                   u"/255)"_s);
}

void TComplementosCadProd::MotivoIsencaoANVISAChange()
{
    legendaMotivo();
}

void TComplementosCadProd::MotivoIsencaoANVISAExit()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString limpo =
        rotinas_.FTiraEspacosDuplos(rotinas_.FLimpaCaracteresDescricao(v.Texto(u"MotivoIsencaoANVISA"_s)));
    // The cleaned text may have another length, so the counter is refreshed after it is written
    // back.
    v.DefinirTexto(u"MotivoIsencaoANVISA"_s, limpo);
    legendaMotivo();
}

void TComplementosCadProd::RegistroANVISAExit()
{
    if (!ctx_.Estado.SaiuComEnter())
        return;
    rotinas_.FValidaRegistroANVISA();
    // Forgets the key once it has been handled, so that code reading TeclaPressionada later does
    // not act on the same Enter.
    ctx_.Estado.TeclaPressionada = 0;
}

// Loads the ANP products once. Entry i of the list on screen and chavesAnp_[i] are the same
// product, and the other ANP methods rely on that pairing. The flag is raised last, so a failed
// query is tried again on the next call.
void TComplementosCadProd::PCarregaProdutoANP()
{
    if (anpAberta_)
        return;
    QStringList textos;
    chavesAnp_.clear();
    for (const produtos::TItemListaProduto& p : produtos::TConsultasProdutosComplementos(ctx_.Conexao).ProdutosAnp()) {
        chavesAnp_ << p.Chave.trimmed();
        textos << p.Texto;
    }
    ctx_.Visao.DefinirItens(u"DBLProdutoANP"_s, textos);
    anpAberta_ = true;
}

void TComplementosCadProd::EdCodAnpChange()
{
    PCarregaProdutoANP();
    // An unknown or partly typed code gives -1, which leaves the list with nothing chosen.
    ctx_.Visao.DefinirIndice(u"DBLProdutoANP"_s, chavesAnp_.indexOf(ctx_.Visao.Texto(u"EdCodAnp"_s).trimmed()));
}

void TComplementosCadProd::EdCodAnpExit()
{
    if (ctx_.Estado.SaiuComEnter() && !ctx_.Visao.Texto(u"EdCodAnp"_s).trimmed().isEmpty())
        FValidaProdutoANP();
    // Runs however the field was left, and after the validation, because a refused code has been
    // emptied by then and the mixture must be closed.
    PHabilitaMisturaGLP();
}

void TComplementosCadProd::DBLProdutoANPClick()
{
    const int i = ctx_.Visao.Indice(u"DBLProdutoANP"_s);
    // The index is checked because the list may have no choice; the mixture is then still brought
    // into line with the code present.
    if (i >= 0 && i < chavesAnp_.size())
        ctx_.Visao.DefinirTexto(u"EdCodAnp"_s, chavesAnp_.at(i));
    PHabilitaMisturaGLP();
}

void TComplementosCadProd::DBLProdutoANPExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaProdutoANP();
}

// Shared by the look-up lists when they receive the focus. Arriving with Enter from a blank code
// opens the list and moves one entry on: from -1 to 0, or from 2 to 3. On the last entry the index
// stays. With a code already filled in nothing opens.
void TComplementosCadProd::entrarLista(const QString& Edit, const QString& Lista)
{
    IVisaoCadProd& v = ctx_.Visao;
    if (!ctx_.Estado.SaiuComEnter() || !v.Texto(Edit).trimmed().isEmpty())
        return;
    porta_.AbrirListaBusca(Lista);
    if (v.Indice(Lista) + 1 < v.Itens(Lista).size())
        v.DefinirIndice(Lista, v.Indice(Lista) + 1);
}

void TComplementosCadProd::DBLProdutoANPEnter()
{
    PCarregaProdutoANP();
    entrarLista(u"EdCodAnp"_s, u"DBLProdutoANP"_s);
}

bool TComplementosCadProd::FValidaProdutoANP()
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = v.Texto(u"EdCodAnp"_s).trimmed();
    // The code is optional, so blank is valid.
    if (codigo.isEmpty())
        return true;
    PCarregaProdutoANP();
    if (chavesAnp_.contains(codigo))
        return true;
    TMessageUtil::MostrarAlerta(u"Código de produto ANP inválido!"_s);
    // A refused code is removed before the focus returns, so the user starts from an empty field.
    v.DefinirTexto(u"EdCodAnp"_s, QString());
    v.Focar(u"EdCodAnp"_s);
    return false;
}

void TComplementosCadProd::PHabilitaMisturaGLP()
{
    const bool glp = ctx_.Visao.Texto(u"EdCodAnp"_s).trimmed() == CodigoAnpGLP;
    habilitarMistura(glp);
    // Any other code also sets the percentages to "0", so values typed for the GLP code do not
    // stay behind in disabled fields.
    if (!glp)
        for (const QString& c : kComplementosValoresMistura)
            ctx_.Visao.DefinirTexto(c, u"0"_s);
}

void TComplementosCadProd::ckAgrotoxicoClick()
{
    IVisaoCadProd& v = ctx_.Visao;
    const bool marcado = v.Texto(u"ckAgrotoxico"_s) == u"S";
    // The fields open only if the box is both ticked and enabled itself, so a locked box keeps
    // them locked.
    const bool ativo = marcado && v.Habilitado(u"ckAgrotoxico"_s);
    for (const QString& c : kComplementosAgrotoxico)
        v.Habilitar(c, ativo);
    // Clearing depends on the tick alone: a ticked but disabled box locks the fields and keeps
    // their contents.
    if (!marcado) {
        v.DefinirTexto(u"CodigoMAPA"_s, QString());
        v.DefinirTexto(u"CodigoEmbalagem"_s, QString());
        v.DefinirIndice(u"cbxTipoMatEmbalagem"_s, -1);
    }
}

bool TComplementosCadProd::AceitaDigitoCodigo(QChar Tecla) const
{
    // Backspace is recognised by the remembered key code, since its character is not a digit and
    // would be refused.
    return (Tecla >= u'0' && Tecla <= u'9') || ctx_.Estado.TeclaPressionada == Qt::Key_Backspace;
}

void TComplementosCadProd::CodigoMAPAExit()
{
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaCodigoMAPA();
}

void TComplementosCadProd::CodigoEmbalagemExit()
{
    if (ctx_.Estado.SaiuComEnter())
        rotinas_.FValidaCodigoEmbalagem();
}

void TComplementosCadProd::cbxTipoMatEmbalagemExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaEmbalagemAgrotoxico();
}

bool TComplementosCadProd::FValidaEmbalagemAgrotoxico()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Packaging is required only for a ticked pesticide; index 0 is already a valid choice.
    if (v.Texto(u"ckAgrotoxico"_s) != u"S" || v.Indice(u"cbxTipoMatEmbalagem"_s) >= 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Tipo e material da embalagem é obrigatório para agrotóxico"_s);
    // The page is brought forward before its list receives the focus.
    v.MostrarAba(u"TabComplementos"_s);
    v.Focar(u"cbxTipoMatEmbalagem"_s);
    return false;
}

void TComplementosCadProd::UsaFarmaciaPopularClick()
{
    // Unticking needs no check.
    if (ctx_.Visao.Texto(u"UsaFarmaciaPopular"_s) == u"S")
        FValidaFarmaciaPopular();
}

bool TComplementosCadProd::FValidaFarmaciaPopular()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Only "N" switches the rule off; any other value, blank included, keeps it on.
    if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParacad()->GetControlafarmaciapopular() == u"N")
        return true;
    // What is refused is a ticked box together with a blank Referencia, the field that holds the
    // bar code.
    if (v.Texto(u"UsaFarmaciaPopular"_s) != u"S" || !v.Texto(u"Referencia"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(
        u"O Código de Barras do produto não foi informado.\rPara o produto utilizar \"Farmácia Popular\" deverá ter "
        u"o Código de Barras cadastrado."_s);
    // Made visible first, so that the focus has somewhere to go.
    v.Mostrar(u"Referencia"_s, true);
    v.Focar(u"Referencia"_s);
    return false;
}

void TComplementosCadProd::carregarCores(TSistemaCor& Sistema)
{
    const produtos::TConsultasProdutosComplementos consultas(ctx_.Conexao);
    // The record's address selects the query. The ShotColor entries depend on the product code on
    // screen, the SelfColor ones do not.
    const auto itens = &Sistema == &selfColor_ ? consultas.CoresSelfColor()
                                               : consultas.CoresShotColor(ctx_.Visao.Texto(u"CodProd"_s).trimmed());
    QStringList textos;
    Sistema.Chaves.clear();
    for (const produtos::TItemListaProduto& i : itens) {
        Sistema.Chaves << i.Chave.trimmed();
        textos << i.Texto;
    }
    ctx_.Visao.DefinirItens(Sistema.Lista, textos);
    // Filling the list does not choose an entry, so the one matching the edit is selected again,
    // or -1 without a match.
    ctx_.Visao.DefinirIndice(Sistema.Lista, Sistema.Chaves.indexOf(ctx_.Visao.Texto(Sistema.Edit).trimmed()));
    Sistema.Aberta = true;
}

// Reloads both lists even when they are already open. The other methods load a list only once, so
// this is how ShotColor gets the entries of another product code.
void TComplementosCadProd::PCarregaListasCores()
{
    carregarCores(selfColor_);
    carregarCores(shotColor_);
}

void TComplementosCadProd::corChange(TSistemaCor& Sistema)
{
    // Covers a code written to the edit before its list was loaded.
    if (!Sistema.Aberta)
        carregarCores(Sistema);
    ctx_.Visao.DefinirIndice(Sistema.Lista, Sistema.Chaves.indexOf(ctx_.Visao.Texto(Sistema.Edit).trimmed()));
}

void TComplementosCadProd::corExit(TSistemaCor& Sistema)
{
    if (ctx_.Estado.SaiuComEnter() && !ctx_.Visao.Texto(Sistema.Edit).trimmed().isEmpty())
        validarCor(Sistema);
}

void TComplementosCadProd::corClick(TSistemaCor& Sistema)
{
    const int i = ctx_.Visao.Indice(Sistema.Lista);
    if (i >= 0 && i < Sistema.Chaves.size())
        ctx_.Visao.DefinirTexto(Sistema.Edit, Sistema.Chaves.at(i));
}

void TComplementosCadProd::corListaExit(TSistemaCor& Sistema)
{
    // A blank edit needs no test here, since validarCor accepts it.
    if (ctx_.Estado.SaiuComEnter())
        validarCor(Sistema);
}

bool TComplementosCadProd::validarCor(TSistemaCor& Sistema)
{
    IVisaoCadProd& v = ctx_.Visao;
    const QString codigo = v.Texto(Sistema.Edit).trimmed();
    if (codigo.isEmpty())
        return true;
    // Codes are compared at eight characters: "123" becomes "00000123". The edit is rewritten only
    // when it differs, which includes stray spaces around a full code.
    const QString completo = FStrZero(codigo, 8);
    if (completo != v.Texto(Sistema.Edit))
        v.DefinirTexto(Sistema.Edit, completo);
    if (!Sistema.Aberta)
        carregarCores(Sistema);
    // The padded form is what gets looked up, so a short code typed by hand finds its entry.
    if (Sistema.Chaves.contains(completo))
        return true;
    TMessageUtil::MostrarAlerta(Sistema.Recusa);
    v.DefinirTexto(Sistema.Edit, QString());
    v.Focar(Sistema.Edit);
    return false;
}

void TComplementosCadProd::edtCodSelfColorChange()
{
    corChange(selfColor_);
}

void TComplementosCadProd::edtCodSelfColorExit()
{
    corExit(selfColor_);
}

void TComplementosCadProd::cmbDescSelfColorClick()
{
    corClick(selfColor_);
}

void TComplementosCadProd::cmbDescSelfColorExit()
{
    corListaExit(selfColor_);
}

void TComplementosCadProd::cmbDescSelfColorEnter()
{
    entrarLista(selfColor_.Edit, selfColor_.Lista);
}

bool TComplementosCadProd::FValidaSelfColor()
{
    return validarCor(selfColor_);
}

void TComplementosCadProd::edtCodShotColorChange()
{
    corChange(shotColor_);
}

void TComplementosCadProd::edtCodShotColorExit()
{
    corExit(shotColor_);
}

void TComplementosCadProd::cmbDescShotColorClick()
{
    corClick(shotColor_);
}

void TComplementosCadProd::cmbDescShotColorExit()
{
    corListaExit(shotColor_);
}

void TComplementosCadProd::cmbDescShotColorEnter()
{
    entrarLista(shotColor_.Edit, shotColor_.Lista);
}

bool TComplementosCadProd::FValidaShotColor()
{
    return validarCor(shotColor_);
}

void TComplementosCadProd::btnCatalogoDigitalClick()
{
    TMessageUtil::MostrarInformacao(u"Marcando a opção \"Integra Catálogo Digital\", significa que esse grupo será "
                                    u"utilizado nas integrações com o Catálogo Digital."_s);
}

void TComplementosCadProd::chkCatalogoDigitalClick()
{
    rotinas_.FValidaCatalogoDigital(false);
}

void TComplementosCadProd::btnInforClick()
{
    TMessageUtil::MostrarInformacao(
        u"Ao desmarcar esta opção as vendas feitas com esse\rproduto também não serão sincronizadas para o LANDIX."_s);
}

void TComplementosCadProd::btnInformacaoPMVClick()
{
    TMessageUtil::MostrarInformacao(u"Este preço será utilizado somente para cálculo do ICMS ST."_s, nullptr,
                                    u"Informação"_s);
}

void TComplementosCadProd::TipoEntregaClick(const QString& Botao)
{
    // Only the button being switched on clears the others. Should the screen report their change
    // to "N" as a click, this test ends that call at once.
    if (ctx_.Visao.Texto(Botao) != u"S")
        return;
    for (const QString& c : kComplementosTiposEntrega)
        if (c != Botao)
            ctx_.Visao.DefinirTexto(c, u"N"_s);
}

// Gives the letter of the chosen delivery type, E, R or B, or an empty string when no button is
// on.
QString TComplementosCadProd::TipoEntrega() const
{
    const IVisaoCadProd& v = ctx_.Visao;
    if (v.Texto(u"rdbEntrega"_s) == u"S")
        return u"E"_s;
    if (v.Texto(u"rdbRetirada"_s) == u"S")
        return u"R"_s;
    if (v.Texto(u"rdbBaixaAutomatica"_s) == u"S")
        return u"B"_s;
    return QString();
}

void TComplementosCadProd::MostraTipoEntrega(const QString& Letra)
{
    // Any letter but E and B, an empty one included, shows as R. A product with no letter
    // therefore reads back as R from TipoEntrega().
    const QString marcado = Letra == u"E" ? u"rdbEntrega"_s : Letra == u"B" ? u"rdbBaixaAutomatica"_s
                                                                           : u"rdbRetirada"_s;
    for (const QString& c : kComplementosTiposEntrega)
        ctx_.Visao.DefinirTexto(c, c == marcado ? u"S"_s : u"N"_s);
}

bool TComplementosCadProd::FValidaLimiteLoteEntrega()
{
    IVisaoCadProd& v = ctx_.Visao;
    // The limits matter only when delivery control is on ("S").
    if (TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParafat()->GetUtilizacontroleentrega() != u"S")
        return true;
    // Equal limits pass: 10 and 10 are accepted, 10 and 5 are refused. Text that is no number
    // counts as 0, so a start of 5 with such an end is refused too.
    if (complementosNumero(v.Texto(u"LimIniLoteEntrega"_s)) <= complementosNumero(v.Texto(u"LimFimLoteEntrega"_s)))
        return true;
    TMessageUtil::MostrarAlerta(u"Limite final para o lote de entrega inválido."_s);
    v.Focar(u"LimFimLoteEntrega"_s);
    return false;
}

void TComplementosCadProd::LimFimLoteEntregaExit()
{
    if (ctx_.Estado.SaiuComEnter())
        FValidaLimiteLoteEntrega();
}

void TComplementosCadProd::BtIncluirFotoClick()
{
    // The current photo is handed to the chooser and replaced by whatever it returns; nothing is
    // written to the database at this point.
    foto_ = porta_.EscolherFotoProduto(foto_);
}

void TComplementosCadProd::PGravaFoto(TSQLConnection* Conexao, const QString& Codigo, const QByteArray& Imagem)
{
    try {
        TProdimgDao(Conexao).GravaFoto(Codigo, Imagem);
    } catch (const std::exception& e) {
        // Rethrown with a clearer message instead of being shown here, so the caller learns that
        // the save failed.
        throw Exception(u"Falha ao gravar a foto do produto!\r"_s + MensagemDe(e));
    }
}

void TComplementosCadProd::BtEtiquetaClick()
{
    // Level "0" means no access; any other level opens the labels screen.
    if (porta_.NivelAcessoTela(u"FEtqPro"_s) == u"0") {
        TMessageUtil::MostrarAlerta(u"Usuário sem acesso a rotina de etiqueta de produtos."_s);
        return;
    }
    porta_.AbrirEtiquetasProduto();
}

void TComplementosCadProd::btnVideoTreiClick()
{
    porta_.AbrirVideoTreinamento(u"CADPROD"_s);
}

void TComplementosCadProd::btDadosECommerceClick()
{
    rotinas_.PAbreDadosEcommerce(false);
}

void TComplementosCadProd::chkIntegraProdEcomClick()
{
    PHabilitaBtDadosAdicEcommerce();
}

void TComplementosCadProd::PHabilitaBtDadosAdicEcommerce()
{
    IVisaoCadProd& v = ctx_.Visao;
    // Starts hidden and disabled, so each early return below leaves the button that way.
    v.Mostrar(u"btnAdicEcom"_s, false);
    v.Habilitar(u"btnAdicEcom"_s, false);
    if (v.Texto(u"chkIntegraProdEcom"_s) != u"S")
        return;
    const auto paraecom = TParametrosBO::getInstancia(ctx_.Conexao)->RetornaParaecom(ValoresLogin().FilialLogada);
    // The logged-in branch needs e-commerce parameters with a code; a missing record and a blank
    // code are treated alike.
    if (!paraecom || paraecom->GetCodparaecom().trimmed().isEmpty())
        return;
    v.Mostrar(u"btnAdicEcom"_s, true);
    // While the product is only being viewed the button is visible but disabled.
    v.Habilitar(u"btnAdicEcom"_s, ctx_.Estado.Editando());
}

void TComplementosCadProd::PAvisaDesativacaoEcommerce()
{
    // Applies only when an existing product is being altered by a user with e-commerce access.
    if (!ctx_.Estado.AcessoECommerce || !ctx_.Estado.Alteracao())
        return;
    // The second argument is true when the product is active, the opposite of the Desativado box.
    // A blank message means there is nothing to tell the user.
    const QString aviso = rotinas_.MensagemAlteracaoAtivo(ctx_.Visao.Texto(u"CodProd"_s).trimmed(),
                                                          ctx_.Visao.Texto(u"Desativado"_s) != u"S");
    if (!aviso.trimmed().isEmpty())
        TMessageUtil::MostrarInformacao(aviso);
}
