// What the checks read of the order's items.

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/checagens_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/visao_fatura.h"

// Counts the order's items that are not cancelled and whose product type is other than "S"; zero
// means there is no goods item. The inner join leaves out items whose code has no PRODUTO row, and
// a NULL TIPOPROD fails the <> test, so neither counts as goods. The connection's address is part
// of the cache key, which keeps answers read through different connections apart.
bool TChecagensFatura::FNaoExisteItemProduto()
{
    const QString pedido = m_.Visao().Texto(QStringLiteral("NumOrdem"));
    const QString filial = TMotorFatura::Filial();
    const QString cliente = m_.Entrada().Campos().CodCliente;
    // The run writes no item and no product: the checks that ask again
    // within it take the first answer.
    const auto semProduto = TCacheExecucao::Obter<bool>(
        QStringLiteral("FaturaSemItemProduto|%1|%2|%3|%4")
            .arg(reinterpret_cast<quintptr>(m_.Conexao()))
            .arg(filial, pedido, cliente),
        [&] {
            TSQLQuery q(m_.Conexao());
            q.SQL() << QStringLiteral("SELECT COUNT(PRODUTO.CODPROD) AS TOTAL FROM PEDIDOI INNER JOIN PRODUTO "
                                      "ON PRODUTO.CODPROD = PEDIDOI.CODPROD WHERE PEDIDOI.CODPEDIDO = :CODPEDIDO "
                                      "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOI.CODEMPRESA = :CODEMPRESA "
                                      "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND PRODUTO.TIPOPROD <> 'S' "
                                      "AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'");
            q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(pedido);
            q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(TMotorFatura::TipoPedidoNota);
            q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(filial);
            q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(cliente);
            q.Open();
            // COUNT without GROUP BY gives one row even for an order with no items, so TOTAL is
            // read without testing Eof.
            return std::make_shared<const bool>(q.FieldByName(QStringLiteral("TOTAL")).AsInteger() == 0);
        });
    return *semProduto;
}
