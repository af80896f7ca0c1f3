/*
 * Answers two questions about CTPERMU rows, the total used by an order and whether a row matches
 * the values given, reading only and on the connection the object holds.
 */
#include "model/estoque/series/ctpermu_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

#include <QStringList>

double TCtpermuDao::ValorUsadoDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    // With no matching row SUM still returns one row, holding NULL, so the field can be read
    // without testing Eof.
    q.SQL() << QStringLiteral(
        "SELECT SUM(VALORUSADO) AS VALOR FROM CTPERMU WHERE CODEMPRESA = :CODEMPRESA "
        "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsFloat();
}

// The invoice entry form's item rules (invoicing/entryform/items).
bool TCtpermuDao::ExistePermuta(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProdNovo)
{
    QStringList condicoes;
    db::ValoresSql valores;
    const QList<QPair<const char*, QString>> campos = {
        {"CODEMPRESA", CodEmpresa}, {"TIPOPEDIDO", TipoPedido}, {"CODPEDIDO", CodPedido}, {"CODPRODNOVO", CodProdNovo}};
    for (const auto& [coluna, valor] : campos) {
        // An empty value adds no condition; one made only of spaces still does.
        if (valor.isEmpty())
            continue;
        // The name is taken from the size before the append, so condition and value share it and
        // numbering has no gaps: with TipoPedido empty, CODEMPRESA is P0, CODPEDIDO P1 and
        // CODPRODNOVO P2.
        const QString nome = QStringLiteral("P%1").arg(valores.size());
        condicoes << QString::fromLatin1(coluna) + QStringLiteral(" = :") + nome;
        valores.append({nome, valor});
    }
    QString sql = QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM CTPERMU");
    // When all four values are empty there is no WHERE, and any row in the table answers true.
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return db::ExisteLinha(conexao_, sql, valores);
}
