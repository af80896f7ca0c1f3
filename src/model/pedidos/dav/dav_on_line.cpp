/*
 * Saves every item of a document when it is entered and leaves the closing steps to Gravar.
 * ProcessarItem gives ProcessaItemOnLine two callbacks, one that writes and one that logs a
 * failure, while Gravar insists on an item already written before it opens its own transaction.
 */
#include "model/pedidos/dav/dav_on_line.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"

TDavOnLine::TDavOnLine(TSQLConnection* Conexao) : TDav(Conexao) {}

TDavOnLine::~TDavOnLine() = default;

void TDavOnLine::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    ProcessaItemOnLine(
        Venda, Item,
        [&] {
            // The on-line DAV records every change of an item at once.
            bool cancelou = false;
            // GravaItem reports a cancellation through the reference. The flag starts false for
            // each item, so the renumbering runs only for the item that was itself cancelled, and
            // before the D2 record is written.
            GravaItem(Venda, Item, true, cancelou);
            if (cancelou)
                vendaBO_->AjustaSequencialItens(Venda);
            vendaBO_->GravaRegistroD2(Venda);
        },
        [&](const QString& mensagem) {
            RegistraLog(QStringLiteral("PEDIDOI"),
                        QStringLiteral("Exceção no Item %1, produto %2. Mensagem: ")
                                .arg(Item->GetIdItem())
                                .arg(TProduto::CodprodDe(Item->GetProduto().get()))
                            + mensagem,
                        3);
        });
}

void TDavOnLine::Gravar(TVenda& Venda)
{
    ExigeItemGravado(Venda);
    MontaChaveLog(Venda);
    RegistraLog(QStringLiteral("PEDIDOC"),
                QStringLiteral("Iniciando gravação/atualização do pedido") + Venda.GetCodpedido(), 0);
    ExecutaEmTransacao(
        Venda,
        [&] {
            // Both flags are false here, where the pre-sale passes its expedition setting and
            // true.
            GravaFechamento(Venda, false, false);
            vendaBO_->GravaRegistroD2(Venda);
            GravaDescontoAtacado(Venda);
            vendaBO_->AtualizaCabecalho(Venda);
            // The session's user is dereferenced without a test, so someone must be logged on when
            // the document is completed.
            const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario();
            vendaBO_->GravaLogPedidoEntrega(&Venda, usuario);
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Pedido já gravado anteriormente, atualizando-o.") + usuario, 0);
        },
        [&](const QString&) {
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Exceção na gravação/atualização do pedido ") + Venda.GetCodpedido(), 0);
        });
}
