#pragma once

#include <QList>
#include <QString>

class TSQLConnection;

// The active products of a branch that share one reference, as the list of
// repeated references shows them.
struct TLinhaReferencia {
    QString Codprod, Referencia, Descricao, UnidadeSaida, Marca, Fabricante, RefFabricante, CodLocal;
    double Preco = 0, Estoque = 0;
    int Grade = 0;
};

namespace referenciasProduto {

// Stock rows of the branch whose product has that reference (a product
// with several grades counts once per grade).
int Contar(TSQLConnection* Conexao, const QString& Codempresa, const QString& Referencia);
// The branch's active products whose reference is like the text, by code;
// the location of the branch's stock row when PARACAD says locations are
// kept per branch, else the product's.
QList<TLinhaReferencia> Listar(TSQLConnection* Conexao, const QString& Codempresa, const QString& Referencia);

// Whether another product than CodProd uses the barcode: as its reference,
// as the barcode of one of its grades or of one of its units (of the branch
// only, when one is given). A blank barcode is used by none.
bool UsadaPorOutroProduto(TSQLConnection* Conexao, const QString& CodProd, const QString& CodBarra,
                          const QString& CodEmpresa);
}  // namespace referenciasProduto
