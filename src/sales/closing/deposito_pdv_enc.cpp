/*
 * Runs the deposit page of the closing, from its opening to the value it adds to the amount paid.
 * The bank, agency and account lists are read once, then filtered by the codes in the edits, and
 * each code is checked against those same lists. The checks serve both a field's exit and the OK
 * button, and okComFoco tells the two apart. The closing state remembers the value confirmed, so a
 * later confirm or cancel takes exactly that out of `ValorPago`. ContaEscolhida reads the edits
 * when called, so they must still hold the deposit then.
 */
#include "sales/closing/deposito_pdv_enc.h"

#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "sales/closing/consultas_deposito_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPaginaDepositoPdvEnc = u"TabDeposito"_s;
const QString kHistoricoDepositoPdvEnc = u"REF. PAGAMENTO VIA BANCO "_s;

// Money compared to the cent, so the dust of earlier sums never decides.
qint64 centavosDepositoPdvEnc(double Valor)
{
    // Rounds to the nearest cent: 0.1 + 0.2 and 0.3 differ as doubles, yet both give 30.
    return std::llround(Valor * 100.0);
}

// Empty both when there is no parameter row and when the type is blank, so callers test a single
// case.
QString tipoLanDepositoPdvEnc(TSQLConnection* Conexao)
{
    const auto parafat = TParametrosBO::getInstancia(Conexao)->RetornaParafat();
    return parafat ? parafat->GetTipolandepositopdv().trimmed() : QString();
}

}  // namespace

TDepositoPDVEnc::TDepositoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TDepositoPDVEnc::~TDepositoPDVEnc() = default;

// Each refusal comes before anything on the page is touched, so a refused F11 leaves the screen as
// it was.
void TDepositoPDVEnc::BtDepositoClick()
{
    const QString tipoLan = tipoLanDepositoPdvEnc(m_.Conexao());
    if (tipoLan.isEmpty()) {
        alerta(u"O tipo de lançamento não está configurado para depósito. Favor configurar na opção de "
               "configuração do PDV."_s,
               {}, false);
        return;
    }
    // The configured code may name a type that is not registered; ContaEscolhida later takes its
    // DC from this same lookup.
    if (!TConsultasDepositoPDVEnc(m_.Conexao()).TipoLancamento(tipoLan)) {
        alerta(u"O tipo de lançamento que está configurado para depósito não foi encontrado, favor configurar "
               "novamente."_s,
               {}, false);
        return;
    }
    const double pago = m_.Valor(u"ValorPago"_s);
    const double venda = m_.Valor(u"TotalVenda"_s);
    if (centavosDepositoPdvEnc(pago) >= centavosDepositoPdvEnc(venda)) {
        alerta(u"Valor pago maior ou igual ao total da venda."_s, {}, false);
        return;
    }
    // A value already there is kept; only a zero one gets the proposal. With a sale of 100.00,
    // 30.00 paid and 5.00 of `Acrescimo`, it proposes 75.00.
    if (centavosDepositoPdvEnc(m_.Valor(u"ValorDeposito"_s)) == 0)
        m_.DefinirValor(u"ValorDeposito"_s, venda - pago + m_.Valor(u"Acrescimo"_s));
    carregar();
    m_.Visao().DefinirLista(u"MostraBancoDep"_s, bancos_);
    filtrarAgencias(true);
    filtrarContas(true);
    TabDepositoShow();
    m_.Visao().MostrarPagina(kPaginaDepositoPdvEnc);
    m_.Visao().Focar(u"CodBancoDep"_s);
}

// Puts the standard history back at each opening, replacing whatever text the edit held.
void TDepositoPDVEnc::TabDepositoShow()
{
    m_.Visao().DefinirTexto(u"Historico"_s, kHistoricoDepositoPdvEnc);
}

// --- bank

void TDepositoPDVEnc::CodBancoDepChange()
{
    // A half-typed code would match no bank, so while typing both lists show everything; the exit
    // narrows them.
    filtrarAgencias(false);
    filtrarContas(false);
}

void TDepositoPDVEnc::CodBancoDepExit()
{
    // The check comes before the narrowing because it may pad the code: "1" becomes "0001", and
    // the filter compares whole codes.
    if (m_.SaiuComEnter())
        CodBancoDepExit2();
    filtrarAgencias(true);
}

bool TDepositoPDVEnc::CodBancoDepExit2()
{
    const QString digitado = texto("CodBancoDep");
    // On a plain exit a blank code is let through, so the clerk can go on to the lookup; only the
    // OK button refuses it.
    if (digitado.isEmpty())
        return okComFoco() ? alerta(u"Banco não pode ficar em branco."_s, u"CodBancoDep"_s, true) : true;
    const QString codigo = FStrZero(digitado, 4);
    m_.Visao().DefinirTexto(u"CodBancoDep"_s, codigo);
    carregar();
    for (const auto& banco : bancos_)
        if (banco.first == codigo) {
            m_.Visao().DefinirTexto(u"MostraBancoDep"_s, codigo);
            // Under the OK button the focus has to stay there, or the checks that follow would
            // take the click for a plain exit.
            if (!okComFoco())
                m_.Visao().Focar(u"CodAgenDep"_s);
            return true;
        }
    return alerta(u"Código não cadastrado."_s, u"CodBancoDep"_s, true);
}

// --- agency

void TDepositoPDVEnc::CodAgenDepChange()
{
    filtrarContas(false);
}

void TDepositoPDVEnc::CodAgenDepExit()
{
    if (m_.SaiuComEnter())
        CodAgenDepExit2();
    filtrarContas(true);
}

// Same pattern as the bank's check, with five digits. The agency must belong to the bank in the
// edit, since the same agency number can exist in several banks.
bool TDepositoPDVEnc::CodAgenDepExit2()
{
    const QString digitado = texto("CodAgenDep");
    if (digitado.isEmpty())
        return okComFoco() ? alerta(u"Agência não pode ficar em branco."_s, u"CodAgenDep"_s, true) : true;
    const QString agencia = FStrZero(digitado, 5);
    m_.Visao().DefinirTexto(u"CodAgenDep"_s, agencia);
    const QString banco = texto("CodBancoDep");
    carregar();
    for (const auto& a : agencias_)
        if (a.CodAgen == agencia && a.CodBanco == banco) {
            m_.Visao().DefinirTexto(u"MostraAgenciaDep"_s, agencia);
            if (!okComFoco())
                m_.Visao().Focar(u"ContaDep"_s);
            return true;
        }
    return alerta(u"Agência não cadastrada para este banco."_s, u"CodAgenDep"_s, true);
}

// --- account

void TDepositoPDVEnc::ContaDepExit()
{
    if (m_.SaiuComEnter())
        ContaDepExit2();
}

// The account is compared as typed, without padding, and has to match together with the bank and
// agency in the edits.
bool TDepositoPDVEnc::ContaDepExit2()
{
    const QString conta = texto("ContaDep");
    if (conta.isEmpty())
        return okComFoco() ? alerta(u"Conta não pode ficar em branco."_s, u"ContaDep"_s, true) : true;
    const QString banco = texto("CodBancoDep");
    const QString agencia = texto("CodAgenDep");
    carregar();
    for (const auto& c : contas_)
        if (c.CodBanco == banco && c.CodAgen == agencia && c.Conta == conta) {
            m_.Visao().DefinirTexto(u"MostraContaDep"_s, conta);
            if (!okComFoco())
                m_.Visao().Focar(u"NumDoc"_s);
            return true;
        }
    return alerta(u"Conta não cadastrada."_s, u"ContaDep"_s, true);
}

// --- lookups

bool TDepositoPDVEnc::MostraBancoDepEnter()
{
    // Both conditions are needed: a code already typed, or an arrival without Enter, leaves the
    // list closed.
    return m_.SaiuComEnter() && texto("CodBancoDep").isEmpty();
}

void TDepositoPDVEnc::MostraBancoDepClick()
{
    // With the OK button focused a click event of the lookup must not overwrite the codes being
    // confirmed.
    if (okComFoco())
        return;
    const QString codigo = texto("MostraBancoDep");
    m_.Visao().DefinirTexto(u"CodBancoDep"_s, codigo);
    m_.Visao().DefinirTexto(u"MostraBancoDep"_s, codigo);
}

bool TDepositoPDVEnc::MostraAgenciaDepEnter()
{
    return m_.SaiuComEnter() && texto("CodAgenDep").isEmpty();
}

void TDepositoPDVEnc::MostraAgenciaDepDropDown()
{
    // Typing a bank code leaves the list unfiltered, so it is narrowed again just before it is
    // shown.
    filtrarAgencias(true);
}

void TDepositoPDVEnc::MostraAgenciaDepClick()
{
    if (okComFoco())
        return;
    const QString codigo = texto("MostraAgenciaDep");
    m_.Visao().DefinirTexto(u"CodAgenDep"_s, codigo);
    m_.Visao().DefinirTexto(u"MostraAgenciaDep"_s, codigo);
}

bool TDepositoPDVEnc::MostraContaDepEnter()
{
    return m_.SaiuComEnter() && texto("ContaDep").isEmpty();
}

void TDepositoPDVEnc::MostraContaDepDropDown()
{
    filtrarContas(true);
}

void TDepositoPDVEnc::MostraContaDepClick()
{
    if (okComFoco())
        return;
    const QString conta = texto("MostraContaDep");
    m_.Visao().DefinirTexto(u"ContaDep"_s, conta);
    m_.Visao().DefinirTexto(u"MostraContaDep"_s, conta);
}

// --- document and value

void TDepositoPDVEnc::NumDocExit()
{
    if (m_.SaiuComEnter())
        NumDocExit2();
}

// Unlike the codes above, a blank number is refused on a field exit too, not only under the OK
// button.
bool TDepositoPDVEnc::NumDocExit2()
{
    if (texto("NumDoc").isEmpty())
        return alerta(u"O número do documento não pode ficar em branco."_s, u"NumDoc"_s, false);
    return true;
}

void TDepositoPDVEnc::ValorDepositoExit()
{
    if (m_.SaiuComEnter())
        ValorDepositoExit2();
}

bool TDepositoPDVEnc::ValorDepositoExit2()
{
    // Compared in cents, so 0.004 counts as zero and is refused. A refused value is set back to 0
    // and the focus is not moved.
    if (centavosDepositoPdvEnc(m_.Valor(u"ValorDeposito"_s)) > 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Valor do depósito deve ser maior que zero."_s, nullptr, u"Alerta"_s);
    m_.DefinirValor(u"ValorDeposito"_s, 0);
    return false;
}

// --- confirming and cancelling

void TDepositoPDVEnc::BtOkDepositoClick()
{
    // The checks below behave as with the button focused, however the
    // click came.
    m_.Visao().Focar(u"BtOkDeposito"_s);
    // Stops at the first check that fails, which has already shown its own message. The order
    // matters: the agency is checked against the bank just padded, and the account against both.
    if (!CodBancoDepExit2() || !CodAgenDepExit2() || !ContaDepExit2() || !ValorDepositoExit2() || !NumDocExit2())
        return;
    // The value passed its own check above, so it is never blank here.
    for (const char* c : {"CodBancoDep", "CodAgenDep", "ContaDep", "NumDoc"})
        if (texto(c).isEmpty()) {
            alerta(u"Dados incompletos."_s, {}, false);
            return;
        }
    TEstadoFechamento& e = m_.Estado();
    e.DepositoInformado = true;
    const double valor = m_.Valor(u"ValorDeposito"_s);
    // Takes out the value counted by the previous confirm before adding the new one. With 30.00
    // paid, confirming 50.00 gives 80.00; confirming again with 40.00 gives 80.00 - 50.00 + 40.00
    // = 70.00.
    m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) - e.ValorDepositoInformado + valor);
    // Must follow the sum above, which still needs the old value, and precede the next confirm or
    // cancel, which subtracts this one.
    e.ValorDepositoInformado = valor;
    m_.PValorTroco();
    // The deposit's tab stays in the row, so the clerk can come back to it.
    m_.Visao().MostrarPagina(u"TabEncerra"_s);
    m_.Visao().Focar(u"Entrada"_s);
}

void TDepositoPDVEnc::BtCancelarDepositoClick()
{
    TEstadoFechamento& e = m_.Estado();
    // Subtracts what was confirmed, not what is typed in the edit; with nothing confirmed it is 0
    // and `ValorPago` stays the same.
    m_.DefinirValor(u"ValorPago"_s, m_.Valor(u"ValorPago"_s) - e.ValorDepositoInformado);
    e.DepositoInformado = false;
    for (const char* c : {"CodBancoDep", "CodAgenDep", "ContaDep", "NumDoc", "Historico"})
        m_.Visao().DefinirTexto(QString::fromLatin1(c), {});
    m_.DefinirValor(u"ValorDeposito"_s, 0);
    // Zeroed so that a second cancel takes nothing more out of `ValorPago`.
    e.ValorDepositoInformado = 0;
    m_.PValorTroco();
    m_.Visao().MostrarAba(kPaginaDepositoPdvEnc, false);
    m_.Visao().MostrarPagina(u"TabEncerra"_s);
}

TDepositoPDVEnc::TConta TDepositoPDVEnc::ContaEscolhida() const
{
    // The DAO fills the company and the reduced number through its last two arguments. `ContaRedu`
    // stays empty when neither comes back, and is "0" when there is a company but no number.
    TConta conta;
    int reduzida = 0;
    TContasDao(m_.Conexao())
        .RetornaEmpresaConta(texto("CodBancoDep"), texto("CodAgenDep"), texto("ContaDep"), conta.CodEmpresa,
                             reduzida);
    if (!conta.CodEmpresa.isEmpty() || reduzida != 0)
        conta.ContaRedu = QString::number(reduzida);
    conta.DC = TConsultasDepositoPDVEnc(m_.Conexao())
                   .TipoLancamento(tipoLanDepositoPdvEnc(m_.Conexao()))
                   .value_or(QString());
    return conta;
}

// Forgets the confirmed deposit without touching `ValorPago` or the edits, unlike cancelling. The
// lists read stay in memory.
void TDepositoPDVEnc::Limpar()
{
    m_.Estado().DepositoInformado = false;
    m_.Estado().ValorDepositoInformado = 0;
}

// --- helpers

void TDepositoPDVEnc::carregar()
{
    if (carregado_)
        return;
    TConsultasFormasPagamento consultas(m_.Conexao());
    bancos_ = consultas.Bancos();
    agencias_ = consultas.Agencias();
    contas_ = consultas.Contas();
    // Set last, so if one of the reads raises, the next call reads all three again.
    carregado_ = true;
}

// The result is false in every case, so a check can return it directly. Without a control it only
// shows the message; `Limpar` also blanks the control before focusing it.
bool TDepositoPDVEnc::alerta(const QString& Mensagem, const QString& Controle, bool Limpar)
{
    TMessageUtil::MostrarAlerta(Mensagem, nullptr, u"Alerta"_s);
    if (Controle.isEmpty())
        return false;
    if (Limpar)
        m_.Visao().DefinirTexto(Controle, {});
    m_.Visao().Focar(Controle);
    return false;
}

// Tells a confirmation from a plain field exit; BtOkDepositoClick focuses the button first so that
// this holds throughout its checks.
bool TDepositoPDVEnc::okComFoco() const
{
    return m_.Visao().Focado() == u"BtOkDeposito"_s;
}

// Trimmed, so an edit holding only spaces counts as blank in every check.
QString TDepositoPDVEnc::texto(const char* Controle) const
{
    return m_.Visao().Texto(QString::fromLatin1(Controle)).trimmed();
}

// With `PeloBanco` false the bank edit is ignored and the agencies of all banks are offered.
void TDepositoPDVEnc::filtrarAgencias(bool PeloBanco)
{
    carregar();
    const QString banco = texto("CodBancoDep");
    QList<QPair<QString, QString>> lista;
    for (const auto& a : agencias_)
        if (!PeloBanco || a.CodBanco == banco)
            lista.append({a.CodAgen, a.NomeAgen});
    m_.Visao().DefinirLista(u"MostraAgenciaDep"_s, lista);
}

// Narrowing needs bank and agency together, as the agency number alone does not identify the
// branch.
void TDepositoPDVEnc::filtrarContas(bool PelaAgencia)
{
    carregar();
    const QString banco = texto("CodBancoDep");
    const QString agencia = texto("CodAgenDep");
    QList<QPair<QString, QString>> lista;
    for (const auto& c : contas_)
        if (!PelaAgencia || (c.CodBanco == banco && c.CodAgen == agencia))
            lista.append({c.Conta, c.CodEmpresa});
    m_.Visao().DefinirLista(u"MostraContaDep"_s, lista);
}
