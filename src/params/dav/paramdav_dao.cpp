/*
 * Loads a branch's settings in two stages: the PARAMDAV row first, then the dependent objects,
 * each fetched by its own DAO and moved into the model. Those DAOs are created on demand by the
 * getters and share one connection. Besides this loading there is a light query for a single flag,
 * and static helpers that write on a connection passed by the caller, without using the state of
 * any DAO instance.
 */
#include "params/dav/paramdav.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/dav/col_modelorelatoriodav.h"
#include "params/gerais/col_ordempesquisaproduto.h"
#include "params/dav/col_prazoscontraentrega.h"
#include "params/dav/col_usuarioalteraprecodav.h"
#include "params/pdv/configbalanca.h"
#include "params/dav/formapagtodav.h"
#include "params/dav/formapgtoavistanodav.h"
#include "params/dav/parambalancadav.h"
#include "params/vendas/pararentabilidade.h"
#include "params/dav/tipodoctocontasreceberdav.h"

// The same connection goes to the base, for PARAMDAV itself, and to conexao_, from which the
// getters build the dependent DAOs. It must stay alive for as long as this DAO is used.
TParamdavDao::TParamdavDao(TSQLConnection* Conexao)
    : TDaoParametros(Conexao, QStringLiteral("PARAMDAV")), conexao_(Conexao)
{
}

// Defined where the dependent DAO types are complete, as their unique_ptr members require.
TParamdavDao::~TParamdavDao() = default;

std::unique_ptr<TParamdav> TParamdavDao::BuscaPorEmpresa(const QString& Codempresa)
{
    // ComoGenerico wraps just the PARAMDAV read, so the generic table message is not put on errors
    // from the dependent reads below. Ignorar lets a database whose table lacks some of the
    // model's columns still load.
    std::unique_ptr<TParamdav> paramdav = ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        return PrimeiroDe(QStringLiteral("SELECT * FROM PARAMDAV WHERE CODEMPRESA = :CODEMPRESA"),
                          parametros::DaFilial(Codempresa), db::ColunaAusente::Ignorar);
    });
    if (!paramdav)
        return nullptr;
    // The dependent reads use the code held by the row that was found, not the caller's argument.
    const QString empresa = paramdav->GetCodempresa();
    // No branch code is passed here, unlike the reads below, so the result does not depend on the
    // branch.
    paramdav->SetPararentabilidade(GetPararentabilidadeDao()->Busca({}));
    paramdav->SetParambalancadav(GetParambalancadavDao()->BuscaPorEmpresa(empresa));
    // This setter also settles FormaPagamentoDavAtiva. When the branch has no payment-form row,
    // the new model keeps its initial false.
    paramdav->SetFormapagtodav(GetFormapagtodavDao()->BuscaPorEmpresa(empresa));
    paramdav->SetFormapgtoavistanodav(GetFormapgtoavistanodavDao()->BuscaPorEmpresa(empresa));
    paramdav->SetColModelorelatoriodav(GetModelorelatoriodavDao()->BuscaPorEmpresa(empresa));
    paramdav->SetColUsuarioalteraprecodav(GetUsuarioalteraprecodavDao()->BuscaPorEmpresa(empresa));
    paramdav->SetTipodoctocontasreceberdav(GetTipodoctocontasreceberdavDao()->BuscaPorEmpresa(empresa));
    paramdav->SetColOrdempesquisaproduto(GetOrdempesquisaprodutoDao()->BuscaPorEmpresa(empresa));
    // The check comes before the query because selecting from a table that does not exist raises
    // an error, and that would lose the whole model. When the table is absent the list stays
    // nullptr.
    if (parametros::ExisteTabela(Conexao(), QStringLiteral("PRAZOSCONTRAENTREGA")))
        paramdav->SetColPrazoscontraentrega(GetPrazoscontraentregaDao()->BuscaPorEmpresa(empresa));
    if (parametros::ExisteTabela(Conexao(), QStringLiteral("CONFIGBALANCA")))
        paramdav->SetConfigBalanca(GetConfigBalancaDao()->BuscaPorEmpresa(empresa));
    return paramdav;
}

bool TParamdavDao::UtilizaConferenciaCega(const QString& Codempresa)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        // Selects one column directly rather than calling BuscaPorEmpresa, which would also read
        // the dependent tables.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 UTILIZACONFERENCIACEGA FROM PARAMDAV "
                                               "WHERE CODEMPRESA = :CODEMPRESA"),
                                parametros::DaFilial(Codempresa));
        q.Open();
        // IsEmpty is tested first so that the field is read only when there is a row. The answer
        // is stored in a bool before Close, as the field belongs to the open result.
        const bool utiliza = !q.IsEmpty() && q.Fields(0).AsString() == QLatin1String("S");
        q.Close();
        return utiliza;
    });
}

// This getter and the ones below follow one pattern: the first call creates the DAO, later calls
// return the same object. The pointer remains owned by this DAO and is valid until it is
// destroyed, so callers must not delete it.
TPararentabilidadeDao* TParamdavDao::GetPararentabilidadeDao()
{
    if (!pararentabilidadeDao_)
        pararentabilidadeDao_ = std::make_unique<TPararentabilidadeDao>(conexao_);
    return pararentabilidadeDao_.get();
}

TParambalancadavDao* TParamdavDao::GetParambalancadavDao()
{
    if (!parambalancadavDao_)
        parambalancadavDao_ = std::make_unique<TParambalancadavDao>(conexao_);
    return parambalancadavDao_.get();
}

TFormapagtodavDaoImpl* TParamdavDao::GetFormapagtodavDao()
{
    if (!formapagtodavDao_)
        formapagtodavDao_ = std::make_unique<TFormapagtodavDaoImpl>(conexao_);
    return formapagtodavDao_.get();
}

TFormapgtoavistanodavDao* TParamdavDao::GetFormapgtoavistanodavDao()
{
    if (!formapgtoavistanodavDao_)
        formapgtoavistanodavDao_ = std::make_unique<TFormapgtoavistanodavDao>(conexao_);
    return formapgtoavistanodavDao_.get();
}

TModelorelatoriodavDaoImpl* TParamdavDao::GetModelorelatoriodavDao()
{
    if (!modelorelatoriodavDao_)
        modelorelatoriodavDao_ = std::make_unique<TModelorelatoriodavDaoImpl>(conexao_);
    return modelorelatoriodavDao_.get();
}

TUsuarioalteraprecodavDaoImpl* TParamdavDao::GetUsuarioalteraprecodavDao()
{
    if (!usuarioalteraprecodavDao_)
        usuarioalteraprecodavDao_ = std::make_unique<TUsuarioalteraprecodavDaoImpl>(conexao_);
    return usuarioalteraprecodavDao_.get();
}

TTipodoctocontasreceberdavDao* TParamdavDao::GetTipodoctocontasreceberdavDao()
{
    if (!tipodoctocontasreceberdavDao_)
        tipodoctocontasreceberdavDao_ = std::make_unique<TTipodoctocontasreceberdavDao>(conexao_);
    return tipodoctocontasreceberdavDao_.get();
}

TOrdempesquisaprodutoDaoImpl* TParamdavDao::GetOrdempesquisaprodutoDao()
{
    if (!ordempesquisaprodutoDao_)
        ordempesquisaprodutoDao_ = std::make_unique<TOrdempesquisaprodutoDaoImpl>(conexao_);
    return ordempesquisaprodutoDao_.get();
}

// Creating this DAO does not check that its table exists; BuscaPorEmpresa does so before calling
// the getter. The same holds for GetConfigBalancaDao.
TPrazoscontraentregaDao* TParamdavDao::GetPrazoscontraentregaDao()
{
    if (!prazoscontraentregaDao_)
        prazoscontraentregaDao_ = std::make_unique<TPrazoscontraentregaDao>(conexao_);
    return prazoscontraentregaDao_.get();
}

TConfigBalancaDAO* TParamdavDao::GetConfigBalancaDao()
{
    if (!configBalancaDao_)
        configBalancaDao_ = std::make_unique<TConfigBalancaDAO>(conexao_);
    return configBalancaDao_.get();
}

// Builds the statement texts without running them; each can be passed to ExecutaComandoFilial. The
// report table is the exception to the deletions: its rows stay, with their description and
// personalisation, and just the four selection and default marks return to 0.
QStringList TParamdavDao::ComandosReinicioFilial()
{
    return {
        QStringLiteral("DELETE FROM ORDEMPESQUISAPRODUTO WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM FORMAPAGTODAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM FORMAPGTOAVISTANODAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM MODELORELATORIODAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM PARAMDAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM PARAMBALANCADAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM TIPODOCTOCONTASRECEBERDAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("DELETE FROM USUARIOALTERAPRECODAV WHERE CODEMPRESA = :PCODEMPRESA"),
        QStringLiteral("UPDATE DAV_RELATORIOS SET SELECIONADO = 0, PADRAO = 0, SELECIONADOORCAMENTO = 0, "
                       "PADRAOORCAMENTO = 0 WHERE CODEMPRESA = :PCODEMPRESA"),
    };
}

// The SQL text is set before the parameter is looked up, because the parameter exists only once
// the text names it. Comando must therefore contain :PCODEMPRESA. No transaction is started or
// committed here.
void TParamdavDao::ExecutaComandoFilial(TCustomConnection* Conexao, const QString& Comando, const QString& CodEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << Comando;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

void TParamdavDao::GravaRelatorioDAV(TCustomConnection* Conexao, int CodModeloRel, const QString& CodEmpresa,
                                     const QString& Descricao, int Personalizado)
{
    TSQLQuery q(Conexao);
    // MATCHING makes the pair of model and branch the key. Saving model 7 for branch "01" twice
    // inserts a row and then updates that same row. An update leaves columns outside the list,
    // such as SELECIONADO and PADRAO, as they were.
    q.SQL() << QStringLiteral(
        "UPDATE OR INSERT INTO DAV_RELATORIOS(CODMODELOREL, CODEMPRESA, DESCRICAO, PERSONALIZADODAV, "
        "PERSONALIZADOORCAMENTO)VALUES(:PCODMODELOREL, :PCODEMPRESA, :PDESCRICAO, :PPERSONALIZADODAV, "
        ":PPERSONALIZADOORCAMENTO) MATCHING(CODMODELOREL,CODEMPRESA)");
    q.ParamByName(QStringLiteral("PCODMODELOREL")).SetAsInteger(CodModeloRel);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PDESCRICAO")).SetAsString(Descricao);
    // One argument feeds both columns, so saving overwrites any difference between the pre-sale
    // and quote values.
    q.ParamByName(QStringLiteral("PPERSONALIZADODAV")).SetAsInteger(Personalizado);
    q.ParamByName(QStringLiteral("PPERSONALIZADOORCAMENTO")).SetAsInteger(Personalizado);
    q.ExecSQL();
}
