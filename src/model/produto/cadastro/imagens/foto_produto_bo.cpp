/*
 * Loads and stores product pictures through a TProdimgDao made for each call; loading can also
 * delete a picture left without a product.
 */
#include "model/produto/cadastro/imagens/foto_produto_bo.h"

#include "core/db/sql_connection.h"
#include "model/produto/cadastro/imagens/prodimg_dao.h"

TFotoProdutoBO::TFotoProdutoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TFotoProdutoBO::CodigoImagemPadrao()
{
    return TProdimgDao::CodigoImagemPadrao;
}

TFotoProdutoBO::TFotoProduto TFotoProdutoBO::Carrega(const QString& CodProd)
{
    TProdimgDao dao(conexao_);
    TFotoProduto r;
    const auto descricao = dao.DescricaoProduto(CodProd);
    // The default picture's code needs no product row; without this exemption, loading it would
    // delete the very picture other products fall back on.
    if (!descricao && CodProd != TProdimgDao::CodigoImagemPadrao) {
        dao.ExcluiFoto(CodProd);
        return r;
    }
    r.Encontrado = true;
    r.Descricao = descricao.value_or(QString());
    if (const auto foto = dao.RetornaFoto(CodProd))
        r.Foto = *foto;
    return r;
}

void TFotoProdutoBO::Grava(const QString& CodProd, const QByteArray& Foto)
{
    TProdimgDao(conexao_).GravaFoto(CodProd, Foto);
}
