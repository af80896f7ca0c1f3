#pragma once

#include <QString>

// One serial chosen for the item being typed (the item's serial selection):
// the number, the warranty date as typed ("" none), the item it was chosen
// for and, for an imported item, the item id of its origin.
struct TSerialSelecionado {
    QString serial;
    QString garantia;
    int idItem = 0;
    int IdItemImportado = 0;
};
