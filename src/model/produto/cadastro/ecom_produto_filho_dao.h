#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/ecom_produto_filho.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class TCustomConnection;

// The online store's products and SKUs of a product (ECOM_PRODUTO_FILHO),
// its one writer, on the connection given (not owned), in whatever
// transaction the connection holds: the caller starts and ends it. Every
// value is bound, the branches of the store's branch list included.
// Database errors reach the caller with their codes.
class TEcom_produto_filhoDao : public db::TDaoModelo<TRegistroEcom_produto_filho> {
public:
    explicit TEcom_produto_filhoDao(TCustomConnection* Conexao);

    // The rows the product gives the store, derived from its grid kind, its
    // grids and subgrids, the parent row (write it first, in the same
    // transaction) and its stock in the store's branches; nothing is
    // written. ORDEM, SKUATIVA and the descriptions the user edits are left
    // for the caller to complete.
    //  - no grid or a common grid: a row per grid of its stock rows in those
    //    branches, a store product of its own when the grid stands for the
    //    colour (or there is no grid), a SKU of the product when it stands
    //    for the size;
    //  - a special grid: one store product with the product's whole stock,
    //    when it has stock rows there;
    //  - a composite grid: a SKU for every colour and size pair of the
    //    subgrids its grids use, registered or not, each with the stock of
    //    its composite grid where that grid is active.
    // A product without a parent row is derived as the store's view first
    // shows it: colour in division 2, a common grid as the colour. Without
    // branches in the list no stock counts: the rows are those of the
    // product's stock rows in any branch, each with stock 0.
    std::unique_ptr<TColEcom_produto_filho> ListaSKU(const QString& CodProd);

    // The first row of that store product and SKU code in ORDEM order, or
    // a new empty record (never nullptr).
    std::unique_ptr<TRegistroEcom_produto_filho> Retornar(const QString& Codprod_ecom, const QString& Cod_sku);
    // A new row of the record; true. Raises "Ocorreu um erro ao tentar
    // inserir os dados da TEcom_produto_filhoDao." with both codes and the
    // cause.
    bool Inserir(const TRegistroEcom_produto_filho& Registro);
    // Inserir of each record in list order, stopping at the first that
    // does not succeed; whether all did.
    bool InserirLista(const TColEcom_produto_filho& Lista);
    // Deletes every row of the product; true. Raises "Ocorreu um erro ao
    // tentar excluir os dados da TEcom_produto_filhoDao." with the code and
    // the cause.
    bool ExcluirProduto(const QString& Codprod_kxe);
    // The product's rows become the list's.
    bool SubstituirLista(const QString& Codprod_kxe, const TColEcom_produto_filho& Lista);

    // Deletes the product's inactive variants (SKUATIVA 0); the rows deleted.
    int ExcluiSkusInativos(const QString& CodProd);

    // The available stock of the product's grid in the store's branches,
    // counting only the stock rows whose grid is active for the product; 0
    // without rows or without branches.
    static int RetornaEstoqueGrade(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade);
    // The branches of ECOM_LISTAFILIAIS's first row, each entry trimmed and
    // joined again by commas; empty without a row.
    static QString RetornaListaFiliais(TCustomConnection* Conexao);

private:
    // The branch codes of the list, plain or quoted, without empty entries.
    static QStringList filiaisDaLista(const QString& Lista);
    // The available stock (before truncation) of each grid of the product in
    // those branches, of the grids active for it; only CodGrade's when one
    // is given.
    static QHash<QString, double> estoquesGradesAtivas(TCustomConnection* Conexao, const QString& CodProd,
                                                       const QStringList& Filiais,
                                                       const QString* CodGrade = nullptr);

    void listaGradeComum(const QString& CodProd, const QStringList& Filiais, int Equivalencia,
                         TColEcom_produto_filho& Lista);
    void listaGradeEspecial(const QString& CodProd, const QStringList& Filiais, TColEcom_produto_filho& Lista);
    void listaGradeComposta(const QString& CodProd, const QStringList& Filiais, int DivisaoCor,
                            TColEcom_produto_filho& Lista);
};
