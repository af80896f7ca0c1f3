#pragma once

#include <QString>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The reads of the NF-e's referenced documents that join several tables:
// received invoices with their supplier, the branch's invoices with their
// customer and access keys, the coupons and counter-notes an invoice covers.
// Each answers the open query of its rows, read by the generator's row
// reader; on the connection given (not owned), in its transaction; database
// errors reach the caller.
class TConsultasReferenciasNFe {
public:
    explicit TConsultasReferenciasNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The supplier's received invoice (key, model, series, date, original
    // number) with the supplier's state, document, registration and kind.
    std::unique_ptr<TSQLQuery> NotaEntrada(const QString& CodEmpresa, const QString& NumeroNF,
                                           const QString& CodFornec);
    // The model of the supplier's received invoice with the supplier's state
    // and document.
    std::unique_ptr<TSQLQuery> ModeloNotaEntrada(const QString& CodEmpresa, const QString& CodFornec,
                                                 const QString& NumeroNF);
    // The branch's invoice: its NF-e or NFC-e key (CHAVE), date and the
    // customer's state and document.
    std::unique_ptr<TSQLQuery> NotaSaida(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The orders and coupons the invoice covers (branch, type, number).
    std::unique_ptr<TSQLQuery> PedidosECuponsNota(const QString& CodEmpresa, const QString& NumNF,
                                                  const QString& Serie);
    // The producer's invoice of the order's counter-note with the customer's
    // state, document and registration.
    std::unique_ptr<TSQLQuery> ContraNotaProdutor(const QString& CodCliente, const QString& CodEmpresa,
                                                  const QString& TipoPedido, const QString& CodPedido);
    // The invoices of the order (NF-e key first), respectively the NFC-e
    // keys of the coupon order (type 56).
    std::unique_ptr<TSQLQuery> NotasDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido);
    std::unique_ptr<TSQLQuery> ChavesNFCeDoCupom(const QString& CodEmpresa, const QString& CodPedido);
    // The access key (trimmed) of the SAT coupon issued for the coupon order
    // (type 56); empty when none.
    QString ChaveCFeSATDoCupom(const QString& CodEmpresa, const QString& CodPedido);

private:
    std::unique_ptr<TSQLQuery> abrir(const QString& Sql, std::initializer_list<std::pair<const char*, QString>> Params);

    TSQLConnection* conexao_;
};
