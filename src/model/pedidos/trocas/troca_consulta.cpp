/*
 * Sends each statement through one shared step that sets its text and binds its values. Percorrer
 * walks the rows, Existe and Valor use it but stop at the first row, and Executar runs writes.
 */
#include "model/pedidos/trocas/troca_consulta.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

namespace trocas {

namespace {

// The text goes in first, because the parameters are then looked up by the names it contains.
void prepararConsulta(TSQLQuery& Q, const TCondicaoSQL& C)
{
    Q.SQL() << C.Texto;
    for (const auto& [nome, valor] : C.Parametros)
        Q.ParamByName(nome).Value = valor;
}

}  // namespace

// The loop itself moves the cursor, so Linha must only read the current row and never advance the
// query.
void Percorrer(TSQLConnection* Conexao, const TCondicaoSQL& Consulta, const std::function<bool(TSQLQuery&)>& Linha)
{
    TSQLQuery q(Conexao);
    prepararConsulta(q, Consulta);
    for (q.Open(); !q.Eof(); q.Next())
        if (!Linha(q))
            break;
    q.Close();
}

bool Existe(TSQLConnection* Conexao, const TCondicaoSQL& Consulta)
{
    bool existe = false;
    Percorrer(Conexao, Consulta, [&](TSQLQuery&) {
        existe = true;
        // Answering false stops the walk, so at most one row is visited.
        return false;
    });
    return existe;
}

QVariant Valor(TSQLConnection* Conexao, const TCondicaoSQL& Consulta)
{
    QVariant valor;
    Percorrer(Conexao, Consulta, [&](TSQLQuery& Q) {
        valor = Q.Fields(0).AsVariant();
        return false;
    });
    return valor;
}

int Executar(TSQLConnection* Conexao, const TCondicaoSQL& Comando)
{
    TSQLQuery q(Conexao);
    prepararConsulta(q, Comando);
    q.ExecSQL();
    return q.RowsAffected();
}

}  // namespace trocas
