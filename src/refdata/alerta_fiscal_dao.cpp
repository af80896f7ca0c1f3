/*
 * Stores and reads the fiscal alert records in three tables: the configuration, the users it
 * concerns and the log of alerts. Reads check that the table exists, add the caller's condition to
 * a fixed SELECT and give back a new object, or null when the table is missing or no row matches.
 * Writes bind named parameters and turn a failure into one Exception with a common wording, so
 * they return true or throw. User rows point to their configuration by its id, so a new
 * configuration goes in first and its id is copied into the users. No transaction is opened here;
 * grouping several writes is left to the caller.
 */
#include "refdata/alerta_fiscal_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"

namespace {

// Completes a SELECT whose text already ends at the FROM line, so it has to run after the SQL is
// set and before Open. The condition comes without the word WHERE: a Texto of "ID = :ID" becomes
// the line "WHERE ID = :ID". A blank Texto adds nothing, and the query then reads the whole table.
void aplicaFiltroAlerta(TSQLQuery& q, const TCondicaoSQL& Filtro)
{
    if (!Filtro.Texto.trimmed().isEmpty())
        q.SQL() << QStringLiteral("WHERE ") + Filtro.Texto;
    // The names must be those written with a colon in Texto. Values travel as parameters, so
    // quotes in them need no escaping.
    for (const auto& [nome, valor] : Filtro.Parametros)
        q.ParamByName(nome).Value = valor;
}

// Meant for the catch blocks of the writes. It never returns, which is why those bool functions
// can end in a catch without a return value. The caller gets a new Exception with only the text of
// the first error, for instance "Ocorreu um erro ao tentar inserir os dados da
// TUsuarioalertafiscalDAO.", then a carriage return and "Motivo: " with the reason.
[[noreturn]] void falhaGravacaoAlerta(const char* Operacao, const char* Dao, const std::exception& e)
{
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar ") + QLatin1String(Operacao)
                    + QStringLiteral(" os dados da ") + QLatin1String(Dao) + QStringLiteral(".\rMotivo: ") + MensagemDe(e));
}

// Binds the thirteen columns that the INSERT and the UPDATE share; ID is left to each caller. The
// SQL text must already be in the query. A new column has to be added here, in
// colunasConfiguracao, in the VALUES of Insere, in the SET of Altera and in the reading done by
// Busca.
void parametrosConfiguracao(TSQLQuery& q, const TConfiguraalertafiscal& c)
{
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(c.GetCodempresa());
    q.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(c.GetAtivo());
    q.ParamByName(QStringLiteral("ALERTASINTEGRA")).SetAsInteger(c.GetAlertaSintegra());
    q.ParamByName(QStringLiteral("DIAINICIOALERTA")).SetAsInteger(c.GetDiaInicioAlerta());
    q.ParamByName(QStringLiteral("MESANOINICIOALERTA")).SetAsString(c.GetMesAnoInicioAlerta());
    q.ParamByName(QStringLiteral("OPCAOENVIO")).SetAsInteger(c.GetOpcaoEnvio());
    q.ParamByName(QStringLiteral("NOMEREMETENTE")).SetAsString(c.GetNomeRemetente());
    q.ParamByName(QStringLiteral("EMAILORIGEM")).SetAsString(c.GetEmailOrigem());
    q.ParamByName(QStringLiteral("SERVIDORSMTP")).SetAsString(c.GetServidorSMTP());
    q.ParamByName(QStringLiteral("AUTENTICADO")).SetAsInteger(c.GetAutenticado());
    q.ParamByName(QStringLiteral("USUARIOEMAIL")).SetAsString(c.GetUsuarioEmail());
    q.ParamByName(QStringLiteral("SENHAEMAIL")).SetAsString(c.GetSenhaEmail());
    q.ParamByName(QStringLiteral("CRIPTOGRAFIASSL")).SetAsInteger(c.GetCriptografiaSSL());
}

// Shared by the INSERT and the SELECT, each of which puts ID in front. The INSERT pairs columns
// with values by position, so this order must stay that of the VALUES list in Insere; Busca reads
// by name and doesn't depend on it.
const QString colunasConfiguracao = QStringLiteral(
    "CODEMPRESA, ATIVO, ALERTASINTEGRA, DIAINICIOALERTA, MESANOINICIOALERTA, OPCAOENVIO, NOMEREMETENTE, "
    "EMAILORIGEM, SERVIDORSMTP, AUTENTICADO, USUARIOEMAIL, SENHAEMAIL, CRIPTOGRAFIASSL");

}  // namespace

// Inserts the configuration and writes the id given by the database back into the object, which is
// why the parameter isn't const. SetId comes last, so a failed insert leaves the object's id as it
// was.
bool TConfiguraalertafiscalDAO::Insere(TConfiguraalertafiscal& Configuracao)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO CONFIGURAALERTAFISCAL (ID, ") + colunasConfiguracao + QStringLiteral(")")
                << QStringLiteral("VALUES (:ID, :CODEMPRESA, :ATIVO, :ALERTASINTEGRA, :DIAINICIOALERTA, :MESANOINICIOALERTA, "
                                  ":OPCAOENVIO, :NOMEREMETENTE, :EMAILORIGEM, :SERVIDORSMTP, :AUTENTICADO, :USUARIOEMAIL, "
                                  ":SENHAEMAIL, :CRIPTOGRAFIASSL)")
                << QStringLiteral(" RETURNING CONFIGURAALERTAFISCAL.ID");
        // The id bound here is only what the object holds now; the one that counts is read from
        // RETURNING below.
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(Configuracao.GetId());
        parametrosConfiguracao(q, Configuracao);
        // RETURNING makes the INSERT give back a row, so the statement is opened like a query
        // instead of run with ExecSQL.
        q.Open();
        // No row and an id of 0 are treated alike: neither identifies a configuration that users
        // could point to.
        const int id = q.IsEmpty() ? 0 : q.Fields(0).AsInteger();
        if (id == 0)
            throw Exception(QStringLiteral("O banco de dados não devolveu o identificador da configuração."));
        Configuracao.SetId(id);
        return true;
    } catch (const std::exception& e) {
        falhaGravacaoAlerta("inserir", "TConfiguraalertafiscalDAO", e);
    }
}

// Rewrites every column of the row with the object's id, so the object should be a complete one,
// such as Busca returns, and not just the changed fields. True tells that the statement ran; the
// number of rows changed is not read.
bool TConfiguraalertafiscalDAO::Altera(const TConfiguraalertafiscal& Configuracao)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("UPDATE CONFIGURAALERTAFISCAL SET CODEMPRESA = :CODEMPRESA, ATIVO = :ATIVO, "
                                  "ALERTASINTEGRA = :ALERTASINTEGRA, DIAINICIOALERTA = :DIAINICIOALERTA, "
                                  "MESANOINICIOALERTA = :MESANOINICIOALERTA, OPCAOENVIO = :OPCAOENVIO, "
                                  "NOMEREMETENTE = :NOMEREMETENTE, EMAILORIGEM = :EMAILORIGEM, SERVIDORSMTP = :SERVIDORSMTP, "
                                  "AUTENTICADO = :AUTENTICADO, USUARIOEMAIL = :USUARIOEMAIL, SENHAEMAIL = :SENHAEMAIL, "
                                  "CRIPTOGRAFIASSL = :CRIPTOGRAFIASSL")
                << QStringLiteral("WHERE ID = :ID");
        // Parameters are found by name, so it doesn't matter that ID is bound last here and first
        // in Insere.
        parametrosConfiguracao(q, Configuracao);
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(Configuracao.GetId());
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        falhaGravacaoAlerta("atualizar", "TConfiguraalertafiscalDAO", e);
    }
}

// Returns only the first row that matches. The SELECT sets no order, so the condition should
// single out one configuration. There is no catch here: database errors reach the caller with
// their own type and text, unlike those of the writes.
std::unique_ptr<TConfiguraalertafiscal> TConfiguraalertafiscalDAO::Busca(const TCondicaoSQL& Filtro)
{
    // Asked first so that a database without this table answers "no configuration" instead of
    // failing on the SELECT.
    if (!TFuncoesBD::ExisteTabela(conexao_, QStringLiteral("CONFIGURAALERTAFISCAL")))
        return nullptr;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ID, ") + colunasConfiguracao << QStringLiteral("FROM CONFIGURAALERTAFISCAL");
    aplicaFiltroAlerta(q, Filtro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto c = std::make_unique<TConfiguraalertafiscal>();
    c->SetId(q.FieldByName(QStringLiteral("ID")).AsInteger());
    c->SetCodempresa(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
    c->SetAtivo(q.FieldByName(QStringLiteral("ATIVO")).AsInteger());
    c->SetAlertaSintegra(q.FieldByName(QStringLiteral("ALERTASINTEGRA")).AsInteger());
    c->SetDiaInicioAlerta(q.FieldByName(QStringLiteral("DIAINICIOALERTA")).AsInteger());
    c->SetMesAnoInicioAlerta(q.FieldByName(QStringLiteral("MESANOINICIOALERTA")).AsString());
    c->SetOpcaoEnvio(q.FieldByName(QStringLiteral("OPCAOENVIO")).AsInteger());
    c->SetNomeRemetente(q.FieldByName(QStringLiteral("NOMEREMETENTE")).AsString());
    c->SetEmailOrigem(q.FieldByName(QStringLiteral("EMAILORIGEM")).AsString());
    c->SetServidorSMTP(q.FieldByName(QStringLiteral("SERVIDORSMTP")).AsString());
    c->SetAutenticado(q.FieldByName(QStringLiteral("AUTENTICADO")).AsInteger());
    c->SetUsuarioEmail(q.FieldByName(QStringLiteral("USUARIOEMAIL")).AsString());
    c->SetSenhaEmail(q.FieldByName(QStringLiteral("SENHAEMAIL")).AsString());
    c->SetCriptografiaSSL(q.FieldByName(QStringLiteral("CRIPTOGRAFIASSL")).AsInteger());
    return c;
}

// Gives null, not an empty list, when there is no user, so callers must test the pointer before
// counting. The rows come in no promised order unless the condition brings one.
std::unique_ptr<TColUsuarioalertafiscal> TUsuarioalertafiscalDAO::Lista(const TCondicaoSQL& Filtro)
{
    if (!TFuncoesBD::ExisteTabela(conexao_, QStringLiteral("USUARIOALERTAFISCAL")))
        return nullptr;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ID, ID_CONFIGURAALERTAFISCAL, USUARIO") << QStringLiteral("FROM USUARIOALERTAFISCAL");
    aplicaFiltroAlerta(q, Filtro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColUsuarioalertafiscal>();
    for (q.First(); !q.Eof(); q.Next()) {
        auto u = std::make_unique<TUsuarioalertafiscal>();
        u->SetId(q.FieldByName(QStringLiteral("ID")).AsInteger());
        u->SetIdConfiguraAlertaFiscal(q.FieldByName(QStringLiteral("ID_CONFIGURAALERTAFISCAL")).AsInteger());
        u->SetUsuario(q.FieldByName(QStringLiteral("USUARIO")).AsString());
        // The list takes over the object, and u is empty afterwards; that is why each row makes
        // its own.
        lista->Adiciona(std::move(u));
    }
    return lista;
}

// The id is stored as the object brings it and nothing is read back, so ExecSQL is enough.
// IdConfiguraAlertaFiscal must already hold the id that the configuration's Insere obtained.
bool TUsuarioalertafiscalDAO::Insere(const TUsuarioalertafiscal& Usuario)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("INSERT INTO USUARIOALERTAFISCAL (ID, ID_CONFIGURAALERTAFISCAL, USUARIO)")
                << QStringLiteral("VALUES (:ID, :ID_CONFIGURAALERTAFISCAL, :USUARIO)");
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(Usuario.GetId());
        q.ParamByName(QStringLiteral("ID_CONFIGURAALERTAFISCAL")).SetAsInteger(Usuario.GetIdConfiguraAlertaFiscal());
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario.GetUsuario());
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        falhaGravacaoAlerta("inserir", "TUsuarioalertafiscalDAO", e);
    }
}

// Runs one INSERT per user and stops at the first that throws. Rows inserted before it stay or go
// with the caller's transaction. An empty list writes nothing and is a success.
bool TUsuarioalertafiscalDAO::InsereLista(const TColUsuarioalertafiscal& Usuarios)
{
    for (int i = 0; i < Usuarios.Count(); ++i)
        Insere(*Usuarios.GetItem(i));
    return true;
}

// Removes all users of one configuration; having none is not an error. To replace the users, call
// this before InsereLista, since afterwards it would delete the new rows too.
bool TUsuarioalertafiscalDAO::ExcluiPorConfiguracao(int IdConfiguracao)
{
    try {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("DELETE FROM USUARIOALERTAFISCAL")
                << QStringLiteral("WHERE ID_CONFIGURAALERTAFISCAL = :ID_CONFIGURAALERTAFISCAL");
        q.ParamByName(QStringLiteral("ID_CONFIGURAALERTAFISCAL")).SetAsInteger(IdConfiguracao);
        q.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        falhaGravacaoAlerta("apagar", "TUsuarioalertafiscalDAO", e);
    }
}

// Works like the configuration's Busca: first matching row, or null. Where several log rows can
// match, the condition has to decide which one comes first.
std::unique_ptr<TLogalertafiscal> TLogalertafiscalDAO::Busca(const TCondicaoSQL& Filtro)
{
    if (!TFuncoesBD::ExisteTabela(conexao_, QStringLiteral("LOGALERTAFISCAL")))
        return nullptr;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ID, CODEMPRESA, MESANO, USUARIO, DATAHORA, ENVIOUEMAIL, ALERTASINTEGRA")
            << QStringLiteral("FROM LOGALERTAFISCAL");
    aplicaFiltroAlerta(q, Filtro);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto l = std::make_unique<TLogalertafiscal>();
    l->SetId(q.FieldByName(QStringLiteral("ID")).AsInteger());
    l->SetCodempresa(q.FieldByName(QStringLiteral("CODEMPRESA")).AsString());
    l->SetMesAno(q.FieldByName(QStringLiteral("MESANO")).AsString());
    l->SetUsuario(q.FieldByName(QStringLiteral("USUARIO")).AsString());
    l->SetDataHora(q.FieldByName(QStringLiteral("DATAHORA")).AsDateTime());
    l->SetEnviouEmail(q.FieldByName(QStringLiteral("ENVIOUEMAIL")).AsInteger());
    l->SetAlertaSintegra(q.FieldByName(QStringLiteral("ALERTASINTEGRA")).AsInteger());
    return l;
}
