#pragma once

// The reads of the order and document routines: a product's fraction
// switch, an order's items with its operation, its products and services,
// its e-commerce link, a coupon's rounding, an NF-e's denial status and the
// product search's statement. On the connection given (not owned), in its
// transaction; database errors reach the caller.

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLConnection;

class TConsultasPedidoDocumento {
public:
    // FRACIONADO and CODPRODBAIXA of the product; false without a row.
    static bool FracionadoProduto(TCustomConnection* Conexao, const QString& CodProd, QString& Fracionado,
                                  QString& CodProdBaixa);
    // The order's items not cancelled: ALIQISS of each, and CODOPER of the
    // order (the first row's); false without items.
    static bool AliquotasISSItens(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                                  const QString& TipoPedido, const QString& CodCliente, QList<double>& AliquotasISS,
                                  QString& CodOper);
    // How many items not cancelled are products ("P...") and services
    // ("S...").
    static void ProdutosServicos(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                                 const QString& TipoPedido, const QString& CodCliente, int& Produtos, int& Servicos);
    // Whether the order is linked to an e-commerce order.
    static bool PedidoEcommerce(TSQLConnection* Conexao, const QString& CodPedido, const QString& CodEmpresa);
    // CODPEDIDOECOM of the order when its IDPEDIDOECOM is set (not null or
    // 0); empty otherwise.
    static QString CodigoPedidoEcommerce(TCustomConnection* Conexao, const QString& TipoPedido,
                                         const QString& CodPedido, const QString& CodEmpresa);
    // Whether the coupon's closing rounds by truncation (TRUNCARRED "T").
    static bool CupomTruncado(TCustomConnection* Conexao, const QString& CodEmpresa, const QString& PDV,
                              const QString& Cupom);
    // STATUSPROC (trimmed) of the denied NF-e, by its series or its
    // electronic file's series; false without a row.
    static bool StatusDenegacao(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                const QString& Serie, bool SerieEletronica, QString& Status);

    // The product search's statement: the columns given (already
    // qualified), from PRODUTO or, with PrecoFilial, PRODUTO joined with the
    // branch's prices (Filial, as a dialect-1 constant), code "0" left out;
    // Restricao a further condition line (empty: none) of the code's prefix
    // (a dialect-1 constant). Lines joined by "\n".
    static QString TextoPesquisaProduto(const QStringList& Colunas, bool PrecoFilial, const QString& Filial,
                                        const QString& Zero, const QString& PrefixoCodigo);
};
