/*
 * Reads, deletes and rewrites a product's pictures through the generic model DAO, keyed by product
 * and position. Replacing a gallery deletes before it inserts, and the atomicity is up to the
 * caller's transaction.
 */
#include "registers/ecommerce/imgprodecommerce_dao.h"

#include "model/produto/comum/condicao_produto.h"

TImgprodecommerceDao::TImgprodecommerceDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("IMGPRODECOMMERCE"), {QStringLiteral("CODPROD"), QStringLiteral("POSICAO")})
{
}

QStringList TImgprodecommerceDao::RetornaImagens(const QString& CodProd)
{
    QStringList imagens;
    Selecionar(CondicaoDoProduto(CodProd), QStringLiteral("POSICAO"), [&](const db::TLeitorModelo& l) {
        std::unique_ptr<TImgprodecommerce> linha(l.Novo<TImgprodecommerce>());
        imagens << linha->GetUrlimagem();
        return true;
    });
    return imagens;
}

int TImgprodecommerceDao::ExcluiImagens(const QString& CodProd)
{
    TImgprodecommerce linha;
    return ExcluirModelo(&linha, CondicaoDoProduto(CodProd));
}

void TImgprodecommerceDao::GravaImagens(const QString& CodProd, const QStringList& Imagens)
{
    // The old rows must go first, as the new positions start again at 1 and would repeat their
    // keys. An empty list just leaves the gallery empty.
    ExcluiImagens(CodProd);
    int posicao = 0;
    for (const QString& imagem : Imagens) {
        TImgprodecommerce linha;
        linha.SetCodprod(CodProd);
        linha.SetUrlimagem(imagem);
        linha.SetPosicao(++posicao);
        InserirModelo(&linha);
    }
}
