#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "core/funcoes/objeto_rtti.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// Whether a user may use a field that has been restricted to some users:
// one CAMPOSHABILITADOSUSUARIO row per registered field
// (CADASTROCAMPOSROTINA.ID) and user name (upper case); Permitido 1 allows
// it. A new model is empty (0, empty, 0).
class TCamposhabilitadosusuario {
    Q_GADGET
    MOVANTA_COLUNA(int, Id_CadastroCamposRotina, 0)
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(int, Permitido, 0)
};

// Rows of CAMPOSHABILITADOSUSUARIO; the list owns them.
class TColCamposhabilitadosusuario : public TListaDe<TCamposhabilitadosusuario> {
    Q_GADGET
public:
    TColCamposhabilitadosusuario() : TListaDe<TCamposhabilitadosusuario>(true) {}

    // Appends the row and answers its index.
    int Add(TCamposhabilitadosusuario* Item) { return Adicionar(Item); }
};

// Reads CAMPOSHABILITADOSUSUARIO on the connection given (not owned), in the
// caller's transaction.
class TCamposhabilitadosusuarioDao : public TDaoParametros<TCamposhabilitadosusuario> {
public:
    explicit TCamposhabilitadosusuarioDao(TSQLConnection* Conexao);

    // The rows the condition selects, in the server's order; nullptr when
    // none. The condition's text follows the table and brings its own WHERE
    // ("Where Id_CadastroCamposRotina = :ID"); a blank one lists the whole
    // table. Failures reach the caller unchanged.
    std::unique_ptr<TColCamposhabilitadosusuario> Lista(const TCondicaoSQL& Where);
    // True exactly when the user's row (the name compared in upper case) of
    // that field holds Permitido 1; a NULL Permitido counts as 0. A failure
    // is raised again as what it was, its text followed by a carriage return
    // and the failure's class name.
    bool UsuarioPermitido(int IdCadastroCamposRotina, const QString& Usuario);
};
