/*
 * Reads, inserts and deletes the tabled freights of an order through the model operations of the
 * TDaoModelo base. Reading goes by the three columns that identify the order, while deleting also
 * needs the stock location. Failed inserts and deletes go to one helper, which receives the
 * operation and this class's name.
 */
#include "model/pedidos/pedido/pedidocfretes_dao.h"

#include "model/pedidos/falha_dao.h"

namespace {

const char* const kDaoFretes = "TPedidocfretesDaoImpl";

}  // namespace

TPedidocfretesDaoImpl::TPedidocfretesDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOCFRETES"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODLOCAL")})
{
}

std::unique_ptr<TColPedidocfretes> TPedidocfretesDaoImpl::RetornaFretes(const QString& Codempresa,
                                                                        const QString& Tipopedido,
                                                                        const QString& Codpedido)
{
    auto lista = std::make_unique<TColPedidocfretes>();
    Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
                                                    "AND CODPEDIDO = :CODPEDIDO"),
                                     {{QStringLiteral("CODEMPRESA"), Codempresa},
                                      {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                      {QStringLiteral("CODPEDIDO"), Codpedido}}));
    // An order without freights gives a null pointer, not an empty list, so callers must test the
    // pointer before using it.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

bool TPedidocfretesDaoImpl::InsereFrete(const TPedidocfretes& Frete)
{
    try {
        InserirModelo(const_cast<TPedidocfretes*>(&Frete));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoFretes, e);
    }
    return true;
}

bool TPedidocfretesDaoImpl::InsereFretes(const TColPedidocfretes& Lista)
{
    // An empty list gives true. Rows inserted before a failing one are not undone here; that is
    // left to the caller's transaction.
    for (const TPedidocfretes* f : Lista.Itens())
        if (!InsereFrete(*f))
            return false;
    return true;
}

bool TPedidocfretesDaoImpl::ExcluiFrete(const QString& Codempresa, const QString& Tipopedido,
                                        const QString& Codpedido, const QString& Codlocal)
{
    // The model serves only as a key: Quantidade and Valor keep their default 0. A key that
    // matches no row deletes 0 rows and gives false.
    TPedidocfretes chave;
    chave.SetCodempresa(Codempresa);
    chave.SetTipopedido(Tipopedido);
    chave.SetCodpedido(Codpedido);
    chave.SetCodlocal(Codlocal);
    try {
        return ExcluirModelo(&chave) > 0;
    } catch (const std::exception& e) {
        // No return follows this call, so the method relies on it throwing.
        pedidos::FalhaDeEscrita("apagar", kDaoFretes, e);
    }
}
