#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"

#include <memory>

// The lots of exchanged items (Troca_Item_Complemento_Lote), in the
// caller's transaction. Lists read belong to the caller, nullptr when no
// row matches. An insert that fails is raised as "Ocorreu um erro ao tentar
// inserir os dados da TTroca_item_complemento_loteDao." + carriage return +
// "Motivo: " + the cause; reads let failures through.
class TTroca_item_complemento_loteDao : public db::TDaoModelo<TTroca_item_complemento_lote> {
public:
    explicit TTroca_item_complemento_loteDao(TCustomConnection* Conexao);

    // Every column of the lot table, with Filtro (a join of the program's
    // own and a WHERE with bound values) after the select text.
    std::unique_ptr<TColTroca_item_complemento_lote> RetornaLotes(const TCondicaoSQL& Filtro = {});
    // The lots of one exchanged item; nullptr without asking when the
    // exchange is blank or the item is 0.
    std::unique_ptr<TColTroca_item_complemento_lote> RetornaLotesItem(const QString& Idtroca, int Iditemtroca);
    bool Insere(const TTroca_item_complemento_lote& Lote);
    bool InsereLotes(const TColTroca_item_complemento_lote& Lista);
};

// The serial numbers of exchanged items (Troca_Item_Complemento_Serie), as
// the lots above.
class TTroca_item_complemento_serieDao : public db::TDaoModelo<TTroca_item_complemento_serie> {
public:
    explicit TTroca_item_complemento_serieDao(TCustomConnection* Conexao);

    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeries(const TCondicaoSQL& Filtro = {});
    // The serials of one exchanged item, asked whatever the arguments.
    std::unique_ptr<TColTroca_item_complemento_serie> RetornaSeriesItem(const QString& Idtroca, int Iditemtroca);
    bool Insere(const TTroca_item_complemento_serie& Serie);
    bool InsereSeries(const TColTroca_item_complemento_serie& Lista);
};
