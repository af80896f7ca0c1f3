#pragma once

#include <QDateTime>
#include <QString>

class TCustomConnection;
class TSQLQuery;

// The PDV order import's reads over orders, their items and products and
// the invoices that hold them, in the caller's transaction.
class TConsultasImportacaoPedido {
public:
    explicit TConsultasImportacaoPedido(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Opens on Query (of this object's connection) the branch's orders of
    // the type that may be imported (CODEMPRESA, TIPOPEDIDO, CODPEDIDO,
    // CODCLIENTE, FATURADO, DATAPEDIDO, TOTALPEDIDO, STATUSPEDIDO,
    // CONFERIDO, SISTEMAORIGEM, CODOPER and the customer's NOME), by code:
    // of type "55" without a DAV kind (in the services mode those of which
    // no order of services was made yet, else those not copied into a
    // sale), or else of the type given and billed; outside the services
    // mode only those nobody imported and no live invoice of several
    // orders holds; dated from Inicio to Fim when given.
    void AbrePedidos(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, bool ModoServicos,
                     const QDateTime& Inicio, const QDateTime& Fim);
    // Opens the branch's order of that code as AbrePedidos lists it when
    // it may be imported: of type "55" without a DAV kind or pre-sale, or of
    // the type given (billed when of type "51").
    void AbrePedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, bool ModoServicos,
                    const QString& CodPedido);
    // The order code of the live invoice of several orders that holds the
    // order, as stored; a null text when none does.
    QString PedidoDaNotaVariosPedidos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // How many of the order's items are of service products.
    int ContaItensDeServico(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // How many of the order's items are of products with serial numbers.
    int ContaItensComSerie(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // How many live invoices of the branch's complement name the order.
    int ContaNotasDoPedido(const QString& CodPedido, const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
