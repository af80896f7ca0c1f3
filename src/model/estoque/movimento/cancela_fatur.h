#pragma once

#include <QString>

// What the stock rules need of the billing cancellation: reversing the
// stock movements a billed document left. The billing cancellation answers
// it and registers its maker with the derived-product object at start-up
// (TItemBaixarBO::DefinirCancelaFatur).
class ICancelaFatur {
public:
    virtual ~ICancelaFatur() = default;

    // Reverses the MVGERAL movements of the branch with TipoAgente "C" and
    // that movement kind, grade, product, document and agent.
    virtual void PEstornaMvGeral(const QString& CodEmpresa, const QString& TipoMov, const QString& CodGrade,
                                 const QString& CodProd, const QString& Documento, const QString& CodigoAgente) = 0;
};
