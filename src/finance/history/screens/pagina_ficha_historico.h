#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;
class TClienteNegativadoSPCSerasa;
class TRadioGroup;

// The customer history's first page, "Histórico": the purchase summary (or
// the quotes turned into sales), the overdue analysis with protests and
// notary payments, the cheque summary and the credit-bureau block.
class TPaginaFichaHistorico : public IPaginaHistorico {
public:
    TPaginaFichaHistorico(TEstadoHistorico& Estado, QWidget* Pai);
    ~TPaginaFichaHistorico() override;

    QString Nome() const override;
    QString Titulo() const override;
    QWidget* Widget() override { return pagina_; }
    void Inicializa() override;
    void Carregar() override;
    void Limpar() override;

    // The summary, under the branch rule; replaces the credit-bureau block.
    void PCarregaHistorico();
    // "Atualizar": the overdue analysis and the cheque summary.
    void btAtrasosClick();
    // The popup items: the installation-wide choice of the monthly mean.
    void PUsaMediaTresMeses(bool TresMeses);
    // Frees the credit-bureau block (the frame does it before it goes).
    void PLiberaNegativacao();
    TClienteNegativadoSPCSerasa* Negativacao() const;

private:
    void montar();
    void PLimpaResumoCheques();
    QLineEdit* campo(const QString& Nome, bool SoLeitura = true);

    TEstadoHistorico& estado_;
    QWidget* pagina_;
    QPointer<TClienteNegativadoSPCSerasa> negativacao_;
    TRadioGroup* rgpPedidoOrcamento_ = nullptr;
    QLabel* lbMediaMensal_ = nullptr;
    QLabel* lblAguarde_ = nullptr;
    QWidget* pnlAtraso_ = nullptr;
    QMenu* puFichaHistorico_ = nullptr;
};
