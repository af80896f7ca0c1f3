#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

namespace operacoes {

// A branch as the accounts editors list it.
struct TFilialConta {
    QString CodEmpresa;
    QString NomeEmpresa;
};

// An account of a branch's chart (CONTACT).
struct TContaPlano {
    int ContaRedu = 0;
    QString ContaAnal;
    QString Descricao;
    QString CodEmpresa;
    QString AnalSint;
    QString NatLancamentos;
};

// An account of an operation type in a branch as its grid shows it: Tipo
// "R" resale or "S" service, with the description the branch's own chart
// gives the code.
struct TContaFilialGravada {
    QString CodEmpresa;
    QString Conta;
    QString Descricao;
    QString Tipo;

    bool operator==(const TContaFilialGravada&) const = default;
};

// What the operation type's accounting topics read of the branches, the
// charts of accounts and the accounts per branch, on the connection given
// (not owned), in its transaction; every value bound; failures pass
// unchanged.
class TConsultasContasOperacao {
public:
    explicit TConsultasContasOperacao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The active branches by name.
    QList<TFilialConta> FiliaisAtivas();
    // Every branch code, in code order.
    QStringList CodigosFiliais();
    // Whether the branch has a FILIAIS row.
    bool ExisteFilial(const QString& CodEmpresa);
    // MASCARACTB of the branch; nullopt without a FILIAIS row.
    std::optional<QString> MascaraDaFilial(const QString& CodEmpresa);

    // The accounts of one branch's chart, by description.
    QList<TContaPlano> ContasDaFilial(const QString& CodEmpresa);
    // The analytic accounts of the branches LIKE Filial whose posting nature
    // is Natureza or "I", by description.
    QList<TContaPlano> ContasAnaliticas(const QString& Natureza, const QString& Filial);
    // The first account whose reduced number is ContaRedu or whose analytic
    // code is ContaAnal, in the branches LIKE Filial.
    std::optional<TContaPlano> LocalizaConta(int ContaRedu, const QString& ContaAnal, const QString& Filial);

    // The resale (Tipo "R") and service ("S") accounts stored for the
    // operation type, each joined to the chart of its own branch: a code
    // no longer in that chart is left out.
    QList<TContaFilialGravada> ContasPorFilial(const QString& CodOper);

private:
    TCustomConnection* conexao_;
};

}  // namespace operacoes
