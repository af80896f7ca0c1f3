#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/consulta_clientes_cf.h"

#include <QPointer>
#include <functional>
#include <memory>

class QTableWidget;

// "Consulta cliente com CF": a modal consultation opened by the supply
// contract's "Clientes C&F". Every handler is a short call into the engine.
class TFConsClieEmiteCF : public TFrmBasico, public TVisaoPorControles<IVisaoConsClieEmiteCF> {
    Q_OBJECT
public:
    explicit TFConsClieEmiteCF(QWidget* Pai = nullptr);
    ~TFConsClieEmiteCF() override;

    // Creates the window when there is none and shows it modally.
    static void Abrir(QWidget* Pai);
    static QPointer<TFConsClieEmiteCF>& Instancia();

    TConsultaClientesCF& Motor() { return *motor_; }

    // --- IVisaoConsClieEmiteCF
    void DefinirResultado(const QList<QStringList>& Linhas) override;
    void Fechar() override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    QTableWidget* grade_ = nullptr;
    std::unique_ptr<TConsultaClientesCF> motor_;
};
