#pragma once

#include <QHash>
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
};
