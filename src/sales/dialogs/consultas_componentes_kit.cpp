#include "sales/dialogs/consultas_componentes_kit.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

QString nomeDaColuna(TColunaBuscaKit Coluna)
{
    switch (Coluna) {
    case TColunaBuscaKit::Referencia:
        return u"REFERENCIA"_s;
    case TColunaBuscaKit::RefFabricante:
        return u"REFFABRICANTE"_s;
    case TColunaBuscaKit::CodProd:
        break;
    }
    return u"CODPROD"_s;
}

// The column's width: a longer value matches no row (and would not bind).
int larguraDaColuna(TColunaBuscaKit Coluna)
{
    switch (Coluna) {
    case TColunaBuscaKit::Referencia:
        return 50;
    case TColunaBuscaKit::RefFabricante:
        return 20;
    case TColunaBuscaKit::CodProd:
        break;
    }
    return 6;
}

}  // namespace

QList<TColunaBuscaKit> ColunasDasChaves(const QString& Chave1, const QString& Chave2, const QString& Chave3)
{
    QList<TColunaBuscaKit> colunas;
    for (const QString& chave : {Chave1, Chave2, Chave3}) {
        const QString c = chave.trimmed();
        if (c == u"Código Produto"_s)
            colunas << TColunaBuscaKit::CodProd;
        else if (c == u"Referência"_s)
            colunas << TColunaBuscaKit::Referencia;
        else if (c == u"Referência Fabricante"_s)
            colunas << TColunaBuscaKit::RefFabricante;
    }
    // Keys that name no column leave the product's code.
    if (colunas.isEmpty())
        colunas << TColunaBuscaKit::CodProd;
    return colunas;
}

QString TConsultasComponentesKit::DescricaoProduto(const QString& CodProd)
{
    return db::PrimeiroValor(conexao_, u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
                             {{u"PCODPROD"_s, CodProd}})
        .toString();
}

std::optional<TProdutoComponenteKit> TConsultasComponentesKit::ProdutoAtivo(TColunaBuscaKit Coluna,
                                                                             const QString& Valor)
{
    if (Valor.size() > larguraDaColuna(Coluna))
        return std::nullopt;
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        u"SELECT CODPROD, GRADE, CONTROLESERIE, CONTROLELOTE, PRODBLOQUEADO, CODPRODBAIXA, DESCRICAO, "
        "CODTIPOPRODUTO, FATORCONVERSAO, MULTDIVIDE, UNIDADEENT, UNIDADESAIDA FROM PRODUTO WHERE "_s +
            nomeDaColuna(Coluna) + u" = :PCOD AND (ATIVO IS NULL OR ATIVO <> 'N')"_s,
        {{u"PCOD"_s, Valor}});
    if (l.Vazia())
        return std::nullopt;
    TProdutoComponenteKit p;
    p.CodProd = l.Texto("CODPROD").trimmed();
    p.Grade = l.Inteiro("GRADE");
    p.ControleSerie = l.Texto("CONTROLESERIE").trimmed();
    p.ControleLote = l.Texto("CONTROLELOTE").trimmed();
    p.ProdBloqueado = l.Texto("PRODBLOQUEADO").trimmed();
    p.CodProdBaixa = l.Texto("CODPRODBAIXA").trimmed();
    p.Descricao = l.Texto("DESCRICAO").trimmed();
    p.CodTipoProduto = l.Texto("CODTIPOPRODUTO").trimmed();
    p.FatorConversao = l.Real("FATORCONVERSAO");
    p.MultDivide = l.Texto("MULTDIVIDE").trimmed();
    p.UnidadeEnt = l.Texto("UNIDADEENT").trimmed();
    p.UnidadeSaida = l.Texto("UNIDADESAIDA").trimmed();
    return p;
}

std::optional<QString> TConsultasComponentesKit::CodigoDoProduto(TColunaBuscaKit Coluna, const QString& Valor)
{
    if (Valor.size() > larguraDaColuna(Coluna))
        return std::nullopt;
    const QVariant v = db::PrimeiroValor(
        conexao_, u"SELECT CODPROD FROM PRODUTO WHERE "_s + nomeDaColuna(Coluna) + u" = :PCOD"_s,
        {{u"PCOD"_s, Valor}});
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

double TConsultasComponentesKit::PrecoDoProduto(const QString& CodProd, int NumeroPreco)
{
    const QString coluna = NumeroPreco == 2   ? u"PRECO2"_s
                           : NumeroPreco == 3 ? u"PRECO3"_s
                           : NumeroPreco == 4 ? u"PRECO4"_s
                                              : u"PRECO"_s;
    return db::PrimeiroValor(conexao_, u"SELECT "_s + coluna + u" FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
                             {{u"PCODPROD"_s, CodProd}})
        .toDouble();
}

QPair<QString, QString> TConsultasComponentesKit::UnidadeEDescricao(const QString& CodProd)
{
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_, u"SELECT UNIDADESAIDA, DESCRICAO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
        {{u"PCODPROD"_s, CodProd}});
    return {l.Texto("UNIDADESAIDA").trimmed(), l.Texto("DESCRICAO").trimmed()};
}
