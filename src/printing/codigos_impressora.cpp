#include "printing/codigos_impressora.h"

#include "platform/win1252.h"

namespace codigosImpressora {

namespace {

QString b(std::initializer_list<int> bytes)
{
    QString s;
    for (int c : bytes)
        s.append(QChar(c));
    return s;
}

QString esc(const char* texto)
{
    return QChar(0x1B) + QString::fromLatin1(texto);
}

// The values of a set in slot order.
QString TCodigosImpressora::* const kSlots[kQuantidade] = {
    &TCodigosImpressora::LigaCompr175,  &TCodigosImpressora::DesligaCompr175,
    &TCodigosImpressora::LigaCompr20,   &TCodigosImpressora::DesligaCompr20,
    &TCodigosImpressora::LigaElite12,   &TCodigosImpressora::DesligaElite12,
    &TCodigosImpressora::LigaNegrito,   &TCodigosImpressora::DesligaNegrito,
    &TCodigosImpressora::LigaExpandido, &TCodigosImpressora::DesligaExpandido,
    &TCodigosImpressora::Entrelinha8,   &TCodigosImpressora::Entrelinha6,
    &TCodigosImpressora::SaltoPagina,   &TCodigosImpressora::TamanhoPagina,
};

QList<QString> deskjet(bool modelo600)
{
    return {esc("(s16.67H"), esc("(s10H"), modelo600 ? esc("(s20H") : esc("(s16.67H"), esc("(s10H"),
            esc("(s12H"),    esc("(s10H"), esc("(s3B"),  esc("(s-3B"),
            esc("(s3B"),     esc("(s-3B"), esc("(s1P"),  esc("(s0P"),
            b({0x0C}),       b({0x1B, 0x43})};
}

}  // namespace

QList<QString> codigosDoModelo(int Modelo)
{
    switch (Modelo) {
    case pfPadraoIBM:
        return {b({0x0F}), b({0x12}), b({0x1E, 0x35}), b({0x1E, 0x30}), b({0x1E, 0x32}),
                b({0x1E, 0x30}), b({0x1B, 0x45}), b({0x1B, 0x46}), b({0x1B, 0x57, 0x01}),
                b({0x1B, 0x57, 0x00}), b({0x1B, 0x30}), b({0x1B, 0x32}), b({0x0C}), b({0x1B, 0x43})};
    case pfDeskjet500:
        return deskjet(false);
    case pfDeskjet600:
        return deskjet(true);
    case pfRima:
        return {b({0x0F}), b({0x12}), b({0x1B, 0x5B, 0x05}), b({0x1B, 0x5B, 0x00}), b({0x1B, 0x5B, 0x02}),
                b({0x1B, 0x5B, 0x01}), b({0x1B, 0x45}), b({0x1B, 0x46}), b({0x1B, 0x57, 0x01}),
                b({0x1B, 0x57, 0x00}), b({0x1B, 0x30}), b({0x1B, 0x32}), b({0x0C}), b({0x1B, 0x43})};
    case pfEpson9pinos:
    case pfEpsonStylusC2:
    case pfCanonBJC4000:
    case pfEpson24pinos:
        return {b({0x0F}), b({0x12}), b({0x1B, 0x4D, 0x0F}), b({0x1B, 0x50}), b({0x1B, 0x4D}),
                b({0x1B, 0x50}), b({0x1B, 0x45}), b({0x1B, 0x46}), b({0x1B, 0x57, 0x01}),
                b({0x1B, 0x57, 0x00}), b({0x1B, 0x30}), b({0x1B, 0x32}), b({0x0C}), b({0x1B, 0x43})};
    case pfEmiliaPS:
        return {b({0x0F}), b({0x12}), b({0x1E, 0x35}), b({0x1E, 0x30}), b({0x1E, 0x32}),
                b({0x1E, 0x30}), b({0x1B, 0x67}), b({0x1B, 0x68}), b({0x1B, 0x57, 0x01}),
                b({0x1B, 0x57, 0x00}), b({0x1B, 0x30}), b({0x1B, 0x32}), b({0x0C}), b({0x1B, 0x43})};
    case pfBematech:
        return {b({0x1D, 0xF9, 0x20, 0x00}), b({0x12}), b({0x1B, 0x4D, 0x0F}), b({0x1B, 0x50}),
                b({0x1B, 0x4D}), b({0x1B, 0x50}), b({0x1B, 0x45}), b({0x1B, 0x46}), b({0x1B, 0x57, 0x01}),
                b({0x1B, 0x57, 0x00}), b({0x1B, 0x30}), b({0x1B, 0x32}), b({0x1B, 0x69}), b({0x1B, 0x43})};
    default:
        return {};
    }
}

QList<QPair<QChar, QChar>> tabelaCaracteres()
{
    static const int kPares[43][2] = {
        {0xE1, 0xA0}, {0xC1, 0xB5}, {0xE3, 0xC6}, {0xC3, 0xC7}, {0xE2, 0x83}, {0xC2, 0xB6},
        {0xE4, 0x84}, {0xC4, 0x8E}, {0xE0, 0x85}, {0xC0, 0xB7}, {0xE9, 0x82}, {0xC9, 0x90},
        {0xEA, 0x88}, {0xCA, 0xD2}, {0xEB, 0x89}, {0xCB, 0xD3}, {0xED, 0xA1}, {0xCD, 0xD6},
        {0xEE, 0x8C}, {0xCE, 0xD7}, {0xEF, 0x8B}, {0xCF, 0xD8}, {0xF3, 0xA2}, {0xD3, 0xE0},
        {0xF5, 0xE4}, {0xD5, 0xE5}, {0xF4, 0x93}, {0xD4, 0xE2}, {0xF6, 0x94}, {0xD6, 0x99},
        {0xFA, 0xA3}, {0xDA, 0xE9}, {0xFB, 0x96}, {0xDB, 0xEA}, {0xFC, 0x81}, {0xDC, 0x9A},
        {0xE7, 0x87}, {0xC7, 0x80}, {0xB0, 0xF8}, {0xF1, 0xA4}, {0xD1, 0xA5}, {0xAA, 0xA6},
        {0xBA, 0xA7},
    };
    QList<QPair<QChar, QChar>> tabela;
    tabela.reserve(43);
    // The characters are Windows-1252 codes in the upper half, which Latin-1
    // shares; the printer codes are bytes.
    for (const auto& par : kPares)
        tabela.append({QChar(par[0]), QChar(par[1])});
    return tabela;
}

namespace {

QChar convertido(QChar c, const QList<QPair<QChar, QChar>>& tabela)
{
    if (c.unicode() < 0x80)
        return c;
    for (const auto& par : tabela) {
        if (par.first == c)
            return par.second;
    }
    return c;
}

char byteDispositivo(QChar c)
{
    const char16_t u = c.unicode();
    if (u <= 0xFF)
        return static_cast<char>(u);
    const int b = plataforma::win1252::byteDe(c);
    return b < 0 ? '?' : static_cast<char>(b);
}

// The device byte of every character up to U+00FF after a table's
// conversion. The table is held, so a table edited since no longer shares
// its data with it and is mapped anew.
struct MapaDispositivo {
    QList<QPair<QChar, QChar>> tabela;
    char bytes[256];
    bool pronto = false;

    const char* para(const QList<QPair<QChar, QChar>>& t)
    {
        if (!pronto || t.constData() != tabela.constData() || t.size() != tabela.size()) {
            pronto = true;
            tabela = t;
            for (int c = 0; c < 256; ++c)
                bytes[c] = byteDispositivo(convertido(QChar(c), tabela));
        }
        return bytes;
    }
};

}  // namespace

QString converter(const QString& Texto, const QList<QPair<QChar, QChar>>& Tabela)
{
    QString resultado = Texto;
    for (QChar& c : resultado)
        c = convertido(c, Tabela);
    return resultado;
}

QByteArray bytesDispositivo(const QString& TextoDispositivo)
{
    QByteArray bytes;
    acrescentarDispositivo(bytes, TextoDispositivo);
    return bytes;
}

void acrescentarDispositivo(QByteArray& Destino, QStringView TextoDispositivo)
{
    plataforma::win1252::acrescentarPorCaractere(Destino, TextoDispositivo, byteDispositivo);
}

void acrescentarConvertido(QByteArray& Destino, QStringView Texto, const QList<QPair<QChar, QChar>>& Tabela)
{
    thread_local MapaDispositivo mapa;
    const char* bytes = mapa.para(Tabela);
    plataforma::win1252::acrescentarPorCaractere(Destino, Texto, [&](QChar c) {
        const char16_t u = c.unicode();
        return u < 256 ? bytes[u] : byteDispositivo(convertido(c, Tabela));
    });
}

}  // namespace codigosImpressora

void TCodigosImpressora::carregar(int Modelo)
{
    const QList<QString> codigos = codigosImpressora::codigosDoModelo(Modelo);
    if (codigos.size() != codigosImpressora::kQuantidade)
        return;
    for (int i = 0; i < codigosImpressora::kQuantidade; ++i)
        this->*codigosImpressora::kSlots[i] = codigos[i];
}

QString TCodigosImpressora::codigo(int Slot) const
{
    if (Slot < 0 || Slot >= codigosImpressora::kQuantidade)
        return {};
    return this->*codigosImpressora::kSlots[Slot];
}
