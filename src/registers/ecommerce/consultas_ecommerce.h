#pragma once

#include "core/db/sql_direto.h"

#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;

// The price columns the store's view of a product shows.
enum class TColunaPrecoEcom { Preco, Preco3 };

// The store data's reads of products with their ECOM_PRODUTO rows, on the
// connection given (not owned), in whatever transaction it holds. Every
// value is bound; database errors reach the caller with their codes.
class TConsultasEcommerce {
public:
    explicit TConsultasEcommerce(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product's reference columns of PRODUTO (PRECO as
    // PRECOPOR, PRECO2 as PRECOCHEIO, ESTMINIMO as ESTOQUEMINIMO, and
    // CODPRODPAI), every ECOM_PRODUTO column, and TEMDADOSECOMMERCE "S" or
    // "N"; empty without the product.
    db::TLinhaLida ProdutoECom(const QString& CodProd);
    // The SKU columns (CODPROD, CODPRODPAI, REFFABRICANTE, PRECO as
    // PRECOPOR, ATIVO, the ten attributes, TEMDADOSECOMMERCE) of the
    // product, and of its children in the server's order.
    db::TLinhaLida SKUDoProduto(const QString& CodProd);
    QList<QVariantHash> SKUsFilhos(const QString& CodProdPai);
    // PRODUTO.ATIVO of the product; empty without it.
    QString AtivoDoProduto(const QString& CodProd);
    int QuantidadeFilhos(const QString& CodProd);
    // The first product of that manufacturer reference; empty without one.
    QString CodigoPorReferenciaFabricante(const QString& RefFabricante);
    // The products with store data whose description or store title holds
    // the text, by IDENTIFICACAO (the parent's code followed by the
    // product's, or the product's alone), so children follow their parent.
    QList<QVariantHash> PesquisaProdutos(const QString& Filtro);
    // The product's price in that column: of its PRODUTO row, or, with
    // CodEmpresaPrecoFilial given, of its PRECOFILIAL row of that branch
    // (prices kept per branch); 0 without the row. The column's name is
    // the program's own, never the caller's text.
    double RetornaPreco(const QString& CodProd, TColunaPrecoEcom Coluna, const QString& CodEmpresaPrecoFilial = {});

private:
    TCustomConnection* conexao_;
};
