#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/formas/condpag.h"

#include <memory>
#include <optional>

namespace condpag {

// A term code as the table compares it: without the blanks at its end,
// which the comparison ignores. Nothing for a code longer than the column
// (three characters): no term has it, and the database would refuse it as a
// value of the statement.
std::optional<QString> CodigoComparavel(const QString& CodPrazo);

}  // namespace condpag

// The payment terms (CONDPAG), read in the caller's transaction. A term
// that does not exist is no error: the readers answer nothing.
class TCondpagDaoImpl : public db::TDaoModelo<TCondpag> {
public:
    explicit TCondpagDaoImpl(TCustomConnection* Conexao);

    // The term of that code with every column, or nullptr.
    std::unique_ptr<TCondpag> RetornarCondpag(const QString& CodPrazo);
    // The term's description; empty for a blank code or a term that does
    // not exist. A failure is raised again as its text, a carriage return
    // and its class name.
    QString RetornarDescricao(const QString& CodPrazo);
};
