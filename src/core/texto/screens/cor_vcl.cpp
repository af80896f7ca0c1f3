/*
 * Converts between screen colours and stored 32-bit values that hold red in the lowest byte, then
 * green, then blue. A top byte of 0xFF marks a system colour, which is looked up in the given
 * palette.
 */
#include "core/texto/screens/cor_vcl.h"

#include <QPalette>

namespace corVcl {

quint32 DeQColor(const QColor& Cor)
{
    // Alpha is lost: red 255, green 128, blue 0 gives 0x000080FF.
    return (static_cast<quint32>(Cor.blue()) << 16) | (static_cast<quint32>(Cor.green()) << 8)
           | static_cast<quint32>(Cor.red());
}

QColor ParaQColor(quint32 Cor, const QPalette& Paleta)
{
    // The low byte picks the palette role, so 0xFF00000F takes the button colour; unlisted numbers
    // take the window colour.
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
