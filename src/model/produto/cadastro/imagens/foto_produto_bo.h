#pragma once

#include <QByteArray>
#include <QString>

class TSQLConnection;

// The product pictures dialog without its window: a product's picture with
// its description, and its write. A picture of no product is not kept.
// Works on the caller's connection (not owned); database errors reach the
// caller.
class TFotoProdutoBO {
public:
    // What the dialog shows of a code: whether it names a product (or the
    // default picture), the product's description and the stored picture
    // (empty when none).
    struct TFotoProduto {
        bool Encontrado = false;
        QString Descricao;
        QByteArray Foto;
    };

    explicit TFotoProdutoBO(TSQLConnection* Conexao);

    // The code of the picture shown for products without one.
    static QString CodigoImagemPadrao();
    // The code's product and picture; a code that names no product (other
    // than the default picture's) loses the picture it had.
    TFotoProduto Carrega(const QString& CodProd);
    // Replaces the code's picture whole, in one transaction; an empty
    // picture leaves the code without one.
    void Grava(const QString& CodProd, const QByteArray& Foto);

private:
    TSQLConnection* conexao_;
};
