/*
 * Converts 32-bit colour values to text and to Qt colours, and back. One table of names serves
 * both text directions, so a listed value survives the round trip by name, and any other goes
 * through "$" and eight hex digits. A plain value holds red in its lowest byte, then green, then
 * blue. A high byte of FF marks a system colour, which gets an actual shade only in ParaQColor,
 * from the palette given.
 */
#include "core/screens/cor_vcl.h"

#include <QPalette>
#include <array>
#include <utility>

namespace corVcl {
namespace {

struct NomeCor {
    quint32 valor;
    const char* nome;
};

// 0x0000FF is clRed and 0xFF0000 is clBlue. The size is written out and must follow the entries: a
// count too high would leave an entry with a null name.
constexpr std::array<NomeCor, 46> kNomesCores{{
    {0x000000, "clBlack"},      {0x000080, "clMaroon"},     {0x008000, "clGreen"},
    {0x008080, "clOlive"},      {0x800000, "clNavy"},       {0x800080, "clPurple"},
    {0x808000, "clTeal"},       {0x808080, "clGray"},       {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},        {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},       {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},      {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},      {0xA4A0A0, "clMedGray"},
    {0xFF000000, "clScrollBar"}, {0xFF000001, "clBackground"}, {0xFF000002, "clActiveCaption"},
    {0xFF000003, "clInactiveCaption"}, {0xFF000004, "clMenu"}, {0xFF000005, "clWindow"},
    {0xFF000006, "clWindowFrame"}, {0xFF000007, "clMenuText"}, {0xFF000008, "clWindowText"},
    {0xFF000009, "clCaptionText"}, {0xFF00000A, "clActiveBorder"}, {0xFF00000B, "clInactiveBorder"},
    {0xFF00000C, "clAppWorkSpace"}, {0xFF00000D, "clHighlight"}, {0xFF00000E, "clHighlightText"},
    {0xFF00000F, "clBtnFace"},  {0xFF000010, "clBtnShadow"}, {0xFF000011, "clGrayText"},
    {0xFF000012, "clBtnText"},  {0xFF000013, "clInactiveCaptionText"}, {0xFF000014, "clBtnHighlight"},
    {0xFF000015, "cl3DDkShadow"}, {0xFF000016, "cl3DLight"}, {0xFF000017, "clInfoText"},
    {0xFF000018, "clInfoBk"},   {0x1FFFFFFF, "clNone"},
}};

}  // namespace

QString ColorToString(quint32 Cor)
{
    for (const NomeCor& n : kNomesCores)
        if (n.valor == Cor)
            return QLatin1String(n.nome);
    // The padding keeps the high byte in the text: 0x00ABCDEF gives "$00ABCDEF".
    return QLatin1Char('$') + QStringLiteral("%1").arg(Cor, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> StringToColor(const QString& Texto)
{
    const QString t = Texto.trimmed();
    for (const NomeCor& n : kNomesCores)
        if (t.compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0)
            return n.valor;
    // A "$" alone, a character that is not hex or a value over 32 bits leaves ok false and ends in
    // nullopt, as an unknown name does.
    if (t.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        const quint32 v = t.mid(1).toUInt(&ok, 16);
        if (ok)
            return v;
    }
    return std::nullopt;
}

// Alpha is dropped and the high byte stays zero, so the result never reads as a system colour.
quint32 DeQColor(const QColor& Cor)
{
    return (static_cast<quint32>(Cor.blue()) << 16) | (static_cast<quint32>(Cor.green()) << 8)
           | static_cast<quint32>(Cor.red());
}

QColor ParaQColor(quint32 Cor, const QPalette& Paleta)
{
    // The low byte picks the palette role: 0xFF000005 gives Base. clNone has 1F as its high byte,
    // so it takes the plain path below and comes out white.
    if ((Cor & 0xFF000000u) == 0xFF000000u) {
        switch (Cor & 0xFFu) {
        case 0x05: return Paleta.color(QPalette::Base);
        case 0x07: case 0x08: case 0x12: return Paleta.color(QPalette::WindowText);
        case 0x0D: return Paleta.color(QPalette::Highlight);
        case 0x0E: return Paleta.color(QPalette::HighlightedText);
        case 0x0F: return Paleta.color(QPalette::Button);
        case 0x10: return Paleta.color(QPalette::Dark);
        case 0x11: return Paleta.color(QPalette::PlaceholderText);
        case 0x14: return Paleta.color(QPalette::Light);
        case 0x17: return Paleta.color(QPalette::ToolTipText);
        case 0x18: return Paleta.color(QPalette::ToolTipBase);
        default: return Paleta.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(Cor & 0xFF), static_cast<int>((Cor >> 8) & 0xFF), static_cast<int>((Cor >> 16) & 0xFF));
}

}  // namespace corVcl
