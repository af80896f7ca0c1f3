/*
 * Reads single rows of the NCM table and tells whether the table can be used at all.
 */
#include "model/impostos/codigos/classificacao/ncm_dao.h"

#include "core/db/sql_query.h"

TNcmDAO::TNcmDAO(TCustomConnection* Conexao) : TDaoModelo(Conexao, QStringLiteral("NCM"), {QStringLiteral("ID")}) {}

std::unique_ptr<TNcm> TNcmDAO::RetornarNcm(const TCondicaoSQL& Where)
{
    return Primeiro(Where);
}

bool TNcmDAO::ExisteTabelaNcm()
{
    TSQLQuery tabela(Conexao());
    // The system catalogue is asked first because a SELECT on a table that does not exist would
    // raise an error.
    tabela.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM RDB$RELATIONS WHERE RDB$FLAGS = 1 "
                                   "AND RDB$RELATION_NAME = :TABELA");
    tabela.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela());
    tabela.Open();
    if (tabela.FieldByName(QStringLiteral("QTDE")).AsInteger() == 0)
        return false;
    TSQLQuery linhas(Conexao());
    // One row is enough to answer, so the table is not counted.
    linhas.SQL() << QStringLiteral("SELECT FIRST 1 1 AS EXISTE FROM ") + Tabela();
    linhas.Open();
    return !linhas.Eof();
}
