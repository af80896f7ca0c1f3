/*
 * Gathers a product's prices and branch costs in two queries, the second run only when the product
 * exists.
 */
#include "registers/products/consultas_produtos_precos.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

TPrecosGravadosProduto TConsultasProdutosPrecos::PrecosGravados(const QString& CodProd)
{
    TPrecosGravadosProduto r;
    const db::TLinhaLida p(db::PrimeiraLinha(
        conexao_, u"SELECT PRECO, PRECO2, PRECO3, PRECO4, PRINCIPALFORNEC FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
        {{u"CODPROD"_s, CodProd}}));
    // A missing product returns the defaults: Existe false, zero prices and no costs.
    if (p.Vazia())
        return r;
    r.Existe = true;
    r.Precos[0] = p.Real("PRECO");
    r.Precos[1] = p.Real("PRECO2");
    r.Precos[2] = p.Real("PRECO3");
    r.Precos[3] = p.Real("PRECO4");
    r.PrincipalFornec = p.Texto("PRINCIPALFORNEC");
    // MAX with GROUP BY gives one entry per branch even when COMPPROD has several rows: costs of
    // 10 and 12.5 in one branch yield 12.5.
    const QList<QVariantHash> custos = db::TodasLinhas(
        conexao_,
        u"SELECT CODEMPRESA, MAX(PRECOCUSTO) AS PRECOCUSTO FROM COMPPROD WHERE CODPROD = :CODPROD "
        u"GROUP BY CODEMPRESA ORDER BY CODEMPRESA"_s,
        {{u"CODPROD"_s, CodProd}});
    for (const QVariantHash& l : custos)
        r.Custos << TCustoGravadoFilial{db::TextoDaLinha(l, u"CODEMPRESA"_s), db::RealDaLinha(l, u"PRECOCUSTO"_s)};
    return r;
}
