#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TCustomConnection;

// What the customer printout reads besides the screen: the customer's
// dependents and the name of the supplier tied to him, on the connection
// given (not owned).
class TConsultasImpressaoCliente {
public:
    explicit TConsultasImpressaoCliente(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The customer's dependents as (NOMEDEPENDENTE, PARENTESCO), as stored.
    QList<QPair<QString, QString>> Dependentes(const QString& CodCliente);
    // The supplier's name; nothing when FORNECE has no such code.
    std::optional<QString> NomeFornecedor(const QString& CodFornec);

private:
    TCustomConnection* conexao_;
};
