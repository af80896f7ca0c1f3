#pragma once

#include <QDate>
#include <QString>
#include <optional>

class TCustomConnection;

// The payment summary of a billed document (ENCEFAT or
// ENCEFATVARIOSPEDIDOS), as register A2 takes it back.
struct TResumoPagamentoCancelamento {
    QDate DataMovimento;
    double Banco = 0;
    double Cheque = 0;
    double ChequePreDatado = 0;
    double Convenio = 0;
    double Financiamento = 0;
    double Dinheiro = 0;
    double Receber = 0;
};

// The quote an order was made from.
struct TOrcamentoCancelamento {
    QString CodEmpresa;
    QString CodOrc;
    QString CodPedidoExp;  // null read as empty
};

// The invoice of an order, as the REDF reason is recorded for it.
struct TNotaPedidoCancelamento {
    QString CodEmpresa;
    QString NumNf;
    QString Serie;
};

// The reads of the billing cancellation's small steps over the invoice
// headers, their links to orders, the budgets, the pre-sales and the
// payment summaries. Each runs one statement on the connection given, in
// whatever transaction it holds.
class TConsultasCancelamentoPassos {
public:
    explicit TConsultasCancelamentoPassos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // NUMNF of the order's invoice that is not cancelled (CANCELADO "N");
    // empty when none.
    QString NumeroNotaAtiva(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The greatest NUMNF of the customer's cancelled invoices of the order;
    // empty when none.
    QString UltimaNotaCancelada(const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente);
    // Whether an NF-e complement of that number was denied (STATUSPROC
    // "301", "302" or "303").
    bool ComplementoDenegado(const QString& NumNf);
    // CODPEDIDO of the invoice's first link; empty when none.
    QString PrimeiroPedidoDaNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    // CODPEDIDO and SERIE of the first link of the order in that series;
    // none when there is none.
    std::optional<std::pair<QString, QString>> NotaDoPedidoNaSerie(const QString& CodEmpresa, const QString& CodPedido,
                                                                   const QString& Serie);
    // The quote of the order (joined on CODORC alone); none when none.
    std::optional<TOrcamentoCancelamento> OrcamentoDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido);
    // Whether the order was imported from a delivery pre-sale: a type "55"
    // order of the branch, status "02", with a delivery control, whose code
    // is the order's CODPEDIDOIMPORTADO.
    bool VeioDePreVendaEntrega(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The first invoice of the order (FATURADO other than "X", null as "N")
    // with the order's customer; none when none.
    std::optional<TNotaPedidoCancelamento> NotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido);
    // The payment summary of the order (ENCEFAT) or of the invoice of
    // several orders (ENCEFATVARIOSPEDIDOS); none when there is none.
    std::optional<TResumoPagamentoCancelamento> ResumoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                             const QString& CodPedido);
    std::optional<TResumoPagamentoCancelamento> ResumoVariosPedidos(const QString& CodEmpresa, const QString& SerieNfe,
                                                                    const QString& NumeroNfe);

    // NUMNF and SERIE of the invoice of that number and series, or of the
    // order's first invoice (whichever its cancelled state); none when
    // there is none.
    std::optional<std::pair<QString, QString>> NumeroESerieDaNota(const QString& CodEmpresa, const QString& NumNf,
                                                                  const QString& Serie);
    std::optional<std::pair<QString, QString>> NumeroESerieDoPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                                    const QString& TipoPedido);

private:
    TCustomConnection* conexao_;
};
