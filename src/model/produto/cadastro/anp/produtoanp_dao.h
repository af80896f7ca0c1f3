#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/anp/cod_prod_anp.h"

#include <memory>

class TCustomConnection;

// Reads PRODUTOANP on the connection given (not owned). Database errors reach
// the caller unchanged; an unknown code is no error.
class TProdutoanpDAO : public db::TDaoModelo<TCodProdANP> {
public:
    explicit TProdutoanpDAO(TCustomConnection* Conexao);

    // The row of the code without its surrounding blanks, or nullptr.
    std::unique_ptr<TCodProdANP> RetornaProdutoANP(const QString& CodProdANP);

    // Whether the ANP product is single-phase; its taxable unit (trimmed)
    // when it is.
    bool RetornaUnidadeTributavelMonofasico(const QString& CodProdAnp, QString& Unidade);
    // Whether the ANP product is single-phase and its NF-e carries the
    // fuel's origin.
    bool GeraOrigemCombustivelMonofasico(const QString& CodProdAnp);
};
