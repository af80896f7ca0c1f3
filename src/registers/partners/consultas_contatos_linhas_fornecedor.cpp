/*
 * Lists the tax characteristics as pairs with the description first; the query has no ORDER BY, so
 * callers can't rely on any row order.
 */
#include "registers/partners/consultas_contatos_linhas_fornecedor.h"

#include "core/db/sql_direto.h"

QList<QPair<QString, int>> TConsultasContatosLinhasFornecedor::CaracteristicasTributarias()
{
    QList<QPair<QString, int>> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, QStringLiteral("SELECT COD_TRIBUTARIO, DESCRICAO FROM CADASTROTRIBUTARIO"))) {
        const db::TLinhaLida linha(l);
        r.append({linha.Texto("DESCRICAO"), linha.Inteiro("COD_TRIBUTARIO")});
    }
    return r;
}
