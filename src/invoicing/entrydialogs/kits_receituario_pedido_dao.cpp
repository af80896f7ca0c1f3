/*
 * Ties three row types to their tables and offers the inserts and reads the order entry needs. The
 * shared work is done by TDaoModelo: InserirModelo writes a row, while Acrescentar and Primeiro
 * read by condition. Only the inserts catch exceptions, passing them to pedidos::FalhaDeEscrita
 * with the operation and DAO name for its message.
 */
#include "invoicing/entrydialogs/kits_receituario_pedido_dao.h"

#include "model/pedidos/falha_dao.h"

TBaixanfDao::TBaixanfDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("BAIXANF")) {}

bool TBaixanfDao::Inserir(const TBaixanf& Baixanf)
{
    try {
        // InserirModelo takes a pointer to a non-const row, hence the cast; the caller must not
        // pass an object that was itself defined const if the insert may write to it.
        InserirModelo(const_cast<TBaixanf*>(&Baixanf));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TBaixanfDao", e);
    }
    return true;
}

TPedidoikitDao::TPedidoikitDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIKIT"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO"),
                  QStringLiteral("CODKIT"), QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TColPedidoikit> TPedidoikitDao::RetornarLista(const TCondicaoSQL& Condicao)
{
    auto lista = std::make_unique<TColPedidoikit>();
    // An empty result becomes nullptr instead of an empty list, so callers must test the pointer
    // before going through the rows.
    if (Acrescentar(*lista, Condicao) == 0)
        return nullptr;
    return lista;
}

TPedidoireceituarioDao::TPedidoireceituarioDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOIRECEITUARIO"))
{
}

std::unique_ptr<TPedidoireceituario> TPedidoireceituarioDao::RetornaReceituario(const QString& Codempresa,
                                                                                const QString& Tipopedido,
                                                                                const QString& Codgrade,
                                                                                const QString& Codprod,
                                                                                const QString& Codpedido)
{
    // Values are bound by name, so their order need not follow the parameter list. All five
    // arguments are QString, however, and the compiler will not notice swapped ones: Codgrade
    // comes before Codprod and Codpedido.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND "
                                                "CODPEDIDO = :CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                                 {{QStringLiteral("CODEMPRESA"), Codempresa},
                                  {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                  {QStringLiteral("CODPEDIDO"), Codpedido},
                                  {QStringLiteral("CODPROD"), Codprod},
                                  {QStringLiteral("CODGRADE"), Codgrade}}));
}

bool TPedidoireceituarioDao::Inserir(const TPedidoireceituario& Receituario)
{
    try {
        InserirModelo(const_cast<TPedidoireceituario*>(&Receituario));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TPedidoireceituarioDao", e);
    }
    return true;
}
