#pragma once

#include "sales/dialogs/consultas_componentes_kit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TSQLConnection;

// One component of a kit line: product, quantity per kit and unit price.
struct TComponenteAlteraKit {
    QString CodProd;
    double Quantidade = 0;
    double PrecoUnit = 0;
    bool operator==(const TComponenteAlteraKit&) const = default;
};

// "Componentes do Kit" without its widgets: the grid of a kit line's
// components (row 0 the titles, always one data row at least) with the
// cell the cursor is on, and what Enter, Insert, Delete and OK do to it.
// The form shows the grid after each call. Origem is 2 for the invoice
// entry form (its units must convert), 0 for the counter order.
class TMotorAlteraKit {
public:
    enum Coluna { ColCodigo = 0, ColDescricao = 1, ColQuantidade = 2, ColPreco = 3 };

    TMotorAlteraKit(TSQLConnection* Conexao, int Origem);

    // The product search the code column opens on an empty code: the code
    // chosen, nothing when none was.
    std::function<std::optional<QString>()> PesquisaProduto;

    // Fills the grid with the components; reads the masks and the kit's
    // description.
    void Carregar(const QString& CodKit, const QList<TComponenteAlteraKit>& Componentes, bool Editavel);

    const QString& CodKit() const { return codKit_; }
    const QString& DescricaoKit() const { return descricaoKit_; }
    bool Editavel() const { return editavel_; }
    const QString& MascQuant() const { return mascQuant_; }
    const QString& MascPreco() const { return mascPreco_; }
    const QList<QStringList>& Grade() const { return grade_; }
    int ColunaAtual() const { return coluna_; }
    int LinhaAtual() const { return linha_; }
    // The last check asked for its cell to be opened for typing again.
    bool EdicaoPedida() const { return edicaoPedida_; }

    // Whether the cell's column may be typed in: code and quantity, and
    // only in an editable grid.
    bool CelulaEditavel(int Coluna) const;
    void DefinirCelula(int Coluna, int Linha, const QString& Texto);
    void Posicionar(int Coluna, int Linha);

    // Enter on the current cell: its checks, then the next cell.
    void Enter();
    // Insert: a new row under a last row that holds something.
    void Inserir();
    // Delete on the current row (asks first); EmEdicao: a cell is open.
    void Excluir(bool EmEdicao);
    // OK: every data row checked in order; true when all passed.
    bool Confirmar();
    // The components of the grid: one per row with a code.
    QList<TComponenteAlteraKit> Componentes() const;

    // The checks of one row, as Enter and OK run them.
    bool ChecaLinha(int Linha);
    bool ChecaQuantidade(int Linha);

private:
    bool checaProduto(int Linha, const QString& Codigo, TProdutoComponenteKit& Produto);
    bool checaConversao(const TProdutoComponenteKit& Produto, int Linha);
    void esvaziaLinha(int Linha);
    bool linhaTemDados(int Linha) const;
    double precoDoComponente(const QString& CodProd);

    TSQLConnection* conexao_;
    TConsultasComponentesKit consultas_;
    int origem_;
    QString codKit_, descricaoKit_;
    bool editavel_ = false;
    QString mascQuant_, mascPreco_;
    QList<QStringList> grade_;
    int coluna_ = 0;
    int linha_ = 1;
    bool edicaoPedida_ = false;
};

// A number of a grid cell: thousands dots dropped, the decimal comma; an
// empty or unreadable text is 0.
double NumeroDaCelulaKit(const QString& Texto);
// A number as the grid keeps it ("2", "2,5").
QString TextoRealKit(double Valor);
