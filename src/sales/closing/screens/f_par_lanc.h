#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/closing/motor_par_lanc.h"

#include <functional>
#include <memory>

class TMotorPDVEnc;

// "Financiamento": the installments of a counter sale, opened modally from
// the closing's receivables page. Every slot is a short call into the
// engine.
class TFParLanc : public TFrmBasico, public TVisaoPorControles<IVisaoParLanc> {
    Q_OBJECT
public:
    explicit TFParLanc(TMotorPDVEnc& Fechamento, QWidget* Pai = nullptr);
    ~TFParLanc() override;

    // Puts the screen in the closing's slot for its installments.
    static void Registrar();
    // Shows the screen modally for Fechamento; true when its installments
    // were confirmed.
    static bool Executar(TMotorPDVEnc& Fechamento);

    TMotorParLanc& Motor() { return *motor_; }
    bool Confirmado() const { return confirmado_; }

    // --- IVisaoParLanc
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;

private:
    void montarTela();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorParLanc> motor_;
    bool confirmado_ = false;
};
