/*
 * Reads, tests and removes the links between tax profiles and products. Each method builds a
 * parameterised condition, by profile, by product or by both, and passes it to the inherited reads
 * and deletes or to the existence query. Failed deletes are raised again with a sentence that
 * names the DAO, while read errors pass through as they are.
 */
#include "model/impostos/perfil/perfilimposto_itens_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/perfil/perfilimposto_condicoes.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

const QString kDaoItens = QStringLiteral("TPerfilimposto_itensDAO");

// Frase must end in a space, since the DAO's name follows it directly. As this never returns, the
// bool methods need no return after their catch.
[[noreturn]] void falhaItens(const QString& Frase, const std::exception& e)
{
    throw Exception(Frase + kDaoItens + QStringLiteral(".\rMotivo: ") + MensagemDe(e));
}

}  // namespace

TPerfilimposto_itensDAO::TPerfilimposto_itensDAO(TSQLConnection* Conexao)
    : TDaoLinhasPerfil(Conexao, QStringLiteral("PERFILIMPOSTO_ITENS"), kDaoItens), conexaoSql_(Conexao)
{
}

std::unique_ptr<TColPerfilimposto_itens> TPerfilimposto_itensDAO::Listar(const TCondicaoSQL& Onde,
                                                                        bool CarregarProduto)
{
    // The inherited Listar may give nullptr, hence the test before the loop.
    auto lista = TDaoLinhasPerfil::Listar(Onde);
    if (lista && CarregarProduto) {
        TProdutoDaoImpl produtos(conexaoSql_);
        // Products are fetched one link at a time, so 50 links mean 50 RetornaProduto calls; pass
        // CarregarProduto only when the products are needed.
        for (TPerfilimposto_itens* item : lista->Itens())
            item->SetProduto(produtos.RetornaProduto(item->GetCodprod()));
    }
    return lista;
}

bool TPerfilimposto_itensDAO::ExcluirPorProduto(const QString& CodProd)
{
    try {
        ExcluirModelo(nullptr, perfilImposto::DoProduto(CodProd));
        return true;
    } catch (const std::exception& e) {
        falhaItens(QStringLiteral("Ocorreu um erro ao tentar apagar os dados do item "), e);
    }
}

namespace {

TCondicaoSQL vinculoPerfilProduto(int IdPerfil, const QString& CodProd)
{
    TCondicaoSQL c = perfilImposto::DoPerfil(IdPerfil);
    // DoPerfil's text is a bare condition without WHERE, so a further test can be joined with AND;
    // the product code goes in as a parameter.
    c.Texto += QStringLiteral(" AND CODPROD = :CODPROD");
    c.Parametros.append({QStringLiteral("CODPROD"), CodProd});
    return c;
}

}  // namespace

bool TPerfilimposto_itensDAO::Desvincular(int IdPerfil, const QString& CodProd)
{
    try {
        ExcluirModelo(nullptr, vinculoPerfilProduto(IdPerfil, CodProd));
        return true;
    } catch (const std::exception& e) {
        falhaItens(QStringLiteral("Ocorreu um erro ao tentar desvincular o perfil de imposto do produto "), e);
    }
}

std::unique_ptr<TPerfilimposto_itens> TPerfilimposto_itensDAO::RetornarVinculo(int IdPerfil, const QString& CodProd)
{
    // Ordering by ID makes the choice definite if the product is linked to the profile more than
    // once: the lowest key wins.
    return Primeiro(vinculoPerfilProduto(IdPerfil, CodProd), QStringLiteral("ID"));
}

bool TPerfilimposto_itensDAO::existe(const TCondicaoSQL& Onde)
{
    // One row is enough to answer, so FIRST 1 stops there. Onde.Texto must not be empty, because
    // it directly follows WHERE.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 ID FROM PERFILIMPOSTO_ITENS WHERE ") + Onde.Texto, Onde);
    q.Open();
    const bool tem = !q.IsEmpty();
    q.Close();
    return tem;
}

bool TPerfilimposto_itensDAO::ExisteItem(int IdPerfil)
{
    return existe(perfilImposto::DoPerfil(IdPerfil));
}

bool TPerfilimposto_itensDAO::ProdutoTemPerfil(const QString& CodProd)
{
    return existe(perfilImposto::DoProduto(CodProd));
}
