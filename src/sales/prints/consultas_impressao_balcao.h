#pragma once

#include <QString>

class TConjuntosTabulacao;
class TSQLQuery;

// The reads of the counter prints: the data sets a print by layout reads
// its rows from (the order, its items with their products and stock, the
// customer, the closing, the cities, the sellers, the terms, the branch,
// the buyer's copy, the receivables and the free descriptions), each
// reopened in the print's set under its name, and the rows of the drawn
// prints (the order or authorisation with its customer, seller, term,
// closing and covenant, their items with their products, the branches with
// their cities), each opened on the caller's query. Statements of their own
// per call, in the transaction of the query's connection.
class TConsultasImpressaoBalcao {
public:
    // The data sets of a print by layout.
    static void AbrePedido(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& TipoPedido,
                           const QString& CodPedido);
    static void AbreCidades(TConjuntosTabulacao& Conjuntos);
    static void AbreFechamento(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& TipoPedido,
                               const QString& CodPedido);
    static void AbreCliente(TConjuntosTabulacao& Conjuntos, const QString& CodCliente);
    static void AbreVendedores(TConjuntosTabulacao& Conjuntos);
    static void AbreCondicoes(TConjuntosTabulacao& Conjuntos);
    static void AbreFilial(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa);
    static void AbreComplemento(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& TipoPedido,
                                const QString& CodPedido);
    static void AbreReceber(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& NumDocOrig);
    // The items not cancelled with their products' description and
    // reference, in the layout's order: 2 by description, 3 by reference,
    // any other by product (then by product).
    static void AbreItens(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& TipoPedido,
                          const QString& CodPedido, int Ordem);
    static void AbreProduto(TConjuntosTabulacao& Conjuntos, const QString& CodProd);
    static void AbreEstoque(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa, const QString& CodProd,
                            const QString& CodGrade);
    static void AbreDescricaoAvulsa(TConjuntosTabulacao& Conjuntos, const QString& CodEmpresa,
                                    const QString& TipoPedido, const QString& CodPedido, const QString& CodProd);

    // The drawn prints. The counter order not voided with its customer and
    // the customer's city, the buyer's copy and its city, the seller, the
    // term, the closing's cheques and covenant; its items not cancelled
    // with their products, by sequence.
    static void AbreLancamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                        const QString& CodPedido);
    static void AbreItensLancamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                             const QString& CodPedido);
    // The exit authorisation not voided with its customer and the
    // customer's city, the seller and the buyer's copy (of the branch
    // EmpresaCopia) and its city; its items not cancelled with their
    // products, by sequence.
    static void AbreAutorizacao(TSQLQuery& Query, const QString& EmpresaCopia, const QString& CodEmpresa,
                         const QString& CodAutorizacao);
    static void AbreItensAutorizacao(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodAutorizacao);
    // The branches where Condicao (a test on alias F of the print's own)
    // holds, with their cities; its parameter :E takes Codigo.
    static void AbreFiliais(TSQLQuery& Query, const QString& Condicao, const QString& Codigo);
};
