#pragma once

#include "core/db/dao_tabela.h"
#include "model/fiscal/emissao/municipionfse.h"

#include <memory>

// The service city of an order (MUNICIPIONFSE), read by the order's key.
// Statements run in the caller's transaction; the display text of the
// city is never stored.
class TMunicipionfseDao : public db::TDaoModelo<TMunicipionfse> {
public:
    explicit TMunicipionfseDao(TCustomConnection* Conexao);

    // The city of that order, or nullptr.
    std::unique_ptr<TMunicipionfse> RetornarMunicipioNfse(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido);
    bool Inserir(const TMunicipionfse& MunicipioNfse);
    // Deletes the city of that order (none is no error).
    bool Excluir(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
