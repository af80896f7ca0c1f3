/*
 * Reads the list of unit codes and inserts, changes or deletes single rows of UNIDADES; the change
 * and the delete find their row by the old code given as UnidadeAntiga.
 */
#include "model/produto/unidades/unidades_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The writes of the units register.

QStringList TUnidadesDao::Unidades()
{
    QStringList r;
    for (const QVariant& v :
         db::ValoresColuna(Conexao(), QStringLiteral("SELECT UNIDADE FROM UNIDADES ORDER BY UNIDADE")))
        r << v.toString().trimmed();
    return r;
}

void TUnidadesDao::Inserir(const TUnidades& Unidade)
{
    // The cast only drops the const: the insert works on the caller's own object, not on a copy.
    InserirModelo(const_cast<TUnidades*>(&Unidade));
}

int TUnidadesDao::Alterar(const TUnidades& Unidade, const QString& UnidadeAntiga)
{
    return AtualizarModelo(&Unidade, TCondicaoSQL(QStringLiteral("UNIDADE = :OLD_UNIDADE"),
                                                  {{QStringLiteral("OLD_UNIDADE"), UnidadeAntiga}}));
}

int TUnidadesDao::Excluir(const QString& UnidadeAntiga)
{
    TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM UNIDADES WHERE UNIDADE = :OLD_UNIDADE"),
                            {QString(), {{QStringLiteral("OLD_UNIDADE"), UnidadeAntiga}}});
    q.ExecSQL();
    // Zero tells the caller that no row had that code.
    return q.RowsAffected();
}
