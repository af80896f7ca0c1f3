/*
 * Builds the SELECT and UPDATE texts for PARAFAT and reads or updates the row through the
 * inherited methods. The UPDATE is generated from the mapping of TParafat, so it follows the
 * class.
 */
#include "params/parafat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TParafatDao::TParafatDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAFAT")) {}

QString TParafatDao::SqlBusca()
{
    return QStringLiteral("Select * From Parafat ");
}

QString TParafatDao::SqlGrava()
{
    return parametros::TextoAtualizacao(db::TMapeamento::De(TParafat::staticMetaObject), QStringLiteral("PARAFAT"),
                                        {});
}

std::unique_ptr<TParafat> TParafatDao::Busca()
{
    return Primeiro();
}

bool TParafatDao::Grava(const TParafat& Parafat)
{
    try {
        return AtualizarCompleto(Parafat) > 0;
    } catch (const std::exception& e) {
        // No return follows, so FalhaDeGravacao must leave by throwing.
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParafatDao"), e);
    }
}

void TParafatDao::DesabilitaIcmsBaseReduzida()
{
    Consulta(QStringLiteral("UPDATE PARAFAT SET ICMSBASEREDUZIDA = 'N'")).ExecSQL();
}
