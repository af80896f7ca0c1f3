/*
 * Reads and writes a product's additional store record together with its pictures and categories,
 * which live behind two other DAOs. Those are created for each call on this object's connection,
 * so the row and its lists share the caller's transaction. Reading fetches the row first and the
 * lists only if it exists; writing saves the row, then the pictures, then the categories.
 */
#include "registers/ecommerce/dadosadicecom_dao.h"

#include "model/produto/comum/condicao_produto.h"
#include "params/dao_parametros.h"
#include "registers/ecommerce/categoriasprodutoecom_dao.h"
#include "registers/ecommerce/imgprodecommerce_dao.h"

TDadosadicecomDao::TDadosadicecomDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("DADOSADICECOM"), {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TDadosadicecom> TDadosadicecomDao::Retornar(const QString& CodProd)
{
    std::unique_ptr<TDadosadicecom> dados = Primeiro(CondicaoDoProduto(CodProd));
    if (dados) {
        dados->Imagens = RetornaImagens(CodProd);
        dados->Categorias = RetornaCategorias(CodProd);
    }
    return dados;
}

bool TDadosadicecomDao::Inserir(const TDadosadicecom& Dados)
{
    // A failure in any of the three writes is reported under the same message, and what was
    // already written stays until the caller rolls back.
    try {
        // InserirModelo takes a pointer to a non-const record, hence the cast; AtualizarModelo
        // accepts a const one.
        InserirModelo(const_cast<TDadosadicecom*>(&Dados));
        GravaImagens(Dados);
        GravaCategorias(Dados);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), QStringLiteral("TDadosadicecomDao"), e);
    }
    return true;
}

bool TDadosadicecomDao::Atualizar(const TDadosadicecom& Dados)
{
    try {
        AtualizarModelo(&Dados);
        GravaImagens(Dados);
        GravaCategorias(Dados);
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("atualizar"), QStringLiteral("TDadosadicecomDao"), e);
    }
    return true;
}

bool TDadosadicecomDao::Existe(const QString& CodProd)
{
    // Reads the row alone, without loading pictures or categories as Retornar does.
    return Primeiro(CondicaoDoProduto(CodProd)) != nullptr;
}

int TDadosadicecomDao::Excluir(const QString& CodProd)
{
    // The blank record only supplies the model; the condition picks the row. Pictures and
    // categories are not touched by this call: ExcluiImagens and ExcluiCategorias handle them.
    TDadosadicecom linha;
    return ExcluirModelo(&linha, CondicaoDoProduto(CodProd));
}

QStringList TDadosadicecomDao::RetornaImagens(const QString& CodProd)
{
    return TImgprodecommerceDao(Conexao()).RetornaImagens(CodProd);
}

TProdutoCategoriasList TDadosadicecomDao::RetornaCategorias(const QString& CodProd)
{
    return TCategoriasprodutoecomDao(Conexao()).RetornaCategorias(CodProd);
}

void TDadosadicecomDao::ExcluiImagens(const QString& CodProd)
{
    TImgprodecommerceDao(Conexao()).ExcluiImagens(CodProd);
}

void TDadosadicecomDao::GravaImagens(const TDadosadicecom& Dados)
{
    // The product code comes from the record itself, so Codprod must be filled before saving.
    TImgprodecommerceDao(Conexao()).GravaImagens(Dados.GetCodprod(), Dados.Imagens);
}

void TDadosadicecomDao::ExcluiCategorias(const QString& CodProd)
{
    TCategoriasprodutoecomDao(Conexao()).ExcluiCategorias(CodProd);
}

void TDadosadicecomDao::GravaCategorias(const TDadosadicecom& Dados)
{
    TCategoriasprodutoecomDao(Conexao()).GravaCategorias(Dados.GetCodprod(), Dados.Categorias);
}
