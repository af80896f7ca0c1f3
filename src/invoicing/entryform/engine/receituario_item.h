#pragma once

#include <QString>

// A product of the document that is sold on prescription, with the number
// of the prescription given for it ("" none yet).
struct TReceituarioItem {
    QString CodProd;
    QString Descricao;
    QString NumReceituario;
};
