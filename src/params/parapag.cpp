/*
 * Loads the PARAPAG settings into a new model that the caller owns. The query has no filter, so
 * the settings are not kept per branch, and the row the cursor opens on is the one used. No list
 * of optional columns is involved: the select names each column, and a database lacking one of
 * them refuses the whole statement.
 */
#include "params/parapag.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TParapag> TParapagDao::Busca()
{
    TSQLQuery q(conexao_);
    // The pieces join into one line of SQL, so each must keep its comma and trailing space, and
    // the last one its space before From. Permiteparcelaspagardatasiguais comes back under the
    // alias Parcpagariguais, the name by which the result set knows it; dropping the alias would
    // change that name for the reader.
    q.SQL() << QStringLiteral("Select "
                              "Parapag.Usardtmov, "
                              "Parapag.Opentdocpagar, "
                              "Parapag.Opliqdocpagar, "
                              "Parapag.Numeroap, "
                              "Parapag.Exigeap, "
                              "Parapag.Entbcocart, "
                              "Parapag.Codcartnomi, "
                              "Parapag.Codcartfor, "
                              "Parapag.Codcartcomp, "
                              "Parapag.Codbancopad, "
                              "Parapag.Codagenpad, "
                              "Parapag.Contapad, "
                              "Parapag.Peddtentrada, "
                              "Parapag.Pedjurosmulta, "
                              "Parapag.Utdt_vencini, "
                              "Parapag.Infcentrocusto, "
                              "Parapag.Predatadolancamoviban, "
                              "Parapag.Liberadataemissao, "
                              "Parapag.Contacxjurosrel, "
                              "Parapag.Emitereciboliqind, "
                              "Parapag.Liqchgeracxunico, "
                              "Parapag.Liqloteumdoctobanco, "
                              "Parapag.Predatgerarcaixa2forma, "
                              "Parapag.Usafiliaisliqcheque, "
                              "Parapag.Manterobservacaodocto, "
                              "Parapag.Imprimirobsrecibo, "
                              "Parapag.Permiteliqdatainfemissao, "
                              "Parapag.Permiteparcelaspagardatasiguais Parcpagariguais, "
                              "Parapag.Informarhistoricoentdoc, "
                              "Parapag.Ent_doc_varias_filiais, "
                              "Parapag.Txinadimplencia, "
                              "Parapag.PermiteCntCaixaLiquidacao "
                              "From Parapag");
    q.Open();
    // An empty table gives nullptr, so the caller has to supply its own defaults.
    if (q.IsEmpty())
        return nullptr;
    auto parapag = std::make_unique<TParapag>();
    linhaParametros::LerModelo(q, parapag.get());
    return parapag;
}
