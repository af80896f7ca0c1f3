#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

// The read of the customer history's "Cartão/Convênio" page: the
// customer's orders charged to a card or an agreement, newest first.
class TConsultasHistoricoCartao {
public:
    // Filial: the branch the page is restricted to; empty for every branch.
    static TCondicaoSQL ConsultaCartaoConvenio(const QString& CodCliente, const QString& Filial);
};
