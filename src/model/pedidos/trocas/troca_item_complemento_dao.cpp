/*
 * Reads and writes the lots and serials recorded for exchange items, with one DAO for each table
 * and the same pattern in both. Each reader by item builds a condition and hands it to the general
 * reader, which appends it to a fixed SELECT. Each list insert goes through the single insert,
 * where a database failure becomes the common write error.
 */
#include "model/pedidos/trocas/troca_item_complemento_dao.h"

#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

namespace {

// Starts with a space and its own WHERE because it is appended to a finished FROM clause. The
// columns carry the table name, and one arg call fills both marks.
TCondicaoSQL condicaoItemTroca(const QString& Tabela, const QString& Idtroca, int Iditemtroca)
{
    return TCondicaoSQL(QStringLiteral(" WHERE %1.IDTROCA = :IDTROCA AND %1.IDITEMTROCA = :IDITEMTROCA").arg(Tabela),
                        {{QStringLiteral("IDTROCA"), Idtroca}, {QStringLiteral("IDITEMTROCA"), Iditemtroca}});
}

}  // namespace

TTroca_item_complemento_loteDao::TTroca_item_complemento_loteDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_ITEM_COMPLEMENTO_LOTE"),
                 {QStringLiteral("IDTROCA"), QStringLiteral("IDITEMTROCA"), QStringLiteral("CODLOTE")})
{
}

// Filtro must hold a whole clause, either a WHERE or a join followed by one, and its values are
// bound from the same object. Selecting only this table's columns keeps those of a joined table,
// such as a second IDTROCA, out of the rows. No match gives nullptr.
std::unique_ptr<TColTroca_item_complemento_lote> TTroca_item_complemento_loteDao::RetornaLotes(
    const TCondicaoSQL& Filtro)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT TROCA_ITEM_COMPLEMENTO_LOTE.* FROM TROCA_ITEM_COMPLEMENTO_LOTE ") + Filtro.Texto, Filtro);
    auto lista = std::make_unique<TColTroca_item_complemento_lote>();
    Acrescentar(*lista, q);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColTroca_item_complemento_lote> TTroca_item_complemento_loteDao::RetornaLotesItem(
    const QString& Idtroca, int Iditemtroca)
{
    // A blank exchange number or item 0 cannot name a recorded item, so the query is spared and
    // the answer is the same nullptr as for an item without lots.
    if (Idtroca.trimmed().isEmpty() || Iditemtroca == 0)
        return nullptr;
    return RetornaLotes(condicaoItemTroca(QStringLiteral("TROCA_ITEM_COMPLEMENTO_LOTE"), Idtroca, Iditemtroca));
}

bool TTroca_item_complemento_loteDao::Insere(const TTroca_item_complemento_lote& Lote)
{
    try {
        InserirModelo(const_cast<TTroca_item_complemento_lote*>(&Lote));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTroca_item_complemento_loteDao", e);
    }
    return true;
}

// True for an empty list. A failing lot leaves by the exception raised in Insere, and the lots
// written before it are not removed here; undoing them is up to the caller's transaction.
bool TTroca_item_complemento_loteDao::InsereLotes(const TColTroca_item_complemento_lote& Lista)
{
    for (const auto* lote : Lista.Itens())
        if (!Insere(*lote))
            return false;
    return true;
}

TTroca_item_complemento_serieDao::TTroca_item_complemento_serieDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_ITEM_COMPLEMENTO_SERIE"),
                 {QStringLiteral("IDTROCA"), QStringLiteral("IDITEMTROCA"), QStringLiteral("CODSERIE")})
{
}

// Takes the same kind of filter as RetornaLotes, but its columns must refer to the serial table.
std::unique_ptr<TColTroca_item_complemento_serie> TTroca_item_complemento_serieDao::RetornaSeries(
    const TCondicaoSQL& Filtro)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT TROCA_ITEM_COMPLEMENTO_SERIE.* FROM TROCA_ITEM_COMPLEMENTO_SERIE ") + Filtro.Texto,
        Filtro);
    auto lista = std::make_unique<TColTroca_item_complemento_serie>();
    Acrescentar(*lista, q);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Has no check of the keys, unlike the lot reader: a blank exchange number or item 0 still runs
// the query, and nullptr comes back only if no row matches.
std::unique_ptr<TColTroca_item_complemento_serie> TTroca_item_complemento_serieDao::RetornaSeriesItem(
    const QString& Idtroca, int Iditemtroca)
{
    return RetornaSeries(condicaoItemTroca(QStringLiteral("TROCA_ITEM_COMPLEMENTO_SERIE"), Idtroca, Iditemtroca));
}

bool TTroca_item_complemento_serieDao::Insere(const TTroca_item_complemento_serie& Serie)
{
    try {
        InserirModelo(const_cast<TTroca_item_complemento_serie*>(&Serie));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TTroca_item_complemento_serieDao", e);
    }
    return true;
}

// Stops at the first serial that fails, with the earlier ones already written; an empty list
// counts as success.
bool TTroca_item_complemento_serieDao::InsereSeries(const TColTroca_item_complemento_serie& Lista)
{
    for (const auto* serie : Lista.Itens())
        if (!Insere(*serie))
            return false;
    return true;
}
