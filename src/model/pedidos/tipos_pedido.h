#pragma once

#include <QObject>

namespace pedidos {
Q_NAMESPACE

// The fiscal document a sale produced; PEDIDOC.TIPODOCUMENTOPEDIDO holds its
// ordinal.
enum TTipoDocumentoPedido {
    tdNenhum,
    tdCupomFiscal,
    tdNFCe,
    tdSAT,
    tdNF,
    tdPDV,
    tdDAV,
    tdOS,
    tdDAVNaoFiscal,
    tdNFSe,
};
Q_ENUM_NS(TTipoDocumentoPedido)

// How an order's discount is given; PEDIDOC.TIPODESCONTO holds its ordinal.
enum TTipoDesconto {
    dValor,
    dPercentual,
};
Q_ENUM_NS(TTipoDesconto)

}  // namespace pedidos
