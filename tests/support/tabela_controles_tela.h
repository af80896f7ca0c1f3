#pragma once

#include "core/screens/controles_nomeados.h"

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// The names of an engine's table of controls that the real screen does not
// resolve through its named controls (the lookup the running program's view
// port uses), joined by ", ": empty when every name is a control of the
// form.
template <std::size_t N>
std::string controlesAusentes(const TControlesNomeados& Controles, const std::string_view (&Tabela)[N])
{
    QStringList ausentes;
    for (const std::string_view nome : Tabela) {
        const QString controle = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
        if (!Controles.Tem(controle))
            ausentes << controle;
    }
    return ausentes.join(QStringLiteral(", ")).toStdString();
}
