// In the test programs below the product models, the stock routines and the
// branch register reach the products' rows per branch through this stand-in,
// which reads and writes them as the models' DAO does.
#include "core/conexao/query_bde_dbexpress.h"
#include "core/negocio/compprod_estoque.h"

namespace {

// Each method runs one statement in its own query over the caller's connection, so the object
// holds no state between calls. No transaction is started or committed here; that stays with the
// caller.
class TCompprodEstoqueTeste : public ICompprodEstoque {
public:
    double Estoque(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                   const QString& CodEmpresa) override
    {
        TQueryBdeDbExpress q(Conexao);
        q.SQL() << QStringLiteral("SELECT ESTOQUE FROM COMPPROD WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                  "AND CODEMPRESA = :CODEMPRESA");
        chave(q, CodProd, CodGrade, CodEmpresa);
        q.Open();
        // A product with no row for that grade and branch counts as zero stock, not as an error.
        return q.Eof() ? 0.0 : q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
    }
    void GravaEspelho(TCustomConnection* Conexao, const QString& CodProd, const QString& CodGrade,
                      const QString& CodEmpresa, const QString& Digest) override
    {
        TQueryBdeDbExpress q(Conexao);
        // Only an existing row is changed; when the key matches none, nothing is inserted.
        q.SQL() << QStringLiteral("UPDATE COMPPROD SET ESPELHOESTOQUE = :ESPELHO WHERE CODPROD = :CODPROD "
                                  "AND CODGRADE = :CODGRADE AND CODEMPRESA = :CODEMPRESA");
        q.ParamByName(QStringLiteral("ESPELHO")).SetAsString(Digest);
        chave(q, CodProd, CodGrade, CodEmpresa);
        q.ExecSQL();
    }
    void CriaComplementosFilial(TCustomConnection* Conexao, const QString& CodEmpresa) override
    {
        TQueryBdeDbExpress q(Conexao);
        // A product with any row in the branch, whatever its grade, is left out, so a second run
        // adds nothing for it. The others get one row of grade '0000'.
        q.SQL() << QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE) "
                                  "SELECT CODPROD, CAST(:CODEMPRESA AS VARCHAR(2)), '0000' FROM PRODUTO "
                                  "WHERE CODPROD NOT IN (SELECT CODPROD FROM COMPPROD WHERE CODEMPRESA = :CODEMPRESA)");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
        q.ExecSQL();
    }

private:
    // The statement must name all three parameters, and this must run before the query is opened
    // or executed.
    static void chave(TQueryBdeDbExpress& q, const QString& CodProd, const QString& CodGrade,
                      const QString& CodEmpresa)
    {
        q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    }
};

// Defined before registrado, since objects in one source file are initialised in order and the
// registry takes this address.
TCompprodEstoqueTeste estoqueTeste;
const bool registrado = [] {
    Registro<ICompprodEstoque>::registrar(&estoqueTeste);
    return true;
}();

}  // namespace
