#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

namespace operacoes {

// A cash account the register offers as the type's default one.
struct TContaCaixaOperacao {
    QString ContaCx;
    QString Descricao;
};

// What the operation-type register's NF-e and cash-account options read, on
// the connection given (not owned), in its transaction; failures pass
// unchanged.
class TConsultasOperacoesNfe {
public:
    explicit TConsultasOperacoesNfe(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The analytic cash accounts (PCONTAS codes of exactly seven
    // characters), debit ones only when SomenteDebito, by description.
    QList<TContaCaixaOperacao> ContasCaixa(bool SomenteDebito);

private:
    TCustomConnection* conexao_;
};

}  // namespace operacoes
