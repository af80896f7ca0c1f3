/*
 * Runs the prepared description searches and copies their rows into the caller's data set. The two
 * typed searches share abrir, which reports whether any row came; the selection list is copied
 * straight from its statement.
 */
#include "shell/pesquisa/pesquisa_descricao.h"

#include "shell/pesquisa/consultas_pesquisa.h"

#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"

namespace pesquisaDescricao {

namespace {

bool abrir(TSQLQuery& Consulta, TClientDataSet& Resultado)
{
    Resultado.Close();
    PCopiaQueryDataSet(Consulta, Resultado);
    return !Resultado.IsEmpty();
}

}  // namespace

bool FGrupos(TCustomConnection* Conexao, const QString& Inicio, TClientDataSet& Resultado)
{
    TSQLQuery q(Conexao);
    TConsultasPesquisa::PreparaGrupos(q, Inicio);
    return abrir(q, Resultado);
}

bool FFabricantes(TCustomConnection* Conexao, const QString& Inicio, TClientDataSet& Resultado)
{
    TSQLQuery q(Conexao);
    // The "%" is added here, so an empty text is passed on as a bare "%"; FGrupos hands its text
    // over untouched.
    TConsultasPesquisa::PreparaFabricantes(q, Inicio.trimmed() + QLatin1Char('%'));
    return abrir(q, Resultado);
}

void PGruposParaSelecao(TCustomConnection* Conexao, TClientDataSet& Resultado)
{
    PCopiaConsultaDataSet(Conexao, TConsultasPesquisa::GruposParaSelecao(), Resultado);
}

}  // namespace pesquisaDescricao
