#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TSQLConnection;

// An NFS-e issued for an order, as its cancellation reads it: one row per
// batch row of the invoice.
struct TNotaNFSePedido {
    QString NumNF, Serie, NumeroNFSe, CodCliente;
};

// What the EPEC event of one invoice is built from: the issuing branch, the
// access key, the header's figures and the recipient; texts trimmed.
struct TDadosEPEC {
    QString Cgc, InscEst, Estado, ChaveAcesso, HoraEmissao, TipoFrete, CodOper;
    QDateTime DtEmissao;
    double TotalNF = 0, TotalICM = 0, TotalST = 0;
    QString DestEstado, CgcCpf, DocumentoEstrangeiro, IEDest;
};

// The reads of the NF-e exchange that join several tables: the towns of a
// cancellation's parties, the NFS-e of an order, the EPEC data of an
// invoice, the goods without CSOSN. Each runs on the connection given (not
// owned), in its transaction; database errors reach the caller.
class TConsultasTrocaNFe {
public:
    explicit TConsultasTrocaNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The municipality code of the customer's, respectively the branch's,
    // city, trimmed; empty when there is none.
    QString MunicipioCliente(const QString& CodCliente);
    QString MunicipioFilial(const QString& CodEmpresa);
    // The invoices of the order, not cancelled, that have an NFS-e batch
    // row, with their NFS-e number (trimmed), every batch row of each.
    QList<TNotaNFSePedido> NotasNFSeDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& TipoPedido);
    // The invoice found by branch, number and series, the series as stored
    // either padded to two digits or not; the empty values without it.
    TDadosEPEC DadosEPEC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // How many items of goods (services aside) of the invoice have no CSOSN;
    // number and series trimmed.
    int ItensSemCSOSN(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    TSQLConnection* conexao_;
};
