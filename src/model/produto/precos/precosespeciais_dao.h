#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/produto/precos/precosespeciais.h"

#include <QDateTime>
#include <memory>

class TCustomConnection;

// Reads PRECOSESPECIAIS on the connection given (not owned). Database errors
// reach the caller unchanged.
class TPrecosespeciaisDao : public db::TDaoModelo<TPrecosespeciais> {
public:
    explicit TPrecosespeciaisDao(TCustomConnection* Conexao);

    // The special prices, with Filtro (when not blank) as a further line of
    // the statement: the caller's whole clause, beginning with WHERE, its
    // values bound. The rows in the server's order, or nullptr when none.
    std::unique_ptr<TColPrecosespeciais> RetornaPrecosespeciais(const TCondicaoSQL& Filtro = {});
    // The special prices of these products valid on Dia, handed to Linha,
    // a statement for every hundred products.
    void PercorrerDosProdutos(const QStringList& CodProds, const QDateTime& Dia,
                              const std::function<void(std::unique_ptr<TPrecosespeciais>)>& Linha);
    // The prices given to sale type De (CODCLIENTE_STATUS "TVEN" and its
    // code) that are valid on Dia move to sale type Para; the others keep
    // theirs. The rows changed.
    int TrocaTipoVenda(const QString& De, const QString& Para, const QDateTime& Dia);
};
