#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TSQLConnection;

// An invoice's key as NFEPEDI lists it.
struct TNotaServicoCancelada {
    QString CodEmpresa;
    QString NumNF;
    QString Serie;
};

// The service taker of an NFS-e batch row, as the e-mail of an off-line
// cancellation needs it; fields stay empty when a row is missing.
struct TTomadorNFSeCancelada {
    QString CodCliente;
    QString Nome;
    QString CgcCpf;
    QString Email;
};

// The billing cancellation's reads for the electronic invoices: the NFS-e
// number of an invoice, the municipalities of its taker and of its branch,
// the invoices of the same order and series, and the taker of a batch row.
// Each runs in the caller's transaction.
class TConsultasCancelamentoNFe {
public:
    explicit TConsultasCancelamentoNFe(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // NFSAIDC.NUMERONFSE (trimmed); empty without the row or with a null.
    QString NumeroNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The IBGE codes of the taker's city and of the branch's city of the
    // invoice (empty when null); none without the invoice.
    std::optional<QPair<QString, QString>> MunicipiosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                            const QString& Serie);
    // CODPEDIDO and TIPOPEDIDO of the invoice's first NFEPEDI row; none
    // without one.
    std::optional<QPair<QString, QString>> PedidoDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                        const QString& Serie);
    // The branch's NFEPEDI rows of that order and series, in the database's
    // order.
    QList<TNotaServicoCancelada> NotasDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& Serie);
    // LOTENFSE.CODCLIENTE of the batch row of that NFS-e and invoice, and the
    // customer's name, document and e-mail.
    TTomadorNFSeCancelada TomadorDoLote(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                                        const QString& Serie);

    // CODMUNICIPIO, CIDADE and ESTADO of the branch's city (trimmed);
    // empty texts without the branch or its city.
    QStringList CidadeDaFilial(const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
