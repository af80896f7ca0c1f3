#pragma once

#include <QHash>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <optional>

class TCustomConnection;

// The customer's data on its registration sheets (FICHACADASTRAL) that the
// customer register keeps in step with its own: name, birth date, document,
// home address, phones and e-mail. The table's one writer. A database the
// sheets have not reached yet has no such table: nothing is read there.
// Runs on the connection given (not owned), in the caller's transaction.
class TFichaCadastralDao {
public:
    explicit TFichaCadastralDao(TCustomConnection* Conexao);

    // Those twelve columns (upper case) of the customer's first sheet; none
    // when it has none or the database has no sheets.
    std::optional<QHash<QString, QVariant>> DadosDoCliente(const QString& CodCliente);
    // The customer's sheets take those columns (upper case, among the
    // twelve); a null value stores NULL.
    void AtualizaDoCliente(const QString& CodCliente, const QHash<QString, QVariant>& Colunas);

    // The columns kept in step, in the order they are compared.
    static const QStringList& Colunas();

private:
    TCustomConnection* conexao_;

public:
    // --- the registration sheet's own screen --------------------------------
    // Every column of the table, in its order.
    static const QStringList& ColunasFicha();
    // The number of a new sheet: one more than the highest of the table, 1
    // for the first. Drawn in the caller's transaction, with the save.
    int ProximoCodFicha();
    // A new sheet from its columns by name (upper case); a name outside
    // ColunasFicha is ignored and a null value is left to the column's
    // default.
    void InsereFicha(const QHash<QString, QVariant>& Ficha);
    // The sheet's row takes the columns given (the key's ignored); a null
    // value stores NULL.
    void AtualizaFicha(const QString& CodCliente, int CodFicha, const QHash<QString, QVariant>& Ficha);
    // The sheet's row removed; the rows deleted.
    int ExcluiFicha(const QString& CodCliente, int CodFicha);
};
