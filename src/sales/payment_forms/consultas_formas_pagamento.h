#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The registers the payment-forms screen reads when it is created and
// while it checks its fields, all on the connection the caller gives. It
// writes nothing.
class TConsultasFormasPagamento {
public:
    explicit TConsultasFormasPagamento(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // A lookup's rows: code and description, in the order shown.
    using TLista = QList<QPair<QString, QString>>;

    struct TCliente {
        QString Nome;
        QString PrazoPgtoLiberado;
    };
    TCliente Cliente(const QString& CodCliente);

    // Active covenants and card administrators by name; with TEF only the
    // administrators of kind 2.
    TLista CartCon(bool SomenteTef);
    // Active payment terms by description.
    TLista CondPag();
    TLista TiposDocumento();
    // Credit accounts of the chart of cash accounts.
    TLista ContasCaixa();
    TLista Bancos();
    // Agencies (bank + agency as the code) and accounts (bank + agency +
    // account), with the branch of each account.
    struct TAgencia {
        QString CodBanco, CodAgen, NomeAgen;
    };
    QList<TAgencia> Agencias();
    struct TConta {
        QString CodBanco, CodAgen, Conta, CodEmpresa;
    };
    QList<TConta> Contas();
    // The finance companies: all, or only those whose term is a financing
    // sale (CONDPAG.TIPOVENDA 3).
    struct TFinanceira {
        QString CodFinanceira, Descricao, CodCliente, CodPrazo, ContaCx, CentroCusto;
    };
    QList<TFinanceira> Financeiras(bool Todas);
    // The sale type of the order (PEDIDOC.CODTVENDA of type "51"), empty
    // when none; whether that type checks the finance company's term; and
    // whether the type allows the term (a type with no terms allows all).
    QString TipoVendaPedido(const QString& CodEmpresa, const QString& CodPedido);
    bool ValidaPrazoFinanceira(const QString& CodTVenda);
    bool PrazoDoTipoVenda(const QString& CodTVenda, const QString& CodPrazo);
    // A payment term of CONDPAG that is not deactivated.
    bool PrazoAtivo(const QString& CodPrazo);

private:
    TSQLConnection* conexao_;
};
