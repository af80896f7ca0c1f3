#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/customers/liberacao_cadastro.h"

#include <QPointer>
#include <functional>
#include <memory>

// "Liberação do Cadastro do Cliente": a child window of the main window,
// opened once by the menu item "&Liberação do Cadastro" and brought forward
// on later clicks. Every slot is a short call into the engine.
class TFLiBCad : public TFrmChildBasico, public TVisaoPorControles<IVisaoLibCad> {
    Q_OBJECT
public:
    explicit TFLiBCad(QWidget* Pai = nullptr);
    ~TFLiBCad() override;

    // The menu item's factory.
    static void Registrar();
    // The window open now (none: null).
    static QPointer<TFLiBCad>& Instancia();

    TLiberacaoCadastro& Motor() { return *motor_; }

    // --- IVisaoLibCad
    bool PesquisarCliente(QString& CodCliente, QString& Nome) override;
    void Fechar() override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes);

    TControlesNomeados controles_;
    std::unique_ptr<TLiberacaoCadastro> motor_;
};
