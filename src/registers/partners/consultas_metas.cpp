/*
 * Reads sellers' commission tables and the goals they pay for. TabelasDoVendedor finds a seller's
 * tables, and a CODIGOCOMISSAO from there, together with the seller, selects the goals that
 * ComissoesDaTabela returns. MetaUsada goes the other way, from a goal to its use by any seller.
 */
#include "registers/partners/consultas_metas.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QList<TComissaoDaMeta> TConsultasMetas::ComissoesDaTabela(const QString& CodVendedor, int CodigoComissao)
{
    QList<TComissaoDaMeta> r;
    // The inner join leaves out a commission whose goal is no longer in META. VALORMAX belongs to
    // the goal, COMISSAO to the seller's table.
    const auto linhas = db::TodasLinhas(conexao_,
                                        u"SELECT MC.CODMETA, MC.COMISSAO, M.VALORMAX FROM METACOMISSAO MC "
                                        "JOIN META M ON M.CODMETA = MC.CODMETA "
                                        "WHERE MC.CODVENDEDOR = :PCODVENDEDOR AND MC.CODIGOCOMISSAO = :PCODIGOCOMISSAO "
                                        "ORDER BY MC.CODMETA"_s,
                                        {{u"PCODVENDEDOR"_s, CodVendedor}, {u"PCODIGOCOMISSAO"_s, CodigoComissao}});
    for (const QVariantHash& l : linhas)
        r << TComissaoDaMeta{db::InteiroDaLinha(l, u"CODMETA"_s), db::RealDaLinha(l, u"COMISSAO"_s),
                             db::RealDaLinha(l, u"VALORMAX"_s)};
    return r;
}

QList<TTabelaComissaoMeta> TConsultasMetas::TabelasDoVendedor(const QString& CodVendedor)
{
    QList<TTabelaComissaoMeta> r;
    const auto linhas = db::TodasLinhas(conexao_,
                                        u"SELECT CODIGOCOMISSAO, CODVENDEDOR, DATAVALIDADE, PADRAO FROM METAVENDEDOR "
                                        "WHERE CODVENDEDOR = :PCODVENDEDOR ORDER BY DATAVALIDADE"_s,
                                        {{u"PCODVENDEDOR"_s, CodVendedor}});
    // A NULL DATAVALIDADE arrives as an invalid QDate, so check isValid before using it. Putting
    // such tables first relies on the database sorting NULL ahead of dates.
    for (const QVariantHash& l : linhas)
        r << TTabelaComissaoMeta{db::InteiroDaLinha(l, u"CODIGOCOMISSAO"_s), db::TextoDaLinha(l, u"CODVENDEDOR"_s),
                                 l.value(u"DATAVALIDADE"_s).toDate(), db::InteiroDaLinha(l, u"PADRAO"_s)};
    return r;
}

bool TConsultasMetas::MetaUsada(int CodMeta)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODMETA FROM METACOMISSAO WHERE CODMETA = :PCODMETA"_s,
                           {{u"PCODMETA"_s, CodMeta}});
}
