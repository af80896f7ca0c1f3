#pragma once

#include "printing/screens/frm_tabulacao.h"

class QCheckBox;
class TCustomConnection;
class TNumEdit;

// The layout with which exit authorisations and order printouts are
// printed in text mode (TABULAPD). The product fields of the printed list
// stay in one block; its settings (copies, items per form, observation
// width, lines between orders, page advance, discounts, item order) are
// fixed rows written with the grid, shown with their defaults while they
// are missing; a field may print on the last page only.
class TFTabSaidas : public TFrmTabulacao {
    Q_OBJECT
public:
    explicit TFTabSaidas(TCustomConnection* Banco, QWidget* Pai = nullptr);

    // Writes a fixed row: its yes/no mark and value.
    void PGravaCampoFixo(const QString& Nome, const QString& Flag, int Valor);

protected:
    void LeConfiguracoes() override;
    void LeConfiguracoesLigadas() override;
    void GravaCamposFixos() override;
    QStringList CamposMemoria() const override;

private:
    TNumEdit* EdNumVias;
    TNumEdit* EdQtdItens;
    TNumEdit* EdColunasObs;
    TNumEdit* EdLinhasEntrePedidos;
    QCheckBox* CkPularPagina;
    QCheckBox* CkValorUnitDesc;
    QCheckBox* CkTotalItemDesc;
};
