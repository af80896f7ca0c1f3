#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// One row of the chart accounts offered for a cash account's manual cash
// entries: "N" marks a chosen (linked) account, "S" one not chosen.
struct TLinhaLancAvulso {
    QString Marcador;
    int Reduzida = 0;
    QString Descricao;
};

// The chart accounts linked to a cash account for its manual cash entries,
// without its window: every account of the chart (all branches) with its
// mark, the toggles, the typed search on the reduced code, the sort by a
// column, and OK, which stores the chosen set in one transaction. The cash
// accounts register keeps one for its life, loads it for the account it
// works on and says whether OK may save. Works on the connection given (not
// owned); database errors reach the caller.
class TContasLancAvulso {
public:
    static constexpr const char* kTitulo = "Contas Contábeis Para Lançamento Avulso Do Caixa";
    static constexpr int kLimiteBusca = 11;

    explicit TContasLancAvulso(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Keeps the cash account, clears the changes flag and reads the list,
    // on its first row. The branch is not used: the chart is read whole.
    void PCarregaContasCaixa(const QString& CodEmpresa, const QString& ContaCxa);

    const QString& ContaCxa() const { return contaCxa_; }
    const QList<TLinhaLancAvulso>& Linhas() const { return linhas_; }
    int Atual() const { return atual_; }
    void DefinirAtual(int Linha) { atual_ = Linha; }
    bool Alterado() const { return alterado_; }
    // Whether OK may save (the register allows it while it includes or
    // alters an account).
    bool PodeGravar() const { return podeGravar_; }
    void DefinirPodeGravar(bool Sim) { podeGravar_ = Sim; }

    // Toggles the mark of the current row and sets the changes flag.
    void Marca();
    // Orders the list by a column (0 mark, 1 reduced code, 2 description).
    void Ordena(int Coluna);
    // A character typed in the grid: kept in the search text; a digit
    // positions on the first row whose reduced code starts with the text
    // (the first row when none does). The row now current.
    int Digita(const QString& Caractere);
    void LimpaBusca() { busca_.clear(); }
    const QString& Busca() const { return busca_; }

    // With changes: every link of the cash account is replaced by the rows
    // marked "N", in list order. Without changes nothing is written.
    void Ok();
    // Esc: with changes the list is read again (the toggles are dropped)
    // and the dialog stays (false); without, it closes (true).
    bool Esc();
    // Every link of a cash account.
    void ExcluiContas(const QString& PContaCxa);

private:
    void carrega();

    TCustomConnection* conexao_;
    QString contaCxa_;
    QList<TLinhaLancAvulso> linhas_;
    int atual_ = -1;
    bool alterado_ = false;
    bool podeGravar_ = false;
    QString busca_;
};
