/*
 * Judges the label by its picture's centre pixel: one channel above 200 with the others below 60
 * names a colour, so (254, 0, 1) is "vermelho"; anything else gives "#rrggbb".
 */
#include "support/imagem_exibida_teste.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

QString corExibida(const QLabel& Rotulo)
{
    // Tested first, since an empty picture has no centre pixel to read.
    if (Rotulo.pixmap().isNull())
        return QStringLiteral("nada");
    const QImage img = Rotulo.pixmap().toImage();
    const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
    if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
        return QStringLiteral("vermelho");
    if (c.green() > 200 && c.red() < 60 && c.blue() < 60)
        return QStringLiteral("verde");
    if (c.blue() > 200 && c.red() < 60 && c.green() < 60)
        return QStringLiteral("azul");
    return c.name();
}
