/*
 * Reads and writes NATRECEITA rows through the db helpers, each method one statement with its
 * values bound as parameters. Rows come back as hashes by column name and are turned into
 * TNatReceita in one place, whichever query read them. The class keeps nothing but the connection,
 * so the calls need no order among themselves. Nothing here opens a transaction; callers that
 * write several rows together wrap the calls themselves.
 */
#include "registers/taxes/natreceita_dao.h"

#include "core/db/sql_direto.h"

namespace {

// Ends in a space so that a WHERE can be appended directly. It has to name each column
// natReceitaDaLinha reads.
const QString kColunasNatReceita = QStringLiteral("SELECT ID, CODRECEITA, DESCRECEITA, TABELA FROM NATRECEITA ");

TNatReceita natReceitaDaLinha(const QVariantHash& Linha)
{
    // The values follow the field order of TNatReceita. Three of the fields are QString, so
    // reordering the struct would swap texts here without a compile error.
    return {db::InteiroDaLinha(Linha, QStringLiteral("ID")), db::TextoDaLinha(Linha, QStringLiteral("CODRECEITA")),
            db::TextoDaLinha(Linha, QStringLiteral("DESCRECEITA")), db::TextoDaLinha(Linha, QStringLiteral("TABELA"))};
}

QList<TNatReceita> natReceitasDe(TCustomConnection* Conexao, const QString& Sql, const db::ValoresSql& Valores = {})
{
    QList<TNatReceita> r;
    for (const QVariantHash& l : db::TodasLinhas(Conexao, Sql, Valores))
        r << natReceitaDaLinha(l);
    return r;
}

std::optional<int> idNatReceita(const QVariant& Valor)
{
    // MIN and MAX over no rows still give one row, holding NULL. Without this test toInt would
    // turn that NULL into ID 0 instead of "no neighbour".
    if (!Valor.isValid() || Valor.isNull())
        return std::nullopt;
    return Valor.toInt();
}

}  // namespace

std::optional<TNatReceita> TNatReceitaDao::Busca(int Id)
{
    const QVariantHash l = db::PrimeiraLinha(conexao_, QStringLiteral("SELECT * FROM NATRECEITA WHERE NATRECEITA.ID = :PID "),
                                             {{QStringLiteral("PID"), Id}});
    if (l.isEmpty())
        return std::nullopt;
    return natReceitaDaLinha(l);
}

std::optional<int> TNatReceitaDao::ProximoId(int Id)
{
    return idNatReceita(db::PrimeiroValor(conexao_, QStringLiteral("SELECT MIN(ID) AS ID FROM NATRECEITA WHERE (ID > :PID) "),
                                  {{QStringLiteral("PID"), Id}}));
}

std::optional<int> TNatReceitaDao::AnteriorId(int Id)
{
    return idNatReceita(db::PrimeiroValor(conexao_, QStringLiteral("SELECT MAX(ID) AS ID FROM NATRECEITA WHERE (ID < :PID) "),
                                  {{QStringLiteral("PID"), Id}}));
}

QList<TNatReceita> TNatReceitaDao::Lista()
{
    return natReceitasDe(conexao_, kColunasNatReceita + QStringLiteral("WHERE ID > 0 ORDER BY ID"));
}

QList<TNatReceita> TNatReceitaDao::Pesquisa(std::optional<int> Id, const QString& CodReceita,
                                            const QString& ParteDescricao)
{
    // A condition true for stored rows, so that each filter below can be added with AND whether or
    // not another came before it.
    QString sql = kColunasNatReceita + QStringLiteral("WHERE ID IS NOT NULL ");
    db::ValoresSql valores;
    if (Id) {
        sql += QStringLiteral("AND (NATRECEITA.ID = :ID) ");
        valores << qMakePair(QStringLiteral("ID"), QVariant(*Id));
    }
    if (!CodReceita.isEmpty()) {
        sql += QStringLiteral("AND (NATRECEITA.CODRECEITA = :CODRECEITA) ");
        valores << qMakePair(QStringLiteral("CODRECEITA"), QVariant(CodReceita));
    }
    if (!ParteDescricao.isEmpty()) {
        sql += QStringLiteral("AND (NATRECEITA.DESCRECEITA LIKE :DESCRECEITA) ");
        // The wildcards go into the bound value, not the SQL: "leite" is searched as "%leite%",
        // anywhere in the description.
        valores << qMakePair(QStringLiteral("DESCRECEITA"),
                             QVariant(QLatin1Char('%') + ParteDescricao + QLatin1Char('%')));
    }
    return natReceitasDe(conexao_, sql + QStringLiteral("ORDER BY ID"), valores);
}

int TNatReceitaDao::Inserir(const TNatReceita& Natureza)
{
    // Natureza.Id is ignored; the ID in use is the one RETURNING brings back.
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA, TABELA) VALUES (NULL, "
                                            ":PCODRECEITA, :PDESCRECEITA, :PTABELA) RETURNING ID"),
                             {{QStringLiteral("PCODRECEITA"), Natureza.CodReceita},
                              {QStringLiteral("PDESCRECEITA"), Natureza.DescReceita},
                              {QStringLiteral("PTABELA"), Natureza.Tabela}})
        .toInt();
}

int TNatReceitaDao::RetornaIdPorCodigo(const QString& CodReceita)
{
    // Codes may repeat, so the lowest ID is taken. Without a row the empty value becomes 0, which
    // callers test before inserting.
    return db::PrimeiroValor(
               conexao_, QStringLiteral("SELECT FIRST 1 ID FROM NATRECEITA WHERE CODRECEITA = :PCODRECEITA ORDER BY ID"),
               {{QStringLiteral("PCODRECEITA"), CodReceita}})
        .toInt();
}

void TNatReceitaDao::Alterar(const TNatReceita& Natureza)
{
    // Natureza.Id picks the row and is not itself changed; an ID not in the table updates nothing.
    db::ExecutarSql(conexao_,
                    QStringLiteral("UPDATE NATRECEITA SET CODRECEITA = :PCODRECEITA, DESCRECEITA = :PDESCRECEITA, "
                                   "TABELA = :PTABELA WHERE ID = :PID"),
                    {{QStringLiteral("PCODRECEITA"), Natureza.CodReceita},
                     {QStringLiteral("PDESCRECEITA"), Natureza.DescReceita},
                     {QStringLiteral("PTABELA"), Natureza.Tabela},
                     {QStringLiteral("PID"), Natureza.Id}});
}

void TNatReceitaDao::Excluir(int Id)
{
    db::ExecutarSql(conexao_, QStringLiteral("Delete from NatReceita where natReceita.Id = :PID"),
                    {{QStringLiteral("PID"), Id}});
}
