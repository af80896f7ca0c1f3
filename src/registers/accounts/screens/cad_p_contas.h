#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/accounts/motor_cad_p_contas.h"
#include "registers/accounts/visao_cad_p_contas.h"

#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QMdiSubWindow;
class QTableWidget;
class TFDlgCContabLancAvulso;

// "Cadastro de Contas Caixa": the plan of cash accounts, a child window of
// the main window opened by its form name (CadPContas) from the supplier
// register and the "+" beside the cash accounts of the parameter screens.
// Every handler is a short call into the engine.
class TCadPContas : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadPContas> {
    Q_OBJECT
public:
    explicit TCadPContas(QWidget* Pai = nullptr);
    ~TCadPContas() override;

    // The form-name opener (CadPContas), and the parameter screens' "+".
    static void Registrar();

    TMotorCadPContas& Motor() { return *motor_; }

    // --- IVisaoCadPContas
    QString Status() const override;
    void DefinirStatus(const QString& Texto) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    void DefinirLarguraLista(const QString& Controle, int Largura) override;
    void AbrirLista(const QString& Controle) override;
    void DefinirGrade(const QString& Grade, const QList<QStringList>& Linhas) override;
    int LinhaGrade(const QString& Grade) const override;
    void DefinirLinhaGrade(const QString& Grade, int Linha) override;
    void MostrarLancAvulso() override;
    void Beep() override;
    void Fechar() override;
    QString NivelAcesso() const override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montarTela();
    void ligar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    std::unique_ptr<TMotorCadPContas> motor_;
    QTableWidget* grade_ = nullptr;
    QComboBox* lookup_ = nullptr;
    QLabel* status_ = nullptr;
    QPointer<TFDlgCContabLancAvulso> lancAvulso_;
    QPointer<QMdiSubWindow> anterior_;
    bool emSaida_ = false;
    bool ligadoArea_ = false;
    bool ajustando_ = false;
};
