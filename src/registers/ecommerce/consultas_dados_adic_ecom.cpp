/*
 * Reads two code and description lists and turns their rows into pairs through one helper, which
 * is told the name of the code column. The category tree comes one level per call: a category's
 * own code, passed back as CodSuperior, gives its children.
 */
#include "registers/ecommerce/consultas_dados_adic_ecom.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace {

QList<QPair<QString, QString>> consultasDadosAdicPares(const QList<QVariantHash>& Linhas, const QString& Codigo)
{
    QList<QPair<QString, QString>> r;
    // Both texts are trimmed, so blanks around a stored code do not reach the pairs; a null
    // becomes empty text.
    for (const QVariantHash& l : Linhas)
        r.append({l.value(Codigo).toString().trimmed(), l.value(u"DESCRICAO"_s).toString().trimmed()});
    return r;
}

}  // namespace

QList<QPair<QString, QString>> TConsultasDadosAdicEcom::CategoriasFilhas(const QString& CodSuperior)
{
    return consultasDadosAdicPares(
        db::TodasLinhas(conexao_,
                        u"SELECT CODCATEGORIA, DESCRICAO FROM CATEGORIASECOM "
                        "WHERE CODCATEGORIASUPERIOR = :CODCATEGORIASUPERIOR ORDER BY CODCATEGORIA"_s,
                        {{u"CODCATEGORIASUPERIOR"_s, CodSuperior}}),
        u"CODCATEGORIA"_s);
}

QList<QPair<QString, QString>> TConsultasDadosAdicEcom::AtributosGrade()
{
    return consultasDadosAdicPares(
        db::TodasLinhas(conexao_, u"SELECT CODATRIBUTO, DESCRICAO FROM ATRIBUTOGRADEECOM ORDER BY CODATRIBUTO"_s),
        u"CODATRIBUTO"_s);
}
