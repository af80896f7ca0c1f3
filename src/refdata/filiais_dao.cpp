/*
 * Turns FILIAIS rows into branch objects complete with city and state, and reads single columns of
 * a branch as text. Reads by code, by condition or from a query already open each create their own
 * Referencias and hand it, with the row reader, to mapear, which builds the branch and attaches
 * the two look-ups. That cache lasts for the one call, so a later call sees the tables afresh. The
 * single-column reads all pass through coluna, which builds no branch and looks up neither city
 * nor state.
 */
#include "refdata/filiais_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "refdata/cidades_dao.h"
#include "refdata/estados_dao.h"

#include <QHash>

// The cities and states of the branches of one read, each code looked up
// once; nullptr for a code the table does not have.
class TFiliaisDao::Referencias {
public:
    explicit Referencias(TCustomConnection* Conexao) : cidades_(Conexao), estados_(Conexao) {}

    std::unique_ptr<TCidades> Cidade(const QString& Codigo)
    {
        return copia(cidadePorCodigo_, Codigo, [&] { return cidades_.Busca(Codigo); });
    }
    std::unique_ptr<TEstados> Estado(const QString& Codigo)
    {
        return copia(estadoPorCodigo_, Codigo, [&] { return estados_.Busca(Codigo); });
    }

private:
    // Misses are remembered as well as hits: a null result of Ler is stored under its code, so an
    // unknown code is not queried again. Three branches of one city cost one query and give three
    // separate objects.
    template <class M, class F>
    static std::unique_ptr<M> copia(QHash<QString, std::shared_ptr<const M>>& Lidos, const QString& Codigo, F&& Ler)
    {
        auto it = Lidos.constFind(Codigo);
        if (it == Lidos.cend())
            it = Lidos.insert(Codigo, std::shared_ptr<const M>(Ler()));
        // Each branch gets a copy of its own, because it takes ownership of what it is given while
        // the cache keeps the original for the next row.
        return *it ? std::make_unique<M>(**it) : nullptr;
    }

    TCidadesDao cidades_;
    TEstadosDao estados_;
    QHash<QString, std::shared_ptr<const TCidades>> cidadePorCodigo_;
    QHash<QString, std::shared_ptr<const TEstados>> estadoPorCodigo_;
};

TFiliaisDao::TFiliaisDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("FILIAIS"), {QStringLiteral("CODEMPRESA")})
{
}

TFiliaisDao::~TFiliaisDao() = default;

std::unique_ptr<TFiliais> TFiliaisDao::mapear(const db::TLeitorModelo& Leitor, Referencias& Ref)
{
    // Owned from the first moment, so the branch is freed if one of the look-ups below throws. The
    // fields must be filled before them, as both codes are read from the branch itself.
    std::unique_ptr<TFiliais> filial(Leitor.Novo<TFiliais>());
    filial->SetCidade(Ref.Cidade(filial->GetCodcidade()));
    filial->SetUF(Ref.Estado(filial->GetEstado()));
    return filial;
}

std::unique_ptr<TFiliais> TFiliaisDao::Busca(const QString& CodEmpresa)
{
    Referencias ref(Conexao());
    std::unique_ptr<TFiliais> filial;
    // The callback answers false because one row is enough, where Lista answers true to go on.
    // Without a row it does not run and filial stays null.
    Selecionar(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}}),
               {}, [&](const db::TLeitorModelo& l) {
                   filial = mapear(l, ref);
                   return false;
               });
    return filial;
}

std::unique_ptr<TColFiliais> TFiliaisDao::Lista(const TCondicaoSQL& Filtro, const QString& Ordem)
{
    Referencias ref(Conexao());
    auto lista = std::make_unique<TColFiliais>();
    // An order of blanks alone also falls back to the branch code; any other text is passed on
    // untrimmed.
    Selecionar(Filtro, Ordem.trimmed().isEmpty() ? QStringLiteral("FILIAIS.CODEMPRESA") : Ordem,
               [&](const db::TLeitorModelo& l) {
                   lista->Adiciona(mapear(l, ref));
                   return true;
               });
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TFiliais> TFiliaisDao::MapeiaFilial(TSQLQuery& Query)
{
    if (Query.IsEmpty())
        return nullptr;
    // The cache is new on each call, so a caller that walks through a query looks repeated city
    // and state codes up again for each row. Lista shares one cache over all its rows.
    Referencias ref(Conexao());
    return mapear(db::TLeitorModelo(Mapeamento(), Query), ref);
}

QString TFiliaisDao::coluna(const QString& Coluna, const QString& CodEmpresa)
{
    // A column name cannot be a bound parameter, so it is put into the text, and Coluna must be a
    // fixed name of the program: "CGC" gives SELECT FILIAIS.CGC. The condition has no text because
    // the WHERE is already written; it only carries the value.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FILIAIS.%1 FROM FILIAIS WHERE FILIAIS.CODEMPRESA = :CODEMPRESA").arg(Coluna),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    q.Open();
    const QString valor = q.IsEmpty() ? QString() : q.Fields(0).AsString();
    q.Close();
    return valor;
}

void TFiliaisDao::RetornaCnpj(const QString& CodEmpresa, QString& Cnpj)
{
    // Cleared before the read, so that a database error leaves it empty and not with the caller's
    // earlier value.
    Cnpj.clear();
    Cnpj = coluna(QStringLiteral("CGC"), CodEmpresa);
}

void TFiliaisDao::RetornaEstado(const QString& CodEmpresa, QString& Estado)
{
    Estado.clear();
    Estado = coluna(QStringLiteral("ESTADO"), CodEmpresa);
}

QString TFiliaisDao::RetornaRegimeTributario(const QString& CodEmpresa)
{
    return coluna(QStringLiteral("REGIMETRIBUTARIO"), CodEmpresa);
}

QString TFiliaisDao::RetornaSerieServico(const QString& CodEmpresa)
{
    // Blanks go from both ends, so a series of blanks alone looks the same as a missing branch.
    return coluna(QStringLiteral("SERIEFILIAISSERVICO"), CodEmpresa).trimmed();
}
