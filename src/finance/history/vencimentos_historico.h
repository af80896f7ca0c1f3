#pragma once

#include "finance/history/consultas_historico_vencimentos.h"

#include <QDate>
#include <QList>
#include <QString>

class TSQLConnection;

// A row of the receivables grid, its cells as shown.
struct TLinhaVencimento {
    QString Emp, Vencimento, TD, Documento, Valor, ValorJuros, Emissao, Banco, Carteira;
    // The movement date is after the due date: drawn in red.
    bool Vencido = false;
};

// The receivables list of a customer with its four totals.
struct TVencimentosCliente {
    QList<TLinhaVencimento> Linhas;
    double Total = 0, TotalJuros = 0, TotalVencidos = 0, TotalVencidosJuros = 0;
};

// The open receivables of a customer as the history shows them: the open
// balance in the national currency, the interest and fine at the login's
// movement date, the overdue rule and the totals. Works on the connection
// given (not owned).
class TVencimentosHistorico {
public:
    explicit TVencimentosHistorico(TSQLConnection* Conexao);

    // The receivables of the branch (empty: every branch) and customer that
    // are open (situation "1", "3", "5" or empty), in the order chosen.
    // Loads the receivables' interest parameters first.
    TVencimentosCliente Carregar(const QString& CodEmpresa, const QString& CodCliente, TOrdemVencimentos Ordem);

    // The returned value is left out of the balance when the receivable was
    // extended (movement "06") and not returned (movement "09") after that.
    bool FIgnoraDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                          const QString& CodCliente);
    // Interest plus fine of the receivable on Valor, paid on the login's
    // movement date, each rounded to two decimals.
    double FCalculaJurosMulta(const TDocumentoReceber& Documento, double Valor);

    // Overdue: the movement date is after the due date (the due date itself
    // is not overdue).
    static bool Vencido(const QDate& DataMovimento, const QDate& Vencimento);
    // An amount as the grid and the totals show it.
    static QString FormataValor(double Valor);
    // The login's movement date.
    static QDate DataMovimento();

private:
    TSQLConnection* conexao_;
};

// The code under which a document's grouped documents are kept: the code up
// to and including its first "-", followed by "A" (only "A" without a "-").
QString FChaveDocAgrupado(const QString& CodDocto);

// The text of the "Observação/Anotações Originais" dialog of a receivable:
// its observation, its annotations and the documents grouped into it.
QString FTextoObservacaoOriginal(TConsultasHistoricoVencimentos& Consultas, const QString& CodEmpresa,
                                 const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto);
