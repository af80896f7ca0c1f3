#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/settings/visao_parametros_faturamento.h"

#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>

class QTabWidget;
class QVBoxLayout;
class QWidget;
class TCdPaFaFormulas;
class TMontagemCdPaFa;
class TNumeracaoNotasParametros;
class TParametrosFaturamento;
class TRegrasCamposFaturamento;

// "Parâmetros de Faturamento": a child window of the main window, opened
// once by the menu item "&Gerais" and brought forward on later clicks. Its
// ten tabs are built each in a file of its own (cd_pa_fa_aba_*.cpp); every
// slot is a short call into one of its engines: the parameters' load and
// save, the field rules, the invoice numbers and the price formulas.
class TFCdPaFa : public TFrmChildBasico, public TVisaoPorControles<IVisaoParametrosFaturamento> {
    Q_OBJECT
public:
    explicit TFCdPaFa(QWidget* Pai = nullptr);
    ~TFCdPaFa() override;

    // The menu item's factory.
    static void Registrar();
    // The window open now (none: null).
    static QPointer<TFCdPaFa>& Instancia();

    TParametrosFaturamento& Motor() { return *motor_; }
    TRegrasCamposFaturamento& Regras() { return *regras_; }
    TNumeracaoNotasParametros& Numeracao() { return *numeracao_; }
    TCdPaFaFormulas& PaginasFormulas() { return *formulas_; }

    // --- IVisaoParametrosFaturamento
    // The cash-account fields read without their mask's dots.
    QString Texto(const QString& Controle) const override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    QList<int> Marcados(const QString& Lista) const override;
    void DefinirMarcados(const QString& Lista, const QList<int>& Itens) override;
    int AbaAtual() const override;
    void MostrarAba(int Aba) override;
    void ExibirAba(int Aba, bool Sim) override;
    QString LegendaJanelaPrincipal() const override;
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override;
    bool ListaAberta(const QString& Controle) const override;
    void AbrirLista(const QString& Controle) override;
    void FocarProximo(bool Avancar = true) override;
    void Fechar() override;
    QString EscolherArquivo(const QString& Filtro) override;
    QString EscolherPasta(const QString& Titulo, const QString& Inicial) override;
    void AbrirTela(const QString& NomeForm) override;
    void AbrirContasCaixa() override;
    void ConfigurarEnvioEmail() override;
    void AbrirUrl(const QString& Url) override;

    // The size the window opens at.
    QSize sizeHint() const override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    class TVisaoNumeracao;

    void montarTela();
    QWidget* montarRodape();
    // The tabs, in the order of the tab control. The three formula tabs are
    // pages of TCdPaFaFormulas; their catalogue controls go into the area it
    // gives.
    QWidget* montarAbaGerais();
    void montarAbaPrecoCusto(QVBoxLayout* Area);
    void montarAbaSugestaoVenda(QVBoxLayout* Area);
    QWidget* montarAbaCadProdutos();
    QWidget* montarAbaLotes();
    QWidget* montarAbaOutros();
    QWidget* montarAbaCliente();
    QWidget* montarAbaNotasFiscais();
    QWidget* montarAbaIntegracaoB2B();
    void montarAbaPrecoSemImposto(QVBoxLayout* Area);

    // Runs an engine call, showing what it raises.
    void protegido(const std::function<void()>& Acao);
    // The engines follow the focus: a control left, a control entered.
    void focoMudou(QWidget* Antes, QWidget* Agora);
    // A switch, radio group or list of the catalogue changed by the user.
    void mudou(const QString& Controle);
    // "&Ok": the save, then the user's own menu built again.
    void gravar();
    void montarMeuMenu();

    TControlesNomeados controles_;
    std::unique_ptr<TMontagemCdPaFa> montagem_;
    QTabWidget* abas_ = nullptr;
    std::unique_ptr<TVisaoNumeracao> visaoNumeracao_;
    std::unique_ptr<TCdPaFaFormulas> formulas_;
    std::unique_ptr<TParametrosFaturamento> motor_;
    std::unique_ptr<TRegrasCamposFaturamento> regras_;
    std::unique_ptr<TNumeracaoNotasParametros> numeracao_;
    bool mostrado_ = false;
    // The save reached the generator: a failed commit puts it back.
    bool geradorDefinido_ = false;
};
