/*
 * Answers questions about the offline integration by reading the parameters again on each call,
 * through a new TParametrosBO, so nothing is cached here. UtilizaOffline and LerParametroWeb turn
 * standard exceptions into false, while the other reads let errors reach the caller. The offline
 * flag is separate and is simply passed on to modoOffline.
 */
#include "rotinas/diarios/tratamento_offline.h"

#include "rotinas/diarios/igfmaquina_dao.h"

#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/modo_offline.h"
#include "params/parametros_bo.h"
#include "params/vendas/paraweb.h"

TTratamentoOffline::TTratamentoOffline(TSQLConnection* Conexao) : conexao_(Conexao) {}

bool TTratamentoOffline::UtilizaOffline()
{
    try {
        const auto parametros = TParametrosBO::NovaInstancia(conexao_);
        if (!parametros->ExisteParaweb())
            return false;
        const auto paraweb = parametros->BuscaParaweb();
        // A parameters table without a record counts as integration in use; only an explicit "S"
        // for the web service turns it off.
        return !paraweb || paraweb->GetUtilizaintegwebservice() != QLatin1String("S");
    } catch (const std::exception&) {
        return false;
    }
}

bool TTratamentoOffline::EhServidor()
{
    const auto paraweb = TParametrosBO::NovaInstancia(conexao_)->BuscaParaweb();
    return paraweb && paraweb->GetClienteservidor() == QLatin1String("SERVIDOR");
}

bool TTratamentoOffline::LerParametroWeb(TSQLConnection* Conexao, const QString& Campo)
{
    // Only a column of the integration parameters is ever looked at.
    const db::ColunaModelo* coluna = db::TMapeamento::De(TParaweb::staticMetaObject).Coluna(Campo);
    // Leaves before any database access when the name maps to no column.
    if (!coluna)
        return false;
    try {
        const auto parametros = TParametrosBO::NovaInstancia(Conexao);
        if (!parametros->ExisteParaweb())
            return false;
        const auto paraweb = parametros->BuscaParaweb();
        // The property is found by column name and read through Qt's meta-object, so its value is
        // compared as text.
        return paraweb && coluna->propriedade.readOnGadget(paraweb.get()).toString() == QLatin1String("S");
    } catch (const std::exception&) {
        return false;
    }
}

bool TTratamentoOffline::MaquinaIntegrada(const QString& Codigo)
{
    return TIgfmaquinaDao(conexao_).Existe(Codigo);
}

bool TTratamentoOffline::CadastroFiliaisCentralizado()
{
    const auto parametros = TParametrosBO::NovaInstancia(conexao_);
    // Checked first so that BuscaParaweb is not called without the table.
    if (!parametros->ExisteParaweb())
        return false;
    const auto paraweb = parametros->BuscaParaweb();
    return paraweb && paraweb->GetCadastrofiliaiscentralizador() == 1;
}

bool TTratamentoOffline::GetModoOffline()
{
    return modoOffline::ativo();
}

void TTratamentoOffline::SetModoOffline(bool Valor)
{
    modoOffline::definir(Valor);
}
