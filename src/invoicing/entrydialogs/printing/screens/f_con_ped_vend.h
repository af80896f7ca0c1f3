#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/printing/pedidos_por_vendedor_bo.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

// "Imprimir Pedidos por Vendedor/Data": prints the branch's invoice orders
// of a period, of one seller or of all, one after another; closes after
// every printing attempt.
class TFConPedVend : public TDialogoTeclas {
    Q_OBJECT
public:
    TFConPedVend(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono = nullptr);

    static void Executar(TSQLConnection* Conexao, const QString& CodEmpresa);

    bool ValidaVendedor();
    void BtOKClick();

    QWidget* Panel1;
    QLineEdit* CodVendedor;
    QComboBox* MostraVendedor;
    QLineEdit* DataIni;
    QLineEdit* DataFim;
    QCheckBox* CkPagina;
    QPushButton* BtOK;
    QProgressBar* Progresso;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    bool validaDatas();

    TPedidosPorVendedorBO bo_;
    QString codEmpresa_;
    QList<TPedidosPorVendedorBO::TVendedor> vendedores_;
};
