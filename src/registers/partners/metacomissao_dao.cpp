/*
 * Stores the commission percentage that a seller's table gives for each goal. Code, seller and
 * goal together are the key, so single rows are written through a filled model. The two bulk
 * deletions go by a condition on seller and table code instead, and return the number of rows
 * removed.
 */
#include "registers/partners/metacomissao_dao.h"

using namespace Qt::Literals::StringLiterals;

TMetacomissaoDao::TMetacomissaoDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, u"METACOMISSAO"_s, {u"CODIGOCOMISSAO"_s, u"CODVENDEDOR"_s, u"CODMETA"_s})
{
}

std::optional<double> TMetacomissaoDao::Comissao(const QString& CodVendedor, int CodigoComissao, int CodMeta)
{
    auto m = Primeiro(TCondicaoSQL(
        u"(CODVENDEDOR = :PCODVENDEDOR) AND (CODIGOCOMISSAO = :PCODIGOCOMISSAO) AND (CODMETA = :PCODMETA)"_s,
        {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PCODIGOCOMISSAO"_s, CodigoComissao}, {u"PCODMETA"_s, CodMeta}}));
    if (!m)
        return std::nullopt;
    return m->GetComissao();
}

void TMetacomissaoDao::Insere(const QString& CodVendedor, int CodigoComissao, int CodMeta, double Comissao)
{
    TMetacomissao m;
    m.SetCodvendedor(CodVendedor);
    m.SetCodigocomissao(CodigoComissao);
    m.SetCodmeta(CodMeta);
    m.SetComissao(Comissao);
    InserirModelo(&m);
}

void TMetacomissaoDao::AlteraComissao(const QString& CodVendedor, int CodigoComissao, int CodMeta, double Comissao)
{
    // All three key columns must be set, since together they name the row; the commission is the
    // one value that changes.
    TMetacomissao m;
    m.SetCodvendedor(CodVendedor);
    m.SetCodigocomissao(CodigoComissao);
    m.SetCodmeta(CodMeta);
    m.SetComissao(Comissao);
    AtualizarModelo(&m);
}

int TMetacomissaoDao::ExcluiForaDe(const QString& CodVendedor, int CodigoComissao, const QList<int>& Metas)
{
    // The kept goals as one bound text "_1_4_": a row stays when "_" + its
    // goal + "_" occurs in it.
    QString mantidas = u"_"_s;
    // With Metas 1 and 4, goal 14 looks for "_14_", which "_1_4_" does not hold, so its row goes;
    // without the separators, "14" would be found. An empty list leaves just "_", which matches no
    // goal, so the whole table is emptied.
    for (int meta : Metas)
        mantidas += QString::number(meta) + u"_"_s;
    // The blank model names no row; the condition passed beside it picks what is deleted.
    const TMetacomissao nenhuma;
    return ExcluirModelo(&nenhuma,
                         TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (CODIGOCOMISSAO = :PCODIGOCOMISSAO) "
                                      "AND (POSITION('_' || CAST(CODMETA AS VARCHAR(12)) || '_' IN "
                                      "CAST(:PMANTIDAS AS VARCHAR(8000))) = 0)"_s,
                                      {{u"PCODVENDEDOR"_s, CodVendedor},
                                       {u"PCODIGOCOMISSAO"_s, CodigoComissao},
                                       {u"PMANTIDAS"_s, mantidas}}));
}

int TMetacomissaoDao::ExcluiDaTabela(const QString& CodVendedor, int CodigoComissao)
{
    const TMetacomissao nenhuma;
    return ExcluirModelo(&nenhuma, TCondicaoSQL(u"(CODVENDEDOR = :PCODVENDEDOR) AND (CODIGOCOMISSAO = :PCODIGOCOMISSAO)"_s,
                                                {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PCODIGOCOMISSAO"_s, CodigoComissao}}));
}
