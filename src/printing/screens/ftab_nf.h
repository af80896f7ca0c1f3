#pragma once

#include "printing/screens/frm_tabulacao.h"
#include "printing/screens/ftab_serv.h"

#include <QPointer>

class QCheckBox;
class QPushButton;
class TCustomConnection;
class TNumEdit;

// The layout of invoices printed on pre-printed forms (TABULANF), the
// fullest of the layout editors. Its fixed rows are created whenever it
// opens; its settings (items per form, lines between invoices, additional
// lines, continuous form, discounts, grade grouping, ICMS subtotals, a
// single invoice for all fields) are written with the grid. A branch that
// issues NF-e or NFS-e always prints a single invoice, and a layout of
// several invoices turns off the discount of the reduced ICMS base, which
// only a single invoice can print. The service lines' layout opens from
// here.
class TFTabNF : public TFrmTabulacao {
    Q_OBJECT
public:
    explicit TFTabNF(TCustomConnection* Banco, QWidget* Pai = nullptr);

    // Creates the fixed rows that are missing.
    void ChecaCamposFixos();
    // Writes a fixed row: its yes/no mark, column and value.
    void PGravaCampoFixo(const QString& Nome, const QString& Flag, int Coluna, int Valor);
    bool FLeCampoBooleanoFixo(const QString& Nome);
    int FLeColunaCampoFixo(const QString& Nome);
    bool FVerificaLimiteCampos();
    // Some operation type gives the discount of the reduced ICMS base.
    bool FExisteOperacaoBaseReduzida();
    // The accept's writing: grid, positions, print order and fixed rows.
    void PGravaTabulacao();
    void BtAceitaClick() override;
    // Opens the service lines' layout as a modal dialog.
    void btTabServicosClick();
    void ckNotaUnicaClick();
    void CbSubtotalICMSClick();

    // The service lines' editor while it is open.
    TFTabServ* EditorServicos() const { return servicos_; }

protected:
    void CriaCamposFixos() override;
    void LeConfiguracoes() override;
    void LeConfiguracoesLigadas() override;
    void GravaCamposFixos() override;
    QStringList CamposMemoria() const override;

private:
    TNumEdit* EdQtdItens;
    TNumEdit* EdLinhasEntreNF;
    TNumEdit* EdQtdLinhasAdic;
    TNumEdit* EdQtdColunasAdic;
    TNumEdit* EdLinhaPeso;
    QCheckBox* CkFormContinuo;
    QCheckBox* CkValorUnitDesc;
    QCheckBox* CkTotalItemDesc;
    QCheckBox* CkAgrupaGrades;
    QCheckBox* CbSubtotalICMS;
    TNumEdit* EdColunaSubtotal;
    QCheckBox* ckNotaUnica;
    QPushButton* btTabServicos;
    QPointer<TFTabServ> servicos_;
    bool eletronica_ = false;
};
