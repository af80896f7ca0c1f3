/*
 * Reads a customer's open receivables from DocuRec for a range of branches and copies each row
 * into a list. The query lives only inside the call and is closed before the list is returned.
 */
#include "core/validacoes/consultas_titulos.h"

#include "core/conexao/query_bde_dbexpress.h"

QList<TTituloAberto> TConsultasTitulos::TitulosAbertosCliente(TCustomConnection* Conexao,
                                                              const QString& CodEmpresaInicial,
                                                              const QString& CodEmpresaFinal,
                                                              const QString& CodCliente)
{
    TQueryBdeDbExpress docuRec(Conexao);
    // Between includes both ends, so giving the same code twice selects one branch. Without an
    // Order By, callers cannot count on an order by due date.
    docuRec.SQL() << QStringLiteral("Select * From DocuRec")
                  << QStringLiteral("Where (CodEmpresa Between :PCodEmpresa1 And :PCodEmpresa2)")
                  << QStringLiteral("And   (CodCliente = :PCodCliente)")
                  << QStringLiteral("And   (Situacao In ('1', '3', '5'))");
    docuRec.ParamByName(QStringLiteral("PCodEmpresa1")).SetAsString(CodEmpresaInicial);
    docuRec.ParamByName(QStringLiteral("PCodEmpresa2")).SetAsString(CodEmpresaFinal);
    // Only this code is cut; the branch codes go in as given.
    docuRec.ParamByName(QStringLiteral("PCodCliente")).SetAsString(CodCliente.left(8));
    docuRec.Open();
    QList<TTituloAberto> titulos;
    // A customer with nothing open gives an empty list, not an error.
    for (; !docuRec.Eof(); docuRec.Next()) {
        TTituloAberto t;
        // The time of day is dropped, leaving a plain date.
        t.Dt_Vencimento = docuRec.FieldByName(QStringLiteral("Dt_Vencimento")).AsDateTime().date();
        t.ValorDocto = docuRec.FieldByName(QStringLiteral("ValorDocto")).AsFloat();
        t.ValorDesc = docuRec.FieldByName(QStringLiteral("ValorDesc")).AsFloat();
        t.ValorPago = docuRec.FieldByName(QStringLiteral("ValorPago")).AsFloat();
        t.ValorDevol = docuRec.FieldByName(QStringLiteral("ValorDevol")).AsFloat();
        t.CodMoeda = docuRec.FieldByName(QStringLiteral("CodMoeda")).AsString();
        titulos << t;
    }
    docuRec.Close();
    return titulos;
}
