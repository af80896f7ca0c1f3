/*
 * Loads the Tipodoctocontasreceberdav row of a branch into a new model, or gives nullptr when
 * there is none.
 */
#include "params/tipodoctocontasreceberdav.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TTipodoctocontasreceberdav>
TTipodoctocontasreceberdavDao::BuscaPorEmpresa(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT * FROM Tipodoctocontasreceberdav WHERE CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto modelo = std::make_unique<TTipodoctocontasreceberdav>();
    // Fills the model from the current row only; further rows of the branch would be ignored.
    linhaParametros::LerModelo(q, modelo.get());
    return modelo;
}
