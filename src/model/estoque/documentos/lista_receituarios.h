#pragma once

#include "model/estoque/documentos/lista_dona.h"

#include <QString>

// The prescription number attached to a product of an order.
class TProdutoReceituario {
public:
    virtual ~TProdutoReceituario() = default;
    virtual QString GetCodProd() const { return codProd_; }
    virtual QString GetNumReceituario() const { return numReceituario_; }
    virtual void SetCodProd(const QString& Valor) { codProd_ = Valor; }
    virtual void SetNumReceituario(const QString& Valor) { numReceituario_ = Valor; }
    QString GetDescricao() const { return descricao_; }
    void SetDescricao(const QString& Valor) { descricao_ = Valor; }

private:
    QString codProd_;
    QString descricao_;
    QString numReceituario_;
};

// The prescriptions of a document's products; the list owns them.
class TListaReceituarios : public estoque::TListaDona<TProdutoReceituario> {
public:
    // Raises the list's index error outside 0..Count()-1.
    virtual TProdutoReceituario* GetItem(int Indice) const { return Entrada(Indice); }
    // The first entry whose code is exactly CodProd; -1 when none.
    int IndiceDoProduto(const QString& CodProd) const;
    // Takes the first entry of that product out and frees it.
    void RemoverProduto(const QString& CodProd);
};
