#pragma once

#include <QString>
#include <optional>

// Colours as the database stores them for the screens: a colour value
// 00BBGGRR, or a system colour (high byte FF, low byte the element), written
// as the name of its constant ("clRed", "clWindowText") when it has one,
// else "$" and eight hexadecimal digits ("$000080FF").
namespace corVcl {

inline constexpr quint32 clWindowText = 0xFF000008;
inline constexpr quint32 clBtnFace = 0xFF00000F;

QString ColorToString(quint32 Cor);
// The value of a stored text; nullopt for a text that is neither a known
// name nor "$" and hexadecimal digits.
std::optional<quint32> StringToColor(const QString& Texto);

}  // namespace corVcl
