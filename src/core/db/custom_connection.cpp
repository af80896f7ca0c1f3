/*
 * Keeps one attachment and at most one explicit transaction, and counts the routines that hold it.
 * Opening reads the settings from Params under the names the concrete class supplies, and whatever
 * needs the attachment opens it on demand. Starting sets the count to one, joining raises it, and
 * a commit or rollback lowers it until the last holder ends the run on the server. The count, the
 * cancelled flag and the list of postponed actions describe the current transaction, so they
 * change together with it. The two concrete classes at the end add names and public entry points
 * over this shared logic.
 */
#include "core/db/custom_connection.h"

#include "core/db/anexo.h"
#include "core/db/cache_execucao.h"
#include "core/db/database.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/transacao.h"
#include "core/instalacao/configuracao_instalacao.h"

#include <utility>

TCustomConnection::TCustomConnection() = default;

TCustomConnection::~TCustomConnection()
{
    Close();
}

void TCustomConnection::Open()
{
    // An open connection is left as it is, which lets Anexo() call Open on every use.
    if (anexo_)
        return;
    const NomesParametros nomes = Nomes();
    db::OpcoesAnexo o;
    o.banco = ParamValue(QString::fromLatin1(nomes.banco));
    o.usuario = ParamValue(QString::fromLatin1(nomes.usuario));
    o.senha = ParamValue(QString::fromLatin1(nomes.senha));
    o.esperaBloqueioSegundos = instalacao::TempoEsperaBloqueio();
    // Raised before anexo_ is assigned, so a refused connection still counts as closed.
    if (o.banco.trimmed().isEmpty())
        throw db::EDatabaseError(QStringLiteral("A conexão %1 não tem banco de dados configurado.").arg(Nome()), 0, {});
    anexo_ = std::make_unique<db::Anexo>(o);
}

void TCustomConnection::Close()
{
    // A transaction still running when the connection closes is undone, as
    // the server would do when the attachment goes away.
    transacao_.reset();
    niveis_ = 0;
    cancelada_ = false;
    // Postponed actions are dropped without running, because the work they waited for was not
    // committed.
    aposConfirmar_.clear();
    anexo_.reset();
    // The next Open may lead to another database through changed Params, whose tables can have
    // other columns.
    colunas_.clear();
}

quint64 TCustomConnection::ComandosExecutados() const { return anexo_ ? anexo_->executados() : 0; }

quint64 TCustomConnection::ComandosPreparados() const { return anexo_ ? anexo_->preparados() : 0; }

QString TCustomConnection::ParamValue(const QString& nome) const
{
    // The equals sign is part of the prefix, so the whole name must match: asking for USER does
    // not find "USER NAME=X". The first matching entry wins.
    const QString prefixo = nome + QLatin1Char('=');
    for (const QString& entrada : Params) {
        if (entrada.startsWith(prefixo, Qt::CaseInsensitive))
            return entrada.mid(prefixo.size());
    }
    return {};
}

void TCustomConnection::SetParamValue(const QString& nome, const QString& valor)
{
    const QString prefixo = nome + QLatin1Char('=');
    for (QString& entrada : Params) {
        if (entrada.startsWith(prefixo, Qt::CaseInsensitive)) {
            entrada = prefixo + valor;
            return;
        }
    }
    Params << prefixo + valor;
}

void TCustomConnection::DefinirBanco(const QString& Caminho, const QString& Usuario, const QString& Senha)
{
    // Only Params changes here; an attachment already open keeps its database until Close and a
    // new Open.
    const NomesParametros nomes = Nomes();
    SetParamValue(QString::fromLatin1(nomes.banco), Caminho);
    SetParamValue(QString::fromLatin1(nomes.usuario), Usuario);
    SetParamValue(QString::fromLatin1(nomes.senha), Senha);
}

db::Anexo& TCustomConnection::Anexo()
{
    Open();
    return *anexo_;
}

QString TCustomConnection::VersaoServidor()
{
    return Anexo().versaoMotor();
}

const QSet<QString>& TCustomConnection::ColunasDaTabela(const QString& Tabela)
{
    // The catalogue keeps unquoted names in upper case, so this form serves both the cache key and
    // the query.
    const QString tabela = Tabela.trimmed().toUpper();
    auto it = colunas_.constFind(tabela);
    if (it != colunas_.cend())
        return *it;
    QSet<QString> nomes;
    TSQLQuery q(this);
    q.SQL() << QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) AS NOME FROM RDB$RELATION_FIELDS "
                              "WHERE RDB$RELATION_NAME = :TABELA");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(tabela);
    q.Open();
    for (; !q.Eof(); q.Next())
        nomes.insert(q.Fields(0).AsString());
    q.Close();
    // An empty answer is cached too. The reference points into colunas_, so copy the set if it
    // must outlive a lookup of another table, EsquecerColunas or Close.
    return *colunas_.insert(tabela, nomes);
}

void TCustomConnection::IniciarTransacaoInterna()
{
    if (transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão já está em uma transação."), 0, {});
    // Opening or starting may raise; the count and flag are set only afterwards.
    transacao_ = std::make_unique<db::Transacao>(Anexo());
    niveis_ = 1;
    cancelada_ = false;
}

void TCustomConnection::IniciarTransacaoConjunta(TCustomConnection& Outra)
{
    if (&Outra == this) {
        IniciarTransacaoInterna();
        return;
    }
    // Both sides are checked before anything starts, so a refusal leaves both connections
    // unchanged.
    if (transacao_ || Outra.transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão já está em uma transação."), 0, {});
    auto [lider, seguidora] = db::Transacao::conjunta(Anexo(), Outra.Anexo());
    transacao_ = std::move(lider);
    niveis_ = 1;
    cancelada_ = false;
    Outra.transacao_ = std::move(seguidora);
    Outra.niveis_ = 1;
    Outra.cancelada_ = false;
}

void TCustomConnection::JuntarTransacaoConjunta(TCustomConnection& Outra)
{
    if (!transacao_ || cancelada_)
        throw db::EDatabaseError(QStringLiteral("A conexão não está em uma transação."), 0, {});
    if (&Outra == this) {
        JuntarTransacao();
        return;
    }
    if (Outra.transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão já está em uma transação."), 0, {});
    Outra.IniciarTransacaoInterna();
    try {
        transacao_->juntarCom(*Outra.transacao_);
    } catch (...) {
        // Outra has just one holder here, so this ends its transaction and leaves it free to start
        // another.
        Outra.CancelarTransacaoInterna();
        throw;
    }
    // With one caller holding, the count goes from 1 to 2; this routine's commit brings it back to
    // 1 and the caller's commit reaches the server.
    JuntarTransacao();
}

void TCustomConnection::JuntarTransacao()
{
    if (!transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão não está em uma transação."), 0, {});
    ++niveis_;
}

void TCustomConnection::ConfirmarTransacaoInterna()
{
    if (!transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão não está em uma transação."), 0, {});
    // Committing what followed a rollback would keep part of the run. The
    // refusal leaves the run as it is: the caller's failure path rolls back.
    if (cancelada_)
        throw db::EDatabaseError(QStringLiteral("A transação foi cancelada por uma rotina interna desta operação; "
                                                "as alterações não foram gravadas."),
                                 0, {});
    // A routine that joined lets go of its hold; the one that started the
    // transaction commits it.
    if (niveis_ > 1) {
        --niveis_;
        return;
    }
    // When the server refuses the commit the transaction stays running.
    transacao_->confirmar();
    transacao_.reset();
    niveis_ = 0;
    // The list is emptied and the state cleared before the actions run, so an action may start a
    // transaction, and an AposConfirmar made inside one runs at once.
    const std::vector<std::function<void()>> acoes = std::exchange(aposConfirmar_, {});
    for (const auto& acao : acoes)
        acao();
}

void TCustomConnection::CancelarTransacaoInterna()
{
    if (!transacao_)
        throw db::EDatabaseError(QStringLiteral("A conexão não está em uma transação."), 0, {});
    std::unique_ptr<db::Transacao> t = std::move(transacao_);
    // With two holders, the first rollback leaves 1 and sets the flag; the second leaves 0 and
    // clears it, so no replacement transaction is opened.
    niveis_ = niveis_ > 1 ? niveis_ - 1 : 0;
    cancelada_ = niveis_ > 0;
    // Nothing of the run will be committed, nor is what it kept of its own
    // writes true any more.
    aposConfirmar_.clear();
    TCacheExecucao::EsquecerEscritas();
    // Holders are left: what they still run is caught in a transaction of
    // its own, opened first so that a failing rollback leaves them framed.
    if (cancelada_)
        transacao_ = std::make_unique<db::Transacao>(Anexo());
    t->cancelar();
}

void TCustomConnection::ExecutarEmTransacao(const std::function<void()>& Trabalho)
{
    // No hold is taken here: an exception passes through and the owner decides whether to roll
    // back.
    if (transacao_) {
        Trabalho();
        return;
    }
    IniciarTransacaoInterna();
    try {
        Trabalho();
        ConfirmarTransacaoInterna();
    } catch (...) {
        // The failure that is being raised says more than a failed rollback.
        try {
            // The transaction may already be gone, for instance when it was committed and a
            // postponed action then raised.
            if (transacao_)
                CancelarTransacaoInterna();
        } catch (...) {
        }
        throw;
    }
}

void TCustomConnection::AposConfirmar(std::function<void()> Acao)
{
    if (!transacao_) {
        Acao();
        return;
    }
    // A cancelled run can no longer commit, so the action is discarded.
    if (!cancelada_)
        aposConfirmar_.push_back(std::move(Acao));
}

void TCustomConnection::ExecutarEmTransacaoPropria(const std::function<void()>& Trabalho)
{
    // With the running transaction set aside, ExecutarEmTransacao finds none and starts its own.
    // Actions postponed inside Trabalho go to a fresh list and follow that inner commit, not the
    // outer one.
    std::unique_ptr<db::Transacao> externa = std::move(transacao_);
    const int niveis = std::exchange(niveis_, 0);
    const bool cancelada = std::exchange(cancelada_, false);
    std::vector<std::function<void()>> aposExterna = std::exchange(aposConfirmar_, {});
    const auto restaurar = [&] {
        // What Trabalho left running of its own (a hold never let go) is
        // rolled back as it goes.
        transacao_ = std::move(externa);
        niveis_ = niveis;
        cancelada_ = cancelada;
        aposConfirmar_ = std::move(aposExterna);
    };
    try {
        ExecutarEmTransacao(Trabalho);
    } catch (...) {
        // The outer state returns before the exception leaves, so the caller's handler acts on its
        // own transaction.
        restaurar();
        throw;
    }
    restaurar();
}

// ---- TSQLConnection

QString TSQLConnection::Nome() const
{
    return ConnectionName.isEmpty() ? QString::fromLatin1(ClassName()) : ConnectionName;
}

TCustomConnection::NomesParametros TSQLConnection::Nomes() const
{
    return {"DataBase", "User_Name", "Password"};
}

// The descriptor is ignored in all three calls, since a connection has just one explicit
// transaction to act on.
void TSQLConnection::StartTransaction(const TTransactionDesc&)
{
    IniciarTransacaoInterna();
}

void TSQLConnection::Commit(const TTransactionDesc&)
{
    ConfirmarTransacaoInterna();
}

void TSQLConnection::Rollback(const TTransactionDesc&)
{
    CancelarTransacaoInterna();
}

// ---- TDatabase

QString TDatabase::Nome() const
{
    return DatabaseName.isEmpty() ? QString::fromLatin1(ClassName()) : DatabaseName;
}

// Open looks the settings up under these names, so an entry called DataBase has no effect on this
// kind of connection.
TCustomConnection::NomesParametros TDatabase::Nomes() const
{
    return {"SERVER NAME", "USER NAME", "PASSWORD"};
}

void TDatabase::StartTransaction()
{
    IniciarTransacaoInterna();
}

void TDatabase::Commit()
{
    ConfirmarTransacaoInterna();
}

void TDatabase::Rollback()
{
    CancelarTransacaoInterna();
}
