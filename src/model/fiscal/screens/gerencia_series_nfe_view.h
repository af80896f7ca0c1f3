#pragma once

#include "core/screens/frm_basico.h"
#include "model/fiscal/emissao/gerencia_series_nfe_controller.h"

#include <QString>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TSeriesnfmaquina;

// "Gerenciamento de Séries NF-e": the NF-e series of the workstation the
// user sits at and the last number issued in it (and, where the
// installation uses them, the series the NF-e document carries). A change
// is checked against the invoices issued and the other workstations of the
// branch, confirmed, guarded by the release password of the movement date,
// and saved in one transaction with its audit rows. Browsing (mode empty)
// or altering (mode "A").
class TFrmSeriesNfe : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFrmSeriesNfe(QWidget* Pai = nullptr);
    ~TFrmSeriesNfe() override;

    // Creates the screen once and shows it modally; it frees itself when
    // closed.
    static void Executar(QWidget* Pai = nullptr);

    QComboBox* cbSerie;
    QLineEdit* edtNumeroNFe;
    QLabel* lblSerieEletronica;
    QLineEdit* edtSerieEletronica;
    QLineEdit* edtNomeMaquina;
    QLineEdit* edtSerialHD;
    QPushButton* btAlterar;
    QPushButton* btOk;
    QPushButton* btCancelar;
    QPushButton* btSair;
    QPushButton* btnAjuda;
    QPushButton* btnVideoTrei;
    QStatusBar* sbBarra;

    void btAlterarClick();
    void btOkClick();
    void btCancelarClick();
    void btnAjudaClick();
    void btnVideoTreiClick();
    void cbSerieChange();
    // The number box's check, run when it is left with Enter: false after
    // its warning (the box cleared for a value that is no number in range).
    bool edtNumeroNFeExit2();
    // The checks and questions of OK, in their order.
    bool ValidaDados();

    const QString& Modo() const { return modo_; }

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void mostrarDados();
    void modoConsulta();
    void carregarNumero();
    bool senhaLiberacaoConfere();
    int indiceDaSerie(const QString& Serie) const;
    void cancelar(bool RecarregarNumero);

    TGerenciaSeriesNFeController controller_;
    std::unique_ptr<TSeriesnfmaquina> linha_;
    int numeroReferencia_ = 0;
    int serieReferencia_ = -1;
    QString serieEletronicaGravada_;
    QString modo_;
    bool carregando_ = false;
};
