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

class QLabel;
class QLineEdit;
class QTabWidget;
class IChecagensFornecedor;
class IContasFiliaisFornecedor;
class IContatosLinhasFornecedor;
class ICaracteristicaTributariaFornecedor;
class IGuardaB2BFornecedor;
class IHistoricoFornecedor;
class IPesquisaFornecedores;
class IVinculoClienteFornecedor;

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

    // What "&Importar" runs: the customer-import dialog that copies a
    // customer's data into this window's fields. Empty: the button says
    // the routine is not there.
    using TImportarCliente = std::function<void(TFCdForne&)>;
    static TImportarCliente& ImportarCliente();

    // The page of a tab by its caption, for the widgets of its topic.
    QWidget* Pagina(const QString& Aba) const;

    TEstadoCadForne& Estado() { return estado_; }
    TMotorCadForne& Motor() { return *motor_; }

    // --- IVisaoCadForne
    void MostrarAba(const QString& Aba) override;
    QString AbaAtual() const override;
    QString Status(int Painel) const override;
    void DefinirStatus(int Painel, const QString& Texto) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void DefinirMascara(const QString& Controle, const QString& Mascara) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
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

    TControlesNomeados controles_;
    TEstadoCadForne estado_;
    QTabWidget* abas_ = nullptr;
    QLabel* status_[2] = {nullptr, nullptr};
    bool ligadoAoQuadro_ = false;

    std::unique_ptr<IContasFiliaisFornecedor> contas_;
    std::unique_ptr<IContatosLinhasFornecedor> contatosLinhas_;
    std::unique_ptr<IHistoricoFornecedor> historico_;
    std::unique_ptr<IChecagensFornecedor> checagens_;
    std::unique_ptr<IVinculoClienteFornecedor> vinculo_;
    std::unique_ptr<IPesquisaFornecedores> pesquisa_;
    std::unique_ptr<IGuardaB2BFornecedor> guardaB2B_;
    std::unique_ptr<ICaracteristicaTributariaFornecedor> caracteristica_;
    std::unique_ptr<TMotorCadForne> motor_;
};
