#pragma once

#include "model/produto/fornecedores/fornece.h"
#include "model/produto/fornecedores/relprfo_dao.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;

// The product and supplier codes register without its window: the product
// and its suppliers' codes, the checks of a supplier and of a supplier's
// code, the grade texts and the write of a product's rows (one
// transaction). Works on the register's connection (not owned); database
// errors reach the caller.
class TRelacaoFornecedoresBO {
public:
    using Produto = TRelprfoDao::Produto;
    using Linha = TRelprfoDao::Linha;
    using LinhaPesquisa = TRelprfoDao::LinhaPesquisa;
    using ProdutoDaReferencia = TRelprfoDao::ProdutoDaReferencia;

    explicit TRelacaoFornecedoresBO(TCustomConnection* Conexao);

    // The code of the product the text names (a code, a barcode ...), as the
    // product search of the forms finds it on that connection.
    static QString CodigoProduto(TCustomConnection* Conexao, const QString& Texto);
    std::optional<Produto> RetornaProduto(const QString& CodProd);
    // The product's grade kind; 0 for an unknown product.
    int TipoGrade(const QString& CodProd);
    // The register works by grade when the installation controls grades and
    // the product has a kind. Raises "Falha ao carregar Grade! " and the
    // cause.
    static bool ControleGrade(const std::optional<Produto>& Produto);

    bool ExisteRelacao(const QString& CodProd);
    QList<Linha> RetornaRelacoes(const QString& CodProd);
    QList<LinhaPesquisa> ListaPesquisa();
    // The supplier of that code; nullptr when there is none.
    std::unique_ptr<TFornece> Fornecedor(const QString& CodFornec);
    // The product that already has that code of the supplier (the supplier
    // completed with zeros): any product with the B2B integration, where a
    // supplier's code names one product only; else that product only.
    std::optional<ProdutoDaReferencia> ReferenciaUsada(const QString& Referencia, const QString& CodFornec,
                                                       const QString& CodProd);
    // The grade text of what was typed for the product: of the composite
    // grade for a composite kind (above 2), else of the product's grade
    // (completed with zeros); empty when there is none.
    QString TextoGrade(const QString& CodProd, int Tipo, const QString& Digitado);
    QStringList GradesAtivas(const QString& CodProd, bool Composta);
    // Replaces every row of the product, in one transaction.
    void GravaRelacoes(const QString& CodProd, const QList<TRelprfo>& Linhas);

private:
    TCustomConnection* conexao_;
    TRelprfoDao dao_;
};
