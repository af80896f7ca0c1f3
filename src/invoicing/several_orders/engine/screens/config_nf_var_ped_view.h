#pragma once

#include "core/screens/frm_basico.h"
#include "invoicing/several_orders/engine/config_nf_var_ped.h"

class QCheckBox;
class QPushButton;

// "Configurações": the options of the several-orders screen a manager sets.
// The boxes show TConfigNfVarPedBO's options; "Gravar" saves them through
// it. A change takes effect when the screen is opened again.
class TfrmConfigNfVarPed : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmConfigNfVarPed(QWidget* Pai = nullptr);
    ~TfrmConfigNfVarPed() override;

    void PCarregaConfiguracoes();
    bool FGravaConfiguracoes();
    void btnSalvarClick() { FGravaConfiguracoes(); }
    void btnCancelarClick() { PCarregaConfiguracoes(); }
    void chkAbaterQuantidadeTrocaClick();
    void chkValorLiquidoClick();
    // The help page on item grouping.
    static void btnInfAgruparItensClick();

    TConfiguracoesNfVarPed Opcoes() const;

    QCheckBox* chkPermiteImpF12;
    QCheckBox* chkPermitePDVSemBxEstoque;
    QCheckBox* chkImpDuplicata;
    QCheckBox* chkUmaDuplicata;
    QCheckBox* chkAlteraPrazo;
    QCheckBox* chkAbaterQuantidadeTroca;
    QCheckBox* chkValorLiquido;
    QCheckBox* chkAgruparItens;
    QCheckBox* chkExibirItensPedido;
    QPushButton* btnInfAgruparItens;
    QPushButton* btnSalvar;
    QPushButton* btnSair;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void PHabilitaValorLiquido();
    bool carregando_ = false;
    bool mostrado_ = false;
};
