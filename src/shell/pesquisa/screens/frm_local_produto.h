#pragma once

#include "core/screens/frm_basico.h"

class QLabel;
class TClientDataSet;
class TGradePesquisa;

// The stock locations of one product in one branch, per grade and lot; a
// double click shows a location's full description. Modal.
class TFrmLocalProduto : public TFrmBasico {
    Q_OBJECT
public:
    // Creates the dialog, fills it, shows it modally and frees it. A
    // failure is raised as "Houve um problema ao exibir as localizações.\r"
    // + the reason.
    static void Exibe(const QString& Codempresa, const QString& Codprod);

    TFrmLocalProduto(const QString& Codempresa, const QString& Codprod, QWidget* Pai = nullptr);

    // The full description of the current row's location in its own box.
    void MostrarDetalhe();

private:
    void preencher();

    QString codEmpresa_;
    QString codProd_;
    TClientDataSet* lista_;
    TGradePesquisa* grid_;
    QLabel* lblProduto_;
    QLabel* lblDica_;
    QLabel* lblStatus_;
};
