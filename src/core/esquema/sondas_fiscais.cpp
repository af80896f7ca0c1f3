#include "core/esquema/sondas_fiscais.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/consultas_catalogo.h"
#include "core/funcoes/excecao.h"

namespace sondasFiscais {

bool FExisteTabela(TCustomConnection* Conexao, const QString& Tabela)
{
    return TConsultasCatalogo::ColunasDaTabela(Conexao, Tabela, QString()) > 0;
}

bool FExisteCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo)
{
    return TConsultasCatalogo::ColunasDaTabela(Conexao, Tabela, Campo.isNull() ? QStringLiteral("") : Campo) > 0;
}

bool FCFOPDevolucao(const QString& CFOP)
{
    static const QString devolucoes = QStringLiteral(
        "1202|1203|1204|1208|1209|1411|1503|1504|1505|1506|1553|1660|1661|1662|1918|1919|2201|2202|2203|2204|2208|"
        "2209|2410|2411|2503|2504|2505|2506|2553|2660|2661|2662|2918|2919|3201|3202|3211|3503|3553|5201|5202|5208|"
        "5209|5210|5410|5411|5412|5413|5503|5553|5555|5556|5660|5661|5662|5918|5919|6201|6202|6208|6209|6210|6410|"
        "6411|6412|6413|6503|6553|6555|6556|6660|6661|6662|6918|6919|7201|7202|7210|7211|7553|7556");
    return !CFOP.isEmpty() && devolucoes.contains(CFOP);
}

void PRetornaTipoCampo(TCustomConnection* Conexao, const QString& Tabela, const QString& Campo, QString& Tipo)
{
    Tipo = TConsultasCatalogo::TipoCampo(Conexao, Tabela, Campo);
}

QString FMontaSelectCampo(const QString& Campo, const QString& Tabela, const TCondicaoSQL& Where)
{
    return TConsultasCatalogo::SqlSelectCampo(Campo, Tabela, Where);
}

void PRetornaValorCampo(const QString& Tabela, const QString& Campo, TCustomConnection* Conexao, QString& Valor,
                        const TCondicaoSQL& Where)
{
    try {
        TSQLQuery q(Conexao);
        q.SQL() << FMontaSelectCampo(Campo, Tabela, Where);
        for (const auto& [nome, valor] : Where.Parametros)
            q.ParamByName(nome).Value = valor;
        q.Open();
        Valor = q.IsEmpty() ? QString() : q.FieldByName(Campo).AsString();
    } catch (const EMovanta& e) {
        throw Exception(e.Message());
    }
}

}  // namespace sondasFiscais
