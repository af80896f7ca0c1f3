#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// Which credits the listing keeps: those whose credit row is wholly used
// (open value 0), those still open, or every row.
enum class TSituacaoCredito { Liquidados, NaoLiquidados, Ambos };
// The listing's order, in the order of the screen's choices.
enum class TOrdemCredito { CodigoCliente, NomeCliente, DataMovimento, Documento };

// What the credit listing is asked for: the branch range, an optional
// customer, the movement-date range (both ends at midnight), the order and
// the situation.
struct TFiltroCreditos {
    QString CodEmpresa1, CodEmpresa2;
    QString CodCliente;  // empty: every customer
    QDate DataIni, DataFim;
    TOrdemCredito Ordem = TOrdemCredito::Documento;
    TSituacaoCredito Situacao = TSituacaoCredito::Ambos;
};

// One row of the analytic listing: a credit ("C") or a write-off of one.
struct TLinhaListaCreditos {
    QString CodEmpresa, TipoDocumento, Documento, CodCliente, TipoRegistro, TipoDocumentoBaixa, DocumentoBaixa;
    QDate DataMovimento;
    double ValorMovimento = 0, ValorAproveitado = 0;
    QString Nome;
    double ValorAtual = 0;  // movement less used value over the row's group
};

// One group of the summary: a customer's rows of one register type.
struct TLinhaListaCreditosSintetico {
    QString CodCliente, TipoRegistro, Nome;
    double ValorMovimento = 0, ValorAproveitado = 0;
};

// A product of the order behind a credit, or of its exchange order.
struct TItemCredito {
    QString CodProd, Descricao;
    double PrecoUnit = 0, Quantidade = 0, TotalRateado = 0;
};

// The credit listing's reads: the branches, the customer, the credits in
// both forms, the balance before the period and the products behind a
// credit. Every value goes in as a parameter.
class TConsultasListaCreditos {
public:
    explicit TConsultasListaCreditos(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Every branch (code, name) in the table's key order.
    QList<QPair<QString, QString>> Filiais();
    bool ExisteFilial(const QString& CodEmpresa);
    // The customer's name; none when there is no such customer.
    std::optional<QString> NomeCliente(const QString& CodCliente);

    // The analytic rows, grouped by every column but the open value, in
    // the filter's order.
    QList<TLinhaListaCreditos> Creditos(const TFiltroCreditos& Filtro);
    // The summary groups, by customer code.
    QList<TLinhaListaCreditosSintetico> CreditosSinteticos(const TFiltroCreditos& Filtro);
    // Sum of VALORMOVIMENTO per TIPOREGISTRO of the customer's rows of the
    // branch range moved before DataIni.
    QList<QPair<QString, double>> SomasAnteriores(const QString& CodEmpresa1, const QString& CodEmpresa2,
                                                  const QString& CodCliente, const QDate& DataIni);

    // The items not cancelled of the order of that branch, customer, type
    // and number.
    QList<TItemCredito> ItensPedido(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                    const QString& CodPedido);
    // The items not cancelled of the exchange order the order points to
    // (CODPEDIDOTROCA, the order not set aside as "X").
    QList<TItemCredito> ItensTroca(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoPedido,
                                   const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
