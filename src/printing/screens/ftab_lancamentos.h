#pragma once

#include "printing/screens/frm_tabulacao.h"

class QCheckBox;
class TCustomConnection;
class TNumEdit;

// The layout with which counter orders ("Lançamentos") are printed in text
// mode (TABPDV). The product fields of the printed list stay in one block;
// its settings (item order by code, name or reference, observation width,
// items per form, line width, page advance after each order, unit value
// without discount) are fixed rows written with the grid: a missing one is
// created then, the item order right after the highest position and the
// others 20 places after it. A field may print on the last page only.
class TFTabLancamentos : public TFrmTabulacao {
    Q_OBJECT
public:
    explicit TFTabLancamentos(TCustomConnection* Banco, QWidget* Pai = nullptr);

protected:
    void LeConfiguracoes() override;
    void LeConfiguracoesLigadas() override;
    void GravaCamposFixos() override;
    QStringList CamposMemoria() const override;

private:
    TNumEdit* EdColunasObs;
    TNumEdit* EdQtdItens;
    TNumEdit* EdTamanhoLinha;
    QCheckBox* CkPularPagina;
    QCheckBox* CkValorUnitDesc;
};
