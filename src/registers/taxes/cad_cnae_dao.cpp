/*
 * Reads and writes the CNAE table, and builds the filter conditions that RetornarLista accepts.
 * The single-row lookups share umaLinha and differ in their WHERE clause and in whether the
 * description is filled. Reads let database errors through unchanged, while the three writes
 * reword them in falhaEscrita. CodigoContem, CodigosMenores and CodigosMaiores run no query; their
 * result has to be passed on to RetornarLista.
 */
#include "registers/taxes/cad_cnae_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

namespace {

// Has no WHERE so that each reader can append its own. Both columns must stay, since the readers
// fetch them by name.
const QString kSelecao = QStringLiteral("SELECT CODIGOCNAE, DESCRICAO FROM CNAE");

// Carries a value only; the condition text stays empty because the statement already contains its
// WHERE.
TCondicaoSQL parametro(const QString& Nome, const QString& Valor)
{
    return TCondicaoSQL(QString(), {{Nome, Valor}});
}

// A failed write, worded with the DAO's name and the database's reason.
[[noreturn]] void falhaEscrita(const char* Acao, const std::exception& e)
{
    // With "inserir" the text reads "Ocorreu um erro ao tentar inserir os dados...". The
    // database's reason is appended after arg has run, so a percent sign in it is not taken as a
    // placeholder.
    throw Exception(QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TCadCNAEDAO.\rMotivo: ")
                        .arg(QLatin1String(Acao))
                    + MensagemDe(e));
}

}  // namespace

TCadCNAEDAO::TCadCNAEDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CNAE"), {QStringLiteral("CODIGOCNAE")})
{
}

// Gives the first row of the query, or null when there is none. Without ComDescricao the
// description keeps its default even though the query selects it.
std::unique_ptr<TCadCNAE> TCadCNAEDAO::umaLinha(const QString& Texto, const TCondicaoSQL& Valores, bool ComDescricao)
{
    TSQLQuery& q = Consulta(Texto, Valores);
    q.Open();
    std::unique_ptr<TCadCNAE> r;
    if (!q.Eof()) {
        r = std::make_unique<TCadCNAE>();
        r->SetCodigo(q.FieldByName(QStringLiteral("CODIGOCNAE")).AsString());
        if (ComDescricao)
            r->SetDescricao(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    q.Close();
    return r;
}

// Fills in the code alone, which is enough to tell whether it exists; Retornar runs the same query
// and adds the description.
std::unique_ptr<TCadCNAE> TCadCNAEDAO::Localizar(const QString& Codigo)
{
    return umaLinha(kSelecao + QStringLiteral(" WHERE CODIGOCNAE = :CNAE"), parametro(QStringLiteral("CNAE"), Codigo),
                    false);
}

std::unique_ptr<TCadCNAE> TCadCNAEDAO::Retornar(const QString& Codigo)
{
    return umaLinha(kSelecao + QStringLiteral(" WHERE CODIGOCNAE = :CNAE"), parametro(QStringLiteral("CNAE"), Codigo),
                    true);
}

std::unique_ptr<TColCadCNAE> TCadCNAEDAO::RetornarLista(const TCondicaoSQL& Where, const QString& Ordem)
{
    // Where is used twice: its text goes into the statement here, and its values are bound by
    // Consulta below.
    QString texto = ComCondicao(kSelecao, Where);
    // Ordem becomes part of the SQL text, not a parameter, so it must be a valid column list such
    // as "DESCRICAO".
    if (!Ordem.isEmpty())
        texto += QStringLiteral(" ORDER BY ") + Ordem;
    TSQLQuery& q = Consulta(texto, Where);
    q.Open();
    auto lista = std::make_unique<TColCadCNAE>();
    for (; !q.Eof(); q.Next()) {
        auto c = std::make_unique<TCadCNAE>();
        c->SetCodigo(q.FieldByName(QStringLiteral("CODIGOCNAE")).AsString());
        c->SetDescricao(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        lista->Add(std::move(c));
    }
    q.Close();
    // An empty result is returned as null, so callers must test the pointer before counting.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Returns the row only if at least one of the four tables refers to the code. Null therefore means
// either that the code is unused or that it does not exist.
std::unique_ptr<TCadCNAE> TCadCNAEDAO::RetornarEmUso(const QString& Codigo)
{
    return umaLinha(kSelecao
                        + QStringLiteral(" WHERE CODIGOCNAE = :CNAE AND ("
                                         "EXISTS (SELECT 1 FROM PEDIDOI WHERE PEDIDOI.CODCNAE = CNAE.CODIGOCNAE) OR "
                                         "EXISTS (SELECT 1 FROM PEDIDOC WHERE PEDIDOC.CODCNAE = CNAE.CODIGOCNAE) OR "
                                         "EXISTS (SELECT 1 FROM NFSAIDC WHERE NFSAIDC.CODCNAE = CNAE.CODIGOCNAE) OR "
                                         "EXISTS (SELECT 1 FROM CNAEPORFILIAL "
                                         "WHERE CNAEPORFILIAL.CODIGOCNAE = CNAE.CODIGOCNAE))"),
                    parametro(QStringLiteral("CNAE"), Codigo), true);
}

// True is the only value ever returned; failure always leaves as an exception, as in the other two
// writes.
bool TCadCNAEDAO::Inserir(const TCadCNAE& Cnae)
{
    try {
        Consulta(QStringLiteral("INSERT INTO CNAE (CODIGOCNAE, DESCRICAO) VALUES (:CODCNAE, :DESCRICAO)"),
                 TCondicaoSQL(QString(), {{QStringLiteral("CODCNAE"), Cnae.GetCodigo()},
                                          {QStringLiteral("DESCRICAO"), Cnae.GetDescricao()}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        falhaEscrita("inserir", e);
    }
    return true;
}

// The code selects the row and cannot be changed here. If no row has it, nothing is updated and
// the result is still true.
bool TCadCNAEDAO::Atualizar(const TCadCNAE& Cnae)
{
    try {
        Consulta(QStringLiteral("UPDATE CNAE SET DESCRICAO = :DESCRICAO WHERE CODIGOCNAE = :CODIGO"),
                 TCondicaoSQL(QString(), {{QStringLiteral("DESCRICAO"), Cnae.GetDescricao()},
                                          {QStringLiteral("CODIGO"), Cnae.GetCodigo()}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        falhaEscrita("atualizar", e);
    }
    return true;
}

// Does not look for references itself; RetornarEmUso is a separate call for that.
bool TCadCNAEDAO::Excluir(const QString& Codigo)
{
    try {
        Consulta(QStringLiteral("DELETE FROM CNAE WHERE CODIGOCNAE = :CODIGO"), parametro(QStringLiteral("CODIGO"), Codigo))
            .ExecSQL();
    } catch (const std::exception& e) {
        falhaEscrita("apagar", e);
    }
    return true;
}

TCondicaoSQL TCadCNAEDAO::CodigoContem(const QString& Texto)
{
    // An empty text yields a default condition, with no filter text and no parameter.
    if (Texto.isEmpty())
        return {};
    // CONTAINING is Firebird's case-insensitive substring test, so "201" finds 6201501 as well as
    // 2013400.
    return TCondicaoSQL(QStringLiteral("CODIGOCNAE CONTAINING :FILTRO"), {{QStringLiteral("FILTRO"), Texto}});
}

// Strictly below, so the given code is left out. The condition sets no order: to get the nearest
// lower code first, RetornarLista needs "CODIGOCNAE DESC" as its Ordem.
TCondicaoSQL TCadCNAEDAO::CodigosMenores(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODIGOCNAE < :CNAE"), {{QStringLiteral("CNAE"), Codigo}});
}

// Also strict; here ascending order by CODIGOCNAE puts the nearest higher code first.
TCondicaoSQL TCadCNAEDAO::CodigosMaiores(const QString& Codigo)
{
    return TCondicaoSQL(QStringLiteral("CODIGOCNAE > :CNAE"), {{QStringLiteral("CNAE"), Codigo}});
}
