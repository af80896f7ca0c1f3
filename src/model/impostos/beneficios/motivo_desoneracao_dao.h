#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/beneficios/motivo_desoneracao.h"

#include <QString>
#include <memory>

class TCustomConnection;

// Reads the relief motives, MOTIVO_DESONERACAO, on the connection given (not
// owned); the program never writes them (a new database gets them with its
// seed rows). Database errors reach the caller unchanged.
class TMotivoDesoneracaoDAO : public db::TDaoModelo<TMotivoDesoneracao> {
public:
    explicit TMotivoDesoneracaoDAO(TCustomConnection* Conexao);

    // The motives that meet the condition (none: every motive), in the
    // server's order; nullptr when none does. A condition may or may not
    // begin with WHERE.
    std::unique_ptr<TColMotivoDesoneracao> RetornaMotivos(const TCondicaoSQL& Filtro = {});
    // The distinct CST lists of the motives joined with ",", in the order
    // the server groups them; empty when there is no motive.
    QString RetornaCodigosTributarios();
};
