#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/notas/entrada/nfentri.h"

#include <memory>

// The items of received invoices (NFENTRI), read only, in the caller's
// transaction on the connection given (not owned). A row's columns that
// the record does not know are ignored; NULL columns keep the record's
// defaults. Readers answer nullptr when no row matches (lists too).
// A database error reaches the caller with the generic DAO's wording
// ("Não foi possível retornar o registro da tabela NFENTRI. " and the
// server's text; "os registros" for a list), keeping its codes.
class TNfentriDao : public db::TDaoModelo<TNfentri> {
public:
    explicit TNfentriDao(TCustomConnection* Conexao);

    // The items the condition selects (it may begin with WHERE and end with
    // its own ORDER BY), each with its product.
    std::unique_ptr<TColNfentri> RetornaItens(const TCondicaoSQL& Where);
    TNfentri* ItemDaLista(const TColNfentri& Lista, int Indice) const { return Lista.GetItem(Indice); }
    // The item of that whole key; its product only with CarregaProduto.
    std::unique_ptr<TNfentri> RetornaItem(const QString& CodEmpresa, const QString& NumeroNF,
                                          const QString& CodFornec, const QString& CodProd,
                                          const QString& CodGrade, int Id_Item, bool CarregaProduto);
    // The first item the condition selects (with or without a leading
    // WHERE), with its product.
    std::unique_ptr<TNfentri> RetornaItemPorFiltro(const TCondicaoSQL& Where);
    // With Carregar, the item's product by its code (nullptr when there is
    // no such product); otherwise nothing.
    void CarregaProduto(TNfentri& Item, bool Carregar);
    // The sum of QTDUNIDSAIDA of the product and grade in that received
    // invoice of the branch; 0 without items.
    double RetornaQuantidadeSaida(const QString& CodEmpresa, const QString& NumeroNF, const QString& CodProd,
                                  const QString& CodGrade);

private:
    std::unique_ptr<TNfentri> primeiro(const QString& Texto, const TCondicaoSQL& Onde);
};
