#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/nfsaidcressarcimentost.h"

#include <memory>

class TCustomConnection;

// The headers of the ICMS ST refund invoices (NFSAIDCRESSARCIMENTOST), on
// the connection given (not owned), in whatever transaction it has. A header
// read comes with its item rows (none: no list). The items are stored apart,
// by the item DAO.
class TNfsaidcressarcimentostDao : public db::TDaoModelo<TNfsaidcressarcimentost> {
public:
    explicit TNfsaidcressarcimentostDao(TCustomConnection* Conexao);

    // The header of that invoice, or nullptr. Database errors reach the
    // caller unchanged.
    std::unique_ptr<TNfsaidcressarcimentost> Retornar(const QString& CodEmpresa, const QString& NumNF,
                                                      const QString& Serie);
    // The headers the condition selects (none: every one), or nullptr when
    // none does.
    std::unique_ptr<TColNfsaidcressarcimentost> RetornarLista(const TCondicaoSQL& Condicao);
    // Inserts the header's twelve columns. True, or raises "Ocorreu um erro
    // ao tentar inserir os dados da TNfsaidcressarcimentostDao." + line
    // break + "Motivo: " + the cause.
    bool Inserir(const TNfsaidcressarcimentost& Cabecalho);

private:
    void carregarItens(TNfsaidcressarcimentost& Cabecalho);
};
