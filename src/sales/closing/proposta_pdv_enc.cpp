/*
 * Runs the proposal page of a counter sale's closing, where one lower price is offered for the
 * whole sale. Opening the page copies the sale total as the base; computing derives the
 * difference, the discount percentage and, when profit is displayed, the profit over cost.
 * Accepting moves these figures into the closing's discount and total, and cancelling takes them
 * out again. A profit under the minimum needs a password or a remote approval first. Texts and
 * amounts live in the closing's named controls, reached through the engine, while this class keeps
 * the last accepted figures and the approval flag.
 */
#include "sales/closing/proposta_pdv_enc.h"

#include "core/funcoes/message_util.h"
#include "core/seguranca/hash_senha.h"
#include "core/texto/formato_br.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// The page's warnings, under the caption "Alerta".
void propostaAlerta(const QString& Texto)
{
    TMessageUtil::MostrarAlerta(Texto, nullptr, u"Alerta"_s);
}
const QString kPropostaAviso = u"Valor da proposta não pode ser menor ou igual a 0(zero)."_s;
}  // namespace

TPropostaPDVEnc::TPropostaPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TPropostaPDVEnc::~TPropostaPDVEnc() = default;

// The number becomes text with two decimals first, because the coding replaces characters and not
// the value.
QString TPropostaPDVEnc::TextoLucro(double Percentual, const QString& CodigoLucro)
{
    return TMotorPDVEnc::CodificarLucro(formatoBR::numero(Percentual, 2, false), CodigoLucro);
}

void TPropostaPDVEnc::mostrarLiberacao(bool Sim)
{
    IVisaoPDVEnc& v = m_.Visao();
    v.Mostrar(u"lbSenhaProposta"_s, Sim);
    v.Mostrar(u"SenhaProposta"_s, Sim);
    v.Mostrar(u"BtLibProposta"_s, Sim);
}

// The field is compared as typed, without trimming, so a space before or after the password
// counts. The caller has already turned away a blank entry.
bool TPropostaPDVEnc::senhaConfere() const
{
    const QString esperada = TParametrosBO::getInstancia(m_.Conexao())->RetornaParacad()->GetSenhaproposta();
    return senha::iguaisTempoConstante(m_.Visao().Texto(u"SenhaProposta"_s).toUtf8(), esperada.toUtf8());
}

void TPropostaPDVEnc::btPropostaClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    v.DefinirTexto(u"SenhaProposta"_s, {});
    liberadaRemota_ = false;
    mostrarLiberacao(false);
    v.DefinirTexto(u"LbSenhaProp"_s, {});
    v.MostrarPagina(u"TabProposta"_s);
    v.Focar(u"VlrProposta"_s);
    // The total at this moment becomes the base that PGeraProposta measures the proposal against.
    m_.DefinirValor(u"VlrPedido"_s, m_.Valor(u"TotalVenda"_s));
    v.DefinirTexto(u"LucroPedido"_s, {});
    if (TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat()->GetExibirlucropdv() > 0) {
        const double custo = m_.Estado().CustoTotal;
        // Profit is a markup over cost: a total of 150 on a cost of 100 gives 50. A sale without
        // cost shows 0, which avoids the division by zero.
        const double p = custo > 0 ? (m_.Valor(u"TotalGeral"_s) / custo - 1) * 100 : 0;
        v.DefinirTexto(u"LucroPedido"_s, TextoLucro(p, m_.Estado().CodigoLucro));
    }
    lucroProposta_ = 0;
}

// Leaving the box in another way computes nothing here; brPropostaOkClick makes up for it when no
// password was typed.
void TPropostaPDVEnc::VlrPropostaExit()
{
    if (m_.SaiuComEnter())
        PGeraProposta();
}

void TPropostaPDVEnc::PGeraProposta()
{
    IVisaoPDVEnc& v = m_.Visao();
    // A new computation drops the password typed and the approval found.
    v.DefinirTexto(u"SenhaProposta"_s, {});
    liberadaRemota_ = false;
    const double proposta = m_.Valor(u"VlrProposta"_s);
    if (proposta <= 0) {
        propostaAlerta(kPropostaAviso);
        v.Focar(u"VlrProposta"_s);
        return;
    }
    const double pedido = m_.Valor(u"VlrPedido"_s);
    // With an order of 200 and a proposal of 180 the difference is 20 and the percentage 10. A
    // proposal above the order makes both negative.
    const double diferenca = pedido - proposta;
    m_.DefinirValor(u"VlrDiferencaP"_s, diferenca);
    // An order of no value has no discount to show (instead of a division
    // by zero).
    m_.DefinirValor(u"PercDescontoP"_s, pedido != 0 ? diferenca * 100 / pedido : 0);
    v.DefinirTexto(u"LucroP"_s, {});
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (parafat->GetExibirlucropdv() <= 0)
        return;
    const double custo = m_.Estado().CustoTotal;
    lucroProposta_ = custo > 0 ? (proposta / custo - 1) * 100 : 0;
    v.DefinirTexto(u"LucroP"_s, TextoLucro(lucroProposta_, m_.Estado().CodigoLucro));
    // Hidden first, so that a proposal raised back to an allowed profit doesn't keep the password
    // request of the previous one.
    mostrarLiberacao(false);
    v.DefinirTexto(u"LbSenhaProp"_s, {});
    // A profit equal to the minimum passes. A proposal of 180 on a cost of 150 yields 20, so a
    // minimum of 25 asks for the password and a minimum of 20 doesn't.
    if (parafat->GetLucrominimoproposta() > lucroProposta_) {
        propostaAlerta(u"O lucro da proposta é menor que o mínimo permitido.\rPara confimar esta "
                                    u"operação é necessário que digite a senha de acesso."_s);
        mostrarLiberacao(true);
        v.DefinirTexto(u"SenhaProposta"_s, {});
        v.Focar(u"SenhaProposta"_s);
    }
}

void TPropostaPDVEnc::brPropostaOkClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (m_.Valor(u"VlrProposta"_s) <= 0) {
        propostaAlerta(kPropostaAviso);
        v.Focar(u"VlrProposta"_s);
        return;
    }
    // Only a request written from this page can have been approved.
    TLiberacoesPDVEnc& lib = m_.Liberacoes();
    if (lib.SolicitouLiberacaoProposta == u"S"_s) {
        // The flag is raised before the check and read after it, so the approval counts only if
        // ChecaLibRemota leaves it set.
        lib.LiberadoRemoto = true;
        lib.ChecaLibRemota();
        if (lib.LiberadoRemoto) {
            liberadaRemota_ = true;
            lib.CodSenha.clear();
        }
    }
    // Recomputes for a value that was changed without Enter. It is skipped once a password is
    // typed or an approval found, since PGeraProposta would erase both.
    if (!liberadaRemota_ && v.Texto(u"SenhaProposta"_s).trimmed().isEmpty())
        PGeraProposta();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // Each failed test returns before any total is changed, so a refused acceptance leaves the
    // sale as it was.
    if (parafat->GetLucrominimoproposta() > lucroProposta_ && !liberadaRemota_) {
        mostrarLiberacao(true);
        if (v.Texto(u"SenhaProposta"_s).trimmed().isEmpty()) {
            propostaAlerta(u"Digite a senha de acesso."_s);
            v.Focar(u"SenhaProposta"_s);
            return;
        }
        if (!senhaConfere()) {
            propostaAlerta(u"Senha inválida."_s);
            v.DefinirTexto(u"SenhaProposta"_s, {});
            v.Focar(u"SenhaProposta"_s);
            return;
        }
    }
    // The approval is spent on this acceptance.
    liberadaRemota_ = false;
    valorProposta_ = m_.Valor(u"VlrProposta"_s);
    m_.Estado().DescontoProposta = m_.Valor(u"VlrDiferencaP"_s);
    percDescontoProposta_ = m_.Valor(u"PercDescontoP"_s);
    // The proposal's difference is added to the discount already given: 5 plus 20 makes 25, while
    // the total goes from 200 to 180.
    m_.DefinirValor(u"Desconto"_s, m_.Valor(u"Desconto"_s) + m_.Estado().DescontoProposta);
    m_.DefinirValor(u"TotalVenda"_s, valorProposta_);
    v.DefinirTexto(u"Lucro"_s, v.Texto(u"LucroP"_s));
    v.MostrarAba(u"TabProposta"_s, false);
    v.Mostrar(u"lbSenhaProposta"_s, false);
    v.Mostrar(u"SenhaProposta"_s, false);
    v.DefinirTexto(u"LbSenhaProp"_s, {});
    v.MostrarPagina(u"TabEncerra"_s);
}

void TPropostaPDVEnc::btCancelarPropostaClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    v.DefinirTexto(u"Lucro"_s, v.Texto(u"LucroPedido"_s));
    // Kept in a local because both totals need it before the state is zeroed. With 20 accepted, a
    // discount of 25 returns to 5 and a total of 180 to 200; with nothing accepted it is 0 and
    // they stay unchanged.
    const double desconto = m_.Estado().DescontoProposta;
    m_.DefinirValor(u"Desconto"_s, m_.Valor(u"Desconto"_s) - desconto);
    m_.DefinirValor(u"TotalVenda"_s, m_.Valor(u"TotalVenda"_s) + desconto);
    valorProposta_ = 0;
    m_.Estado().DescontoProposta = 0;
    percDescontoProposta_ = 0;
    for (const QString& c : {u"VlrProposta"_s, u"VlrPedido"_s, u"VlrDiferencaP"_s, u"PercDescontoP"_s})
        v.DefinirTexto(c, {});
    v.DefinirTexto(u"LucroP"_s, u"."_s);
    v.MostrarAba(u"TabProposta"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
}

// Resets this object's own fields only; the closing's DescontoProposta and the page's boxes are
// left untouched.
void TPropostaPDVEnc::Limpar()
{
    valorProposta_ = 0;
    percDescontoProposta_ = 0;
    lucroProposta_ = 0;
    liberadaRemota_ = false;
}
