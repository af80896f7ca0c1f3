#pragma once

#include "core/db/field.h"
#include "core/db/params.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

class TCustomConnection;
namespace db {
class EDatabaseError;
class Comando;
class Transacao;
}  // namespace db

// A query over either kind of connection: SQL text with named parameters,
// Open and a cursor moved with First and Next, or ExecSQL. The statement is
// prepared once and kept while its text does not change. Without an explicit
// transaction on the connection, a statement runs in one of its own that
// commits after ExecSQL or when the query is closed. A screen owns its
// queries as children, so they can be pointed at another connection at once.
class TSQLQuery : public QObject {
    Q_OBJECT
public:
    explicit TSQLQuery(TCustomConnection* conexao = nullptr, QObject* dono = nullptr);
    ~TSQLQuery() override;

    TCustomConnection* SQLConnection() const { return conexao_; }
    void SetSQLConnection(TCustomConnection* conexao);

    // Callers fill or replace the text here; parameters follow the text.
    QStringList& SQL() { return sql_; }
    const QStringList& SQL() const { return sql_; }
    TParams& Params();
    TParam& ParamByName(const QString& nome) { return Params().ParamByName(nome); }

    void Open();
    void Close();
    // Runs a statement that returns no cursor.
    void ExecSQL();
    // Rows changed by the last ExecSQL.
    int RowsAffected() const;
    bool Active() const { return ativa_; }

    void First();
    void Next();
    bool Eof() const { return eof_; }
    bool IsEmpty() const { return linhas_.empty(); }
    int RecNo() const { return pos_ + 1; }

    int FieldCount() const { return static_cast<int>(campos_.size()); }
    TField& Fields(int i) { return *campos_[static_cast<size_t>(i)]; }
    // Raises "Campo 'X' não encontrado." when the query has no such column.
    TField& FieldByName(const QString& nome);
    TField* FindField(const QString& nome);

    // The current row's value of a column (used by TField).
    const QVariant& ValorAtual(int indice) const;
    // Tells the preparation of the statement the open fields describe: the
    // same value, the same columns in the same places.
    quint64 PreparacaoDosCampos() const { return preparacaoCampos_; }

private:
    void sincronizarParametros();
    void prepararComando();
    void executar();
    void montarCampos();
    bool buscarLinha();
    void encerrarTransacaoPropria(bool confirmar);
    bool escritaRecusadaNaLeitura(const db::EDatabaseError& Erro) const;
    void repetirComEscrita();

    TCustomConnection* conexao_;
    QStringList sql_;
    QString sqlParametros_;          // text the parameter list was built from
    QStringList linhasParametros_;   // the lines that text was joined from
    TParams params_;
    std::unique_ptr<db::Comando> comando_;
    std::unique_ptr<db::Transacao> transacaoPropria_;
    // The statement reads read-only, in the run's read transaction or its
    // own (a plain SELECT run outside a transaction of the connection).
    bool naLeitura_ = false;
    std::vector<std::unique_ptr<TField>> campos_;
    std::vector<std::unique_ptr<TField>> camposAnteriores_;  // of the last opening, kept for the next
    quint64 preparacaoCampos_ = 0;  // the statement's preparation they describe
    std::vector<std::vector<QVariant>> linhas_;
    int pos_ = 0;
    bool eof_ = true;
    bool ativa_ = false;
    bool fimCursor_ = true;
};
