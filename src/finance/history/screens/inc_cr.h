#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "finance/history/motor_inc_cr.h"

#include <functional>
#include <memory>

class QTableWidget;

// "Entrada de Crédito para Clientes": the customer credits and their
// write-offs, entered, altered, deleted and looked up by the clerk; every
// decision is the engine's (TMotorIncCr).
class TFIncCr : public TFrmChildBasico, public TVisaoPorControles<IVisaoIncCr>, private IDialogosIncCr {
    Q_OBJECT
public:
    explicit TFIncCr(QWidget* Pai = nullptr);
    ~TFIncCr() override;

    // The menu item "Cr&édito" opens the screen.
    static void Registrar();

    TMotorIncCr& Motor() { return *motor_; }

    // --- IVisaoIncCr
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    void AbrirLista(const QString& Controle) override;
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    int LinhaAtual(const QString& Controle) const override;
    void LayoutPesquisa(bool Sim) override;
    QString NivelAcesso() const override;
    void Bipe() override;
    void Fechar() override;

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    // --- IDialogosIncCr
    std::optional<QPair<QString, QString>> PesquisaCliente() override;
    void ConfigurarContas() override;
    void AbrirLista() override;

    void montarTela();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool funcao(int Numero, int& Tecla);
    // Runs an engine step; a failure is shown and the screen stays as the
    // step left it.
    bool protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorIncCr> motor_;
    QWidget* campos_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QMetaObject::Connection foco_;
    bool tratandoFoco_ = false;  // a focus change of our own is being handled
    bool registrado_ = false;
};
