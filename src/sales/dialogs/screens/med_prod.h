#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/medidas_produto.h"

#include <memory>

class QLabel;
class QPushButton;
class TNumEdit;

// "Medidas": the quantity of an item sold by area or volume typed as
// pieces x length x width (x thickness, not asked for "M2"); the status bar
// shows the running quantity.
class TFMedProd : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFMedProd(QWidget* Pai = nullptr);
    ~TFMedProd() override;

    // Shows the dialog for the unit, the four fields emptied first with
    // Limpar; the product of the measures on OK, 0 otherwise.
    double Medir(const QString& Unidade, bool Limpar);
    // The entry form's measures: the kept values offered (all zero: none
    // kept) and replaced on OK; false when cancelled.
    static bool FMedidas(const QString& Unidade, double& Pecas, double& Comprimento, double& Largura,
                         double& Espessura);
    // Whether the last Medir ended with OK.
    bool Confirmado() const { return confirmado_; }
    // Fills the slot the entry form's dialogs hand their call to.
    static void Registrar();

    TNumEdit* NumPecas;
    TNumEdit* Comprimento;
    TNumEdit* Largura;
    TNumEdit* Espessura;
    QLabel* lblEspessura;
    QLabel* PainelQuantidade;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

    void BtOkClick();
    // The check of one field (as it is left with Enter).
    bool VerificaCampo(TNumEdit* Campo);

protected:
    bool TeclaEsc(int& Tecla) override;

private:
    TMedidasProduto::TValores valores() const;
    void mostraQuantidade();
    void esvazia();
    TNumEdit* campoDe(TMedidasProduto::Campo Qual) const;
    bool recusa(TMedidasProduto::Campo Qual, const TMedidasProduto::TRecusa& Recusa);

    std::unique_ptr<TMedidasProduto> medidas_;
    bool confirmado_ = false;
    bool verificando_ = false;
};
