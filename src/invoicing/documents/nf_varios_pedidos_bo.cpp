/*
 * Holds and releases orders for users through rows in a table whose unique key settles who came
 * first. RegistraPedidoSelecionado tries the insert and, on a duplicate key, asks
 * PedidoSelecionadoOutroUsuario who holds the row. The writes run under transaction 1 of the
 * shared connection, with a rollback on failure. An adapter class offers the same calls through
 * IPedidosSelecionados, where a refusal becomes an exception, and registrarPedidosSelecionados
 * publishes it.
 */
#include "invoicing/documents/nf_varios_pedidos_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "invoicing/documents/pedidos_selecionados.h"
#include "invoicing/documents/pedidosselnfvarped_dao.h"

namespace nfvarped_selecao {

QString textoEmUso(const QString& Codpedido, const QString& Usuario)
{
    return QStringLiteral("O pedido ") + Codpedido + QStringLiteral(" já foi importado pelo usuário ") + Usuario +
           QLatin1Char('.');
}

// Either of the two codes marks a duplicate. An exception that is not a database error gives
// false, so the caller passes it on as a real failure.
bool chaveDuplicada(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::EDatabaseError*>(&e);
    return d && (d->TemGds(db::gds::unique_key_violation) || d->TemGds(db::gds::no_dup));
}

// The lock as the entry form asks it: an order that another user took
// first is a failure there, with the text of the refusal.
class PedidosSelecionados : public IPedidosSelecionados {
public:
    void LimpaPedidosSelecionados(const QString& Usuario) override
    {
        TNFVariosPedidosBO::getInstancia()->LimpaPedidosSelecionados(Usuario);
    }
    bool PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString& CodEmpresa, const QString& TipoPedido,
                                       const QString& CodPedido) override
    {
        return TNFVariosPedidosBO::getInstancia()->PedidoSelecionadoOutroUsuario(Usuario, CodEmpresa, TipoPedido,
                                                                                CodPedido);
    }
    void RegistraPedidoSelecionado(const QString& Usuario, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido) override
    {
        // The refusal text is filled in by the callback, which runs before false is returned, so
        // the exception has its message ready.
        QString recusa;
        if (!TNFVariosPedidosBO::getInstancia()->RegistraPedidoSelecionado(
                Usuario, CodEmpresa, TipoPedido, CodPedido, [&](const QString& t) { recusa = t; }))
            throw Exception(recusa);
    }
};

}  // namespace nfvarped_selecao

TNFVariosPedidosBO* TNFVariosPedidosBO::getInstancia()
{
    static TNFVariosPedidosBO instancia;
    return &instancia;
}

bool TNFVariosPedidosBO::LimpaPedidosSelecionados(const QString& Usuario)
{
    TConexao* conexao = TConexao::getInstancia();
    try {
        TPedidosselnfvarpedDao dao(conexao->GetConexao());
        conexao->IniciarTransacao(1);
        const bool feito = dao.Exclui(Usuario, relogio::hoje());
        conexao->ConfirmarTransacao(1);
        return feito;
    } catch (const std::exception& e) {
        // A rollback that fails too is swallowed, so the caller gets the first error, the one that
        // explains the failure.
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        // Wraps the cause in a readable text and passes on the exception itself, so the new error
        // is raised from the original one.
        db::RelancarComMensagem(QStringLiteral("Falha ao limpar pedidos selecionado. \r") + MensagemDe(e), e);
    }
}

bool TNFVariosPedidosBO::PedidoSelecionadoOutroUsuario(const QString& Usuario, const QString& Codempresa,
                                                       const QString& Tipopedido, const QString& Codpedido,
                                                       const std::function<void(const QString&)>& AoRecusar)
{
    std::unique_ptr<TPedidosselnfvarped> registro;
    try {
        registro = TPedidosselnfvarpedDao(TConexao::getInstancia()->GetConexao())
                       .Busca(Codempresa, Tipopedido, Codpedido);
    } catch (const std::exception& e) {
        // This call has to throw: if it returned, registro would be null and the order would pass
        // as free.
        db::RelancarComMensagem(QStringLiteral("Falha ao validar pedido já selecionado. \r") + MensagemDe(e), e);
    }
    // No row means the order is free, and a row of the same user is no obstacle. The names are
    // compared exactly, so "ANA" and "Ana" are two users.
    if (!registro || registro->GetUsuario() == Usuario)
        return false;
    if (AoRecusar)
        AoRecusar(nfvarped_selecao::textoEmUso(Codpedido, registro->GetUsuario()));
    return true;
}

bool TNFVariosPedidosBO::RegistraPedidoSelecionado(const QString& Usuario, const QString& Codempresa,
                                                   const QString& Tipopedido, const QString& Codpedido,
                                                   const std::function<void(const QString&)>& AoRecusar)
{
    TConexao* conexao = TConexao::getInstancia();
    TPedidosselnfvarped registro;
    registro.SetCodempresa(Codempresa);
    registro.SetTipopedido(Tipopedido);
    registro.SetCodpedido(Codpedido);
    registro.SetDataselecao(relogio::agora());
    registro.SetUsuario(Usuario);
    bool duplicado = false;
    try {
        TPedidosselnfvarpedDao dao(conexao->GetConexao());
        conexao->IniciarTransacao(1);
        // The inner try separates a taken order, which is a normal answer, from other failures,
        // which go to the outer handler and its rollback.
        try {
            dao.Insere(registro);
        } catch (const std::exception& e) {
            // The order is held already: by this user it stays so, by
            // another one it is refused below. A failed statement leaves
            // the transaction as it was.
            if (!nfvarped_selecao::chaveDuplicada(e))
                throw;
            duplicado = true;
        }
        // Reached after a duplicate as well, so the transaction begun above is closed before the
        // holder is looked up.
        conexao->ConfirmarTransacao(1);
    } catch (const std::exception& e) {
        try {
            conexao->CancelarTransacao(1);
        } catch (const std::exception&) {
        }
        db::RelancarComMensagem(QStringLiteral("Falha ao registrar pedido selecionado. \r") + MensagemDe(e), e);
    }
    if (!duplicado)
        return true;
    // The duplicate key does not tell whose row it is, so the row is read: held by Usuario gives
    // true, held by another gives false after AoRecusar has been told the holder.
    return !PedidoSelecionadoOutroUsuario(Usuario, Codempresa, Tipopedido, Codpedido, AoRecusar);
}

void registrarPedidosSelecionados()
{
    // The registry receives the address, so the object is static and outlives this call.
    static nfvarped_selecao::PedidosSelecionados selecao;
    Registro<IPedidosSelecionados>::registrar(&selecao);
}
