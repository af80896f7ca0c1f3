/*
 * Keeps the special tax regimes of a branch through the generic model DAO, adding only the
 * conditions that choose the rows. Inserts, updates and deletes pass through gravarRegime, which
 * turns a failure into the user's message; reads and GeraId let errors out as they are.
 */
#include "refdata/fiscal/regime_especial_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "params/dao_parametros.h"

#include <QDate>

namespace {

// The server's code for a generator that does not exist.
constexpr qint64 kGeradorNaoDefinido = 335544463;

// Runs the write and hands back its result. The catch branch returns nothing, so it relies on
// FalhaDeGravacao raising.
template <class F>
auto gravarRegime(const char* Operacao, F&& Escrita) -> decltype(Escrita())
{
    try {
        return Escrita();
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QLatin1String(Operacao), QStringLiteral("TRegimeEspecialDao"), e, true);
    }
}

TCondicaoSQL daEmpresa(const QString& CodEmpresa)
{
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), CodEmpresa}});
}

}  // namespace

TRegimeEspecialDao::TRegimeEspecialDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("REGIMEESPECIAL"), {QStringLiteral("ID"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TColRegimeEspecial> TRegimeEspecialDao::ListaPorEmpresa(const QString& CodEmpresa)
{
    auto lista = std::make_unique<TColRegimeEspecial>(true);
    // No rows gives null, never an empty list, so callers test the pointer.
    if (Acrescentar(*lista, daEmpresa(CodEmpresa)) == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TRegimeEspecial> TRegimeEspecialDao::BuscaPorId(int Id)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), Id}}));
}

std::unique_ptr<TRegimeEspecial> TRegimeEspecialDao::BuscaVigente(const QString& CodEmpresa, const QString& Data)
{
    TCondicaoSQL onde = daEmpresa(CodEmpresa);
    onde.Texto = QStringLiteral("TIPO = 1 AND ") + onde.Texto;
    // The day comes from a date field the user typed: it goes in as a
    // value, never into the statement's text.
    const QDate dia = QDate::fromString(Data.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (dia.isValid()) {
        onde.Texto += QStringLiteral("\nAND ((PERIODOINICIAL <= :DIA) AND\n(PERIODOFINAL >= :DIA) )");
        // The day is bound at midnight and both comparisons include equality: a period ending on
        // the 15th at 00:00 still covers the 15th.
        onde.Parametros.append({QStringLiteral("DIA"), QDateTime(dia, QTime(0, 0))});
    }
    return Primeiro(onde);
}

bool TRegimeEspecialDao::Insere(const TRegimeEspecial& Regime)
{
    return gravarRegime("inserir", [&] {
        // InserirModelo takes a model it may change, so it gets a copy; the caller's regime stays
        // as it was.
        TRegimeEspecial regime = Regime;
        InserirModelo(&regime);
        return true;
    });
}

bool TRegimeEspecialDao::Altera(const TRegimeEspecial& Regime)
{
    // The condition carries no value for :ID, unlike BuscaPorId; it comes from the model.
    return gravarRegime("atualizar", [&] { return AtualizarModelo(&Regime, TCondicaoSQL(QStringLiteral("ID = :ID"))) > 0; });
}

bool TRegimeEspecialDao::ExcluiPorEmpresa(const QString& CodEmpresa)
{
    return gravarRegime("apagar", [&] {
        const TRegimeEspecial nenhum;
        return ExcluirModelo(&nenhum, daEmpresa(CodEmpresa)) > 0;
    });
}

int TRegimeEspecialDao::GeraId()
{
    try {
        // RDB$DATABASE has a single row, so the generator steps once: from 7 it gives 8. A
        // rollback does not take the step back.
        TSQLQuery& q = Consulta(QStringLiteral("Select Gen_ID(GEN_REGIMEESPECIAL,1) as CodID from RDB$DATABASE"));
        q.Open();
        const int id = q.FieldByName(QStringLiteral("CODID")).AsInteger();
        q.Close();
        return id;
    } catch (const db::EDatabaseError& e) {
        if (!e.TemGds(kGeradorNaoDefinido))
            throw;
    }
    LiberarConsultas();
    Consulta(QStringLiteral("CREATE GENERATOR GEN_REGIMEESPECIAL")).ExecSQL();
    // Set to 1 because 1 is handed out below; the next call gives 2.
    Consulta(QStringLiteral("SET GENERATOR GEN_REGIMEESPECIAL TO 1")).ExecSQL();
    LiberarConsultas();
    return 1;
}
