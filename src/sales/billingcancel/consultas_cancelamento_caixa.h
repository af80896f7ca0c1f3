#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// The reads the cash steps of the billing cancellation make beyond the
// tables' own DAOs: the branch's cash balance, the next posting number, the
// financing of a sale with its finance company, the origin orders of an
// invoice and what decides whether their cash is written again. All run on
// the connection given (not owned), inside the run's transaction.
class TConsultasCancelamentoCaixa {
public:
    explicit TConsultasCancelamentoCaixa(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Whether the branch's cash balance was initialised (a SALDOST row).
    bool SaldoInicializado(const QString& CodEmpresa) const;
    // The next value of G_NUMORD, zero-filled to 12 digits.
    QString ProximoNumOrd() const;

    // The financing of the sale and the branch whose cash receives the
    // finance company's payment (empty when the company is not registered).
    struct TFinanciamento {
        QString CodFinanceira, CodEmpresaCxa;
    };
    std::optional<TFinanciamento> Financiamento(const QString& CodEmpresa, const QString& CodVenda,
                                                const QString& TipoVenda) const;

    // Whether a cash movement of the branch, or a receivable, carries that
    // origin document.
    bool ExisteMovimenOrigem(const QString& CodEmpresa, const QString& NumDocOrig) const;
    bool ExisteReceberOrigem(const QString& CodEmpresa, const QString& NumDocOrig) const;

    // An order header as the cash regeneration reads it.
    struct TPedidoCaixa {
        QString CodEmpresa, TipoPedido, CodPedido;
        QString CodEmpresaImportado, TipoPedidoImportado, CodPedidoImportado;
        QString CodPrazo, CodOper, CodCliente;
        QDateTime DataPedido;
        double TotalPedido = 0;
    };
    // The order when it is not cancelled (FATURADO, null read as "N", other
    // than "X").
    std::optional<TPedidoCaixa> PedidoCaixa(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido) const;
    // The operation of the order, whatever its state; none without it.
    std::optional<QString> OperacaoDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido) const;
    // The operation of the order the given one was imported from; none
    // when either is missing.
    std::optional<QString> OperacaoDoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                     const QString& CodPedido) const;

    // Whether the payment term makes the whole sale go to the cash
    // (CONDPAG.GERARCXATOTAL "S").
    bool CondPagGeraCxaTotal(const QString& CodPrazo) const;

    // The service-order settings of the branch: whether the at-sight value
    // goes to the cash and on which account.
    struct TPropriedadeOS {
        QString GeraCaixaValorVista, CtaCaixaValorVista;
    };
    TPropriedadeOS PropriedadeOS(const QString& CodEmpresa) const;

    // The orders billed in one invoice.
    struct TPedidoNota {
        QString CodEmpresaPedido, TipoPedido, CodPedido;
    };
    // The first order of the invoice (empty when it has none).
    QString PrimeiroPedidoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;
    // The distinct orders of the branch's invoice links that are the
    // invoice's or hold its first order.
    QList<TPedidoNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                     const QString& PrimeiroPedido) const;
    // The customer of the branch's invoice (empty when none).
    QString ClienteDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const;

private:
    TSQLConnection* conexao_;
};
