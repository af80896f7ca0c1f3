#pragma once

#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTableWidget;
class TAbateFinanceiroDevolucao;
class TClientDataSet;
class TNumEdit;

// "Financeiro para Devolução": the clerk spreads the value of a billed
// purchase return over the supplier's open payables of received invoices
// ("Valor a abater", the only editable column) and finishes; the payables
// get the values as discounts and settlement rows. Without open payables
// the clerk may ask for a credit with the supplier instead, which the
// caller records.
class TFrmFinanceiroDevolucao : public TFrmBasico {
    Q_OBJECT
public:
    // Result codes of Executar.
    enum : int { SemMovimento = 0, GerarCredito = 1, Abatido = 2 };

    explicit TFrmFinanceiroDevolucao(QWidget* Pai = nullptr);
    ~TFrmFinanceiroDevolucao() override;

    // 0 without showing anything when a value is blank; otherwise the form,
    // shown modally: 1 when a credit was asked with no payables listed, 2
    // when the payables were written off, 0 otherwise. A failure is raised
    // again with its message, a carriage return and its class name.
    static int Executar(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                        const QString& CodPedido, double Valor);

    void Prepara(const QString& TipoPedido, const QString& CodPedido, double Valor);
    void CarregaFinanceiro(const QString& CodEmpresa, const QString& CodCliente);
    // The text typed in a row's "Valor a abater": stored (0 for a text that
    // is no number, or a value of 1,000,000,000 or more, after "Valor
    // inválido para o campo."), then the total recomputed.
    void DefineValorAbater(int Linha, const QString& Texto);
    void TotalAbater();
    void LimpaValores();
    void btnFinalizarClick();
    int Resultado() const { return resultado_; }
    double ValorTotalAbater() const { return totalAbater_; }
    TClientDataSet& Dados() const { return *cdsFinanceiro_; }

    QLabel* lblValorDevolucao;
    QTableWidget* grdFinanceiro;
    QPushButton* btnLimparTodos;
    TNumEdit* edtTotalAbater;
    QRadioButton* rbGerarCredito;
    QRadioButton* rbDesconsiderar;
    QPushButton* btnFinalizar;
    QStatusBar* stbStatus;

protected:
    bool PodeFechar(int& Tecla) override;
    void closeEvent(QCloseEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void preencheGrade();
    void valorDaLinha(int Linha, double Valor);
    void focaGrade();

    std::unique_ptr<TClientDataSet> cdsFinanceiro_;
    std::unique_ptr<TAbateFinanceiroDevolucao> abate_;
    QButtonGroup* opcoes_;
    QString referencia_;
    double valor_ = 0;
    double totalAbater_ = 0;
    int resultado_ = SemMovimento;
    bool fechandoComOk_ = false;
    bool saidaConfirmada_ = false;
    bool preenchendo_ = false;
};
