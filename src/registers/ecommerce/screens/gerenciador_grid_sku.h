#pragma once

#include "registers/ecommerce/regras_grade_ecom.h"
#include "registers/ecommerce/screens/gerenciador_string_grid.h"

class TListaInformacaoSKU;

// The table of a product family's SKUs: the root in the first row, its
// children below; type, codes and parent code are not typed, the price is
// right-aligned, the status is a check mark. A child only takes the
// characteristics its root uses; a SKU already stored is deactivated, not
// deleted.
class TGerenciadorGridSKU : public TGerenciadorStringGrid {
    Q_OBJECT
public:
    explicit TGerenciadorGridSKU(QTableWidget* Grid);

    // The product being edited.
    const QString& CodProd() const { return regras_.CodProd(); }
    void SetCodProd(const QString& Valor) { regras_.DefineCodProd(Valor); }

    void CarregaGrid(const TListaInformacaoSKU& Lista);
    // Lista is the list the table was loaded from: stored rows update their
    // entries, new ones are appended with the code "*".
    void LeGrid(TListaInformacaoSKU& Lista);

    // The edited product's own row; absent: blank, 0, false, and the setters
    // do nothing.
    QString ReferenciaProduto() const { return regras_.ReferenciaProduto(); }
    void SetReferenciaProduto(const QString& Valor) { regras_.SetReferenciaProduto(Valor); }
    double PrecoProduto() const { return regras_.PrecoProduto(); }
    void SetPrecoProduto(double Valor) { regras_.SetPrecoProduto(Valor); }
    bool AtivoProduto() const { return regras_.AtivoProduto(); }
    void SetAtivoProduto(bool Valor) { regras_.SetAtivoProduto(Valor); }

    void ConfiguraGrid() override;
    bool ProximaColuna(int Col) override;
    bool ValidaCelula(int Col, int Row) override;
    bool ValidaLinha(int Row) override;
    bool LinhaVazia(int Row) override;
    bool PodeExcluirLinha(int Row) override;

private:
    TRegrasGradeSKU regras_;
};
