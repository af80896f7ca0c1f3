/*
 * Assembles three reads of a product's characteristic values from two shared pieces of SQL: the
 * select list, left open at the ON of the characteristics join, and the tail with the stored
 * values and the product filter. Each method puts its join condition between them and may add
 * further conditions after the tail.
 */
#include "registers/ecommerce/consultas_caracte_grupo_ecom.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The value query up to its join of the characteristics, which each read
// completes with its own condition.
QString consultasCaracteSelecao()
{
    return u"SELECT C.CODGRUPO, C.CODCARACTEGRUPO, C.NOMECARACTE, C.DESCCARACTE, C.OBRIGATORIO, C.ATIVO, "
           "P.CODPROD, D.CODDADOCARACTEGRUPO, D.DESCRICAO, D.ATIVO AS DADOATIVO, "
           "CASE WHEN D.CODCARACTEGRUPO IS NULL THEN 'N' ELSE 'S' END AS TEMDADOS "
           "FROM PRODUTO P INNER JOIN ECOM_CARACTGRUPO C ON "_s;
}

// The product test on D belongs in the ON: in the WHERE it would drop characteristics without a
// stored value. The text ends inside a WHERE, so additions start with AND.
const char* const kConsultasCaracteDados =
    " LEFT JOIN ECOM_DADOSCARACTGRUPO D ON D.CODCARACTEGRUPO = C.CODCARACTEGRUPO AND D.CODPROD = P.CODPROD "
    "WHERE P.CODPROD = :CODPROD";

}  // namespace

QList<QVariantHash> TConsultasCaracteGrupoEcom::DadosDoProduto(const QString& CodProd)
{
    // OBRIGATORIO DESC puts "S" before "N".
    return db::TodasLinhas(conexao_,
                           consultasCaracteSelecao() + u"C.CODGRUPO = P.CODGRUPO"_s +
                               QLatin1String(kConsultasCaracteDados) +
                               u" AND C.ATIVO = 'S' ORDER BY C.OBRIGATORIO DESC, C.NOMECARACTE, C.CODCARACTEGRUPO"_s,
                           {{u"CODPROD"_s, CodProd}});
}

QList<QVariantHash> TConsultasCaracteGrupoEcom::DadosDoGrupo(const QString& CodGrupo, const QString& CodProd)
{
    // The group need not be the product's own, but the product must exist in PRODUTO or no row
    // comes back.
    return db::TodasLinhas(conexao_,
                           consultasCaracteSelecao() + u"C.CODGRUPO = :CODGRUPO"_s +
                               QLatin1String(kConsultasCaracteDados),
                           {{u"CODGRUPO"_s, CodGrupo}, {u"CODPROD"_s, CodProd}});
}

QVariantHash TConsultasCaracteGrupoEcom::DadoDoProduto(const QString& CodCaracteGrupo, const QString& CodProd,
                                                       const QString& Descricao)
{
    // The test on D.DESCRICAO rejects rows without a stored value, so the left join acts as an
    // inner one here and TEMDADOS is "S".
    return db::PrimeiraLinha(conexao_,
                             consultasCaracteSelecao() + u"C.CODGRUPO = P.CODGRUPO"_s +
                                 QLatin1String(kConsultasCaracteDados) +
                                 u" AND C.CODCARACTEGRUPO = :CODCARACTEGRUPO AND D.DESCRICAO = :DESCRICAO"_s,
                             {{u"CODPROD"_s, CodProd},
                              {u"CODCARACTEGRUPO"_s, CodCaracteGrupo},
                              {u"DESCRICAO"_s, Descricao}});
}
