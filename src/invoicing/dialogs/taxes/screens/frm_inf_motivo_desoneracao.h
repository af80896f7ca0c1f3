#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/taxes/inf_motivo_desoneracao_bo.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;
class TCliente;

// "Informa motivo de desoneração": the clerk marks the reason of an item's
// ICMS relief among those of its CST.
class TFrmInfMotivoDesoneracao : public TDialogoTeclas {
    Q_OBJECT
public:
    TFrmInfMotivoDesoneracao(const QString& CST, const QString& CodCliente, QWidget* Dono = nullptr);
    ~TFrmInfMotivoDesoneracao() override;

    // The code of the reason chosen with OK, -1 when the dialog was left
    // otherwise, -5 whenever the SUFRAMA warning was shown. An error comes
    // back with its class name on a line of its own.
    static int InformarMotivo(const QString& CST, const QString& CodCliente);

    QLabel* lblTitulo;
    QTableWidget* grdMotivoDesoneracao;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

    bool AvisouSuframa() const { return avisouSuframa_; }
    // The code of the marked row, -1 when none is marked.
    int MotivoMarcado() const;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void marcaAtual();
    void btnOkClick();

    QList<TInfMotivoDesoneracaoBO::TMotivo> motivos_;
    std::unique_ptr<TCliente> cliente_;
    bool avisouSuframa_ = false;
};
