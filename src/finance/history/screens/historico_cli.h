#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class IHistoricoClientePesquisa;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class TPaginaFichaHistorico;

// Everything the system knows about one customer, page by page, embedded by
// the customer register (its "Histórico" tab) and the customer search (its
// "&Histórico" page). Nothing is kept between customers: a page reloads from
// the database each time it is entered.
class TFHistoricoCli : public QWidget {
    Q_OBJECT
public:
    // The pages come from their makers, in tab order.
    explicit TFHistoricoCli(QWidget* Pai, const std::vector<FabricaPaginaHistorico>& Paginas);
    explicit TFHistoricoCli(QWidget* Pai = nullptr);
    ~TFHistoricoCli() override;

    bool FInicializado() const { return inicializado_; }
    // Once: who may settle, then each page's own start.
    void PInicializa();
    const QString& FCodCliente() const { return estado_.CodCliente; }
    void SetFCodCliente(const QString& CodCliente) { estado_.CodCliente = CodCliente; }
    void SetFModoCadastro(const QString& Modo) { estado_.ModoCadastro = Modo; }
    bool FPermiteLiquidar() const { return estado_.PermiteLiquidar; }
    TEstadoHistorico& Estado() { return estado_; }

    // The customer's name above the pages and its observation.
    void PCarregaCliente();
    // The summary of the "Histórico" page.
    void PCarregaHistorico();
    // "Atualizar" of the "Histórico" page: the overdue analysis.
    void btAtrasosClick();
    // Loads the active page (the page control's change).
    void FHistoricoCliChange();
    // Makes the page of that name the active one; without Carregar the
    // page-change load does not run.
    void AtivaPagina(const QString& Nome, bool Carregar);
    void AtivaPrimeiraPaginaVisivel();
    void DefinirPaginaVisivel(const QString& Nome, bool Visivel);
    bool PaginaVisivel(const QString& Nome) const;
    IPaginaHistorico* Pagina(const QString& Nome) const;
    // Every page empties what it shows.
    void Limpar();
    // The modal "Anotações" dialog showing the text.
    void PMostraAnotacoes(const QString& Anotacoes);
    QDialog* FFormAnotacoes() const;

    // Whether the logged user may open the settlement screen: a level for
    // it other than 0, or the administrator.
    static bool PermiteLiquidarUsuario();

    QLabel* PNomeCliente;
    QTabWidget* PageHistorico;
    QPlainTextEdit* MAnotacoes;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    TPaginaFichaHistorico* fichaHistorico() const;
    int indice(const QString& Nome) const;

    TEstadoHistorico estado_;
    std::vector<std::unique_ptr<IPaginaHistorico>> paginas_;
    bool inicializado_ = false;
    bool semEvento_ = false;
    QPointer<QDialog> formAnotacoes_;
};

// The frame behind the hosts' interface, for the customer search and the
// customer register.
std::unique_ptr<IHistoricoClientePesquisa> criarHistoricoClientePesquisa(QWidget* Pai);
