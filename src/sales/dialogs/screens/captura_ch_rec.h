#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/captura_cheque.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TNumEdit;

// "Captura de Cheques": the cheque reader types the CMC-7 line into
// CodBarra; bank, agency, cheque number and account are cut out of it, an
// earlier cheque of the account prefills the drawer, the cashier types the
// dates and the value. A cheque the logged branch already holds is refused.
// It writes no row. The reader's configuration opens from here.
class TFCapturaChRec : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFCapturaChRec(QWidget* Pai = nullptr);

    // Shows the capture over the active window; the cheque confirmed, nothing
    // when the cashier left without confirming.
    static std::optional<TChequeCapturado> FCaptura();
    // Fills the slot the payment screens call.
    static void Registrar();

    QLineEdit* CodBarra;
    QLineEdit* CodBanco;
    QLabel* MostraBanco;
    QLineEdit* CodAgen;
    QLineEdit* NumCheque;
    QLineEdit* Conta;
    QLineEdit* edtCnpjCpf;
    QLineEdit* Dt_Emissao;
    QLineEdit* Dt_Entrada;
    TNumEdit* VlrCheque;
    QLabel* lblSacado;
    QLineEdit* Sacado;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtConfig;
    QPushButton* BtSair;

    const std::optional<TChequeCapturado>& Capturado() const { return capturado_; }

    void CodBarraChange();
    void CodBancoChange();
    bool edtCnpjCpfExit();
    bool DT_EmissaoExit2();
    bool DT_EntradaExit2();
    void BtOkClick();
    void BtLimparClick();
    void BtConfigClick();

protected:
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void PLimpaCampos();
    bool FValidaCampos(QLineEdit* Campo, const QString& Nome);
    void abreConfiguracao();
    bool exigeSacado() const;

    bool lendo_ = false;
    bool verificando_ = false;
    std::optional<TChequeCapturado> capturado_;
};
