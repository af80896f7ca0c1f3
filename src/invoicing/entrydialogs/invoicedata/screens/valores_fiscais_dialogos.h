#pragma once

#include "core/screens/dialogo_teclas.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"

#include <QDialog>
#include <QDate>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TSQLConnection;

// The small modal dialogs of single fiscal values. In each, Enter moves to
// the next control and Esc cancels; a refusal is a warning and the dialog
// stays open.

// "Valor do " + kind: the ICMS ST settlement period and values.
class TUValorApuracaoICMSST : public TDialogoTeclas {
    Q_OBJECT
public:
    TUValorApuracaoICMSST(const QString& Tipo, const TNfsaidcapuracaoicmsst* Atual, QWidget* Dono = nullptr);
    // On OK Apuracao becomes the new record; an error is raised again.
    static void InformaValores(const QString& Tipo, std::unique_ptr<TNfsaidcapuracaoicmsst>& Apuracao);

    QLineEdit* edtData;
    QLineEdit* edtValorICMSST;
    QLineEdit* edtValorFEM;
    QPushButton* btnOk;

    bool VerificaPeriodo();
    void btnOkClick();
    std::unique_ptr<TNfsaidcapuracaoicmsst> Resultado;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    const TNfsaidcapuracaoicmsst* atual_;
    int tipo_ = 0;
    QDate periodo_;
};

// "Código Benefício": the benefit code of a product and CST.
class TfrmCodBeneficio : public QDialog {
    Q_OBJECT
public:
    TfrmCodBeneficio(const QString& CST, const QString& CodProd, bool Obrigatorio, QWidget* Dono = nullptr);
    static bool SolicitaCodigo(const QString& CST, const QString& CodProd, bool Obrigatorio,
                               const QString& EstadosSemCodigo, const QString& EstadoFilial);

    QLineEdit* edtCodBeneficio;
    QPushButton* btnInformacao;
    QPushButton* btnOK;
    QPushButton* btnCancelar;

    void btnOKClick();

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QString cst_, codProd_, estado_;
    bool obrigatorio_;
};

// "Diferimento ICMS": the ICMS deferral percentage of an item.
class TfrmInformaICMSDiferim : public QDialog {
    Q_OBJECT
public:
    TfrmInformaICMSDiferim(double Percentual, bool Editavel, QWidget* Dono = nullptr);
    // True on OK; Percentual changed only then and when editable.
    static bool InformaPercentual(double& Percentual, bool Editavel);

    QLineEdit* edtPercDiferim;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    void edtPercDiferimExit();

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
};

// The IPI framing code of a product that has none.
class TFSolicitaCodEnquadramentoIPI : public QDialog {
    Q_OBJECT
public:
    TFSolicitaCodEnquadramentoIPI(TSQLConnection* Conexao, const QString& CodProd, QWidget* Dono = nullptr);
    static void SolicitaCodigo(TSQLConnection* Conexao, const QString& CodProd, QString& Codigo);

    QLineEdit* edCodEnq;
    QCheckBox* CkAtualizaProduto;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    bool BitBtn1Click();

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TSQLConnection* conexao_;
    QString codProd_;
};
