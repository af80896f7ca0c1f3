#pragma once

#include <QList>
#include <QString>
#include <QVariantHash>

class TSQLConnection;

// The reads of the entry form's imports that join several tables, or read
// a table that has no DAO of its own: the items of each kind of origin with
// their products, the exchange discount of a counter order, the quote's
// items and discount, the lot-controlled items of the imported document and
// the items of a stock transfer. Each runs on the connection given (the
// form's, in the transaction of the run that asks) and hands back the rows
// by their column names in upper case; the import decides.
class TConsultasImportacaoDigEmNf {
public:
    explicit TConsultasImportacaoDigEmNf(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // --- the items of an origin, each with its product's CODTIPOPRODUTO and
    // TIPOPROD -------------------------------------------------------------
    // CODPROD and QUANTIDADE of the quote's items.
    QList<QVariantHash> ItensOrcamento(const QString& CodEmpresa, const QString& CodOrc);
    // The same of the items not cancelled of the fiscal-printer coupon of
    // that cash register.
    QList<QVariantHash> ItensCupomECF(const QString& CodEmpresa, const QString& Pdv, const QString& Cupom);
    // The same of the SAT coupon's items.
    QList<QVariantHash> ItensCupomSAT(const QString& CodEmpresa, const QString& Cupom);
    // The same of the NFC-e's items (invoice order of type "56").
    QList<QVariantHash> ItensNFCe(const QString& CodEmpresa, const QString& Cupom);
    // The items not cancelled of the order not voided, by item: CODPROD,
    // QUANTIDADE, CODGRADE, UNIDADESAIDA and the measures, with its header's
    // SEGURO, OUTRASDESPESAS and FRETE.
    QList<QVariantHash> ItensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // --- origins ----------------------------------------------------------
    // DESCONTOTROCA of the counter order (type "55") not voided that was
    // closed (ENCEFAT); 0 without one.
    double DescontoTrocaPreVenda(const QString& CodEmpresa, const QString& CodPedido);
    // Every column of the quote's items with their product's GRADE (as
    // GRADEPRODUTO) and TIPOPROD.
    QList<QVariantHash> ItensOrcamentoComProduto(const QString& CodEmpresa, const QString& CodOrc);
    // The quote's items at their prices less its total without freight and
    // service fee; 0 without items.
    double DescontoTotalOrcamento(const QString& CodEmpresa, const QString& CodOrc);
    // CODPROD and QUANTIDADE of the order's items not cancelled whose
    // product is lot-controlled, by item.
    QList<QVariantHash> ItensComControleLote(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido);
    // CODPROD, CODGRADE, QUANTIDADE and PRECOCUSTO of the transfer document
    // leaving that branch (TRANSFESTOQUE).
    QList<QVariantHash> ItensTransferencia(const QString& EmpresaOrigem, const QString& Documento);

private:
    TSQLConnection* conexao_;
};
