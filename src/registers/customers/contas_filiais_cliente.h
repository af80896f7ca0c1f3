#pragma once

#include "registers/customers/consultas_clientes.h"

#include <QList>
#include <QPair>
#include <QString>

class TCustomConnection;

// A branch row of the list "Lista de Contas p/ Filiais".
struct TLinhaContaFilial {
    QString Filial;  // CODEMPRESA, " - " and the first 10 characters of the name, trimmed
    QString Conta;   // CONTAREDU
    QString Descricao;
};

// A customer's accounting account per branch, without the window: one row
// per branch, edited in inclusion and alteration, closed into the logged
// branch's account (CtCtBred). What the save writes to COMPCLIENTE is
// ContasParaGravar. Works on the caller's connection (not owned).
class TContasFiliaisCliente {
public:
    explicit TContasFiliaisCliente(TCustomConnection* Conexao);

    // The shown customer's accounts (CODEMPRESA, CONTAREDU as stored):
    // every branch row filled from them. Answers the logged branch's
    // account, which the screen puts into CtCtBred.
    QString PCarregaContas(const QList<QPair<QString, QString>>& Contas, const QString& FilialLogada);

    // Opening the list: one row per branch, in "I" emptied and given
    // CtCtBred (and its description) on the logged branch's row.
    void btListarContasClick(const QString& Opcao, const QString& FilialLogada, const QString& CtCtBred,
                             const QString& DescricaoCtCtBred);
    bool Visivel() const { return visivel_; }
    const QList<TLinhaContaFilial>& Linhas() const { return linhas_; }
    // "Limpar Lista" is enabled in "I" and "A" only.
    static bool btLimparContasHabilitado(const QString& Opcao);
    void btLimparContasClick();
    // Closing: the logged branch's account, for CtCtBred (empty when
    // blank). Nothing is written.
    QString btFecharContasClick(const QString& FilialLogada);

    // Whether a cell takes the editor: in "I" and "A", column 1 only.
    static bool GridContasGetEditText(const QString& Opcao, int Coluna);
    // An edited column-1 cell: left blank, column 2 is emptied too.
    void GridContasSetEditText(int Linha, int Coluna, const QString& Valor);
    // Enter in the grid (Linha from 0 over the branch rows).
    enum class TEnterConta { ProximaLinha, FecharLista, AbrirListaContas, ContaRecusada };
    TEnterConta GridContasKeyDown(int Linha, int Coluna);
    // The account chosen in the accounts list goes into the row.
    void ListaContasDblClick(int Linha, const QString& ContaRedu, const QString& Descricao);
    // Esc in the accounts list: the row's account emptied.
    void ListaContasKeyDown(int Linha);

    // The rows the save stores: (CODEMPRESA, CONTAREDU) of every branch
    // row with an account.
    QList<QPair<QString, QString>> ContasParaGravar() const;

private:
    void montaLinhas();
    int linhaDaFilial(const QString& Filial) const;

    TConsultasClientes consultas_;
    TCustomConnection* conexao_;
    QList<TLinhaContaFilial> linhas_;
    bool visivel_ = false;
};
