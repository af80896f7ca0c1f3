#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/selection/selecao_trocas_bo.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class TFreCliente;
class TPedidoc;
class TSQLConnection;

// "Seleção de Trocas": the exchanged items not yet in a document, in groups
// by origin document, filtered by customer, period and origin type. The
// clerk marks the groups a return invoice covers (double click, Space or
// the pop-up menu's criteria); OK checks them and hands back the return
// document built from the exchanges.
class TFrmSelecaoDeTrocas : public TDialogoTeclas {
    Q_OBJECT
public:
    TFrmSelecaoDeTrocas(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodOper,
                        QWidget* Dono = nullptr);
    ~TFrmSelecaoDeTrocas() override;

    // The return document of the marked exchanges, or nothing. On a
    // document Ids gets the marked exchanges (at most 100) and Tipo the
    // kind of return (1 or 2); otherwise both stay as they were.
    static std::unique_ptr<TPedidoc> SelecionaTrocas(int& Tipo, QStringList& Ids, const QString& CodOper);
    static std::unique_ptr<TPedidoc> SelecionaTrocas(TSQLConnection* Conexao, const QString& CodEmpresa, int& Tipo,
                                                     QStringList& Ids, const QString& CodOper);

    TSelecaoTrocasBO& Regras() { return bo_; }
    void btnPesquisarClick();
    void btnOkClick();
    void btnCancelarClick();
    void btnInforClick();
    void grdTrocasDblClick();
    void MarcaPorCriterio(TSelecaoTrocasBO::Criterio Qual);
    // The pop-up menu's entries as they stand for the current row.
    void PreparaMenu();

    TFreCliente* vCliente;
    QLineEdit* edtDataIni;
    QLineEdit* edtDataFim;
    QGroupBox* grpTipoPedido;
    QCheckBox* chkNotaFiscal;
    QCheckBox* chkPedido;
    QCheckBox* chkEcfNfce;
    QCheckBox* chkOS;
    QPushButton* btnPesquisar;
    QTableWidget* grdTrocas;
    QLabel* lblClienteCredito;
    QPushButton* btnInfor;
    QPushButton* btnOk;
    QPushButton* btnCancelar;
    QPushButton* btnSair;
    QMenu* popTrocas;
    QAction* mnuMarcaTodos;
    QAction* mnuMesmoTipo;
    QAction* mnuMesmaTroca;
    QAction* mnuMesmoDocumento;
    QAction* mnuMesmoCliente;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    TSelecaoTrocasBO::TFiltros filtros() const;
    // The start (Inicial) or the end date checked, a blank one set to the
    // first or the last day; false after the period's warning.
    bool validaData(bool Inicial);
    bool validaDatas();
    void habilitaFiltros(bool Habilitar);
    void mostraLinhas();
    void mostraClienteCredito();

    TSelecaoTrocasBO bo_;
    std::optional<TSelecaoTrocasBO::TDevolucao> resultado_;
    quint16 ultimaTecla_ = 0;
};
