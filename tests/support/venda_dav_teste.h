#pragma once

// A pre-sale being saved, for the tests of what its save writes: branch
// "01", order "55"/"00000042" of customer "00000001" ("JOSÉ DA SILVA",
// CPF 12345678901, inserted by gravarCliente), placed on 05/03/2026.
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "support/banco_teste.h"

#include <QDateTime>

namespace vendaDav {

inline void gravarCliente(const BancoDeTeste& Banco)
{
    Banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'JOSÉ DA SILVA', '12345678901')");
}

// Starts the sale over as a pre-sale with that DAV number.
inline void iniciar(TVenda& Venda, const QString& IdDavpv)
{
    Venda.Inicializa(1);
    TPedidoc& cab = *Venda.vCabecalho;
    cab.SetCodempresa(QStringLiteral("01"));
    cab.SetTipopedido(QStringLiteral("55"));
    cab.SetCodpedido(QStringLiteral("00000042"));
    cab.SetCodcliente(QStringLiteral("00000001"));
    cab.SetId_davpv(IdDavpv);
    cab.SetDatapedido(QDateTime(QDate(2026, 3, 5), QTime(10, 20)));
}

}  // namespace vendaDav
