#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/series/mvusoserial.h"

#include <memory>

// Reads and writes the serial usages of documents (MVUSOSERIAL) on the
// connection it is given (not owned), in whatever transaction it holds.
// Reads let database failures through; writes raise "Ocorreu um erro ao
// tentar inserir (apagar) os dados da TMvusoserialDao." + carriage return +
// "Motivo: " + the cause, keeping a database failure's codes.
class TMvusoserialDao : public db::TDaoModelo<TMvusoserial> {
public:
    explicit TMvusoserialDao(TCustomConnection* Conexao);

    // " Select * From Mvusoserial " followed, on a new line, by the caller's
    // clause (its WHERE included) when it is not blank; every row when it
    // is. Nothing when no row comes back.
    std::unique_ptr<TColMvusoserial> RetornarLista(const TCondicaoSQL& Where = {});
    // True when the row was written.
    bool Inserir(const TMvusoserial& Mvusoserial);
    // Deletes the row with the object's seven values.
    bool Excluir(const TMvusoserial& Mvusoserial);
    // Deletes the row with those seven values; false when there was none.
    bool ExcluirPorChave(const QString& CodEmpresa, const QString& CodDocto, int Id_Item, const QString& NumSerie,
                         const QString& CodProd, const QString& CodCliente, const QString& TipoDocto);
    // Deletes every row of the document and product; false when there was
    // none.
    bool ExcluirDocumento(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                          const QString& CodCliente, const QString& CodProd);

    // The entry form's item save (invoicing/entryform/itementry).
    // Deletes the usages of the document's item of that product and
    // customer; database failures pass unchanged.
    void ExcluiUsosDoItem(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                          const QString& CodCliente, const QString& CodProd, int IdItem);

    // The invoice entry form's item rules (invoicing/entryform/items).
    // The serial's usage row by the document's item, unless it is there
    // already; failures pass unchanged.
    void InsereUsoSeAusente(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                            const QString& CodCliente, const QString& CodProd, const QString& NumSerie, int IdItem);
    // Deletes the usage rows of the product by the customer's document, of
    // the item only when IdItem is above 0; failures pass unchanged.
    void ExcluiUsosDoProduto(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                             const QString& CodCliente, const QString& CodProd, int IdItem);
};
