#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "refdata/localidades/paises.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The countries register without its window: the countries by the
// four-digit code of the Central Bank's table, the checks of a typed code
// and description, and the writes, each in one transaction. A deletion
// checks no other table. Works on the caller's connection (not owned);
// database errors reach the caller with their text.
class TCadastroPaisesBO {
public:
    explicit TCadastroPaisesBO(TCustomConnection* Conexao);

    // Every country in code order.
    std::unique_ptr<TColPaises> Lista();
    // A typed code as it is kept: trimmed, leading zeros up to four digits.
    static QString CodigoCompleto(const QString& Digitado);
    // The check of a typed code (completed) for the operation: blank is
    // refused keeping the field, then the rule of existence.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);
    // Whether the description may be saved (not blank).
    static bool DescricaoValida(const QString& Descricao);

    void Inclui(const QString& CodPais, const QString& NomePais);
    void Altera(const QString& CodPais, const QString& NomePais);
    void Exclui(const QString& CodPais);

private:
    TCustomConnection* conexao_;
};
