/*
 * Answers questions about a customer's receivables by handing them to the shared queries object.
 * The movements are the one answer kept here: each call reopens the same query, so a new call
 * replaces the rows that the caller was reading through MoviRec.
 */
#include "registers/customers/recebiveis_cliente.h"

#include "core/db/sql_query.h"

TRecebiveisCliente::TRecebiveisCliente(TCustomConnection* Conexao)
    : consultas_(Conexao), moviRec_(std::make_unique<TSQLQuery>(Conexao))
{
}

// Defined here because the header only declares TSQLQuery, and the unique_ptr needs the complete
// type to delete it.
TRecebiveisCliente::~TRecebiveisCliente() = default;

bool TRecebiveisCliente::FMontaSqlMoviRec(const QString& TipoDocto, const QString& CodDocto, const QString& CodCliente,
                                          const QString& TipoMov, const QString& Ordem)
{
    consultas_.AbreMovimentosReceber(*moviRec_, TipoDocto, CodDocto, CodCliente, TipoMov, Ordem);
    return !moviRec_->IsEmpty();
}

QList<TAtrasoCliente> TRecebiveisCliente::PMontaSQLMaiorAtraso(const QString& CodEmpresa, const QString& CodCliente)
{
    return consultas_.MaiorAtraso(CodEmpresa, CodCliente);
}

QList<TDocumentoAtraso> TRecebiveisCliente::PMontaSQLDocAtraso(const QString& CodEmpresa, const QString& CodCliente,
                                                                double Dias)
{
    return consultas_.DocumentosEmAtraso(CodEmpresa, CodCliente, Dias);
}
