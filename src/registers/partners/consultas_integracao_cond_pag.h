#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A payment form, a bank, an agency, an account or a cash account as the
// payment terms register's look-ups list them.
struct TFormaPgtoCondPag {
    QString CodForma;
    QString DescForma;
};
struct TBancoCondPag {
    QString CodBanco;
    QString NomeBanco;
};
struct TAgenciaCondPag {
    QString CodBanco;
    QString CodAgen;
    QString NomeAgen;
};
struct TContaCondPag {
    QString CodBanco;
    QString CodAgen;
    QString Conta;
    QString CodEmpresa;
};
struct TContaCaixaCondPag {
    QString ContaCx;
    QString Descricao;
};

// What the payment terms register reads for the payment form and the
// settlement integration: the payment forms, the banks, a bank's agencies,
// an agency's accounts and the chart's cash accounts. Every value is bound.
class TConsultasIntegracaoCondPag {
public:
    explicit TConsultasIntegracaoCondPag(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Every payment form, in code order.
    QList<TFormaPgtoCondPag> FormasPagamento();
    bool FormaPagamentoExiste(const QString& CodForma);
    // Every bank, by name and code.
    QList<TBancoCondPag> Bancos();
    // The agencies of a bank, by name and code.
    QList<TAgenciaCondPag> Agencias(const QString& CodBanco);
    // The accounts of an agency of a bank.
    QList<TContaCondPag> Contas(const QString& CodBanco, const QString& CodAgen);
    // The credit accounts of the chart with a seven-digit code, by
    // description.
    QList<TContaCaixaCondPag> ContasCaixa();

private:
    TCustomConnection* conexao_;
};
