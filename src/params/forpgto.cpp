/*
 * Looks up one payment form by its code and copies the eight selected columns into a new model
 * owned by the caller.
 */
#include "params/forpgto.h"

#include "core/db/objeto_rtti.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TForpgto> TForpgtoDao::Busca(const QString& CodForma)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Forpgto.Codforma, Forpgto.Descforma, Forpgto.Origdest, Forpgto.Tipolanpag, "
                              "Forpgto.Tipolanrec, Forpgto.Contacxarec, Forpgto.Contacxapag, Forpgto.Tipopagto")
            << QStringLiteral("From Forpgto")
            << QStringLiteral("Where 1=1")
            << QStringLiteral("And CODFORMA = :CODFORMA");
    q.ParamByName(QStringLiteral("CODFORMA")).SetAsString(CodForma);
    q.Open();
    // An unknown code gives nullptr, which TPararecDao::Busca then stores as no payment form.
    if (q.IsEmpty())
        return nullptr;
    auto forma = std::make_unique<TForpgto>();
    linhaParametros::LerModelo(q, forma.get());
    // Closed only after LerModelo has read the current row.
    q.Close();
    return forma;
}
