/*
 * Encodes the picture through a buffer that writes straight into the returned array, so no file is
 * needed.
 */
#include "support/imagens_teste.h"

#include <QBuffer>
#include <QImage>

QByteArray imagemDeTeste(const QColor& Cor, const char* Formato)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Cor);
    QByteArray dados;
    QBuffer buffer(&dados);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, Formato);
    return dados;
}
