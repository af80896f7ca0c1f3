#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QString>

// The project search's statement: the branch's projects (PROJETOC) with
// their customer's and seller's names, narrowed by the filters given (an
// empty text filters nothing; the name matches whole, in any case), and
// always by the period: started on or after Inicio and ended on or before
// Fim. By project number.
TCondicaoSQL FConsultaProjetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim);
