#pragma once

#include "printing/screens/frm_tabulacao.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TCustomConnection;
class TNumEdit;

// The layout with which purchase orders are printed in text mode
// (TABULAOC). Names are upper case and the caption follows the name; in
// place of a memory-field list, a help text lists what the purchase-order
// printer knows. Its settings (items, lines between orders, copies, page
// and line advance, one order per destination branch, the items' order)
// are fixed rows named in upper case, written with the grid.
class TFTabOc : public TFrmTabulacao {
    Q_OBJECT
public:
    explicit TFTabOc(TCustomConnection* Banco, QWidget* Pai = nullptr);

    // Shows or hides the help text.
    void btAjudaClick();
    // While the page advance is ticked there are no lines between orders.
    void PularPaginaClick();

    bool TeclaF1(int& Tecla) override;

protected:
    void LeConfiguracoes() override;
    void LeConfiguracoesLigadas() override;
    void GravaCamposFixos() override;
    bool EscAntes() override;
    void PCamposEnabled() override;
    void PCamposNaoEnabled() override;

private:
    TNumEdit* EdQtdeItens;
    TNumEdit* EdLinhasEntreOC;
    QLabel* LbLinhasEntreOC;
    TNumEdit* EdNumeroVias;
    QCheckBox* CkPularPagina;
    QCheckBox* CkAvancaItens;
    QCheckBox* CkOcEmpresa;
    QButtonGroup* RgAgrupar;
    QPushButton* btAjuda;
    QPlainTextEdit* MemoAjuda;
};
