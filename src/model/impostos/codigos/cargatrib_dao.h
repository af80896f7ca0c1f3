#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/registro_cargatrib.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The approximate tax burden table CARGATRIB on the caller's connection (not
// owned). The caller owns the rows returned; nullptr when there is none.
class TCargatribDao : public db::TDaoModelo<TRegistroCargatrib> {
public:
    explicit TCargatribDao(TCustomConnection* Conexao);

    // The row of that branch, code, table kind and exception number.
    std::unique_ptr<TRegistroCargatrib> Retornar(int Codigo, int Ex, const QString& CodEmpresa, const QString& Tabela);
    // The row of a service (Tipo "S": table kind "1") or a product (any
    // other Tipo: kind "0") with exception 0; when there is none, the row of
    // kind "2".
    std::unique_ptr<TRegistroCargatrib> RetornarPorTipo(const QString& CodEmpresa, const QString& Tipo, int Codigo);
};
