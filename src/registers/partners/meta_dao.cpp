/*
 * Keeps the goals of META through the generic model DAO, with CODMETA declared as the key. Reads
 * hand back copies of the models; each write fills a fresh TMeta and passes it on.
 */
#include "registers/partners/meta_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

using namespace Qt::Literals::StringLiterals;

TMetaDao::TMetaDao(TCustomConnection* Conexao) : TDaoModelo(Conexao, u"META"_s, {u"CODMETA"_s}) {}

std::vector<TMeta> TMetaDao::Lista()
{
    std::vector<TMeta> metas;
    Selecionar({}, u"CODMETA"_s, [&](const db::TLeitorModelo& l) {
        metas.push_back(*std::unique_ptr<TMeta>(l.Novo<TMeta>()));
        return true;
    });
    return metas;
}

int TMetaDao::ProximoCodigo()
{
    TSQLQuery& q = Consulta(u"SELECT MAX(CODMETA) AS CODMETA FROM META"_s);
    q.Open();
    // MAX without GROUP BY yields one row even for an empty table, holding NULL, so the first code
    // of 1 rests on AsInteger reading NULL as 0.
    const int maior = q.Eof() ? 0 : q.Fields(0).AsInteger();
    q.Close();
    return maior + 1;
}

std::optional<TMeta> TMetaDao::Retorna(int CodMeta)
{
    auto m = Primeiro(TCondicaoSQL(u"(CODMETA = :PCODMETA)"_s, {{u"PCODMETA"_s, CodMeta}}));
    if (!m)
        return std::nullopt;
    return *m;
}

std::optional<int> TMetaDao::OutraComValor(double ValorMax, int CodMeta)
{
    // CodMeta itself is left out, so a goal being changed does not clash with its own stored
    // value.
    auto m = Primeiro(TCondicaoSQL(u"(VALORMAX = :PVALORMAX) AND (CODMETA <> :PCODMETA)"_s,
                                   {{u"PVALORMAX"_s, ValorMax}, {u"PCODMETA"_s, CodMeta}}),
                      u"CODMETA"_s);
    if (!m)
        return std::nullopt;
    return m->GetCodmeta();
}

void TMetaDao::Insere(int CodMeta, double ValorMax)
{
    TMeta m;
    m.SetCodmeta(CodMeta);
    m.SetValormax(ValorMax);
    InserirModelo(&m);
}

void TMetaDao::Altera(int CodMeta, double ValorMax)
{
    TMeta m;
    m.SetCodmeta(CodMeta);
    m.SetValormax(ValorMax);
    AtualizarModelo(&m);
}

void TMetaDao::Exclui(int CodMeta)
{
    // Only the key is filled in; the maximum value plays no part in a deletion.
    TMeta m;
    m.SetCodmeta(CodMeta);
    ExcluirModelo(&m);
}
