#pragma once

#include "finance/history/cores_historico.h"
#include "finance/history/screens/pagina_historico.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TClientDataSet;
class TGradePesquisa;

// The "Vendas" page of the customer history: every item line the customer
// bought (returns negative), coloured by state, with the total and the
// invoiced total below the grid.
class TPaginaVendasHistorico : public QWidget, public IPaginaHistorico {
    Q_OBJECT
public:
    TPaginaVendasHistorico(TEstadoHistorico& Estado, QWidget* Pai = nullptr);
    ~TPaginaVendasHistorico() override;

    QString Nome() const override { return QStringLiteral("FichaVendas"); }
    QString Titulo() const override { return QStringLiteral("Vendas"); }
    QWidget* Widget() override { return this; }

    // Removes the "Grade" column when PARAFAT.ControleGrade is not "S".
    void Inicializa() override;
    // The sold lines the grid shows.
    int QuantidadeLinhas() const;
    // With a customer: the grid hidden behind the processing notice while
    // the lines load.
    void Carregar() override;
    void Limpar() override;

    void PCarregaVendas();
    // The colours of the order lines and who may change them, read again
    // each time the page is resized.
    void FrameResize();
    void BtConfigClick();

    const TCoresVendas& Cores() const { return cores_; }

protected:
    void resizeEvent(QResizeEvent* Evento) override;

private:
    TEstadoHistorico& estado_;
    TCoresVendas cores_;
    TClientDataSet* Venda;
    TGradePesquisa* DBGridVendas;
    QLabel* LbTotVendidoFat;
    QLabel* LbTotVendido;
    QLabel* Aviso;
    QPushButton* BtConfig;
};
