// The product-supplier relation's writes for the product register's save.
#include "core/db/sql_direto.h"
#include "model/produto/fornecedores/relprfo_dao.h"

// Trims the blanks around the code, so the caller can compare it directly. Without a marked row
// the text is empty.
QString TRelprfoDao::FornecedorPrincipal(const QString& Codprod)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT FIRST 1 CODFORNEC FROM RELPRFO "
                                            "WHERE CODPROD = :P AND PRINCIPAL = 'S'"),
                             {{QStringLiteral("P"), Codprod}})
        .toString()
        .trimmed();
}

// Rows of the same supplier that are not marked 'S' stay, because the mark is part of the
// condition.
int TRelprfoDao::ExcluiPrincipal(const QString& Codprod, const QString& Codfornec)
{
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("DELETE FROM RELPRFO WHERE CODPROD = :P AND CODFORNEC = :F "
                                          "AND PRINCIPAL = 'S'"),
                           {{QStringLiteral("P"), Codprod}, {QStringLiteral("F"), Codfornec}});
}

// Tries the update first and lets its row count decide about the insert. The mark on another
// supplier's row is left alone, so replacing a main supplier also takes a call to ExcluiPrincipal
// for the old one.
void TRelprfoDao::DefinePrincipal(const QString& Codprod, const QString& Codfornec)
{
    const db::ValoresSql valores{{QStringLiteral("P"), Codprod}, {QStringLiteral("F"), Codfornec}};
    // ROWS 1 limits the mark to a single row when the supplier has several codes for this product.
    const int marcadas = db::ExecutarSql(
        Conexao(),
        QStringLiteral("UPDATE RELPRFO SET PRINCIPAL = 'S' WHERE CODPROD = :P AND CODFORNEC = :F ROWS 1"),
        valores);
    // Zero rows updated means the supplier has no row for the product yet, so one is created
    // already marked.
    if (marcadas == 0)
        db::ExecutarSql(Conexao(),
                        QStringLiteral("INSERT INTO RELPRFO (CODPROD, CODFORNEC, PRINCIPAL, CODPRODFORNEC) "
                                       "VALUES (:P, :F, 'S', '')"),
                        valores);
}
