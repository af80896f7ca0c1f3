/*
 * Handles pictures as raw file bytes. Escolher checks only the file's extension, and the content
 * is tested when Decodificar tries to read it, which Exibir does before drawing.
 */
#include "model/produto/comum/screens/foto_arquivo.h"

#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_arquivo.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace fotoArquivo {

bool Decodificar(const QByteArray& Foto, QImage& Imagem)
{
    // The content decides, not the file name: a JPEG saved as .bmp fails the first attempt and is
    // read by the second.
    return Imagem.loadFromData(Foto, "BMP") || Imagem.loadFromData(Foto, "JPEG");
}

void Exibir(QLabel* Rotulo, const QByteArray& Foto, int Lado)
{
    QImage imagem;
    if (Foto.isEmpty() || !Decodificar(Foto, imagem)) {
        Rotulo->clear();
        return;
    }
    // The proportions are kept, so Lado bounds the longer side: 600x400 with Lado 300 is drawn as
    // 300x200.
    Rotulo->setPixmap(QPixmap::fromImage(imagem).scaled(Lado, Lado, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

std::optional<QByteArray> Escolher(QWidget* Pai)
{
    dialogoArquivo::PedidoAbrir pedido;
    pedido.Filtro = QStringLiteral("All (*.jpg;*.bmp)|*.jpg;*.bmp|Jpeg|*.jpg|Bmp|*.bmp");
    const QString arquivo = dialogoArquivo::abrir(pedido, Pai);
    if (arquivo.isEmpty())
        return std::nullopt;
    // Looks at the last three characters only, so "foto.jpeg" ends in "peg" and is refused.
    const QString extensao = arquivo.right(3);
    if (extensao != QLatin1String("jpg") && extensao != QLatin1String("JPG") && extensao != QLatin1String("bmp")
        && extensao != QLatin1String("BMP")) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O arquivo selecionado não é uma imagem do tipo jpg ou bmp."));
        return std::nullopt;
    }
    QFile f(arquivo);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    return bytes;
}

}  // namespace fotoArquivo
