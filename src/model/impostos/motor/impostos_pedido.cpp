/*
 * Answers tax questions about order items by handing them to the tax engine of the session
 * branch's company, or to the tax situation lookup, both on the shared connection.
 */
#include "model/impostos/motor/impostos_pedido.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "model/impostos/codigos/situacoes/cst.h"
#include "model/impostos/codigos/situacoes/cst_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/filiais/filiais.h"

QString TImpostosPedido::RetornaCSOSNProduto(const TCliente* Cliente, const TProduto& Produto)
{
    // Without a customer the answer is an empty text and the engine is not asked.
    if (!Cliente)
        return {};
    TImpostoBO* impostos = TImpostoBO::getInstancia(TConexao::getInstancia()->GetConexao(),
                                                    TSessao::get()->RetornaFilial()->GetCodempresa());
    QString csosn;
    impostos->RetornaCSOSNProduto(Cliente->GetCodcliente(), Produto.GetCodprod(), csosn);
    return csosn;
}

std::optional<QString> TImpostosPedido::RetornaIsentoOutrasCst(const QString& Codtribut)
{
    auto cst = TCstDaoImpl(TConexao::getInstancia()->GetConexao()).RetornarCst(Codtribut);
    // No value means the code is not registered, which callers can tell apart from a registered
    // one with an empty field.
    if (!cst)
        return std::nullopt;
    return cst->GetIsentooutras();
}
