#include "registers/taxes/natreceita_dao.h"

#include "core/db/sql_direto.h"

int TNatReceitaDao::RetornaIdPorCodigo(const QString& CodReceita)
{
    return db::PrimeiroValor(
               conexao_, QStringLiteral("SELECT FIRST 1 ID FROM NATRECEITA WHERE CODRECEITA = :CODRECEITA ORDER BY ID"),
               {{QStringLiteral("CODRECEITA"), CodReceita}})
        .toInt();
}

int TNatReceitaDao::Inserir(const QString& CodReceita, const QString& Descricao)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA, TABELA) "
                                            "VALUES (NULL, :CODRECEITA, :DESCRECEITA, '') RETURNING ID"),
                             {{QStringLiteral("CODRECEITA"), CodReceita}, {QStringLiteral("DESCRECEITA"), Descricao}})
        .toInt();
}
