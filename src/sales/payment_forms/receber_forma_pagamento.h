#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TFormaPagamentoMovanta;
class TMotorFormaPagamento;

// "&Receber (Parcelas F11 / Prazo F12)": the receivables by payment term
// (term, document type, cash account and ValorRec) and the installment
// grid StrGrdRec (row 0 titles, rows 1 to 24 due date and value) with its
// value ValorReceberParcela.
class TReceberFormaPagamento {
public:
    explicit TReceberFormaPagamento(TMotorFormaPagamento& Motor) : m_(Motor) {}

    static constexpr int LinhasParcelas = 24;

    // The grid's titles and 24 empty rows.
    void PIniciaGrade();
    // The composite's condition into the term fields and the grid.
    void Carregar(const TFormaPagamentoMovanta& Forma);
    // TCondicaoPagamento of the composite set from the fields, its
    // installments rebuilt from the rows whose value is not empty.
    void Devolver(TFormaPagamentoMovanta& Forma) const;

    double ValorRec() const;
    double ValorReceberParcela() const;
    void DefinirValorReceberParcela(double Valor);
    bool FParcelasGeradas() const { return parcelasGeradas_; }
    void DefinirParcelasGeradas(bool Sim) { parcelasGeradas_ = Sim; }

    // One installment row as typed: due date and value texts.
    struct TLinhaParcela {
        QString Vencimento;
        QString Valor;
    };
    QList<TLinhaParcela> Parcelas() const;
    void DefinirParcela(int Linha, const QString& Vencimento, const QString& Valor);

    // ValorReceberParcela above zero while the first due date is empty:
    // set to zero.
    void PZeraValorReceberSemParcelas();
    // Every row whose value cell is not blank holds a value above zero;
    // otherwise the warning on the "&Parcelas F11" page, grid focused. A
    // value that is not a number stops with the conversion error.
    bool FValidaValoresParcelas();
    // Installments not produced by "Gerar": ValorReceberParcela takes the
    // sum of the rows that have a due date.
    void PSomaParcelasDigitadas();

    // --- the "&Parcelas F11" page
    // "Gerar": the first date, the number and the interval checked, then
    // the amount; the grid enabled and generated, row 1 current.
    void BtGeraParcelaClick();
    bool FValidaDataInicial();
    bool FValidaQuantidadeParcelas();
    bool FValidaIntervalo();
    // Installment, annuity payment, interest and the grid rows from the
    // page's amount, rate, entry, number, first date and interval.
    void PCalculaParcelas();
    // Leaving the entry value or the entry date with Enter.
    void EntradaExit();
    void DtEntradaExit();
    // The page shown: an empty first date takes the movement date.
    void TabParcelasShow();
    // "&Limpar" of the page: the amounts, results and grid emptied, the
    // grid disabled; the first date and the interval kept.
    void PLimpaParcelas();
    void btnLimparParcelasClick();
    // Sum of the values of the rows that have a due date.
    double FSomaParcelas() const;
    // The due date of a grid row (1 to 24): filled, a date, not before the
    // issue date when the invoice is issued and retroactive dates are not
    // allowed, after the previous row's.
    bool FValidaVencimento(int Linha);
    // Enter in a due-date or value cell; true when the key is taken, the
    // cell to select then given in Linha and Coluna.
    bool EnterVencimento(int& Linha, int& Coluna);
    bool EnterValor(int& Linha, int& Coluna);
    // OK's check of the grid: every row used passes its due date, and the
    // installments less the interest add up to the amount.
    bool FValidaParcelas();

    // --- the "Pra&zo Pagamento F12" page
    // The term code padded to 3 and checked: active, in the list, allowed
    // to the client and to the order's sale type, and the walk-in client
    // rule.
    bool FValidaPrazo();
    bool FValidaTipoDocto();
    bool FValidaContaCxa();
    bool FPrazoAtivo(const QString& CodPrazo);
    // The client's allowed terms (three characters and a separator each).
    bool FPrazoPermitido() const;
    // The term list cut to the client's allowed terms, when he has any.
    void PFiltraPrazosPermitidos();
    void PLimpaPrazo();
    void BtLimparClick();
    // Entering the term value while something is left to pay.
    void ValorRecEnter();
    // OK's check of the term fields.
    bool FValidaReceberPrazo();
    // The installments the term would generate, shown by the detail.
    void btnDetalhamentoParcelasClick();
    void PDetalhaParcelas();

    // --- typed installments and a term exclude each other
    void PHabilitaParcelas();
    void PHabilitaPrazo();
    // The receivables page shown (Avisar: a page change of the inner
    // control, refused while an entry tab is being edited).
    bool FAtivaAbaReceber(bool Avisar);
    // The inner page control leaves page PaginaDeixada: the installment
    // controls are re-enabled and the focus goes to the first box of the
    // page being left.
    void PageControlReceberChanging(const QString& PaginaDeixada);
    // Set while OK puts the focus on the grid.
    void DefinirFocoGrade(bool Sim) { focoGrade_ = Sim; }

private:
    using TLista = QList<QPair<QString, QString>>;
    // The page's fields read back with their two decimals.
    double valor(const char* Controle) const;
    void mostraValor(const char* Controle, double Valor);
    void focaParcelas(const char* Controle);
    void focaPrazo(const char* Controle);
    QDate dataMovimento() const;
    bool emLista(const TLista& Lista, const QString& Codigo) const;
    const TLista& tiposDocumento();
    const TLista& contasCaixa();

    TMotorFormaPagamento& m_;
    bool parcelasGeradas_ = false;
    bool focoGrade_ = false;
    bool prazosLidos_ = false;
    TLista prazos_;
    std::optional<TLista> tiposDoc_, contas_;
};
