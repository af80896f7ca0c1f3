#include "platform/win1252.h"

namespace plataforma::win1252 {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes the set leaves
// undefined map to the C1 control of the same value, so every byte survives a
// round trip.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

inline int byteDoCaractere(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kFaixa80[i] == c)
            return 0x80 + i;
    }
    return -1;
}

}  // namespace

int byteDe(QChar c)
{
    return byteDoCaractere(c.unicode());
}

QString decodificar(const QByteArray& bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    QChar* destino = texto.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        destino[i] = (b >= 0x80 && b < 0xA0) ? QChar(kFaixa80[b - 0x80]) : QChar(b);
    }
    return texto;
}

std::optional<QByteArray> codificar(const QString& texto, qsizetype* posicaoInvalida)
{
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    const QChar* origem = texto.constData();
    char* destino = bytes.data();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const int b = byteDoCaractere(origem[i].unicode());
        if (b < 0) {
            if (posicaoInvalida)
                *posicaoInvalida = i;
            return std::nullopt;
        }
        destino[i] = static_cast<char>(b);
    }
    return bytes;
}

QByteArray codificarComPerda(const QString& texto)
{
    QByteArray bytes;
    acrescentarComPerda(bytes, texto);
    return bytes;
}

void acrescentarComPerda(QByteArray& destino, QStringView texto)
{
    acrescentarPorCaractere(destino, texto, [](QChar c) {
        const char16_t u = c.unicode();
        const int b = u < 0x80 ? u : byteDoCaractere(u);
        return static_cast<char>(b < 0 ? '?' : b);
    });
}

}  // namespace plataforma::win1252
