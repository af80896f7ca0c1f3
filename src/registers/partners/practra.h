#pragma once

#include <QString>

// One row of PRACTRA: a sales territory and one city it covers. The
// description is the same on every row of the territory.
struct TPractra {
    QString CodPraca;
    QString Descricao;
    QString CodCidade;
};
