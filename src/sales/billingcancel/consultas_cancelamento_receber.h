#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// The reads of the receivables step of a billing cancellation and of the
// regeneration of the origin orders' receivables. The invoice-order links
// (NFEPEDI, VINCULOPEDIDO), the closing's payment rows and the service
// orders are read on the main connection; the orders, the receivables and
// their movements on the invoice connection. Neither is owned; database
// errors reach the caller.
class TConsultasCancelamentoReceber {
public:
    TConsultasCancelamentoReceber(TSQLConnection* Conexao, TSQLConnection* ConexaoNF)
        : conexao_(Conexao), conexaoNF_(ConexaoNF) {}

    // An order named by an invoice link or a grouping order's link.
    struct TPedidoVinculado {
        QString CodEmpresaPedido, CodPedido, TipoPedido;
    };
    // The first order of the invoice (branch, number, series).
    std::optional<TPedidoVinculado> PrimeiroPedidoDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                         const QString& Serie);
    // Another invoice of the branch holding the same order that still
    // stands: not cancelled, in no NFS-e lot and not of the service series.
    struct TNotaDoPedido {
        QString NumNF, Serie;
        int FlagMultiSeries = 0;
    };
    std::optional<TNotaDoPedido> NotaProdutoDoPedido(const QString& CodEmpresa, const TPedidoVinculado& Pedido,
                                                     const QString& SerieServico);
    // The lowest number of the invoices of that series holding the order
    // whose header is not cancelled ("N"); empty when none.
    QString PrimeiraNotaValidaDoPedido(const QString& CodEmpresa, const TPedidoVinculado& Pedido,
                                       const QString& Serie);
    // The orders of the invoices of that number (any series), and those
    // linked to a grouping order.
    QList<TPedidoVinculado> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF);
    QList<TPedidoVinculado> PedidosVinculados(const QString& CodEmpresa, const QString& CodPedidoVP);

    // What the sale-return movements ("09") of a receivable add up to
    // (value less discount and interest), only those of that entry number
    // when NumOrd is not empty; 0 without any.
    double TotalDevolucoesDocumento(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                    const QString& CodCliente, const QString& NumOrd);

    // The columns of an order header the regeneration reads.
    struct TPedidoReceber {
        QString CodEmpresa, TipoPedido, CodPedido, CodCliente, TipoDocto, CodPrazo, TipoFrete;
        QString CodVendedor, CodOper, Usuario, TipoPedidoImportado, CodPedidoImportado;
        double Frete = 0, TotalPedido = 0;
        QDate DataPedido, DataFatura;
    };
    // The order of that key that is not void (FATURADO, null read as "N",
    // other than "X").
    std::optional<TPedidoReceber> PedidoValido(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido);
    // The customer's billed order (FATURADO "S") of that key.
    std::optional<TPedidoReceber> PedidoFaturado(const QString& CodEmpresa, const QString& CodCliente,
                                                 const QString& TipoPedido, const QString& CodPedido);

    // How many receivables the customer has under the origin key.
    int ContaReceberDocOrigem(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

    // The closing's amount to receive and its payment term (ENCEFAT).
    struct TEncerramento {
        double VlrReceber = 0;
        QString CodPrazo;
    };
    std::optional<TEncerramento> Encerramento(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido);

    // The service order of the branch and customer closed into the order.
    struct TOrdemServico {
        QString IdOS, CodPrazo;
        double ValorServicoProprio = 0, ValorServicoTerceiro = 0, ValorPecas = 0;
        double ValorDesconto = 0, ValorDescontoItens = 0;
        double TotalDinheiro = 0, TotalCheque = 0, TotalConvenio = 0;
    };
    std::optional<TOrdemServico> OrdemServicoDoPedido(const QString& TipoPedido, const QString& CodPedido,
                                                      const QString& CodEmpresa, const QString& CodCliente);
    // The branch's service-order settings (OS_PROPRIEDADE).
    struct TPropriedadeOS {
        QString TipoDoctoVendaPrazo, NFSomentePecas;
        int GeraOrcamentoPedido = 0;
    };
    std::optional<TPropriedadeOS> PropriedadeOS(const QString& CodEmpresa);
    // The parts' discounts of each requisition of the service order, by
    // requisition.
    QList<double> DescontosPecasPorRequisicao(int IdOS);

    // The closing's covenant payments of the order (CONVENCEFAT), only
    // those that name a covenant when SoComConvenio.
    struct TConvenioPago {
        QString Convenio, Matricula, Conveniado;
        double Valor = 0;
    };
    QList<TConvenioPago> ConveniosDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, bool SoComConvenio);
    // The customer that stands for a covenant (CARTCON); empty when none.
    QString ClienteDoConvenio(const QString& Convenio);

    // The financing of the sale (FINANCIAMENTO).
    struct TFinanciamento {
        QString CodFinanceira, CodPlano, DescFormaPgto;
        double Tac = 0, TacLoja = 0, SeguroFinanciamento = 0, ValorFinanciado = 0;
    };
    std::optional<TFinanciamento> Financiamento(const QString& CodEmpresa, const QString& TipoVenda,
                                                const QString& CodVenda);

private:
    TSQLConnection* conexao_;
    TSQLConnection* conexaoNF_;
};
