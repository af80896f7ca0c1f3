/*
 * Reads and writes the ID and MD5 pairs of the mirror tables with one set of statements, into
 * which the table name is inserted. The three small classes at the end supply the table and the
 * class name used in error messages; the base does the rest. Values are bound as parameters, and
 * only the table name is joined into the text.
 */
#include "model/fiscal/pdv/espelho_ecf_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

// Classe is kept as a bare pointer, so its text must outlive the object; the string literals
// passed below do.
TEspelhoEcfDao::TEspelhoEcfDao(TSQLConnection* Conexao, const QString& Tabela, const char* Classe)
    : TDaoModelo(Conexao, Tabela, {QStringLiteral("ID")}), classe_(Classe)
{
}

std::unique_ptr<TEspelhoEcf> TEspelhoEcfDao::RetornaEspelho(int Id)
{
    std::unique_ptr<TEspelhoEcf> espelho;
    Percorrer(Consulta(QStringLiteral("SELECT ID, MD5 FROM ") + Tabela() + QStringLiteral(" WHERE ID = :ID"),
                       TCondicaoSQL({}, {{QStringLiteral("ID"), Id}})),
              db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
                  espelho.reset(l.Novo<TEspelhoEcf>());
                  // Returning false ends the walk after the first row; with no row the callback
                  // never runs and the result stays nullptr.
                  return false;
              });
    return espelho;
}

bool TEspelhoEcfDao::Inserir(const TEspelhoEcf& Espelho)
{
    try {
        Consulta(QStringLiteral("INSERT INTO ") + Tabela() + QStringLiteral(" (ID, MD5) VALUES (:ID, :MD5)"),
                 TCondicaoSQL({}, {{QStringLiteral("ID"), Espelho.GetId()}, {QStringLiteral("MD5"), Espelho.GetMd5()}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        // Raises the error again with the class name and cause, so the return below is reached
        // only when the statement succeeded.
        pedidos::FalhaDeEscrita("inserir", classe_, e);
    }
    return true;
}

bool TEspelhoEcfDao::Alterar(const TEspelhoEcf& Espelho)
{
    try {
        Consulta(QStringLiteral("UPDATE ") + Tabela() + QStringLiteral(" SET MD5 = :MD5 WHERE ID = :ID"),
                 TCondicaoSQL({}, {{QStringLiteral("ID"), Espelho.GetId()}, {QStringLiteral("MD5"), Espelho.GetMd5()}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", classe_, e);
    }
    // True means that the statement ran; it does not tell whether a row had this ID.
    return true;
}

bool TEspelhoEcfDao::Excluir(int Id)
{
    try {
        Consulta(QStringLiteral("DELETE FROM ") + Tabela() + QStringLiteral(" WHERE ID = :ID"),
                 TCondicaoSQL({}, {{QStringLiteral("ID"), Id}}))
            .ExecSQL();
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", classe_, e);
    }
    return true;
}

bool TEspelhoEcfDao::Gravar(const TEspelhoEcf& Espelho)
{
    // No try block here: a database error reaches the caller as it is. Running it twice for one ID
    // leaves one row with the last MD5.
    Consulta(QStringLiteral("UPDATE OR INSERT INTO ") + Tabela()
                 + QStringLiteral(" (ID, MD5) VALUES (:ID, :MD5) MATCHING (ID)"),
             TCondicaoSQL({}, {{QStringLiteral("ID"), Espelho.GetId()}, {QStringLiteral("MD5"), Espelho.GetMd5()}}))
        .ExecSQL();
    return true;
}

TEspelhoecf_registroa2Dao::TEspelhoecf_registroa2Dao(TSQLConnection* Conexao)
    : TEspelhoEcfDao(Conexao, QStringLiteral("ESPELHOECF_REGISTROA2"), "TEspelhoecf_registroa2Dao")
{
}

TEspelhoecf_registroj1Dao::TEspelhoecf_registroj1Dao(TSQLConnection* Conexao)
    : TEspelhoEcfDao(Conexao, QStringLiteral("ESPELHOECF_REGISTROJ1"), "TEspelhoecf_registroj1Dao")
{
}

TEspelhoecf_registroj2Dao::TEspelhoecf_registroj2Dao(TSQLConnection* Conexao)
    : TEspelhoEcfDao(Conexao, QStringLiteral("ESPELHOECF_REGISTROJ2"), "TEspelhoecf_registroj2Dao")
{
}
