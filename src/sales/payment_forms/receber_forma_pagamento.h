#pragma once

#include <QDate>
#include <QList>
#include <QString>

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

private:
    TMotorFormaPagamento& m_;
    bool parcelasGeradas_ = false;
};
