/*
 * Checks a sale closing against the client's debts, the receivable terms and what was stored for
 * the order. The field routines read and write the closing and launch screens through the motor,
 * and keep the paid amount, the receivable and the term surcharge in step. The PConfere routines
 * work on the stored order, so they belong after the recording. A failed total check raises an
 * Exception, while a differing exchange discount is corrected in the order.
 */
#include "sales/closing/checagens_pdv_enc.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/parafat.h"
#include "params/vendas/paratlm.h"
#include "params/parametros_bo.h"
#include "sales/closing/consultas_checagens_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"
#include "sales/dialogs/captura_cheque.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kChecagensTipoPedido = u"55"_s;
constexpr int kChecagensEnter = 13;
constexpr int kChecagensEsc = 27;
// Both total checks accept a difference up to this.
constexpr double kChecagensTolerancia = 0.10;

// Dots are removed as thousands separators before the parse, so "1.234,56" gives 1234.56. The text
// must therefore use a decimal comma. Text that cannot be read counts as 0, so callers cannot tell
// it from a typed zero.
double checagensNumero(const QString& Texto)
{
    QString t = Texto.trimmed();
    t.remove(u'.');
    return formatoBR::lerNumero(t).value_or(0);
}

double checagensArredonda(double Valor) { return FArredondaFormato(2, Valor); }

// "%1.2f": two places, decimal comma, no thousands.
QString checagensFormato(double Valor) { return formatoBR::numero(Valor, 2, false); }

void checagensAlerta(const QString& Texto) { TMessageUtil::MostrarAlerta(Texto, nullptr, u"Alerta"_s); }

// The difference exceeds the tolerance once both are taken to cents.
bool checagensDifere(double A, double B) { return checagensArredonda(std::fabs(A - B)) > kChecagensTolerancia; }

}  // namespace

TChecagensPDVEnc::TChecagensPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TChecagensPDVEnc::~TChecagensPDVEnc() = default;

// Counts the client's documents against a limit date, which is the movement date moved back by the
// grace days.
bool TChecagensPDVEnc::FClienteDevedor(const QString& /*CodEmpresa*/, const QString& CodCliente)
{
    // Overdue documents count in every branch.
    TConsultasChecagensPDVEnc consultas(m_.Conexao());
    const auto paratlm = TParametrosBO::getInstancia(m_.Conexao())->RetornaParatlm();
    // Without sale parameters there is no grace at all.
    int carencia = paratlm ? paratlm->GetCarenciadebitopdv() : 0;
    // The client's own grace replaces the general one, and 0 means the client has none of its own.
    // With 5 general days and 10 for the client, 10 are used.
    const int carenciaCliente = consultas.Cliente(CodCliente).CarenciaDebitoPDV;
    if (carenciaCliente != 0)
        carencia = carenciaCliente;
    // With a movement date of 20/03 and 5 days of grace the limit is 15/03.
    const QDate limite = formatoBR::lerData(ValoresLogin().DataMovimento).addDays(-carencia);
    return consultas.NumDividas(CodCliente, limite) > 0;
}

// Applies the configured rule for overdue clients: 1 only warns, 2 refuses, 3 lets an authoriser
// release the client. When it returns false, PLimpaReceber has already taken the receivable off
// the closing, so the caller has nothing left to undo.
bool TChecagensPDVEnc::FValidaClienteAtraso()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    const int regra = parafat ? parafat->GetClienteatrasopdv() : 0;
    // A missing or unknown rule lets the client through before any debt query is made.
    if (regra < 1 || regra > 3)
        return true;
    if (!FClienteDevedor(sessaoAtual::codigoFilial(), m_.Visao().Texto(u"CodCliente"_s).trimmed()))
        return true;
    const QString recusa = u"Este cliente não está podendo gerar contas a receber, pois possui documentos em atraso."_s;
    if (regra == 1) {
        checagensAlerta(u"Atenção: cliente possui documentos em atraso."_s);
        return true;
    }
    if (regra == 2) {
        checagensAlerta(recusa);
        PLimpaReceber();
        return false;
    }
    // Answering no and a refused authorisation both fall through to the same clearing and refusal
    // below.
    if (TMessageUtil::Perguntar(recusa + u"\rDeseja informar a senha de liberação?"_s, u"Confirmação"_s)) {
        const auto& senha = Registro<TSenhaAlcadaPDVEnc>::atual();
        if (!senha)
            registroDetalhe::naoImplementada();
        if (senha())
            return true;
    }
    PLimpaReceber();
    return false;
}

// Withdraws the receivable from the closing and returns to the main page.
void TChecagensPDVEnc::PLimpaReceber()
{
    IVisaoPDVEnc& v = m_.Visao();
    TEstadoFechamento& e = m_.Estado();
    // The receivable has to leave the paid amount before ValorReceber is zeroed below. With 300,00
    // paid, 120,00 of it receivable, 180,00 remains. A second call then subtracts 0 and changes
    // nothing.
    v.DefinirTexto(u"ValorPago"_s, formatoBR::numero(checagensNumero(v.Texto(u"ValorPago"_s)) - e.ValorReceber, 2));
    e.ReceberInformado = false;
    v.DefinirTexto(u"CodCliente"_s, m_.VisaoLanca().Texto(u"CodCliente"_s));
    v.DefinirTexto(u"CodPrazo"_s, QString());
    v.DefinirTexto(u"ValorRec"_s, QString());
    e.ValorReceber = 0;
    v.MostrarAba(u"TabReceber"_s, false);
    v.MostrarAba(u"TabCheque"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
}

// Swaps the surcharge of the previous term for that of the chosen one inside ValorRec. On a sale
// of 1.000,00 a 5% term turns 1.000,00 into 1.050,00; changing to a 3% term takes the 50,00 out
// and adds 30,00, giving 1.030,00.
void TChecagensPDVEnc::PAplicaAcrescimoPrazo()
{
    IVisaoPDVEnc& v = m_.Visao();
    IVisaoLanca& lanca = m_.VisaoLanca();
    TMotorLancamento& counter = m_.Lancamento();
    const QString codPrazo = v.Texto(u"CodPrazo"_s).trimmed();
    // The term row the receivables page stands on.
    const std::unique_ptr<TCondpag> prazo =
        codPrazo.isEmpty() ? nullptr : TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(codPrazo);
    // A blank or unknown term carries no surcharge, so choosing one only removes what was applied
    // before.
    const double aumento = prazo ? prazo->GetAumentopreco1() : 0;
    // A term whose surcharge is already applied is not applied twice.
    if (codPrazo == lanca.Texto(u"CodPrazo"_s).trimmed() && (!prazo || aumento == 0 || counter.ValorAcrescimo() != 0))
        return;
    // The value on screen still includes the surcharge held by the motor. That one is taken out
    // first, and a negative one, which had lowered the value, is added back.
    double valorRec = checagensNumero(v.Texto(u"ValorRec"_s));
    const double aplicado = counter.ValorAcrescimo();
    if (aplicado > 0)
        valorRec -= aplicado;
    else if (aplicado < 0)
        valorRec += std::fabs(aplicado);
    // Zeroed first so that a term without surcharge leaves none behind. The percentage is taken on
    // TotalVenda and not on ValorRec, so changing terms does not compound it.
    counter.DefinirValorAcrescimo(0);
    if (aumento != 0)
        counter.DefinirValorAcrescimo(checagensNumero(v.Texto(u"TotalVenda"_s)) * aumento / 100);
    valorRec += counter.ValorAcrescimo();
    v.DefinirTexto(u"ValorRec"_s, formatoBR::numero(valorRec, 2));
    // The launch screen keeps the applied term; the guard at the top compares with it on the next
    // call.
    lanca.DefinirTexto(u"CodPrazo"_s, codPrazo);
}

// Tells whether the typed term is among those released for the launch client. It is a text search:
// term "030" is found in a released text such as "030060". A blank term is refused without a
// query.
bool TChecagensPDVEnc::FLocPrazos()
{
    const QString codPrazo = m_.Visao().Texto(u"CodPrazo"_s);
    if (codPrazo.isEmpty())
        return false;
    TConsultasChecagensPDVEnc consultas(m_.Conexao());
    return consultas.Cliente(m_.VisaoLanca().Texto(u"CodCliente"_s).trimmed())
        .PrazoPgtoLiberado.trimmed()
        .contains(codPrazo);
}

// Ties the closing to the client already chosen on the launch screen by copying its name and
// disabling the client fields. A blank code, 00000000 and 99999999 name no particular client and
// leave the fields open, as does a launch client field that is itself disabled.
void TChecagensPDVEnc::PBloqueiaCliente()
{
    IVisaoLanca& lanca = m_.VisaoLanca();
    const QString codigo = lanca.Texto(u"CodCliente"_s).trimmed();
    if (!lanca.Habilitado(u"CodCliente"_s) || codigo.isEmpty() || codigo == u"00000000"_s ||
        codigo == u"99999999"_s)
        return;
    IVisaoPDVEnc& v = m_.Visao();
    v.DefinirTexto(u"MostraCliente1"_s, lanca.Texto(u"MostraCliente"_s));
    v.Habilitar(u"CodClienteCh"_s, false);
    v.Habilitar(u"MostraCliente1"_s, false);
    v.Habilitar(u"CodCliente"_s, false);
}

QString TChecagensPDVEnc::FNomeCidade(const QString& CodCidade)
{
    return TConsultasChecagensPDVEnc(m_.Conexao()).NomeCidade(CodCidade);
}

// Accepts a disabled field unchecked. On refusal the focus is back on the code when this returns
// false.
bool TChecagensPDVEnc::FValidaTipoDocto()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"TipoDocto"_s))
        return true;
    const QString tipo = v.Texto(u"TipoDocto"_s).trimmed().toUpper();
    if (tipo.isEmpty()) {
        // A blank code is tolerated while the focus is on the lookup, since the user may be about
        // to pick the type there.
        if (v.Focado() == u"MostraTipoDoc"_s)
            return true;
        checagensAlerta(u"Tipo de documento não pode ficar em branco."_s);
        v.Focar(u"TipoDocto"_s);
        return false;
    }
    if (TConsultasChecagensPDVEnc(m_.Conexao()).ExisteTipoDocto(tipo))
        return true;
    checagensAlerta(u"Tipo de documento não encontrado."_s);
    // The lookup is blanked together with the code so that the two keep showing the same type.
    v.DefinirTexto(u"TipoDocto"_s, QString());
    v.DefinirTexto(u"MostraTipoDoc"_s, QString());
    v.Focar(u"TipoDocto"_s);
    return false;
}

void TChecagensPDVEnc::PCarregaTiposDocto()
{
    m_.Visao().DefinirLista(u"MostraTipoDoc"_s, TConsultasChecagensPDVEnc(m_.Conexao()).TiposDocto());
}

void TChecagensPDVEnc::TipoDoctoChange()
{
    m_.Visao().DefinirTexto(u"MostraTipoDoc"_s, m_.Visao().Texto(u"TipoDocto"_s));
}

// The type is checked only when the field is left with Enter; leaving it any other way passes
// without a check.
bool TChecagensPDVEnc::TipoDoctoExit()
{
    return !m_.SaiuComEnter() || FValidaTipoDocto();
}

bool TChecagensPDVEnc::MostraTipoDocEnter()
{
    return m_.SaiuComEnter() && m_.Visao().Texto(u"TipoDocto"_s).trimmed().isEmpty();
}

void TChecagensPDVEnc::MostraTipoDocClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    // Copies back only a choice made in the lookup itself. A click event arriving while another
    // field has the focus does not overwrite the code.
    if (v.Focado() == u"MostraTipoDoc"_s)
        v.DefinirTexto(u"TipoDocto"_s, v.Texto(u"MostraTipoDoc"_s));
}

void TChecagensPDVEnc::MostraTipoDocCloseUp()
{
    const int tecla = m_.UltimaTecla();
    // Focus is moved on here only when the last key was neither Enter nor Esc, as after a choice
    // with the mouse.
    if (tecla != kChecagensEnter && tecla != kChecagensEsc)
        m_.Visao().FocarProximo();
}

void TChecagensPDVEnc::MostraConvenioClick()
{
    m_.Visao().DefinirTexto(u"Codigo"_s, m_.Visao().Texto(u"MostraConvenio"_s));
}

void TChecagensPDVEnc::MostraPrazoClick()
{
    m_.Visao().DefinirTexto(u"CodPrazo"_s, m_.Visao().Texto(u"MostraPrazo"_s));
}

// Has the stock routine verify the movement of each item of the recorded order. It does nothing
// unless the parameter is exactly "S", and an exception from the routine ends the loop at that
// item.
void TChecagensPDVEnc::PConfereMvGeralVenda()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    if (!parafat || parafat->GetChecagrvestpdv().trimmed() != u"S"_s)
        return;
    TMotorLancamento& counter = m_.Lancamento();
    // The code the motor recorded comes first; the one on the launch screen serves only when the
    // motor has none.
    QString pedido = counter.CodPedidoGravado();
    if (pedido.isEmpty())
        pedido = m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed();
    TConsultasChecagensPDVEnc consultas(m_.Conexao());
    for (const auto& item :
         consultas.ItensPedido(sessaoAtual::codigoFilial(), kChecagensTipoPedido, pedido, counter.ClientePedido())) {
        QString produto = item.CodProd;
        // Stock is written off under the product the item is lowered as.
        if (const auto p = counter.FMontaSqlProduto(item.CodProd); p && !p->CodProdBaixa.trimmed().isEmpty())
            produto = p->CodProdBaixa.trimmed();
        PVerificaGravacaoMvGeral(m_.Conexao(), item.CodEmpresa, u"C"_s, item.CodCliente, produto, kChecagensTipoPedido,
                                 item.CodPedido, item.Quantidade, false);
    }
}

// Compares what the stored order charges with what was paid. An order of 500,00 with 50,00 of
// exchange discount and 20,00 of freight charges 470,00; cash of 480,00 less 10,00 of change pays
// 470,00, so it passes.
void TChecagensPDVEnc::PConfereTotalPago()
{
    const QString pedido = m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed();
    TPedidocDaoImpl pedidos(m_.Conexao());
    const auto cab = pedidos.RetornaPedido(sessaoAtual::codigoFilial(), kChecagensTipoPedido, pedido, false);
    if (!cab)
        throw Exception(u"Checagem de gravação: Não foi possível encontrar o pedido "_s + pedido + u"."_s);
    const auto enc = TEncefatDao(m_.Conexao()).Retornar(cab->GetCodempresa(), cab->GetTipopedido(), cab->GetCodpedido());
    // The credit used is kept on the order itself, so it counts even when there is no payment row.
    double pago = cab->GetDesccredito();
    if (enc)
        pago += enc->GetVlrdinheiro() + enc->GetVlrcheque() + enc->GetVlrchpredatado() + enc->GetVlrconvenio() +
                enc->GetVlrreceber() + enc->GetVlrcartao() + enc->GetVlrfinanc() - enc->GetVlrtroco();
    // The deposit is not among the columns summed above and is read from the screen, which must
    // still hold it when this runs.
    if (m_.Estado().DepositoInformado)
        pago += checagensNumero(m_.Visao().Texto(u"ValorDeposito"_s));
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    double total = cab->GetTotalpedido() - cab->GetDescontotroca();
    // Freight is part of the charge unless the parameter says "S"; with no parameters it is
    // included.
    if (!parafat || parafat->GetNaoinserefrete() != u"S"_s)
        total += cab->GetFrete();
    // A difference of 0,10 still passes and 0,11 raises.
    if (checagensDifere(total, pago))
        throw Exception(u"Total do pedido (%1) não confere com o total pago (%2)."_s.arg(checagensFormato(total),
                                                                                          checagensFormato(pago)));
}

// Compares the cheque amounts of the payment row, at sight plus post-dated, with the sum of the
// cheque records stored for the order.
void TChecagensPDVEnc::PConfereTotalCheques()
{
    const QString filial = sessaoAtual::codigoFilial();
    const QString pedido = m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed();
    const auto enc = TEncefatDao(m_.Conexao()).Retornar(filial, kChecagensTipoPedido, pedido);
    const double informado = enc ? enc->GetVlrcheque() + enc->GetVlrchpredatado() : 0;
    // Without a payment row, or with no cheque amount in it, there is nothing to compare.
    if (!(informado > 0))
        return;
    // Cheques are found by their origin document, the order type followed by the order code.
    // PGravaPreDatado writes the same form, so the two must change together.
    const double cheques = TConsultasChecagensPDVEnc(m_.Conexao()).SomaCheques(filial, kChecagensTipoPedido + pedido);
    if (checagensDifere(cheques, informado))
        throw Exception(u"O valor total dos cheques (%1) não bate com o total do informado (%2)."_s.arg(
            checagensFormato(cheques), checagensFormato(informado)));
}

// Brings the exchange discount of the sale in line with the total of the exchange order. It raises
// only when that order cannot be found; a different amount is rewritten. PConfereTotalPago rereads
// the order, so it sees the corrected discount only if it runs afterwards.
void TChecagensPDVEnc::PConfereDescontoTroca()
{
    const QString pedido = m_.VisaoLanca().Texto(u"CodPedido"_s).trimmed();
    TPedidocDaoImpl pedidos(m_.Conexao());
    const auto cab = pedidos.RetornaPedido(sessaoAtual::codigoFilial(), kChecagensTipoPedido, pedido, false);
    if (!cab || checagensArredonda(cab->GetDescontotroca()) == 0)
        return;
    const auto troca = pedidos.RetornaPedido(cab->GetCodempresa(), cab->GetTipopedido(), cab->GetCodpedidotroca(), false);
    if (!troca)
        throw Exception(u"Erro na gravação da troca: O registro da troca não foi localizado."_s);
    const double totalTroca = checagensArredonda(troca->GetTotalpedido());
    // Both sides are rounded to cents, so residues of floating point do not cause a write.
    if (totalTroca == checagensArredonda(cab->GetDescontotroca()))
        return;
    // An exchange of 80,00 on a sale of 400,00 gives 20%. With a sale total of 0 the stored
    // percentage is kept, which avoids the division by zero.
    double percentual = cab->GetDescperctroca();
    if (cab->GetTotalpedido() != 0)
        percentual = totalTroca * 100 / cab->GetTotalpedido();
    pedidos.AtualizaTrocaDaVenda(cab->GetCodempresa(), cab->GetTipopedido(), cab->GetCodpedido(),
                                 cab->GetCodpedidotroca(), totalTroca, percentual);
}

void TChecagensPDVEnc::PLimpaDados()
{
    // The button's own action: its panel is locked while a closing runs,
    // and a locked button does not answer a click.
    m_.BtLimparClick();
}

void TChecagensPDVEnc::btCapturaClick()
{
    const auto& captura = Registro<TCapturaChequeLeitor>::atual();
    if (!captura)
        registroDetalhe::naoImplementada();
    const std::optional<TChequeCapturado> cheque = captura();
    // No cheque came back, so the fields keep what they had.
    if (!cheque)
        return;
    IVisaoPDVEnc& v = m_.Visao();
    v.DefinirTexto(u"Dt_Emissao"_s, cheque->DtEmissao);
    v.DefinirTexto(u"Dt_Entrada"_s, cheque->DtEntrada);
    v.DefinirTexto(u"Sacado"_s, cheque->Sacado);
    v.DefinirTexto(u"CodBanco"_s, cheque->Banco);
    v.DefinirTexto(u"Banco"_s, cheque->NomeBanco);
    v.DefinirTexto(u"CodAgen"_s, cheque->Agencia);
    v.DefinirTexto(u"NumCheque"_s, cheque->NumCheque);
    v.DefinirTexto(u"Conta"_s, cheque->Conta);
    // Up to 15 significant digits with a decimal comma and no thousands separator: 1234.5 becomes
    // "1234,5".
    v.DefinirTexto(u"ValorCh"_s, QString::number(cheque->Valor, 'g', 15).replace(u'.', u','));
}
