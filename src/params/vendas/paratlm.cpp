#include "params/vendas/paratlm.h"

#include "core/db/sql_connection.h"

TParatlmDao::TParatlmDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARATLM")) {}

std::unique_ptr<TParatlm> TParatlmDao::Busca()
{
    return Primeiro();
}

bool TParatlmDao::Grava(const TParatlm& Paratlm)
{
    try {
        return AtualizarCompleto(Paratlm) > 0;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParatlmDao"), e);
    }
}
