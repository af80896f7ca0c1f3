/*
 * Loads, stores and resets the colour pair through the parameter object of the connection. Grava
 * and Limpa share one write path, so a reset is an ordinary save of the default pair.
 */
#include "refdata/cadastros/cores_pedidos.h"

#include "core/db/sql_connection.h"
#include "core/texto/cor_vcl.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

TCoresPedidos::TCores TCoresPedidos::Le()
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->BuscaParacad();
    // Without a PARACAD row both values are nullopt, just as for unreadable text, so the single
    // test below covers both cases.
    const auto faturado = paracad ? corVcl::StringToColor(paracad->GetCor_pedidofaturado()) : std::nullopt;
    const auto naoFaturado = paracad ? corVcl::StringToColor(paracad->GetCor_pedidonaofaturado()) : std::nullopt;
    // One colour missing: both take the default.
    if (faturado && naoFaturado)
        return {*faturado, *naoFaturado};
    return {corVcl::clWindowText, corVcl::clWindowText};
}

void TCoresPedidos::Grava(const TCores& Cores)
{
    // The conversions run inside the transaction call, ahead of the write itself.
    conexao_->ExecutarEmTransacao([&] {
        TParametrosBO::getInstancia(conexao_)->GravaCoresPedidos(corVcl::ColorToString(Cores.Faturado),
                                                                 corVcl::ColorToString(Cores.NaoFaturado));
    });
}

void TCoresPedidos::Limpa()
{
    Grava({corVcl::clWindowText, corVcl::clWindowText});
}
