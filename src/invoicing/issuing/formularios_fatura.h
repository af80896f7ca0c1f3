#pragma once

#include <QList>
#include <QString>
#include <array>

class TMotorFatura;

// How a billing run on pre-printed forms ended.
enum class TResultadoFormularios {
    Faturado,  // the order is billed and committed
    Recusado,  // a check or question stopped it before any write
    Falhou,    // a write failed: everything was rolled back and shown
};

// The older billing run of the issuing form, for every document the invoice
// issuer does not send: billing without a printed invoice ("Emitir NF"
// unchecked), documents without an electronic invoice and "Série D" notes.
// Each printed form becomes its own invoice (NFSAIDC with its NFSAIDI
// rows); the order is closed, its stock, receivables and cash written, all
// in the run's one transaction: a failure anywhere leaves nothing.
class TFormulariosFatura {
public:
    explicit TFormulariosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // The run. A failure of the writes is shown as "A operação será
    // cancelada.\rMotivo: " and the reason, and answered Falhou.
    TResultadoFormularios PGravaNotaFiscal();

    // One slot of the installments matrix the printing reads.
    struct TParcelaMatriz {
        QString Vencimento;  // dd/MM/yyyy, empty when unused
        double Valor = 0;
    };
    static constexpr int kParcelasMatriz = 100;
    using TMatrizParcelas = std::array<TParcelaMatriz, kParcelasMatriz>;
    // Refills the installments matrix from the payment condition (slot i
    // takes installment i; the rest are cleared). Nothing without a
    // payment result.
    void PPreencheMatInfAoFinal();
    const TMatrizParcelas& MatrizParcelas() const { return matriz_; }

    // The form capacity: item lines one printed form holds, from the layout
    // row "Qtd. De Itens" less the observation lines printed in the item
    // area; raises when the row is missing or leaves no room.
    int FLinhasPorFormulario();
    // Whether the layout selects "Gera Nota Unica".
    bool FNotaUnica();
    // The forms TotalLinhas item lines take at LinhasPorFormulario each.
    static int FNumeroFormularios(int TotalLinhas, int LinhasPorFormulario);

    // The branch's cost price of each product of the form: the unit price
    // plus its share of the form's expenses. A zero products total or
    // quantity stores the unit price.
    struct TCalcCustoNF {
        QString CodProd;
        QString CodGrade;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double ValorTotal = 0;
    };
    void PGravaCusto(const QList<TCalcCustoNF>& Custos, double TotalIPI, double TotalProdutos, double Seguro,
                     double OutrasDespesas, double Frete);

private:
    // The layout row of Nome selected for printing in the note's layout.
    bool linhaLayout(const QString& Nome, int* Tamanho = nullptr);
    // The writes of the run, inside its transaction.
    void gravaFormularios();
    void faturaSemNota();
    void gravaComum();
    QString serieDaNota();

    TMotorFatura& m_;
    TMatrizParcelas matriz_{};
};
