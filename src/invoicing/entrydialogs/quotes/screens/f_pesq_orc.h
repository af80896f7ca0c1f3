#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/entrydialogs/quotes/pesquisa_orcamento_bo.h"

class QLineEdit;
class QPushButton;
class QTableWidget;
class TRadioGroup;

// "Pesquisa de Orçamento": the open quotes of a period (yesterday to today
// unless typed), of one customer when given and of the caller's branch;
// the code of the quote chosen is handed back.
class TFPesqOrc : public TDialogoTeclas {
    Q_OBJECT
public:
    TFPesqOrc(TSQLConnection* Conexao, const QString& CodEmpresa, QWidget* Dono = nullptr);

    // True with the chosen code in CodOrc when the dialog closed with OK.
    static bool SelecionaOrcamento(TSQLConnection* Conexao, const QString& CodEmpresa, QString& CodOrc);

    void BtConfPesqClick();
    void BtOkClick();
    void BtLimparClick();
    const QString& Escolhido() const { return escolhido_; }

    QLineEdit* DataIni;
    QLineEdit* DataFim;
    QLineEdit* CodCliente;
    QLineEdit* MostraCliente;
    TRadioGroup* rgRgOrdem;
    QPushButton* BtConfPesq;
    QTableWidget* GridPesqOrc;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    bool validaDatas();
    bool validaCliente();
    void limpaGrade();

    TPesquisaOrcamentoBO bo_;
    QString codEmpresa_;
    QString escolhido_;
};
