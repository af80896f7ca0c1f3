/*
 * Keeps per-grade values as "code=value" lines in string lists, with one shared search behind both
 * reading and writing, so setting a code twice replaces its line.
 */
#include "model/produto/grades/screens/cadastro_produto_grade.h"

namespace {

qsizetype linhaDoCodigo(const QStringList& Lista, const QString& Codigo)
{
    // The "=" makes the match exact: "01" must not find "0102=S". For "0102=S", Valor skips five
    // characters and returns "S".
    const QString prefixo = Codigo + QLatin1Char('=');
    for (qsizetype i = 0; i < Lista.size(); ++i)
        if (Lista.at(i).startsWith(prefixo))
            return i;
    return -1;
}

}  // namespace

QString TListasGrade::Valor(const QStringList& Lista, const QString& Codigo)
{
    const qsizetype i = linhaDoCodigo(Lista, Codigo);
    return i < 0 ? QString() : Lista.at(i).mid(Codigo.size() + 1);
}

void TListasGrade::DefineValor(QStringList& Lista, const QString& Codigo, const QString& Valor)
{
    const QString linha = Codigo + QLatin1Char('=') + Valor;
    const qsizetype i = linhaDoCodigo(Lista, Codigo);
    if (i < 0)
        Lista << linha;
    else
        Lista[i] = linha;
}

void TListasGrade::Limpar()
{
    Codigos.clear();
    CodBarras.clear();
    Precos.clear();
    Ativas.clear();
    Ecommerce.clear();
}
