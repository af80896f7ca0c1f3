#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/produto/unidades/produnid.h"

#include <memory>

class TCustomConnection;

// Reads and writes a product's alternative units, PRODUNID, on the
// connection given (not owned), inside whatever transaction it has. Readers
// pass database errors on unchanged; a missing row is nullptr.
class TProdunidDao : public db::TDaoModelo<TProdunid> {
public:
    explicit TProdunidDao(TCustomConnection* Conexao);

    // Every row, with Filtro (when not empty) as the condition after WHERE,
    // its values bound. nullptr when none matches.
    std::unique_ptr<TColProdunid> RetornaProdunids(const TCondicaoSQL& Filtro = {});
    // The product's rows of the branch (an empty branch: the rows kept
    // without branch); nullptr when none.
    std::unique_ptr<TColProdunid> RetornaProdunidsFilial(const QString& CodProd, const QString& CodEmpresa);
    // The row of the product and unit; of that branch only when PorEmpresa,
    // else the first of any branch.
    std::unique_ptr<TProdunid> RetornaProdunid(const QString& CodProd, const QString& Unidade,
                                               const QString& CodEmpresa, bool PorEmpresa);
    // The first row of the branch with that barcode.
    std::unique_ptr<TProdunid> RetornaProdunidPorCodBarra(const QString& CodBarra, const QString& CodEmpresa);

    // The rows of these products in the branch (an empty branch: the rows
    // kept without branch), handed to Linha, a statement for every hundred
    // products.
    void PercorrerDosProdutos(const QStringList& CodProds, const QString& CodEmpresa,
                              const std::function<void(std::unique_ptr<TProdunid>)>& Linha);

    // Raises "Ocorreu um erro ao tentar inserir os dados da TProdunidDao.\r
    // Motivo: " and the reason.
    bool Inserir(const TProdunid& Produnid);
    // The rows in list order; true for an empty list.
    bool InserirLista(const TColProdunid& Lista);
    // Every row of the product, of every branch, removed (a product deleted);
    // the same failure text as Excluir.
    bool ExcluirDoProduto(const QString& CodProd);
    // Deletes the product's rows of the branch; an empty branch matches the
    // rows kept without branch. Raises "Ocorreu um erro ao tentar apagar os
    // dados da TProdunidDao.\rMotivo: " and the reason.
    bool Excluir(const QString& CodProd, const QString& CodEmpresa);
    // Deletes the one row of a unit kept before its product had a code
    // (CODPROD empty) for that unit and branch (an empty branch matches the
    // rows kept without branch). The same failure text as Excluir.
    bool ExcluirUnidadeSemProduto(const QString& Unidade, const QString& CodEmpresa);

    // The factor of the product's unit in the branch (a NULL factor reads
    // as 1) and its mark; 1 and "M" when the product has no such unit.
    double RetornaFatorConversao(const QString& CodProd, const QString& Unidade, const QString& CodEmpresa,
                                 QString& MultDivide);
    // Price Campo (PRECO, PRECO2, PRECO3 or PRECO4, any case) of the
    // product's unit in any branch; 0 when an argument is blank or there is
    // no row. Raises "Falha consultar preço da multipla unidade do produto."
    // followed by the reason, also for any other column name.
    double RetornaPrecoUnidade(const QString& CodProd, const QString& Unidade, const QString& Campo);
    // Whether the product (code zero-padded to six when shorter) has any
    // unit in any branch; false for a blank code. Raises "Falha consultar se
    // o produto utiliza múltipla unidade." followed by the reason.
    bool UtilizaMultiplaUnidade(const QString& CodProd);

    // The barcode (trimmed) of the product's first row of that unit; empty
    // without one.
    QString RetornaCodigoBarraUnidade(const QString& CodProd, const QString& Unidade);

    // The entry form's product entry (invoicing/entryform/itementry).
    // Whether the product (its code as given) has any unit row.
    bool TemUnidades(const QString& CodProd);
};
