#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// The contacts of the customer on the register, as the "Contatos" grid holds
// them between showing the customer and its save: the grid's cells (row 0
// the titles, then one row per contact and always one empty row after the
// last), the cursor, and the rules of its keys and double-click. Nothing is
// written before the save, which rewrites the customer's contacts whole in
// the caller's transaction. Warnings and questions go through TMessageUtil;
// the screen mirrors the cells and the cursor after each call.
//
// Flag columns (5 onward) hold "*" when on and are empty otherwise. With
// electronic invoicing in use they are NF-e, quotation, counter sale, slip
// and service order (columns 5 to 9); without it, the NF-e column is left
// out (quotation 5 to service order 8).
class TContatosCliente {
public:
    enum Coluna { ColNome = 0, ColTelefone = 1, ColEmail = 2, ColDepartamento = 3, ColFax = 4, ColPrimeiraFlag = 5 };
    enum class Flag { NFe, Orcamento, Pdv, Boleto, Os };
    enum class Tecla { Enter, Esc, Espaco, Delete, Outra };
    // What the screen does after a key: nothing (a check failed or the key
    // was ignored), refresh the grid from the cells, or go back to its idle
    // state (PVoltaStatus).
    enum class Resultado { Nada, Atualizar, VoltaStatus };

    static constexpr int kTamanhoNome = 50;

    explicit TContatosCliente(TCustomConnection* Conexao);

    // The screen's NF-e-or-NFS-e switch; it sets the layout of the next load.
    void SetUsaNFe(bool UsaNFe) { usaNFe_ = UsaNFe; }
    bool UsaNFe() const { return usaNFe_; }
    // The screen's mode letter ("I", "A", "C", ...).
    void SetOpcao(const QString& Opcao) { opcao_ = Opcao; }

    // Loads the grid with the contacts of the customer.
    void PMostraDadosContatos(const QString& CodCliente);
    // Rewrites the contacts of the customer from the grid: every row with a
    // name, in grid order; the rows without one are dropped.
    void PGravaContatos(const QString& CodCliente);
    // Writes the customer's main e-mail contact ("Email Principal"): the row
    // already there is updated, never a second one added. A failure raises
    // "Ocorreu um erro durante a gravação do email principal.\r" and the
    // cause, failing the save.
    void PGravaEmailPrincipal(const QString& CodCliente, const QString& Email);
    // Whether a contact's e-mail is acceptable.
    static bool FValidaEmailContato(const QString& Email);

    // The tab is shown: the pre-sale column gets its full title.
    void ContatosShow();
    // A key on the grid at the cursor; NivelAcesso is the user's level on
    // the screen.
    Resultado GridContatosKeyDown(Tecla Tecla, const QString& NivelAcesso);
    // A double-click at the cursor: switches a flag. Whether the grid
    // changed.
    bool GridContatosDblClick();
    // Whether the cell editor may open on the column (never on a flag).
    bool GridContatosGetEditText(int Coluna) const;
    // The longest text the cell editor takes on the column (0: no limit).
    int LimiteEditor(int Coluna) const { return Coluna == ColNome ? kTamanhoNome : 0; }

    int ColCount() const { return static_cast<int>(titulos_.size()); }
    int RowCount() const { return static_cast<int>(linhas_.size()) + 1; }
    const QStringList& Titulos() const { return titulos_; }
    // The cell of a data row (1 onward); row 0 gives the title.
    QString Celula(int Linha, int Coluna) const;
    void SetCelula(int Linha, int Coluna, const QString& Texto);
    int Linha() const { return linha_; }
    int ColunaAtual() const { return coluna_; }
    void SetCursor(int Linha, int Coluna);

    // The column of a flag in the current layout; -1 when it has none.
    int ColunaDaFlag(Flag Flag) const;
    bool EhColunaFlag(int Coluna) const { return Coluna >= ColPrimeiraFlag && Coluna < ColCount(); }
    // The e-mail of the last contact the load read (empty when none).
    const QString& EmailUltimoContatoLido() const { return ultimoEmailLido_; }

private:
    void montaGrade();
    bool alternaFlag(int Coluna);
    bool nomeEEmailAceitos();
    void excluiLinhaAtual();
    QString& celula(int Linha, int Coluna);

    TCustomConnection* conexao_;
    bool usaNFe_ = false;
    QString opcao_;
    QStringList titulos_;
    QList<QStringList> linhas_;  // data rows: row 1 of the grid is linhas_[0]
    int linha_ = 1;
    int coluna_ = 0;
    QString ultimoEmailLido_;
};
