#pragma once

#include "registers/partners/consultas_contas_fornecedor.h"
#include "registers/partners/topicos_cad_forne.h"

#include <QChar>
#include <QList>
#include <QString>

class IVisaoCadForne;
class TCustomConnection;
struct TEstadoCadForne;

// A branch row of the list "Lista de Contas p/ Filiais".
struct TLinhaContaFilialFornecedor {
    QString Filial;  // CODEMPRESA, " - " and the first 10 characters of the name, trimmed
    QString Conta;   // CONTAREDU, digits
    QString Descricao;
    bool operator==(const TLinhaContaFilialFornecedor&) const = default;
};

// The list of accounts per branch as the supplier's accounts see it: the
// group with its grid (one row per branch, from 0 here; the grid's header
// row is the widget's own), the accounts' list box and the list's buttons.
class IVisaoContasFiliaisFornecedor {
public:
    virtual ~IVisaoContasFiliaisFornecedor() = default;
    // The group "Lista de Contas p/ Filiais" shown (below the "Dados" tab)
    // or hidden.
    virtual void MostrarLista(bool Sim) = 0;
    virtual bool ListaVisivel() const = 0;
    virtual void DefinirLinhas(const QList<TLinhaContaFilialFornecedor>& Linhas) = 0;
    // The grid's current cell (row of a branch, column 0 to 2).
    virtual void DefinirCelulaAtual(int Linha, int Coluna) = 0;
    virtual int LinhaAtual() const = 0;
    virtual void HabilitarLimpar(bool Sim) = 0;
    // The accounts' list box: its accounts, shown and focused or hidden, its
    // current entry (-1 none).
    virtual void DefinirContas(const QList<TContaListaFornecedor>& Contas) = 0;
    virtual void MostrarListaContas(bool Sim) = 0;
    virtual int ContaAtual() const = 0;
    virtual void FocarGrade() = 0;
    virtual void FocarFechar() = 0;
};

// The supplier's accounting account per branch (COMPFORNECE), without the
// window: loaded with the supplier shown, edited in "I" and "A" when the
// accounts are kept per branch (PARACTB.CONTASPORFILIAL "S"), checked before
// the save and written inside the save's transaction (never one of its
// own). Works on the caller's connection (not owned).
class TContasFiliaisFornecedor : public IContasFiliaisFornecedor {
public:
    // The description of an account stored that the list no longer has.
    static inline const QString kContaInexistente = QStringLiteral("?????????????????????????");

    TContasFiliaisFornecedor(TCustomConnection* Conexao, IVisaoCadForne& Visao, TEstadoCadForne& Estado,
                             IVisaoContasFiliaisFornecedor& Lista);

    // IContasFiliaisFornecedor
    // An inclusion starts with no account in any row.
    void Limpar() override;
    // The shown supplier's accounts: every branch row, the logged branch's
    // account in ContaRedu; the F12 button by the parameter.
    void Mostrar(const QString& CodFornec) override;
    // COMPFORNECE of the supplier written again, in the caller's
    // transaction.
    void Gravar(const QString& CodFornec) override;
    bool ListaAberta() const override;
    // "Fechar Lista de Contas" (Esc in the grid).
    void FecharLista() override;
    // "F12 - Incluir Conta nas Filiais".
    void AbrirLista() override;

    // Whether the accounts are kept per branch.
    static bool ContasPorFilial();
    // F12: opens the list while its button is shown; true when it did.
    bool TeclaF12();
    const QList<TLinhaContaFilialFornecedor>& Linhas() const { return linhas_; }

    // "Limpar Lista".
    void btLimparContasClick();
    // Whether the grid takes a key typed in a cell holding Texto: in "I"
    // and "A", column 1 only, digits, Backspace and Enter, no further digit
    // past 7.
    bool GridContasKeyPress(int Linha, int Coluna, const QString& Texto, QChar Tecla) const;
    // Whether a cell opens its editor: in "I" and "A", column 1 only (an
    // edit of column 2 sends the cursor to column 1).
    bool GridContasGetEditText(int Linha, int Coluna);
    // An edited cell's new text (column 1; emptying it empties column 2).
    void GridContasSetEditText(int Linha, int Coluna, const QString& Valor);
    // Enter in the grid.
    void GridContasKeyDown(int Linha, int Coluna);
    // A double click in the grid: the accounts' list box.
    void GridContasDblClick();
    // The account chosen in the list box (double click or Enter), or Esc
    // there (the row's account emptied).
    void ListaContasDblClick();
    void ListaContasEsc();
    // The valid account typed in ContaRedu goes into the logged branch's
    // row.
    void PoeContaFilialLogada(const QString& Conta, const QString& Descricao);

    // The check before saving; false (after "Conta não cadastrada." and
    // the list opened on the row) when a row's account is not in the list.
    bool FValidaContasFiliais();

private:
    bool editavel() const;
    void montaLinhas();
    int linhaDaFilial(const QString& Filial) const;
    void mostrarLinhas();
    void abrirListaContas();

    TCustomConnection* conexao_;
    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    IVisaoContasFiliaisFornecedor& lista_;
    TConsultasContasFornecedor consultas_;
    QList<TLinhaContaFilialFornecedor> linhas_;
    QList<TContaListaFornecedor> contas_;  // the list box's, as last read
};
