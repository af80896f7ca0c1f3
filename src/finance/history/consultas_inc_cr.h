#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;
class TSQLQuery;

// What the customer credit entry and its cash-account settings read besides
// the credits themselves: customers, orders, pre-dated cheque settlements,
// cash balances and periods, cash accounts and the receipt's rows. Every
// read runs on the screen's connection, inside the transaction it holds.
class TConsultasIncCr {
public:
    explicit TConsultasIncCr(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The customer's name; nullopt when the code is not registered.
    std::optional<QString> NomeCliente(const QString& CodCliente) const;
    // FATURADO of the branch's order of that type, code and customer;
    // nullopt when there is no such order.
    std::optional<QString> FaturadoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const QString& CodCliente) const;
    // Whether the branch has the pre-dated cheque settlement of that number
    // (a number that is not one has none).
    bool ExisteLiqChequePre(const QString& CodEmpresa, const QString& OrdemLiqReceber) const;
    // Whether the branch's cash balance was started (it has a SALDOST row).
    bool ExisteSaldoFilial(const QString& CodEmpresa) const;
    // Opens Saldos on every balance row, for the cash posting.
    void AbreSaldos(TSQLQuery& Saldos) const;
    // The branch's cash period (PERICXA); nullopt without a row.
    std::optional<QPair<QDate, QDate>> PeriodoCaixa(const QString& CodEmpresa) const;
    // The next order number of the cash book (PGERANUMORD), zero-padded to 12.
    QString GeraNumOrd() const;

    // The analytical cash accounts (seven characters) of that DC, as
    // (account, description) ordered by description.
    QList<QPair<QString, QString>> ContasCaixa(const QString& DC) const;
    // Whether the account is an analytical one of that DC.
    bool ContaCaixaValida(const QString& Conta, const QString& DC) const;

    // One credit of the receipt.
    struct TLinhaComprovante {
        QString Cliente;  // code " - " name
        QDateTime DataMovimento;
        double ValorMovimento = 0;
        QString UsuarioInc;
        QDateTime DataHoraInc;
        QString Documento;
    };
    // The credits ("C") of the customer, branch, document and type.
    QList<TLinhaComprovante> Comprovante(const QString& CodCliente, const QString& CodEmpresa,
                                         const QString& Documento, const QString& TipoDocumento) const;

private:
    TSQLConnection* conexao_;
};
