#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class TFormaBanco;
class TFormaPagamentoMovanta;
class TSQLConnection;

// Stores the bank deposits of a billed sale (MOVIBAN) and keeps or deletes
// the movements of a previous billing, inside the caller's transaction; it
// keeps the connection it is given and does not own it. What earlier
// lines wrote stays in the caller's transaction when a line fails.
class TFormaBancoDAO {
public:
    explicit TFormaBancoDAO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Copies every bank line of the previous billing into ENCEFATBANCO under
    // the line's branch ("ZZ": the composite's) and the order its origin
    // document names, unless that copy is there already. Raises "Falha ao
    // gravar tabela de movimentação bancária, EnceFatBanco. Motivo: " + the
    // cause.
    void GravarEncefatBanco(const TFormaPagamentoMovanta& FormaAnterior);
    // The copy of one bank line under that branch and order, unless it is
    // there already; raises the database's failure as it stands.
    void GravarEncefatBancoLinha(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                 const TFormaBanco& Linha);
    void ExcluirMovimentos(const TFormaPagamentoMovanta& FormaAnterior) { ExcluirMovimentosBanco(FormaAnterior); }
    // Deletes the bank movement of every previous line that has one, in the
    // account's branch, when it has no origin branch or the composite's.
    // Raises "Falha ao excluir movimentação bancária, tabela moviban.
    // Motivo: " + the cause.
    void ExcluirMovimentosBanco(const TFormaPagamentoMovanta& FormaAnterior);
    // One credit in the bank book for every bank line with a value, dated
    // DataMov, in the account's branch, referring to the invoice when there
    // is one, else to the order. Raises "Falha ao gravar deposito bancário.
    // Motivo: " + the cause.
    void GravarDepositos(const QString& CodEmpresa, const QString& CodEmpresaOrigem, const QString& TipoPedido,
                         const QString& CodPedido, const QString& Usuario, const QString& NumeroNF,
                         const TFormaPagamentoMovanta& Forma, const QDate& DataMov);

    // The branch and reduced chart-of-accounts code of the account; an
    // account without a branch raises "O código da empresa não foi
    // informado no cadastro de contas bancárias..." naming it.
    void RetornaEmpresaConta(const QString& CodBanco, const QString& CodAgen, QString& CodEmpresa,
                             int& CodigoReduzido, const QString& Conta);
    // Historico up to its first "(" (all of it when none, or at its start),
    // then " (" + Referencia + ")", trimmed: a reference already at its end
    // is replaced, never repeated.
    static void MontarHistorico(const QString& Historico, const QString& Referencia, QString& Result);
    // The next posting number, zero-padded to 12.
    static void GerarNumOrd(QString& Result);
    // The kind of bank entry of a deposit at the sale.
    static void RetornaTipoLancamentoDeposito(QString& Result);

    // One bank movement kept in ENCEFATBANCO for an order.
    struct TMovimentoGuardado {
        QString CodEmpresa, TipoPedido, CodPedido, CodBanco, CodAgen, Conta, NumOrd, NumDoc, Historico;
        QDateTime DataMov;
        double ValorMov = 0;
    };
    // The movements kept for the order, in the server's order; empty when
    // none. Failures pass unchanged.
    QList<TMovimentoGuardado> RetornarEncefatBanco(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido);
    // Deletes the movements kept for the order. Failures pass unchanged.
    void ExcluirEncefatBanco(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TSQLConnection* conexao_;
};
