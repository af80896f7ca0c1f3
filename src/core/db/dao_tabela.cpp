/*
 * Builds and runs the SELECT, INSERT, UPDATE, UPDATE OR INSERT and DELETE statements of one table
 * from its name, its key and the mapping of its model class. An operation makes its text and asks
 * comando for the query kept under that text. Reads go from Selecao or SelecaoTravada through
 * Consulta, which sets the values, to Percorrer, which opens, walks and closes the query. Writes
 * go through escrever, which binds the model first and the condition's values after it, and are
 * then executed.
 */
#include "core/db/dao_tabela.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/funcoes/excecao.h"

namespace db {

namespace {

// A statement whose condition varies makes a text of its own; past this many
// the kept statements are let go and prepared anew on use.
constexpr size_t kMaximoComandos = 32;

}  // namespace

// One kept statement: the query and, once a model has been written through it, the binder of its
// parameters. The query is declared first and so destroyed last, after the binder made over its
// parameters.
struct TDaoTabela::Comando {
    std::unique_ptr<TSQLQuery> query;
    std::unique_ptr<TVinculadorModelo> vinculador;
    // An entry that only points at the INSERT of a returned column (none:
    // empty key), so a DAO inserting row after row makes its text once. Both
    // entries live and go together in the DAO's statements.
    Comando* insercao = nullptr;
    // Column of the model that receives the returned value; with nullptr InserirModelo runs the
    // statement without reading a result.
    const ColunaModelo* retorno = nullptr;
};

// Table and key names become part of the statement texts and cannot be parameters, so each passes
// through nomeSql once, here. Only the address of the mapping is kept, so the mapping must outlive
// the DAO.
TDaoTabela::TDaoTabela(TCustomConnection* Conexao, QString Tabela, QStringList Chave, const QMetaObject& Classe)
    : conexao_(Conexao), tabela_(nomeSql(Tabela)), chave_(std::move(Chave)), mapeamento_(&TMapeamento::De(Classe))
{
    for (QString& k : chave_)
        k = nomeSql(k.trimmed());
}

// Defined here because destroying comandos_ needs the full Comando, which the header only
// declares.
TDaoTabela::~TDaoTabela() = default;

// Finds the entry of exactly this text or adds one. Entries are held by pointer, so the reference
// survives later insertions; it dies when the map is cleared, which a new text causes once 32
// entries are there.
TDaoTabela::Comando& TDaoTabela::comando(const QString& Texto)
{
    auto it = comandos_.find(Texto);
    if (it != comandos_.end())
        return *it->second;
    if (comandos_.size() >= kMaximoComandos)
        comandos_.clear();
    auto c = std::make_unique<Comando>();
    c->query = std::make_unique<TSQLQuery>(conexao_);
    c->query->SQL() << Texto;
    return *comandos_.emplace(Texto, std::move(c)).first->second;
}

TSQLQuery& TDaoTabela::Consulta(const QString& Texto, const TCondicaoSQL& Valores)
{
    TSQLQuery& q = *comando(Texto).query;
    // A kept query may still be open from its last use, for instance after a row callback that
    // threw. Left open, Percorrer would find it active and read on in the old result instead of
    // running it with the new values.
    q.Close();
    for (const auto& [nome, valor] : Valores.Parametros)
        q.ParamByName(nome).Value = valor;
    return q;
}

// Query references handed out before this call are invalid after it.
void TDaoTabela::LiberarConsultas()
{
    comandos_.clear();
}

TSQLQuery& TDaoTabela::Selecao(const TCondicaoSQL& Onde, const QString& Ordem)
{
    QString texto = QStringLiteral("SELECT * FROM ") + tabela_;
    if (!Onde.Texto.trimmed().isEmpty())
        texto = ComCondicao(texto, Onde);
    if (!Ordem.trimmed().isEmpty())
        texto += QStringLiteral(" ORDER BY ") + Ordem;
    return Consulta(texto, Onde);
}

// Unlike in Selecao, the condition is joined straight after WHERE, so its text must not be empty
// nor begin with that word.
TSQLQuery& TDaoTabela::SelecaoTravada(const TCondicaoSQL& Onde)
{
    return Consulta(QStringLiteral("SELECT * FROM ") + tabela_ + QStringLiteral(" WHERE ") + Onde.Texto
                        + QStringLiteral(" WITH LOCK"),
                    Onde);
}

void TDaoTabela::Selecionar(const TCondicaoSQL& Onde, const QString& Ordem,
                            const std::function<bool(const TLeitorModelo&)>& Linha)
{
    Percorrer(Selecao(Onde, Ordem), ColunaAusente::Erro, Linha);
}

void TDaoTabela::Percorrer(TSQLQuery& Query, ColunaAusente Ausente,
                           const std::function<bool(const TLeitorModelo&)>& Linha)
{
    // A query the caller has already opened is not run again: its rows are read from the current
    // one on.
    if (!Query.Active())
        Query.Open();
    if (!Query.IsEmpty()) {
        const TLeitorModelo leitor(*mapeamento_, Query, Ausente);
        for (; !Query.Eof(); Query.Next()) {
            if (!Linha(leitor))
                break;
        }
    }
    Query.Close();
}

// For columns A and B an empty prefix gives "A, B" and the prefix ":" gives ":A, :B". Both lists
// of an INSERT come from here, so each value stands at its column's place.
QString TDaoTabela::listaColunas(const std::vector<const ColunaModelo*>& Colunas, const QString& Prefixo) const
{
    QStringList nomes;
    for (const ColunaModelo* c : Colunas)
        nomes << Prefixo + c->nomeMaiusculo;
    return nomes.join(QStringLiteral(", "));
}

// Gives a text without values: keys A and B make "A = :A AND B = :B". The parameters bear the
// column names, so escrever fills them from the model.
TCondicaoSQL TDaoTabela::condicaoDaChave() const
{
    if (chave_.isEmpty())
        throw Exception(QStringLiteral("A tabela %1 não tem chave declarada.").arg(tabela_));
    QStringList partes;
    for (const QString& k : chave_)
        partes << k + QStringLiteral(" = :") + k;
    return TCondicaoSQL(partes.join(QStringLiteral(" AND ")));
}

void TDaoTabela::escrever(Comando& c, const void* Modelo, const TCondicaoSQL& Onde)
{
    if (!c.vinculador)
        c.vinculador = std::make_unique<TVinculadorModelo>(*mapeamento_, c.query->Params());
    try {
        c.vinculador->Vincular(Modelo);
        // Set after the model, so the condition's value replaces the model's where both supply a
        // parameter of that name.
        for (const auto& [nome, valor] : Onde.Parametros)
            c.query->ParamByName(nome).Value = valor;
    } catch (...) {
        // After a failure the binder is dropped, and the next write makes a new one.
        c.vinculador.reset();
        throw;
    }
}

void TDaoTabela::InserirModelo(void* Modelo, const QString& Retorno)
{
    // No statement text starts with this character.
    const QString chave = QChar(u'\x01') + QStringLiteral("INSERT ") + Retorno;
    // Found by Retorno alone, so later rows skip both the listing of the columns and the building
    // of the text.
    auto marca = comandos_.find(chave);
    if (marca == comandos_.end()) {
        const auto colunas = mapeamento_->Gravaveis(conexao_, tabela_);
        QString texto = QStringLiteral("INSERT INTO ") + tabela_ + QStringLiteral(" (") + listaColunas(colunas, {})
                        + QStringLiteral(") VALUES (") + listaColunas(colunas, QStringLiteral(":")) + QLatin1Char(')');
        const ColunaModelo* retorno = nullptr;
        if (!Retorno.isEmpty()) {
            retorno = mapeamento_->Coluna(Retorno);
            texto += QStringLiteral(" RETURNING ") + nomeSql(Retorno);
        }
        Comando& insercao = comando(texto);
        // This entry goes into the map directly and not through comando, which could clear the map
        // and destroy the INSERT the entry points at.
        auto nova = std::make_unique<Comando>();
        nova->insercao = &insercao;
        nova->retorno = retorno;
        marca = comandos_.emplace(chave, std::move(nova)).first;
    }
    Comando& c = *marca->second->insercao;
    const ColunaModelo* retorno = marca->second->retorno;
    escrever(c, Modelo, {});
    if (!retorno) {
        c.query->ExecSQL();
        return;
    }
    // RETURNING hands back a row with the one column asked for, hence Open instead of ExecSQL, and
    // field 0.
    c.query->Open();
    if (!c.query->IsEmpty())
        TMapeamento::Ler(*retorno, Modelo, c.query->Fields(0).Value());
    c.query->Close();
}

int TDaoTabela::AtualizarModelo(const void* Modelo, const TCondicaoSQL& Onde)
{
    // The key condition carries no values, so they come from the model; a given condition brings
    // its own.
    const TCondicaoSQL onde = Onde.Texto.trimmed().isEmpty() ? condicaoDaChave() : Onde;
    QStringList atribuicoes;
    for (const ColunaModelo* col : mapeamento_->Gravaveis(conexao_, tabela_))
        atribuicoes << col->nomeMaiusculo + QStringLiteral(" = :") + col->nomeMaiusculo;
    Comando& c = comando(QStringLiteral("UPDATE ") + tabela_ + QStringLiteral(" SET ")
                         + atribuicoes.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + onde.Texto);
    escrever(c, Modelo, onde);
    c.query->ExecSQL();
    return c.query->RowsAffected();
}

void TDaoTabela::GravarModelo(const void* Modelo)
{
    const auto colunas = mapeamento_->Gravaveis(conexao_, tabela_);
    // MATCHING needs at least one column, so a table without a key cannot be written this way.
    if (chave_.isEmpty())
        throw Exception(QStringLiteral("A tabela %1 não tem chave declarada.").arg(tabela_));
    Comando& c = comando(QStringLiteral("UPDATE OR INSERT INTO ") + tabela_ + QStringLiteral(" (")
                         + listaColunas(colunas, {}) + QStringLiteral(") VALUES (")
                         + listaColunas(colunas, QStringLiteral(":")) + QStringLiteral(") MATCHING (")
                         + chave_.join(QStringLiteral(", ")) + QLatin1Char(')'));
    escrever(c, Modelo, {});
    c.query->ExecSQL();
}

int TDaoTabela::ExcluirModelo(const void* Modelo, const TCondicaoSQL& Onde)
{
    const bool pelaChave = Onde.Texto.trimmed().isEmpty();
    const TCondicaoSQL onde = pelaChave ? condicaoDaChave() : Onde;
    Comando& c = comando(QStringLiteral("DELETE FROM ") + tabela_ + QStringLiteral(" WHERE ") + onde.Texto);
    // Only the delete by key reads the model; with a given condition just that condition's values
    // are set.
    if (pelaChave)
        escrever(c, Modelo, onde);
    else
        for (const auto& [nome, valor] : onde.Parametros)
            c.query->ParamByName(nome).Value = valor;
    c.query->ExecSQL();
    return c.query->RowsAffected();
}

}  // namespace db
