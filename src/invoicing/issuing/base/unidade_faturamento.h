#pragma once

#include "model/fiscal/emissao/execucao_emissao.h"

#include <QString>
#include <functional>

class TSQLConnection;

// The one attachment and the one transaction of a billing run. Every write
// of the run, and every read that must see them, goes through Conexao().
// Before the commit point a failure only rolls back: nothing of the run is
// left. The commit point is taken just before an outside service (the
// NF-e or NFS-e send) is called; what follows it is undone by the billing
// cancellation. A savepoint step undoes only its own writes when it fails.
class TUnidadeFaturamento : public IExecucaoEmissao {
public:
    explicit TUnidadeFaturamento(TSQLConnection* Conexao) : conexao_(Conexao) {}

    TSQLConnection* Conexao() const { return conexao_; }

    // Runs the billing: Trabalho in one transaction, committed when it
    // returns and rolled back when it raises (the exception goes on).
    void Executar(const std::function<void()>& Trabalho);
    // Commits what the run wrote so far (the number and the invoice before
    // the send); the run goes on in a new transaction.
    void PontoDeConfirmacao() override;
    // Runs Passo under a savepoint: a failure undoes the step's writes only
    // and is answered as its message (empty: the step succeeded).
    QString Salvaguarda(const QString& Nome, const std::function<void()>& Passo);
    // A run is under way.
    bool Ativa() const { return ativa_; }
    // The commit point was passed in this run.
    bool Confirmada() const { return confirmada_; }

private:
    TSQLConnection* conexao_;
    bool ativa_ = false;
    bool confirmada_ = false;
};
