/*
 * Collects the reason codes whose tax-code text matches the LIKE pattern given by the caller,
 * wildcards included, plus code 0 when stored, into an unordered set without duplicates.
 */
#include "registers/products/consultas_produtos_icms.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QSet<int> TConsultasProdutosIcms::MotivosDoCst(const QString& Padrao)
{
    QSet<int> codigos;
    for (const QVariant& v : db::ValoresColuna(
             conexao_,
             u"SELECT M.CODIGO FROM (SELECT CODIGO_MOTIVO AS CODIGO, CODIGOS_TRIBUTARIOS AS CST "
             u"FROM MOTIVO_DESONERACAO) M WHERE CODIGO = 0 OR CST like :PADRAO"_s,
             {{u"PADRAO"_s, Padrao}}))
        codigos.insert(v.toInt());
    return codigos;
}
