/*
 * Keeps the consignment movements and works out what is left of a consignment from them. A caller
 * draws a number with ProximoId and hands it to Insere, and Exclui later takes that same number.
 * Saldo adds up the rows at each call, so an insert or delete on the connection shows in the next
 * balance with no stored total to update.
 */
#include "model/estoque/movimento/mvconsignacao_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

int TMvconsignacaoDao::ProximoId()
{
    // RDB$DATABASE holds one row, so each call moves the generator on once. Firebird does not give
    // the number back on a rollback, so gaps in the numbering are normal.
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT GEN_ID(GEN_IDMVCONSIGNACAO, 1) FROM RDB$DATABASE")).toInt();
}

void TMvconsignacaoDao::Insere(int IdMvConsignacao, int IdConsignacao, const QString& TipoMov,
                               const QDateTime& DataMovimento, double Quantidade, const QString& CodigoAgente,
                               const QString& TipoAgente, const QString& Documento)
{
    // Quantidade is stored as given; Saldo decides from TipoMov whether it adds or subtracts.
    db::ExecutarSql(conexao_,
                    QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, DATAMOVIMENTO, "
                                   "QUANTIDADE, CODIGOAGENTE, TIPOAGENTE, DOCUMENTO) VALUES (:I, :C, :T, :DT, :Q, :A, :TA, "
                                   ":D)"),
                    {{QStringLiteral("I"), IdMvConsignacao},
                     {QStringLiteral("C"), IdConsignacao},
                     {QStringLiteral("T"), TipoMov},
                     {QStringLiteral("DT"), DataMovimento},
                     {QStringLiteral("Q"), Quantidade},
                     {QStringLiteral("A"), CodigoAgente},
                     {QStringLiteral("TA"), TipoAgente},
                     {QStringLiteral("D"), Documento}});
}

double TMvconsignacaoDao::Saldo(int IdConsignacao)
{
    // With 10 under '01', 5 under '05' and 4 under another kind the result is 10 + 5 - 4 = 11. SUM
    // over no rows is NULL, which ends up as 0.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SUM(CASE WHEN M.TIPOMOV IN ('01', '05') THEN M.QUANTIDADE ELSE "
                                            "-M.QUANTIDADE END) FROM MVCONSIGNACAO M WHERE M.IDCONSIGNACAO = :I"),
                             {{QStringLiteral("I"), IdConsignacao}})
        .toDouble();
}

void TMvconsignacaoDao::Exclui(int IdMvConsignacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM MVCONSIGNACAO WHERE IDMVCONSIGNACAO = :I"),
                    {{QStringLiteral("I"), IdMvConsignacao}});
}
