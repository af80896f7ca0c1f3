#pragma once

#include "core/screens/frm_basico.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class TClientDataSet;
class TParamtrocas;
class TSQLConnection;

// "Financeiro Troca": the sales of an exchange whose receivables could not
// take the deduction of the exchanged values. The clerk refunds a sale in
// cash (only one with nothing left open), turns the whole value into the
// customer's credit with a manager's release, goes on without generating
// anything, or cancels the exchange. The decision goes back to the
// exchange's save as a number (0 cancel, 1 nothing, 2 every sale refunded,
// 3 credit). Its cash rows are written on the shared connection, inside
// the transaction the exchange's save holds.
class TfrmSemAbatimentoFinanceiro : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfrmSemAbatimentoFinanceiro(QWidget* Pai = nullptr);
    ~TfrmSemAbatimentoFinanceiro() override;

    // Each line is "document/branch/customer/type/value/open total" (the
    // document: two characters of order type and the order code). Raises
    // "Erro no formato da linha: " + the line for one of fewer than six
    // fields, and "Erro ao preencher pedidos sem abatimento financeiro: " +
    // the cause when a row cannot be filled; else shows the screen and
    // answers the decision.
    static int MostraPedidos(const QStringList& Lista, const QString& Idtroca);
    // Makes this screen the exchange save's "Financeiro Troca" question.
    static void Registrar();

    // Fills the list (see MostraPedidos) without showing it.
    void CarregaPedidos(const QStringList& Lista, const QString& Idtroca);
    int Decisao() const { return decisao_; }

    // The refund button is enabled only while the grid has the focus, on a
    // row with nothing left open; the credit button only when the exchange
    // parameters generate credit at the end of the exchange (2).
    void AtualizaBotaoDevolucao();
    void AtualizaBotaoCredito();
    // The hint of the refused refund, for the pointer at that screen point.
    void AtualizaHint(const QPoint& PosicaoGlobal);

    void btnCreditoClick();
    void btnDevCxaClick();
    void btnNaoGerarClick();
    void btnCancelarClick();
    void dbgPedidosTitleClick(int Coluna);

    QLabel* lblValorTroca;
    QLabel* lblHint;
    QTableView* dbgPedidos;
    QPushButton* btnCredito;
    QPushButton* btnDevCxa;
    QPushButton* btnNaoGerar;
    QPushButton* btnCancelar;
    QTimer* tmrHintDevCxa;
    TClientDataSet* cdsPedidos;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void tmrHintDevCxaTimer();
    double totalListado();
    void removeLinhaAtual();
    QString formataValor(double Valor) const;

    TSQLConnection* conexao_;
    std::shared_ptr<const TParamtrocas> paramtrocas_;
    QString idtroca_;
    int decisao_ = 0;
};
