#pragma once

#include <QString>

class TSQLConnection;
class TSQLQuery;

// The run topic's reads that join several tables, on the connection given
// (not owned), in whatever transaction it holds.
class TConsultasFormulariosFatura {
public:
    explicit TConsultasFormulariosFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Opens Query (text replaced) on PONTOBONUS of the product's detail (NULL
    // without one) and QUANTIDADE of each item not cancelled of the
    // customer's sale order (type "51").
    void AbrePontosBonusDoPedido(TSQLQuery& Query, const QString& CodPedido, const QString& CodEmpresa,
                                 const QString& CodCliente);
    // Opens Query (text replaced) on NUMSERIE, VALORUSADO and the used
    // product's DESCRICAO (NULL without one) of the used goods the sale order
    // (type "51") takes in exchange for the new product.
    void AbrePermutasDoProduto(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido,
                               const QString& CodProd);
    // Opens Query (text replaced) on the invoice joined to its items (by
    // ID_ITEM), each with its product, free description and order item not
    // cancelled: the header's totals and retentions, and each line's
    // product, quantity, values and rates, as the RPS of the NFS-e takes them.
    void AbreServicosDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Opens Query (text replaced) on the invoice's recipient data with its
    // city's codes.
    void AbreTomadorDaNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Opens Query (text replaced) on the customer's phone, fax and e-mail,
    // its city's codes and the address of its complement.
    void AbreContatoDoCliente(TSQLQuery& Query, const QString& CodCliente);
    // Opens Query (text replaced) on the branch's register data and its
    // city's codes.
    void AbrePrestador(TSQLQuery& Query, const QString& CodEmpresa);
    // What the invoice's items whose CFOP generates no receivable are worth
    // (net of discount, with their IPI); 0 for none.
    double ValorSemReceberDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The same of the order's items not cancelled, each at its quantity (or,
    // when that was zeroed, the quantity kept in QTAUXRECPORCFOP).
    double ValorSemReceberDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
