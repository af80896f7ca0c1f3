/*
 * Each call runs one statement with bound values. A territory is stored as one row per city, so
 * the calls given just a territory code act on all its rows, while inserting or removing a city
 * acts on that pair.
 */
#include "registers/partners/practra_dao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QString TPractraDao::UltimoCodigo()
{
    // Trimming drops any padding the column carries, so the code can be compared with plain text.
    return db::PrimeiroValor(conexao_, u"SELECT FIRST 1 CODPRACA FROM PRACTRA ORDER BY CODPRACA DESC"_s)
        .toString()
        .trimmed();
}

QStringList TPractraDao::CidadesGravadas(const QString& CodPraca)
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODCIDADE FROM PRACTRA WHERE CODPRACA = :PCODPRACA ORDER BY CODCIDADE"_s,
             {{u"PCODPRACA"_s, CodPraca}}))
        r << v.toString().trimmed();
    return r;
}

void TPractraDao::InsereCidade(const TPractra& Linha)
{
    // The description goes in as given, not checked against the territory's other rows; the caller
    // must pass the one they already hold.
    db::ExecutarSql(conexao_,
                    u"INSERT INTO PRACTRA (CODPRACA, DESCRICAO, CODCIDADE) "
                    "VALUES (:PCODPRACA, :PDESCRICAO, :PCODCIDADE)"_s,
                    {{u"PCODPRACA"_s, Linha.CodPraca},
                     {u"PDESCRICAO"_s, Linha.Descricao},
                     {u"PCODCIDADE"_s, Linha.CodCidade}});
}

void TPractraDao::ExcluiCidade(const QString& CodPraca, const QString& CodCidade)
{
    db::ExecutarSql(conexao_, u"DELETE FROM PRACTRA WHERE CODPRACA = :PCODPRACA AND CODCIDADE = :PCODCIDADE"_s,
                    {{u"PCODPRACA"_s, CodPraca}, {u"PCODCIDADE"_s, CodCidade}});
}

int TPractraDao::AtualizaDescricao(const QString& CodPraca, const QString& Descricao)
{
    return db::ExecutarSql(conexao_, u"Update PRACTRA set DESCRICAO = :PDescricao WHERE CODPRACA = :pCodPraca"_s,
                           {{u"PDescricao"_s, Descricao}, {u"pCodPraca"_s, CodPraca}});
}

int TPractraDao::ExcluiPraca(const QString& CodPraca)
{
    // A result of 0 means the territory had no rows.
    return db::ExecutarSql(conexao_, u"DELETE FROM PRACTRA WHERE CODPRACA = :PCODPRACA"_s,
                           {{u"PCODPRACA"_s, CodPraca}});
}
