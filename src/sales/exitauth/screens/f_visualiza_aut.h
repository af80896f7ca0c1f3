#pragma once

#include "core/screens/frm_basico.h"
#include "sales/exitauth/saida_pedidos_bo.h"

#include <QPointer>

class QLabel;
class QPushButton;
class QTableWidget;
class TFSaidaProduto;

// "Visualização de Autorizações": the exit authorisations that released
// goods of one order, the chosen one opened on the exit-authorisation
// screen in search mode.
class TFVisualizaAut : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFVisualizaAut(QWidget* Pai = nullptr);
    ~TFVisualizaAut() override;

    QString EmpresaConsulta;
    QString PedidoConsulta;

    // Fills the grid; true when the order has an authorisation.
    bool FMostraPedidos();
    void btAbrirClick();
    TFSaidaProduto* TelaSaida() const;

protected:
    bool TeclaEsc(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    QLabel* titulo_;
    QTableWidget* grade_;
    QPushButton* abrir_;
    QPushButton* cancelar_;
    QList<TAutorizacaoPesquisada> linhas_;
    QPointer<TFSaidaProduto> saida_;
};
