/*
 * Keeps product pictures by replacing rows rather than updating them, and looks up the product's
 * description in PRODUTO.
 */
#include "model/produto/cadastro/imagens/prodimg_dao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/produto/comum/condicao_produto.h"

const QString TProdimgDao::CodigoImagemPadrao = QStringLiteral("ZZZZZZ");


TProdimgDao::TProdimgDao(TSQLConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODIMG"), {QStringLiteral("CODPROD")})
{
}

std::optional<QByteArray> TProdimgDao::RetornaFoto(const QString& CodProd)
{
    const auto linha = Primeiro(CondicaoDoProduto(CodProd));
    if (!linha)
        return std::nullopt;
    // A row whose picture is empty still gives a value here; only a missing row gives nullopt.
    return linha->GetFoto();
}

void TProdimgDao::GravaFoto(const QString& CodProd, const QByteArray& Foto)
{
    Conexao()->ExecutarEmTransacao([&] {
        TProdimg linha;
        linha.SetCodprod(CodProd);
        // Deleting first makes the same code serve a new and an existing picture, and leaves no
        // row when Foto is empty. Both steps need the one transaction, or a failed insert would
        // lose the old picture.
        ExcluirModelo(&linha);
        if (!Foto.isEmpty()) {
            linha.SetFoto(Foto);
            InserirModelo(&linha);
        }
    });
}

void TProdimgDao::ExcluiFoto(const QString& CodProd)
{
    TProdimg linha;
    linha.SetCodprod(CodProd);
    ExcluirModelo(&linha);
}

std::optional<QString> TProdimgDao::DescricaoProduto(const QString& CodProd)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :CODPROD"),
                            CondicaoDoProduto(CodProd));
    q.Open();
    std::optional<QString> descricao;
    // A product with an empty description still gives a value, so callers can tell it from a
    // product that does not exist.
    if (!q.IsEmpty())
        descricao = q.Fields(0).AsString();
    q.Close();
    return descricao;
}
