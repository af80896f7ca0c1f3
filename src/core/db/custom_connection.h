#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace db {
class Anexo;
class Transacao;
}  // namespace db

// What both kinds of connection of the program share: one attachment to the
// database, its "NAME=value" parameters, and at most one explicit transaction.
// Statements run without an explicit transaction commit on their own.
class TCustomConnection {
public:
    virtual ~TCustomConnection();
    TCustomConnection(const TCustomConnection&) = delete;
    TCustomConnection& operator=(const TCustomConnection&) = delete;

    virtual const char* ClassName() const = 0;
    // The name the connection is known by in messages ("DbMovanta",
    // "CnMovanta"); its class name when it has none.
    virtual QString Nome() const = 0;

    bool Connected() const { return anexo_ != nullptr; }
    void Open();
    void Close();
    void SetConnected(bool ligar) { ligar ? Open() : Close(); }

    // "NAME=value" entries, names compared without case.
    QStringList Params;
    QString ParamValue(const QString& nome) const;
    void SetParamValue(const QString& nome, const QString& valor);
    // The database, user and password the connection opens with, in the
    // parameters of its kind. A connection without a database is refused
    // when opened, naming it: none takes another's database in its place.
    void DefinirBanco(const QString& Caminho, const QString& Usuario, const QString& Senha);

    // For the data sets: the open attachment (opened on first use, as the
    // original components did with the login prompt off) and the running
    // explicit transaction, if any.
    db::Anexo& Anexo();
    db::Transacao* TransacaoAtiva() const { return transacao_.get(); }

    // The transaction that nested routines share. The routine that starts it
    // holds it; one that finds it running joins it (JuntarTransacao) instead
    // of starting another. A commit by a routine that joined only lets go of
    // its hold: the transaction is committed by the commit of the last
    // holder, the routine that started it, so a routine that starts and
    // commits inside a caller's run commits nothing of that run.
    // When a routine rolls it back while routines that joined it or started
    // it still hold it, the run is cancelled: its later statements go into a
    // transaction that is never committed (none of them commits on its own),
    // every commit is refused with an error saying so, and the run ends when
    // the last holder rolls back, undoing them.
    void JuntarTransacao();

    // Starts one transaction over this connection's database and Outra's
    // (each connection its own attachment): their statements run in it, and
    // the commit of this connection (the last holder's) commits both with
    // the server's two-phase commit, so neither database keeps a part of
    // the work. Outra's own commit then only lets go; a rollback of either
    // undoes both. Refused when either already runs a transaction.
    void IniciarTransacaoConjunta(TCustomConnection& Outra);
    // The same while this connection already runs a transaction (a
    // caller's): Outra starts one that joins it, and this routine joins the
    // running one as a holder (see JuntarTransacao), so that the caller's
    // commit commits both databases. Refused when Outra already runs one.
    void JuntarTransacaoConjunta(TCustomConnection& Outra);

    // Runs Trabalho in one transaction: the running one, left to its owner,
    // or else one of its own, committed when Trabalho returns and rolled
    // back when it raises, so that its statements are kept or undone
    // together.
    void ExecutarEmTransacao(const std::function<void()>& Trabalho);

    // Runs Trabalho in a transaction of its own beside the running one (on
    // the same attachment), committed when Trabalho returns and rolled back
    // when it raises; the running transaction and its holders are left as
    // they were, none of its writes committed. For what must be kept
    // whatever becomes of the caller's run (a number drawn before an
    // outside service is called, an audit row). A row that the running
    // transaction changed is locked for this one: the wait for it ends in a
    // lock time-out.
    void ExecutarEmTransacaoPropria(const std::function<void()>& Trabalho);

    // Runs Acao once the running transaction is committed (by its last
    // holder), at once when none is running; a rollback that ends or
    // cancels the run drops it. For what must not be told before it is kept
    // (a refund shown to the clerk, say).
    void AposConfirmar(std::function<void()> Acao);

    // Statements run and prepared on the open attachment since it was
    // opened (0 while closed): how a routine's round trips are counted.
    quint64 ComandosExecutados() const;
    quint64 ComandosPreparados() const;

    // Engine version of the server ("3.0.11"), read from the attachment.
    QString VersaoServidor();

    // The columns the table has in this database, in upper case; empty for a
    // table it lacks. Asked of the catalogue once per table while the
    // connection stays open, so a DAO that writes a table's newer columns
    // only where they exist asks once, not on every write.
    const QSet<QString>& ColunasDaTabela(const QString& Tabela);
    // Forgets what ColunasDaTabela learnt, after a change of structure.
    void EsquecerColunas() { colunas_.clear(); }

protected:
    TCustomConnection();

    // The names of the parameters that hold the database, the user and the
    // password.
    struct NomesParametros {
        const char* banco;
        const char* usuario;
        const char* senha;
    };
    virtual NomesParametros Nomes() const = 0;

    void IniciarTransacaoInterna();
    void ConfirmarTransacaoInterna();
    void CancelarTransacaoInterna();

    std::unique_ptr<db::Anexo> anexo_;
    std::unique_ptr<db::Transacao> transacao_;

private:
    QHash<QString, QSet<QString>> colunas_;
    int niveis_ = 0;  // holders of the running transaction
    bool cancelada_ = false;
    std::vector<std::function<void()>> aposConfirmar_;
};
