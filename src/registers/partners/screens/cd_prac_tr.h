#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/motor_cd_prac_tr.h"
#include "registers/partners/visao_cd_prac_tr.h"

#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QMdiSubWindow;
class QTableWidget;

// "Cadastro de Praça de Trabalho": the sales territories with their
// cities, a child window of the main window that the seller register's
// "Inclui Praça" opens by its form name (CdPracTr). Every handler is a short
// call into the engine.
class TFCdPracTr : public TFrmChildBasico, public TVisaoPorControles<IVisaoCdPracTr> {
    Q_OBJECT
public:
    static constexpr const char* kAbridor = "CdPracTr";

    explicit TFCdPracTr(QWidget* Pai = nullptr);
    ~TFCdPracTr() override;

    // The form-name opener (CdPracTr): one window, a second opening brings
    // it forward.
    static void Registrar();

    TMotorCdPracTr& Motor() { return *motor_; }

    // --- IVisaoCdPracTr
    void DefinirTitulo(const QString& Titulo) override;
    QString Status() const override;
    void DefinirStatus(const QString& Texto) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void AbrirLista(const QString& Controle) override;
    void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) override;
    int LinhaGrade(const QString& Grade) const override;
    void DefinirLinhaGrade(const QString& Grade, int Linha) override;
    void Beep() override;
    void Fechar() override;
    QString NivelAcesso() const override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montarTela();
    void ligar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    QTableWidget* grade(const QString& Nome) const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorCdPracTr> motor_;
    QTableWidget* gradePracas_ = nullptr;
    QTableWidget* gradeCidades_ = nullptr;
    QLabel* status_ = nullptr;
    QPointer<QMdiSubWindow> anterior_;
    bool emSaida_ = false;
    bool ligadoArea_ = false;
    bool ajustando_ = false;
};
