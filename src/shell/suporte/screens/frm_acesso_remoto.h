#pragma once

#include "core/screens/frm_basico.h"

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TAcessoRemotoBO;

// "Acesso remoto": starts a remote-support session with the maker's
// technicians. The user types the six-digit code the support desk gave him;
// "Conectar" records the request, downloads the support program and starts
// it (see TAcessoRemotoBO). Every failure is told and leaves the screen open
// for another try; after most of them the maker's remote-support page opens.
class TfrmAcessoRemoto : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmAcessoRemoto(QWidget* Pai = nullptr);
    ~TfrmAcessoRemoto() override;

    bool FValidaCodigo();
    void btnConectarClick();
    void PBaixaExecuta();
    void PTrataFalha(bool Download, const QString& Detalhe);

    QLabel* imgLogoQVD;
    QLineEdit* edtCodigo;
    QPushButton* btnConectar;
    QLabel* lblMensagem1;
    QProgressBar* gauBarraProgresso;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    std::unique_ptr<TAcessoRemotoBO> bo_;
};
