#pragma once

#include <QList>
#include <QString>

// One product line of a billed document handed to the delivery generator:
// the order item it comes from, the product, the quantity and the product's
// delivery type letter.
struct TProdutoEntrega {
    int IdItem = 0;
    QString CodProd;
    double Quantidade = 0;
    QString TipoEntrega;

    void SetIdItem(int Valor) { IdItem = Valor; }
};

// The product lines of a billed document, in the order they were added.
class TListaProdutosEntrega {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    const TProdutoEntrega& GetItem(int Indice) const { return itens_.at(Indice); }
    void Adicionar(TProdutoEntrega Produto) { itens_.append(std::move(Produto)); }
    const QList<TProdutoEntrega>& Itens() const { return itens_; }

private:
    QList<TProdutoEntrega> itens_;
};

// What the billing screen hands the delivery generator for one billed
// document: the invoice number and order type, branch and customer, the
// invoice's issue day as "dd/mm/yyyy", the customer's delivery address, the
// order code and one line per product that is not a service.
struct TDadosEntrega {
    QString Documento;
    QString Tipo;
    QString CodEmpresa;
    QString CodCliente;
    QString DataEntrega;
    QString Endereco;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString CodCidade;
    QString Estado;
    QString Cep;
    QString CodRota;
    QString CodPedido;
    TListaProdutosEntrega Produtos;
};
