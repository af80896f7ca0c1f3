#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "core/db/generic_dao.h"

#include <QMetaType>
#include <memory>

class TSQLConnection;

// The tax-profile configuration: the single PERFILIMPOSTO_CONFIG row, four
// switches stored as 1/0 in integer columns of the same names. A new model
// has all four false.
class TPerfilimposto_config {
    Q_GADGET
    // The product register requires tax profiles.
    MOVANTA_COLUNA(bool, ObrigaPerfilImposto, false)
    // The profile's taxations are enabled per fiscal classification.
    MOVANTA_COLUNA(bool, Usaclassificacaofiscal, false)
    // The profile's taxations are enabled per market segment.
    MOVANTA_COLUNA(bool, Usasegmento, false)
    // The profile's CSOSN is taken into account.
    MOVANTA_COLUNA(bool, ConsiderarCSOSNPerfil, false)
};

// PERFILIMPOSTO_CONFIG through the generic DAO, on the connection given (not
// owned). Failures carry the generic DAO's texts.
class TPerfilimposto_configDAO : public TGenericDAO {
public:
    explicit TPerfilimposto_configDAO(TSQLConnection* Conexao);

    // The first row that matches (with no condition, the table's row);
    // nullptr when none does.
    std::unique_ptr<TPerfilimposto_config> Busca(const TCondicaoSQL& Where = {});
    // Inserts the model as a new row.
    bool Inserir(const TPerfilimposto_config& Modelo);
    // Writes the model over the rows the condition selects; with no
    // condition, over every row of the table (it has one).
    bool Atualizar(const TPerfilimposto_config& Modelo, const TCondicaoSQL& Where = {});
};
