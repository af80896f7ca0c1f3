#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/integracao_cond_pag.h"
#include "registers/partners/motor_cad_cd_pra.h"
#include "registers/partners/pesquisa_cond_pag.h"
#include "registers/partners/visao_cad_cd_pra.h"

#include <functional>
#include <memory>

class QLabel;
class QStackedWidget;
class QTableWidget;

// The register's engine and the topics it hands over to, made together on
// one connection: each refers to the others, none uses another while it is
// being made.
struct TLigacoesCadCdPra {
    TLigacoesCadCdPra(IVisaoCadCdPra& Visao, TSQLConnection* Conexao);
    TMotorCadCdPra Motor;
    TIntegracaoCondPag Integracao;
    TPesquisaCondPag Pesquisa;
};

// "Cadastro de Prazos de Pagamento": the payment terms register, a child
// window of the main window. The form builds its widgets and is the
// register's view; the topics of the payment form and integration and of
// the search are linked to their widgets by LigarTopicos. Criar makes the
// register whole: the engine and its topics on the main window's
// connection, with the engine's buttons and fields handed to it.
class TCadCdPra : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadCdPra> {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Cadastro de Prazos de Pagamento";
    static constexpr const char* kNomeForm = "CadCdPra";

    explicit TCadCdPra(QWidget* Pai = nullptr);
    ~TCadCdPra() override;

    // The register with its engine and topics, created (FormCreate run).
    static TCadCdPra* Criar(QWidget* Pai = nullptr);
    // The form-name opener "CadCdPra": one window, opened by the "+" beside
    // the payment term of other screens.
    static void Registrar();

    // The engine of a register made by Criar; nullptr otherwise.
    TMotorCadCdPra* Motor() const { return motor_; }

    // The widgets of the payment form, the integration, the search grid,
    // the list, the video, Next, Previous and the keys handed to the
    // topics; they must outlive the form or be unlinked (nullptr) first.
    void LigarTopicos(TIntegracaoCondPag* Integracao, TPesquisaCondPag* Pesquisa);

    // --- IVisaoCadCdPra
    QString Texto(const QString& Controle) const override;
    void DefinirTexto(const QString& Controle, const QString& Valor) override;
    void Mostrar(const QString& Controle, bool Sim) override;
    QString Status() const override;
    void DefinirStatus(const QString& Texto) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void AbrirLista(const QString& Controle) override;
    QString ListaAberta() const override;
    void DefinirGrade(const QList<QStringList>& Linhas) override;
    int LinhaGrade() const override;
    void DefinirLinhaGrade(int Linha) override;
    void Beep() override;
    void Fechar() override;
    QString NivelAcesso() const override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarDados();
    QWidget* montarIntegracao();
    void ligarIntegracao();
    void ligarPesquisa();
    // The engine's buttons, clicks and the key filter of the installment
    // count; the exits of its fields (Antes: the control left).
    void ligarMotor();
    void saidaMotor(const QString& Antes);
    bool teclaMotor(QObject* Objeto, QKeyEvent* Tecla);
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    QWidget* dados_ = nullptr;
    QStackedWidget* caderno_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QLabel* status_ = nullptr;
    TIntegracaoCondPag* integracao_ = nullptr;
    TPesquisaCondPag* pesquisa_ = nullptr;
    std::unique_ptr<TLigacoesCadCdPra> ligacoes_;
    TMotorCadCdPra* motor_ = nullptr;
    bool emSaida_ = false;
    bool mostrado_ = false;
};
