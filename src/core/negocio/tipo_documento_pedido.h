#pragma once

#include <QObject>

// The fiscal document behind an order, shared by the audit record and the
// parameter models; stored as its ordinal number (first value 0).
namespace tiposPedido {
Q_NAMESPACE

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

}  // namespace tiposPedido

using tiposPedido::TTipoDocumentoPedido;
using enum tiposPedido::TTipoDocumentoPedido;
