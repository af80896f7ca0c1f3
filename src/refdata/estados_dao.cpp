/*
 * Reads and maintains the ESTADOS rows, keeping single-state look-ups in a cache for the run.
 * Busca goes through TCacheExecucao, while both lists query the table each time. Inclui, Altera
 * and Exclui execute their statement, release the queries and then have the cache forget the
 * states, so a later Busca does not return old figures. Any new method that writes the table needs
 * the same last step.
 */
#include "refdata/estados_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

TEstadosDao::TEstadosDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("ESTADOS"), {QStringLiteral("ESTADO")})
{
}

namespace estadosDaoDetalhe {

// A state's row read once per run on one connection (states do not change
// under a billing or a save).
QString chaveEstado(const TCustomConnection* Conexao, const QString& Estado)
{
    // The connection's address is part of the key, so two connections do not share rows. The
    // leading "ESTADOS|" is the text the writing methods pass to Esquecer; change both together.
    return QStringLiteral("ESTADOS|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(Estado);
}

}  // namespace estadosDaoDetalhe

std::unique_ptr<TEstados> TEstadosDao::Busca(const QString& Estado)
{
    // The query runs inside the loader, so its release belongs there too; a row found in the cache
    // touches no query.
    const auto lido = TCacheExecucao::Obter<TEstados>(estadosDaoDetalhe::chaveEstado(Conexao(), Estado), [&] {
        std::shared_ptr<const TEstados> estado(
            Primeiro(TCondicaoSQL(QStringLiteral("ESTADO = :ESTADO"), {{QStringLiteral("ESTADO"), Estado}})));
        LiberarConsultas();
        return estado;
    });
    // The caller gets a copy of its own.
    return lido ? std::make_unique<TEstados>(*lido) : nullptr;
}

std::unique_ptr<TColEstados> TEstadosDao::Lista()
{
    // Rows come in no set order and an empty table gives nullptr, unlike ListaPorEstado, which
    // sorts and returns an empty collection.
    auto estados = std::make_unique<TColEstados>();
    const int lidos = Acrescentar(*estados, Consulta(QStringLiteral("Select * From Estados ")), db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    if (lidos == 0)
        return nullptr;
    return estados;
}

std::unique_ptr<TColEstados> TEstadosDao::ListaPorEstado()
{
    auto estados = std::make_unique<TColEstados>();
    Acrescentar(*estados, Consulta(QStringLiteral("Select * From Estados Order By Estado")),
                db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    return estados;
}

namespace {
TCondicaoSQL valoresEstado(const TEstados& Estado)
{
    // Flags are stored as 1 or 0. UsaConvenioICMS5291 is an int, and a value above zero is written
    // as 1, so 2 is read back as 1.
    auto flag = [](bool Ligado) { return QVariant(Ligado ? 1 : 0); };
    // These are the parameter names of the Insert and Update below, not always the column names:
    // CONVENIO feeds UsaConvenioIcms5291. A name changed here must change in both statements.
    return TCondicaoSQL(QString(), {{QStringLiteral("ESTADO"), Estado.GetEstado()},
                                    {QStringLiteral("ALIQICM"), Estado.GetAliqicm()},
                                    {QStringLiteral("CONVENIO"), flag(Estado.UsaConvenioICMS5291 > 0)},
                                    {QStringLiteral("DESCABATE"), flag(Estado.DescAbateIcms)},
                                    {QStringLiteral("DESCBASEST"), flag(Estado.DescBaseIcmsST)}});
}
}  // namespace

void TEstadosDao::Inclui(const TEstados& Estado)
{
    Consulta(QStringLiteral("Insert Into Estados (Estado, AliqIcm, UsaConvenioIcms5291, DescAbateIcms, DescBaseIcmsST) "
                            "Values (:ESTADO, :ALIQICM, :CONVENIO, :DESCABATE, :DESCBASEST)"),
             valoresEstado(Estado))
        .ExecSQL();
    LiberarConsultas();
    // Comes after ExecSQL, so a statement that raises leaves the cache as it was.
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

void TEstadosDao::Altera(const TEstados& Estado)
{
    // The state code is only the search key here: this method cannot rename a state, and a code
    // with no row changes nothing.
    Consulta(QStringLiteral("Update Estados Set AliqIcm = :ALIQICM, UsaConvenioIcms5291 = :CONVENIO, "
                            "DescAbateIcms = :DESCABATE, DescBaseIcmsST = :DESCBASEST Where Estado = :ESTADO"),
             valoresEstado(Estado))
        .ExecSQL();
    LiberarConsultas();
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

void TEstadosDao::Exclui(const QString& Estado)
{
    // Does not look at CEP; a caller that must keep states in use has to ask UsadoNoCep first.
    Consulta(QStringLiteral("Delete From Estados Where Estado = :ESTADO"),
             TCondicaoSQL(QString(), {{QStringLiteral("ESTADO"), Estado}}))
        .ExecSQL();
    LiberarConsultas();
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

bool TEstadosDao::UsadoNoCep(const QString& Estado)
{
    // One row is enough to answer, so the search stops at the first match.
    TSQLQuery& q = Consulta(QStringLiteral("Select First 1 Uf From Cep Where Uf = :UF"),
                            TCondicaoSQL(QString(), {{QStringLiteral("UF"), Estado}}));
    q.Open();
    // The answer is taken before the release, because q belongs to the DAO's queries.
    const bool usado = !q.IsEmpty();
    LiberarConsultas();
    return usado;
}
