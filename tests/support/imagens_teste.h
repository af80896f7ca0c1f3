#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

class QLabel;

// A 16 x 16 picture of one colour saved in the format ("JPEG", "BMP").
QByteArray imagemDeTeste(const QColor& Cor, const char* Formato);

// The colour a label shows, roughly (JPEG moves the exact values):
// "vermelho", "verde", "azul", "nada" without a picture, else its name.
QString corExibida(const QLabel& Rotulo);
