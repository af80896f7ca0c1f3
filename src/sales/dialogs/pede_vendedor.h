#pragma once

#include "core/funcoes/registro.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// The sellers a clerk may name for an operation: the active ones, by name,
// read once when made.
class TPedeVendedor {
public:
    explicit TPedeVendedor(TSQLConnection* Conexao);

    // Code and name of each active seller, ordered by name.
    const QList<QPair<QString, QString>>& Vendend() const { return vendedores_; }

    // Completes Codigo to four characters with leading zeros (a longer one
    // keeps its last four) and looks it up among the active sellers: the
    // refusal's message, with Codigo cleared, or nothing. An empty code
    // passes unchanged.
    std::optional<QString> ValidaCodigo(QString& Codigo) const;

private:
    QList<QPair<QString, QString>> vendedores_;
};

// The seller prompt: asks for an active seller, proposing CodInicial; true
// with CodVendedor when the clerk confirmed one. The screens register it at
// start-up.
struct TDialogoPedeVendedor
    : FuncaoRegistrada<void(bool& Confirmado, const QString& CodInicial, QString& CodVendedor)> {};
