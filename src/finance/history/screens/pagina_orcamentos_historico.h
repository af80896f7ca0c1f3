#pragma once

#include "finance/history/screens/pagina_historico.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class TClientDataSet;
class TGradePesquisa;

// The "Orçamentos" page of the customer history: the customer's quotes
// (with the quotes kept as pre-sales when the branch uses them) on the
// sub-page "Orçamentos", the items of a quote on "Itens orçamentos".
class TPaginaOrcamentosHistorico : public QWidget, public IPaginaHistorico {
    Q_OBJECT
public:
    TPaginaOrcamentosHistorico(TEstadoHistorico& Estado, QWidget* Pai = nullptr);
    ~TPaginaOrcamentosHistorico() override;

    QString Nome() const override { return QStringLiteral("FichaOrcamento"); }
    QString Titulo() const override { return QStringLiteral("Orçamentos"); }
    QWidget* Widget() override { return this; }

    // Hides the legend of the older routine's quotes.
    void Inicializa() override;
    // With a customer: back to the sub-page "Orçamentos", the legend shown
    // when the branch uses pre-sales, and the quotes loaded.
    void Carregar() override;

    // Loads what the active sub-page shows: the quotes, or the items of the
    // current quote.
    void PCarregaOrcamentos();
    // The items of the quote under the cursor, shown on "Itens orçamentos".
    void GridOrcamentoDblClick();
    void PageOrcamentoChange();
    void ListarOrcamentoClick();

    bool UsaPreVenda() const { return preVenda_; }

private:
    void mostrarItens(const QString& MascaraValores, bool ComQuantidade);
    void ativarSubPagina(int Indice);

    TEstadoHistorico& estado_;
    bool preVenda_ = false;
    TClientDataSet* OrcCabe;
    TClientDataSet* OrcItem;
    QTabWidget* PageOrcamento;
    TGradePesquisa* GridOrcamento;
    TGradePesquisa* GirdItens;
    QCheckBox* ListarOrcamento;
    QLabel* lblCorLegenda;
    QLabel* lblLegenda;
    QLineEdit* CodOrc;
    QLineEdit* QuantTotal;
    QLineEdit* VlrTotal;
};
