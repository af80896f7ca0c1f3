#pragma once

#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// The reads of the entry form's returns and manifests that join several
// tables: the returned order with its customer, the returned incoming
// invoice, the origin order's lines of a product and the purchase price of
// a product. Each runs on the connection given (the form's), in whatever
// transaction it holds, and only answers what it read; the callers decide.
class TConsultasDevolucaoDigEmNf {
public:
    explicit TConsultasDevolucaoDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The returned order (not voided), of the customer when CodCliente is
    // given, with the customer's name; texts trimmed. None without one.
    struct TPedidoDevolvido {
        QString CodCliente, Nome, Faturado, CodVendedor, CodOper;
    };
    std::optional<TPedidoDevolvido> PedidoDevolvido(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, const QString& CodCliente);
    // The discount outside the invoice (DESCBOLETA) of the customer's
    // supplier's incoming invoice; none without the invoice.
    std::optional<double> DescontoForaNotaEntrada(const QString& CodEmpresa, const QString& CodCliente,
                                                  const QString& NumeroNF);
    // Opens Query (text replaced) on the lines of the origin order holding
    // the product, neither of a voided order nor cancelled, by item id: the
    // line's values with the product's description, grade kind, lot and
    // serial control.
    void AbreLinhasDoProdutoNaOrigem(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                     const QString& CodPedido, const QString& CodProd);
    // The price of the product and grade in the incoming invoice of the
    // customer's supplier, and whether the invoice holds it more than once;
    // none when it does not hold it.
    struct TPrecoNotaEntrada {
        double Preco = 0;
        bool MaisDeUm = false;
    };
    std::optional<TPrecoNotaEntrada> PrecoNotaEntrada(const QString& CodEmpresa, const QString& NumeroNF,
                                                      const QString& CodGrade, const QString& CodProd,
                                                      const QString& CodCliente);
    // How much of the product and grade the manifest order holds, how much
    // its returns hold and how much its billed sales (orders naming it as
    // the customer's order) hold.
    struct TSaldosManifesto {
        double Inicial = 0, Devolvido = 0, Vendido = 0;
    };
    std::optional<TSaldosManifesto> SaldosManifesto(const QString& CodEmpresa, const QString& TipoPedido,
                                                    const QString& CodPedido, const QString& CodProd,
                                                    const QString& CodGrade);

private:
    TSQLConnection* conexao_;
};
