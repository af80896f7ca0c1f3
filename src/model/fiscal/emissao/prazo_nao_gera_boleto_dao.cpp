/*
 * Lists the payment terms and keeps the set of those marked as generating no bank slip. A mark is
 * simply the presence of the term's row, so marking inserts it and unmarking deletes it, and both
 * report whether the table changed.
 */
#include "model/fiscal/emissao/prazo_nao_gera_boleto_dao.h"

#include "core/db/sql_query.h"

QList<QPair<QString, QString>> TPrazoNaoGeraBoletoDao::ListaPrazos()
{
    QList<QPair<QString, QString>> prazos;
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT CODPRAZO, DESCRICAO FROM CONDPAG"));
    for (q.Open(); !q.Eof(); q.Next())
        prazos.append({q.FieldByName(QStringLiteral("CODPRAZO")).AsString(),
                       q.FieldByName(QStringLiteral("DESCRICAO")).AsString()});
    return prazos;
}

bool TPrazoNaoGeraBoletoDao::Existe(const QString& CodPrazo)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT CODPRAZO FROM PRAZONAOGERABOLETO WHERE CODPRAZO = :PCODPRAZO"));
    q.ParamByName(QStringLiteral("PCODPRAZO")).SetAsString(CodPrazo);
    q.Open();
    return !q.Eof();
}

bool TPrazoNaoGeraBoletoDao::Marca(const QString& CodPrazo)
{
    // Checking first keeps an already marked term from being inserted a second time.
    if (Existe(CodPrazo))
        return false;
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES (:PCODPRAZO)"));
    q.ParamByName(QStringLiteral("PCODPRAZO")).SetAsString(CodPrazo);
    q.ExecSQL();
    return true;
}

bool TPrazoNaoGeraBoletoDao::Desmarca(const QString& CodPrazo)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("DELETE FROM PRAZONAOGERABOLETO WHERE CODPRAZO = :PCODPRAZO"));
    q.ParamByName(QStringLiteral("PCODPRAZO")).SetAsString(CodPrazo);
    q.ExecSQL();
    // Zero rows means the term was not marked, which is reported as false and not as an error.
    return q.RowsAffected() > 0;
}
