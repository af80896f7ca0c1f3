/*
 * Looks up two tax codes over the shared connection: a product's CSOSN through the engine of the
 * session's branch, and a CST's isento/outras value through its DAO.
 */
#include "model/impostos/impostos_pedido.h"

#include "access/sessao.h"
#include "core/conexao/conexao.h"
#include "model/impostos/cst.h"
#include "model/impostos/cst_dao.h"
#include "model/impostos/imposto_bo.h"
#include "model/pedidos/cliente.h"
#include "model/produto/produto.h"
#include "refdata/filiais.h"

QString TImpostosPedido::RetornaCSOSNProduto(const TCliente* Cliente, const TProduto& Produto)
{
    // Without a customer the answer is an empty string, and the session is not consulted.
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
    // Keeps "no CST came back" apart from an empty value.
    if (!cst)
        return std::nullopt;
    return cst->GetIsentooutras();
}
