#pragma once

#include "model/pagamentos/formas/planosfinanc_dao.h"
#include "sales/closing/consultas_financiamento_pdv_enc.h"

#include <QString>
#include <QStringList>
#include <optional>

class TMotorPDVEnc;

// The financing as the page accepted it.
struct DadosFinanc {
    bool GeraCaixa = false;    // the company's financings make cash rows
    bool GeraReceber = false;  // ... and receivables
    bool Entrada = false;      // the first payment is an entry paid at once
    QString CodEmpresaCaixa;   // branch of the cash rows
    QString CodFinanceira;
    QString CodPlano;
    int FormaPgto = 0;  // 0 carnê, 1 cheque, 2 card
    double VlrFinanciar = 0, Tac = 0, VlrSeguro = 0, Mensalidade = 0;
    QString Coeficiente;  // PLANOSFINANC column of the coefficient chosen
};

// The page "Financiamento" (`TabFinanciamento`): a finance company's plan,
// its coefficients and the amount financed; at the closing the financing,
// its receivables and cash rows.
class TFinanciamentoPDVEnc {
public:
    explicit TFinanciamentoPDVEnc(TMotorPDVEnc& Motor);
    ~TFinanciamentoPDVEnc();

    // --- the page
    // F7: the page cleared (or the accepted financing put back) and shown.
    void btFinanciamentoClick();
    void PLimpaAbaFinanciamento();
    // The lookup follows the code typed.
    void CodFinancChange();
    // Left with Enter: the company checked, then the plan again.
    void CodFinancExit();
    // The company of the code typed, padded to 2; false (warned) when it is
    // unknown, or empty while the OK is being pressed.
    bool CodFinancExit2();
    void MostraFinancClick();
    // Close-up or exit of the lookup: on to the next control unless the
    // last key was Enter or Esc.
    void MostraFinancCloseUp();
    // The plan of the company, form and code typed; its coefficients and
    // TAC shown. False when unknown (silent after Esc, which answers true).
    bool FLocalizaPlano();
    // The monthly payment of the plan last located at the coefficient
    // chosen, and the payments' count.
    void PCalculaMensalidade();
    // Exit of CodPlano, click of rgCoeficientes.
    void CodPlanoExit();
    // Change of VlrFinanciar, Tac or VlrSeguro.
    void VlrFinanciarChange();
    // Change of NumParc, Mensalidade or EntradaF.
    void NumParcChange();
    void btOkFinancClick();
    void btCancelFinancClick();

    // --- the closing
    // Inside the closing's transaction: the FINANCIAMENTO row, the cash
    // rows of the entry, of the amount financed and of the store's spread,
    // and the financing's receivables.
    void PGravaFinanciamento();
    void PGravaCaixaFinanciamento(bool Entrada);
    void PGeraReceberFinanciamento();
    // What the finance company pays for the financing, the store's spread
    // included: the sum of the cash rows of the amount financed and of the
    // spread. With Entrada the entry.
    double FValorLiquidoFinanciamento(bool Entrada) const;
    double FValorLiquidoFinanciamento() const { return FValorLiquidoFinanciamento(false); }
    // The amount of the financing accepted.
    double VlrFinanciar() const { return financ_.VlrFinanciar; }
    // Before the transaction: whether a financing stored for the order is
    // to be replaced.
    bool PerguntasAntesDaGravacao();
    void Limpar();

    const DadosFinanc& Financ() const { return financ_; }
    int NumPeriodos() const { return numPeriodos_; }
    double ValorMensalidade() const { return valorMensalidade_; }
    QString HistoricoCaixa() const { return historicoCaixa_; }

    // Present value of N payments M at the end of each period at rate R
    // (a fraction) per period; M x N at rate 0. A rate of -1 or below
    // raises.
    static double PV(double R, int N, double M);
    // The coefficient items of rgCoeficientes, in order: caption, column,
    // edit.
    struct TCoeficiente {
        QString Legenda, Coluna, Edit;
        int Dias;
    };
    static const QList<TCoeficiente>& Coeficientes();

private:
    bool codFinancExit2(bool Aceitando);
    double valor(const QString& Controle) const;
    void definirValor(const QString& Controle, double Valor);
    int itemCoeficiente() const;
    // The order on the counter screen; the order saved by the closing.
    QString codPedidoTela() const;
    QString codPedido() const;
    QString codigoFormaPgto() const;
    // The payments the amount financed is discounted over: the plan's,
    // less the entry.
    int periodosFinanciados() const;
    bool spread() const;
    QString novoNumOrd() const;
    void conferePeriodoCaixa() const;
    void gravaMovimento(const QString& NumOrd, const QString& Data, double Valor);
    bool integracaoPdv() const;

    TMotorPDVEnc& m_;
    DadosFinanc financ_;
    int numPeriodos_ = 0;
    double valorMensalidade_ = 0;
    QString historicoCaixa_;
    // The company of the code last checked and the plan last located (with
    // its rates); the rates of the plan of the financing accepted.
    struct TFinanceiraLida {
        QString Codigo, GeraCaixa, GeraReceber, CodEmpresaCaixa;
    };
    std::optional<TFinanceiraLida> financeira_;
    std::optional<TPlanoFinanciamento> plano_;
    TConsultasFinanciamentoPDVEnc::TTaxas taxas_, taxasAceitas_;
    // The answer to the replacement of a stored financing, asked before the
    // transaction.
    std::optional<bool> substituir_;
};
