#pragma once

#include <QDateTime>
#include <QList>

// The four list prices of a product, index 0..3 = "Preço 1" .. "Preço 4".
using TVariosPrecos = QList<double>;

// One priced period: the promotional price and its first and last day.
class TPrecoPromEsp {
public:
    double GetPreco() const { return preco_; }
    void SetPreco(double Valor) { preco_ = Valor; }
    const QDateTime& GetDataInicio() const { return dataInicio_; }
    void SetDataInicio(const QDateTime& Valor) { dataInicio_ = Valor; }
    const QDateTime& GetDataFim() const { return dataFim_; }
    void SetDataFim(const QDateTime& Valor) { dataFim_ = Valor; }
    // Whether today (the clock's date) lies between the first and the last
    // day, both included; a period without dates is never in force.
    bool EmVigencia() const;

private:
    double preco_ = 0;
    QDateTime dataInicio_;
    QDateTime dataFim_;
};

// Every price of one product for one grade: the stock entry's cost and
// average price, the four list prices, the grade's own price and the
// promotion.
class TPreco {
public:
    double GetCusto() const { return custo_; }
    void SetCusto(double Valor) { custo_ = Valor; }
    double GetPrecoMedio() const { return precoMedio_; }
    void SetPrecoMedio(double Valor) { precoMedio_ = Valor; }
    double GetPrecoGrade() const { return precoGrade_; }
    void SetPrecoGrade(double Valor) { precoGrade_ = Valor; }
    TVariosPrecos& GetPrecos() { return precos_; }
    const TVariosPrecos& GetPrecos() const { return precos_; }
    TPrecoPromEsp& GetPromocao() { return promocao_; }
    const TPrecoPromEsp& GetPromocao() const { return promocao_; }

private:
    double custo_ = 0;
    double precoMedio_ = 0;
    double precoGrade_ = 0;
    TVariosPrecos precos_ = TVariosPrecos(4, 0.0);
    TPrecoPromEsp promocao_;
};
