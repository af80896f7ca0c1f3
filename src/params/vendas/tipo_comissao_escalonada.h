#pragma once

#include <QObject>

// Whether sellers' commissions are stepped, and by what; stored as its
// ordinal number (first value 0).
namespace tiposComissao {
Q_NAMESPACE

enum TTipoComissaoEscalonada {
    tceNaoUtiliza,            // "Não utiliza"
    tcePorDescontoConcedido,  // "Por descontos concedidos"
};
Q_ENUM_NS(TTipoComissaoEscalonada)

}  // namespace tiposComissao

using tiposComissao::TTipoComissaoEscalonada;
using enum tiposComissao::TTipoComissaoEscalonada;
