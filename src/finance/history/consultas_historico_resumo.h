#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// What the "Histórico" page of the customer history reads: the customer's
// header, its purchases (billed orders of a sales-map operation) or the
// quotes turned into sales, the delays of its receivables, its protests and
// notary payments and the groups of its cheques. Every statement runs on
// the connection given; an empty branch means every branch. Failures pass
// unchanged.
class TConsultasHistoricoResumo {
public:
    explicit TConsultasHistoricoResumo(TCustomConnection* Conexao) : conexao_(Conexao) {}

    struct TCabecalho {
        bool Encontrado = false;
        QString Nome;
        QString Observacao;
        QDateTime DtCadastro;
    };
    // Name, observation and registration date of the customer.
    TCabecalho CabecalhoCliente(const QString& CodCliente);

    // One purchase or quote of the summary: its date, code and value.
    struct TCompra {
        QDateTime Data;
        QString Codigo;
        double Valor = 0;
    };
    // The customer's billed orders of one of the operations (the sales-map
    // ones), with freight, by order date, billing date and code; the billing
    // date is the date.
    QList<TCompra> Compras(const QString& CodCliente, const QString& Filial, const QStringList& Operacoes);
    // The sum of TotalPedido (no freight) of those orders, of the ones
    // ordered on or after Desde only when Desde is valid.
    double TotalCompras(const QString& CodCliente, const QString& Filial, const QStringList& Operacoes,
                        const QDateTime& Desde = {});
    // The customer's quotes turned into a sale, by quote date.
    QList<TCompra> Orcamentos(const QString& CodCliente, const QString& Filial);

    // One part of the delay statistics: late open receivables, then
    // receivables settled after their due date.
    struct TAtrasos {
        int NumeroAtrasos = 0;
        double TotalAtraso = 0;
        double MaiorAtraso = 0;
    };
    QList<TAtrasos> Atrasos(const QString& CodEmpresa, const QString& CodCliente, const QDateTime& Hoje);
    // Type and code of the receivables whose delay (to today when open, to
    // the settlement when settled) is Dias whole days, open ones first.
    QList<QPair<QString, QString>> DocumentosAtraso(const QString& CodEmpresa, const QString& CodCliente, int Dias,
                                                    const QDateTime& Hoje);

    // Every receivable movement of the customer, with the value of its
    // receivable (ValorDocto - ValorDesc + ValorDevol) for the protests.
    struct TMovimento {
        QString TipoMov;
        QString CodFormaPgto;
        QString Estornado;
        double ValorMov = 0;
        double ValorDesc = 0;
        double JurosMulta = 0;
        double ValorDocumento = 0;
    };
    QList<TMovimento> Movimentos(const QString& CodCliente);

    // The customer's cheques in the five groups of the summary (1 returned,
    // 2 open, 3 discounted not written off, 4 discounted written off, 5
    // written off not discounted): number and value of each group that
    // answered. With Factoring the discounted groups split at the limit
    // date.
    struct TGrupoCheques {
        int Referencia = 0;
        int Quantidade = 0;
        double Total = 0;
    };
    QList<TGrupoCheques> ResumoCheques(const QString& CodCliente, bool Factoring, const QDateTime& DataLimite);

private:
    TCustomConnection* conexao_;
};
