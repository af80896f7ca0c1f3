#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/cidades.h"

#include <memory>

class TCustomConnection;

// Reads CIDADES on the connection given (not owned), one query per call: a
// change of the table's columns made while the DAO lives is seen at its next
// call. Absence gives nullptr; database errors reach the caller unchanged.
class TCidadesDao : public db::TDaoModelo<TCidades> {
public:
    explicit TCidadesDao(TCustomConnection* Conexao);

    // The city of that code, or nullptr. The IRRF rates are read only when
    // the table has those columns.
    std::unique_ptr<TCidades> Busca(const QString& Codcidade);
    // The cities of a state (only those with an IBGE code when asked), or
    // nullptr when there are none. Every column is read, the IRRF rates too.
    std::unique_ptr<TColCidades> ListaPorEstado(const QString& Estado, bool SomenteComCodMunicipio);
    // All cities by state, name and code, or nullptr when there are none.
    // Raises the failure's text followed by "\r" and its class name.
    std::unique_ptr<TColCidades> ListaTodas();

private:
    std::unique_ptr<TColCidades> lista(TSQLQuery& Query);
};
