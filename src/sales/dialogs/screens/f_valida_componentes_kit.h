#pragma once

#include "core/screens/frm_basico.h"
#include "sales/dialogs/motor_valida_componentes_kit.h"

#include <QList>
#include <memory>

class QLineEdit;
class QTableWidget;

// "Validação de Componentes do Kit": the clerk scans every component of a
// kit line before the line is accepted. Componentes is the caller's list
// of scanned rows, set before Validar and shared with the caller.
class TFValidaComponentesKit : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFValidaComponentesKit(QWidget* Pai = nullptr);
    ~TFValidaComponentesKit() override;

    QList<TComponenteValidado>* Componentes = nullptr;

    // True when the kit may be accepted: validation off, a kit without
    // standard components, or OK with every quantity right.
    bool Validar(const QString& CodKit, TTabelaValidacaoKit Tabela, double Quantidade);

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void reject() override;

private:
    void mostrar();

    std::unique_ptr<TMotorValidaComponentesKit> motor_;
    QLineEdit* produto_ = nullptr;
    QTableWidget* grade_ = nullptr;
    bool saindo_ = false;
};
