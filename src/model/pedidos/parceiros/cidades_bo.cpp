/*
 * Gives callers one shared entry to the city reads: each read builds a short-lived TCidadesDao on
 * the current connection and hands its result over to the caller.
 */
#include "model/pedidos/parceiros/cidades_bo.h"

#include "core/conexao/conexao.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"

namespace {
std::unique_ptr<TCidadesBO> g_cidadesBO;
}  // namespace

TCidadesBO* TCidadesBO::getInstancia()
{
    if (!g_cidadesBO)
        g_cidadesBO.reset(new TCidadesBO());
    return g_cidadesBO.get();
}

void TCidadesBO::destruirInstancia()
{
    // Pointers taken from getInstancia are invalid after this; the next call to it builds a new
    // object.
    g_cidadesBO.reset();
}

TSQLConnection* TCidadesBO::conexao()
{
    // Asked anew for each read, so no connection is kept here between calls.
    return TConexao::getInstancia()->GetConexao();
}

std::unique_ptr<TColCidades> TCidadesBO::RetornaCidadesEstado(const QString& Estado)
{
    return TCidadesDao(conexao()).ListaPorEstado(Estado, false);
}

std::unique_ptr<TColCidades> TCidadesBO::RetornaCidades()
{
    return TCidadesDao(conexao()).ListaTodas();
}

std::unique_ptr<TCidades> TCidadesBO::RetornaCidade(const QString& Codcidade)
{
    return TCidadesDao(conexao()).Busca(Codcidade);
}

QString TCidadesBO::RetornaCidadeEstado(const QString& Codcidade, const QString& Separador)
{
    const std::unique_ptr<TCidades> cidade = RetornaCidade(Codcidade);
    if (!cidade)
        return {};
    // "Recife" and "PE" with the separator "/" give "Recife/PE"; an unknown code has already
    // returned an empty string.
    return cidade->GetCidade() + Separador + cidade->GetEstado();
}
