#pragma once

#include "registers/ecommerce/regras_grade_ecom.h"
#include "registers/ecommerce/screens/gerenciador_string_grid.h"

class TDmEComCaracteGrupo;
class TListaEComDadoCaracteGrupo;

// The table of a product's values of its group's characteristics: the
// mandatory mark and the name come with the characteristic, the value is
// picked from the values it allows, the active mark is toggled. A new row
// starts by choosing a characteristic of the group.
class TGerenciadorGridCaracteGrupo : public TGerenciadorStringGrid {
    Q_OBJECT
public:
    TGerenciadorGridCaracteGrupo(QTableWidget* Grid, TDmEComCaracteGrupo* DmCaracteGrupo);

    QString CodProd;
    QString CodGrupo;
    TDmEComCaracteGrupo* DmCaracteGrupo() const { return regras_.Dm(); }
    void SetDmCaracteGrupo(TDmEComCaracteGrupo* Dm) { regras_.DefineDm(Dm); }

    void CarregaGrid(const TListaEComDadoCaracteGrupo& Lista);
    // One entry per row, blank rows included, for CodProd.
    void LeGrid(TListaEComDadoCaracteGrupo& Lista);
    // The search over the group's active characteristics; the code chosen,
    // blank when none.
    QString EscolheCaracteristica();
    void IncluiCaracteristica(const QString& Cod);

    void ConfiguraGrid() override;
    void CarregaOpcoesCombo(int Col, int Row, QStringList& Items) override;
    bool ValidaCelula(int Col, int Row) override;
    bool ValidaLinha(int Row) override;
    bool LinhaVazia(int Row) override;
    void IncluiLinha() override;

private:
    TRegrasGradeCaracteGrupo regras_;
};
