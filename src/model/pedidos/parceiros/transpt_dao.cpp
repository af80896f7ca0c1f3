/*
 * Reads one carrier from TRANSPT by its code through the generic DAO, which gets CODTRANSPT as the
 * key column.
 */
#include "model/pedidos/parceiros/transpt_dao.h"

TTransptDao::TTransptDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TRANSPT"), {QStringLiteral("CODTRANSPT")})
{
}

std::unique_ptr<TTranspt> TTransptDao::RetornaTransportadora(const QString& Codtranspt)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODTRANSPT = :CODTRANSPT"),
                                 {{QStringLiteral("CODTRANSPT"), Codtranspt}}));
}
