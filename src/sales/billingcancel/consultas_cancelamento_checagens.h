#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TSQLConnection;

// What the checks before a billing cancellation read: the order's and the
// invoice's related rows (exchanges, several-orders invoices, receivables,
// grouped invoices, cheques, returns, exit authorisations, deliveries,
// lots, projects). Reads only; the invoice tables on the invoice
// connection, the rest on the main one.
class TConsultasCancelamentoChecagens {
public:
    TConsultasCancelamentoChecagens(TSQLConnection* Conexao, TSQLConnection* ConexaoNF)
        : conexao_(Conexao), conexaoNF_(ConexaoNF)
    {
    }

    // CODPEDIDOVENDA of the first billed order of the branch and type that
    // was made as the exchange of this order (empty when none).
    QString PedidoTrocaFaturado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    struct TNotaVariosPedidos {
        bool Existe = false;
        QString NumNF, Serie, CodEmpresa;
    };
    // The first active invoice that lists the order in NFEPEDI.
    TNotaVariosPedidos NotaVariosPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido);
    // Whether the invoice is active (CANCELADO "N" or null).
    bool NotaAtiva(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    struct TPedidoDaNota {
        QString TipoPedido, CodPedido;
    };
    // The NFEPEDI rows of the branch, number and series.
    QList<TPedidoDaNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);

    struct TNotaContabil {
        bool Existe = false;
        QString NumNF, CodOper;
        QDate DtEmissao;
    };
    // The order's invoice that is not cancelled.
    TNotaContabil NotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // CODPROJ of the first receivable of the key (0 when none).
    int ProjetoDoReceber(const QString& CodEmpresa, const QString& NumDocOrig);
    bool ProjetoConcluido(const QString& CodEmpresa, int CodProj);
    // Whether an order of the invoice belongs to a concluded project.
    bool ProjetoConcluidoDaNota(const QString& CodEmpresa, const QString& NumNF);

    struct TReceber {
        QString TipoDocto, CodDocto, CodCliente, CodEmpresa, Situacao;
        double ValorPago = 0, ValorDocto = 0;
    };
    // The receivables of the key (and of the customer when given).
    QList<TReceber> Receber(const QString& CodEmpresa, const QString& NumDocOrig, const QString& CodCliente);

    // FATURA of the grouped receivable of the key; empty when none.
    bool ExisteFatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);
    QString Fatura(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

    int ChequesLancados(const QString& CodEmpresa, const QString& NumDocOrig);

    // The return orders of the branch made from the counter sale.
    QStringList Devolucoes(const QString& CodEmpresa, const QString& CodPedido);

    // CODPEDIDO of the invoice order ("51") imported from this order; empty
    // when none.
    QString PedidoImportadoNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    bool TemAutorizacaoSaida();
    struct TAutorizacao {
        QString CodPedido, CodProd, Descricao;
        double Quantidade = 0;
    };
    QList<TAutorizacao> AutorizacoesSaida(const QString& CodEmpresa, const QString& CodPedido,
                                          const QString& CodCliente);

    bool CaixaCheckoutFechado(const QString& CodEmpresa, const QDate& Data);

    // CODCONTENTREGA of the order's delivery control; empty when none.
    QString ControleEntrega(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Whether an NF-e ("CE") was issued for an item of the document's delivery.
    bool NFeNaEntrega(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    // CODOPER of the order that is not "X"; empty when none.
    QString OperacaoDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool ExisteMovimentoLote(const QString& CodEmpresa, const QString& DoctoOrig);

    struct TPreVendaImportada {
        bool Existe = false;
        QString CodPedidoImportado, IdPreVenda, TipoPreVenda;
    };
    TPreVendaImportada PreVendaImportada(const QString& CodEmpresa, const QString& CodPedido,
                                         const QString& CodCliente);

    // SERIE of the not-cancelled invoice of the order with the greatest
    // number; empty when none.
    QString SerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
    TSQLConnection* conexaoNF_;
};
