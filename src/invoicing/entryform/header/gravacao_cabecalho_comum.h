#pragma once

// What the files of TGravacaoCabecalhoDigEmNf share: the order type of the
// form, the session's branch and user, the header's controls and the
// numbers of its fields.

#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "model/pedidos/pedido/pedidoc.h"

#include <QString>
#include <QStringList>

namespace digEmNf::cabecalho {

// The entry form types orders of type "51".
inline const QString kTipoPedido = QStringLiteral("51");

inline QString usuario() { return sessaoAtual::nomeUsuario(); }
inline QString filial() { return sessaoAtual::codigoFilial(); }

// The header controls the clearing empties, each by its object name.
inline const QStringList kCamposCabecalho{
    QStringLiteral("CodOper"), QStringLiteral("MostraOperacao"), QStringLiteral("MostraVendedor"),
    QStringLiteral("MostraVendedor2"), QStringLiteral("MostraTransportadora"), QStringLiteral("MostraTipoVenda"),
    QStringLiteral("CFOPCabec"), QStringLiteral("CFOPCabec2"), QStringLiteral("CodPedido"),
    QStringLiteral("DataPedido"), QStringLiteral("PedidoCliente"), QStringLiteral("CodCliente"),
    QStringLiteral("MostraCliente"), QStringLiteral("TipoPedidoDevol"), QStringLiteral("CodPedidoDevol"),
    QStringLiteral("CodPrazo"), QStringLiteral("MostraPrazo"), QStringLiteral("CodVendedor"),
    QStringLiteral("CodTranspt"), QStringLiteral("DescontoPerc"), QStringLiteral("DescontoVlr"),
    QStringLiteral("Observacao"), QStringLiteral("EdPedidoCompra"), QStringLiteral("ValorTotal"),
    QStringLiteral("Comissao"), QStringLiteral("Comissao2"), QStringLiteral("CodVendedor2"),
    QStringLiteral("TipoVenda"), QStringLiteral("CodProj"), QStringLiteral("CFOPItens"),
    QStringLiteral("edtCodCNAE"), QStringLiteral("MostraCNAE"), QStringLiteral("EdtNotaComplemento"),
    QStringLiteral("lblFaturado")};

// A value field as typed ("1.234,50"); 0 when empty or not a number.
inline double numero(const QString& Texto) { return formatoBR::lerNumero(Texto.trimmed()).value_or(0); }
// A value for a field: two places, decimal comma.
inline QString textoNumero(double Valor) { return formatoBR::numero(Valor, 2, false); }

// The linked objects of a header are left out of its write: the codes the
// clerk typed are the header's columns.
inline void soltarVinculos(TPedidoc& p)
{
    p.SetFilial(nullptr);
    p.SetFilialOrc(nullptr);
    p.SetFilialImportado(nullptr);
    p.SetCliente(nullptr);
    p.SetCliente2(nullptr);
    p.SetVendedor(nullptr);
    p.SetVendedor2(nullptr);
    p.SetTipovenda(nullptr);
    p.SetCdoperc(nullptr);
}

}  // namespace digEmNf::cabecalho
