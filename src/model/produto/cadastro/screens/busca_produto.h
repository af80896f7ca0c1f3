#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QPushButton;
class TCustomConnection;
class TFreProduto;

// "Buscar Dados do Produto Indicado": the product register picks the
// product whose data it copies. Modal; the caller owns it.
class TFBuscaProduto : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFBuscaProduto(QWidget* Pai = nullptr);

    TFreProduto* FrameProduto;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    // Codprod: the chosen product's code; empty when cancelled.
    void Executa(TCustomConnection* Conexao, bool SemEmpresa, QString& Codprod);

    void BtOkClick();
    void BtCancelarClick();

private:
    bool semEmpresa_ = false;
};
