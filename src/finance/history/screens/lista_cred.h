#pragma once

#include "core/screens/frm_child_basico.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TConsultasListaCreditos;
class TRadioGroup;

// "Listagem de Créditos": prints the customer credits of a branch range and
// a movement-date range, optionally of one customer, as an analytic list
// (with the products behind each credit when asked) or a summary per
// customer. Opened by the customer credit entry's "&Lista" under its form
// name, one instance, a child window of the main window.
class TFListaCred : public TFrmChildBasico {
    Q_OBJECT
public:
    explicit TFListaCred(QWidget* Pai = nullptr);
    ~TFListaCred() override;

    QLineEdit* CodEmpresa1;
    QComboBox* MostraEmpresa1;
    QLineEdit* CodEmpresa2;
    QComboBox* MostraEmpresa2;
    QLineEdit* CodCliente;
    QLineEdit* MostraCliente;
    QLineEdit* DataIni;
    QLineEdit* DataFim;
    TRadioGroup* rgOrdem;
    TRadioGroup* grpLiquidados;
    QCheckBox* chkItensCred;
    QCheckBox* chkSintetico;
    QPushButton* BtImp;
    QPushButton* BtNovoRel;
    QPushButton* BtSair;
    QProgressBar* Barra;

    // The field checks; each answers whether the field passes (a failure
    // has told the user and left the focus on the field). PorEnter: the
    // customer code was left with Enter, when an empty code opens the
    // customer search.
    bool CodEmpresa1Exit2();
    bool CodEmpresa2Exit2();
    bool CodClienteExit2(bool PorEnter = true);
    bool DataIniExit2();
    bool DataFimExit2();

    void BtImpClick();
    void BtNovoRelClick();
    void BtSairClick();
    void chkItensCredClick();
    void chkSinteticoClick();

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void ligarEventos();
    bool validarData(bool Inicial);
    bool recusarEmpresa(QLineEdit* Campo, QComboBox* Lista, const QString& Aviso);
    void imprimir();

    std::unique_ptr<TConsultasListaCreditos> consultas_;
    bool mostrada_ = false;
};
