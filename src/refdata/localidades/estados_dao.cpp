/*
 * Serves the ESTADOS register in two ways. The list reads, the writes, Busca and UsadoNoCep go
 * through the base class's queries and give them back with LiberarConsultas, while the small
 * look-ups open a TSQLQuery of their own that ends with the call. Busca alone reads through the
 * run cache, so each write, once its statement has run, tells the cache to forget the prefix that
 * Busca's keys begin with.
 */
#include "refdata/localidades/estados_dao.h"

#include "core/db/cache_execucao.h"
#include "core/db/field.h"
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
    // The connection's address is part of the key, so rows read on different connections stay
    // apart: address 4096 and "SP" give "ESTADOS|4096|SP". The writes forget by the leading
    // "ESTADOS|", so that prefix must stay the same here and there.
    return QStringLiteral("ESTADOS|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(Estado);
}

}  // namespace estadosDaoDetalhe

std::unique_ptr<TEstados> TEstadosDao::Busca(const QString& Estado)
{
    const auto lido = TCacheExecucao::Obter<TEstados>(estadosDaoDetalhe::chaveEstado(Conexao(), Estado), [&] {
        std::shared_ptr<const TEstados> estado(
            Primeiro(TCondicaoSQL(QStringLiteral("ESTADO = :ESTADO"), {{QStringLiteral("ESTADO"), Estado}})));
        // The row is already held in its own object here, so the query behind it can be released.
        LiberarConsultas();
        return estado;
    });
    // The caller gets a copy of its own.
    return lido ? std::make_unique<TEstados>(*lido) : nullptr;
}

std::unique_ptr<TColEstados> TEstadosDao::Lista()
{
    auto estados = std::make_unique<TColEstados>();
    const int lidos = Acrescentar(*estados, Consulta(QStringLiteral("Select * From Estados ")), db::ColunaAusente::ExigirTodas);
    LiberarConsultas();
    // The count of rows read decides the result. A caller must test for nullptr here, while
    // ListaPorEstado gives an empty list instead. The statement has no Order By, so the order of
    // the states is the database's.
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
// The values bound by both Inclui and Altera. The condition text is empty because each statement
// carries its own; only the names matter, and they must match the placeholders in both.
// AliqIcmsST, BaseIcmsST and Mva are not among them, so neither write sets those columns.
TCondicaoSQL valoresEstado(const TEstados& Estado)
{
    // UsaConvenioICMS5291 is an int and is reduced to on or off before it is written: 2 is stored
    // as 1, and 0 or a negative number as 0.
    auto flag = [](bool Ligado) { return QVariant(Ligado ? 1 : 0); };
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
    // Without this, a later Busca in the same run could still answer from what was read before the
    // write.
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

void TEstadosDao::Altera(const TEstados& Estado)
{
    // ESTADO is the key of the search, so a state's code cannot be changed here. A code that is
    // not registered changes no row and raises nothing.
    Consulta(QStringLiteral("Update Estados Set AliqIcm = :ALIQICM, UsaConvenioIcms5291 = :CONVENIO, "
                            "DescAbateIcms = :DESCABATE, DescBaseIcmsST = :DESCBASEST Where Estado = :ESTADO"),
             valoresEstado(Estado))
        .ExecSQL();
    LiberarConsultas();
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

void TEstadosDao::Exclui(const QString& Estado)
{
    // UsadoNoCep is not asked here; a caller that wants to keep states in use must ask it first.
    Consulta(QStringLiteral("Delete From Estados Where Estado = :ESTADO"),
             TCondicaoSQL(QString(), {{QStringLiteral("ESTADO"), Estado}}))
        .ExecSQL();
    LiberarConsultas();
    TCacheExecucao::Esquecer(QStringLiteral("ESTADOS|"));
}

bool TEstadosDao::UsadoNoCep(const QString& Estado)
{
    // One row is enough to prove use, so the search stops at the first.
    TSQLQuery& q = Consulta(QStringLiteral("Select First 1 Uf From Cep Where Uf = :UF"),
                            TCondicaoSQL(QString(), {{QStringLiteral("UF"), Estado}}));
    q.Open();
    // The answer is taken before the release because q is only a reference to the base class's
    // query.
    const bool usado = !q.IsEmpty();
    LiberarConsultas();
    return usado;
}

std::optional<TEstadosDao::TSTSaidaEstado> TEstadosDao::STSaida(const QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ALIQICMSST, BASEICMSST, MVA FROM ESTADOS WHERE ESTADOS.ESTADO = :PUF");
    q.ParamByName(QStringLiteral("PUF")).SetAsString(Estado);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return TSTSaidaEstado{q.FieldByName(QStringLiteral("ALIQICMSST")).AsFloat(),
                          q.FieldByName(QStringLiteral("BASEICMSST")).AsFloat(),
                          q.FieldByName(QStringLiteral("MVA")).AsFloat()};
}

std::optional<double> TEstadosDao::AliquotaIcms(const QString& Estado)
{
    TSQLQuery e(Conexao());
    e.SQL() << QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :UF");
    e.ParamByName(QStringLiteral("UF")).SetAsString(Estado);
    e.Open();
    // Being at the end right after opening means that no row matched.
    if (e.Eof())
        return std::nullopt;
    return e.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
}

std::optional<double> TEstadosDao::AliquotaIcmsDoEstado(const QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :ESTADO");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("ALIQICM")).AsFloat();
}

bool TEstadosDao::Existe(const QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO FROM ESTADOS WHERE ESTADO = :ESTADO");
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    q.Open();
    // "EX" counts as registered here, unlike in ExisteEstadoNacional.
    return !q.Eof();
}

QStringList TEstadosDao::SiglasSemExterior()
{
    QStringList estados;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO FROM ESTADOS WHERE ESTADO <> 'EX' ORDER BY ESTADO");
    q.Open();
    for (; !q.Eof(); q.Next())
        estados << q.Fields(0).AsString().trimmed();
    return estados;
}

double TEstadosDao::RetornaAliquotaIcms(const QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ALIQICM FROM ESTADOS WHERE ESTADO = :UF");
    q.ParamByName(QStringLiteral("UF")).SetAsString(Estado);
    q.Open();
    // No row and a NULL rate both become 0, so a caller cannot tell them from a registered rate of
    // 0. AliquotaIcms keeps a missing state apart.
    const double aliquota = q.IsEmpty() || q.Fields(0).IsNull() ? 0.0 : q.Fields(0).AsFloat();
    q.Close();
    return aliquota;
}


void TEstadosDao::AbreEstado(TSQLQuery& Origem, const QString& Estado)
{
    // The text is added without clearing what was there, so Origem must come closed and with no
    // SQL of its own. It is left open on the row for the caller to read.
    Origem.SQL() << QStringLiteral("Select * From Estados Where Estado = :ESTADO");
    Origem.ParamByName(QStringLiteral("ESTADO")).SetAsString(Estado);
    Origem.Open();
}
