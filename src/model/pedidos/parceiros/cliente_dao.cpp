/*
 * Reads a customer's row, completes it with its complement, cities and states, and writes it back
 * after the complement. RetornaCliente fetches the bare row and hands it to CarregaRelacionados,
 * which asks one helper DAO for each kind of related record. Those helpers are built on first use
 * over the same connection and then kept by the customer DAO. Two smaller queries tell whether
 * credits exist and what a single column holds.
 */
#include "model/pedidos/parceiros/cliente_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "refdata/cidades.h"
#include "refdata/cidades_dao.h"
#include "refdata/estados.h"
#include "refdata/estados_dao.h"

namespace {

// The code travels as a bound parameter, so quotes inside it cannot change the statement. The same
// condition serves CLIENTE and COMPCLIE, and lends its parameter to the CREDITOS query.
TCondicaoSQL doClienteCompclie(const QString& Codcliente)
{
    return TCondicaoSQL(QStringLiteral("CODCLIENTE = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), Codcliente}});
}

}  // namespace

TCompclieDao::TCompclieDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPCLIE"), {QStringLiteral("CODCLIENTE")})
{
}

std::unique_ptr<TCompclie> TCompclieDao::RetornaCompclie(const QString& Codcliente)
{
    std::unique_ptr<TCompclie> compclie = Primeiro(doClienteCompclie(Codcliente));
    // Where COMPCLIE has no CODCIDADENFE there is no code to search by, so no city is looked up.
    if (compclie && Conexao()->ColunasDaTabela(Tabela()).contains(QStringLiteral("CODCIDADENFE")))
        compclie->Cidadenfe = TCidadesDao(Conexao()).Busca(compclie->GetCodcidadenfe());
    return compclie;
}

bool TCompclieDao::AtualizaCompclie(const TCompclie& Compclie)
{
    try {
        AtualizarModelo(&Compclie);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TCompclieDao", e);
    }
    return true;
}

TClienteDao::TClienteDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLIENTE"), {QStringLiteral("CODCLIENTE")})
{
}

// Defined here because the header only forward declares the city and state DAOs, and unique_ptr
// needs their full types to delete them.
TClienteDao::~TClienteDao() = default;

TCompclieDao& TClienteDao::compclie()
{
    if (!compclie_)
        compclie_ = std::make_unique<TCompclieDao>(Conexao());
    return *compclie_;
}

TCidadesDao& TClienteDao::cidades()
{
    if (!cidades_)
        cidades_ = std::make_unique<TCidadesDao>(Conexao());
    return *cidades_;
}

TEstadosDao& TClienteDao::estados()
{
    if (!estados_)
        estados_ = std::make_unique<TEstadosDao>(Conexao());
    return *estados_;
}

std::unique_ptr<TCliente> TClienteDao::RetornaLinhaCliente(const QString& Codcliente)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(doClienteCompclie(Codcliente)); });
}

std::unique_ptr<TCliente> TClienteDao::RetornaCliente(const QString& Codcliente)
{
    std::unique_ptr<TCliente> cliente = RetornaLinhaCliente(Codcliente);
    if (cliente)
        CarregaRelacionados(*cliente);
    return cliente;
}

// The main city and state must be read before the fallbacks, which test them. If the delivery
// state is not found but the main state "MG" is, EstadoEntrega gets a second read of "MG"; if the
// main one is missing too, both stay null and no further query is made.
void TClienteDao::CarregaRelacionados(TCliente& Cliente)
{
    Cliente.SetCompclie(compclie().RetornaCompclie(Cliente.GetCodcliente()));
    Cliente.CidadeCliente = cidades().Busca(Cliente.GetCodcidade());
    Cliente.CidadeEntrega = cidades().Busca(Cliente.GetCodcidadeent());
    Cliente.CidadeCobranca = cidades().Busca(Cliente.GetCodcidadecob());
    Cliente.EstadoCliente = estados().Busca(Cliente.GetEstado());
    Cliente.EstadoEntrega = estados().Busca(Cliente.GetEstadoent());
    Cliente.EstadoCobranca = estados().Busca(Cliente.GetEstadocob());
    // No two members share an object: a fallback is a read of its own.
    if (!Cliente.EstadoEntrega && Cliente.EstadoCliente)
        Cliente.EstadoEntrega = estados().Busca(Cliente.GetEstado());
    if (!Cliente.EstadoCobranca && Cliente.EstadoCliente)
        Cliente.EstadoCobranca = estados().Busca(Cliente.GetEstado());
    if (!Cliente.CidadeEntrega && Cliente.CidadeCliente)
        Cliente.CidadeEntrega = cidades().Busca(Cliente.GetCodcidade());
    if (!Cliente.CidadeCobranca && Cliente.CidadeCliente)
        Cliente.CidadeCobranca = cidades().Busca(Cliente.GetCodcidade());
}

bool TClienteDao::AtualizaCliente(const TCliente& Cliente)
{
    // A customer with no complement, or with one that has no code, skips this write. An exception
    // that leaves it also keeps the customer's own row from being written.
    if (Cliente.GetCompclie() && !Cliente.GetCompclie()->GetCodcliente().isEmpty())
        compclie().AtualizaCompclie(*Cliente.GetCompclie());
    ComoGenerico(db::OperacaoTabela::Atualizar, [&] { AtualizarModelo(&Cliente); });
    return true;
}

bool TClienteDao::PossuiCreditos(const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CREDITOS.DOCUMENTO FROM CREDITOS "
                                           "WHERE CREDITOS.CODCLIENTE = :CODCLIENTE"),
                            doClienteCompclie(Codcliente));
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

QVariant TClienteDao::RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo)
{
    // The column name goes into the statement's text, so only a name the
    // catalogue lists for the table is taken.
    const QString coluna = Campo.trimmed().toUpper();
    // By now " nome " has become "NOME"; the message below shows the text as the caller gave it.
    if (!Conexao()->ColunasDaTabela(Tabela()).contains(coluna))
        throw Exception(QStringLiteral("Coluna inexistente na tabela CLIENTE: ") + Campo);
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        TSQLQuery& q = Consulta(
            ComCondicao(QStringLiteral("SELECT FIRST 1 ") + coluna + QStringLiteral(" FROM CLIENTE"), Condicao), Condicao);
        q.Open();
        // The value is taken before Close. No row and a NULL column both give an invalid QVariant,
        // so the caller cannot tell them apart.
        const QVariant valor = q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
        q.Close();
        return valor;
    });
}
