#pragma once

#include "core/db/condicao_sql.h"
#include "core/funcoes/registro.h"
#include "core/screens/frm_basico.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TClientDataSet;
class TGradePesquisa;
class TPaginadorPesquisa;
class TRadioGroup;
class TTratadorRodaMouse;

// The customer's history shown on the search's second page; the customer
// history screen registers how its frame is made. Without one the page is
// never shown.
class IHistoricoClientePesquisa {
public:
    virtual ~IHistoricoClientePesquisa() = default;
    virtual QWidget* Quadro() = 0;
    virtual bool Inicializado() const = 0;
    virtual void Inicializa() = 0;
    virtual void DefinirCodCliente(const QString& CodCliente) = 0;
    virtual void CarregaCliente() = 0;
    // Shows the frame's own "Histórico" page.
    virtual void AtivaPaginaHistorico() = 0;
    virtual void CarregaHistorico() = 0;

    // What the customer register asks besides.
    // Its register mode ("I", "A", "E", "C", "P").
    virtual void DefinirModoCadastro(const QString&) {}
    // The overdue analysis of the "Histórico" page (its "Atualizar").
    virtual void AtualizaAtrasos() {}
    // Shows or hides one of the frame's pages, by its component name
    // ("PageObs", "FichaVencimentos", ...).
    virtual void DefinirPaginaVisivel(const QString&, bool) {}
    // Makes the first visible page the active one.
    virtual void AtivaPrimeiraPagina() {}
    // Loads the active page.
    virtual void CarregaPaginaAtiva() {}
    // Empties what the pages show (the register cleared its fields).
    virtual void Limpar() {}
    // Whether the control is one of the frame's grids where Enter stays
    // (the receivables and the movements).
    virtual bool EnterFicaNaGrade(const QWidget*) const { return false; }
};

namespace historicoClientePesquisa {
struct Fabrica : FuncaoRegistrada<std::unique_ptr<IHistoricoClientePesquisa>(QWidget* Pai)> {};
}  // namespace historicoClientePesquisa

// The customer search that screens open on an empty customer code: the
// user searches by name, trade name, CNPJ/CPF or telephone and picks a row;
// the choice is handed back through ResultadoPesqCliente(). Modal; frees
// itself when closed. The result is read a page at a time as the user
// walks down the grid.
class TFPesqCliente : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPesqCliente(QWidget* Pai = nullptr);
    ~TFPesqCliente() override;

    // The dialog held while open (empty otherwise).
    static QPointer<TFPesqCliente>& Instancia();
    // Creates the dialog when none is open and shows it modally; the answer
    // is in ResultadoPesqCliente().
    static void Pesquisar(QWidget* Pai = nullptr);

    // The search (the "Ok" button).
    void Pesquisa();
    void Limpar();
    // The administrators' window that switches the history on or off.
    void Configurar();
    // Closes with the current row as the result.
    void Escolher();

    TClientDataSet* Resultado() const { return cds_; }
    bool ResultadoAberto() const;

    QLineEdit* edtPesquisa;
    QLabel* lblPesquisa;
    TRadioGroup* rgPesquisarPor;
    TGradePesquisa* DbGridPesquisa;
    QCheckBox* cbMostrarDesativados;
    QPushButton* BtLimpar;
    QPushButton* BtOk;
    QPushButton* BtSair;
    QPushButton* BtConfigurar;
    QTabWidget* PageControl;
    QWidget* TabPesquisa;
    QWidget* TabHistorico;

protected:
    bool TeclaEnter(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void criarTela();
    void montarPesquisa();
    void ativar();
    void modoMudou(int Modo);
    void mostrarHistorico();
    void paginaMudou(int Pagina);
    QString codigoAtual() const;

    TClientDataSet* cds_;
    std::unique_ptr<TPaginadorPesquisa> paginador_;
    QString base_;
    bool colunasConfiguradas_ = false;
    int modoPadrao_ = 0;
    bool ativado_ = false;
    bool historicoLigado_ = false;
    std::unique_ptr<IHistoricoClientePesquisa> historico_;
    QPointer<QDialog> configuracao_;
    TTratadorRodaMouse* roda_ = nullptr;
};
