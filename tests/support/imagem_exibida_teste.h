#pragma once

#include <QString>

class QLabel;

// The colour a label shows, roughly (JPEG moves the exact values):
// "vermelho", "verde", "azul", "nada" without a picture, else its name.
QString corExibida(const QLabel& Rotulo);
