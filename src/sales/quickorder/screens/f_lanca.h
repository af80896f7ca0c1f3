#pragma once

#include "core/funcoes/registro.h"
#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/quickorder/motor_lancamento.h"

#include <functional>
#include <memory>

class QPlainTextEdit;
class QTableWidget;

// "Lançamentos": the counter order. The clerk keys a header and a grid of
// items and hands the sale over to the closing with F12; the options
// consult, alter, delete and print stored counter orders. Every slot is a
// short call into the engine.
class TFLanca : public TFrmChildBasico, public TVisaoPorControles<IVisaoLanca> {
    Q_OBJECT
public:
    explicit TFLanca(QWidget* Pai = nullptr);
    ~TFLanca() override;

    // "Visualização de Autorizações" over the window for the branch and
    // order, modally: registered by the exit-authorisation screens; false,
    // with nothing shown, when the order has no authorisation.
    struct VisualizadorAutorizacoes
        : FuncaoRegistrada<bool(QWidget* Pai, const QString& CodEmpresa, const QString& CodPedido)> {};

    // Registers the menu entry and the dialogs the engine opens.
    static void Registrar();

    TMotorLancamento& Motor() { return *motor_; }

    // --- IVisaoLanca
    void MostrarGrade(const QList<QStringList>& Linhas, int Coluna, int Linha) override;
    void DefinirEdicaoGrade(bool Sim) override;
    void DefinirStatus(const QString& Texto) override;
    void MostrarPedidos(const QList<QStringList>& Linhas) override;
    void Fechar() override { TFrmChildBasico::Fechar(); }

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaF12(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool clicarSeHabilitado(const QString& Botao, int& Tecla);
    // F9: the exit authorisations of the order on the screen.
    void btPesqAutClick();
    // Runs an engine step; a failure is shown and the screen stays as the
    // step left it.
    bool protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorLancamento> motor_;
    QTableWidget* grade_ = nullptr;
    QTableWidget* pedidos_ = nullptr;
    bool preenchendo_ = false;
    bool mostrada_ = false;
    QMetaObject::Connection foco_;
};

// "Observações ": the observation of a billed counter order, edited alone.
class TFObservacaoLanc : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFObservacaoLanc(const QString& Texto, QWidget* Pai = nullptr);
    QString Texto() const;

private:
    QPlainTextEdit* memo_ = nullptr;
};
