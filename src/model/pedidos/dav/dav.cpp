/*
 * Saves a DAV held in memory: the header, its changed items, the closing row and the D2, D3 and D4
 * records go through one transactional block. Gravar chooses insert or update by vGravado,
 * GravaItem branches on the item's status, and a cancelled item sets a flag that leads to
 * renumbering after the items are written. The functions in the dav namespace decide grade
 * reservations from stock balances, and TDavFaturado uses the same decision. A separate routine
 * deletes the rows of an old quote.
 */
#include "model/pedidos/dav/dav.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/dav/grava_log.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/orcamentos/orcitem_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/dav/registros_dav_bo.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

TDav::TDav(TSQLConnection* Conexao) : TDocumentoDav(Conexao) {}

TDav::~TDav() = default;

QString TDav::GerarNumeroDAV(TVenda& Venda)
{
    return NumeroComAno(Venda, FilialLogada(), relogio::hoje().year());
}

void TDav::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    IncluiItemNaVenda(Venda, Item);
}

void TDav::Gravar(TVenda& Venda)
{
    // Built before the first audit row, which may come from the save or from its failure handler.
    MontaChaveLog(Venda);
    const QString codpedido = Venda.GetCodpedido();
    ExecutaEmTransacao(
        Venda,
        [&] {
            RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Iniciando gravação/atualização do pedido") + codpedido,
                        0);
            // Read again at each save, for the header's branch. A null result is accepted:
            // GravaFechamento then simply gets false.
            paramdav_ = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(FilialCabecalho(Venda));
            if (!Venda.vGravado) {
                vendaBO_->InsereCabecalho(Venda);
                vendaBO_->AtualizaEspelhoPedidoC(Venda, 1);
                RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Iniciando gravação do pedido."), 0);
            } else {
                vendaBO_->AtualizaCabecalho(Venda);
                vendaBO_->AtualizaEspelhoPedidoC(Venda, 2);
                const QString usuario = TSessao::getInstancia()->RetornaUsuario()->GetUsuario();
                vendaBO_->GravaLogPedidoEntrega(&Venda, usuario);
                RegistraLog(QStringLiteral("PEDIDOC"),
                            QStringLiteral("Pedido já gravado anteriormente, atualizando-o.") + usuario, 0);
            }
            // Passed by reference to each item: one cancellation sets it and no later item clears
            // it.
            bool cancelou = false;
            for (const std::shared_ptr<TItem>& item : dav::ItensAlterados(Venda))
                GravaItem(Venda, item, Venda.vGravado, cancelou);
            GravaFechamento(Venda, paramdav_ && paramdav_->GetUsaExpedicaoComplemento() == 1, false);
            vendaBO_->GravaRegistroD2(Venda);
            // Waits until the items are done. Cancelling item 2 of 3 leaves rows 1 and 3, and this
            // call numbers them again; without a cancellation there is no gap.
            if (cancelou)
                vendaBO_->AjustaSequencialItens(Venda);
            GravaDescontoAtacado(Venda);
            vendaBO_->GravaEncerramento(Venda);
        },
        [&](const QString&) {
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Exceção na gravação/atualização do pedido ") + Venda.GetCodpedido(), 0);
        });
    // Stands outside the transactional block, so an exception leaving that block skips this step
    // and the final audit row.
    ConcluiGravacao(Venda);
    RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Finalizando operação.") + Venda.GetCodpedido(), 0);
}

// Fetches the D3 record as it stood before the change, so it has to be called before
// GravaRegistroD3. The result is the earlier state handed to GravaRegistroD4.
std::unique_ptr<TGravaLog> TDav::RegistroD3Anterior(const TVenda& Venda, const TPedidoi& Linha)
{
    // A document never written has no records yet.
    if (!Venda.vGravado)
        return nullptr;
    return vendaBO_->RetornaRegistroD3(conexao_, Linha.GetCodempresa(), Venda.vCabecalho->GetId_davpv(),
                                       Linha.GetCodprod());
}

// Shared path for a new item and for an altered one that has no row yet.
void TDav::InsereItemDav(TVenda& Venda, TItem& Item, TPedidoi& Linha, bool ComD4)
{
    InsereItem(Linha, Item);
    vendaBO_->GravaRegistroD3(Item);
    // An inclusion has no earlier state, hence the null. On a DAV already written, an item with
    // sequence 4 gets both D3 and D4, while one with sequence 1 gets only D3.
    if (ComD4 && Item.GetSequencial() > 1)
        vendaBO_->GravaRegistroD4(Item, TRegistrosDavBO::Inclusao, nullptr);
    vendaBO_->AtualizaEspelhoPedidoI(Linha, Item, 1);
    Estoque().ReservarItem(Item, false, DeveReservarGrade(Item, Venda) == 1, false);
    GravaDocumentosAmbiente(Item, 1);
    RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Inserção do item "), Item), 0);
}

void TDav::GravaItem(TVenda& Venda, const std::shared_ptr<TItem>& Item, bool ComD4, bool& Cancelou)
{
    TItem& item = *Item;
    // Done before the item is passed on, so the calls below find its sale; an existing link is
    // kept.
    if (!item.GetVenda())
        item.SetVenda(&Venda);
    std::unique_ptr<TPedidoi> linha = ConverteItem(item);
    switch (item.GetStatus()) {
    case tsAtivo:
        InsereItemDav(Venda, item, *linha, ComD4);
        break;
    // The braces limit the scope of the local pointer: C++ does not let a switch jump past its
    // initialisation to a later case.
    case tsCancelado: {
        const std::unique_ptr<TGravaLog> anterior = RegistroD3Anterior(Venda, *linha);
        ItemBO(Venda).ExcluiItem(*linha);
        vendaBO_->GravaRegistroD3(item);
        if (ComD4)
            vendaBO_->GravaRegistroD4(item, TRegistrosDavBO::Exclusao, anterior.get());
        // Action codes differ by destination: for a deletion the mirror takes 4,
        // GravaDocumentosAmbiente takes 3 and the audit row takes 1.
        vendaBO_->AtualizaEspelhoPedidoI(*linha, item, 4);
        Estoque().ExcluirReservaItem(item, false, false, false);
        GravaDocumentosAmbiente(item, 3);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Exclusão do item "), item), 1);
        Cancelou = true;
        break;
    }
    case tsAlterado: {
        // An item added and then edited before its first save is altered but has no row, so it
        // must be inserted; an update would find nothing to change.
        if (!item.GetGravado()) {
            InsereItemDav(Venda, item, *linha, ComD4);
            break;
        }
        const std::unique_ptr<TGravaLog> anterior = RegistroD3Anterior(Venda, *linha);
        ItemBO(Venda).AtualizaItem(*linha);
        vendaBO_->GravaRegistroD3(item);
        if (ComD4)
            vendaBO_->GravaRegistroD4(item, TRegistrosDavBO::Alteracao, anterior.get());
        vendaBO_->AtualizaEspelhoPedidoI(*linha, item, 2);
        Estoque().ReservarItem(item, true, DeveReservarGrade(item, Venda) == 1, false);
        GravaDocumentosAmbiente(item, 2);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Atualização do item "), item), 2);
        break;
    }
    default:
        break;
    }
}

int TDav::DeveReservarGrade(const TItem& Item, const TVenda& Venda)
{
    return dav::DeveReservarGrade(conexao_, Item, Venda);
}

void TDav::ExcluirOrcamentoAntigo(TVenda& Venda)
{
    ExcluirOrcamentoAntigo(conexao_, Venda);
}

// Opens no transaction of its own, so the deletions are undone together only if the caller has one
// open on this connection.
void TDav::ExcluirOrcamentoAntigo(TSQLConnection* Conexao, TVenda& Venda)
{
    if (!Venda.vCabecalho)
        throw Exception(QStringLiteral("Não há cabeçalho na venda."));
    const QString filial = FilialCabecalho(Venda);
    const QString orcamento = Venda.vCabecalho->GetCodOrcamentoAntigo();
    TOrccabeDaoImpl cabecalhos(Conexao);
    cabecalhos.ExcluirOrccabe(filial, orcamento);
    cabecalhos.ExcluirOrcconvenio(filial, orcamento);
    cabecalhos.ExcluirOrcerro(filial, orcamento);
    if (!Venda.vItens)
        return;
    TOrcitemDaoImpl itens(Conexao);
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        const QString produto = TProduto::CodprodDe(item->GetProduto().get());
        // Only this deletion takes the grade. A product present in two grades therefore repeats
        // the two deletions below with the same keys, which is harmless.
        itens.ExcluirOrcitem(filial, orcamento, produto, item->GetCodGrade());
        itens.ExcluirOrcitempromocao(filial, orcamento, produto);
        itens.ExcluirOrcitenskit(filial, orcamento, produto);
    }
}

namespace dav {

int DeveReservarGrade(TSQLConnection* Conexao, const TItem& Item, const TVenda& Venda)
{
    if (!Venda.vCabecalho || Venda.vCabecalho->GetTipopedidoimportado().trimmed() != QLatin1String("92"))
        return 1;
    return ReservaGradePelaVariacao(Conexao, Item);
}

// Compares the quantity with the lot or serial balance less the grade's free stock. With 12 free
// in lots and 8 in the grade the limit is 4: a quantity of 5 gives 1, and a quantity of 4 gives 0
// because the comparison is strict.
int ReservaGradePelaVariacao(TSQLConnection* Conexao, const TItem& Item)
{
    const TProduto* produto = Item.GetProduto().get();
    // Without a product there is no balance to look up, so the answer falls back to reserving.
    if (!produto)
        return 1;
    TFiliais* logada = TSessao::getInstancia()->RetornaFilial();
    const QString filial = logada ? logada->GetCodempresa() : QString();
    const QString codprod = produto->GetCodprod();
    // Stays zero for stock types other than 0 and 1, so the limit becomes the negated grade stock:
    // with 8 free, a quantity of 5 is above -8 and gives 1.
    double livreLotesSeries = 0;
    switch (produto->GetTipoEstoque()) {
    case 0:
        livreLotesSeries = TLotesDaoImpl(Conexao).RetornaSaldoProduto(filial, codprod);
        break;
    case 1:
        livreLotesSeries = TContserDaoImpl(Conexao).ContaSeriesLivres(filial, codprod);
        break;
    default:
        break;
    }
    const QString grade = Item.GetCodGrade();
    const double livreGrade = TCompprodDaoImpl(Conexao).RetornaEstoqueLivreGrade(filial, codprod, grade);
    return Item.GetQuantidade() > livreLotesSeries - livreGrade ? 1 : 0;
}

}  // namespace dav
