#pragma once

#include <QString>

// The keys of orders, products, grades and customers that the entry form's
// look-ups take in long rows of text arguments. Each is its own type, so a
// call that swaps two of them does not compile.
namespace digEmNf {

template <class Marca>
class Chave {
public:
    Chave() = default;
    explicit Chave(QString Valor) : valor_(std::move(Valor)) {}
    const QString& texto() const { return valor_; }
    bool vazia() const { return valor_.trimmed().isEmpty(); }
    friend bool operator==(const Chave&, const Chave&) = default;

private:
    QString valor_;
};

struct MarcaCodPedido;
struct MarcaCodProd;
struct MarcaCodGrade;
struct MarcaCodCliente;

using CodPedido = Chave<MarcaCodPedido>;
using CodProd = Chave<MarcaCodProd>;
using CodGrade = Chave<MarcaCodGrade>;
using CodCliente = Chave<MarcaCodCliente>;

// The identity of an item inside its order (PEDIDOI.ID_ITEM).
class IdItem {
public:
    IdItem() = default;
    explicit IdItem(int Valor) : valor_(Valor) {}
    int valor() const { return valor_; }
    friend bool operator==(const IdItem&, const IdItem&) = default;

private:
    int valor_ = 0;
};

}  // namespace digEmNf
