/*
 * Drives the integration fields of the payment condition screen: the payment form, the kind of
 * integration and the bank, branch, account or cash account that goes with it. FormCreate has to
 * run first, since it loads the lists and the setting that the other methods use. Every code edit
 * is paired with a list: a change of the edit turns its text into a key and selects the matching
 * row, and a click on the list writes the code back and takes the same path. Bank, branch and
 * account form a chain in which each opens the list of the next. Before saving, ValidarGravacao
 * checks the edits and PreencherGravacao then writes the row, mostly from the keys.
 */
#include "registers/partners/integracao_cond_pag.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_cd_pra.h"
#include "registers/partners/visao_cad_cd_pra.h"
#include "rotinas/conexao/parametros_da_conexao.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEnterIntegCondPag = 13;

// The kinds by index: "Bancos" 0, "Caixa" 1, "Receber" 2, "Rec. Parc.
// Única" 3.
constexpr int kTipoBancosIntegCondPag = 0;
constexpr int kTipoCaixaIntegCondPag = 1;

// Only the two "Receber" kinds take compensation days. No kind (-1) fails this test and the next
// one.
bool comDiasIntegCondPag(int Tipo)
{
    return Tipo == 2 || Tipo == 3;
}

// These two kinds have a page in nbDadosFatu, and the kind's index is also the page's index.
bool comCadernoIntegCondPag(int Tipo)
{
    return Tipo == kTipoBancosIntegCondPag || Tipo == kTipoCaixaIntegCondPag;
}

// Blank or unreadable text counts as 0, so an empty days box passes the check and is written as 0.
double valorIntegCondPag(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0.0);
}

// The controls that the fields' enabling opens and closes together.
const char* const kCamposIntegCondPag[] = {"CodForma",      "MostraForma", "rgTipoIntegracao", "DiasCompensacao",
                                           "nbDadosFatu",   "CodBanco",    "MostraBanco",      "CodAgen",
                                           "MostraAgencia", "Conta",       "MostraConta",      "ContaCxa",
                                           "MostraCx"};

}  // namespace

TIntegracaoCondPag::TIntegracaoCondPag(IMotorCadCdPra& Motor, IVisaoCadCdPra& Visao, TEstadoCadCdPra& Estado,
                                       TCustomConnection* Conexao)
    : motor_(Motor), visao_(Visao), estado_(Estado), consultas_(Conexao), conexao_(Conexao)
{
}

const QStringList& TIntegracaoCondPag::Tipos()
{
    static const QStringList t = {u"Bancos"_s, u"Caixa"_s, u"Receber"_s, u"Rec. Parc. Única"_s};
    return t;
}

bool TIntegracaoCondPag::enter() const
{
    // The exit checks and the opening of the lists act only when Enter brought the user there, not
    // on a mouse click.
    return estado_.UltimaTecla == kEnterIntegCondPag;
}

int TIntegracaoCondPag::tipo() const
{
    return visao_.Indice(u"rgTipoIntegracao"_s);
}

// ------------------------------------------------------------ layout

void TIntegracaoCondPag::FormCreate()
{
    const auto parametros = ParametrosDaConexao(conexao_);
    const auto paracad = parametros->RetornaParacad();
    // Without a parameter record the integration stays off.
    estado_.IntegracaoHabilitada = paracad && paracad->GetHabilitacamposintegcondpag() == u"S"_s;

    // The items are added in the order of the loaded rows, so item n of the list is element n of
    // formas_. The click handlers and the key look-ups rely on this for every list, so sorting or
    // filtering one side alone would pick wrong codes.
    formas_ = consultas_.FormasPagamento();
    QStringList itens;
    for (const TFormaPgtoCondPag& f : formas_)
        itens << f.DescForma;
    visao_.DefinirItens(u"MostraForma"_s, itens);
    bancos_ = consultas_.Bancos();
    itens.clear();
    for (const TBancoCondPag& b : bancos_)
        itens << b.NomeBanco;
    visao_.DefinirItens(u"MostraBanco"_s, itens);
    caixas_ = consultas_.ContasCaixa();
    itens.clear();
    for (const TContaCaixaCondPag& c : caixas_)
        itens << c.Descricao + u"  "_s + c.ContaCx;
    visao_.DefinirItens(u"MostraCx"_s, itens);
    // Branches and accounts depend on a bank, so their lists start empty, and the cleared flags
    // force the first read.
    visao_.DefinirItens(u"MostraAgencia"_s, {});
    visao_.DefinirItens(u"MostraConta"_s, {});
    agenciasAbertas_ = contasAbertas_ = false;

    visao_.DefinirItens(u"rgTipoIntegracao"_s, Tipos());
    const bool sim = estado_.IntegracaoHabilitada;
    for (const char* c : {"gbintegracao", "rgTipoIntegracao", "ckGeraLancCH", "nbDadosFatu"})
        visao_.Mostrar(QString::fromLatin1(c), sim);
    // With the integration off no kind is selected, so every test on the kind fails.
    visao_.DefinirIndice(u"rgTipoIntegracao"_s, sim ? kTipoBancosIntegCondPag : -1);
    visao_.DefinirIndice(u"nbDadosFatu"_s, 0);
    visao_.Habilitar(u"rgTipoIntegracao"_s, false);
    visao_.Mostrar(u"DiasCompensacao"_s, false);
    visao_.Habilitar(u"DiasCompensacao"_s, false);
    visao_.Mostrar(u"Label26"_s, false);
}

void TIntegracaoCondPag::PMostraIntegracao()
{
    if (!estado_.IntegracaoHabilitada) {
        visao_.Mostrar(u"gbintegracao"_s, false);
        return;
    }
    visao_.Mostrar(u"gbintegracao"_s, true);
    const int t = tipo();
    // A kind without days loses the typed ones, so they don't reappear when the user goes back to
    // "Receber".
    if (!comDiasIntegCondPag(t))
        visao_.DefinirTexto(u"DiasCompensacao"_s, QString());
    visao_.Mostrar(u"DiasCompensacao"_s, comDiasIntegCondPag(t));
    visao_.Mostrar(u"Label26"_s, comDiasIntegCondPag(t));
    visao_.Mostrar(u"nbDadosFatu"_s, comCadernoIntegCondPag(t));
    // The page follows the kind only for 0 and 1; kinds 2 and 3 have no page, and the notebook is
    // hidden for them.
    if (comCadernoIntegCondPag(t))
        visao_.DefinirIndice(u"nbDadosFatu"_s, t);
}

void TIntegracaoCondPag::Mostrar(const QVariantHash& Linha)
{
    const db::TLinhaLida l(Linha);
    // The column counts from 1 and the list from 0: a stored 1 selects "Bancos" (0) and 4 selects
    // "Rec. Parc. Única" (3). A stored 0 or 5 falls outside the list and selects nothing.
    // PreencherGravacao does the reverse.
    const int t = l.Inteiro("TIPOINTEGRACAO") - 1;
    visao_.DefinirIndice(u"rgTipoIntegracao"_s, t >= 0 && t < int(Tipos().size()) ? t : -1);
    visao_.DefinirTexto(u"DiasCompensacao"_s, QString::number(l.Inteiro("DIASCOMPENSACAO")));
    // All four edits are filled before the first handler runs, because CodAgenChange also reads
    // CodBanco.
    visao_.DefinirTexto(u"ContaCxa"_s, l.Texto("CONTACX").trimmed());
    visao_.DefinirTexto(u"CodBanco"_s, l.Texto("CODBANCO").trimmed());
    visao_.DefinirTexto(u"CodAgen"_s, l.Texto("CODAGEN").trimmed());
    visao_.DefinirTexto(u"Conta"_s, l.Texto("CONTA").trimmed());
    // The look-ups follow their edits.
    ContaCxaChange();
    // Bank, then branch, then account: each call opens the list in which the next one looks up its
    // key.
    CodBancoChange();
    CodAgenChange();
    ContaChange();
    // This only shows the days; hiding them for the other kinds is left to PMostraIntegracao.
    if (visao_.Visivel(u"gbintegracao"_s) && visao_.Visivel(u"rgTipoIntegracao"_s) && comDiasIntegCondPag(tipo())) {
        visao_.Mostrar(u"DiasCompensacao"_s, true);
        visao_.Mostrar(u"Label26"_s, true);
    }
}

void TIntegracaoCondPag::Limpar()
{
    visao_.DefinirIndice(u"rgTipoIntegracao"_s, kTipoBancosIntegCondPag);
    visao_.DefinirTexto(u"DiasCompensacao"_s, QString());
    visao_.Mostrar(u"DiasCompensacao"_s, false);
    visao_.Mostrar(u"Label26"_s, false);
    for (const char* c : {"CodBanco", "CodAgen", "Conta", "ContaCxa"})
        visao_.DefinirTexto(QString::fromLatin1(c), QString());
    // The keys are what gets written, so they are emptied here directly and no code of the
    // previous record can survive. The lists already read stay open and serve again if the same
    // bank comes back.
    chaveBancoEm(QString());
    chaveAgenciaEm(QString());
    chaveContaEm(QString());
    chaveCaixaEm(QString());
}

void TIntegracaoCondPag::Habilitar(bool Sim)
{
    for (const char* c : kCamposIntegCondPag)
        visao_.Habilitar(QString::fromLatin1(c), Sim);
}

void TIntegracaoCondPag::LayoutAposEsc()
{
    visao_.Mostrar(u"nbDadosFatu"_s, estado_.IntegracaoHabilitada && comCadernoIntegCondPag(tipo()));
}

void TIntegracaoCondPag::LayoutAposCancelar()
{
    visao_.Mostrar(u"nbDadosFatu"_s, comCadernoIntegCondPag(tipo()));
}

void TIntegracaoCondPag::rgTipoIntegracaoClick()
{
    PMostraIntegracao();
}

// ------------------------------------------------------------ look-ups

void TIntegracaoCondPag::chaveFormaEm(const QString& Chave)
{
    // The key is kept even when no row has it; the list then shows no selection. An empty key
    // never matches, not even a row with a blank code, and among equal codes the first wins.
    chaveForma_ = Chave;
    int i = -1;
    for (int n = 0; n < formas_.size() && i < 0; ++n)
        if (!Chave.isEmpty() && formas_[n].CodForma == Chave)
            i = n;
    visao_.DefinirIndice(u"MostraForma"_s, i);
}

// The bank key is stored whether or not it is in the list, so a half-typed code is a valid state
// here. CodBancoExit2 is what refuses an unknown one.
void TIntegracaoCondPag::chaveBancoEm(const QString& Chave)
{
    chaveBanco_ = Chave;
    int i = -1;
    for (int n = 0; n < bancos_.size() && i < 0; ++n)
        if (!Chave.isEmpty() && bancos_[n].CodBanco == Chave)
            i = n;
    visao_.DefinirIndice(u"MostraBanco"_s, i);
}

// Runs on a change of the edit and again whenever the branch list is replaced, so the row shown
// fits the list now loaded.
void TIntegracaoCondPag::chaveAgenciaEm(const QString& Chave)
{
    chaveAgencia_ = Chave;
    int i = -1;
    for (int n = 0; n < agencias_.size() && i < 0; ++n)
        if (!Chave.isEmpty() && agencias_[n].CodAgen == Chave)
            i = n;
    visao_.DefinirIndice(u"MostraAgencia"_s, i);
}

void TIntegracaoCondPag::chaveContaEm(const QString& Chave)
{
    chaveConta_ = Chave;
    int i = -1;
    for (int n = 0; n < contas_.size() && i < 0; ++n)
        if (!Chave.isEmpty() && contas_[n].Conta == Chave)
            i = n;
    visao_.DefinirIndice(u"MostraConta"_s, i);
}

void TIntegracaoCondPag::chaveCaixaEm(const QString& Chave)
{
    chaveCaixa_ = Chave;
    int i = -1;
    for (int n = 0; n < caixas_.size() && i < 0; ++n)
        if (!Chave.isEmpty() && caixas_[n].ContaCx == Chave)
            i = n;
    visao_.DefinirIndice(u"MostraCx"_s, i);
}

void TIntegracaoCondPag::abreAgencias(const QString& CodBanco)
{
    // Change handlers run often, so the same bank isn't read twice. A different bank, even one
    // passed through while typing, is read anew.
    if (agenciasAbertas_ && agenciasBanco_ == CodBanco)
        return;
    agencias_ = consultas_.Agencias(CodBanco);
    agenciasAbertas_ = true;
    agenciasBanco_ = CodBanco;
    QStringList itens;
    for (const TAgenciaCondPag& a : agencias_)
        itens << a.NomeAgen;
    visao_.DefinirItens(u"MostraAgencia"_s, itens);
    // The new items made the old selection meaningless. Looking the kept key up again selects a
    // branch that was set before its list was read.
    chaveAgenciaEm(chaveAgencia_);
}

void TIntegracaoCondPag::abreContas(const QString& CodBanco, const QString& CodAgen)
{
    // An account list belongs to a bank and a branch together, since the same branch code can
    // exist in two banks.
    if (contasAbertas_ && contasBanco_ == CodBanco && contasAgencia_ == CodAgen)
        return;
    contas_ = consultas_.Contas(CodBanco, CodAgen);
    contasAbertas_ = true;
    contasBanco_ = CodBanco;
    contasAgencia_ = CodAgen;
    QStringList itens;
    for (const TContaCondPag& c : contas_)
        itens << c.Conta;
    visao_.DefinirItens(u"MostraConta"_s, itens);
    // As with the branches, the kept account key is looked up again in the new list.
    chaveContaEm(chaveConta_);
}

void TIntegracaoCondPag::entraLista(const char* Lista, const char* Campo)
{
    const QString lista = QString::fromLatin1(Lista);
    // A code already typed is left alone; the list opens by itself only to fill an empty one.
    if (!enter() || !visao_.Texto(QString::fromLatin1(Campo)).isEmpty())
        return;
    visao_.AbrirLista(lista);
    // Moves one item on: with nothing selected (-1) the first item (0) is taken, and on the last
    // item the selection stays.
    const int proxima = visao_.Indice(lista) + 1;
    if (proxima < visao_.Itens(lista).size())
        visao_.DefinirIndice(lista, proxima);
}

void TIntegracaoCondPag::CodFormaChange()
{
    chaveFormaEm(visao_.Texto(u"CodForma"_s));
}

void TIntegracaoCondPag::MostraFormaClick()
{
    // No selection gives -1, and the bounds test keeps it from indexing the rows. The other list
    // clicks guard themselves in the same way.
    const int i = visao_.Indice(u"MostraForma"_s);
    if (i < 0 || i >= formas_.size())
        return;
    visao_.DefinirTexto(u"CodForma"_s, formas_[i].CodForma);
    // Called directly, so the key is right whether or not setting the text raises a change event.
    CodFormaChange();
}

void TIntegracaoCondPag::MostraFormaEnter()
{
    entraLista("MostraForma", "CodForma");
}

void TIntegracaoCondPag::CodBancoChange()
{
    const QString texto = visao_.Texto(u"CodBanco"_s);
    if (texto.isEmpty()) {
        chaveBancoEm(QString());
        return;
    }
    // The key is padded while the edit keeps what was typed: "1" gives the key "0001". The edit
    // itself is padded only by the exit check, so the user can go on typing.
    chaveBancoEm(FStrZero(texto, 4));
    abreAgencias(chaveBanco_);
}

void TIntegracaoCondPag::MostraBancoClick()
{
    const int i = visao_.Indice(u"MostraBanco"_s);
    if (i < 0 || i >= bancos_.size())
        return;
    visao_.DefinirTexto(u"CodBanco"_s, bancos_[i].CodBanco);
    CodBancoChange();
}

void TIntegracaoCondPag::MostraBancoEnter()
{
    entraLista("MostraBanco", "CodBanco");
}

void TIntegracaoCondPag::CodAgenChange()
{
    const QString texto = visao_.Texto(u"CodAgen"_s);
    if (texto.trimmed().isEmpty()) {
        chaveAgenciaEm(QString());
        return;
    }
    // Branch codes have five digits, so "12" becomes "00012". The bank is padded in the same way
    // as in CodBancoChange, so both name the same bank when the accounts are read.
    chaveAgenciaEm(FStrZero(texto, 5));
    abreContas(FStrZero(visao_.Texto(u"CodBanco"_s), 4), chaveAgencia_);
}

void TIntegracaoCondPag::MostraAgenciaClick()
{
    const int i = visao_.Indice(u"MostraAgencia"_s);
    if (i < 0 || i >= agencias_.size())
        return;
    visao_.DefinirTexto(u"CodAgen"_s, agencias_[i].CodAgen);
    CodAgenChange();
}

void TIntegracaoCondPag::MostraAgenciaEnter()
{
    entraLista("MostraAgencia", "CodAgen");
}

void TIntegracaoCondPag::ContaChange()
{
    // Accounts are compared as typed apart from outer blanks; they have no fixed width to pad to.
    chaveContaEm(visao_.Texto(u"Conta"_s).trimmed());
}

void TIntegracaoCondPag::MostraContaClick()
{
    const int i = visao_.Indice(u"MostraConta"_s);
    if (i < 0 || i >= contas_.size())
        return;
    visao_.DefinirTexto(u"Conta"_s, contas_[i].Conta);
    ContaChange();
}

void TIntegracaoCondPag::MostraContaEnter()
{
    entraLista("MostraConta", "Conta");
}

void TIntegracaoCondPag::ContaCxaChange()
{
    chaveCaixaEm(visao_.Texto(u"ContaCxa"_s));
}

void TIntegracaoCondPag::MostraCxClick()
{
    const int i = visao_.Indice(u"MostraCx"_s);
    if (i < 0 || i >= caixas_.size())
        return;
    visao_.DefinirTexto(u"ContaCxa"_s, caixas_[i].ContaCx);
    ContaCxaChange();
}

void TIntegracaoCondPag::MostraCxEnter()
{
    entraLista("MostraCx", "ContaCxa");
}

// ------------------------------------------------------------ checks

bool TIntegracaoCondPag::recusa(const QString& Campo, const QString& Mensagem)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    // Emptied before the focus moves, so an exit raised by that move doesn't count as Enter and
    // run a check again.
    estado_.UltimaTecla = 0;
    visao_.DefinirTexto(Campo, QString());
    // The look-up follows the emptied edit, so nothing refused is written.
    if (Campo == u"CodForma"_s)
        CodFormaChange();
    else if (Campo == u"CodBanco"_s)
        CodBancoChange();
    else if (Campo == u"CodAgen"_s)
        CodAgenChange();
    else if (Campo == u"Conta"_s)
        ContaChange();
    else if (Campo == u"ContaCxa"_s)
        ContaCxaChange();
    // Done last, when edit and key are already empty. The false result lets a check refuse and
    // return in one statement.
    visao_.Focar(Campo);
    return false;
}

bool TIntegracaoCondPag::bancoExiste(const QString& CodBanco) const
{
    // Searches the banks read by FormCreate, without a new query.
    for (const TBancoCondPag& b : bancos_)
        if (b.CodBanco == CodBanco)
            return true;
    return false;
}

bool TIntegracaoCondPag::CodFormaExit2()
{
    const QString texto = visao_.Texto(u"CodForma"_s).trimmed();
    if (texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 2);
    visao_.DefinirTexto(u"CodForma"_s, codigo);
    // Brings the key and the list in line with the padded code before it is judged.
    CodFormaChange();
    // The query decides here, not the list loaded at creation as it does for banks and cash
    // accounts.
    if (!consultas_.FormaPagamentoExiste(codigo))
        return recusa(u"CodForma"_s, u"Código não cadastrado"_s);
    return true;
}

bool TIntegracaoCondPag::CodBancoExit2()
{
    const QString texto = visao_.Texto(u"CodBanco"_s).trimmed();
    // A disabled edit passes unchecked, as does an empty one: the bank is optional, and so are the
    // branch and the account.
    if (!visao_.Habilitado(u"CodBanco"_s) || texto.isEmpty())
        return true;
    const QString codigo = FStrZero(texto, 4);
    visao_.DefinirTexto(u"CodBanco"_s, codigo);
    CodBancoChange();
    if (!bancoExiste(codigo))
        return recusa(u"CodBanco"_s, u"Banco Inválido !"_s);
    return true;
}

bool TIntegracaoCondPag::CodAgenExit2()
{
    const QString texto = visao_.Texto(u"CodAgen"_s).trimmed();
    // With no branch list read yet there is nothing to compare with, so the code passes.
    if (!visao_.Habilitado(u"CodAgen"_s) || texto.isEmpty() || !agenciasAbertas_)
        return true;
    // A branch means something only within its bank, so the bank is checked first, and its refusal
    // ends this check with a single alert.
    if (!CodBancoExit2())
        return false;
    const QString banco = FStrZero(visao_.Texto(u"CodBanco"_s), 4);
    const QString codigo = FStrZero(texto, 5);
    visao_.DefinirTexto(u"CodAgen"_s, codigo);
    CodAgenChange();
    // The bank is compared as well as the code, because the open list may still be that of an
    // earlier bank when the bank edit was emptied.
    for (const TAgenciaCondPag& a : agencias_)
        if (a.CodBanco == banco && a.CodAgen == codigo)
            return true;
    return recusa(u"CodAgen"_s, u"Agência Inválida !"_s);
}

bool TIntegracaoCondPag::ContaExit2()
{
    const QString texto = visao_.Texto(u"Conta"_s).trimmed();
    if (!visao_.Habilitado(u"Conta"_s) || texto.isEmpty() || !contasAbertas_)
        return true;
    // Checking the branch also opens the accounts of that bank and branch, which the loop below
    // goes through.
    if (!CodBancoExit2() || !CodAgenExit2())
        return false;
    const QString banco = FStrZero(visao_.Texto(u"CodBanco"_s), 4);
    const QString agencia = FStrZero(visao_.Texto(u"CodAgen"_s), 5);
    for (const TContaCondPag& c : contas_) {
        if (c.CodBanco != banco || c.CodAgen != agencia || c.Conta != texto)
            continue;
        // An account without a branch company is refused with its own message, before the
        // comparison that could only call it different.
        if (c.CodEmpresa.isEmpty())
            return recusa(u"Conta"_s, u"A Empresa desta Conta não foi inicializada !"_s);
        // An account of branch "ZZ" serves every branch.
        if (c.CodEmpresa != u"ZZ"_s && c.CodEmpresa != sessaoAtual::codigoFilial().trimmed())
            return recusa(u"Conta"_s, u"A Empresa desta Conta é diferente da Empresa atual !"_s);
        return true;
    }
    // Reached when no account has this bank, branch and number together.
    return recusa(u"Conta"_s, u"Conta Inválida !"_s);
}

bool TIntegracaoCondPag::ContaCxaExit2()
{
    const QString texto = visao_.Texto(u"ContaCxa"_s).trimmed();
    if (!visao_.Habilitado(u"ContaCxa"_s) || texto.isEmpty())
        return true;
    for (const TContaCaixaCondPag& c : caixas_)
        if (c.ContaCx == texto) {
            // The cash account is the last field of its kind, so a valid one sends the user on to
            // OK. This happens during the check before saving too.
            visao_.Focar(u"BtOk"_s);
            return true;
        }
    return recusa(u"ContaCxa"_s, u"Conta Caixa Não Cadastrada ou Inválida!"_s);
}

bool TIntegracaoCondPag::FValidaDiasCompensacao()
{
    const QString campo = u"DiasCompensacao"_s;
    // Only a box the user can see and edit is judged. An empty one counts as 0 and passes; "-1" is
    // refused, and unlike the codes its text stays for correction.
    if (!visao_.Habilitado(campo) || !visao_.Visivel(campo) || valorIntegCondPag(visao_.Texto(campo)) >= 0)
        return true;
    TMessageUtil::MostrarAlerta(u"Dias p/ Compensação não pode ser menor que zero."_s);
    estado_.UltimaTecla = 0;
    visao_.Focar(campo);
    return false;
}

void TIntegracaoCondPag::CodFormaExit()
{
    // The result is dropped here and in the exits below: a refusal has already shown its alert and
    // moved the focus back. Only ValidarGravacao needs the answer.
    if (enter())
        CodFormaExit2();
}

void TIntegracaoCondPag::CodBancoExit()
{
    if (enter())
        CodBancoExit2();
}

void TIntegracaoCondPag::CodAgenExit()
{
    if (enter())
        CodAgenExit2();
}

void TIntegracaoCondPag::ContaExit()
{
    if (enter())
        ContaExit2();
}

void TIntegracaoCondPag::ContaCxaExit()
{
    if (enter())
        ContaCxaExit2();
}

void TIntegracaoCondPag::DiasCompensacaoExit()
{
    if (enter())
        FValidaDiasCompensacao();
}

bool TIntegracaoCondPag::ValidarGravacao()
{
    // The checks run regardless of the last key, because saving can follow a mouse click. The
    // first refusal stops the rest, so the user gets one alert at a time.
    if (!FValidaDiasCompensacao() || !CodFormaExit2())
        return false;
    // The bank and cash codes are written only for their own kind.
    if (estado_.IntegracaoHabilitada && tipo() == kTipoBancosIntegCondPag)
        return CodBancoExit2() && CodAgenExit2() && ContaExit2();
    if (estado_.IntegracaoHabilitada && tipo() == kTipoCaixaIntegCondPag)
        return ContaCxaExit2();
    // The kinds with days, and any kind while the integration is off, need no bank or cash check.
    return true;
}

// ------------------------------------------------------------ writing

void TIntegracaoCondPag::PreencherGravacao(QVariantHash& Linha, bool Alteracao)
{
    const QString forma = visao_.Texto(u"CodForma"_s).trimmed();
    // An empty form is written as null, not as an empty text.
    Linha[u"CODFORMA"_s] = forma.isEmpty() ? QVariant() : QVariant(forma);
    const int t = tipo();
    // Kinds are stored from 1: "Bancos" (0) becomes 1, and no selection (-1) becomes 0.
    Linha[u"TIPOINTEGRACAO"_s] = t + 1 < 0 ? 0 : t + 1;
    // Fractions are cut, not rounded: 2.7 days are stored as 2. Kinds without days store 0,
    // whatever the box holds.
    Linha[u"DIASCOMPENSACAO"_s] =
        comDiasIntegCondPag(t) ? int(std::trunc(valorIntegCondPag(visao_.Texto(u"DiasCompensacao"_s)))) : 0;
    // Writes a key only for its own kind. Otherwise a changed record gets null, so going from
    // "Bancos" to "Caixa" removes the old bank, branch and account, while a new record simply
    // lacks the column.
    const auto coluna = [&](const QString& Coluna, bool Aplica, const QString& Chave) {
        if (Aplica && !Chave.trimmed().isEmpty())
            Linha[Coluna] = Chave;
        else if (Alteracao)
            Linha[Coluna] = QVariant();
    };
    // The padded keys are written, not the edits' texts, so a key that no longer follows its edit
    // would save a wrong code.
    coluna(u"CONTACX"_s, t == kTipoCaixaIntegCondPag, chaveCaixa_);
    coluna(u"CODBANCO"_s, t == kTipoBancosIntegCondPag, chaveBanco_);
    coluna(u"CODAGEN"_s, t == kTipoBancosIntegCondPag, chaveAgencia_);
    coluna(u"CONTA"_s, t == kTipoBancosIntegCondPag, chaveConta_);
}
