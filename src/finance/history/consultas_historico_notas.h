#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

class TCustomConnection;

// An outgoing invoice (NFSAIDC) with the description of its payment term.
struct TNotaFiscalHistorico {
    QString CodEmpresa, NumNF, Serie, Descricao, Cancelado, Anotacoes, TipoPedido, CodPedido, CodCliente;
    QDateTime Dt_Emissao;
    double DescontoPerc = 0, DescontoVlr = 0, TotalICM = 0, TotalNF = 0;
};

// An item of an outgoing invoice (NFSAIDI) with its product's description.
struct TItemNotaHistorico {
    QString CodEmpresa, NumNF, Serie, CodProd, Descricao, CodGrade, UnidadeSaida;
    double Quantidade = 0, PrecoUnit = 0, DescontoVlr = 0, BaseICM = 0, AliqICM = 0;
};

// An invoice found behind a receivable or an invoice row: its number,
// series and order type.
struct TNotaEncontrada {
    QString NumNF, Serie, TipoPedido;
};

// The receivable whose invoices are looked for.
struct TChaveDocumentoNota {
    QString CodDocto, CodCliente, CodEmpresa;
    QDate Dt_Emissao;
};

// What the authorisation of an NF-e (COMPLNFE) or of an NFS-e (its RPS
// batch row in LOTENFSE, the batch in COMPLNFSE, the invoice's NFS-e
// number) holds. Encontrada is false when there is no row.
struct TAutorizacaoNota {
    bool Encontrada = false;
    QString Status, Protocolo, NumeroNFSe;
};

// The reads of the customer history's invoices page and of the fiscal
// actions of its menu. Values are bound; works on the connection given
// (not owned).
class TConsultasHistoricoNotas {
public:
    explicit TConsultasHistoricoNotas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The customer's invoices of the branch (empty: every branch), only the
    // cancelled ones with SoCanceladas, by emission date.
    QList<TNotaFiscalHistorico> NotasFiscais(const QString& CodCliente, const QString& CodEmpresa, bool SoCanceladas);
    // The items of an invoice.
    QList<TItemNotaHistorico> ItensNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    // The invoices (not cancelled) behind a receivable with an origin
    // document: of the order the origin names; of the order imported from
    // it; of an invoice of several orders, of a service order's closing or
    // of a "VP" document (order type "51").
    QList<TNotaEncontrada> NotasDoPedido(const TChaveDocumentoNota& Chave);
    QList<TNotaEncontrada> NotasDoPedidoImportado(const TChaveDocumentoNota& Chave);
    QList<TNotaEncontrada> NotasDeVariosPedidos(const TChaveDocumentoNota& Chave);
    // The invoice of that number and series, and the same invoice found
    // through its orders (order type "51").
    QList<TNotaEncontrada> NotaPorNumero(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    TAutorizacaoNota AutorizacaoNFe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    TAutorizacaoNota AutorizacaoNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

private:
    QList<TNotaEncontrada> notas(const QString& Sql, const TChaveDocumentoNota& Chave);
    TCustomConnection* conexao_;
};
