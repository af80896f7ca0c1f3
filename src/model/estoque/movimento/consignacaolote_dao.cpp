#include "model/estoque/movimento/consignacaolote_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

void TConsignacaoloteDao::Insere(int IdConsignacao, const QString& CodLote, double Quantidade)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO CONSIGNACAOLOTE (IDCONSIGNACAOLOTE, IDCONSIGNACAO, CODLOTE, QUANTIDADE) "
                                   "VALUES (GEN_ID(GEN_IDCONSIGNACAOLOTE, 1), :C, :L, :Q)"),
                    {{QStringLiteral("C"), IdConsignacao}, {QStringLiteral("L"), CodLote}, {QStringLiteral("Q"), Quantidade}});
}

void TMvconsignacaoloteDao::Insere(int IdMvConsignacao, const QString& CodLote, double Quantidade)
{
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO MVCONSIGNACAOLOTE (IDMVCONSIGNACAOLOTE, IDMVCONSIGNACAO, CODLOTE, "
                                   "QUANTIDADE) VALUES (GEN_ID(GEN_IDMVCONSIGNACAOLOTE, 1), :M, :L, :Q)"),
                    {{QStringLiteral("M"), IdMvConsignacao}, {QStringLiteral("L"), CodLote}, {QStringLiteral("Q"), Quantidade}});
}
