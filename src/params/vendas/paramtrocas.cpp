#include "params/vendas/paramtrocas.h"

#include "core/db/sql_connection.h"

TParamtrocasDao::TParamtrocasDao(TSQLConnection* Conexao) : TDaoParametros(Conexao, QStringLiteral("PARAMTROCAS")) {}

std::unique_ptr<TParamtrocas> TParamtrocasDao::Busca()
{
    return Primeiro();
}

bool TParamtrocasDao::Grava(const TParamtrocas& Paramtrocas)
{
    try {
        // Every row: the table has a single one.
        AtualizarCompleto(Paramtrocas);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TParamtrocasDao"), e);
    }
    return true;
}
