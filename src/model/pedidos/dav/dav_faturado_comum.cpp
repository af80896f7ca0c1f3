/*
 * Works out where an item's stock lives and reserves, renews or releases it there, prepares lot
 * rows for a reservation, and fills header and order-row fields from the session, the payments and
 * the parameters. TReservasItem tests for a base product first, then for a product the stock is
 * taken from, and falls back to the item's own stock. The header functions change the sale only in
 * memory, except AtualizarClienteDaReserva, which also has the reservation updated, so callers run
 * them before they write the header.
 */
#include "model/pedidos/dav/dav_faturado_comum.h"

#include "access/sessao/sessao.h"
#include "access/usuarios/usuario_bo.h"
#include "core/db/sql_connection.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_controller.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

namespace vendaBO {
QString Filial(const TPedidoc& Pedidoc);
QString Cliente(const TPedidoc& Pedidoc);
}  // namespace vendaBO

namespace davFaturado {

bool EhServico(const TItem& Item)
{
    // The type is trimmed before the comparison, so a padded "S " still counts as a service. An
    // item without a product is not one.
    return Item.GetProduto() && Item.GetProduto()->GetTipoprod().trimmed() == QLatin1String("S");
}

std::shared_ptr<TProduto> ProdutoBaixa(TSQLConnection* Conexao, const TItem& Item)
{
    // A null result, from this test or from the lookup below, sends the callers to their last
    // branch, the item's own stock.
    if (!TItemBaixarBO::getInstancia()->TemProdutoBaixa(Item))
        return nullptr;
    return std::shared_ptr<TProduto>(
        TProdutoDaoImpl(Conexao).RetornaProduto(Item.GetProduto()->GetCodprodbaixa(), {}, false, true));
}

bool EhProdutoBase(const TItem& Item)
{
    return Item.GetProduto() && TItemBaixarBO::getInstancia()->ExisteProdutoBase(Item.GetProduto()->GetCodprod());
}

void TReservasItem::Reservar(TItem& Item, bool Grade, bool Componentes)
{
    // With Componentes false even a base product skips this branch and is reserved through the
    // product it takes stock from, or as itself.
    if (Componentes && EhProdutoBase(Item)) {
        TItemBaixarBO::getInstancia()->ReservarComponentes(Item);
    } else if (std::shared_ptr<TProduto> baixa = ProdutoBaixa(conexao_, Item)) {
        estoque_.ReservarProdutoBase(&Item, false, std::move(baixa), Grade, false);
    } else {
        estoque_.ReservarItem(Item, false, Grade, false);
    }
}

// Keeps the branch order of Reservar but has no Componentes switch: a base product goes to
// RefazerReservaItem whatever Grade says.
void TReservasItem::ReservarNovamente(TItem& Item, bool Grade)
{
    if (EhProdutoBase(Item)) {
        TItemBaixarBO::getInstancia()->RefazerReservaItem(Item);
    } else if (std::shared_ptr<TProduto> baixa = ProdutoBaixa(conexao_, Item)) {
        estoque_.ReservarProdutoBase(&Item, true, std::move(baixa), Grade, false);
    } else {
        estoque_.ReservarItem(Item, true, Grade, false);
    }
}

void TReservasItem::Excluir(TItem& Item)
{
    // The branch is worked out again from the product, not remembered from the reservation, so the
    // product must still be the one that was reserved.
    if (EhProdutoBase(Item)) {
        TItemBaixarBO::getInstancia()->ExcluirReservaItem(Item);
    } else if (std::shared_ptr<TProduto> baixa = ProdutoBaixa(conexao_, Item)) {
        estoque_.ExcluirReservaProdutoBase(&Item, std::move(baixa));
    } else {
        estoque_.ExcluirReservaItem(Item, false, false, false);
    }
}

void BaixasDaVenda(TVenda& Venda)
{
    if (!Venda.vItens)
        return;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
        if (item->GetStatus() != tsCancelado)
            TItemBaixarBO::getInstancia()->ReservarComponentes(*item);
}

void AplicarComissaoEscalonada(const TVenda& Venda, TItem& Item, TPedidoi& Pedidoi)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Leaving here, or at the operation test below, keeps the commission that the row already had
    // from its conversion.
    if (!parafat || parafat->GetTipo_Comissao_Escalonada() != tcePorDescontoConcedido)
        return;
    const TCdoperc* operacao = Venda.vCabecalho ? Venda.vCabecalho->GetCdoperc().get() : nullptr;
    if (!operacao || operacao->GetComissao().trimmed() != QLatin1String("S"))
        return;
    Pedidoi.SetComissaoperc(TComissaoEscalonadaController::getInstancia()->RetornaComissaoItem(Item));
}

void AssumirUsuarioETurno(TVenda& Venda)
{
    TPedidoc& cab = *Venda.vCabecalho;
    TSessao* sessao = TSessao::getInstancia();
    const QString usuario = sessao->NomeUsuario().trimmed();
    cab.SetUsuario(usuario);
    QString turno;
    // The shift comes back through turno. If the call leaves it untouched, the empty text replaces
    // the shift the header had.
    TUsuarioBO::RetornaTurnoAberturaCaixa(vendaBO::Filial(cab), usuario, 0, sessao->RetornaDataMovimento(), turno);
    cab.SetCodTurno(turno);
}

void AplicarCreditos(TVenda& Venda)
{
    // Without credits in use the header's DESCCREDITO stays as it was; it is not set to zero.
    if (!Venda.vPagamentos || Venda.vPagamentos->CreditosUtilizados().Count() == 0)
        return;
    Venda.vCabecalho->SetDesccredito(TColDavpv_credito::TotalReservado(&Venda.vPagamentos->CreditosUtilizados()));
}

void AtualizarClienteDaReserva(TVendaBO& VendaBO, TVenda& Venda)
{
    if (!Venda.vReservasC)
        return;
    const QString cliente = vendaBO::Cliente(*Venda.vCabecalho);
    const std::shared_ptr<TCliente>& atual = Venda.vReservasC->GetCliente();
    // The same customer code means nothing to write, so AtualizaReserva runs only on a real
    // change. A missing customer counts as a change.
    if (atual && atual->GetCodcliente() == cliente)
        return;
    // A new object that carries only the code replaces the old one, so a customer object shared
    // with other holders is not altered.
    auto novo = std::make_shared<TCliente>();
    novo->SetCodcliente(cliente);
    Venda.vReservasC->SetCliente(std::move(novo));
    VendaBO.AtualizaReserva(Venda);
}

}  // namespace davFaturado

namespace davLotes {

bool Preparar(TItem& Item, TPreparo Preparo, const QString& Codpedido)
{
    // The cast gives null both for an item without a variation and for one of another kind, such
    // as serials; either way the item stays as it is.
    const auto variacao = std::dynamic_pointer_cast<TVariacaoLotes>(Item.GetEstoqueVariacao());
    if (!variacao)
        return false;
    auto lista = std::make_shared<TColLotemovbaixa>();
    for (const std::shared_ptr<TLotemovbaixa>& origem : variacao->GetLotes()->Itens()) {
        // Each row is copied before it is changed, so the list the item came with keeps its
        // quantities.
        auto linha = std::make_shared<TLotemovbaixa>(*origem);
        switch (Preparo) {
        case TPreparo::SoPrevisto:
            linha->SetQuantreservada(0);
            break;
        case TPreparo::Reservado:
            linha->SetDocumento(Codpedido);
            linha->SetId_item(Item.GetIdItem());
            linha->SetQuantreservada(linha->GetQuantPrevista());
            linha->SetQuantPrevista(0);
            break;
        case TPreparo::Alterado:
            linha->SetDocumento(Codpedido);
            linha->SetId_item(Item.GetIdItem());
            // Quantities under 0.0001 count as zero. A row with 5 planned and 0 reserved ends with
            // 5 reserved; one with 5 planned and 3 reserved keeps its 3. The plan is cleared in
            // both cases, so preparing the row again does not reserve it twice.
            if (qAbs(linha->GetQuantreservada()) < 0.0001 && linha->GetQuantPrevista() > 0)
                linha->SetQuantreservada(linha->GetQuantPrevista());
            linha->SetQuantPrevista(0);
            break;
        }
        lista->Adicionar(std::move(linha));
    }
    if (lista->Count() == 0)
        return false;
    Item.SetEstoqueVariacao(std::make_shared<TVariacaoLotes>(std::move(lista)));
    return true;
}

}  // namespace davLotes
