/*
 * Keeps the in-memory list of a customer's accounts, one row per branch. PCarregaContas fills it
 * from stored accounts, btListarContasClick opens it, and the grid and accounts-list handlers edit
 * its rows. Closing returns the logged branch's account, while ContasParaGravar gives the pairs to
 * store. The branch code exists only as the start of each row's Filial text, and both the row
 * search and the save rely on that.
 */
#include "registers/customers/contas_filiais_cliente.h"

#include "core/funcoes/message_util.h"
#include "refdata/filiais/filiais_dao.h"

using namespace Qt::Literals::StringLiterals;

TContasFiliaisCliente::TContasFiliaisCliente(TCustomConnection* Conexao) : consultas_(Conexao), conexao_(Conexao) {}

void TContasFiliaisCliente::montaLinhas()
{
    // The new list is built apart because linhaDaFilial still searches the old linhas_, from which
    // accounts already entered are carried over.
    QList<TLinhaContaFilial> linhas;
    for (const auto& [codigo, nome] : TFiliaisDao(conexao_).CodigosENomes()) {
        TLinhaContaFilial l;
        // Code "01" with the name "POSTO CENTRAL LTDA" gives "01 - POSTO CENT".
        l.Filial = (codigo + u" - "_s + nome.left(10)).trimmed();
        if (const int i = linhaDaFilial(codigo); i >= 0) {
            l.Conta = linhas_.at(i).Conta;
            l.Descricao = linhas_.at(i).Descricao;
        }
        linhas << l;
    }
    linhas_ = linhas;
}

int TContasFiliaisCliente::linhaDaFilial(const QString& Filial) const
{
    // Any text starts with an empty string, so without the isEmpty test a blank branch would match
    // row 0.
    for (int i = 0; i < linhas_.size(); ++i)
        if (!Filial.isEmpty() && linhas_.at(i).Filial.startsWith(Filial))
            return i;
    return -1;
}

QString TContasFiliaisCliente::PCarregaContas(const QList<QPair<QString, QString>>& Contas, const QString& FilialLogada)
{
    // Cleared first, or montaLinhas would carry over the accounts of the customer shown before.
    linhas_.clear();
    montaLinhas();
    for (auto& l : linhas_) {
        for (const auto& [filial, conta] : Contas) {
            // Only the first two characters are compared, so branch codes must have two. There is
            // no break: if a branch appears twice in Contas, the last pair wins.
            if (l.Filial.left(2) != filial)
                continue;
            l.Conta = conta.trimmed();
            // An account not found keeps its number and shows no description.
            if (!consultas_.DescricaoConta(l.Conta, l.Descricao))
                l.Descricao.clear();
        }
    }
    const int i = linhaDaFilial(FilialLogada);
    return i < 0 ? QString() : linhas_.at(i).Conta;
}

void TContasFiliaisCliente::btListarContasClick(const QString& Opcao, const QString& FilialLogada,
                                               const QString& CtCtBred, const QString& DescricaoCtCtBred)
{
    // Outside "I" the rebuilt rows keep their accounts; in "I" they are emptied below, and only
    // the logged branch receives an account.
    montaLinhas();
    if (Opcao == u"I"_s) {
        for (auto& l : linhas_) {
            l.Conta.clear();
            l.Descricao.clear();
        }
        if (const int i = linhaDaFilial(FilialLogada); i >= 0 && !CtCtBred.trimmed().isEmpty()) {
            linhas_[i].Conta = CtCtBred;
            linhas_[i].Descricao = DescricaoCtCtBred;
        }
    }
    visivel_ = true;
}

bool TContasFiliaisCliente::btLimparContasHabilitado(const QString& Opcao)
{
    return Opcao == u"I"_s || Opcao == u"A"_s;
}

void TContasFiliaisCliente::btLimparContasClick()
{
    for (auto& l : linhas_) {
        l.Conta.clear();
        l.Descricao.clear();
    }
}

QString TContasFiliaisCliente::btFecharContasClick(const QString& FilialLogada)
{
    visivel_ = false;
    const int i = linhaDaFilial(FilialLogada);
    return i < 0 ? QString() : linhas_.at(i).Conta.trimmed();
}

bool TContasFiliaisCliente::GridContasGetEditText(const QString& Opcao, int Coluna)
{
    return btLimparContasHabilitado(Opcao) && Coluna == 1;
}

void TContasFiliaisCliente::GridContasSetEditText(int Linha, int Coluna, const QString& Valor)
{
    if (Linha < 0 || Linha >= linhas_.size() || Coluna != 1)
        return;
    linhas_[Linha].Conta = Valor;
    // A non-blank account keeps the old description until GridContasKeyDown looks up the new one.
    if (Valor.trimmed().isEmpty())
        linhas_[Linha].Descricao.clear();
}

TContasFiliaisCliente::TEnterConta TContasFiliaisCliente::GridContasKeyDown(int Linha, int Coluna)
{
    // Enter on a blank account, or outside an editable cell, asks for the accounts list instead of
    // validating.
    if (Linha < 0 || Linha >= linhas_.size() || Coluna != 1 || linhas_.at(Linha).Conta.trimmed().isEmpty())
        return TEnterConta::AbrirListaContas;
    auto& l = linhas_[Linha];
    QString descricao;
    if (!consultas_.DescricaoConta(l.Conta, descricao)) {
        TMessageUtil::MostrarAlerta(u"Conta não cadastrada."_s, nullptr, u"Alerta"_s);
        l.Conta.clear();
        l.Descricao.clear();
        return TEnterConta::ContaRecusada;
    }
    l.Conta = l.Conta.trimmed();
    l.Descricao = descricao;
    // With three rows, Enter on rows 0 and 1 moves on, and on row 2 closes the list.
    return Linha == linhas_.size() - 1 ? TEnterConta::FecharLista : TEnterConta::ProximaLinha;
}

void TContasFiliaisCliente::ListaContasDblClick(int Linha, const QString& ContaRedu, const QString& Descricao)
{
    if (Linha < 0 || Linha >= linhas_.size())
        return;
    linhas_[Linha].Conta = ContaRedu;
    linhas_[Linha].Descricao = Descricao;
}

void TContasFiliaisCliente::ListaContasKeyDown(int Linha)
{
    ListaContasDblClick(Linha, {}, {});
}

QList<QPair<QString, QString>> TContasFiliaisCliente::ContasParaGravar() const
{
    QList<QPair<QString, QString>> r;
    // Rows with a blank account are left out, and left(2) recovers the code from "01 - POSTO
    // CENT".
    for (const auto& l : linhas_)
        if (!l.Conta.trimmed().isEmpty())
            r.append({l.Filial.left(2), l.Conta.trimmed()});
    return r;
}
