#pragma once

#include <QString>

class TParametrosBO;

// The branch the history pages that follow the branch rule are restricted
// to: the logged branch, unless PARACAD.AbrirComboFiliais is "S", when they
// show every branch (an empty answer). Read again each time a page loads.
QString filialFiltroHistorico(TParametrosBO& Parametros);
// The same on the shared parameters of the program's connection.
QString filialFiltroHistorico();
