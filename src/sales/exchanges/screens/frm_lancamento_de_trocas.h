#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_child_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <QHash>
#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class TFreCliente;
class TFreProduto;
class TFreVendedor;

// "Lançamento de Itens de Troca": the exchange entry screen, a child window
// of the main window, one instance at a time (Instancia). Its widgets carry
// the engine's control names; every slot is a short call into the engine.
// The widgets of each part of the screen are made in the file of that part:
// the header, the exchange grid and the buttons here, the tab "Com
// Documen&to de Origem" in aba_com_origem_trocas.cpp, the tab "Se&m
// Documento de Origem" in aba_sem_origem_trocas.cpp.
class TFrmLancamentoDeTrocas : public TFrmChildBasico, public TVisaoPorControles<IVisaoLancamentoTrocas> {
    Q_OBJECT
public:
    explicit TFrmLancamentoDeTrocas(QWidget* Pai = nullptr);
    ~TFrmLancamentoDeTrocas() override;

    // Fills TTelaLancamentoTrocas: the one screen made on first use, shown
    // as a child of the main window.
    static void Registrar();
    static TFrmLancamentoDeTrocas* Instancia();

    TMotorLancamentoTrocas& Motor() { return *motor_; }
    // Its fixed client area, so that its child window is made to that size.
    QSize sizeHint() const override { return size(); }
    TControlesNomeados& Controles() { return controles_; }

    // --- IVisaoLancamentoTrocas
    void DefinirStatus(int Painel, const QString& Texto) override;
    QString Status(int Painel) const override;
    QString AbaAtiva() const override;
    void AtivarAba(const QString& Aba) override;
    bool ValidaFrame(const QString& Frame) override;
    void DefinirGradeEditavel(const QString& Grade, bool Sim) override;
    void DefinirMenuGrade(const QString& Grade, bool Ativo) override;
    void ProximoControle(bool Avancar) override;
    void RestaurarOpcoesTela() override;
    void Fechar() override;

    // What a field runs when it is left with Enter (its check): the focus
    // moves on only when it answers true. The parts of the screen add their
    // fields' checks here.
    void AoSairComEnter(QWidget* Campo, std::function<bool()> Verificacao);

    // The frames, for the parts of the screen that configure them.
    TFreCliente* vClienteCredito = nullptr;
    TFreCliente* vClienteCompra = nullptr;
    TFreProduto* vProduto = nullptr;
    TFreProduto* vProdutoSemOrig = nullptr;
    TFreVendedor* vVendedor = nullptr;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void montarTela();
    QWidget* montarCabecalho();
    QTableView* montarGradeTrocas();
    QWidget* montarBotoes();
    // Each fills its page of tbsDocumentos.
    void montarAbaComOrigem(QWidget* Pagina);
    void montarAbaSemOrigem(QWidget* Pagina);
    // Runs an engine call, showing what it raises as a warning.
    void protegido(const std::function<void()>& Acao);
    // The check boxes and the number of documents written to the screen's
    // options file.
    void gravarOpcoesTela();
    QString arquivoOpcoesTela() const;

    TControlesNomeados controles_;
    std::unique_ptr<TMotorLancamentoTrocas> motor_;
    bool destruindo_ = false;
    QTabWidget* tbsDocumentos_ = nullptr;
    QLabel* painelStatus_[2] = {nullptr, nullptr};
    QTableView* grdItensTroca_ = nullptr;
    QMenu* popTrocas_ = nullptr;
    QHash<QWidget*, std::function<bool()>> aoSairComEnter_;
    bool mostrada_ = false;
};
