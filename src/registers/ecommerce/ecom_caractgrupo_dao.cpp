/*
 * Reads the characteristics of product groups: Carrega fetches one row by its code, while
 * TextoPesquisaDoGrupo only builds the text of a search for the caller to run.
 */
#include "registers/ecommerce/ecom_caractgrupo_dao.h"

using namespace Qt::Literals::StringLiterals;

db::TLinhaLida TEcom_caractgrupoDao::Carrega(const QString& CodCaracteGrupo)
{
    return db::PrimeiraLinha(conexao_,
                             u"SELECT CODGRUPO, CODCARACTEGRUPO, NOMECARACTE, DESCCARACTE, OBRIGATORIO, ATIVO "
                             "FROM ECOM_CARACTGRUPO WHERE CODCARACTEGRUPO = :CODCARACTEGRUPO"_s,
                             {{u"CODCARACTEGRUPO"_s, CodCaracteGrupo}});
}

QString TEcom_caractgrupoDao::TextoPesquisaDoGrupo()
{
    // Carrega does not test ATIVO, so it also finds characteristics that this search leaves out.
    return u"SELECT CODCARACTEGRUPO, NOMECARACTE, OBRIGATORIO FROM ECOM_CARACTGRUPO "
           "WHERE CODGRUPO = :PCodComp AND ATIVO = 'S' ORDER BY NOMECARACTE"_s;
}
