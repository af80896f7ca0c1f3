#pragma once

#include <QDate>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The grade and the write-off product of an authorisation's item.
struct TBaixaItemSaida {
    QString CodGrade;
    int Grade = 0;
    QString CodProdBaixa;
};

// The exit authorisations' reads over several tables: the orders with
// their open receivables, the pending items of the sold orders and the
// items of an authorisation with their stock, free descriptions and
// balances, and the searches. Each opens the caller's query (or answers)
// with a statement of its own per call, in the caller's transaction.
class TConsultasSaidaPedidos {
public:
    explicit TConsultasSaidaPedidos(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Every column of the order headers with a blank CODPEDIDOVENDA, not
    // marked "X", with the count of their open receivables (PEDIDOEMABERTO);
    // narrowed by each key given (empty: any), without the copies of another
    // order, and with ComDav also the DAV sales launched for exit; by date,
    // branch, type and code.
    void AbrePedidos(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                     const QString& CodPedido, const QString& CodCliente, bool ComDav);
    // The items not cancelled of the sold order (or of the order it copies,
    // Original) whose header has no CODPEDIDOVENDA, with the product's
    // description, the stock of the logged branch and the free description.
    void AbreItensPendentes(TSQLQuery& Query, const QString& Logada, const QString& CodEmpresa,
                            const QString& CodPedido, const QString& Original);
    // The authorisation's item of the sold order with its product's grade
    // kind and write-off product; none when there is no such item.
    std::optional<TBaixaItemSaida> BaixaDoItem(const QString& CodEmpresa, const QString& CodAutorizacao,
                                                const QString& CodProd, const QString& CodPedido);
    // The authorisation's items of the sold order with the product's
    // description, the stock, the free description and the sold item's
    // balance (of the sold order's branch EmpresaVendido), by sequence.
    void AbreItensDaAutorizacao(TSQLQuery& Query, const QString& EmpresaVendido, const QString& CodEmpresa,
                                const QString& CodAutorizacao, const QString& CodPedido);
    // The branch's authorisations dated within the period (the end day to
    // its last second), with their customers' names.
    void AbreAutorizacoesPeriodo(TSQLQuery& Query, const QString& CodEmpresa, const QDate& Inicio, const QDate& Fim);
    // The authorisations that released goods of the sold order, of the
    // branch unless OutrasFiliais, by date.
    void AbreAutorizacoesDoPedido(TSQLQuery& Query, const QString& CodPedido, const QString& CodEmpresa,
                                  bool OutrasFiliais);

private:
    TSQLConnection* conexao_;
};
