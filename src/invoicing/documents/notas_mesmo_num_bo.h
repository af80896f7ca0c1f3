#pragma once

#include "core/funcoes/registro.h"
#include "invoicing/documents/nota_mesmo_numero.h"

#include <QList>
#include <QString>
#include <optional>

class TSQLConnection;

// The window "Relação de notas fiscais de mesmo número": the clerk picks one
// of the listed entries; the index of the chosen row, none when closed
// otherwise. The screens register it at start-up.
class IEscolhaNotaMesmoNumero {
public:
    virtual ~IEscolhaNotaMesmoNumero() = default;
    virtual std::optional<int> Escolher(const QList<TNotaMesmoNumero>& Notas) = 0;
};

// Resolves a supplier invoice number into one entry invoice of the branch:
// suppliers number their invoices on their own, so one number may belong to
// several entries, and then the clerk chooses. Both sides are compared
// trimmed and zero-padded to 10 characters. Reads on the caller's
// attachment; writes nothing.
class TNotasMesmoNumBO {
public:
    explicit TNotasMesmoNumBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The entries of that number, of one supplier (CodFornec given, padded
    // to 6 digits) or of the whole branch, in the order read.
    QList<TNotaMesmoNumero> NotasDoNumero(const QString& Numero, const QString& CodEmpresa,
                                          const std::optional<QString>& CodFornec = std::nullopt);

    // The entry of the document customer's supplier: its number when the
    // clerk picked one of several, else the typed number.
    QString PSelecionaNotaFornecedor(const QString& Numero, const QString& CodFornec, const QString& CodEmpresa);

    // The entry over the whole branch. One match: its number and supplier
    // code; several: the picked row's, both empty when the clerk cancels;
    // none: the typed number, Fornecedor unchanged.
    void PSelecionaNota(const QString& Numero, const QString& CodEmpresa, QString& NumeroNF, QString& Fornecedor);

private:
    TSQLConnection* conexao_;

    // The chosen row of a list of several; raises "Rotina não implementada!"
    // when no window is registered.
    static std::optional<int> escolhe(const QList<TNotaMesmoNumero>& Notas);
};
