#pragma once

#include "invoicing/dialogs/taxes/deducao_base_iss_controller.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TNumEdit;
class TVendaNF;

// "Deduções de base do ISS": per service sale of the billing run, the
// product remittance invoice (number and series, or issued in the same run)
// and the amount deducted from its ISS base. The sales change only when OK
// saves the current row; nothing is written to the database.
class TfrmDeducoesISS : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog over the run's sales (not owned), modally.
    static void Executar(const QList<TVendaNF*>& Vendas);

    explicit TfrmDeducoesISS(QWidget* Dono = nullptr);
    // The sales of the run; fills both grids.
    void DefineVendas(const QList<TVendaNF*>& Vendas);

    QTableWidget* dbgProdutos;
    TNumEdit* edtTotalProdutos;
    QTableWidget* dbgServicos;
    QLineEdit* edtNumNfProduto;
    QLineEdit* edtSerieNFProduto;
    QCheckBox* chkNfSendoGerada;
    TNumEdit* edtValorDeducao;
    QPushButton* btnOK;
    QPushButton* btnLimpar;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    TServicoDeducaoISS* atual();
    void mostraLinha();
    void pintaLinha(int Linha);
    bool verificaValor();
    void completaNumero();
    bool verificaSerie();
    void confirma();
    void limpa();

    QList<TVendaNF*> vendas_;
    QList<TServicoDeducaoISS> servicos_;
    bool ficar_ = false;
};
