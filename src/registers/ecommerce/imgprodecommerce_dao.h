#pragma once

#include "core/db/dao_tabela.h"
#include "registers/ecommerce/imgprodecommerce.h"

#include <QString>
#include <QStringList>

class TCustomConnection;

// The store gallery of the products (IMGPRODECOMMERCE), on the caller's
// connection and in its transaction. Database errors reach the caller.
class TImgprodecommerceDao : public db::TDaoModelo<TImgprodecommerce> {
public:
    explicit TImgprodecommerceDao(TCustomConnection* Conexao);

    // The product's pictures by position.
    QStringList RetornaImagens(const QString& CodProd);
    // The product's pictures removed; the rows removed.
    int ExcluiImagens(const QString& CodProd);
    // The product's gallery replaced by Imagens, positions 1, 2, 3 ... in
    // list order.
    void GravaImagens(const QString& CodProd, const QStringList& Imagens);
};
