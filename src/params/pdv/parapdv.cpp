/*
 * Reads, inserts and rewrites PARAPDV through the inherited statements of TDaoParametros. No
 * method passes a condition, so none selects a row by key. A failed write leaves through
 * FalhaDeGravacao, which receives the verb and the DAO name for its message.
 */
#include "params/pdv/parapdv.h"

#include "core/db/sql_connection.h"

namespace {

const QString kDaoParapdv = QStringLiteral("TParapdvDao");

}  // namespace

TParapdvDao::TParapdvDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAPDV")) {}

std::unique_ptr<TParapdv> TParapdvDao::Busca()
{
    return Primeiro();
}

bool TParapdvDao::Insere(const TParapdv& Parapdv)
{
    try {
        InserirCompleto(Parapdv);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), kDaoParapdv, e);
    }
    return true;
}

bool TParapdvDao::Atualiza(const TParapdv& Parapdv)
{
    try {
        // Every row: the table has a single one, and a save rewrites it.
        AtualizarCompleto(Parapdv);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), kDaoParapdv, e);
    }
    return true;
}
