/*
 * Translates colour values to their stored text and back through a single table, searched from the
 * top in both directions. Values the table lacks travel as "$" and hexadecimal digits, a form the
 * reader also accepts, so a text written here reads back as the same value.
 */
#include "core/texto/cor_vcl.h"

#include <array>
#include <utility>

namespace corVcl {
namespace {

struct NomeCor {
    quint32 valor;
    const char* nome;
};

// The size must match the rows: a missing row would leave an entry with value 0 and a null name.
// Red is the low byte, hence 0x0000FF for "clRed".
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
    // Padded with zeros to eight digits: 0x80FF becomes "$000080FF".
    return QLatin1Char('$') + QStringLiteral("%1").arg(Cor, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<quint32> StringToColor(const QString& Texto)
{
    const QString t = Texto.trimmed();
    // Names match in any case, so "CLRED" gives 0x0000FF.
    for (const NomeCor& n : kNomesCores)
        if (t.compare(QLatin1String(n.nome), Qt::CaseInsensitive) == 0)
            return n.valor;
    if (t.startsWith(QLatin1Char('$'))) {
        bool ok = false;
        // Fewer than eight digits are accepted ("$FF" is 255); a value beyond 32 bits fails and
        // ends in nullopt.
        const quint32 v = t.mid(1).toUInt(&ok, 16);
        if (ok)
            return v;
    }
    return std::nullopt;
}

}  // namespace corVcl
