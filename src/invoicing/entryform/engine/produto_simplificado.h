#pragma once

#include <QList>
#include <QString>

class TGruprod;

// A light copy of one document line (product, grade, price, quantity,
// discount) that the group discount check works on without carrying the
// item and product objects. Desconto is the discount value of the whole
// line, neither a percentage nor per unit; a line without a grade carries
// "0000 - GRADE PADRÃO". Grupo points at the product's group record, which
// the line does not own.
struct TProdutoSimplificado {
    QString CodProd;
    QString Descricao;
    double Estoque = 0;
    double PrecoCusto = 0;
    double PrecoVenda = 0;
    double Desconto = 0;
    double Quantidade = 0;
    const TGruprod* Grupo = nullptr;
    QString Grade;
    int Item = 0;
};

// A list of lines, kept by value: a copy of the list is a copy of every line.
class TColProdutoSimplificado {
public:
    int Count() const { return itens_.size(); }
    bool isEmpty() const { return itens_.isEmpty(); }
    TProdutoSimplificado& Items(int Indice) { return itens_[Indice]; }
    const TProdutoSimplificado& Items(int Indice) const { return itens_.at(Indice); }
    // Appends the line; its index.
    int Add(const TProdutoSimplificado& Linha)
    {
        itens_.append(Linha);
        return itens_.size() - 1;
    }
    // Σ Quantidade × PrecoVenda in list order, unrounded; 0 when empty.
    double ValorTotal() const
    {
        double total = 0;
        for (const TProdutoSimplificado& p : itens_)
            total += p.Quantidade * p.PrecoVenda;
        return total;
    }

    QList<TProdutoSimplificado>::iterator begin() { return itens_.begin(); }
    QList<TProdutoSimplificado>::iterator end() { return itens_.end(); }
    QList<TProdutoSimplificado>::const_iterator begin() const { return itens_.begin(); }
    QList<TProdutoSimplificado>::const_iterator end() const { return itens_.end(); }

private:
    QList<TProdutoSimplificado> itens_;
};
