#pragma once

#include <QString>

class TMotorDigEmNf;

// The product checks and look-ups of an item for sale: use-and-consumption
// products (types "07" and "08", also behind the product whose stock they
// move and inside a kit) are refused, units need conversion factors, goods
// need a fiscal classification and an NCM; a few values of the product.
class TProdutoVendaDigEmNf {
public:
    explicit TProdutoVendaDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    bool FProdutoComercializavel(const QString& CodProd);
    bool FValidaFatorConversao(const QString& CodProd);
    bool FProdutoTemNCM(const QString& CodProd);
    bool FProdutoTemClassificacao(const QString& CodProd);
    bool FProdutoServico(const QString& CodProd);
    // PRODUTO.Grade of the product ("0" none, "2" the grade kind kept on "0000").
    void FGradeProduto(const QString& CodProd, QString& Grade);
    // What the quote's stock reservation holds of the product; 0 when none.
    double FQuantReservaOrc(const QString& CodEmpresa, const QString& CodOrc, const QString& CodProd);
    // A medicine without a maximum consumer price is only a warning.
    void PAvisaPrecoMaximo();
    double FPrecoMaximoVenda(const QString& CodProd);

private:
    TMotorDigEmNf& m_;
};
