// The bank-deposit tab: the bank, agency and account checked against their
// registers (the account of the document's branch or of every branch "ZZ"),
// the lookups that follow what is typed, and the deposit's own checks.
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "sales/payment_forms/abas_forma_pagamento.h"
#include "sales/payment_forms/motor_forma_pagamento.h"
#include "sales/payment_forms/visao_forma_pagamento.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kPaginaDeposito = u"TabBanco"_s;
const QString kHistoricoDeposito = u"REF. PAGAMENTO VIA BANCO "_s;

}  // namespace

// The three registers are read once into memory. The checks, names and lookups below search these
// copies, so a later change in the database is not seen until this runs again.
void TAbaBanco::PAbreRegistros()
{
    bancos_ = m_.Consultas().Bancos();
    agencias_ = m_.Consultas().Agencias();
    contas_ = m_.Consultas().Contas();
}

// A code that is not in the list gives an empty name, not an error.
QString TAbaBanco::FNomeBanco(const QString& CodBanco) const
{
    for (const auto& [codigo, nome] : bancos_)
        if (codigo == CodBanco.trimmed())
            return nome;
    return {};
}

// Bank and agency are compared together because an agency code identifies an agency only within
// its bank.
QString TAbaBanco::FNomeAgencia(const QString& CodBanco, const QString& CodAgen) const
{
    for (const auto& a : agencias_)
        if (a.CodBanco == CodBanco.trimmed() && a.CodAgen == CodAgen.trimmed())
            return a.NomeAgen;
    return {};
}

// The result is false by design, so a check can show its message and refuse in one return
// statement. Limpar empties a code the register does not have; for a blank field there is nothing
// to clear.
bool TAbaBanco::alerta(const QString& Mensagem, const QString& Controle, bool Limpar)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (Limpar)
        v_.DefinirTexto(Controle, {});
    v_.MostrarPagina(u"PageControl"_s, kPaginaDeposito);
    v_.Focar(Controle);
    return false;
}

// A blank code passes, since FValidaDados refuses blanks on its own. Otherwise the code is padded
// to four digits, 7 becoming 0007, and written back. When found, it sets the lookup and moves the
// focus to the agency.
bool TAbaBanco::FValidaBancoDep()
{
    const QString digitado = v_.Texto(u"CodBancoDep"_s).trimmed();
    if (digitado.isEmpty())
        return true;
    const QString codigo = FStrZero(digitado, 4);
    v_.DefinirTexto(u"CodBancoDep"_s, codigo);
    for (const auto& b : bancos_)
        if (b.first == codigo) {
            v_.DefinirTexto(u"MostraBancoDep"_s, codigo);
            v_.MostrarPagina(u"PageControl"_s, kPaginaDeposito);
            v_.Focar(u"CodAgenDep"_s);
            return true;
        }
    return alerta(u"Código do banco informado não cadastrado."_s, u"CodBancoDep"_s, true);
}

// Pads the agency to five digits and searches it within the bank as it stands in its box, so the
// bank has to be padded before this runs.
bool TAbaBanco::FValidaAgenciaDep()
{
    const QString digitado = v_.Texto(u"CodAgenDep"_s).trimmed();
    if (digitado.isEmpty())
        return true;
    const QString agencia = FStrZero(digitado, 5);
    const QString banco = v_.Texto(u"CodBancoDep"_s).trimmed();
    v_.DefinirTexto(u"CodAgenDep"_s, agencia);
    for (const auto& a : agencias_)
        if (a.CodBanco == banco && a.CodAgen == agencia) {
            v_.DefinirTexto(u"MostraAgenciaDep"_s, agencia);
            v_.MostrarPagina(u"PageControl"_s, kPaginaDeposito);
            v_.Focar(u"ContaDep"_s);
            return true;
        }
    return alerta(u"Agência não cadastrada para este banco."_s, u"CodAgenDep"_s, true);
}

// The account is compared exactly as typed, with no padding, and needs the bank and agency boxes
// already in their padded form.
bool TAbaBanco::FValidaContaDep()
{
    const QString conta = v_.Texto(u"ContaDep"_s).trimmed();
    if (conta.isEmpty())
        return true;
    const QString banco = v_.Texto(u"CodBancoDep"_s).trimmed();
    const QString agencia = v_.Texto(u"CodAgenDep"_s).trimmed();
    for (const auto& c : contas_)
        if ((c.CodEmpresa == QLatin1String("ZZ") || c.CodEmpresa == m_.FCodEmpresa()) && c.CodBanco == banco &&
            c.CodAgen == agencia && c.Conta == conta) {
            v_.DefinirTexto(u"MostraContaDep"_s, conta);
            v_.MostrarPagina(u"PageControl"_s, kPaginaDeposito);
            v_.Focar(u"NumDoc"_s);
            return true;
        }
    return alerta(u"Conta não cadastrada."_s, u"ContaDep"_s, true);
}

// Narrows the agency lookup to the bank in the box. With no matching bank the list becomes empty.
void TAbaBanco::PFiltraAgencias()
{
    const QString banco = v_.Texto(u"CodBancoDep"_s).trimmed();
    QList<QPair<QString, QString>> lista;
    for (const auto& a : agencias_)
        if (a.CodBanco == banco)
            lista.append({a.CodAgen, a.NomeAgen});
    v_.DefinirLista(u"MostraAgenciaDep"_s, lista);
}

void TAbaBanco::PFiltraContas()
{
    const QString banco = v_.Texto(u"CodBancoDep"_s).trimmed();
    const QString agencia = v_.Texto(u"CodAgenDep"_s).trimmed();
    QList<QPair<QString, QString>> lista;
    // Same rule as FValidaContaDep, without the account itself, so the lookup offers just the
    // accounts that check would accept. The account number serves as both code and description.
    for (const auto& c : contas_)
        if ((c.CodEmpresa == QLatin1String("ZZ") || c.CodEmpresa == m_.FCodEmpresa()) && c.CodBanco == banco &&
            c.CodAgen == agencia)
            lista.append({c.Conta, c.Conta});
    v_.DefinirLista(u"MostraContaDep"_s, lista);
}

void TAbaBanco::CodBancoDepExit(bool PorEnter)
{
    // The check runs before the filter because it may pad or clear the bank code, and the filter
    // reads the box. Leaving without Enter only filters.
    if (PorEnter)
        FValidaBancoDep();
    PFiltraAgencias();
}

void TAbaBanco::CodAgenDepExit(bool PorEnter)
{
    // Same order as for the bank: the agency is settled first, then the accounts are filtered by
    // it.
    if (PorEnter)
        FValidaAgenciaDep();
    PFiltraContas();
}

void TAbaBanco::ContaDepExit(bool PorEnter)
{
    if (PorEnter)
        FValidaContaDep();
}

// The three lookups are switched together with the fields the base class handles.
void TAbaBanco::PHabilitaCampos(bool Sim)
{
    TAbaEntrada::PHabilitaCampos(Sim);
    for (const char* lista : {"MostraBancoDep", "MostraAgenciaDep", "MostraContaDep"})
        v_.Habilitar(QString::fromLatin1(lista), Sim);
}

void TAbaBanco::PInclusao()
{
    TAbaEntrada::PInclusao();
    // The base class may end without starting the inclusion; the defaults are filled only when the
    // operation really is "I".
    if (m_.Operacao() != QLatin1String("I"))
        return;
    for (const char* lista : {"MostraBancoDep", "MostraAgenciaDep", "MostraContaDep"})
        v_.DefinirTexto(QString::fromLatin1(lista), {});
    v_.DefinirTexto(u"Historico"_s, kHistoricoDeposito);
    v_.Focar(u"CodBancoDep"_s);
}

void TAbaBanco::PAlteracao()
{
    TAbaEntrada::PAlteracao();
    // As in PInclusao, nothing is prepared unless the alteration was really started.
    if (m_.Operacao() != QLatin1String("A"))
        return;
    // The lookups offer the altered deposit's bank, agency and account.
    v_.DefinirTexto(u"MostraBancoDep"_s, v_.Texto(u"CodBancoDep"_s).trimmed());
    // Each filter runs before the text of its lookup is set, so the list already holds the entry
    // to be shown. The accounts depend on both bank and agency.
    PFiltraAgencias();
    v_.DefinirTexto(u"MostraAgenciaDep"_s, v_.Texto(u"CodAgenDep"_s).trimmed());
    PFiltraContas();
    v_.DefinirTexto(u"MostraContaDep"_s, v_.Texto(u"ContaDep"_s).trimmed());
    v_.Focar(u"NumDoc"_s);
}

void TAbaBanco::PFinalizaEdicao()
{
    TAbaEntrada::PFinalizaEdicao();
    for (const char* lista : {"MostraBancoDep", "MostraAgenciaDep", "MostraContaDep"}) {
        // The lookups are emptied and disabled, so the last deposit's choice does not stay on
        // screen between edits.
        v_.DefinirTexto(QString::fromLatin1(lista), {});
        v_.Habilitar(QString::fromLatin1(lista), false);
    }
}

// Blank fields are refused first, one message at a time, and only a complete entry is compared
// with the registers.
bool TAbaBanco::FValidaDados()
{
    const auto vazio = [this](const char* Controle) {
        return v_.Texto(QString::fromLatin1(Controle)).trimmed().isEmpty();
    };
    if (vazio("CodBancoDep"))
        return alerta(u"O código do banco não pode ficar em branco."_s, u"CodBancoDep"_s, false);
    if (vazio("CodAgenDep"))
        return alerta(u"O código da agência deverá ser informado."_s, u"CodAgenDep"_s, false);
    if (vazio("ContaDep"))
        return alerta(u"A conta deverá ser informada."_s, u"ContaDep"_s, false);
    if (vazio("NumDoc"))
        return alerta(u"O documento deverá ser informado."_s, u"NumDoc"_s, false);
    // Text that is not a number counts as 0 and is refused like a missing value.
    if (formatoBR::lerNumero(v_.Texto(u"ValorDeposito"_s).trimmed()).value_or(0) == 0)
        return alerta(u"O valor do depósito deverá ser informado."_s, u"ValorDeposito"_s, false);
    if (vazio("Historico"))
        return alerta(u"O histórico deverá ser informado."_s, u"Historico"_s, false);
    // The order matters: the agency is searched with the padded bank, and the account with both.
    // The first refusal stops the chain.
    return FValidaBancoDep() && FValidaAgenciaDep() && FValidaContaDep();
}

TLinhaGrade TAbaBanco::LinhaDosCampos() const
{
    TLinhaGrade linha = TAbaEntrada::LinhaDosCampos();
    // The grid shows names the boxes do not hold, so they are looked up from the codes already in
    // the row.
    linha.insert(u"NomeBanco"_s, FNomeBanco(Texto(linha, u"CodBanco"_s)));
    linha.insert(u"NomeAgen"_s, FNomeAgencia(Texto(linha, u"CodBanco"_s), Texto(linha, u"CodAgen"_s)));
    return linha;
}

// While the bank is being typed, a partial code would match nothing, so both lookups go back to
// the full registers. CodBancoDepExit narrows the agencies again.
void TAbaBanco::CodBancoDepChange()
{
    QList<QPair<QString, QString>> agencias;
    for (const auto& a : agencias_)
        agencias.append({a.CodAgen, a.NomeAgen});
    v_.DefinirLista(u"MostraAgenciaDep"_s, agencias);
    QList<QPair<QString, QString>> contas;
    for (const auto& c : contas_)
        contas.append({c.Conta, c.Conta});
    v_.DefinirLista(u"MostraContaDep"_s, contas);
    v_.DefinirTexto(u"MostraBancoDep"_s, v_.Texto(u"CodBancoDep"_s).trimmed());
}

// The accounts are opened in the same way while the agency changes, until CodAgenDepExit filters
// them.
void TAbaBanco::CodAgenDepChange()
{
    QList<QPair<QString, QString>> contas;
    for (const auto& c : contas_)
        contas.append({c.Conta, c.Conta});
    v_.DefinirLista(u"MostraContaDep"_s, contas);
    v_.DefinirTexto(u"MostraAgenciaDep"_s, v_.Texto(u"CodAgenDep"_s).trimmed());
}

void TAbaBanco::ContaDepChange() { v_.DefinirTexto(u"MostraContaDep"_s, v_.Texto(u"ContaDep"_s).trimmed()); }

// The click handlers go the other way from the change handlers: the choice in the lookup is
// written to its code box.
void TAbaBanco::MostraBancoDepClick() { v_.DefinirTexto(u"CodBancoDep"_s, v_.Texto(u"MostraBancoDep"_s)); }

void TAbaBanco::MostraAgenciaDepClick() { v_.DefinirTexto(u"CodAgenDep"_s, v_.Texto(u"MostraAgenciaDep"_s)); }

void TAbaBanco::MostraContaDepClick() { v_.DefinirTexto(u"ContaDep"_s, v_.Texto(u"MostraContaDep"_s)); }
