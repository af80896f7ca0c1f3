/*
 * Four list reads differ only in the table they name and share one private reader; the grid count
 * is a query of its own. No result is kept between calls, so each one goes to the database again.
 */
#include "registers/ecommerce/consultas_dados_ecomerce.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// Sql runs without bound values, so it must be fixed text, and it must return columns named CODIGO
// and DESCRICAO.
QList<QPair<QString, QString>> TConsultasDadosEComerce::lista(const QString& Sql)
{
    QList<QPair<QString, QString>> linhas;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, Sql))
        linhas.append({db::TextoDaLinha(l, u"CODIGO"_s), db::TextoDaLinha(l, u"DESCRICAO"_s)});
    return linhas;
}

QList<QPair<QString, QString>> TConsultasDadosEComerce::ListaMarcas()
{
    return lista(u"Select Codigo,Descricao From ECOM_LISTAMARCA "_s);
}

QList<QPair<QString, QString>> TConsultasDadosEComerce::ListaFornecedores()
{
    return lista(u"Select Codigo,Descricao From ECOM_LISTAFornecedor "_s);
}

QList<QPair<QString, QString>> TConsultasDadosEComerce::ListaFamilias()
{
    return lista(u"Select Codigo,Descricao From ECOM_LISTAFamilia "_s);
}

QList<QPair<QString, QString>> TConsultasDadosEComerce::ListaGrupos()
{
    return lista(u"Select Codigo,Descricao From ECOM_LISTAGrupo "_s);
}

int TConsultasDadosEComerce::QuantidadeGrades(const QString& CodProd)
{
    // COUNT gives a row even when nothing matches, so a product without grids yields 0.
    return db::PrimeiroValor(conexao_,
                             u"SELECT COUNT(*) as Total FROM PRODGRADE WHERE PRODGRADE.CODPROD = :pCodProd"_s,
                             {{u"pCodProd"_s, CodProd}})
        .toInt();
}
