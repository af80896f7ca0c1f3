/*
 * Writes audit rows to MOVLOG and reads them back by condition. Insere cuts each text and goes
 * through the model base class, wrapping failures in its own message; the other inserts run
 * hand-written SQL with the caller's values uncut. Those share the helpers that bind parameters
 * and differ in where the date comes from: the server's CURRENT_TIMESTAMP or the date in the log.
 */
#include "rotinas/diarios/movlog_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// The columns every audit insert takes from the caller but the date and
// the remark.
void preencherMovLog(TSQLQuery& q, const TMovlog& Log)
{
    // These names must match the placeholders in the insert texts below. The date and the remark
    // are bound elsewhere because some of those texts have no placeholder for them.
    q.ParamByName(QStringLiteral("PNomeTab")).SetAsString(Log.GetNometab());
    q.ParamByName(QStringLiteral("PChave")).SetAsString(Log.GetChave());
    q.ParamByName(QStringLiteral("PAcao")).SetAsString(Log.GetAcao());
    q.ParamByName(QStringLiteral("PUsuario")).SetAsString(Log.GetUsuario());
    q.ParamByName(QStringLiteral("PHora")).SetAsString(Log.GetHora());
    q.ParamByName(QStringLiteral("PSistema")).SetAsString(Log.GetSistema());
}

// Fits only the text from textoInsercaoComData, the one insert here with a :PData placeholder.
void preencherComData(TSQLQuery& q, const TMovlog& Log)
{
    preencherMovLog(q, Log);
    q.ParamByName(QStringLiteral("PObservacao")).SetAsString(Log.GetObservacao());
    q.ParamByName(QStringLiteral("PData")).SetAsDateTime(Log.GetData());
}

}  // namespace

TMovlogDao::TMovlogDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("MOVLOG")) {}

bool TMovlogDao::Insere(const TMovlog& Log)
{
    try {
        // Works on a separate row so the caller's log keeps its full texts; a 60-character key is
        // stored as its first 50.
        TMovlog linha;
        linha.SetNometab(Log.GetNometab().left(30));
        linha.SetChave(Log.GetChave().left(50));
        linha.SetAcao(Log.GetAcao().left(20));
        linha.SetUsuario(Log.GetUsuario().left(10));
        linha.SetData(Log.GetData());
        linha.SetHora(Log.GetHora().left(8));
        linha.SetSistema(Log.GetSistema().left(3));
        linha.SetObservacao(Log.GetObservacao().left(250));
        InserirModelo(&linha);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovlogDao.\rMotivo: ") + MensagemDe(e));
    }
}

std::unique_ptr<TMovlog> TMovlogDao::Busca(const TCondicaoSQL& Filtro)
{
    return Primeiro(Filtro);
}

QDateTime TMovlogDao::MomentoServidor()
{
    // RDB$DATABASE is Firebird's one-row system table, so the query returns a single value.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CAST('NOW' AS DATE) AGORA FROM RDB$DATABASE");
    q.Open();
    return q.FieldByName(QStringLiteral("AGORA")).AsDateTime();
}

void TMovlogDao::InsereMomentoServidor(const TMovlog& Log)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)")
            << QStringLiteral("Values (:PNomeTab, :PChave, :PAcao, :PUsuario, CURRENT_TIMESTAMP, :PHora, :PSistema, "
                              ":PObservacao)");
    preencherMovLog(q, Log);
    q.ParamByName(QStringLiteral("PObservacao")).SetAsString(Log.GetObservacao());
    q.ExecSQL();
}

QString TMovlogDao::textoInsercaoComData()
{
    return QStringLiteral(
        "Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao)  Values (:PNomeTab, "
        ":PChave, :PAcao, :PUsuario, :PData, :PHora, :PSistema, :PObservacao)");
}

void TMovlogDao::InsereComData(const TMovlog& Log)
{
    TSQLQuery q(Conexao());
    q.SQL() << textoInsercaoComData();
    preencherComData(q, Log);
    q.ExecSQL();
}

void TMovlogDao::InsereSemObservacao(const TMovlog& Log)
{
    TSQLQuery q(Conexao());
    // The remark is a literal in this text, so PObservacao must not be bound.
    q.SQL() << QStringLiteral(
        "Insert Into MovLog (NomeTab, Chave, Acao, Usuario, Data, Hora, Sistema, Observacao) Values (:PNomeTab, "
        ":PChave, :PAcao, :PUsuario, CURRENT_TIMESTAMP, :PHora, :PSistema, '')");
    preencherMovLog(q, Log);
    q.ExecSQL();
}

void TMovlogDao::InsereNaConsulta(TSQLQuery& Consulta, const TMovlog& Log)
{
    // The old text has to be cleared before the insert is added, since << appends to the lines
    // already there.
    Consulta.Close();
    Consulta.SQL().clear();
    Consulta.SQL() << textoInsercaoComData();
    preencherComData(Consulta, Log);
    Consulta.ExecSQL();
}
