#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/motivos_trocas.h"
#include "sales/exchanges/motivos_trocas_visao.h"

#include <functional>
#include <memory>

class QLabel;
class QTableWidget;

// "Motivos de trocas": the register of the exchange reasons, shown modally
// and freed when it closes. Every slot is a short call into the engine.
class TFrmMotivosTrocas : public TFrmBasico, public TVisaoPorControles<IVisaoMotivosTrocas> {
    Q_OBJECT
public:
    explicit TFrmMotivosTrocas(QWidget* Pai = nullptr);
    ~TFrmMotivosTrocas() override;

    // Puts the screen in the exchange screens' slot TTelaMotivosTrocas.
    static void Registrar();
    // The screen open now (none: nullptr).
    static TFrmMotivosTrocas* Instancia();

    TMotorMotivosTrocas& Motor() { return *motor_; }

    // --- IVisaoMotivosTrocas
    void DefinirStatus(const QString& Texto) override;
    QString Status() const override;
    void MostrarMotivos(const QList<QStringList>& Linhas) override;
    int LinhaAtual() const override;
    void Fechar() override;
    void Mostrar(const QString& Controle, bool Sim) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorMotivosTrocas> motor_;
    QTableWidget* grade_ = nullptr;
    QLabel* status_ = nullptr;
};
