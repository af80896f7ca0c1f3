#pragma once

#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/motor_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include <QHash>

class QLabel;
class QLineEdit;
class QTabWidget;
class TLigacoesCdForne;

// The supplier register "Cadastro de Fornecedores": the record on the tab
// "Dados", the tabs "Histórico", "Contatos" and "Linhas", the bottom
// buttons and the status bar. A child window of the main window, one at a
// time, opened by the menu item "Fornecedores". The modes, the code check,
// OK and the keys are TMotorCadForne's; the form hands its events to it and
// answers its view over the widgets.
class TFCdForne : public TFrmChildBasico,
                  public TVisaoPorControles<IVisaoCadForne>,
                  private IPortaMotorCadForne {
    Q_OBJECT
public:
    explicit TFCdForne(QWidget* Pai = nullptr);
    ~TFCdForne() override;

    // The menu item's factory ("Fornec").
    static void Registrar();
    // The open window (nullptr when none).
    static QPointer<TFCdForne>& Instancia();
    // The tabs' captions, in order.
    static const QStringList& Abas();

    // The page of a tab by its caption, for the widgets of its topic.
    QWidget* Pagina(const QString& Aba) const;

    TEstadoCadForne& Estado() { return estado_; }
    TMotorCadForne& Motor() { return *motor_; }
    // The topics and their widgets.
    TLigacoesCdForne& Ligacoes() { return *ligacoes_; }

    // --- IVisaoCadForne
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirMascara(const QString& Controle, const QString& Mascara) override;
    void Mostrar(const QString& Controle, bool Sim) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;
    void paintEvent(QPaintEvent* Evento) override;

private:
    friend class TLigacoesCdForne;

    // --- IPortaMotorCadForne
    QString NivelAcesso() override;
    QString NivelAcessoForm() override;
    void FocarProximo(bool Anterior) override;
    QString ListaAberta() override;
    void FecharListaAberta() override;
    void DefinirObservacaoSomenteLeitura(bool Sim) override;
    void StatusFonteNormal() override;
    void FiltroEndereco() override;
    void FecharJanela() override;

    // The topic objects the engine hands over to: the one place where they
    // are made (cd_forne_topicos.cpp).
    void criarTopicos();
    void montarTela();
    QWidget* montarDados();
    void ligarBotoes();
    // The field events of "Dados" handed to their topics.
    void ligarCampos();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    TEstadoCadForne estado_;
    QTabWidget* abas_ = nullptr;
    QLabel* status_[2] = {nullptr, nullptr};
    bool ligadoAoQuadro_ = false;
    bool mostrado_ = false;
    bool pintado_ = false;
    // An event handler is running: the focus it moves runs no other.
    bool tratando_ = false;
    QHash<QString, std::function<void()>> saidas_;
    QHash<QString, std::function<void()>> entradas_;
    QHash<QObject*, std::function<void()>> descidas_;

    std::unique_ptr<TLigacoesCdForne> ligacoes_;
    std::unique_ptr<TMotorCadForne> motor_;
};
