/*
 * Finds the product before or after the current one by building a SELECT from fixed pieces plus
 * bound values. Movement by description takes two calls: MesmaDescricao walks the codes sharing a
 * description, and DescricaoVizinha moves to the next description.
 */
#include "registers/products/consultas_produtos_pesquisa.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Starts with AND, so it must follow an existing WHERE condition.
const QString kSemGenericos = u" AND CODPROD NOT LIKE 'P%' AND CODPROD NOT LIKE 'S%'"_s;

// Returns the condition and appends its value to Valores in one go, so the text and the bound
// values stay in step; with no prefix it touches neither.
QString pesquisaFiltroPrefixo(const QString& Prefixo, db::ValoresSql& Valores)
{
    if (Prefixo.isEmpty())
        return QString();
    Valores.append({u"PREFIXO"_s, QString(Prefixo + u'%')});
    return u" AND CODPROD LIKE :PREFIXO"_s;
}

QString pesquisaTexto(const QVariant& Valor)
{
    return Valor.isValid() && !Valor.isNull() ? Valor.toString().trimmed() : QString();
}

}  // namespace

// MIN and MAX return NULL when no code is left in that direction, which becomes an empty string.
// Codes compare as text: "10" comes before "9".
QString TConsultasProdutosPesquisa::CodigoVizinho(const QString& Codigo, bool Posterior, const QString& Prefixo)
{
    db::ValoresSql valores = {{u"CODPROD"_s, Codigo}};
    // Building the text also adds PREFIXO to valores, so the query must run after this statement.
    const QString sql = (Posterior ? u"SELECT MIN(CODPROD) FROM PRODUTO WHERE CODPROD > :CODPROD"_s
                                   : u"SELECT MAX(CODPROD) FROM PRODUTO WHERE CODPROD < :CODPROD"_s) +
                        kSemGenericos + pesquisaFiltroPrefixo(Prefixo, valores);
    return pesquisaTexto(db::PrimeiroValor(conexao_, sql, valores));
}

QString TConsultasProdutosPesquisa::MesmaDescricao(const QString& Descricao, const QString& Codigo, bool Posterior,
                                                   const QString& Prefixo)
{
    db::ValoresSql valores = {{u"DESCRICAO"_s, Descricao}, {u"CODPROD"_s, Codigo}};
    const QString sql = u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE DESCRICAO = :DESCRICAO AND CODPROD IS NOT NULL"_s +
                        (Posterior ? u" AND CODPROD > :CODPROD"_s : u" AND CODPROD < :CODPROD"_s) + kSemGenericos +
                        pesquisaFiltroPrefixo(Prefixo, valores) +
                        (Posterior ? u" ORDER BY CODPROD"_s : u" ORDER BY CODPROD DESC"_s);
    return pesquisaTexto(db::PrimeiroValor(conexao_, sql, valores));
}

// The inner SELECT picks the neighbouring description, the outer one a code that has it.
QString TConsultasProdutosPesquisa::DescricaoVizinha(const QString& Descricao, bool Posterior, const QString& Prefixo)
{
    db::ValoresSql valores = {{u"DESCRICAO"_s, Descricao}};
    const QString vizinha = (Posterior ? u"SELECT MIN(DESCRICAO) FROM PRODUTO WHERE DESCRICAO > :DESCRICAO"_s
                                       : u"SELECT MAX(DESCRICAO) FROM PRODUTO WHERE DESCRICAO < :DESCRICAO"_s) +
                            kSemGenericos;
    const QString sql = u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE CODPROD IS NOT NULL AND DESCRICAO = ("_s +
                        vizinha + u")"_s + pesquisaFiltroPrefixo(Prefixo, valores) +
                        (Posterior ? u" ORDER BY CODPROD"_s : u" ORDER BY CODPROD DESC"_s);
    return pesquisaTexto(db::PrimeiroValor(conexao_, sql, valores));
}
