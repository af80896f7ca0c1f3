#pragma once

#include "core/texto/cor_vcl.h"

#include <QColor>

class QPalette;

// The stored colours (core/texto/cor_vcl.h) on the screen.
namespace corVcl {

// The value of a screen colour.
quint32 DeQColor(const QColor& Cor);
// The screen colour of a value; system colours come from the palette.
QColor ParaQColor(quint32 Cor, const QPalette& Paleta);

}  // namespace corVcl
