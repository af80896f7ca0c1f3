/*
 * Runs the cheque page of the sale closing, from its opening to the cheque records and their cash
 * row. BtOkChClick turns the page into an entry of the closing's cheque list and keeps the cheque
 * totals and ValorPago in step with it; the records themselves are written later, by
 * PGravaPreDatado. Between the two, excluir_ holds the stored cheques to be replaced and
 * gerarCaixa_ the decision about the cash row. PerguntasAntesDaGravacao has to run before
 * PGravaPreDatado so that the clerk is asked ahead of the writing. Limpar drops both leftovers.
 */
#include "sales/closing/cheques_pdv_enc.h"

#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/rotinas_caixa_banco.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/operacoes_usuario.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/gerais/paracad.h"
#include "params/vendas/paraped.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/consultas_cheques_pdv_enc.h"
#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"
#include "sales/quickorder/saldost_dao.h"

#include "core/db/sql_query.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// For this code the name comes from the launch screen and not from the client table.
const QString kChequesSemCliente = u"99999999"_s;
const QString kChequesDataVazia = u"01/01/1901"_s;

// A masked date box with nothing typed ("  /  /    " or "").
bool chequesDataVazia(const QString& Texto)
{
    QString t = Texto;
    t.remove(u'/').remove(u' ');
    return t.isEmpty();
}

// Text that is no date gives an invalid QDate, which sorts before every valid one. The exit checks
// therefore test the typed dates with isValid before they compare them.
QDate chequesData(const QString& Texto)
{
    return formatoBR::lerData(Texto.trimmed());
}

}  // namespace

TChequesPDVEnc::TChequesPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TChequesPDVEnc::~TChequesPDVEnc() = default;

// What is still to be paid, surcharge included: a sale of 200,00 with 150,00 paid and 10,00 of
// surcharge leaves 60,00. It falls as ValorPago grows, so it must be read again after each
// payment.
double TChequesPDVEnc::valorAberto() const
{
    return m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s) + m_.Valor(u"Acrescimo"_s);
}

// --- opening -------------------------------------------------------------------------------

void TChequesPDVEnc::BtChequeClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (m_.Valor(u"ValorPago"_s) >= m_.Valor(u"TotalVenda"_s)) {
        TMessageUtil::MostrarAlerta(u"Valor pago maior ou igual ao total da venda."_s);
        return;
    }
    v.DefinirTexto(u"NumCheque"_s, {});
    v.DefinirTexto(u"ValorCh"_s, {});
    v.MostrarAba(u"TabCheque"_s, true);
    v.MostrarPagina(u"TabCheque"_s);
    // Proposes the whole open amount; the clerk lowers it when several cheques share the payment.
    m_.DefinirValor(u"ValorCh"_s, valorAberto());
    const QString clienteReceber = v.Texto(u"CodCliente"_s).trimmed();
    if (!clienteReceber.isEmpty())
        v.DefinirTexto(u"CodClienteCh"_s, clienteReceber);
    // Assigned after the receivables client, so the launch client wins when both are filled.
    const QString clienteLanca = m_.VisaoLanca().Texto(u"CodCliente"_s).trimmed();
    if (!clienteLanca.isEmpty())
        v.DefinirTexto(u"CodClienteCh"_s, clienteLanca);
    const QString cliente = v.Texto(u"CodClienteCh"_s).trimmed();
    if (!cliente.isEmpty()) {
        // Client codes are eight digits long, so "123" is looked up as "00000123". An unknown code
        // blanks the name.
        const auto lido = TClienteDao(m_.Conexao()).RetornaLinhaCliente(FStrZero(cliente, 8));
        v.DefinirTexto(u"MostraCliente1"_s, lido ? lido->GetNome() : QString());
    }
    m_.Checagens().PBloqueiaCliente();
    // PBloqueiaCliente returns early for 99999999 and copies no name, so it is copied here. The
    // client fields stay open in that case.
    if (clienteLanca == kChequesSemCliente)
        v.DefinirTexto(u"MostraCliente1"_s, m_.VisaoLanca().Texto(u"MostraCliente"_s));
    v.Focar(u"Dt_Emissao"_s);
}

// --- dates ---------------------------------------------------------------------------------

void TChequesPDVEnc::Dt_EmissaoEnter()
{
    // Each entry into the field puts the movement date back, replacing what was typed before.
    m_.Visao().DefinirTexto(u"Dt_Emissao"_s, ValoresLogin().DataMovimento);
}

void TChequesPDVEnc::Dt_EmissaoExit()
{
    // The result is not needed: a refusal has already cleared the field and taken the focus back.
    if (m_.SaiuComEnter())
        Dt_EmissaoExit2();
}

// Checks the emission date in one of two ways. With a valid entry date on the page it only has to
// be no later than that date; without one it may not precede the movement date. So an emission
// before the sale is accepted once a later entry date is filled in.
bool TChequesPDVEnc::Dt_EmissaoExit2()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"Dt_Emissao"_s))
        return true;
    // Returns false so that each refusal below can be a single return.
    const auto recusa = [&](const QString& Msg) {
        TMessageUtil::MostrarAlerta(Msg);
        v.DefinirTexto(u"Dt_Emissao"_s, {});
        v.Focar(u"Dt_Emissao"_s);
        return false;
    };
    QString emissao = v.Texto(u"Dt_Emissao"_s);
    if (!chequesDataVazia(emissao)) {
        emissao = FCompletaData(emissao.trimmed());
        // Written back because BtOkChClick and PGravaArrayCh read the field again and need the
        // completed date.
        v.DefinirTexto(u"Dt_Emissao"_s, emissao);
    }
    const QString entrada = v.Texto(u"Dt_Entrada"_s);
    if (!chequesDataVazia(emissao) && !chequesDataVazia(entrada) && chequesData(entrada).isValid()) {
        // An emission date that is no date is refused as the entry date is.
        if (!chequesData(emissao).isValid())
            return recusa(u"Data inválida."_s);
        if (chequesData(emissao) > chequesData(entrada))
            return recusa(u"A data de emissão não pode ser maior que a de entrada."_s);
        return true;
    }
    // A blank box becomes a valid but very old date, so it passes the validity test and is then
    // refused for being earlier than the sale.
    if (chequesDataVazia(emissao)) {
        emissao = kChequesDataVazia;
        v.DefinirTexto(u"Dt_Emissao"_s, emissao);
    }
    if (!chequesData(emissao).isValid())
        return recusa(u"Data inválida."_s);
    if (chequesData(emissao) < chequesData(ValoresLogin().DataMovimento))
        return recusa(u"A data de emissão não pode ser menor que a data de venda."_s);
    return true;
}

void TChequesPDVEnc::Dt_EntradaExit()
{
    if (m_.SaiuComEnter())
        Dt_EntradaExit2();
}

// Checks the entry date and derives the term from it. On success Prazo and Pagamento are filled,
// and the cheque is later classified from Prazo.
bool TChequesPDVEnc::Dt_EntradaExit2()
{
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(u"Dt_Entrada"_s))
        return true;
    QString entrada = v.Texto(u"Dt_Entrada"_s);
    if (!chequesDataVazia(entrada)) {
        entrada = FCompletaData(entrada.trimmed());
        v.DefinirTexto(u"Dt_Entrada"_s, entrada);
    }
    const QString emissao = v.Texto(u"Dt_Emissao"_s);
    const QDate dEmissao = chequesData(emissao);
    // The order is tested only when both dates can be read; an unreadable entry date gets its own
    // message further down.
    if (!chequesDataVazia(emissao) && !chequesDataVazia(entrada) && chequesData(entrada).isValid()
        && dEmissao.isValid() && chequesData(entrada) < dEmissao) {
        TMessageUtil::MostrarAlerta(u"Data de entrada não pode ser menor que a de emissão."_s);
        v.Focar(u"Dt_Entrada"_s);
        v.DefinirTexto(u"Dt_Entrada"_s, {});
        return false;
    }
    // A blank entry date means the movement date, which makes a cheque issued on that day one at
    // sight.
    if (chequesDataVazia(entrada)) {
        entrada = ValoresLogin().DataMovimento;
        v.DefinirTexto(u"Dt_Entrada"_s, entrada);
    } else if (!chequesData(entrada).isValid()) {
        TMessageUtil::MostrarAlerta(u"Data inválida."_s);
        v.DefinirTexto(u"Dt_Entrada"_s, {});
        v.Focar(u"Dt_Entrada"_s);
        return false;
    }
    // Terms of 1,000 days or more keep every digit and count as post-dated.
    const qint64 dias = dEmissao.isValid() ? dEmissao.daysTo(chequesData(entrada)) : 0;
    const QString digitos = QString::number(dias).rightJustified(3, u'0');
    // From 10/05 to 10/05 gives "000 DIAS." and from 10/05 to 09/06 "030 DIAS.". BtOkChClick and
    // PGravaArrayCh read the first three characters back and take "000" as at sight, so the
    // padding must stay.
    v.DefinirTexto(u"Prazo"_s, digitos + u" DIAS."_s);
    v.DefinirTexto(u"Pagamento"_s, dias < 1 ? u"A VISTA"_s : u"A PRAZO"_s);
    return true;
}

// --- client --------------------------------------------------------------------------------

bool TChequesPDVEnc::CodClienteChExit()
{
    IVisaoPDVEnc& v = m_.Visao();
    // With no code typed the client search opens. Leaving it without a choice returns false and
    // nothing else is checked.
    if (v.Texto(u"CodClienteCh"_s).trimmed().isEmpty()) {
        if (const auto escolhido = Registro<IDialogosLanca>::exigido().PesquisaCliente()) {
            v.DefinirTexto(u"CodClienteCh"_s, escolhido->first);
            v.DefinirTexto(u"MostraCliente1"_s, escolhido->second);
        }
        if (v.Texto(u"CodClienteCh"_s).trimmed().isEmpty())
            return false;
    }
    // Padding comes before the comparison and the lookup, since both work on the eight-digit form.
    const QString codigo = FStrZero(v.Texto(u"CodClienteCh"_s), 8);
    v.DefinirTexto(u"CodClienteCh"_s, codigo);
    const auto recusa = [&](const QString& Msg) {
        TMessageUtil::MostrarAlerta(Msg);
        v.DefinirTexto(u"CodClienteCh"_s, {});
        v.Focar(u"CodClienteCh"_s);
        return false;
    };
    // The code for no particular client takes over the client and name of the launch screen,
    // without the registration, blocked and inactive tests made below.
    if (codigo == kChequesSemCliente) {
        v.DefinirTexto(u"CodClienteCh"_s, m_.VisaoLanca().Texto(u"CodCliente"_s));
        v.DefinirTexto(u"MostraCliente1"_s, m_.VisaoLanca().Texto(u"MostraCliente"_s));
    } else {
        const auto cliente = TClienteDao(m_.Conexao()).RetornaLinhaCliente(codigo);
        if (!cliente)
            return recusa(u"Cliente não cadastrado."_s);
        if (cliente->GetClibloqueado() == u"S"_s)
            return recusa(u"Cliente bloqueado."_s);
        if (cliente->GetAtivo() == u"N"_s)
            return recusa(u"Cliente inativo."_s);
        v.DefinirTexto(u"MostraCliente1"_s, cliente->GetNome());
    }
    const QString escolhido = v.Texto(u"CodClienteCh"_s).trimmed();
    // The credit offer is made until the closing's state marks it as done, so a later cheque does
    // not repeat it.
    if (escolhido.isEmpty() || m_.Estado().OfertaCreditoFeita)
        return true;
    m_.Credito().POfereceCredito(escolhido);
    // Tested again because the offer itself may have set the mark. Only then does the client
    // become the sale's client and the cheque amount get recalculated.
    if (m_.Estado().OfertaCreditoFeita) {
        m_.VisaoLanca().DefinirTexto(u"CodCliente"_s, escolhido);
        m_.DefinirValor(u"ValorCh"_s, valorAberto());
        // Compared in whole cents: a residue of 0.004 rounds to 0. With nothing left to pay the
        // cheque page is closed.
        if (std::round(m_.Valor(u"ValorCh"_s) * 100) == 0)
            BtCancChClick();
    }
    return true;
}

// --- the other fields ------------------------------------------------------------------------

bool TChequesPDVEnc::FVerificaVazio(const QString& Campo, const QString& Nome)
{
    // A disabled field counts as filled, since the clerk could not type in it.
    IVisaoPDVEnc& v = m_.Visao();
    if (!v.Habilitado(Campo) || !v.Texto(Campo).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(Nome + u" não pode ficar em branco."_s);
    v.Focar(Campo);
    return false;
}

// These exits ignore the result; the alert and the returned focus are all they need. BtOkChClick
// repeats the same checks and stops on false.
void TChequesPDVEnc::SacadoExit() { FVerificaVazio(u"Sacado"_s, u"Sacado"_s); }
void TChequesPDVEnc::CodBancoExit() { FVerificaVazio(u"CodBanco"_s, u"Código Banco"_s); }
void TChequesPDVEnc::BancoExit() { FVerificaVazio(u"Banco"_s, u"Nome do Banco"_s); }
void TChequesPDVEnc::CodAgenExit() { FVerificaVazio(u"CodAgen"_s, u"Código da Agência"_s); }
void TChequesPDVEnc::ContaExit() { FVerificaVazio(u"Conta"_s, u"Conta Corrente"_s); }
void TChequesPDVEnc::NumChequeExit() { FVerificaVazio(u"NumCheque"_s, u"Número do Cheque"_s); }

void TChequesPDVEnc::ValorChEnter()
{
    // A value already typed is kept; only one that is zero to the cent is replaced by the unpaid
    // remainder.
    if (std::round(m_.Valor(u"ValorCh"_s) * 100) == 0)
        m_.DefinirValor(u"ValorCh"_s, m_.Valor(u"TotalVenda"_s) - m_.Valor(u"ValorPago"_s));
}

void TChequesPDVEnc::ValorChExit()
{
    // Only a blank field left with Enter is reported here. Zero and negative amounts are refused
    // by BtOkChClick.
    if (!m_.SaiuComEnter() || !m_.Visao().Texto(u"ValorCh"_s).trimmed().isEmpty())
        return;
    TMessageUtil::MostrarAlerta(u"Valor do cheque não pode ficar em branco."_s);
    m_.Visao().Focar(u"ValorCh"_s);
}

// --- OK and cancel ---------------------------------------------------------------------------

void TChequesPDVEnc::BtOkChClick()
{
    // Validates the page and then follows one of three paths: keep a stored cheque and stop,
    // rewrite a cheque already in the list, or add a new one. Only the last closes the cheque
    // page.
    IVisaoPDVEnc& v = m_.Visao();
    TEstadoFechamento& e = m_.Estado();
    if (chequesDataVazia(v.Texto(u"Dt_Emissao"_s))) {
        TMessageUtil::MostrarAlerta(u"Data de emissão não pode ficar em branco."_s);
        v.Focar(u"Dt_Emissao"_s);
        return;
    }
    if (chequesDataVazia(v.Texto(u"Dt_Entrada"_s))) {
        TMessageUtil::MostrarAlerta(u"Data de entrada não pode ficar em branco."_s);
        v.Focar(u"Dt_Entrada"_s);
        return;
    }
    if (v.Texto(u"CodClienteCh"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"O cliente não pode ficar em branco."_s);
        v.DefinirTexto(u"CodClienteCh"_s, {});
        v.Focar(u"CodClienteCh"_s);
        return;
    }
    // The chain stops at the first blank field, so the clerk sees one alert and the focus stays on
    // that field.
    if (!FVerificaVazio(u"Sacado"_s, u"Sacado"_s) || !FVerificaVazio(u"CodBanco"_s, u"Código Banco"_s)
        || !FVerificaVazio(u"Banco"_s, u"Nome do Banco"_s) || !FVerificaVazio(u"CodAgen"_s, u"Código da Agência"_s)
        || !FVerificaVazio(u"Conta"_s, u"Conta Corrente"_s)
        || !FVerificaVazio(u"NumCheque"_s, u"Número do Cheque"_s))
        return;
    const double valor = m_.Valor(u"ValorCh"_s);
    if (valor <= 0) {
        TMessageUtil::MostrarAlerta(u"Valor do cheque não pode ser inferior ou igual a 0 (Zero)."_s);
        v.DefinirTexto(u"ValorCh"_s, {});
        v.Focar(u"ValorCh"_s);
        return;
    }
    // Cut to the same widths PGravaArrayCh stores; otherwise a longer entry would not match its
    // own listed copy. A cheque number of 12 characters is compared by its first 10. The widths
    // must change in both places.
    const TChaveCheque chave{v.Texto(u"CodBanco"_s).left(4), v.Texto(u"CodAgen"_s).left(5),
                             v.Texto(u"Conta"_s).left(15), v.Texto(u"NumCheque"_s).left(10)};
    const auto mesmoCheque = [&](const TChequeFechamento& C) {
        return C.CodBanco == chave.CodBanco && C.CodAgen == chave.CodAgen && C.Conta == chave.Conta
               && C.NumCheque == chave.NumCheque;
    };
    bool jaListado = false;
    for (const TChequeFechamento& c : e.ListaCheques)
        jaListado = jaListado || mesmoCheque(c);
    // The limit holds for new cheques only. In a full list an already listed cheque can still be
    // rewritten.
    if (!jaListado && e.ListaCheques.size() >= TEstadoFechamento::kMaxEntradas) {
        TMessageUtil::MostrarAlerta(
            u"Não é possível informar mais de %1 cheques neste encerramento."_s.arg(TEstadoFechamento::kMaxEntradas));
        return;
    }
    // Set before the questions below, so it stays true even if the clerk backs out.
    // PerguntasAntesDaGravacao still goes through the list, which may then be empty.
    e.ChequeInformado = true;

    // A cheque the branch already keeps: replaced by this one at the
    // closing, inside its transaction, when the clerk says so.
    if (!excluir_.contains(chave)) {
        const auto guardado = TConsultasChequesPDVEnc(m_.Conexao())
                                  .ValorChequeGuardado(ValoresLogin().FilialLogada, chave.CodBanco, chave.CodAgen,
                                                       chave.Conta, chave.NumCheque);
        if (guardado) {
            if (!TMessageUtil::Perguntar(u"Existe um pré-datado cadastrado com estes dados.\rDeseja excluir o "
                                         "anterior e cadastrar este novo cheque?"_s,
                                         u"Confirmação"_s)) {
                // On a no, the page shows the amount of the stored cheque and nothing is added to
                // the list.
                m_.DefinirValor(u"ValorCh"_s, *guardado);
                v.Focar(u"ValorCh"_s);
                return;
            }
            // Only marked here; PGravaPreDatado deletes the stored record. The mark also keeps the
            // question from coming back for the same cheque.
            excluir_ << chave;
        }
    }

    // Looks for the same cheque in this closing. Whatever the answer, the click ends here with the
    // page still open for another cheque.
    for (int i = 0; i < e.ListaCheques.size(); ++i) {
        if (!mesmoCheque(e.ListaCheques[i]))
            continue;
        if (TMessageUtil::Perguntar(u"Existe um Pré-Datado já informado para este encerramento com estes "
                                    "dados.\rDeseja sobregravar o anterior?"_s,
                                    u"Confirmação"_s)) {
            // The totals follow the rewritten cheque, so that they keep
            // matching the cheques the closing records.
            const TChequeFechamento antes = e.ListaCheques[i];
            (antes.Vista ? e.ValorChequeVista : e.ValorChequePre) -= antes.Valor;
            // The old entry was copied and its amount taken out beforehand, because this call
            // overwrites the slot. Replacing 100,00 at sight by 150,00 post-dated lowers the sight
            // total by 100,00, raises the post-dated one by 150,00 and ValorPago by 50,00.
            PGravaArrayCh(i);
            const TChequeFechamento& depois = e.ListaCheques[i];
            (depois.Vista ? e.ValorChequeVista : e.ValorChequePre) += depois.Valor;
            m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) - antes.Valor + depois.Valor);
            m_.PValorTroco();
        } else {
            limparCamposPagina();
            // limparCamposPagina does not include the bank code, so it is blanked separately.
            v.DefinirTexto(u"CodBanco"_s, {});
        }
        v.Focar(u"Dt_Emissao"_s);
        return;
    }

    // The cheque's client becomes the client of the sale. This has to come before
    // PBloqueiaCliente, which reads the launch screen's code to decide on the lock.
    m_.VisaoLanca().DefinirTexto(u"CodCliente"_s, v.Texto(u"CodClienteCh"_s));
    m_.Checagens().PBloqueiaCliente();
    // An index equal to the list size appends.
    PGravaArrayCh(static_cast<int>(e.ListaCheques.size()));
    // The same test by which PGravaArrayCh sets Vista, so the totals agree with the flags in the
    // list.
    if (v.Texto(u"Prazo"_s).left(3) == u"000"_s)
        e.ValorChequeVista += valor;
    else
        e.ValorChequePre += valor;
    m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) + valor);
    // Called after ValorPago has changed so that it works with the new amount.
    m_.PValorTroco();
    v.MostrarAba(u"TabCheque"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
    m_.DefinirValor(u"Entrada"_s, 0);
    e.PedidoGravadoAoIncluirPagamento = e.PedidoGravado;
    v.Focar(u"Entrada"_s);
}

// Blanks the cheque's own fields but keeps the client and the bank code.
void TChequesPDVEnc::limparCamposPagina()
{
    IVisaoPDVEnc& v = m_.Visao();
    for (const QString& c : {u"Dt_Emissao"_s, u"Dt_Entrada"_s, u"Prazo"_s, u"Pagamento"_s, u"Sacado"_s, u"Banco"_s,
                             u"CodAgen"_s, u"Conta"_s, u"NumCheque"_s, u"ValorCh"_s})
        v.DefinirTexto(c, {});
}

// Leaves the page without touching the list or the totals, so cheques already confirmed remain.
// CodClienteChExit also uses it when the credit leaves nothing to pay.
void TChequesPDVEnc::BtCancChClick()
{
    IVisaoPDVEnc& v = m_.Visao();
    limparCamposPagina();
    v.MostrarAba(u"TabReceber"_s, false);
    v.MostrarAba(u"TabCheque"_s, false);
    v.MostrarPagina(u"TabEncerra"_s);
}

// Builds an entry from the page, cutting each text to its stored width, and overwrites the given
// slot or appends when the index is outside the list. It does not touch the totals; the caller
// adjusts them.
void TChequesPDVEnc::PGravaArrayCh(int Slot)
{
    IVisaoPDVEnc& v = m_.Visao();
    QList<TChequeFechamento>& lista = m_.Estado().ListaCheques;
    TChequeFechamento c;
    c.DtEmissao = v.Texto(u"Dt_Emissao"_s).left(10);
    c.DtEntrada = v.Texto(u"Dt_Entrada"_s).left(10);
    c.CodCliente = v.Texto(u"CodClienteCh"_s).left(8);
    c.Sacado = v.Texto(u"Sacado"_s).left(45);
    c.CodBanco = v.Texto(u"CodBanco"_s).left(4);
    c.Banco = v.Texto(u"Banco"_s).left(20);
    c.CodAgen = v.Texto(u"CodAgen"_s).left(5);
    c.Conta = v.Texto(u"Conta"_s).left(15);
    c.NumCheque = v.Texto(u"NumCheque"_s).left(10);
    c.CodPrazo = v.Texto(u"Prazo"_s).left(3);
    // "000 DIAS." gives "000", a cheque at sight; "030 DIAS." gives "030", a post-dated one.
    c.Vista = c.CodPrazo == u"000"_s;
    c.Valor = m_.Valor(u"ValorCh"_s);
    if (Slot >= 0 && Slot < lista.size())
        lista[Slot] = c;
    else
        lista << c;
}

// --- the closing -----------------------------------------------------------------------------

QString TChequesPDVEnc::modoCaixa() const
{
    // Without billing parameters the mode is empty, and chequeGeraCaixa then answers false for
    // each cheque.
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    return parafat ? parafat->GetGerarcxapre().trimmed() : QString();
}

// Mode "S" sends all cheques to the cash row, "N" only those whose emission and entry are the same
// day, and another value none. The index must be a valid position of the list, as it is not
// checked here.
bool TChequesPDVEnc::chequeGeraCaixa(int Indice, const QString& Modo) const
{
    if (Modo == u"S"_s)
        return true;
    const TChequeFechamento& c = m_.Estado().ListaCheques[Indice];
    return Modo == u"N"_s && chequesData(c.DtEmissao) == chequesData(c.DtEntrada);
}

// Decides once per closing whether the cheques go to cash and remembers the answer. The first call
// may open a dialog; later ones return the kept value, so PGravaPreDatado does not ask again.
bool TChequesPDVEnc::gerarCaixa()
{
    if (gerarCaixa_)
        return *gerarCaixa_;
    // The decision comes from the operation configured for launches: "3" asks the clerk, "2" means
    // yes, anything else no. A missing parameter or operation leaves the text empty and therefore
    // means no.
    const auto paraped = TParametrosBO::getInstancia(m_.Conexao())->BuscaParaped();
    const auto oper = TParametrosBO::getInstancia(m_.Conexao())
                          ->BuscaCdoperc(paraped ? paraped->GetCodoperlanc() : QString());
    const QString intCxa = oper ? oper->GetIntcxa().trimmed() : QString();
    if (intCxa == u"3"_s)
        gerarCaixa_ = TMessageUtil::Perguntar(u"Deseja gerar caixa para a parte em cheque?"_s, u"Confirmação"_s);
    else
        gerarCaixa_ = intCxa == u"2"_s;
    return *gerarCaixa_;
}

bool TChequesPDVEnc::PerguntasAntesDaGravacao()
{
    // Drops the answer of an earlier attempt, so a closing that is started again decides anew.
    gerarCaixa_.reset();
    if (!m_.Estado().ChequeInformado)
        return true;
    const QString modo = modoCaixa();
    // One cheque that qualifies is enough to settle the matter, since the answer serves the whole
    // list. A no does not stop the closing; the function returns true either way.
    for (int i = 0; i < m_.Estado().ListaCheques.size(); ++i)
        if (chequeGeraCaixa(i, modo)) {
            gerarCaixa();
            break;
        }
    return true;
}

QString TChequesPDVEnc::historicoCheque(int Indice) const
{
    const TChequeFechamento& c = m_.Estado().ListaCheques[Indice];
    // The cheque number is padded to nine digits: "123" appears as "Ch 000000123".
    return u"Ref. Pedido "_s + m_.VisaoLanca().Texto(u"CodPedido"_s) + u" do dia "_s + ValoresLogin().DataMovimento
           + u" Ch "_s + FStrZero(c.NumCheque, 9);
}

// Writes the listed cheques and, at most once, the cash row that covers them. Replaced cheques are
// deleted first, then each listed cheque is inserted, with a diary line when integration is on. It
// can raise midway, so it has to run inside the caller's transaction.
void TChequesPDVEnc::PGravaPreDatado()
{
    TSQLConnection* conexao = m_.Conexao();
    TEstadoFechamento& e = m_.Estado();
    const QString filial = ValoresLogin().FilialLogada;
    const QString codPedido = m_.VisaoLanca().Texto(u"CodPedido"_s);
    // PConfereTotalCheques sums the cheques by this same origin text.
    const QString origem = u"55"_s + codPedido;
    const auto paracad = TParametrosBO::getInstancia(conexao)->RetornaParacad();
    const bool integra =
        paracad && paracad->GetUsarinteg().trimmed() == u"S"_s && parametros::FIntegraPdvNaoFiscal(conexao);
    TFormaChequeDAO dao(conexao);
    TDiarioMvInteg diario(conexao);
    // Deleting comes before the inserts because a new cheque carries the same bank, branch,
    // account and number as the one it replaces.
    for (const TChaveCheque& k : excluir_)
        dao.ExcluirCheque(filial, k.CodBanco, k.CodAgen, k.Conta, k.NumCheque);

    const QString modo = modoCaixa();
    const auto parafat = TParametrosBO::getInstancia(conexao)->RetornaParafat();
    bool caixaGravado = false, avisouSemConta = false;
    // The number of the cheques' cash row, or empty when none is written.
    e.NumOrdCaixa.clear();
    for (int i = 0; i < e.ListaCheques.size(); ++i) {
        const TChequeFechamento& c = e.ListaCheques[i];
        // A blank emission date ends the list, while 99/99/9999 only skips its entry. gravarCaixa
        // applies the same two rules, so its sum does not take in entries passed over here.
        if (chequesDataVazia(c.DtEmissao))
            break;
        if (c.DtEmissao == u"99/99/9999"_s)
            continue;
        const QString historico = historicoCheque(i);
        const QDate emissao = chequesData(c.DtEmissao), entrada = chequesData(c.DtEntrada);
        if (!(emissao > entrada)) {
            TFormaChequeDAO::TChequeRecebido r;
            r.CodEmpresa = filial;
            r.CodBanco = c.CodBanco;
            r.CodAgen = c.CodAgen;
            r.Conta = c.Conta;
            r.NumCheque = c.NumCheque;
            r.NomeBanco = c.Banco;
            r.DtEmissao = emissao;
            r.DtEntrada = entrada;
            r.CodCliente = c.CodCliente;
            r.Sacado = c.Sacado;
            r.CodMoeda = u"01"_s;
            r.VlrCheque = c.Valor;
            r.Historico = historico;
            r.NumDocOrig = origem;
            r.Lancado = u"N"_s;
            r.Usuario = ValoresLogin().UsuarioLogado;
            dao.InserirChequeRecebido(r);
            if (integra)
                diario.GravaLinha(u"PreTerc"_s,
                                  {{u"CODEMPRESA"_s, filial},
                                   {u"CODBANCO"_s, c.CodBanco},
                                   {u"CODAGEN"_s, c.CodAgen},
                                   {u"CONTA"_s, c.Conta},
                                   {u"NUMCHEQUE"_s, c.NumCheque}},
                                  u"I"_s);
        }

        // The cash row of the cheques, written once per closing.
        if (caixaGravado || !chequeGeraCaixa(i, modo) || !gerarCaixa())
            continue;
        // Cheques may already be inserted when this raises, so the caller must roll back.
        if (!m_.Lancamento().FPeriodoCaixaValido()) {
            QString msg;
            FMensagemPeriodoCaixa(msg);
            throw Exception(msg);
        }
        const QString conta = parafat ? parafat->GetCtacxavdpre().trimmed() : QString();
        // Without a cash account the cheques are still recorded, but no cash row is written and
        // NumOrdCaixa stays empty. The clerk is told once and not for each cheque.
        if (conta.isEmpty()) {
            if (!avisouSemConta)
                TMessageUtil::MostrarAlerta(
                    u"Esta movimentação não poderá gerar caixa para o valor à vista, pois sua conta de caixa à "
                    "vista está vazia. Preencha esta conta em Parâmetros/Locais."_s);
            avisouSemConta = true;
            continue;
        }
        // The first qualifying cheque triggers a row for the sum of all of them; the flag set next
        // keeps the following ones from adding a second.
        gravarCaixa(modo, conta, historico);
        caixaGravado = true;
        // Has to follow gravarCaixa, which assigns the number used as the key here.
        if (integra)
            diario.GravaLinha(u"MOVIMEN"_s, {{u"NUMORD"_s, e.NumOrdCaixa}}, u"I"_s);
    }
}

// Writes one cash entry for all qualifying cheques. With two same-day cheques of 100,00 and 150,00
// and one of 200,00 for 30 days, mode "N" records 250,00 for 2 cheques and mode "S" 450,00 for 3.
void TChequesPDVEnc::gravarCaixa(const QString& Modo, const QString& ContaCaixa, const QString& HistoricoCheque)
{
    TSQLConnection* conexao = m_.Conexao();
    TEstadoFechamento& e = m_.Estado();
    double soma = 0;
    int quantos = 0;
    for (int i = 0; i < e.ListaCheques.size(); ++i) {
        const TChequeFechamento& c = e.ListaCheques[i];
        if (chequesDataVazia(c.DtEmissao))
            break;
        if (c.DtEmissao == u"99/99/9999"_s || !chequeGeraCaixa(i, Modo))
            continue;
        soma += c.Valor;
        ++quantos;
    }
    const QString codPedido = m_.VisaoLanca().Texto(u"CodPedido"_s);
    // A single cheque keeps its own description with its number; several share one that gives
    // their count and the order.
    const QString historico = quantos > 1 ? u"Ref. ao(s) %1 Cheque(s) do Pedido %2"_s.arg(quantos).arg(codPedido)
                                          : HistoricoCheque;
    // Padded to twelve digits, so 4567 becomes "000000004567". It is kept in the closing's state
    // because PGravaPreDatado needs it for the diary line.
    e.NumOrdCaixa = QString::number(TMovimenDao::GeraNumOrdProcedimento(conexao)).rightJustified(12, u'0');
    const QString filial = ValoresLogin().FilialLogada;
    TSaldostDao saldosDao(conexao);
    TSQLQuery saldos(conexao);
    // The balances query is opened here because PGravaMovimen receives it as an argument.
    saldosDao.AbreSaldos(saldos);
    PGravaMovimen(filial, ValoresLogin().DataMovimento, ContaCaixa, historico, e.NumOrdCaixa, u"C"_s,
                  u"55"_s + codPedido, u"N"_s, soma, conexao, saldos, filial, u"N"_s, {});
}

// Has to run before the next sale: keys left in excluir_ would have their stored cheques deleted
// by that sale's closing. The cheque list and the totals belong to the closing's state and are not
// cleared here.
void TChequesPDVEnc::Limpar()
{
    excluir_.clear();
    gerarCaixa_.reset();
}
