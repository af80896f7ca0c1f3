#pragma once

#include "finance/history/consultas_inc_cr.h"
#include "sales/prints/paginas_desenhadas.h"

#include <QList>

// The receipt of a customer credit: one A4 page per credit with the
// customer, the date, the value and the document, and the user who entered
// it with the date and time of the entry.
namespace comprovanteCredito {

// Usuario of the receipt: the user, " - " and the entry's date and time.
QString Usuario(const TConsultasIncCr::TLinhaComprovante& Linha);
paginasDesenhadas::Paginas Paginas(const QList<TConsultasIncCr::TLinhaComprovante>& Linhas);

}  // namespace comprovanteCredito
