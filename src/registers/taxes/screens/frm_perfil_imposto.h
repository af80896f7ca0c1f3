#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/taxes/perfil/porta_perfil_imposto.h"
#include "registers/taxes/perfil/visao_perfil_imposto.h"

#include <functional>
#include <memory>

class QLabel;
class QTabWidget;
class TImpostosTributacaoTela;
class TMotorPerfilImposto;
class TPainelTributacaoUF;
class TfrmPerfilImpostoPesq;
class TPainelTributacoesGerais;

// "Perfil de Imposto": the register of tax profiles, the named sets of tax
// rules that apply to the products linked to them when one of the profile's
// branches sells or buys them under one of its operation types. The header,
// the branches (all of one regime), the operation types (never entry and
// exit kinds together) and the taxations: the standard one and those of a
// fiscal classification, a market segment or both. The engine
// (TMotorPerfilImposto and its topics) decides; this window holds the
// widgets and hands every event to it.
class TfrmPerfilImposto : public TFrmChildBasico,
                          public TVisaoPorControles<IVisaoPerfilImposto>,
                          public IPortaPerfilImposto {
    Q_OBJECT
public:
    explicit TfrmPerfilImposto(QWidget* Pai = nullptr);
    ~TfrmPerfilImposto() override;

    // The menu item's factory.
    static void Registrar();
    // Opens the window (the one instance, created when missing) on the
    // profile of that code for consultation; the product register calls it
    // from beside its tax-profile field.
    static void AbrePerfil(int Codigo);
    // Shows the window as it stands (the one instance, created when
    // missing).
    static void Abrir();
    // The open window, or nullptr.
    static TfrmPerfilImposto* Instancia() { return instancia_; }

    TMotorPerfilImposto& Motor() { return *motor_; }
    TPainelTributacoesGerais& PainelTributacoesGerais() { return *pnlTributacoesGerais_; }
    TPainelTributacaoUF& PainelTributacaoUF() { return *pnlTributacaoUF_; }
    const TControlesNomeados& Controles() const { return controles_; }

    // --- IVisaoPerfilImposto
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    QString Painel(int Indice) const override;
    void DefinirPainel(int Indice, const QString& Texto) override;
    QList<QStringList> Grade(const QString& Controle) const override { return controles_.Grade(Controle); }
    void DefinirGrade(const QString& Controle, const QList<QStringList>& Linhas) override;
    int LinhaAtual(const QString& Controle) const override;
    void DefinirLinhaAtual(const QString& Controle, int Linha) override;
    void DefinirColuna(const QString& Controle, int Coluna, const QString& Titulo, bool Visivel) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override { return controles_.Indice(Controle); }
    void DefinirIndice(const QString& Controle, int Indice) override { controles_.DefinirIndice(Controle, Indice); }
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    void DefinirLegenda(const QString& Controle, const QString& Legenda) override;
    void Ampulheta(bool Sim) override;

    // --- IPortaPerfilImposto
    int PesquisarPerfil() override;
    void ConfigurarPerfil() override;
    void ListarPerfil(int Codigo) override;
    void MostrarProdutosVinculados(int Codigo) override;
    bool LiberarSenhaAlcada() override;
    void AbrirClassificacoesFiscais() override;
    void AbrirSegmentos() override;
    bool Ativa() const override;
    void FecharJanela() override { Fechar(); }

    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaF6(int& Tecla) override;
    bool TeclaF8(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void montarIdentificadores(QWidget* Pagina);
    void montarTributacoes(QWidget* Pagina);
    void ligarEventos();
    bool aperta(const QString& Botao);
    void abrirListaVazia();
    // Runs an engine step; a failure is shown as a warning.
    void protegido(const std::function<void()>& Acao);

    static TfrmPerfilImposto* instancia_;

    TControlesNomeados controles_;
    QTabWidget* abas_ = nullptr;
    QLabel* painel_[2] = {nullptr, nullptr};
    std::unique_ptr<TMotorPerfilImposto> motor_;
    TPainelTributacoesGerais* pnlTributacoesGerais_ = nullptr;
    TPainelTributacaoUF* pnlTributacaoUF_ = nullptr;
    std::unique_ptr<TImpostosTributacaoTela> impostos_;
    // The search, made at its first use and kept.
    TfrmPerfilImpostoPesq* pesquisa_ = nullptr;
    bool mostrado_ = false;
};
