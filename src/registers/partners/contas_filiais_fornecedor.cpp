/*
 * Keeps one accounting account per branch for the supplier on screen, in linhas_, and mirrors the
 * logged branch's account in the ContaRedu field. Showing a supplier fills the rows from
 * COMPFORNECE, the grid events change them, and each change is sent whole to the list view.
 * Opening and closing the list carry the logged branch's account between field and row. Before a
 * save FValidaContasFiliais checks the rows, and Gravar then replaces the stored accounts with
 * them.
 */
#include "registers/partners/contas_filiais_fornecedor.h"

#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "registers/partners/compfornece_dao.h"
#include "params/financeiro/paractb.h"
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Seven digits also fit an int, which Gravar converts the account to.
constexpr int kContasFornecMaxDigitos = 7;

}  // namespace

// The view, the state and the list are held by reference and must outlive this object.
TContasFiliaisFornecedor::TContasFiliaisFornecedor(TCustomConnection* Conexao, IVisaoCadForne& Visao,
                                                   TEstadoCadForne& Estado, IVisaoContasFiliaisFornecedor& Lista)
    : conexao_(Conexao), visao_(Visao), estado_(Estado), lista_(Lista), consultas_(Conexao)
{
}

// False as well when there is no parameter record.
bool TContasFiliaisFornecedor::ContasPorFilial()
{
    const auto paractb = TParametrosBO::get()->RetornaParactb();
    return paractb && paractb->GetContasporfilial() == u"S"_s;
}

bool TContasFiliaisFornecedor::editavel() const
{
    return estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s;
}

// --- The rows ---------------------------------------------------------------------

void TContasFiliaisFornecedor::montaLinhas()
{
    // Rebuilds the rows from the current branches and carries over the account each one already
    // had; a new branch starts blank. The new rows go into a local list because linhaDaFilial
    // still searches the old ones.
    QList<TLinhaContaFilialFornecedor> linhas;
    for (const auto& [codigo, nome] : consultas_.Filiais()) {
        TLinhaContaFilialFornecedor l;
        // Branch "01" named "MATRIZ CENTRAL" gives "01 - MATRIZ CEN". The first two characters
        // serve as the row's key later.
        l.Filial = (codigo + u" - "_s + nome.left(10)).trimmed();
        if (const int i = linhaDaFilial(codigo); i >= 0) {
            l.Conta = linhas_.at(i).Conta;
            l.Descricao = linhas_.at(i).Descricao;
        }
        linhas << l;
    }
    linhas_ = linhas;
}

// Rows are matched by their first two characters, so a branch code must have exactly two to be
// found. An empty code matches nothing, and -1 means no row.
int TContasFiliaisFornecedor::linhaDaFilial(const QString& Filial) const
{
    for (int i = 0; i < linhas_.size(); ++i)
        if (!Filial.isEmpty() && linhas_.at(i).Filial.left(2) == Filial)
            return i;
    return -1;
}

void TContasFiliaisFornecedor::mostrarLinhas()
{
    lista_.DefinirLinhas(linhas_);
}

void TContasFiliaisFornecedor::Limpar()
{
    for (auto& l : linhas_) {
        l.Conta.clear();
        l.Descricao.clear();
    }
    mostrarLinhas();
}

void TContasFiliaisFornecedor::Mostrar(const QString& CodFornec)
{
    const bool porFilial = ContasPorFilial();
    visao_.Mostrar(u"btListarContas"_s, porFilial);
    visao_.Habilitar(u"btListarContas"_s, porFilial);
    const auto contas = TCompforneceDao(conexao_).ContasDoFornecedor(CodFornec);
    // Emptied before the rebuild, or montaLinhas would carry the previous supplier's accounts over
    // to this one.
    linhas_.clear();
    montaLinhas();
    const QString filialLogada = ValoresLogin().FilialLogada;
    // Read once before the loop, so that describing the accounts takes no query for each of them.
    const QList<TContaListaFornecedor> lista = consultas_.ContasDaLista();
    for (const TCompfornece* conta_ : contas->Itens()) {
        const TCompfornece& c = *conta_;
        // A stored 0 is shown as an empty account, not as "0".
        const QString conta = c.GetContaredu() ? QString::number(c.GetContaredu()) : QString();
        QString descricao = kContaInexistente;
        bool naLista = false;
        for (const auto& a : lista)
            if (a.ContaRedu == conta) {
                descricao = a.Descricao;
                naLista = true;
                break;
            }
        // The field's description stays blank for an account missing from the list, while the grid
        // row shows kContaInexistente.
        if (c.GetCodempresa() == filialLogada) {
            visao_.DefinirTexto(u"ContaRedu"_s, conta);
            visao_.DefinirTexto(u"MostraCtCtBred"_s, naLista ? descricao : QString());
        }
        for (auto& l : linhas_)
            if (l.Filial.left(2) == c.GetCodempresa()) {
                l.Conta = conta;
                l.Descricao = descricao;
            }
    }
    mostrarLinhas();
}

// --- The list ---------------------------------------------------------------------

bool TContasFiliaisFornecedor::ListaAberta() const
{
    return lista_.ListaVisivel();
}

// AbrirLista hides the button and FecharLista shows it again, so F12 does nothing while the list
// is open.
bool TContasFiliaisFornecedor::TeclaF12()
{
    if (!visao_.Visivel(u"btListarContas"_s) || !visao_.Habilitado(u"btListarContas"_s))
        return false;
    AbrirLista();
    return true;
}

void TContasFiliaisFornecedor::AbrirLista()
{
    // In an inclusion the rows are emptied first, and only the logged branch is then filled, from
    // the account typed in ContaRedu.
    if (estado_.Opcao == u"I"_s) {
        for (auto& l : linhas_) {
            l.Conta.clear();
            l.Descricao.clear();
        }
    }
    montaLinhas();
    if (estado_.Opcao == u"I"_s) {
        const QString conta = visao_.Texto(u"ContaRedu"_s).trimmed();
        if (const int i = linhaDaFilial(ValoresLogin().FilialLogada); i >= 0 && !conta.isEmpty()) {
            linhas_[i].Conta = conta;
            linhas_[i].Descricao = visao_.Texto(u"MostraCtCtBred"_s);
        }
    }
    mostrarLinhas();
    lista_.MostrarListaContas(false);
    lista_.MostrarLista(true);
    // Column 1 holds the account, the only column that is edited.
    lista_.DefinirCelulaAtual(0, 1);
    visao_.Mostrar(u"btListarContas"_s, false);
    lista_.HabilitarLimpar(editavel());
    lista_.FocarGrade();
}

void TContasFiliaisFornecedor::FecharLista()
{
    lista_.MostrarListaContas(false);
    lista_.MostrarLista(false);
    visao_.Mostrar(u"btListarContas"_s, true);
    // The reverse of AbrirLista: the logged branch's row goes back to ContaRedu, which is emptied
    // when that branch has no row.
    const int i = linhaDaFilial(ValoresLogin().FilialLogada);
    visao_.DefinirTexto(u"ContaRedu"_s, i < 0 ? QString() : linhas_.at(i).Conta.trimmed());
    visao_.Focar(u"ContaRedu"_s);
}

void TContasFiliaisFornecedor::btLimparContasClick()
{
    for (auto& l : linhas_) {
        l.Conta.clear();
        l.Descricao.clear();
    }
    mostrarLinhas();
    lista_.DefinirCelulaAtual(0, 1);
    lista_.FocarGrade();
}

// --- Editing ----------------------------------------------------------------------

bool TContasFiliaisFornecedor::GridContasKeyPress(int Linha, int Coluna, const QString& Texto, QChar Tecla) const
{
    if (!editavel() || Coluna != 1 || Linha < 0 || Linha >= linhas_.size())
        return false;
    // Backspace and Enter stay possible in a full cell, so that its account
    // can still be corrected and confirmed.
    if (Tecla == u'\b' || Tecla == u'\r')
        return true;
    // Texto is the text before the key, so a sixth digit can be followed by a seventh, but an
    // eighth is refused.
    return Tecla.isDigit() && Texto.size() < kContasFornecMaxDigitos;
}

bool TContasFiliaisFornecedor::GridContasGetEditText(int Linha, int Coluna)
{
    if (!editavel())
        return false;
    if (Coluna == 2) {
        lista_.DefinirCelulaAtual(Linha, 1);
        return false;
    }
    return Coluna == 1;
}

void TContasFiliaisFornecedor::GridContasSetEditText(int Linha, int Coluna, const QString& Valor)
{
    // Sending the rows again makes the grid drop a text that was not accepted.
    if (Linha < 0 || Linha >= linhas_.size() || Coluna != 1 || !editavel()) {
        mostrarLinhas();
        return;
    }
    // The text is filtered again because it need not have been typed key by key: "12.345-6789"
    // becomes "1234567".
    QString digitos;
    for (const QChar c : Valor)
        if (c.isDigit() && digitos.size() < kContasFornecMaxDigitos)
            digitos += c;
    linhas_[Linha].Conta = digitos;
    if (digitos.isEmpty())
        linhas_[Linha].Descricao.clear();
    mostrarLinhas();
}

// contas_ keeps the same list the box shows, so that ContaAtual can be used as an index into it.
void TContasFiliaisFornecedor::abrirListaContas()
{
    contas_ = consultas_.ContasDaLista();
    lista_.DefinirContas(contas_);
    lista_.MostrarListaContas(true);
}

// With no account in the cell, or outside column 1, Enter offers the list box. Otherwise the
// account is looked up: a known one gets its description and the cursor moves down a row, or to
// the close button after the last; an unknown one is emptied.
void TContasFiliaisFornecedor::GridContasKeyDown(int Linha, int Coluna)
{
    if (!editavel() || Linha < 0 || Linha >= linhas_.size())
        return;
    auto& l = linhas_[Linha];
    if (Coluna != 1 || l.Conta.trimmed().isEmpty()) {
        abrirListaContas();
        return;
    }
    const auto conta = consultas_.ContaDaLista(l.Conta);
    if (!conta) {
        TMessageUtil::MostrarAlerta(u"Conta não cadastrada."_s, nullptr, u"Alerta"_s);
        l.Conta.clear();
        l.Descricao.clear();
        mostrarLinhas();
        return;
    }
    l.Conta = l.Conta.trimmed();
    l.Descricao = conta->Descricao;
    mostrarLinhas();
    if (Linha == linhas_.size() - 1)
        lista_.FocarFechar();
    else
        lista_.DefinirCelulaAtual(Linha + 1, 1);
}

void TContasFiliaisFornecedor::GridContasDblClick()
{
    if (editavel())
        abrirListaContas();
}

void TContasFiliaisFornecedor::ListaContasDblClick()
{
    const int linha = lista_.LinhaAtual();
    const int i = lista_.ContaAtual();
    // Both positions come from the view and are checked before use; with nothing chosen the row
    // stays as it was and the box still closes.
    if (editavel() && linha >= 0 && linha < linhas_.size() && i >= 0 && i < contas_.size()) {
        linhas_[linha].Conta = contas_.at(i).ContaRedu;
        linhas_[linha].Descricao = contas_.at(i).Descricao;
        mostrarLinhas();
    }
    lista_.DefinirCelulaAtual(linha, 1);
    lista_.MostrarListaContas(false);
    lista_.FocarGrade();
}

void TContasFiliaisFornecedor::ListaContasEsc()
{
    const int linha = lista_.LinhaAtual();
    if (editavel() && linha >= 0 && linha < linhas_.size()) {
        linhas_[linha].Conta.clear();
        linhas_[linha].Descricao.clear();
        mostrarLinhas();
    }
    lista_.DefinirCelulaAtual(linha, 1);
    lista_.MostrarListaContas(false);
    lista_.FocarGrade();
}

// Nothing changes when the logged branch has no row.
void TContasFiliaisFornecedor::PoeContaFilialLogada(const QString& Conta, const QString& Descricao)
{
    if (const int i = linhaDaFilial(ValoresLogin().FilialLogada); i >= 0) {
        linhas_[i].Conta = Conta.trimmed();
        linhas_[i].Descricao = Descricao;
        mostrarLinhas();
    }
}

// --- Check and writing ------------------------------------------------------------

bool TContasFiliaisFornecedor::FValidaContasFiliais()
{
    // With the button disabled or accounts not kept per branch, the rows are not checked at all.
    if (!visao_.Habilitado(u"btListarContas"_s) || !ContasPorFilial())
        return true;
    for (int i = 0; i < linhas_.size(); ++i) {
        const QString conta = linhas_.at(i).Conta.trimmed();
        if (conta.isEmpty() || consultas_.ContaDaLista(conta))
            continue;
        TMessageUtil::MostrarAlerta(u"Conta não cadastrada."_s, nullptr, u"Alerta"_s);
        // AbrirLista puts the cursor on the first row, so the failing row can be selected only
        // after it.
        AbrirLista();
        lista_.DefinirCelulaAtual(i, 1);
        return false;
    }
    return true;
}

void TContasFiliaisFornecedor::Gravar(const QString& CodFornec)
{
    TCompforneceDao dao(conexao_);
    // The old rows go first, so an account emptied on screen also leaves the table. The caller's
    // transaction must cover the deletion and the inserts together.
    dao.ExcluiContasDoFornecedor(CodFornec);
    // A blank account is no account: no row is written for it.
    const auto gravar = [&](const QString& Filial, const QString& Conta) {
        bool numero = false;
        // The conversion fails on an empty text, which leaves numero false. "0012" is written as
        // 12.
        const int valor = Conta.trimmed().toInt(&numero);
        if (numero)
            dao.InsereConta(Filial, CodFornec, valor);
    };
    const QString contaRedu = visao_.Texto(u"ContaRedu"_s).trimmed();
    const auto paractb = TParametrosBO::get()->RetornaParactb();
    // With "N" the single account of ContaRedu is written for every branch and the grid rows are
    // not used.
    if (paractb && paractb->GetContasporfilial() == u"N"_s) {
        for (const auto& filial : consultas_.Filiais())
            gravar(filial.first, contaRedu);
        return;
    }
    bool algumaConta = false;
    for (const auto& l : linhas_) {
        if (l.Conta.trimmed().isEmpty())
            continue;
        gravar(l.Filial.left(2), l.Conta);
        algumaConta = true;
    }
    // When no row has an account, the one in ContaRedu is written for the logged branch alone.
    if (!algumaConta)
        gravar(ValoresLogin().FilialLogada, contaRedu);
}
