#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/operations/porta_cad_tipo_op.h"
#include "registers/operations/visao_cad_tipo_op.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QLabel;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class TPainelContasContabeis;
class TMotorCadTipoOP;
class TPainelLancamentosContabeis;

// "Cadastro de Tipos de Operação ": the register of operation types
// (CDOPERC). One row on eight tabs, the mode buttons, the search grid over
// the whole form and the status bar. The window holds the widgets, named as
// its engine knows them (controlesCadTipoOP::Nomes), and is the engine's
// view and window port; the engine decides everything else. Setting a
// radio group's choice in code runs its handler exactly as the user's
// choice does (a combo's handler runs on the user's choice only), and a
// name the form lacks raises.
class TCadTipoOP : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadTipoOP>, public IPortaCadTipoOP {
    Q_OBJECT
public:
    explicit TCadTipoOP(QWidget* Pai = nullptr);
    ~TCadTipoOP() override;

    // The menu item "Tipo de &Operações" (CadOper): its factory.
    static void Registrar();
    // The open window, or nullptr.
    static TCadTipoOP* Instancia() { return instancia_; }

    const TControlesNomeados& Controles() const { return controles_; }
    TMotorCadTipoOP& Motor() { return *motor_; }
    TPainelContasContabeis& PainelContas() { return *painelContas_; }
    TPainelLancamentosContabeis& PainelLancamentos() { return *painelLancamentos_; }
    // The text of the first panel of the status bar.
    QString Status() const;

    // The handler a radio group runs when its choice changes, by the user
    // or in code, or a combo when the user chooses (one per control; a new
    // one replaces the old).
    void LigarEscolha(const QString& Controle, std::function<void()> Tratador);

    // --- IVisaoCadTipoOP
    // A masked edit reads as shown, its blanks included ("    /    ").
    QString Texto(const QString& Controle) const override;
    // The "Tipo" column of the accounts-per-branch grid (grdCtaCtbFilialTipo)
    // is shown and hidden as a control of its own.
    bool Visivel(const QString& Controle) const override;
    void Mostrar(const QString& Controle, bool Sim) override;
    // A tab disabled keeps its page in view with every field on it closed,
    // so a row consulted can still be read on any tab.
    bool Habilitado(const QString& Controle) const override;
    void Habilitar(const QString& Controle, bool Sim) override;
    int Indice(const QString& Controle) const override { return controles_.Indice(Controle); }
    void DefinirIndice(const QString& Controle, int Indice) override { controles_.DefinirIndice(Controle, Indice); }
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    bool ItemHabilitado(const QString& Controle, int Indice) const override;
    void HabilitarItem(const QString& Controle, int Indice, bool Sim) override;
    // A tab by its name: brought forward; focusing it does the same.
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    void Focar(const QString& Controle) override;

    // --- IPortaCadTipoOP
    QString NivelAcesso() override;
    void DefinirStatus(const QString& Texto) override;
    bool SenhaLiberacao() override;
    void PreencherGradePesquisa(const QList<QStringList>& Linhas) override;
    QString CodigoGradePesquisa() override;
    void DefinirListaBusca(const QString& Controle, const QStringList& Itens) override;
    QString ListaAberta() override;
    void AbrirListaBusca(const QString& Controle) override;
    void PCamposEnabledLAnc(bool Sim) override;
    void PCamposVisiveisLanc(bool Sim) override;
    void PLimpaLancamentos() override;
    void AtualizarPaineisContabeis() override;
    void Bipe() override;
    void FocarProximo() override { FocaProximo(true); }
    void FocarAnterior() override { FocaProximo(false); }
    void ProcessarEventos() override;
    void FecharJanela() override { Fechar(); }
    void ImprimirListagem() override;
    void AbrirCadastroCfop() override;
    void AbrirCadastroHistorico() override;
    void AbrirConversoesCfop() override;
    void AbrirVideoTreinamento(const QString& NomeTela) override;

    void DefinirTamanhoMaximo(const QString& Controle, int Tamanho) override;
    void PRegistraUsoTela() override;
    // The checks of OK the accounting panels own go to the panels.
    bool ValidaEmpresa() override;
    bool ValidaContaUnica() override;

protected:
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    bool event(QEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    bool FormKeyDown(QKeyEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarDadosIniciais();
    QWidget* montarComplementos();
    QWidget* montarIcmsStIpi();
    QWidget* montarIntegracao();
    QWidget* montarNFe();
    QWidget* montarPisCofins();
    QWidget* montarSped();
    void ligarEscolhas();
    void ligarEventos();
    // A control left (Antes) for another (Agora), by their names.
    void focoMudou(QWidget* Antes, QWidget* Agora);
    void escolhaMudou(const QString& Controle);
    // Runs a step; a failure is shown as a warning.
    void protegido(const std::function<void()>& Acao);

    static TCadTipoOP* instancia_;

    TControlesNomeados controles_;
    QTabWidget* paginas_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QStatusBar* barraStatus_ = nullptr;
    QLabel* painelStatus_ = nullptr;
    std::unique_ptr<TMotorCadTipoOP> motor_;
    TPainelContasContabeis* painelContas_ = nullptr;
    TPainelLancamentosContabeis* painelLancamentos_ = nullptr;
    QHash<QString, std::function<void()>> escolhas_;
    bool mostrado_ = false;
    // A field's exit handlers are running.
    bool trocandoFoco_ = false;
};
