#pragma once

#include "core/db/coluna_modelo.h"
#include "model/estoque/localizacao/relacao_localizacao_produto.h"

#include <QString>
#include <memory>

// A stock location of a branch (LOCALIZACAOESTOQUEFILIAL): one level of the
// branch's tree of warehouses, aisles and shelves. Besides its columns it
// carries what the location screens keep with it: a state code (3 when
// created), a flag and a text, and the products placed there.
class TLocalizacaoestoquefilial {
    Q_GADGET
    MOVANTA_COLUNA(int, Id_Localizacao, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, CodLocalizacao, {})
    MOVANTA_COLUNA(int, Localizacaopadrao, 0)
    MOVANTA_COLUNA(QString, Endereco, {})
    MOVANTA_COLUNA(QString, DescricaoEndereco, {})
    MOVANTA_COLUNA(int, Id_Localizacao_pai, 0)
    MOVANTA_COLUNA(int, Ativo, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(int, OrdemTreeView, 0)
    MOVANTA_COLUNA(int, UltimoNivel, 0)

public:
    int Estado = 3;
    bool Marcado = false;
    QString Texto;

    TColRelacaoLocalizacaoProduto& Produtos() { return *produtos_; }
    const TColRelacaoLocalizacaoProduto& Produtos() const { return *produtos_; }

private:
    // Shared by copies, so a location keeps its products when the mapper
    // hands it over by value.
    std::shared_ptr<TColRelacaoLocalizacaoProduto> produtos_ = std::make_shared<TColRelacaoLocalizacaoProduto>();
};
