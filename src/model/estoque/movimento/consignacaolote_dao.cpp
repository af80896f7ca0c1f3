/*
 * Writes, reads and deletes the lot rows of consignments and of consignment movements through
 * parameterised SQL on the caller's connection. The two classes mirror each other over separate
 * tables and keep no state beyond the connection pointer. No method here commits or rolls back;
 * that is left to whoever holds the transaction.
 */
#include "model/estoque/movimento/consignacaolote_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

void TConsignacaoloteDao::Insere(int IdConsignacao, const QString& CodLote, double Quantidade)
{
    // The row number is drawn inside the INSERT and not handed back, so later access goes by the
    // consignment's number.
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

// The invoice entry form's item rules (invoicing/entryform/items).
QList<QPair<QString, double>> TConsignacaoloteDao::LotesDaConsignacao(int IdConsignacao)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODLOTE, QUANTIDADE FROM CONSIGNACAOLOTE WHERE IDCONSIGNACAO = :C");
    q.ParamByName(QStringLiteral("C")).Value = QVariant(IdConsignacao);
    QList<QPair<QString, double>> lotes;
    // A consignment without lots never enters the loop and gives an empty list.
    for (q.Open(); !q.Eof(); q.Next())
        lotes.append({q.FieldByName(QStringLiteral("CODLOTE")).Value().toString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).Value().toDouble()});
    q.Close();
    return lotes;
}

// Goes by the parent number, so all the lots of the consignment are removed by one statement.
void TConsignacaoloteDao::ExcluiDaConsignacao(int IdConsignacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM CONSIGNACAOLOTE WHERE IDCONSIGNACAO = :I"),
                    {{QStringLiteral("I"), IdConsignacao}});
}

void TMvconsignacaoloteDao::ExcluiDoMovimento(int IdMvConsignacao)
{
    db::ExecutarSql(conexao_, QStringLiteral("DELETE FROM MVCONSIGNACAOLOTE WHERE IDMVCONSIGNACAO = :I"),
                    {{QStringLiteral("I"), IdMvConsignacao}});
}
