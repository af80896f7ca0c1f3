#pragma once

#include "sales/prints/paginas_desenhadas.h"

#include <QDateTime>
#include <QString>

class TListaCFPS;

// The printed listing of the service fiscal codes, on A4 portrait pages:
// each page headed by the date and time, "Relatório de CFPS", its page
// number, the company name, the system title, the column titles and a
// dashed rule; one line per code, in list order.
class TFormListaCFPS {
public:
    // The listing shown in the print preview, with the logged company's
    // name, the system title and the clock's time.
    static void Imprimir(const TListaCFPS& Lista);

    // The pages of the listing.
    static paginasDesenhadas::Paginas Paginas(const TListaCFPS& Lista, const QString& Empresa,
                                              const QString& TituloSistema, const QDateTime& Momento);
    // Detail lines a page holds.
    static constexpr int kLinhasPorPagina = 48;
};
