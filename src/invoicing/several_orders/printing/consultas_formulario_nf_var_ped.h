#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TSQLConnection;
class TSQLQuery;

// The reads of the several-orders invoices printed on pre-printed forms
// that join several tables: the data sets the layout prints from (the
// invoice with its order, the customer with the walk-in data, the items
// with their products) and the totals and exchanged goods of the form's
// lines. Each runs on the print's connection; the values go in as the print
// always bound them.
class TConsultasFormularioNfVarPed {
public:
    explicit TConsultasFormularioNfVarPed(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Opens Query on the invoice's header with the order its first link
    // names (its own when it has none).
    void AbreNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Reopens Query, open on the customer's row, on the same columns with
    // the walk-in data the invoice was issued with (its COMPLNF row) in place
    // of the name, address, city, phone, documents and registration.
    void AbreClienteAvulso(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                           const QString& CodCliente);
    // Opens Query on the invoice's items of the form: by the layout's print
    // order (1 by product, 2 by description, with it), the services alone
    // (Servicos) or without them (SemServicos), of one page when PorPagina.
    void AbreItens(TSQLQuery& Query, int Ordem, bool SemServicos, bool Servicos, bool PorPagina, int Pagina,
                   const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // The goods' net value of the invoice.
    double TotalVendaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // Σ quantity × unit price (× unit discount with Desconto) of the order's
    // items not cancelled, services or goods.
    double TotalPedido(bool Servico, bool Desconto, const QString& CodEmpresa, const QString& TipoPedido,
                       const QString& CodPedido);
    // The used products taken in exchange for the product in each order
    // (type and code) by one statement: description, serial number and
    // value.
    struct TPermuta {
        QString Descricao;
        QString NumSerie;
        double ValorUsado = 0;
    };
    std::vector<TPermuta> PermutasDosPedidos(const QString& CodEmpresa, const QList<QStringList>& Pedidos,
                                             const QString& CodProd);
    // The same of one order, for a line of the billing's forms.
    std::vector<TPermuta> PermutasDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& CodProd);

private:
    TSQLConnection* conexao_;
};
