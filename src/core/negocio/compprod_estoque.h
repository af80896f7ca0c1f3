#pragma once

// What the stock routines and a new branch need of the products' rows per
// branch and grade (COMPPROD): the grade's stock and its mirror digest, and a
// new branch's rows. That table is read and written by its DAO among the
// product models, above this layer, which registers it at start-up; without
// one registered, Exigido raises "Rotina não implementada!". On the
// connection given (not owned), in its transaction; database errors reach the
// caller.

#include "core/funcoes/registro.h"

#include <QString>

class TCustomConnection;

class ICompprodEstoque {
public:
    virtual ~ICompprodEstoque() = default;

    // ESTOQUE of the grade; 0 without a row.
    virtual double Estoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                           const QString& CodEmpresa) = 0;
    // Writes ESPELHOESTOQUE of the grade.
    virtual void GravaEspelho(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                              const QString& CodEmpresa, const QString& Digest) = 0;
    // A row of grade "0000" at the branch for every product that has none.
    virtual void CriaComplementosFilial(TCustomConnection* Conexao, const QString& CodEmpresa) = 0;

    static ICompprodEstoque& Exigido() { return Registro<ICompprodEstoque>::exigido(); }
};
