#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"
#include "core/screens/visao_por_controles.h"
#include "sales/exchanges/visao_detalhe_troca.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class TDetalheTroca;

// "Detalhe da Troca": the quantity, reason, justification, unit credit and
// the serials or lots of one exchanged item. Made by the exchange entry
// through the slot IDetalheTroca, shown modally and freed when it closes;
// every slot is a short call into the engine.
class TFrmDetalheTroca : public TFrmBasico, public TVisaoPorControles<IVisaoDetalheTroca> {
    Q_OBJECT
public:
    explicit TFrmDetalheTroca(QWidget* Pai = nullptr);
    ~TFrmDetalheTroca() override;

    // Puts the dialog in the exchange entry's slot IDetalheTroca.
    static void Registrar();

    TDetalheTroca& Motor() { return *motor_; }
    TControlesNomeados& Controles() { return controles_; }

    // --- IVisaoDetalheTroca
    void DefinirDecimais(const QString& Controle, int Casas) override;
    void DefinirItens(const QString& Controle, const QStringList& Itens) override;
    int Indice(const QString& Controle) const override;
    void DefinirIndice(const QString& Controle, int Indice) override;
    void AbrirLista(const QString& Controle) override;
    void MoverSelecao(const QString& Controle) override;
    void AjustaForm(bool Series, bool Lotes) override;
    void FocarColuna(const QString& Grade, int Coluna) override;
    void DefinirGradeEditavel(const QString& Grade, bool Sim) override;
    void Fechar(bool Confirmado) override;

protected:
    bool FormKeyDown(QKeyEvent* Evento) override;
    bool TeclaEnter(int& Tecla) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void resizeEvent(QResizeEvent* Evento) override;

private:
    void montarTela();
    void protegido(const std::function<void()>& Acao);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    void posicionaMarcaTodas();

    TControlesNomeados controles_;
    std::unique_ptr<TDetalheTroca> motor_;
    QComboBox* cmbMotivos_ = nullptr;
    QPlainTextEdit* justificativa_ = nullptr;
    QTabWidget* complementos_ = nullptr;
    QTableView* grdSeries_ = nullptr;
    QTableView* grdLotes_ = nullptr;
    QCheckBox* chkTodasSeries_ = nullptr;
    QString justificativaAceita_;
    int colunaLote_ = -1;
};
