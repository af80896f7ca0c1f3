/*
 * Builds the SQL for products, their activity links, cities and municipal service lists, and
 * copies each row into the plain structs the screen works with. Optional filters are appended to
 * the statement together with their bound values, so text and values stay in step. Each call
 * queries the connection again and keeps nothing. The structs are filled by position, so the order
 * of their fields matters in every append here.
 */
#include "registers/taxes/consultas_servico_atividade.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Ends inside an open WHERE clause, so users add either " AND ..." or " ORDER BY ...". The TRIM
// test drops cities whose municipality code is only blanks, which the NULL test would let through.
const QString kCidades = u"SELECT CODCIDADE, CIDADE, CODMUNICIPIO FROM CIDADES "
                         "WHERE CODMUNICIPIO IS NOT NULL AND TRIM(CODMUNICIPIO) <> ''"_s;

TCidadeMunicipio cidade(const db::TLinhaLida& l)
{
    return {l.Texto("CODCIDADE"), l.Texto("CIDADE"), l.Texto("CODMUNICIPIO")};
}

}  // namespace

QList<TServicoMarcavel> TConsultasServicoAtividade::Servicos(const QString& CodProd, bool SomenteServicos)
{
    // WHERE 1 = 1 lets each optional filter below start with AND, whether none, one or both apply.
    // The subgroup is joined on group and subgroup together, because the same subgroup code may
    // occur under different groups.
    QString sql = u"SELECT P.CODPROD, P.DESCRICAO AS DESCPROD, P.CODGRUPO, G.DESCRICAO AS DESCGRUPO, "
                  "P.CODSUBGRUPO, S.DESCRICAO AS DESCSUBGRUPO FROM PRODUTO P "
                  "LEFT JOIN GRUPROD G ON G.CODGRUPO = P.CODGRUPO "
                  "LEFT JOIN SUBGRUP S ON S.CODSUBGRUPO = P.CODSUBGRUPO AND S.CODGRUPO = P.CODGRUPO WHERE 1 = 1"_s;
    db::ValoresSql valores;
    if (SomenteServicos)
        sql += u" AND P.TIPOPROD = 'S'"_s;
    if (!CodProd.isEmpty()) {
        sql += u" AND P.CODPROD = :PCodProd"_s;
        valores.append({u"PCodProd"_s, CodProd});
    }
    // Grouping by every selected column folds identical rows into one. No ORDER BY follows, so the
    // order of the result is the server's.
    sql += u" GROUP BY P.CODPROD, P.DESCRICAO, P.CODGRUPO, G.DESCRICAO, P.CODSUBGRUPO, S.DESCRICAO"_s;
    QList<TServicoMarcavel> servicos;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida l(linha);
        // The leading empty string fills Marcado, the first field; leaving it out would shift each
        // value one field along.
        servicos.append({QString(), l.Texto("CODPROD"), l.Texto("DESCPROD"), l.Texto("CODGRUPO"),
                         l.Texto("DESCGRUPO"), l.Texto("CODSUBGRUPO"), l.Texto("DESCSUBGRUPO")});
    }
    return servicos;
}

QList<TServAtividade> TConsultasServicoAtividade::Atividades(const QString& CodProd)
{
    // The inner joins drop a link whose municipality has no city or whose activity and list item
    // are not in that municipality's list. Two CIDADES rows sharing one CODMUNICIPIO turn a single
    // link into two results, one per CODCIDADE.
    const QString sql =
        u"SELECT DISTINCT C.CODMUNICIPIO, C.CODCIDADE, C.CIDADE, L.CODIGOATIVIDADE, L.DESCRICAOATIVIDADE, "
        "L.CODIGOLISTASERVICO, L.DESCRICAOLISTASERVICO, COALESCE(L.ALIQUOTAISS, 0) AS ALIQUOTA "
        "FROM SERVICO_CODATIVIDADE SA "
        "INNER JOIN CIDADES C ON C.CODMUNICIPIO = SA.CODMUNICIPIO "
        "INNER JOIN LISTASERVICOSNFSE L ON L.CODIGOATIVIDADE = SA.CODIGOATIVIDADE "
        "AND L.CODMUNICIPIO = SA.CODMUNICIPIO AND L.CODIGOLISTASERVICO = SA.CODIGOLISTASERVICO "
        "WHERE SA.CODPROD = :PCodProd ORDER BY C.CODMUNICIPIO, C.CODCIDADE"_s;
    QList<TServAtividade> atividades;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, {{u"PCodProd"_s, CodProd}})) {
        const db::TLinhaLida l(linha);
        // The product code comes from the argument, as the query does not select it.
        atividades.append({CodProd, l.Texto("CODMUNICIPIO"), l.Texto("CIDADE"), l.Texto("CODIGOATIVIDADE"),
                           l.Texto("DESCRICAOATIVIDADE"), l.Texto("CODIGOLISTASERVICO"),
                           l.Texto("DESCRICAOLISTASERVICO"), l.Real("ALIQUOTA"), l.Texto("CODCIDADE")});
    }
    return atividades;
}

std::optional<TCidadeMunicipio> TConsultasServicoAtividade::Cidade(const QString& CodCidade)
{
    const db::TLinhaLida l(db::PrimeiraLinha(conexao_, kCidades + u" AND CODCIDADE = :PCodCidade"_s,
                                             {{u"PCodCidade"_s, CodCidade}}));
    // An empty row covers both an unknown city and one that exists without a municipality code,
    // because the filter in kCidades applies here too.
    if (l.Vazia())
        return std::nullopt;
    return cidade(l);
}

QList<TCidadeMunicipio> TConsultasServicoAtividade::Cidades()
{
    QList<TCidadeMunicipio> cidades;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, kCidades + u" ORDER BY CIDADE"_s))
        cidades.append(cidade(db::TLinhaLida(linha)));
    return cidades;
}

QList<TAtividadeMunicipio> TConsultasServicoAtividade::AtividadesDoMunicipio(const QString& CodMunicipio,
                                                                            const QString& CodAtividade)
{
    QString sql = u"SELECT CODIGOATIVIDADE, DESCRICAOATIVIDADE, CODIGOLISTASERVICO, DESCRICAOLISTASERVICO, "
                  "ALIQUOTAISS FROM LISTASERVICOSNFSE WHERE CODMUNICIPIO = :PCodMunicipio"_s;
    db::ValoresSql valores{{u"PCodMunicipio"_s, CodMunicipio}};
    // One activity code can still give several rows, one for each list item it is paired with.
    if (!CodAtividade.isEmpty()) {
        sql += u" AND CODIGOATIVIDADE = :PCodAtividade"_s;
        valores.append({u"PCodAtividade"_s, CodAtividade});
    }
    QList<TAtividadeMunicipio> atividades;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida l(linha);
        atividades.append({l.Texto("CODIGOATIVIDADE"), l.Texto("DESCRICAOATIVIDADE"), l.Texto("CODIGOLISTASERVICO"),
                           l.Texto("DESCRICAOLISTASERVICO"), l.Real("ALIQUOTAISS")});
    }
    return atividades;
}
