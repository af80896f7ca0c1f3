/*
 * Keeps one customer in memory, answers questions about its bad payer registration and block, and
 * clears that registration in the database. Carregar must succeed first: without a customer the
 * queries answer false or an invalid date, and Baixar returns without writing.
 */
#include "finance/history/negativacao_cliente.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"

using namespace Qt::Literals::StringLiterals;

// Both are defined here, where TCliente is a complete type, because the unique_ptr member needs
// that to delete it.
TNegativacaoCliente::TNegativacaoCliente() = default;
TNegativacaoCliente::~TNegativacaoCliente() = default;

bool TNegativacaoCliente::Carregar(const QString& CodCliente)
{
    // The previous customer is dropped before the code is checked, so a failed load cannot leave
    // Baixar working on the wrong one.
    cliente_.reset();
    if (CodCliente.trimmed().isEmpty())
        return false;
    cliente_ = TClienteBO::getInstancia()->RetornaCliente(CodCliente);
    return cliente_ != nullptr;
}

bool TNegativacaoCliente::Negativado() const { return cliente_ && cliente_->GetNegativado() == 1; }

QDateTime TNegativacaoCliente::DataNegativacao() const
{
    return cliente_ ? cliente_->GetDataNegativacao() : QDateTime();
}

QDateTime TNegativacaoCliente::DataBaixaNegativacao() const
{
    return cliente_ ? cliente_->GetDataBaixaNegativacao() : QDateTime();
}

bool TNegativacaoCliente::Bloqueado() const { return cliente_ && cliente_->GetClibloqueado() == u"S"_s; }

bool TNegativacaoCliente::UsuarioPodeBaixar()
{
    const auto usuario =
        TCadusuaDao(TConexao::getInstancia()->GetConexao()).BuscaUsuario(ValoresLogin().UsuarioLogado);
    return usuario && usuario->GetBaixaNegativacaoCliente();
}

void TNegativacaoCliente::Baixar(const QDateTime& DataBaixa, bool Desbloquear)
{
    if (!cliente_)
        return;
    // These copies cover the fields changed below; a further field changed here needs its own copy
    // and its own restore.
    const int negativado = cliente_->GetNegativado();
    const QDateTime baixa = cliente_->GetDataBaixaNegativacao();
    const QString bloqueado = cliente_->GetClibloqueado();
    cliente_->SetNegativado(0);
    cliente_->SetDataBaixaNegativacao(DataBaixa);
    if (Desbloquear)
        cliente_->SetClibloqueado(u"N"_s);
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        conexao->ExecutarEmTransacao([&] { TClienteDao(conexao).AtualizaCliente(*cliente_); });
    } catch (...) {
        // A rollback undoes only the database work, so the object in memory is put back by hand
        // before the same exception goes on to the caller.
        cliente_->SetNegativado(negativado);
        cliente_->SetDataBaixaNegativacao(baixa);
        cliente_->SetClibloqueado(bloqueado);
        throw;
    }
}
