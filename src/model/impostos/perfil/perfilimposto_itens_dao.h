#pragma once

#include "model/impostos/perfil/dao_linhas_perfil.h"
#include "model/impostos/perfil/perfilimposto_itens.h"

#include <memory>

class TSQLConnection;

// The products linked to tax profiles, PERFILIMPOSTO_ITENS, on the
// connection given (not owned), inside whatever transaction it has. Writes
// raise "Ocorreu um erro ao tentar inserir (apagar) os dados da
// TPerfilimposto_itensDAO.\rMotivo: " and the reason; deleting a product's
// links says "...apagar os dados do item TPerfilimposto_itensDAO...",
// unlinking one "...desvincular o perfil de imposto do produto
// TPerfilimposto_itensDAO...". Reads pass database errors on unchanged.
class TPerfilimposto_itensDAO : public TDaoLinhasPerfil<TPerfilimposto_itens, TColPerfilimposto_itens> {
public:
    explicit TPerfilimposto_itensDAO(TSQLConnection* Conexao);

    // The links that match, by key; nullptr when none does. With
    // CarregarProduto each link carries its product.
    std::unique_ptr<TColPerfilimposto_itens> Listar(const TCondicaoSQL& Onde, bool CarregarProduto);
    // Every link of the product.
    bool ExcluirPorProduto(const QString& CodProd);
    // The profile's link to that product.
    bool Desvincular(int IdPerfil, const QString& CodProd);
    std::unique_ptr<TPerfilimposto_itens> RetornarVinculo(int IdPerfil, const QString& CodProd);
    // Whether the profile has a link (the product has a link to any profile).
    bool ExisteItem(int IdPerfil);
    bool ProdutoTemPerfil(const QString& CodProd);

private:
    bool existe(const TCondicaoSQL& Onde);
    TSQLConnection* conexaoSql_;
};
