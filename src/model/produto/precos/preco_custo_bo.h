#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class IUltimoMovimentoEstoque;
class TProduto;

// The purchase cost of products in COMPPROD, on the business layer's shared
// connection: the cost of one purchased unit with its share of a document's
// charges, the cost written for a product, branch and grade, and the cost of
// the previous entry put back when the billing of an entry is cancelled.
// The writes of one call run in one transaction (the caller's when one is
// open). Holds no data besides the stock movements it is given.
class TPrecoCustoBO {
public:
    static TPrecoCustoBO* getInstancia();

    // The stock movements RetornaPrecoCustoAnterior reads: those of MVGERAL
    // unless others are given (nullptr puts MVGERAL back).
    void DefinirMovimentosEstoque(std::shared_ptr<IUltimoMovimentoEstoque> Movimentos);

    // The unit price plus its share, by value in the goods total, of the
    // freight, other expenses, insurance and IPI, spread over its quantity.
    // A zero quantity or goods total raises the division error.
    double CalculaCustoUnitario(double PrecoUnitario, double Quantidade, double Frete, double OutrasDespesas,
                                double Seguro, double TotalProdutos, double TotalIPI) const;
    // Writes the cost on the row of the product, branch and grade ("0000"
    // without grade) and, when the audit is on, its trace; true, also when
    // there is no row (nothing is written then). Raises "Falha ao recalcular
    // preco de custo dos itens." and the cause.
    bool GravaPrecoCusto(const QString& CodEmpresa, const QString& CodGrade, const QString& CodProd,
                         double PrecoCusto);
    // Puts back the cost of the newest movement of that type and agent on
    // or before the date (on every grade of the product in the branch when
    // the invoice settings say so); without one, appends the product (and
    // its real grade) to Mensagem. Where profits follow costs, the
    // product's four profits are recomputed from its prices (0 without a
    // cost) and the product is written back. True; a product without a row
    // in the branch is left alone. Raises "Falha ao retornar preço de custo
    // do item.\r" and the cause, and nothing of the call is kept then.
    bool RetornaPrecoCustoAnterior(const QString& CodEmpresa, const QString& TipoMov, const QString& TipoAgente,
                                   const QDateTime& DataMovimento, TProduto& Produto, const QString& CodGrade,
                                   QString& Mensagem);

private:
    TPrecoCustoBO() = default;

    std::shared_ptr<IUltimoMovimentoEstoque> movimentos_;
};
