/*
 * Reads and maintains the city register, and checks or renames the uses of a city in other tables.
 * Single rows come from Busca through a run-wide cache, which Inclui, Altera and Exclui clear
 * after writing. The list methods fill TColCidades objects, while the smaller lookups return just
 * a code, a name or a pair. Some use the inherited Consulta and others a local query, but
 * AbreTodas and AbreCidade open a query supplied by the caller and leave it open for reading.
 */
#include "refdata/localidades/cidades_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <typeinfo>

namespace {

// Gives the class name that ListaTodas adds to its error text, preferring the exception's own name
// over the compiler's typeid spelling.
QString nomeClasseCidades(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const EMovanta*>(&e))
        return QString::fromLatin1(m->ClassName());
    return QString::fromLatin1(typeid(e).name());
}

}  // namespace

TCidadesDao::TCidadesDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("CIDADES"), {QStringLiteral("CODCIDADE")})
{
}

std::unique_ptr<TCidades> TCidadesDao::Busca(const QString& Codcidade)
{
    // A city's row is read once per run on one connection.
    const QString chave = QStringLiteral("CIDADES|%1|%2").arg(reinterpret_cast<quintptr>(Conexao())).arg(Codcidade);
    // The key holds the connection's address as well as the code, so a row read on one connection
    // is not served to another.
    const auto lida = TCacheExecucao::Obter<TCidades>(chave, [&] {
        std::shared_ptr<const TCidades> cidade(Primeiro(
            TCondicaoSQL(QStringLiteral("CODCIDADE = :CODCIDADE"), {{QStringLiteral("CODCIDADE"), Codcidade}})));
        LiberarConsultas();
        return cidade;
    });
    // The cached object is shared and const, so the caller gets a copy it may change freely;
    // nullptr means the code was not found.
    return lida ? std::make_unique<TCidades>(*lida) : nullptr;
}

std::unique_ptr<TColCidades> TCidadesDao::lista(TSQLQuery& Query)
{
    auto cidades = std::make_unique<TColCidades>();
    const int lidas = Acrescentar(*cidades, Query, db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    // No rows gives nullptr instead of an empty list, so callers of ListaPorEstado and ListaTodas
    // must test the pointer. Lista differs and returns an empty list.
    if (lidas == 0)
        return nullptr;
    return cidades;
}

std::unique_ptr<TColCidades> TCidadesDao::ListaPorEstado(const QString& Estado, bool SomenteComCodMunicipio)
{
    QString texto = QStringLiteral("Select * From Cidades Where ESTADO = :ESTADO");
    // COALESCE turns null into an empty text, so one comparison leaves out both kinds of missing
    // municipality code.
    if (SomenteComCodMunicipio)
        texto += QStringLiteral(" AND COALESCE(CODMUNICIPIO, '') <> ''");
    return lista(Consulta(texto, TCondicaoSQL({}, {{QStringLiteral("ESTADO"), Estado}})));
}

std::unique_ptr<TColCidades> TCidadesDao::ListaTodas()
{
    try {
        // The sort goes by column position in a "Select *", so it depends on the physical column
        // order of the table.
        return lista(Consulta(QStringLiteral("Select * From Cidades Order By 3,2,1")));
    } catch (const std::exception& e) {
        // Errors leave here as one Exception holding the message and, after a carriage return, the
        // class name of the original.
        throw Exception(MensagemDe(e) + QStringLiteral("\r") + nomeClasseCidades(e));
    }
}

std::unique_ptr<TColCidades> TCidadesDao::Lista(const QString& Ordem)
{
    auto cidades = std::make_unique<TColCidades>();
    Acrescentar(*cidades, TCondicaoSQL(), Ordem);
    return cidades;
}

QString TCidadesDao::ProximoCodigo()
{
    // MAX over an empty table still returns one row, holding null, which reads as empty and leads
    // to the first code "00001".
    TSQLQuery& q = Consulta(QStringLiteral("Select Max(CodCidade) As CodCidade From Cidades"));
    q.Open();
    const QString maior = q.FieldByName(QStringLiteral("CODCIDADE")).AsString().trimmed();
    q.Close();
    if (maior.isEmpty())
        return QStringLiteral("00001");
    // Zeros are put back after the addition: "00457" becomes 457, then 458, then "00458". MAX
    // compares texts, so it finds the highest number only while codes are padded to one width; "9"
    // would sort above "00010".
    return QString::number(maior.toLongLong() + 1).rightJustified(5, QLatin1Char('0'));
}

QString TCidadesDao::FCodigoCidade(const QString& Cidade, const QString& Estado)
{
    TSQLQuery& q = Consulta(QStringLiteral("Select CodCidade From Cidades\nWhere Cidade = :PCidade And Estado = :PEstado"),
                            TCondicaoSQL(QString(), {{QStringLiteral("PCidade"), Cidade}, {QStringLiteral("PEstado"), Estado}}));
    q.Open();
    // An unknown city gives an empty code. Name and state must both match as stored.
    const QString codigo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODCIDADE")).AsString();
    q.Close();
    return codigo;
}

void TCidadesDao::Inclui(const TCidades& Cidade)
{
    // InserirModelo takes a non-const pointer, hence the cast; AtualizarModelo accepts the const
    // object.
    InserirModelo(const_cast<TCidades*>(&Cidade));
    TCacheExecucao::Esquecer(QStringLiteral("CIDADES|"));
}

void TCidadesDao::Altera(const TCidades& Cidade)
{
    AtualizarModelo(&Cidade);
    // Comes after the update, so a failed write that throws leaves the cache alone. The text is
    // the prefix shared by the keys Busca builds; without this call Busca could keep returning the
    // old row.
    TCacheExecucao::Esquecer(QStringLiteral("CIDADES|"));
}

void TCidadesDao::Exclui(const QString& Codcidade)
{
    // The constructor names CODCIDADE as the table's key, so a model with just that field set
    // identifies the row to delete.
    TCidades chave;
    chave.SetCodcidade(Codcidade);
    ExcluirModelo(&chave);
    TCacheExecucao::Esquecer(QStringLiteral("CIDADES|"));
}

QStringList TCidadesDao::RegistrosComCidade(const QString& Codcidade)
{
    // Table and column names are the program's own; only the code is a value.
    struct Uso {
        const char* tabela;
        const char* condicao;
        const char* palavra;
    };
    // A customer can refer to a city in three columns, and the single COD parameter serves all of
    // them. The words come back in the order of this table.
    static const Uso usos[] = {
        {"CLIENTE", "CODCIDADE = :COD OR CODCIDADECOB = :COD OR CODCIDADEENT = :COD", "cliente(s)"},
        {"FORNECE", "CODCIDADE = :COD", "fornecedor(es)"},
        {"FILIAIS", "CODCIDADE = :COD", "filiais"},
        {"VENDEND", "CODCIDADE = :COD", "vendedor(es)"},
        {"TRANSPT", "CODCIDADE = :COD", "transportadora(s)"},
    };
    QStringList palavras;
    for (const Uso& u : usos) {
        // Selects the constant 1 from at most one row: the question is whether the city is used,
        // not how often.
        TSQLQuery& q = Consulta(QStringLiteral("Select First 1 1 As Usada From %1 Where %2")
                                    .arg(QLatin1String(u.tabela), QLatin1String(u.condicao)),
                                TCondicaoSQL(QString(), {{QStringLiteral("COD"), Codcidade}}));
        q.Open();
        if (!q.IsEmpty())
            palavras << QLatin1String(u.palavra);
        q.Close();
    }
    return palavras;
}

bool TCidadesDao::CepComCidade(const QString& Cidade, const QString& Uf)
{
    // CEP rows hold the city's name and state, not its code, so this use cannot be found by code
    // as in RegistrosComCidade.
    TSQLQuery& q = Consulta(QStringLiteral("Select First 1 1 As Usada From Cep Where Cidade = :CIDADE And Uf = :UF"),
                            TCondicaoSQL(QString(), {{QStringLiteral("CIDADE"), Cidade}, {QStringLiteral("UF"), Uf}}));
    q.Open();
    const bool usada = !q.IsEmpty();
    q.Close();
    return usada;
}

int TCidadesDao::RenomeiaNoCep(const QString& Uf, const QString& Antigo, const QString& Novo)
{
    // Since CEP rows hold the name, changing it in CIDADES does not reach them; this carries the
    // new name over within one state. The result is the number of rows changed, 0 if none had the
    // old name.
    TSQLQuery& q = Consulta(QStringLiteral("Update Cep Set Cidade = :NOVO Where Uf = :UF And Cidade = :ANTIGO"),
                            TCondicaoSQL(QString(), {{QStringLiteral("NOVO"), Novo},
                                                     {QStringLiteral("UF"), Uf},
                                                     {QStringLiteral("ANTIGO"), Antigo}}));
    q.ExecSQL();
    return q.RowsAffected();
}

QVariant TCidadesDao::PrimeiraCidadeDoEstado(const QString& Estado)
{
    // Without an ORDER BY, which city of the state comes first is up to the database.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE ESTADO = :UF"),
                            TCondicaoSQL({}, {{QStringLiteral("UF"), Estado}}));
    return db::PrimeiroValor(q);
}

QVariant TCidadesDao::NomeCidadeDoEstado(const QString& Codcidade, const QString& Estado)
{
    // The state is part of the condition, so a valid code paired with another state finds nothing.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :C AND ESTADO = :UF"),
                            TCondicaoSQL({}, {{QStringLiteral("C"), Codcidade}, {QStringLiteral("UF"), Estado}}));
    return db::PrimeiroValor(q);
}

void TCidadesDao::AbreTodas(TSQLQuery& Query)
{
    // The caller's query may still be open with an earlier statement; without closing and clearing
    // it, the new text would be added to the old one.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CIDADES");
    Query.Open();
}

QList<QPair<QString, QString>> TCidadesDao::CodigosENomes(const QString& Estado)
{
    TSQLQuery q(Conexao());
    // An empty state asks for all cities. The ESTADO parameter exists only in the other statement,
    // so it is bound only there.
    if (Estado.isEmpty()) {
        q.SQL() << QStringLiteral("SELECT CODCIDADE, CIDADE FROM CIDADES ORDER BY CIDADE");
    } else {
        q.SQL() << QStringLiteral("SELECT CODCIDADE, CIDADE FROM CIDADES WHERE ESTADO = :ESTADO ORDER BY CIDADE");
        q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    }
    q.Open();
    QList<QPair<QString, QString>> r;
    for (; !q.Eof(); q.Next())
        r.append({q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed()});
    return r;
}

QString TCidadesDao::CodigoPorMunicipio(const QString& CodMunicipio)
{
    TSQLQuery q(Conexao());
    // CODMUNICIPIO is not the table's key, so several rows may share it; FIRST 1 takes one without
    // a set order.
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODCIDADE FROM CIDADES WHERE CODMUNICIPIO = :M");
    q.ParamByName(QStringLiteral("M")).SetAsString(CodMunicipio);
    q.Open();
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

QString TCidadesDao::SqlMaiorCodigo()
{
    return QStringLiteral("SELECT MAX(CODCIDADE) FROM CIDADES");
}

QString TCidadesDao::MaiorCodigo()
{
    TSQLQuery q(Conexao());
    // Shares its text with SqlMaiorCodigo, so a change there also changes this result.
    q.SQL() << SqlMaiorCodigo();
    q.Open();
    // An empty table gives one null row, so the answer is an empty text. ProximoCodigo starts from
    // the same maximum but goes on to the next free number.
    const QString maior = q.Fields(0).AsString().trimmed();
    q.Close();
    return maior;
}

void TCidadesDao::InsereComMunicipio(const QString& Codcidade, const QString& Cidade, const QString& Estado,
                                     const QString& CodMunicipio)
{
    TSQLQuery q(Conexao());
    // Names four columns only; the others are left to the table's defaults.
    q.SQL() << QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES (:C, :N, :E, :M)");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcidade);
    q.ParamByName(QStringLiteral("N")).SetAsString(Cidade);
    q.ParamByName(QStringLiteral("E")).SetAsString(Estado);
    q.ParamByName(QStringLiteral("M")).SetAsString(CodMunicipio);
    q.ExecSQL();
}

QString TCidadesDao::RetornaNomeCidade(const QString& CodCidade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CIDADE FROM CIDADES WHERE CODCIDADE = :CODCIDADE");
    q.ParamByName(QStringLiteral("CODCIDADE")).SetAsString(CodCidade);
    q.Open();
    // The name is returned as stored, blanks included, and an unknown code gives an empty text.
    const QString cidade = q.Eof() ? QString() : q.FieldByName(QStringLiteral("CIDADE")).AsString();
    q.Close();
    return cidade;
}


void TCidadesDao::AbreCidade(TSQLQuery& Origem, const QString& Codcidade)
{
    // The text is added without clearing, unlike in AbreTodas, so Origem must arrive closed and
    // with no statement in it.
    Origem.SQL() << QStringLiteral("SELECT * FROM CIDADES WHERE CODCIDADE = :CODCIDADE");
    Origem.ParamByName(QStringLiteral("CODCIDADE")).SetAsString(Codcidade);
    Origem.Open();
}

void TCidadesDao::SiafiDoMunicipio(const QString& CodMunicipio, QString& Siafi, QString& Cidade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODSIAFI, CIDADE FROM CIDADES WHERE CODMUNICIPIO = :PCODMUNICIPIO");
    q.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodMunicipio);
    q.Open();
    // Without a matching row both output texts keep what the caller put in them, so they need a
    // known value before the call.
    if (!q.IsEmpty()) {
        Siafi = q.Fields(0).AsString();
        Cidade = q.Fields(1).AsString();
    }
    q.Close();
}

// The entry form's item taxes (invoicing/entryform/taxes).

std::optional<QPair<QString, QString>> TCidadesDao::CidadeEstadoDoMunicipio(const QString& CodMunicipio)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CIDADE, ESTADO FROM CIDADES WHERE CODMUNICIPIO = :PCODMUNICIPIO");
    q.ParamByName(QStringLiteral("PCODMUNICIPIO")).SetAsString(CodMunicipio);
    q.Open();
    // Having no value sets an unknown municipality apart from a city whose stored name or state is
    // blank.
    if (q.Eof())
        return std::nullopt;
    return qMakePair(q.FieldByName(QStringLiteral("CIDADE")).AsString().trimmed(),
                     q.FieldByName(QStringLiteral("ESTADO")).AsString().trimmed());
}
