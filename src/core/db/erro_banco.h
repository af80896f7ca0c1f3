#pragma once

#include "core/funcoes/excecao.h"

#include <QList>
#include <QString>

namespace db {

// A failure reported by the database client or server. It keeps the server's
// text, the SQL code, every GDS code of the status vector (the first is the
// main one) and the statement that failed, so retry and translation logic can
// match codes instead of wording.
class EDatabaseError : public EMovanta {
public:
    EDatabaseError(QString mensagem, int sqlCode, QList<qint64> gdsCodes, QString sql = {});

    const char* ClassName() const override { return "EDatabaseError"; }
    int SqlCode() const { return sqlCode_; }
    qint64 GdsCode() const { return gdsCodes_.isEmpty() ? 0 : gdsCodes_.first(); }
    const QList<qint64>& GdsCodes() const { return gdsCodes_; }
    bool TemGds(qint64 codigo) const { return gdsCodes_.contains(codigo); }
    const QString& Sql() const { return sql_; }

    // A row lock held by another transaction: a lock conflict, a lock wait
    // that timed out, a deadlock or an update conflict. Callers that retry
    // (the stock writer) ask this.
    bool EhConflitoDeBloqueio() const;

private:
    int sqlCode_;
    QList<qint64> gdsCodes_;
    QString sql_;
};

// Raises Mensagem in place of the failure Causa. A database failure stays
// one, with its codes and statement, so a caller that retries on a lock or
// translates a duplicate key still sees them; anything else becomes an
// Exception.
[[noreturn]] void RelancarComMensagem(const QString& Mensagem, const std::exception& Causa);

// Raises the failure of a read or write of a table as the generic DAO words
// it: the operation's text ("Não foi possível retornar o registro da tabela
// "), the table, ". " and the cause; a database error keeps its codes.
[[noreturn]] void FalhaNaTabela(const QString& Operacao, const QString& Tabela, const std::exception& Causa);

// The generic DAO's operations on a table, each with the text its failures
// begin with: reading one row, reading a list, inserting (also an update or
// insert), updating and deleting.
enum class OperacaoTabela { Retornar, RetornarLista, Inserir, Atualizar, Excluir };
QString TextoDaOperacao(OperacaoTabela Operacao);
[[noreturn]] void FalhaNaTabela(OperacaoTabela Operacao, const QString& Tabela, const std::exception& Causa);

// Codes of the status vector that the program reacts to.
namespace gds {
constexpr qint64 arith_except = 335544321;
constexpr qint64 bug_check = 335544333;
constexpr qint64 convert_error = 335544334;
constexpr qint64 db_corrupt = 335544335;
constexpr qint64 deadlock = 335544336;
constexpr qint64 not_valid = 335544347;
constexpr qint64 no_dup = 335544349;
constexpr qint64 io_error = 335544344;
constexpr qint64 lock_conflict = 335544345;
constexpr qint64 unavailable = 335544375;
constexpr qint64 update_conflict = 335544451;
constexpr qint64 foreign_key = 335544466;
constexpr qint64 lock_timeout = 335544510;
constexpr qint64 dsql_field_err = 335544578;
constexpr qint64 dsql_relation_err = 335544580;
constexpr qint64 unique_key_violation = 335544665;
constexpr qint64 network_error = 335544721;
constexpr qint64 io_open_err = 335544734;
constexpr qint64 string_truncation = 335544914;
constexpr qint64 concurrent_transaction = 335544878;
}  // namespace gds

}  // namespace db
