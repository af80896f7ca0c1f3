#pragma once

#include <QString>
#include <optional>

class TSQLConnection;

// The field checks of the period filter dialog. Each check takes the
// field's text, puts the completed or padded value back into it and
// answers the failure's message (with Texto cleared) or nothing.
class TFiltroPeriodo {
public:
    explicit TFiltroPeriodo(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // An empty start date is 01/01/1950, an empty end date 01/01/2099;
    // otherwise the typed date completed.
    std::optional<QString> FValidaDataInicial(QString& Texto) const;
    // Inicio: the start date after its check, or empty when it failed.
    std::optional<QString> FValidaDataFinal(QString& Texto, const QString& Inicio) const;
    std::optional<QString> FValidaRequisitante(QString& Codigo) const;
    std::optional<QString> FValidaSetor(QString& Codigo) const;
    std::optional<QString> FValidaComprador(QString& Codigo, QString* Nome = nullptr) const;
    // The seller's code is checked against the buyers' list its look-up
    // shows.
    std::optional<QString> FValidaVendedor(QString& Codigo) const;

private:
    std::optional<QString> data(QString& Texto, const QString& Vazia) const;
    bool existe(const QString& Tabela, const QString& Coluna, const QString& Codigo, QString* Nome,
                const QString& ColunaNome) const;

    TSQLConnection* conexao_;
};
