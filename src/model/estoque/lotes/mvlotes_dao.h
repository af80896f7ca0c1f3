#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/lotes/mvlotes.h"

#include <memory>

// Reads and writes the lot movements of documents (MVLOTES) on the
// connection it is given (not owned), in whatever transaction it holds.
// Reads let database failures through; writes raise "Ocorreu um erro ao
// tentar inserir os dados da TMvlotesDao." + carriage return + "Motivo: " +
// the cause, keeping a database failure's codes.
class TMvlotesDao : public db::TDaoModelo<TMvlotes> {
public:
    explicit TMvlotesDao(TCustomConnection* Conexao);

    // The rows of the fourteen columns with the caller's clause (its WHERE
    // included). Nothing, without asking the server, for an empty clause;
    // nothing when no row comes back.
    std::unique_ptr<TColMvlotes> RetornarLista(const TCondicaoSQL& Where);
    // The movement of that branch, kind, document, product and lot, or nothing.
    std::unique_ptr<TMvlotes> RetornaMovimento(const QString& CodEmpresa, const QString& TipoMov,
                                               const QString& Documento, const QString& CodProd,
                                               const QString& CodLote);
    bool Inserir(const TMvlotes& Mvlotes);
    // The rows in order; false at the first one not written.
    bool InserirLista(const TColMvlotes& ColMvlotes);

private:
    static QString select();
};
