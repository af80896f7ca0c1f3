#pragma once

#include <QString>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The column types the maintenance code adds and changes columns with.
class TTipoDominio {
public:
    TTipoDominio() = delete;
    // 0 "varchar(n)", 1 "integer", 2 "double precision", 3 "date", 4 "blob",
    // 5 "char(n)", with n = Tamanho; empty for any other code.
    static QString NomeTipo(int Tipo, int Tamanho);
};

// Adds and changes columns of a table. Each statement runs in a transaction
// of its own (identifier 1), started and committed around it, since a change
// of structure is seen only once committed; while the connection is in a
// transaction the change is refused before anything is done, and that
// transaction is left to its owner.
class TCampoUtil {
public:
    TCampoUtil() = delete;

    static bool ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo);
    // Adds the column with its type (TTipoDominio code), its default when
    // Padrao is not empty (quoted for text and date types, a number for
    // codes 1 and 2, none for blobs) and NOT NULL unless AceitaNulo; then
    // NULLs of the column take Padrao. Callers first ask ExisteCampo.
    static void AdicionarCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Padrao,
                               bool AceitaNulo, int Tamanho, int Tipo, const QString& Campo);
    // Changes the type and the nullability of an existing column, filling
    // its NULLs with Padrao when it is not empty.
    static void AlterarCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Padrao,
                             bool AceitaNulo, int Tamanho, int Tipo, const QString& Campo);
    // A new query on the connection holding SQL (none for an empty text).
    static std::unique_ptr<TSQLQuery> CriarQuery(TSQLConnection* Conexao, const QString& SQL);
};
