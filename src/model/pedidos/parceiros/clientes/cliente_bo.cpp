/*
 * Answers questions about customers and changes their blocked and active marks, opening a DAO on
 * the shared connection for each call. Changes follow one path: read the whole customer, set one
 * field, write it back through AtualizaCliente, which also rewrites the complement. The unblocking
 * after a settlement and the lock on the CNPJ/CPF both depend on system parameters.
 */
#include "model/pedidos/parceiros/clientes/cliente_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "model/pagamentos/titulos/movirec.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/servicos/os_oscabecalho_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/financeiro/pararec.h"

namespace {

// Created by the first getInstancia and freed by destruirInstancia; a later getInstancia builds a
// new object, so callers should not keep the pointer across that. Nothing here locks the creation.
std::unique_ptr<TClienteBO> g_clienteBO;

// Coluna is pasted into the statement's text and must come from the code, not from user input; the
// customer's code is bound as a parameter.
TCondicaoSQL doCodcliente(const QString& Coluna, const QString& Codcliente)
{
    return TCondicaoSQL(Coluna + QStringLiteral(" = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), Codcliente}});
}

QString aspas(const QString& Texto)
{
    return QLatin1Char('"') + Texto + QLatin1Char('"');
}

}  // namespace

TClienteBO* TClienteBO::getInstancia()
{
    if (!g_clienteBO)
        g_clienteBO.reset(new TClienteBO());
    return g_clienteBO.get();
}

void TClienteBO::destruirInstancia()
{
    g_clienteBO.reset();
}

TSQLConnection* TClienteBO::conexao()
{
    return TConexao::getInstancia()->GetConexao();
}

std::unique_ptr<TCliente> TClienteBO::RetornaCliente(const QString& Codcliente)
{
    return TClienteDao(conexao()).RetornaCliente(Codcliente);
}

void TClienteBO::RetornaCampo(const QString& Codcliente, const QString& Campo, QVariant& Valor)
{
    RetornaCampo(doCodcliente(QStringLiteral("CODCLIENTE"), Codcliente), Campo, Valor);
}

void TClienteBO::RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo, QVariant& Valor)
{
    Valor = TClienteDao(conexao()).RetornaCampo(Condicao, Campo);
    // Callers get a text even when the column is numeric and NULL.
    if (Valor.isNull())
        Valor = QString();
}

bool TClienteBO::ClienteInativo(const QString& Codcliente)
{
    const auto cliente = TClienteDao(conexao()).RetornaCliente(Codcliente);
    // An exact "N" is needed: an unknown customer, or one whose ATIVO is empty, is not reported as
    // inactive.
    return cliente && cliente->GetAtivo() == QLatin1String("N");
}

bool TClienteBO::LiberaClienteLiquidacao(const QString& Codcliente, const QString& FilialOrigem, bool Silencioso)
{
    TClienteDao dao(conexao());
    auto cliente = dao.RetornaCliente(Codcliente);
    if (!cliente)
        return false;
    const int modo = TParametrosBO::getInstancia()->RetornaPararec()->GetLiberaClienteLiquidacao();
    // A parameter of 0 or less turns the unblocking off, and a customer not marked "S" has nothing
    // to unblock.
    if (cliente->GetCodcliente().isEmpty() || cliente->GetClibloqueado() != QLatin1String("S") || modo <= 0)
        return false;
    cliente->SetClibloqueado(QStringLiteral("N"));
    // The silent path does save the unblocking; its false means that the user was not told, not
    // that nothing changed.
    if (Silencioso) {
        dao.AtualizaCliente(*cliente);
        return false;
    }
    const QString origem = FilialOrigem.isEmpty()
                               ? QString()
                               : QStringLiteral("que tiveram sua origem na filial ") + aspas(FilialOrigem) +
                                     QLatin1Char(' ');
    const QString quem = aspas(cliente->GetCodcliente() + QStringLiteral(" - ") + cliente->GetNome());
    if (modo == 1) {
        // Refusing leaves the database as it was, because the "N" set above exists just in this
        // local object.
        if (!TMessageUtil::Confirmar(QStringLiteral("Todos os documentos em atraso do cliente ") + quem +
                                     QStringLiteral(", \r") + origem +
                                     QString::fromUtf8("foram liquidados. Deseja desbloquear o cliente?")))
            return false;
        dao.AtualizaCliente(*cliente);
        return true;
    }
    if (modo == 2) {
        dao.AtualizaCliente(*cliente);
        TMessageUtil::MostrarInformacao(QStringLiteral("O cliente ") + quem + QStringLiteral(" foi desbloqueado, \r") +
                                        QStringLiteral("pois todos os documentos em atraso ") + origem +
                                        QStringLiteral("foram liquidados."));
    }
    return true;
}

void TClienteBO::InativaCliente(const QString& Codcliente)
{
    TClienteDao dao(conexao());
    auto cliente = dao.RetornaCliente(Codcliente);
    if (!cliente)
        return;
    cliente->SetAtivo(QStringLiteral("N"));
    dao.AtualizaCliente(*cliente);
}

bool TClienteBO::PossuiCreditos(const QString& Codcliente)
{
    return TClienteDao(conexao()).PossuiCreditos(Codcliente);
}

// The checks run one after another and stop at the first hit: credits, receivable movements,
// orders, then service orders. The parameter is tested first, so no such query runs while it is
// off.
bool TClienteBO::BloqueiaAlteracaoCNPJCPF(const QString& Codcliente)
{
    const QString codigo = Codcliente.trimmed();
    if (codigo.isEmpty() || !TParametrosBO::getInstancia()->RetornaParacad()->GetBloqueiaAlteracaoCNPJCPFCliente())
        return false;
    if (TClienteDao(conexao()).PossuiCreditos(codigo))
        return true;
    if (TMovirecDao(conexao()).RetornarPrimeiro(doCodcliente(QStringLiteral("CODCLIENTE"), codigo)))
        return true;
    TCondicaoSQL pedidos = doCodcliente(QStringLiteral("CODCLIENTE"), codigo);
    // A NULL FATURADO is read as 'N' and so still counts as an order; without COALESCE the
    // comparison with NULL would drop that row.
    pedidos.Texto += QStringLiteral(" AND COALESCE(FATURADO, 'N') <> 'X'");
    if (TPedidocDaoImpl(conexao()).RetornaPedidoPorFiltro(pedidos, false, false))
        return true;
    TCondicaoSQL ordens = doCodcliente(QStringLiteral("CODCLIENTE"), codigo);
    // A NULL STATUSOS is compared as 0 instead of being dropped from the result.
    ordens.Texto += QStringLiteral(" AND COALESCE(STATUSOS, 0) <> ") + QString::number(TOs_oscabecalho::StatusEncerrada);
    return TOs_oscabecalhoDAO(conexao()).RetornaOS(ordens) != nullptr;
}

bool TClienteBO::ClienteDesativado(const QString& Codcliente) { return ClienteInativo(Codcliente); }
