/*
 * Runs the cash accounts register through visao_, with the operation under way in estado_.Opcao:
 * I, A, E and C for inclusion, alteration, exclusion and consultation, P for search and browsing,
 * empty when idle. A button sets Opcao and PIniciaOpcao prepares the fields; FValidaConta then
 * checks the code and loads the account, and BtOkClick validates the rest and saves. Contas is a
 * copy of the table and Atual an index into it, so the list is reloaded through AbreContas, which
 * finds the place again. Navegando tells that an account is taken from the list instead of typed.
 */
#include "registers/accounts/motor_cad_p_contas.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/interface/direitos_cadastro.h"
#include "core/interface/servicos_desktop.h"
#include "core/sessao/valores_login.h"
#include "core/texto/rotinas_texto.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "refdata/financeiro/contact_dao.h"
#include "registers/accounts/consultas_contas_caixa.h"
#include "registers/accounts/visao_cad_p_contas.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Virtual key codes. FormKeyDown counts the other function keys from F2, so kF2PContas + 1 is F3.
constexpr int kEnterPContas = 13;
constexpr int kEscPContas = 27;
constexpr int kUpPContas = 38;
constexpr int kDownPContas = 40;
constexpr int kF2PContas = 113;

// The chart list is wide while nothing is chosen, set by PLimpaCampos, and narrower once
// MostraCContabilClick takes an account.
constexpr int kLarguraListaPContas = 370;
constexpr int kLarguraEscolhidaPContas = 267;

const QString kSemContasPContas = u"Não existem contas caixa cadastradas."_s;

// The code shown with its separators ("01.01.001"; "01.." for a group).
QString codigoMascaradoPContas(const QString& Conta)
{
    // mid beyond the end gives an empty text, so the dots stay on short codes: "0101" becomes
    // "01.01.".
    return Conta.mid(0, 2) + u"."_s + Conta.mid(2, 2) + u"."_s + Conta.mid(4, 3);
}

}  // namespace

TMotorCadPContas::TMotorCadPContas(IVisaoCadPContas& Visao, TSQLConnection* Conexao)
    : visao_(Visao), conexao_(Conexao), lancAvulso_(Conexao)
{
}

// ------------------------------------------------------------ life of the window

void TMotorCadPContas::FormCreate()
{
    AbreContas();
    TFiltroContas filtro;
    filtro.PermiteSintetica = false;
    filtro.Ordem = 1;
    estado_.Contabeis.clear();
    QStringList itens;
    const auto contas = TContactDao(conexao_).Lista(filtro);
    for (int i = 0; i < contas->Count(); ++i) {
        const TContact* c = contas->GetItem(i);
        TContaContabilCaixa cc{c->GetContaredu(), c->GetContaanal().trimmed(), c->GetDescricao().trimmed()};
        // Contabeis and the list items grow together, so an index in MostraCContabil is also an
        // index in Contabeis. ContaReduChange and MostraCContabilClick depend on it; skipping an
        // account in one of the two would pair texts with the wrong codes.
        estado_.Contabeis << cc;
        itens << cc.Descricao + u"  "_s + cc.Contaanal + u"  "_s + QString::number(cc.Contaredu);
    }
    visao_.DefinirItens(u"MostraCContabil"_s, itens);
    estado_.Opcao.clear();
    visao_.Mostrar(u"ConfiguraRGSC"_s, true);
    lancAvulso_.DefinirPodeGravar(false);
}

void TMotorCadPContas::FormShow()
{
    // The window's showing records the routine's use under its caption.
    visao_.Mostrar(u"GridContaCx"_s, false);
}

void TMotorCadPContas::FormActivate()
{
    // An operation under way survives the window being activated again; the screen is reset only
    // when there is none.
    if (estado_.Opcao.isEmpty())
        PEstadoInicial();
}

void TMotorCadPContas::AbreContas()
{
    // The code is taken before the list is replaced, because the old index may point at another
    // account in the new list.
    const QString atual = estado_.ContaAtual() ? estado_.ContaAtual()->Contacx : QString();
    estado_.Contas = TPcontasDao(conexao_).Contas();
    estado_.Atual = estado_.Contas.isEmpty() ? -1 : 0;
    if (!atual.isEmpty()) {
        // The account itself, or the one that now stands in its place.
        for (int i = 0; i < estado_.Contas.size(); ++i)
            if (estado_.Contas[i].Contacx >= atual) {
                estado_.Atual = i;
                return;
            }
        estado_.Atual = int(estado_.Contas.size()) - 1;
    }
}

// Looks for the exact code, without separators, and gives its index or -1. The index holds until
// the next AbreContas.
int TMotorCadPContas::procura(const QString& Conta) const
{
    const QString c = Conta.trimmed();
    for (int i = 0; i < estado_.Contas.size(); ++i)
        if (estado_.Contas[i].Contacx == c)
            return i;
    return -1;
}

bool TMotorCadPContas::semContas()
{
    // The reload is part of the job: after a false answer the callers work on a fresh, non-empty
    // list that is still positioned on the same code.
    AbreContas();
    if (!estado_.Contas.isEmpty())
        return false;
    TMessageUtil::MostrarAlerta(kSemContasPContas);
    return true;
}

// ------------------------------------------------------------ states

void TMotorCadPContas::PEstadoInicial()
{
    estado_.Navegando = false;
    visao_.DefinirStatus(QString());
    estado_.Opcao.clear();
    PModoNormal();
    PDesabilitaCampos();
    PLimpaCampos();
    for (const char* c : {"BtOk", "BtCancelar", "BtAnterior", "BtProximo", "BtCContLancAvulso"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    // PModoNormal leaves these two buttons alone, so they are hidden here and PMostraConsulta
    // shows them after calling it.
    visao_.Mostrar(u"BtAnterior"_s, false);
    visao_.Mostrar(u"BtProximo"_s, false);
    lancAvulso_.DefinirPodeGravar(false);
    // The rights add up: "3" allows everything, "2" everything but deletion, "1" consultation and
    // search. With another value the six buttons stay off and the focus is not moved.
    const QString n = visao_.NivelAcesso();
    const bool todos = n == u"3"_s;
    const bool altera = todos || n == u"2"_s;
    const bool consulta = altera || n == u"1"_s;
    visao_.Habilitar(u"BtInc"_s, altera);
    visao_.Habilitar(u"BtAlt"_s, altera);
    visao_.Habilitar(u"BtExc"_s, todos);
    visao_.Habilitar(u"BtCons"_s, consulta);
    visao_.Habilitar(u"BtPesq"_s, consulta);
    visao_.Habilitar(u"BtLista"_s, altera);
    if (altera)
        visao_.Focar(u"BtInc"_s);
    else if (consulta)
        visao_.Focar(u"BtCons"_s);
}

void TMotorCadPContas::PHabilitaCampos()
{
    for (const char* c :
         {"ContaCx", "Descricao", "DC", "rgTipoDespesa", "ConfiguraRGSC", "ContaRedu", "MostraCContabil"})
        visao_.Habilitar(QString::fromLatin1(c), true);
}

// Covers the same seven fields as PHabilitaCampos; a field added to one list but not the other
// would stay open or closed across operations.
void TMotorCadPContas::PDesabilitaCampos()
{
    for (const char* c :
         {"ContaCx", "Descricao", "DC", "rgTipoDespesa", "ConfiguraRGSC", "ContaRedu", "MostraCContabil"})
        visao_.Habilitar(QString::fromLatin1(c), false);
}

void TMotorCadPContas::PLimpaCampos()
{
    visao_.DefinirTexto(u"ContaCx"_s, QString());
    visao_.DefinirTexto(u"Descricao"_s, QString());
    visao_.DefinirIndice(u"DC"_s, -1);
    visao_.DefinirIndice(u"rgTipoDespesa"_s, -1);
    visao_.DefinirIndice(u"ConfiguraRGSC"_s, -1);
    visao_.DefinirTexto(u"ContaRedu"_s, QString());
    visao_.DefinirIndice(u"MostraCContabil"_s, -1);
    visao_.DefinirLarguraLista(u"MostraCContabil"_s, kLarguraListaPContas);
}

void TMotorCadPContas::PModoPesquisa()
{
    // The buttons are hidden, not disabled, so code that acts on a button during the search has to
    // test visibility as well, as FormKeyDown does.
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtSair", "BtOk", "BtCancelar",
                          "BtAnterior", "BtProximo", "PnlDados", "btnVideoTrei"})
        visao_.Mostrar(QString::fromLatin1(c), false);
    visao_.Mostrar(u"BtVoltar"_s, true);
    visao_.Habilitar(u"BtVoltar"_s, true);
    visao_.Mostrar(u"GridContaCx"_s, true);
}

void TMotorCadPContas::PModoNormal()
{
    visao_.Mostrar(u"GridContaCx"_s, false);
    visao_.Mostrar(u"BtVoltar"_s, false);
    for (const char* c : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista", "BtSair", "BtOk", "BtCancelar",
                          "PnlDados", "btnVideoTrei"})
        visao_.Mostrar(QString::fromLatin1(c), true);
}

// Runs when a button starts an operation and again after a save or a deletion attempt, so with
// Opcao unchanged the user goes straight on to the next account. Navegando separates an account
// already on screen from one whose code is still to be typed.
void TMotorCadPContas::PIniciaOpcao()
{
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtCContLancAvulso"_s, true);
    for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista"})
        visao_.Habilitar(QString::fromLatin1(b), false);
    visao_.Habilitar(u"ContaCx"_s, true);
    const QString& op = estado_.Opcao;
    if (op == u"I"_s) {
        visao_.DefinirStatus(u"Inclusão"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        PHabilitaCampos();
        PLimpaCampos();
        defineNatureza(u"C"_s);
        // Has to follow defineNatureza, because DCClick sets this index to 1.
        visao_.DefinirIndice(u"rgTipoDespesa"_s, 0);
        visao_.Focar(u"ContaCx"_s);
        lancAvulso_.DefinirPodeGravar(true);
    } else if (op == u"A"_s) {
        lancAvulso_.DefinirPodeGravar(true);
        visao_.DefinirStatus(u"Alteração"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        if (estado_.Navegando) {
            PHabilitaCampos();
            // The account is already loaded, so its code is locked and moving to a neighbour is
            // blocked while the changes are unsaved.
            visao_.Habilitar(u"ContaCx"_s, false);
            visao_.Habilitar(u"BtAnterior"_s, false);
            visao_.Habilitar(u"BtProximo"_s, false);
            visao_.Habilitar(u"DC"_s, false);
            visao_.Focar(u"Descricao"_s);
        } else {
            // The description stays closed until FValidaConta finds the typed code. That closed
            // state is how FValidaConta recognises an account not loaded yet.
            PLimpaCampos();
            PDesabilitaCampos();
            visao_.Habilitar(u"ContaCx"_s, true);
            visao_.Habilitar(u"rgTipoDespesa"_s, true);
            visao_.Focar(u"ContaCx"_s);
        }
        // The nature of a stored account is closed to change on both paths, since its subaccounts
        // are held to it when they are included.
        visao_.Habilitar(u"DC"_s, false);
        visao_.Habilitar(u"ConfiguraRGSC"_s, true);
    } else if (op == u"E"_s) {
        lancAvulso_.DefinirPodeGravar(false);
        visao_.DefinirStatus(u"Exclusão"_s);
        if (estado_.Navegando) {
            visao_.Habilitar(u"ContaCx"_s, false);
            // The account is on screen, so the deletion starts at once without BtOk, and its links
            // for manual entries go with it.
            PExcluiConta(true);
        } else {
            visao_.Habilitar(u"BtOk"_s, true);
            PLimpaCampos();
            PDesabilitaCampos();
            visao_.Habilitar(u"ContaCx"_s, true);
            visao_.Focar(u"ContaCx"_s);
        }
    } else if (op == u"C"_s) {
        lancAvulso_.DefinirPodeGravar(false);
        visao_.DefinirStatus(u"Consulta"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        PLimpaCampos();
        visao_.Habilitar(u"ContaCx"_s, true);
        visao_.Focar(u"ContaCx"_s);
    }
}

void TMotorCadPContas::defineNatureza(const QString& Dc)
{
    // "D" is index 0 and every other value, blank included, is index 1. DCClick is called so that
    // the expense type follows the nature set by code too.
    visao_.DefinirIndice(u"DC"_s, Dc == u"D"_s ? 0 : 1);
    DCClick();
}

void TMotorCadPContas::DCClick()
{
    const bool debito = visao_.Indice(u"DC"_s) == 0;
    // The expense type is shown for debit accounts alone. Its index goes back to 1 at each call,
    // so a caller with a stored type must set it after this, as PMostraDados does.
    visao_.Mostrar(u"rgTipoDespesa"_s, debito);
    visao_.DefinirIndice(u"rgTipoDespesa"_s, 1);
}

void TMotorCadPContas::PMostraDados()
{
    const TContaCaixa* c = estado_.ContaAtual();
    if (!c)
        return;
    visao_.DefinirTexto(u"ContaCx"_s, c->Contacx);
    visao_.DefinirTexto(u"Descricao"_s, c->Descricao);
    defineNatureza(c->Dc);
    // Any letter other than "V" shows as index 0, and likewise any other than "N" on the next
    // line, so blank columns appear as the first option.
    visao_.DefinirIndice(u"rgTipoDespesa"_s, c->Fixovariavel == u"V"_s ? 1 : 0);
    visao_.DefinirIndice(u"ConfiguraRGSC"_s, c->Confrelgeralsaldo == u"N"_s ? 1 : 0);
    visao_.DefinirTexto(u"ContaRedu"_s, c->Contaredu);
    ContaReduChange();
    // Read from Opcao, so the caller must have set the operation before calling. Outside C and P
    // the chart account fields are opened here, even after PDesabilitaCampos.
    const bool leitura = estado_.Opcao == u"C"_s || estado_.Opcao == u"P"_s;
    visao_.Habilitar(u"ContaRedu"_s, !leitura);
    visao_.Habilitar(u"MostraCContabil"_s, !leitura);
}

void TMotorCadPContas::PHabilitaNavegacao()
{
    HabilitaAlteracaoPorNivel(visao_, visao_.NivelAcesso());
}

void TMotorCadPContas::PMostraConsulta()
{
    estado_.TextoPesquisa.clear();
    // This happens after the last account was deleted while browsing: nothing is left to show, so
    // the screen goes back to its start.
    if (estado_.Contas.isEmpty()) {
        PEstadoInicial();
        return;
    }
    visao_.DefinirStatus(u"Consulta"_s);
    PModoNormal();
    // Set before PMostraDados, which would otherwise still see "A" or "E" and open the chart
    // account fields.
    estado_.Opcao = u"P"_s;
    PDesabilitaCampos();
    PMostraDados();
    PHabilitaNavegacao();
    for (const char* c : {"BtAnterior", "BtProximo"}) {
        visao_.Mostrar(QString::fromLatin1(c), true);
        visao_.Habilitar(QString::fromLatin1(c), true);
    }
    for (const char* c : {"BtInc", "BtPesq", "BtLista", "BtCons", "BtOk"})
        visao_.Habilitar(QString::fromLatin1(c), false);
    // From here an alteration or exclusion acts on the account shown, without asking for its code.
    estado_.Navegando = true;
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"BtCContLancAvulso"_s, true);
    lancAvulso_.DefinirPodeGravar(false);
    visao_.Focar(u"BtProximo"_s);
}

// ------------------------------------------------------------ checks

void TMotorCadPContas::falhaCodigo(const QString& Texto, bool LimpaTudo)
{
    TMessageUtil::MostrarAlerta(Texto);
    // A code of the wrong length clears the whole form; the other failures clear the code alone
    // and keep what was typed in the remaining fields.
    if (LimpaTudo)
        PLimpaCampos();
    else
        visao_.DefinirTexto(u"ContaCx"_s, QString());
    visao_.Focar(u"ContaCx"_s);
}

bool TMotorCadPContas::FValidaConta(bool DoOk)
{
    // The key is forgotten first, because the messages and focus changes below can make the field
    // lose focus, and ContaCxExit would validate again while Enter was still remembered.
    estado_.UltimaTecla = 0;
    // A closed code field means the account was settled earlier, so there is nothing left to
    // check.
    if (!visao_.Habilitado(u"ContaCx"_s))
        return true;
    const QString conta = FSomenteNumeros(visao_.Texto(u"ContaCx"_s));
    const int n = int(conta.size());
    // Levels have 2, 4 and 7 digits; "010", for instance, has 3 and is neither a group nor a
    // subgroup. The blank code has its own message below.
    if (n == 1 || n == 3 || n == 5 || n == 6) {
        falhaCodigo(u"A conta caixa deve ter 2, 4 ou 7 dígitos."_s, true);
        return false;
    }
    if (n == 0) {
        TMessageUtil::MostrarAlerta(u"Conta não pode ficar em branco."_s);
        visao_.Focar(u"ContaCx"_s);
        return false;
    }
    // Reloaded so that the superior and duplicate checks see the accounts stored now, not those of
    // the last reading.
    AbreContas();
    const QString& op = estado_.Opcao;
    estado_.NaturezaSuperior.clear();
    if (op == u"I"_s && (n == 4 || n == 7)) {
        // "0101" needs "01" and "0101001" needs "0101", so a tree is included from the top down.
        const int superior = procura(conta.left(n == 4 ? 2 : 4));
        if (superior < 0) {
            falhaCodigo(u"Conta de nível superior não cadastrada."_s, false);
            return false;
        }
        // On leaving the field the superior's nature is offered on screen. On OK it is not
        // applied, so the user's choice stays and BtOkClick can compare it.
        if (!DoOk) {
            estado_.NaturezaSuperior = estado_.Contas[superior].Dc;
            defineNatureza(estado_.NaturezaSuperior);
        }
    }
    const int achada = procura(conta);
    if (achada >= 0) {
        if (op == u"I"_s) {
            falhaCodigo(u"Conta já cadastrada."_s, false);
            return false;
        }
        estado_.Atual = achada;
        PMostraDados();
        // PExcluiConta does the whole deletion, questions included, so false here means that OK
        // has nothing more to do, not that the code was refused.
        if (op == u"E"_s) {
            PExcluiConta(false);
            return false;
        }
        // First pass over an account to alter: it has just been loaded, so the description is
        // opened and OK stops here instead of saving. On the next pass the code field is closed
        // and the check returns true at its start.
        if (op == u"A"_s && !visao_.Habilitado(u"Descricao"_s)) {
            visao_.Habilitar(u"ContaCx"_s, false);
            visao_.Habilitar(u"DC"_s, false);
            visao_.Habilitar(u"Descricao"_s, true);
            visao_.Focar(u"Descricao"_s);
            return false;
        }
        // A consultation ends in browsing, with the neighbours reachable. False keeps BtOkClick
        // from going on to the save steps.
        if (op == u"C"_s) {
            PDesabilitaCampos();
            visao_.Habilitar(u"BtOk"_s, false);
            for (const char* c : {"BtAnterior", "BtProximo"}) {
                visao_.Mostrar(QString::fromLatin1(c), true);
                visao_.Habilitar(QString::fromLatin1(c), true);
            }
            PHabilitaNavegacao();
            visao_.Focar(u"BtProximo"_s);
            estado_.Navegando = true;
            return false;
        }
    } else if (op != u"I"_s) {
        falhaCodigo(u"Código não cadastrado."_s, false);
        return false;
    }
    if (n == 4 || n == 7) {
        // The nature kept comes from the two-digit group: "0101001" takes that of "01". BtOkClick
        // then calls PNaturezaSuperior, which replaces it with that of the direct superior when DC
        // is open.
        const int grupo = procura(conta.left(2));
        if (grupo >= 0)
            estado_.NaturezaSuperior = estado_.Contas[grupo].Dc;
    }
    if (op == u"I"_s && n == 2)
        visao_.Habilitar(u"DC"_s, true);
    return true;
}

void TMotorCadPContas::PNaturezaSuperior()
{
    if (!visao_.Habilitado(u"DC"_s))
        return;
    const QString conta = FSomenteNumeros(visao_.Texto(u"ContaCx"_s));
    // "0101001" looks for "0101" and "0101" for "01". A two-digit code finds itself once stored,
    // and the comparison with conta below leaves it without a superior.
    const int superior = procura(conta.left(conta.size() <= 4 ? 2 : 4));
    estado_.NaturezaSuperior = superior >= 0 && estado_.Contas[superior].Contacx != conta
                                   ? estado_.Contas[superior].Dc
                                   : QString();
}

bool TMotorCadPContas::FValidaDescricao()
{
    estado_.UltimaTecla = 0;
    // A closed description passes even when blank, since the user could not fill it in.
    if (!visao_.Habilitado(u"Descricao"_s) || !visao_.Texto(u"Descricao"_s).trimmed().isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(u"Descrição não pode ficar em branco."_s);
    visao_.Focar(u"Descricao"_s);
    return false;
}

bool TMotorCadPContas::FValidaContaContabil()
{
    estado_.UltimaTecla = 0;
    const QString texto = visao_.Texto(u"ContaRedu"_s).trimmed();
    // The chart account is optional: blank, hidden or closed, it passes.
    if (!visao_.Habilitado(u"ContaRedu"_s) || !visao_.Visivel(u"ContaRedu"_s) || texto.isEmpty())
        return true;
    const auto falha = [this](const QString& Texto) {
        TMessageUtil::MostrarAlerta(Texto);
        visao_.DefinirTexto(u"ContaRedu"_s, QString());
        // Keeps the list in step with the text just cleared, so no account stays selected beside
        // an empty code.
        ContaReduChange();
        visao_.Focar(u"ContaRedu"_s);
        return false;
    };
    bool numero = false;
    const int redu = texto.toInt(&numero);
    if (!numero)
        return falha(u"Conta contábil inválida."_s);
    // Checked against the accounts FormCreate read, the same ones the list offers.
    for (const TContaContabilCaixa& c : estado_.Contabeis)
        if (c.Contaredu == redu)
            return true;
    return falha(u"Conta contábil não cadastrada."_s);
}

// ------------------------------------------------------------ buttons

void TMotorCadPContas::BtIncClick()
{
    // semContas is not asked here, because the first account has to be included in an empty
    // register.
    estado_.Opcao = u"I"_s;
    PIniciaOpcao();
}

void TMotorCadPContas::BtAltClick()
{
    if (semContas())
        return;
    estado_.Opcao = u"A"_s;
    PIniciaOpcao();
}

void TMotorCadPContas::BtExcClick()
{
    if (semContas())
        return;
    estado_.Opcao = u"E"_s;
    PIniciaOpcao();
}

void TMotorCadPContas::BtConsClick()
{
    if (semContas())
        return;
    estado_.Opcao = u"C"_s;
    PIniciaOpcao();
}

void TMotorCadPContas::BtPesqClick()
{
    if (semContas())
        return;
    visao_.DefinirStatus(u"Pesquisa"_s);
    PModoPesquisa();
    estado_.Atual = 0;
    estado_.Navegando = true;
    estado_.Opcao = u"P"_s;
    estado_.TextoPesquisa.clear();
    QList<QStringList> linhas;
    // The rows follow the order of Contas, so a grid row number serves directly as estado_.Atual
    // in the search and on the double-click.
    for (const TContaCaixa& c : estado_.Contas)
        linhas << QStringList{codigoMascaradoPContas(c.Contacx), c.Descricao, c.Dc};
    visao_.DefinirGrade(u"GridContaCx"_s, linhas);
    visao_.DefinirLinhaGrade(u"GridContaCx"_s, 0);
    visao_.Focar(u"GridContaCx"_s);
}

void TMotorCadPContas::BtVoltarClick()
{
    estado_.TextoPesquisa.clear();
    PEstadoInicial();
}

void TMotorCadPContas::BtSairClick()
{
    visao_.Fechar();
}

void TMotorCadPContas::BtCancelarClick()
{
    // TContasLancAvulso::Ok stores the links in a transaction of its own, before the new account
    // exists. Giving up the inclusion therefore has to remove them, or they would point to an
    // account that was not saved.
    if (estado_.Opcao == u"I"_s && lancAvulso_.Alterado()) {
        const QString conta = FSomenteNumeros(visao_.Texto(u"ContaCx"_s));
        conexao_->ExecutarEmTransacao([&] { lancAvulso_.ExcluiContas(conta); });
    }
    PEstadoInicial();
}

void TMotorCadPContas::BtProximoClick()
{
    if (semContas())
        return;
    // semContas has reloaded the list and kept the place by code, so the step starts from the
    // account shown. Past the last one it goes round to the first with a beep: of three accounts,
    // index 2 leads to 0.
    if (estado_.Atual + 1 < estado_.Contas.size()) {
        ++estado_.Atual;
    } else {
        estado_.Atual = 0;
        visao_.Beep();
    }
    PMostraDados();
}

void TMotorCadPContas::BtAnteriorClick()
{
    if (semContas())
        return;
    if (estado_.Atual > 0) {
        --estado_.Atual;
    } else {
        estado_.Atual = int(estado_.Contas.size()) - 1;
        visao_.Beep();
    }
    PMostraDados();
}

TContaCaixa TMotorCadPContas::contaDaTela(const QString& Codigo) const
{
    TContaCaixa c;
    c.Contacx = Codigo;
    c.Descricao = visao_.Texto(u"Descricao"_s).trimmed().toUpper();
    // An unselected group has index -1 and falls to the second letter of each choice: "D", "V" and
    // "S". An inclusion that leaves ConfiguraRGSC untouched therefore stores "S".
    c.Dc = visao_.Indice(u"DC"_s) == 1 ? u"C"_s : u"D"_s;
    c.Fixovariavel = visao_.Indice(u"rgTipoDespesa"_s) == 0 ? u"F"_s : u"V"_s;
    c.Confrelgeralsaldo = visao_.Indice(u"ConfiguraRGSC"_s) == 1 ? u"N"_s : u"S"_s;
    c.Contaredu = visao_.Texto(u"ContaRedu"_s).trimmed();
    return c;
}

void TMotorCadPContas::jornal(const QString& Conta, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(conexao_, u"PCONTAS"_s,
                                     TCondicaoSQL(u"CONTACX = :CONTACX"_s, {{u"CONTACX"_s, Conta}}),
                                     u"PContas"_s, Conta, Acao);
}

void TMotorCadPContas::gravar(const TContaCaixa& Conta, bool Inclusao)
{
    // The account and its journal entry share one transaction, so neither is kept without the
    // other. The exception goes on to BtOkClick, which shows it.
    conexao_->ExecutarEmTransacao([&] {
        TPcontasDao dao(conexao_);
        if (Inclusao)
            dao.Insere(Conta);
        else
            dao.Altera(Conta);
        jornal(Conta.Contacx, Inclusao ? u"I"_s : u"A"_s);
    });
}

void TMotorCadPContas::BtOkClick()
{
    // For exclusion and consultation OK does its work inside FValidaConta, which then returns
    // false; inclusion and alteration are the operations that go on to save.
    if (!FValidaConta(true) || !FValidaDescricao())
        return;
    PNaturezaSuperior();
    if (!FValidaContaContabil())
        return;
    const QString op = estado_.Opcao;
    if (op != u"I"_s && op != u"A"_s)
        return;
    const int natureza = visao_.Indice(u"DC"_s);
    const QString& superior = estado_.NaturezaSuperior;
    // Index 0 is debit and 1 is credit: under a "C" superior, index 0 is refused. An empty
    // superior, as for a two-digit account, accepts both. A mismatch cancels the operation instead
    // of returning to the field.
    if ((superior == u"D"_s && natureza == 1) || (superior == u"C"_s && natureza == 0)) {
        TMessageUtil::MostrarAlerta(u"A conta de nível superior foi cadastrada com a natureza "_s
                                    + (superior != u"D"_s ? u"crédito"_s : u"débito"_s)
                                    + u", a subconta não pode ser diferente."_s);
        BtCancelarClick();
        return;
    }
    const QString conta = FSomenteNumeros(visao_.Texto(u"ContaCx"_s));
    try {
        gravar(contaDaTela(conta), op == u"I"_s);
    } catch (const std::exception& e) {
        // Nothing was kept: the account stays on screen for another try.
        TMessageUtil::MostrarErro(MensagemDe(e));
        return;
    }
    AbreContas();
    // Puts the place on the account just saved, so an alteration started from browsing shows that
    // same account again.
    estado_.Atual = procura(conta);
    if (op == u"A"_s && estado_.Navegando)
        PMostraConsulta();
    else
        PIniciaOpcao();
    // Both branches above enable this button, so it has to be disabled after them.
    visao_.Habilitar(u"BtCContLancAvulso"_s, false);
}

void TMotorCadPContas::BtCContLancAvulsoClick()
{
    const QString conta = FSomenteNumeros(visao_.Texto(u"ContaCx"_s));
    const QString& op = estado_.Opcao;
    bool mostra = false;
    // These operations need an account already stored, while an inclusion needs just a code, since
    // its links may be chosen before the account is saved. In any other state the button does
    // nothing.
    if (op == u"A"_s || op == u"C"_s || op == u"P"_s) {
        AbreContas();
        mostra = !conta.isEmpty() && procura(conta) >= 0;
    } else if (op == u"I"_s) {
        mostra = !conta.isEmpty();
    } else {
        return;
    }
    if (!mostra) {
        TMessageUtil::MostrarInformacao(u"Informe uma Conta Caixa válida!"_s);
        return;
    }
    // Loaded before the window is shown, which starts from this list. Whether its OK may save was
    // settled by PIniciaOpcao or PMostraConsulta through DefinirPodeGravar.
    lancAvulso_.PCarregaContasCaixa(ValoresLogin().FilialLogada, conta);
    visao_.MostrarLancAvulso();
}

void TMotorCadPContas::btnVideoTreiClick()
{
    servicosDesktop::abrirVideoTreinamento(conexao_, u"PCONTAS"_s);
}

// ------------------------------------------------------------ fields

void TMotorCadPContas::ContaCxExit()
{
    // Only Enter validates on leaving. With the mouse or Tab the user can reach Cancel without a
    // message, and BtOkClick repeats the check before saving.
    if (estado_.UltimaTecla == kEnterPContas)
        FValidaConta(false);
}

void TMotorCadPContas::DescricaoExit()
{
    if (estado_.UltimaTecla == kEnterPContas)
        FValidaDescricao();
}

void TMotorCadPContas::DCExit()
{
    if (estado_.UltimaTecla == kEnterPContas)
        PNaturezaSuperior();
}

void TMotorCadPContas::ContaReduExit()
{
    if (estado_.UltimaTecla == kEnterPContas)
        FValidaContaContabil();
}

void TMotorCadPContas::ContaReduChange()
{
    bool numero = false;
    const int redu = visao_.Texto(u"ContaRedu"_s).trimmed().toInt(&numero);
    // Stays at -1, no selection, when the text is not a number or no chart account has that
    // reduced code.
    int indice = -1;
    if (numero)
        for (int i = 0; i < estado_.Contabeis.size(); ++i)
            if (estado_.Contabeis[i].Contaredu == redu) {
                indice = i;
                break;
            }
    visao_.DefinirIndice(u"MostraCContabil"_s, indice);
}

void TMotorCadPContas::MostraCContabilEnter()
{
    const int indice = visao_.Indice(u"MostraCContabil"_s);
    // With nothing chosen Enter opens the list; with a choice it confirms it and copies its
    // reduced code to ContaRedu.
    if (indice < 0) {
        visao_.AbrirLista(u"MostraCContabil"_s);
        return;
    }
    MostraCContabilClick(indice);
}

void TMotorCadPContas::MostraCContabilClick(int Indice)
{
    if (Indice < 0 || Indice >= estado_.Contabeis.size())
        return;
    visao_.DefinirTexto(u"ContaRedu"_s, QString::number(estado_.Contabeis[Indice].Contaredu));
    visao_.DefinirLarguraLista(u"MostraCContabil"_s, kLarguraEscolhidaPContas);
}

// ------------------------------------------------------------ deletion

bool TMotorCadPContas::PExcluiConta(bool ComVinculos)
{
    const TContaCaixa* atual = estado_.ContaAtual();
    if (!atual)
        return false;
    // Copied because AbreContas replaces the list below, while the code is still needed for the
    // journal and the deletion.
    const QString conta = atual->Contacx;
    // While browsing, the next account is shown; with a typed code, the exclusion starts over with
    // an empty form. Refusal, a "no" and success all end this way.
    const auto depois = [this] {
        if (estado_.Navegando)
            PMostraConsulta();
        else
            PIniciaOpcao();
    };
    TConsultasContasCaixa consultas(conexao_);
    // The first reason found is the one shown. Subaccounts are looked for after the current row,
    // which relies on the code order: "01" is refused when "0101" follows. A seven-digit account
    // is the lowest level and skips that search.
    QString recusa;
    if (consultas.ContaMovimentada(conta))
        recusa = u"Já existem movimentos utilizando esta conta caixa.\rA exclusão não será permitida."_s;
    else if (consultas.ContaEmFornecedor(conta))
        recusa = u"Existe um ou mais fornecedores associado(s) a esta conta caixa.\rA exclusão não será "
                 "permitida."_s;
    else if (conta.size() == 2 || conta.size() == 4)
        for (int i = estado_.Atual + 1; i < estado_.Contas.size(); ++i)
            if (estado_.Contas[i].Contacx.startsWith(conta)) {
                recusa = u"Esta conta não pode ser apagada pois existem outras contas vinculadas a ela."_s;
                break;
            }
    if (!recusa.isEmpty()) {
        TMessageUtil::MostrarAlerta(recusa);
        depois();
        return false;
    }
    if (!TMessageUtil::Perguntar(u"Confirma exclusão?"_s)) {
        depois();
        return false;
    }
    try {
        conexao_->ExecutarEmTransacao([&] {
            // Comes before Exclui, because the journal's condition names the PCONTAS row and the
            // deletion removes it.
            jornal(conta, u"E"_s);
            TPcontasDao(conexao_).Exclui(conta);
            if (ComVinculos)
                lancAvulso_.ExcluiContas(conta);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        return false;
    }
    // The deleted code is no longer found, so the place moves to the following account, or to the
    // last one, and browsing goes on from there.
    AbreContas();
    depois();
    return true;
}

// ------------------------------------------------------------ search grid

void TMotorCadPContas::GridContaCxKeyPress(const QString& Texto)
{
    estado_.TextoPesquisa += Texto;
    if (estado_.Contas.isEmpty())
        return;
    int linha = 0;
    // Stops at the first code not below the text: with 0101 and 0103, typing "0102" lands on 0103.
    // When every code is below it, the first row is taken.
    for (int i = 0; i < estado_.Contas.size(); ++i)
        if (estado_.Contas[i].Contacx >= estado_.TextoPesquisa) {
            linha = i;
            break;
        }
    estado_.Atual = linha;
    visao_.DefinirLinhaGrade(u"GridContaCx"_s, linha);
}

void TMotorCadPContas::GridContaCxKeyDown(int Tecla)
{
    // Moving by arrow ends the typed search, so the next digit starts a new text instead of
    // extending the old one.
    if (Tecla == kEscPContas || Tecla == kUpPContas || Tecla == kDownPContas)
        estado_.TextoPesquisa.clear();
}

void TMotorCadPContas::GridContaCxDblClick()
{
    const int linha = visao_.LinhaGrade(u"GridContaCx"_s);
    if (linha >= 0 && linha < estado_.Contas.size())
        estado_.Atual = linha;
    PMostraConsulta();
}

// ------------------------------------------------------------ list

TListaTexto TMotorCadPContas::Lista()
{
    TListaTexto lista;
    lista.Configuracao = QString::fromLatin1(kNomeForm);
    lista.Largura = 77;
    lista.Titulo = u"Relatorio Conta Caixa"_s;
    lista.Colunas = u"Conta do Caixa,000;Descricao,028;D/C,69"_s;
    // The body runs when the list is printed and uses this object, which therefore has to outlive
    // the TListaTexto returned.
    lista.Corpo = [this](ISaidaListaTexto& Saida) { PImprimeLista(Saida); };
    return lista;
}

void TMotorCadPContas::PImprimeLista(ISaidaListaTexto& Saida)
{
    using Estilo = IMotorImpressaoTexto::Estilo;
    for (const TContaCaixa& c : TPcontasDao(conexao_).Contas()) {
        // Seven-digit accounts print as plain lines. Shorter codes are headings: a blank line
        // before them, bold on with the code and bold off after the D/C column, so that the
        // accounts below are not printed in bold.
        const bool analitica = c.Contacx.size() >= 7;
        if (!analitica) {
            Saida.ImprimeTexto(QString(), QString(), 0, true);
            Saida.ImprimeTexto(Saida.CodigoEstilo(Estilo::Negrito, true), codigoMascaradoPContas(c.Contacx), 0, false);
        } else {
            Saida.ImprimeTexto(QString(), codigoMascaradoPContas(c.Contacx), 0, false);
        }
        Saida.ImprimeTexto(QString(), c.Descricao, 28, false);
        Saida.ImprimeTexto(QString(), c.Dc, 70, analitica);
        if (!analitica)
            Saida.ImprimeTexto(Saida.CodigoEstilo(Estilo::Negrito, false), QString(), 71, true);
    }
}

void TMotorCadPContas::BtListaClick()
{
    listaTexto::imprimir(Lista());
}

// ------------------------------------------------------------ keys

bool TMotorCadPContas::FormKeyDown(int Tecla)
{
    // Kept before anything else, because the exit handlers of the fields read it to know whether
    // Enter was pressed.
    estado_.UltimaTecla = Tecla;
    if (Tecla == kEscPContas) {
        // Esc goes back one step: it leaves an operation for the initial state, and from there,
        // recognised by BtCons being enabled, closes the window. Navegando is tested first because
        // the search hides BtCons without disabling it, and Esc in the grid would otherwise close
        // the window.
        if (estado_.Navegando) {
            BtVoltarClick();
        } else if (visao_.Habilitado(u"BtCons"_s)) {
            visao_.Fechar();
            return true;
        }
        PEstadoInicial();
        return true;
    }
    const auto clica = [this](const char* Botao) {
        const QString b = QString::fromLatin1(Botao);
        // The key counts as handled even when the button is off, so it goes no further.
        if (visao_.Habilitado(b) && visao_.Visivel(b))
            visao_.Clicar(b);
        return true;
    };
    // F2 to F6 and F8 stand for buttons; F7 falls to the default and is returned as not handled.
    switch (Tecla) {
    case kF2PContas: return clica("BtInc");
    case kF2PContas + 1: return clica("BtAlt");
    case kF2PContas + 2: return clica("BtExc");
    case kF2PContas + 3: return clica("BtCons");
    case kF2PContas + 4: return clica("BtLista");
    case kF2PContas + 6: return clica("BtPesq");
    default: return false;
    }
}
