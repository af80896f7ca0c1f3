#include "shell/pesquisa/pesquisa_descricao.h"

#include "core/db/sql_query.h"
#include "core/interface/client_data_set.h"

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
    q.SQL() << QStringLiteral("Select * From Gruprod Where Descricao Like :PDescricao || '%' Order By Descricao");
    q.ParamByName(QStringLiteral("PDescricao")).Value = Inicio;
    return abrir(q, Resultado);
}

bool FFabricantes(TCustomConnection* Conexao, const QString& Inicio, TClientDataSet& Resultado)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("Select * From CadFabr Where (Descricao like :PDescricao) Order by Descricao");
    q.ParamByName(QStringLiteral("PDescricao")).Value = Inicio.trimmed() + QLatin1Char('%');
    return abrir(q, Resultado);
}

void PGruposParaSelecao(TCustomConnection* Conexao, TClientDataSet& Resultado)
{
    PCopiaConsultaDataSet(Conexao, TCondicaoSQL(QStringLiteral("select CodGrupo as Marca, CodGrupo, Descricao from GruProd")),
                          Resultado);
}

}  // namespace pesquisaDescricao
