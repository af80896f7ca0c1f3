/*
 * Reads and writes the values that characteristics take in a product, in rows found by
 * characteristic, product and value code. Insere and Atualiza share one set of bound values, while
 * the deletes narrow by the full key, by the product, or by the product less a list of codes to
 * keep. MaiorCodigo reads the greatest code in use; no method here makes a new one.
 */
#include "registers/ecommerce/ecom_dadoscaractgrupo_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_direto.h"
#include "registers/ecommerce/caracte_grupo_ecom.h"

using namespace Qt::Literals::StringLiterals;

namespace {

db::ValoresSql dadosCaractValores(const TEComDadoCaracteGrupo& d)
{
    // The names match the placeholders of both Insere and Atualiza, so a new column has to go here
    // and into both statements.
    return {{u"CODCARACTEGRUPO"_s, d.CodCaracteGrupo},
            {u"CODPROD"_s, d.CodProd},
            {u"CODDADOCARACTEGRUPO"_s, d.CodDadoCaracteGrupo},
            {u"DESCRICAO"_s, d.Descricao.trimmed()},
            {u"ATIVO"_s, d.Ativo ? u"S"_s : u"N"_s}};
}

}  // namespace

QString TEcom_dadoscaractgrupoDao::MaiorCodigo(const QString& CodCaracteGrupo, const QString& CodProd)
{
    // MAX over no rows still gives one row, holding null, which toString turns into the empty
    // string.
    return db::PrimeiroValor(conexao_,
                             u"SELECT MAX(CODDADOCARACTEGRUPO) FROM ECOM_DADOSCARACTGRUPO "
                             "WHERE CODCARACTEGRUPO = :CODCARACTEGRUPO AND CODPROD = :CODPROD"_s,
                             {{u"CODCARACTEGRUPO"_s, CodCaracteGrupo}, {u"CODPROD"_s, CodProd}})
        .toString()
        .trimmed();
}

void TEcom_dadoscaractgrupoDao::Insere(const TEComDadoCaracteGrupo& Dado)
{
    db::ExecutarSql(conexao_,
                    u"INSERT INTO ECOM_DADOSCARACTGRUPO (CODCARACTEGRUPO, CODPROD, CODDADOCARACTEGRUPO, DESCRICAO, "
                    "ATIVO) VALUES (:CODCARACTEGRUPO, :CODPROD, :CODDADOCARACTEGRUPO, :DESCRICAO, :ATIVO)"_s,
                    dadosCaractValores(Dado));
}

int TEcom_dadoscaractgrupoDao::Atualiza(const TEComDadoCaracteGrupo& Dado)
{
    // The three codes stand in the WHERE clause alone, so a Dado with a changed code addresses
    // another row, or none (0), and does not rename the stored one.
    return db::ExecutarSql(conexao_,
                           u"UPDATE ECOM_DADOSCARACTGRUPO SET DESCRICAO = :DESCRICAO, ATIVO = :ATIVO "
                           "WHERE CODCARACTEGRUPO = :CODCARACTEGRUPO AND CODPROD = :CODPROD "
                           "AND CODDADOCARACTEGRUPO = :CODDADOCARACTEGRUPO"_s,
                           dadosCaractValores(Dado));
}

int TEcom_dadoscaractgrupoDao::Exclui(const TEComDadoCaracteGrupo& Dado)
{
    return db::ExecutarSql(conexao_,
                           u"DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODCARACTEGRUPO = :CODCARACTEGRUPO "
                           "AND CODPROD = :CODPROD AND CODDADOCARACTEGRUPO = :CODDADOCARACTEGRUPO"_s,
                           {{u"CODCARACTEGRUPO"_s, Dado.CodCaracteGrupo},
                            {u"CODPROD"_s, Dado.CodProd},
                            {u"CODDADOCARACTEGRUPO"_s, Dado.CodDadoCaracteGrupo}});
}

int TEcom_dadoscaractgrupoDao::ExcluiDoProduto(const QString& CodProd)
{
    return db::ExecutarSql(conexao_, u"DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

int TEcom_dadoscaractgrupoDao::ExcluiOutros(const QString& CodProd, const QStringList& Mantidas)
{
    // An empty NOT IN list is not valid SQL, and keeping nothing means deleting the product's rows
    // in full.
    if (Mantidas.isEmpty())
        return ExcluiDoProduto(CodProd);
    TCondicaoSQL onde;
    // ListaEmParametros returns the text of the list and puts its values in onde, so that text and
    // onde.Parametros must go to the same statement. A row with codes A1 and 07 is compared as
    // A107, the form Mantidas has to use.
    const QString lista = ListaEmParametros(u"PEXCETO"_s, Mantidas, onde);
    onde.Parametros.append({u"CODPROD"_s, CodProd});
    return db::ExecutarSql(conexao_,
                           u"DELETE FROM ECOM_DADOSCARACTGRUPO WHERE CODPROD = :CODPROD "
                           "AND CODCARACTEGRUPO || CODDADOCARACTEGRUPO NOT IN "_s +
                               lista,
                           onde.Parametros);
}
