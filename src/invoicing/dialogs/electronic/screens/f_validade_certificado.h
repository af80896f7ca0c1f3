#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/electronic/validade_certificado_bo.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TFrameUnivTreinamento;

// The certificate expiry warning: shown at most once per movement date
// until the user acknowledges it; it offers to bind a new certificate.
class TFrmValidadeCertificado : public TDialogoTeclas {
    Q_OBJECT
public:
    // The binding dialog the warning opens ("&Associar um novo certificado").
    using TAssociar = std::function<void()>;

    TFrmValidadeCertificado(const TValidadeCertificadoBO::TAviso& Aviso, TAssociar Associar, QWidget* Dono = nullptr);
    ~TFrmValidadeCertificado() override;

    // Shows the warning modally when one is due.
    static void VerificaValidade(TAssociar Associar);

    QLabel* lblDescricao;
    QCheckBox* chkConfirma;
    QPushButton* BtOk;
    QPushButton* btnAssociarNovoCertificado;
    // The video on how to bind a certificate.
    TFrameUnivTreinamento* FrameUnivTreinamento;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void mostraAviso(const TValidadeCertificadoBO::TAviso& Aviso);
    void associa();

    std::unique_ptr<TValidadeCertificadoBO> bo_;
    TAssociar associar_;
};
