#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantHash>

class TCustomConnection;
class TSQLQuery;

// The quote import's reads over the quote, its items, the products, their
// stock and the reservations, in the caller's transaction. Each row comes
// by its column names in upper case; an absent row reads empty.
class TConsultasOrcamento {
public:
    explicit TConsultasOrcamento(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Opens on Query (of this object's connection) the quotes (CODORC,
    // DATAORCAMENTO, TOTALORCAMENTO, NOMECLIENTE, and CONTATO when Contato)
    // dated between the two days that were not billed elsewhere, without
    // the exchange ones when Troca, of the customer and the branch when
    // given; by date and code, both descending when Decrescente.
    void AbrePesquisa(TSQLQuery& Query, const QDate& Inicio, const QDate& Fim, const QString& CodCliente,
                      const QString& CodEmpresa, bool Decrescente, bool Contato, bool Troca);
    // The quote's header with its customer's name, block and released
    // terms.
    QVariantHash Orcamento(const QString& CodEmpresa, const QString& CodOrc);
    // DESCRICAO of the groups of the quote's products.
    QList<QVariantHash> GruposDosItens(const QString& CodEmpresa, const QString& CodOrc);
    // CODPROD and DESCRICAO of the quote's items without a cost price in
    // their branch, by product.
    QList<QVariantHash> ItensSemCusto(const QString& CodEmpresa, const QString& CodOrc);
    // The kit's components (CODKIT, CODPROD, QUANTIDADE, TIPOPROD) with the
    // stock of their standard grade in the branch (ESTOQUE).
    QList<QVariantHash> ComponentesDoKit(const QString& CodEmpresa, const QString& CodKit);
    // QUANTIDADE the quote's own reservation holds of the product's grade.
    QVariantHash ReservaDoOrcamento(const QString& CodOrc, const QString& CodProd, const QString& CodGrade);
    // The quote's items with a stock row in the branch (CODEMPRESA, CODORC,
    // CODPROD, QUANTIDADE, CODGRADE, TIPOPROD).
    QList<QVariantHash> ItensComEstoque(const QString& CodEmpresa, const QString& CodOrc);
    // The product as the stock check reads it (its write-off product and
    // kind), priced by branch as PrecoPorFilial says.
    QVariantHash ProdutoDoEstoque(const QString& PrecoPorFilial, const QString& CodProd);
    // The bar-code check's reads: the quote's item of the product of that
    // reference (CODPROD, CODGRADE, GRADE "0", QUANTIDADE, REFERENCIA,
    // DESCRICAO); the components of the kit with the stock of the grade in
    // the branch (CODKIT, CODPROD, QUANTIDADE, ESTOQUE); every item of the
    // quote with its product's reference and description, by product.
    QVariantHash ItemPorReferencia(const QString& CodEmpresa, const QString& CodOrc, const QString& Referencia);
    QList<QVariantHash> EstoqueDosComponentes(const QString& CodGrade, const QString& CodEmpresa,
                                              const QString& CodKit);
    QList<QVariantHash> ItensComProduto(const QString& CodEmpresa, const QString& CodOrc);

private:
    TCustomConnection* conexao_;
};
