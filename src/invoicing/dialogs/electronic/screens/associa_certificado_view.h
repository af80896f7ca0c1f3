#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TAmarraCertificadoBO;

// "Associar Certificado": runs the signer's configuration mode and binds the
// chosen certificate to the logged branch on this workstation.
class TfrmAmarraCertificadoView : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAmarraCertificadoView(QWidget* Dono = nullptr);
    ~TfrmAmarraCertificadoView() override;

    // Shows the dialog modally.
    static void Executar();

    QLabel* lblAmarraCertificado;
    QCheckBox* chkA3;
    QPushButton* btnAmarraCertificado;
    QPushButton* btnSair;
    QPushButton* btnAjuda;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void amarraCertificado();
    void ajuda();

    std::unique_ptr<TAmarraCertificadoBO> bo_;
};
