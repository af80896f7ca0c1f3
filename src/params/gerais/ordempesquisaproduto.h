#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColOrdempesquisaproduto;
class TSQLConnection;

// One step of the order in which a product lookup of the branch tries the
// product's fields (an ORDEMPESQUISAPRODUTO row): Campopesquisa is the
// product column the step searches, Ordempesq its position.
class TOrdempesquisaproduto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Codpesq, 0)
    MOVANTA_COLUNA(int, Ordempesq, 0)
    MOVANTA_COLUNA(QString, Campopesquisa, {})
    MOVANTA_COLUNA(QString, Nomeordempesquisa, {})
};

// Reads ORDEMPESQUISAPRODUTO on the connection given (not owned).
class TOrdempesquisaprodutoDaoImpl : public TDaoParametros<TOrdempesquisaproduto> {
public:
    explicit TOrdempesquisaprodutoDaoImpl(TSQLConnection* Conexao);

    // The branch's steps in ORDEMPESQ order, or nullptr when it has none.
    // Any failure also gives nullptr: the product lookup then runs without a
    // search order of the branch.
    std::unique_ptr<TColOrdempesquisaproduto> BuscaPorEmpresa(const QString& Codempresa);
};
