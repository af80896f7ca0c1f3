#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSQLConnection;
class TSQLQuery;

// The set-up's reads that join several tables or ask the catalogue and the
// generators, on the connection given (not owned), in whatever transaction
// it holds. The "Abre" methods open the caller's query (text replaced) for
// it to walk.
class TConsultasPreparacaoFatura {
public:
    explicit TConsultasPreparacaoFatura(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the database has the table (asked of RDB$RELATIONS by the
    // name as given).
    bool ExisteTabela(const QString& Tabela);
    // The next invoice number of the G_NUMNF generator, the generator moved
    // on by the draw (first value).
    QVariant ProximoNumeroGerador();
    // The cash accounts of exactly seven characters of the nature Dc ("C"
    // credit, "D" debit), as code and description, by description.
    QList<QPair<QString, QString>> ContasCaixa(const QString& Dc);

    // The ISS rate, total and product kind of each of the customer's invoice
    // order items (type "51") not cancelled.
    void AbreIssDosItens(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodPedido,
                         const QString& CodCliente);
    // The charges (VLRRATEIOENCARGOS) of the entry items a purchase return
    // order returns.
    void AbreEncargosDevolucaoCompra(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                     const QString& CodPedido);
    // How many of the customer's invoice order items are services whose
    // activity asks for the ART or CEI (or is of list group 7).
    int ContaServicosArtCei(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // The ICMS summary of the order's items not cancelled: base, rate and the
    // product's ST mark, with the apportioned total of each group.
    void AbreResumoIcms(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                        const QString& CodPedido);
    // The products of the order's items not cancelled whose fiscal class
    // withholds PIS/COFINS (PISCONFRETIDO '0'), each once, by code.
    void AbreProdutosRetPisCofins(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                  const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
