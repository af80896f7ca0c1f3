#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TSQLConnection;

// Deletes an item of an old-style quote (its row, its promotion row and its
// kit components) once a pre-sale replaced the quote. Each operation is one
// DELETE; true when it deleted at least one row. A failure raises "Ocorreu
// um erro ao tentar apagar os dados da TOrcitemDaoImpl.\rMotivo: " and the
// driver's message.
class TOrcitemDaoImpl {
public:
    explicit TOrcitemDaoImpl(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool ExcluirOrcitem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                        const QString& Codgrade);
    bool ExcluirOrcitempromocao(const QString& Codempresa, const QString& Codorc, const QString& Codprod);
    bool ExcluirOrcitenskit(const QString& Codempresa, const QString& Codorc, const QString& Codprod);
    // The quote import's reads of the quote's items, each row by its column
    // names in upper case (an absent row reads empty).
    // TOTALITENS: how many items the quote has.
    QVariantHash TotalItens(const QString& Codempresa, const QString& Codorc);
    // CODPROD of the first loose item (a code not starting with a digit).
    QVariantHash PrimeiroItemAvulso(const QString& Codempresa, const QString& Codorc);
    // Every column of the quote's items.
    QList<QVariantHash> Itens(const QString& Codempresa, const QString& Codorc);
    // CODEMPRESA, CODORC, CODKIT, CODPROD and QUANTIDADE of the components of
    // the quote's kits (ORCITENSKIT), by product.
    QList<QVariantHash> ComponentesDosKits(const QString& Codempresa, const QString& Codorc);
    // CODPROD and CODGRADE of the quote's items, by product.
    QList<QVariantHash> ProdutosEGrades(const QString& Codempresa, const QString& Codorc);
    // QUANTIDADE of the quote's item of the product and grade (0 when NULL).
    QVariantHash QuantidadeDoItem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                                  const QString& Codgrade);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // CODPROD, QUANTIDADE and PRECOUNIT of the components chosen for one kit
    // of the quote (ORCITENSKIT), in the server's order.
    QList<QVariantHash> ComponentesDoKit(const QString& Codempresa, const QString& Codorc, const QString& Codkit);
    // The quote's items at their prices (unit price times quantity); 0
    // without items.
    double ValorTotalItens(const QString& Codempresa, const QString& Codorc);

private:
    bool excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                 const QString* Codgrade);

    TSQLConnection* conexao_;
};
