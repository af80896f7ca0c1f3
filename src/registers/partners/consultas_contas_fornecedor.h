#pragma once

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// An account of the supplier accounts' list: the analytic accounts of the
// chart whose full code begins with 2 or 3.
struct TContaListaFornecedor {
    QString ContaRedu;
    QString ContaAnal;
    QString Descricao;
    bool operator==(const TContaListaFornecedor&) const = default;
};

// What the supplier's accounts per branch read of the chart of accounts
// and of the branches, on the connection given (not owned), in whatever
// transaction it has; values bound; failures reach the caller.
class TConsultasContasFornecedor {
public:
    explicit TConsultasContasFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The accounts' list, by description and analytic code. Read anew at
    // every call, so accounts created meanwhile count at once.
    QList<TContaListaFornecedor> ContasDaLista();
    // The account of the list whose reduced code reads Conta (as text,
    // trimmed); nullopt when the list has none.
    std::optional<TContaListaFornecedor> ContaDaLista(const QString& Conta);

    // The branches (CODEMPRESA, NOMEEMPRESA) in code order.
    QList<QPair<QString, QString>> Filiais();

private:
    TCustomConnection* conexao_;
};
