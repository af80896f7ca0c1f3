#pragma once

#include "core/screens/frm_basico.h"
#include "registers/taxes/configuracao_beneficio_estado.h"

#include <QPointer>
#include <memory>

class QCheckBox;
class QPushButton;
class QTableWidget;

// "Configuração": which tax codes of the branch's state take a benefit code
// and which must have one. Reached from the benefit-code screen's
// "Con&figurar"; its result is OK when the settings were saved.
class TfrmCodigoBeneficioConfig : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmCodigoBeneficioConfig(QWidget* Pai = nullptr);
    ~TfrmCodigoBeneficioConfig() override;

    // The dialog while it lives (one at a time).
    static QPointer<TfrmCodigoBeneficioConfig>& Instancia();

    const TConfiguracaoBeneficioEstado& Configuracao() const { return *config_; }

    QTableWidget* grdConfig = nullptr;
    QCheckBox* chkTodos = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSair = nullptr;

    // Double click or Space on the row: "Obrigatório" when that column is
    // the current one, else "Habilitado".
    void Alternar(int Linha, int Coluna);
    void chkTodosClick();
    void btnOkClick();

    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void mostrarLinhas();

    std::unique_ptr<TConfiguracaoBeneficioEstado> config_;
};
