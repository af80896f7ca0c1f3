#pragma once

#include "model/produto/selecao/referencias_produto.h"

#include <QList>
#include <QString>

class TSQLConnection;

// What the product register asks about references and barcodes across the
// products, their grades, units and stock rows. Statements run on the
// connection given, in its transaction; failures pass unchanged.
class TConsultasReferenciasProduto {
public:
    explicit TConsultasReferenciasProduto(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Stock rows of the branch whose product has that reference.
    int Contar(const QString& Codempresa, const QString& Referencia);
    // The branch's active products whose reference is like the text, by
    // code, with the location of the branch's stock row (LocalDaFilial) or
    // of the product.
    QList<TLinhaReferencia> Listar(const QString& Codempresa, const QString& Referencia, bool LocalDaFilial);
    // Whether another product than CodProd uses the barcode as its
    // reference or as the barcode of a grade or unit (of the branch only,
    // when one is given).
    bool UsadaPorOutroProduto(const QString& CodProd, const QString& CodBarra, const QString& CodEmpresa);

private:
    TSQLConnection* conexao_;
};
