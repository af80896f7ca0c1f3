#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QVariantHash>

class IVisaoAutAbast;
class IGradeTexto;
class TConsultasContratoAbastecimento;

// The three grids of the supply contract: the vehicles ("GridPlacas":
// plate, vehicle), the promotional prices ("GridProd": code, product,
// price, maximum quantity, maximum value) and the authorised products
// ("GridProdLib": code, product, maximum quantity, maximum value). Filling
// them from the contract's rows, the keys typed in them and the check of
// each cell, each refusal told with the cell at fault selected.
class TGradesContratoAbastecimento {
public:
    static constexpr int kEnter = 13;
    static constexpr int kInsert = 45;
    static constexpr int kDelete = 46;

    TGradesContratoAbastecimento(IVisaoAutAbast& Visao, TConsultasContratoAbastecimento& Consultas);

    // The fuel products group, refused among the authorised products.
    QString GrupoCombustivel;

    // The titles and widths of the three grids.
    void FormataTitulos();
    // Every grid down to one empty data row.
    void Esvaziar();
    void Esvaziar(const QString& Grade);
    void PMostraPlacas(const QList<QVariantHash>& Placas);
    void PMostraProdutos(const QList<QVariantHash>& Precos, const QList<QVariantHash>& Autorizados);

    // The cell checks; true when the cell may stay as it is.
    bool FormataGrid(int Coluna, int Linha);
    bool FormataGridProd(int Coluna, int Linha);
    bool FormataGridProdLib(int Coluna, int Linha);
    // Whether another row than Linha holds Codigo in column 0.
    bool FExistePlaca(const QString& Codigo, int Linha);
    bool FExisteProd(const QString& Codigo, int Linha);
    bool FExisteProdLib(const QString& Codigo, int Linha);

    // A key pressed in a grid: true when the grid took it (Enter, Insert,
    // Delete).
    bool TeclaPressionada(const QString& Grade, int Tecla);
    // A character typed in a grid, as it goes into the cell.
    QChar CaractereDigitado(const QString& Grade, QChar Caractere) const;
    // Entering a product grid: the cursor on the third column when the row
    // has a code, else on the first.
    void Entrar(const QString& Grade);
    // Leaving a grid: a blank last row goes when more rows exist.
    void Sair(const QString& Grade);
    // Whether the column of that grid can be edited (not the description).
    static bool ColunaEditavel(const QString& Grade, int Coluna);

    // Ok's re-check: every cell from the second column on, grid by grid;
    // false at the first refusal.
    bool Reconfere();

    // The data rows holding a first cell, as typed.
    QList<QStringList> LinhasPreenchidas(const QString& Grade);

private:
    bool checaCelula(const QString& Grade, int Coluna, int Linha);
    bool checaProduto(const QString& Grade, int Linha, bool Combustivel);
    bool checaNumero(const QString& Grade, int Coluna, int Linha, bool PositivoEstrito, const QString& Negativo,
                     const QString& Reposicao);
    bool recusa(const QString& Grade, int Coluna, int Linha, const QString& Mensagem);
    void esvaziarLinha(const QString& Grade, int Linha);
    void mostrarAba(const QString& Grade);
    bool existe(const QString& Grade, const QString& Codigo, int Linha);
    void enter(const QString& Grade);
    void inserir(const QString& Grade);
    void excluir(const QString& Grade);

    IVisaoAutAbast& visao_;
    TConsultasContratoAbastecimento& consultas_;
};
