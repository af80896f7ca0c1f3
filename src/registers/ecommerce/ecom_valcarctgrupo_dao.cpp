/*
 * Answers from the stored list of a characteristic's allowed values, either testing one text
 * against it or returning the list in order for a choice.
 */
#include "registers/ecommerce/ecom_valcarctgrupo_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

bool TEcom_valcarctgrupoDao::ValorValido(const QString& CodCaracteGrupo, const QString& Descricao)
{
    // The join makes the test fail when the characteristic itself has no row, even if values for
    // its code remain; Valores makes no such check.
    return db::ExisteLinha(conexao_,
                           u"SELECT V.CODVALORCARCTGRUPO FROM ECOM_VALCARCTGRUPO V "
                           "INNER JOIN ECOM_CARACTGRUPO C ON C.CODCARACTEGRUPO = V.CODCARACTEGRUPO "
                           "WHERE V.CODCARACTEGRUPO = :CODCARACTEGRUPO AND V.DESCRICAO = :DESCRICAO"_s,
                           {{u"CODCARACTEGRUPO"_s, CodCaracteGrupo}, {u"DESCRICAO"_s, Descricao}});
}

QStringList TEcom_valcarctgrupoDao::Valores(const QString& CodCaracteGrupo)
{
    QStringList valores;
    const QList<QVariant> lidos =
        db::ValoresColuna(conexao_,
                          u"SELECT DESCRICAO FROM ECOM_VALCARCTGRUPO WHERE CODCARACTEGRUPO = :CODCARACTEGRUPO "
                          "ORDER BY DESCRICAO"_s,
                          {{u"CODCARACTEGRUPO"_s, CodCaracteGrupo}});
    // A null description becomes an empty entry, and a characteristic without values gives an
    // empty list.
    for (const QVariant& v : lidos)
        valores.append(v.toString());
    return valores;
}
