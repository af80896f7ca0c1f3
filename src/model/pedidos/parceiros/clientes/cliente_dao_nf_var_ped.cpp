// The reads of the customers and their complements that the several-orders
// billing makes.

#include "model/pedidos/parceiros/clientes/cliente_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Answers nothing only when the customer has no COMPCLIE row. A row whose four columns are blank
// still gives an address, so a caller that needs a usable one must look at the fields too.
std::optional<TCompclieDao::TEnderecoNFe> TCompclieDao::EnderecoNFe(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT BAIRRONFE, ESTADONFE, CODCIDADENFE, CEPNFE FROM COMPCLIE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    const auto campo = [&q](const char* Nome) { return q.FieldByName(QLatin1String(Nome)).AsString(); };
    // The values fill the structure by position and are all texts, so a changed order would still
    // compile and put, say, the state in the district.
    return TEnderecoNFe{campo("BAIRRONFE"), campo("ESTADONFE"), campo("CODCIDADENFE"), campo("CEPNFE")};
}

TClienteDao::TDadosPagamento TClienteDao::DadosPagamento(const QString& Codcliente)
{
    TDadosPagamento d;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO, TIPOCLIENTE, PESSOA_FJ FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    // With no such customer the structure goes back as constructed, and the caller gets no other
    // sign of it.
    if (!q.Eof()) {
        d.Estado = q.FieldByName(QStringLiteral("ESTADO")).AsString().trimmed();
        d.TipoCliente = q.FieldByName(QStringLiteral("TIPOCLIENTE")).AsString().trimmed();
        d.PessoaFJ = q.FieldByName(QStringLiteral("PESSOA_FJ")).AsString().trimmed();
    }
    return d;
}

std::pair<double, double> TClienteDao::CreditoDisponivel(const QString& CodEmpresa, const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    // Both values are copied out before the query closes. A procedure that gives no row counts as
    // no limit and no credit: {0, 0}.
    const double limite = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PLIMITE")).AsFloat();
    const double credito = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PCREDITO")).AsFloat();
    q.Close();
    return {limite, credito};
}
