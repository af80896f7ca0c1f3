#pragma once

#include <QString>

class TMotorDigEmNf;

// The prescriptions of a document's items: before billing every product
// sold on prescription (PRODUTODETALHE.CONTROLERECEITUARIO) must have its
// number; the numbers are stored in PEDIDOIRECEITUARIO, one row per
// product of the document. The list lives in the engine (Receituarios).
class TReceituariosDigEmNf {
public:
    explicit TReceituariosDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // Billing may go on: prescriptions are not controlled, the operation is
    // a return, or every prescription product got its number.
    bool FInformaReceituarios();
    // Rewrites the document's prescription rows from the list, in the run
    // of the caller (or one of its own).
    void PGravaReceituarios();
    bool FProdutoControlaReceituario(const QString& CodProd);
    void FDescricaoProduto(const QString& CodProd, QString& Descricao);

private:
    bool controlaReceituario();

    TMotorDigEmNf& m_;
};
