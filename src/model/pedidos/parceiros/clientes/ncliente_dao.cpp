/*
 * Reads, creates and advances the customer-code counter of a prefix. The caller reads with
 * NumeroTravado first; a null answer calls for InsereNumeracao, a number for AtualizaNumero with
 * the new value. All of it belongs in one transaction, since the lock taken by the read protects
 * the write only until that transaction ends.
 */
#include "model/pedidos/parceiros/clientes/ncliente_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

TNclienteDao::TNclienteDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

TNclienteDao::~TNclienteDao() = default;

QVariant TNclienteDao::NumeroTravado(const QString& CodEmpresa)
{
    if (!travado_) {
        travado_ = std::make_unique<TSQLQuery>(conexao_);
        travado_->SQL() << QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = :E WITH LOCK");
    }
    TSQLQuery& q = *travado_;
    // The kept query may still be open from the last call; closing it makes the next read fetch
    // the current number.
    q.Close();
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    return db::PrimeiroValor(q);
}

void TNclienteDao::InsereNumeracao(const QString& CodEmpresa)
{
    if (!insere_) {
        insere_ = std::make_unique<TSQLQuery>(conexao_);
        // Starting at 1 means that number 1 is already taken by the caller, so the next draw gives
        // 2.
        insere_->SQL() << QStringLiteral("INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES (:E, 1)");
    }
    insere_->ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    insere_->ExecSQL();
}

void TNclienteDao::AtualizaNumero(const QString& CodEmpresa, double Numero)
{
    if (!atualiza_) {
        atualiza_ = std::make_unique<TSQLQuery>(conexao_);
        atualiza_->SQL() << QStringLiteral("UPDATE NCLIENTE SET NUMEROCLIENTES = :N WHERE CODEMPRESA = :E");
    }
    // The row must already exist: for an unknown prefix the UPDATE changes nothing and raises no
    // error.
    atualiza_->ParamByName(QStringLiteral("N")).SetAsFloat(Numero);
    atualiza_->ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    atualiza_->ExecSQL();
}
