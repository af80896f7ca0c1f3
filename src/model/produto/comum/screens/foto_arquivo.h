#pragma once

#include <QByteArray>
#include <optional>

class QImage;
class QLabel;
class QWidget;

// The pictures of the catalogue (groups and products) as the dialogs load
// and show them: the bytes of a Windows bitmap or of a JPEG file, stored as
// read.
namespace fotoArquivo {

// Reads a picture in the bitmap form or, failing that, as a JPEG file.
bool Decodificar(const QByteArray& Foto, QImage& Imagem);
// Shows the picture scaled into a square of Lado pixels; an empty or
// unreadable one clears the label.
void Exibir(QLabel* Rotulo, const QByteArray& Foto, int Lado);
// Asks for a .jpg or .bmp file and reads it whole. Nothing when the user
// gives up or picks a file of another kind (he is told); the bytes, empty
// when the file cannot be read, otherwise.
std::optional<QByteArray> Escolher(QWidget* Pai);

}  // namespace fotoArquivo
