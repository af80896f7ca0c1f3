#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TCustomConnection;

// A receivable movement (MOVIREC).
struct TMovimentoReceber {
    QString CodEmpresa, CodCliente, TipoDocto, CodDocto, TipoMov, CodFormaPgto, Observacao;
    QDateTime Dt_Movimento, Dt_Vencimento;
    double ValorMov = 0;
};

// The reads of the customer history's movements page: the receivable
// movements and the names of the payment forms. Values are bound; works on
// the connection given (not owned).
class TConsultasHistoricoMovimentos {
public:
    explicit TConsultasHistoricoMovimentos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The movements restricted to each given argument, ordered by Ordem
    // when given: a list of the program's own column names
    // ("Dt_Movimento, NumOrd, DataHora"); anything else raises an error.
    QList<TMovimentoReceber> FConsultaMoviRec(const QString& CodEmpresa, const QString& TipoDocto,
                                              const QString& CodDocto, const QString& CodCliente,
                                              const QString& TipoMov, const QString& Ordem);
    // The extensions ("06") and returns ("09") of the customer's
    // receivables in the branch (empty: every branch), in the table's order.
    QList<TMovimentoReceber> ProrrogacoesEDevolucoes(const QString& CodEmpresa, const QString& CodCliente);
    // DescForma of every payment form by its CodForma.
    QHash<QString, QString> FormasPagamento();

private:
    QList<TMovimentoReceber> movimentos(const QString& Sql, const QList<QPair<QString, QVariant>>& Valores);
    TCustomConnection* conexao_;
};
