#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "registers/partners/visao_cad_cd_pra.h"

#include <functional>

class QLabel;
class QStackedWidget;
class QTableWidget;
class TIntegracaoCondPag;
class TPesquisaCondPag;

// "Cadastro de Prazos de Pagamento": the payment terms register, a child
// window of the main window. The form builds its widgets and is the
// register's view; the topics of the payment form and integration and of
// the search are linked to their widgets by LigarTopicos, the engine's
// buttons and fields by whoever composes the register.
class TCadCdPra : public TFrmChildBasico, public TVisaoPorControles<IVisaoCadCdPra> {
    Q_OBJECT
public:
    static constexpr const char* kTitulo = "Cadastro de Prazos de Pagamento";
    static constexpr const char* kNomeForm = "CadCdPra";

    explicit TCadCdPra(QWidget* Pai = nullptr);
    ~TCadCdPra() override;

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

private:
    void montarTela();
    QWidget* montarDados();
    QWidget* montarIntegracao();
    void ligarIntegracao();
    void ligarPesquisa();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);

    TControlesNomeados controles_;
    QWidget* dados_ = nullptr;
    QStackedWidget* caderno_ = nullptr;
    QTableWidget* grade_ = nullptr;
    QLabel* status_ = nullptr;
    TIntegracaoCondPag* integracao_ = nullptr;
    TPesquisaCondPag* pesquisa_ = nullptr;
    bool emSaida_ = false;
};
