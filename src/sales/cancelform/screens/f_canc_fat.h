#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/visao_por_controles.h"
#include "core/screens/frm_child_basico.h"
#include "sales/cancelform/dm_canc_fat.h"
#include "sales/cancelform/motor_canc_fat.h"

#include <memory>

class QTimer;

// "Cancela Faturamento": the clerk names a billed order (type and code) or
// an invoice (number and series), sees what its billing produced, types the
// reason and presses OK; the engine does the rest.
class TFCancFat : public TFrmChildBasico, public TVisaoPorControles<IVisaoCancFat> {
    Q_OBJECT
public:
    explicit TFCancFat(QWidget* Pai = nullptr);
    ~TFCancFat() override;

    // Registers the menu entry and the release dialog the engine asks.
    static void Registrar();

    TMotorCancFat& Motor() { return *motor_; }

    // --- IVisaoCancFat
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    bool ListaAberta(const QString& Controle) const override;
    void AlternarLista(const QString& Controle) override;
    QList<QStringList> Grade(const QString& Controle) const override;
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    QStringList TelasAbertas() const override;
    void AgendarFechamento() override;
    void Fechar() override;
    void DefinirPreviaTeclado(bool Sim) override { previaTeclado_ = Sim; }

protected:
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    void ligarEventos();
    void focoMudou(QWidget* Antes, QWidget* Depois);
    // Runs an engine step; a failure is shown and the screen stays as the
    // step left it.
    bool protegido(const std::function<void()>& Acao);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorCancFat> motor_;
    // The screen's companion, made with it.
    std::unique_ptr<TDmCancFat> dm_;
    QTimer* tmrFecharTela_ = nullptr;
    QMetaObject::Connection foco_;
    bool previaTeclado_ = true;
    bool criada_ = false;
};
