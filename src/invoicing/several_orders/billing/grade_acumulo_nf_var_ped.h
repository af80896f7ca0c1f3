#pragma once

#include <QHash>
#include <QString>
#include <vector>

// One invoice line of a several-orders billing: a product and grade of the
// marked orders, the quantities summed over them and the line's shares of
// the orders' discounts, freight and other expenses.
struct TLinhaAcumuloNfVarPed {
    QString CodProd;
    double Quantidade = 0;
    double Total = 0;  // quantity times the net unit price
    double AliqIPI = 0;
    double AliqICM = 0;
    double BaseICM = 0;  // percentage of the value
    QString Series;
    QString Permutas;
    double AliqISS = 0;
    QString CodGrade;
    QString CodTribut;
    double Desconto = 0;
    double Acrescimo = 0;
    double Frete = 0;
    double OutrasDespesas = 0;
    QString Descricao;
    QString Lote;
    double TotalBruto = 0;
    QString CSOSN;
    // The orders of the line: the first by its code, the next ones as
    // type and code, joined by ", ".
    QString Pedidos;
    double TotalRateado = 0;
    QString CFOP;
    double DescontoUnitario = 0;
    double PrecoUnit = 0;
};

// The line table of a billing, in the order the lines were opened.
class TGradeAcumuloNfVarPed {
public:
    void Limpar()
    {
        linhas_.clear();
        indice_.clear();
        indexadas_ = 0;
    }
    std::vector<TLinhaAcumuloNfVarPed>& Linhas() { return linhas_; }
    const std::vector<TLinhaAcumuloNfVarPed>& Linhas() const { return linhas_; }

    // The first line of that product and grade; -1 when none.
    int FAchaGrid(const QString& Produto, const QString& Grade) const;
    // The smallest n from 1 up whose walk-in code "P" + n (5 digits) is
    // neither on a line of grade "0000" nor taken in the order (Existe).
    template <typename F>
    int FAchaProdAut(F&& Existe) const
    {
        for (int n = 1;; ++n) {
            const QString codigo = codigoAutomatico(n);
            if (FAchaGrid(codigo, QStringLiteral("0000")) < 0 && !Existe(codigo))
                return n;
        }
    }
    static QString codigoAutomatico(int Numero)
    {
        return QLatin1Char('P') + QString::number(Numero).rightJustified(5, QLatin1Char('0'));
    }

    // The cents correction of one column: when the column's sum and Total
    // differ once rounded to cents, the difference is taken off (or added
    // to) the lines one cent at a time, from the first line on. A positive
    // difference is taken only from lines above 0; when none is left the
    // correction ends there rather than loop.
    void PAjustaDescontoLinhas(double Total) { ajusta(&TLinhaAcumuloNfVarPed::Desconto, Total); }
    void PAjustaAcrescimoLinhas(double Total) { ajusta(&TLinhaAcumuloNfVarPed::Acrescimo, Total); }
    void PAjustaFreteLinhas(double Total) { ajusta(&TLinhaAcumuloNfVarPed::Frete, Total); }
    void PAjustaCentavosColuna(double TLinhaAcumuloNfVarPed::*Coluna, double Diferenca);

private:
    void ajusta(double TLinhaAcumuloNfVarPed::*Coluna, double Total);

    std::vector<TLinhaAcumuloNfVarPed> linhas_;
    // The first line of each product and grade among the first indexadas_
    // lines; the lines added since are taken in at the next search.
    mutable QHash<std::pair<QString, QString>, int> indice_;
    mutable size_t indexadas_ = 0;
};
