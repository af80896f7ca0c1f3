/*
 * Answers the product search by passing its questions to the product data classes, and registers
 * one shared object as the provider.
 */
#include "model/produto/cadastro/servicos_produto_pesquisa.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/registro.h"
#include "model/produto/cadastro/class_produto_dao.h"

#include <QImage>

std::optional<QString> TServicosProdutoPesquisa::PesquisaProduto(TSQLConnection* Conexao, const QString& Texto)
{
    const auto produto = classproduto::TClassProdutoDAO::PesquisaProduto(Conexao, Texto, false, true);
    // A product with a blank code counts as not found, so the caller never receives an empty code.
    if (!produto || produto->GetCodprod().trimmed().isEmpty())
        return std::nullopt;
    return produto->GetCodprod();
}

QImage TServicosProdutoPesquisa::FotoProduto(TSQLConnection* Conexao, const QString& CodProd)
{
    // The description names the product when its photo cannot be read.
    QString descricao;
    classproduto::TClassProdutoDAO::RetornaDescricao(Conexao, CodProd, descricao);
    QImage foto;
    classproduto::TClassCarregaImagem::CarregaFotoProduto(Conexao, CodProd, foto, descricao);
    return foto;
}

void TServicosProdutoPesquisa::Registrar()
{
    // The static object lives until the program ends, so the registered pointer stays valid;
    // repeated calls register the same object.
    static TServicosProdutoPesquisa servicos;
    Registro<IServicosProdutoPesquisa>::registrar(&servicos);
}
