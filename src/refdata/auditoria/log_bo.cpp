/*
 * Composes an audit row from the caller's words, the session's user and system, and two clocks,
 * then hands it to TMovlogDao. RegistraLog writes and ExisteLog looks up; both wrap failures in an
 * Exception with a fixed opening. The single instance holds no data of its own, but the server's
 * moment is kept in the run's cache, one per connection.
 */
#include "refdata/auditoria/log_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "rotinas/diarios/movlog_dao.h"

namespace {

// The server's moment, read once per run: the rows a run logs carry the
// moment it first logged.
QDateTime momentoServidor(TSQLConnection* Conexao)
{
    // The connection's address is part of the key, so a moment read through one connection is not
    // reused for another. The lambda queries the server only when the key is not cached yet.
    const auto agora = TCacheExecucao::Obter<QDateTime>(
        QStringLiteral("AGORA|%1").arg(reinterpret_cast<quintptr>(Conexao)), [&] {
            return std::make_shared<const QDateTime>(TMovlogDao(Conexao).MomentoServidor());
        });
    return *agora;
}

}  // namespace

TLogBO* TLogBO::getInstancia()
{
    static TLogBO instancia;
    return &instancia;
}

QString TLogBO::DescricaoAcao(int Acao)
{
    // The position is the action number (2 is "Alteração"), so new words go at the end; inserting
    // one in the middle would shift the meaning of later numbers.
    static const char16_t* const acoes[] = {
        u"Inclusão",     u"Exclusão", u"Alteração", u"Desativou",   u"Liquidação",    u"Protesto",
        u"Prorrogação",  u"Transferência", u"Estorno", u"Liberação", u"Recusa",       u"Reimpressao",
        u"Acesso Remoto", u"Erro",    u"Conferência Cega",
    };
    // Must come before the indexing: with fifteen entries, 14 is the last valid number, and -1 or
    // 15 gives an empty text.
    if (Acao < 0 || Acao >= static_cast<int>(std::size(acoes)))
        return {};
    return QString::fromUtf16(acoes[Acao]);
}

bool TLogBO::RegistraLog(const QString& Tabela, const QString& Chave, const QString& Observacao, int Acao,
                         TSQLConnection* Conexao)
{
    try {
        TSQLConnection* conexao = Conexao ? Conexao : TConexao::getInstancia()->GetConexao();
        TMovlog log;
        log.SetAcao(DescricaoAcao(Acao));
        log.SetHora(relogio::agora().time().toString(QStringLiteral("hh:mm:ss")));
        log.SetData(momentoServidor(conexao));
        log.SetNometab(Tabela.toUpper());
        log.SetChave(Chave);
        log.SetUsuario(sessaoAtual::nomeUsuario());
        log.SetSistema(ValoresLogin().CodigoSistema);
        log.SetObservacao(Observacao);
        TMovlogDao(conexao).Insere(log);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao registrar Log da movimentação.\r") + MensagemDe(e));
    }
}

bool TLogBO::ExisteLog(const TCondicaoSQL& Filtro)
{
    // Answered without touching the database. Otherwise the lookup uses the shared connection, so
    // a row that RegistraLog wrote through another connection may stay unseen until that one
    // commits.
    if (Filtro.Texto.trimmed().isEmpty())
        return false;
    try {
        return TMovlogDao(TConexao::getInstancia()->GetConexao()).Busca(Filtro) != nullptr;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao verificar existência de Log.\r") + MensagemDe(e));
    }
}
