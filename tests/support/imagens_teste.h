#pragma once

#include <QByteArray>
#include <QColor>

// A 16 x 16 picture of one colour saved in the format ("JPEG", "BMP").
QByteArray imagemDeTeste(const QColor& Cor, const char* Formato);
