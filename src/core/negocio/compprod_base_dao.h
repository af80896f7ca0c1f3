#pragma once

// The products' rows per branch and grade (COMPPROD) as the layers below
// the models read and write them: the stock routines' stock and mirror
// digest, and a new branch's rows; the model's COMPPROD DAO lives above
// them. On the connection given (not owned), in its transaction; database
// errors reach the caller.

#include <QString>

class TCustomConnection;

class TCompprodBaseDao {
public:
    explicit TCompprodBaseDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // ESTOQUE of the grade; 0 without a row.
    double Estoque(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa);
    // Writes ESPELHOESTOQUE of the grade.
    void GravaEspelho(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa,
                      const QString& Digest);
    // A row of grade "0000" at the branch for every product that has none.
    void CriaComplementosFilial(const QString& CodEmpresa);

private:
    TCustomConnection* conexao_;
};
