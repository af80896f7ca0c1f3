#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "core/screens/frm_child_basico.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"

#include <functional>
#include <memory>

class QProgressBar;
class QStandardItemModel;
class QFrame;
class QTableView;
class QTableWidget;
class TDialogosTelaNfVarPed;
class TMotorNfVarPed;

// "NF de Vários Pedidos": the screen on which a clerk bills several orders
// of one customer together. It holds the widgets, each under the object
// name its engine knows it by, shows the engine's state through
// IVisaoNfVarPed and hands every click and key to the engine.
class TFNfVarPed : public TFrmChildBasico, public TVisaoPorControles<IVisaoNfVarPed> {
    Q_OBJECT
public:
    explicit TFNfVarPed(QWidget* Pai = nullptr);
    ~TFNfVarPed() override;

    TMotorNfVarPed& Motor() { return *motor_; }
    // What the screen does when it is made: false when it must not open
    // (the clerk was told why).
    bool Abrir();

    // IVisaoNfVarPed
    void AtualizarPedidos() override;
    void Progresso(int Maximo, int Posicao) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;

    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaF10(int& Tecla) override;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void montarPainelItens();
    void preencherGradeItens();
    void ligar(const QString& Botao, const std::function<void()>& Acao);
    void protegido(const std::function<void()>& Acao);
    int linhaAtual() const;

    std::unique_ptr<TMotorNfVarPed> motor_;
    std::unique_ptr<TDialogosTelaNfVarPed> dialogos_;
    TControlesNomeados controles_;
    QTableView* grade_ = nullptr;
    QStandardItemModel* modelo_ = nullptr;
    QProgressBar* barra_ = nullptr;
    QFrame* painelItens_ = nullptr;
    QTableWidget* gradeItens_ = nullptr;
    bool preenchendoItens_ = false;
};
