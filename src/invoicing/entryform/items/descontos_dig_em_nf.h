#pragma once

#include <QChar>
#include <QString>

class TMotorDigEmNf;

// The discounts of the document: in the header a percentage or a value,
// one excluding the other; per item a percentage and a value per unit kept
// in step with the one typed last. Each is checked for its range and the
// installation's maximum percentage (PARATLM.PercMaxDescNF, 0 no limit),
// and before billing for not swallowing the sale.
class TDescontosDigEmNf {
public:
    explicit TDescontosDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    void DescontoPercExit();
    bool DescontoPercExit2();
    void DescontoVlrExit();
    bool FVerificaDescontoVlrCab();
    void DescPercExit();
    bool DescPercExit2();
    // Typing a digit, "." or Backspace makes that field the one typed last.
    void DescVlrKeyPress(QChar Tecla);
    void DescPercKeyPress(QChar Tecla);
    // No item's discount, with its share of the whole header discount,
    // above PercMax percent of the item.
    bool FVerificaDescontoMaximoItens(double PercMax);
    bool FDescontoIgualOrigem();
    double FTotalDescontoItens();
    bool FVerificaDescontoValorVenda();

    // Of DescPerc and DescVlr, the percentage was typed last
    bool DescPercDigitadoPorUltimo() const { return descPercDigitadoPorUltimo_; }
    void DefinirDescPercDigitadoPorUltimo(bool Valor) { descPercDigitadoPorUltimo_ = Valor; }

    // --- state: what the billing screens read and call ---
    // The document's wholesale discount
    double ValorDescontoAtacado() const { return valorDescontoAtacado_; }
    void DefinirValorDescontoAtacado(double Valor) { valorDescontoAtacado_ = Valor; }

private:
    double valor(const QString& Controle) const;
    void limparEFocar(const QString& Controle);
    double percMaxDescNF();

    TMotorDigEmNf& m_;
    double valorDescontoAtacado_ = 0;
    bool descPercDigitadoPorUltimo_ = false;
};
