#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/imagens/prodimg.h"

#include <QByteArray>
#include <QString>
#include <optional>

class TSQLConnection;

// The products' pictures (PRODIMG), one row per code at most, on the
// caller's connection (not owned). Database errors reach the caller.
class TProdimgDao : public db::TDaoModelo<TProdimg> {
public:
    // The code of the picture shown for products without one.
    static const QString CodigoImagemPadrao;

    explicit TProdimgDao(TSQLConnection* Conexao);

    // The stored picture's bytes; nothing when the code has no row.
    std::optional<QByteArray> RetornaFoto(const QString& CodProd);
    // Replaces the code's picture whole; an empty picture leaves the code
    // without a row. One transaction: a failure keeps the picture there was.
    void GravaFoto(const QString& CodProd, const QByteArray& Foto);
    void ExcluiFoto(const QString& CodProd);
    // The product's description (PRODUTO.DESCRICAO); nothing when there is
    // no such product.
    std::optional<QString> DescricaoProduto(const QString& CodProd);
};
