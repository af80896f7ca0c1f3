/*
 * Reads territories and cities and turns the rows into small structs of trimmed text. The two city
 * queries name their columns CODIGO, CIDADE and UF, so that one helper can convert either result.
 * Database errors pass through to the caller, except in the check for linked sellers, which shows
 * them itself.
 */
#include "registers/partners/consultas_pracas.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads the columns by alias: a query passed here must give CODIGO, CIDADE and UF, whatever its
// table calls them.
QList<TCidadePraca> cidadesDasLinhasPracas(const QList<QVariantHash>& Linhas)
{
    QList<TCidadePraca> r;
    for (const QVariantHash& l : Linhas) {
        const db::TLinhaLida linha(l);
        r << TCidadePraca{linha.Texto("CODIGO").trimmed(), linha.Texto("CIDADE").trimmed(),
                          linha.Texto("UF").trimmed()};
    }
    return r;
}

}  // namespace

QList<TPracaListada> TConsultasPracas::Pracas()
{
    QList<TPracaListada> r;
    // PRACTRA holds a row for each city of a territory, so DISTINCT brings the code down to one
    // row. The description comes from a subselect limited to one row, as rows with differing
    // descriptions would otherwise list the territory twice.
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT DISTINCT P.CODPRACA AS CODIGO, (SELECT FIRST 1 D.DESCRICAO FROM PRACTRA D "
                                   "WHERE D.CODPRACA = P.CODPRACA) AS DESCRICAO FROM PRACTRA P ORDER BY 1"_s)) {
        const db::TLinhaLida linha(l);
        r << TPracaListada{linha.Texto("CODIGO").trimmed(), linha.Texto("DESCRICAO").trimmed()};
    }
    return r;
}

QList<TCidadePraca> TConsultasPracas::CidadesDaPraca(const QString& CodPraca)
{
    // The inner join leaves out a city code of PRACTRA that has no row in CIDADES.
    return cidadesDasLinhasPracas(db::TodasLinhas(
        conexao_,
        u"SELECT CIDADES.CODCIDADE AS CODIGO, CIDADES.CIDADE, CIDADES.ESTADO AS UF FROM CIDADES "
        "JOIN PRACTRA ON PRACTRA.CODCIDADE = CIDADES.CODCIDADE WHERE PRACTRA.CODPRACA = :PCODPRACA "
        "ORDER BY CIDADES.CIDADE"_s,
        {{u"PCODPRACA"_s, CodPraca}}));
}

QList<TCidadePraca> TConsultasPracas::CidadesDoEstado(const QString& Estado)
{
    return cidadesDasLinhasPracas(db::TodasLinhas(
        conexao_,
        u"SELECT CODCIDADE AS CODIGO, CIDADE, ESTADO AS UF FROM CIDADES WHERE ESTADO = :PESTADO ORDER BY CIDADE"_s,
        {{u"PESTADO"_s, Estado}}));
}

bool TConsultasPracas::PracaVinculada(const QString& CodPraca)
{
    try {
        return db::PrimeiroValor(conexao_,
                                 u"SELECT COUNT(*) AS CONTADOR FROM VENDEND WHERE CODPRACA = :PPRACATRAB"_s,
                                 {{u"PPRACATRAB"_s, CodPraca}})
                   .toInt() > 0;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Problemas ao consultar Praça de Trabalho para o Vendedor.\rMotivo: "_s +
                                    MensagemDe(e));
        return false;
    }
}
