/*
 * Declares the carrier register window, which is at once a Qt form and the view its engine works
 * through. Key, focus and window events enter by the protected overrides and the private helpers,
 * while the engine in motor_ reaches the screen through the IVisaoCadTrans overrides, which take
 * control names instead of widget pointers. The engine therefore needs no widget types, and a
 * control's name is part of the contract between the two.
 */
#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/motor_cad_trans.h"
#include "registers/partners/visao_cad_trans.h"

#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>

class QLabel;
class QMdiSubWindow;
class QTabWidget;
class QTableWidget;

// "Cadastro de Transportadoras": the carrier register, a child window of the
// main window opened by the menu item "&Transportadora" (CadTrans) and the
// "Inclui Transportadora" buttons. Every handler is a short call into the
// engine.
class TFCadTrans : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadTrans> {
    Q_OBJECT
public:
    explicit TFCadTrans(QWidget* Pai = nullptr, IServicosCadTrans* Servicos = nullptr);
    ~TFCadTrans() override;

    // The menu item's factory (CadTrans).
    static void Registrar();

    // Dereferences motor_ unchecked, so it may be called only while the engine exists.
    TMotorCadTrans& Motor() { return *motor_; }

    // --- IVisaoCadTrans
    QString Texto(const QString& Controle) const override;
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto, bool Negrito = false) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void AbrirLista(const QString& Controle) override;
    void DefinirMascara(const QString& Controle, const QString& Mascara, int Maximo) override;
    void DefinirGrade(const QList<QStringList>& Linhas) override;
    int LinhaGrade() const override;
    void DefinirLinhaGrade(int Linha) override;
    void Beep() override;
    void Fechar() override;
    void CursorEspera(bool Sim) override;
    QString NivelAcesso() const override;
    void AbrirCadastroCidades() override;
    bool PesquisarFornecedor(QString& Codigo, QString& Nome) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    void keyReleaseEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarGeral();
    void ligar();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    // Tells whether the last key held in the engine's state was Enter (code 13). It answers from
    // that state, not from the keyboard.
    bool enter() const { return motor_->Estado().UltimaTecla == 13; }

    TControlesNomeados controles_;
    // Declared before motor_ so that it is destroyed after it: members go in reverse order, and
    // the engine ends first.
    std::unique_ptr<TServicosCadTrans> servicosProprios_;
    std::unique_ptr<TMotorCadTrans> motor_;
    QTabWidget* abas_ = nullptr;
    QTableWidget* grade_ = nullptr;
    // Two status panels, so valid panel numbers are 0 and 1.
    QLabel* status_[2] = {nullptr, nullptr};
    // Masks that keep their literals in the text (";1;"), by control.
    QHash<QString, bool> comLiterais_;
    // Becomes null by itself if that subwindow is destroyed, so test it before use.
    QPointer<QMdiSubWindow> anterior_;
    bool emSaida_ = false;
    bool ligadoArea_ = false;
};
