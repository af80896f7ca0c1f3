/*
 * Brackets a billing run in one database transaction. Executar opens it, runs the work given and
 * commits or rolls back, while PontoDeConfirmacao, called from inside the work, commits midway and
 * reopens, and Salvaguarda confines one step to a savepoint. They share ativa_ and confirmada_;
 * confirmada_ is reset when the next run starts, so it can still be read after a run ends.
 */
#include "invoicing/issuing/base/unidade_faturamento.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

TTransactionDesc descritor()
{
    TTransactionDesc d;
    d.TransactionID = 1;
    d.IsolationLevel = xilREADCOMMITTED;
    return d;
}

void executaSemCursor(TSQLConnection* Conexao, const QString& Comando)
{
    TSQLQuery q(Conexao);
    q.SQL() << Comando;
    q.ExecSQL();
}

}  // namespace

void TUnidadeFaturamento::Executar(const std::function<void()>& Trabalho)
{
    if (ativa_)
        throw EMovanta(QStringLiteral("Já existe um faturamento em andamento."));
    // A transaction left open by an earlier step of the screen would take
    // the run's writes along with it and be committed by the run.
    if (conexao_->InTransaction())
        throw EMovanta(QStringLiteral("Existe uma transação pendente na conexão do faturamento."));
    ativa_ = true;
    confirmada_ = false;
    const TTransactionDesc d = descritor();
    conexao_->StartTransaction(d);
    try {
        Trabalho();
        conexao_->Commit(d);
    } catch (...) {
        // Cleared before the rollback, so a rollback that raises still leaves the unit ready for
        // another run.
        ativa_ = false;
        if (conexao_->InTransaction())
            conexao_->Rollback(d);
        throw;
    }
    ativa_ = false;
}

void TUnidadeFaturamento::PontoDeConfirmacao()
{
    if (!ativa_)
        throw EMovanta(QStringLiteral("Não há faturamento em andamento para confirmar."));
    const TTransactionDesc d = descritor();
    conexao_->Commit(d);
    // Set before the restart: if that raises, Confirmada() still tells that the writes are stored.
    confirmada_ = true;
    conexao_->StartTransaction(d);
}

QString TUnidadeFaturamento::Salvaguarda(const QString& Nome, const std::function<void()>& Passo)
{
    // Outside a run there is no savepoint, and a failure of Passo goes on to the caller as an
    // exception.
    if (!ativa_) {
        Passo();
        return {};
    }
    executaSemCursor(conexao_, QStringLiteral("SAVEPOINT ") + Nome);
    try {
        Passo();
    } catch (const std::exception& e) {
        executaSemCursor(conexao_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + Nome);
        return MensagemDe(e);
    }
    executaSemCursor(conexao_, QStringLiteral("RELEASE SAVEPOINT ") + Nome);
    return {};
}
