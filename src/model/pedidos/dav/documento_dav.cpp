/*
 * Provides the frame in which sale documents are saved: the concrete document passes its writing
 * steps as a callback, and ExecutaEmTransacao validates the items, opens the transaction, preloads
 * product rows, runs the callback and commits or rolls back. InsereItem notes each new row's item
 * in inseridos_, and those items are flagged as written only once the commit has succeeded.
 * ProcessaItemOnLine builds on the same frame to save a single item together with the header.
 * MontaChaveLog has to run before RegistraLog, which uses whatever key was built last.
 */
#include "model/pedidos/dav/documento_dav.h"

#include "core/conexao/conexao.h"
#include "core/db/cache_execucao.h"
#include "model/impostos/codigos/situacoes/csosn_por_produto_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"

#include "access/sessao/sessao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/valoresdescontoatacado_dao.h"
#include "params/dav/paramdav.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

namespace vendaBO {
QString Filial(const TPedidoc& Pedidoc);
}  // namespace vendaBO

namespace {

// The save of a document is the connection's transaction 1.
TTransactionDesc transacaoDocumentoDav()
{
    // Built afresh for start, commit and rollback, so the three calls must keep getting the same
    // ID to refer to one transaction.
    TTransactionDesc td;
    td.TransactionID = 1;
    td.IsolationLevel = xilREADCOMMITTED;
    return td;
}

}  // namespace

TDocumentoDav::TDocumentoDav(TSQLConnection* Conexao)
    : conexao_(Conexao), vendaBO_(std::make_unique<TVendaBO>(Conexao))
{
}

TDocumentoDav::~TDocumentoDav() = default;

QString TDocumentoDav::FilialCabecalho(const TVenda& Venda)
{
    if (!Venda.vCabecalho)
        throw Exception(QStringLiteral("Não há cabeçalho na venda."));
    return vendaBO::Filial(*Venda.vCabecalho);
}

QString TDocumentoDav::FilialLogada()
{
    // Unlike FilialCabecalho, which raises without a header, having no logged branch gives an
    // empty text.
    TFiliais* filial = TSessao::getInstancia()->RetornaFilial();
    return filial ? filial->GetCodempresa() : QString();
}

QString TDocumentoDav::SequenciaDAV(TVenda& Venda, const QString& Codempresa)
{
    QString numero;
    vendaBO_->RetornaNumeroDAV(Codempresa, Venda.vTipoDAV, numero);
    return numero;
}

QString TDocumentoDav::NumeroComAno(TVenda& Venda, const QString& Codempresa, int Ano)
{
    try {
        // The sequence is appended as the generator returned it, with no padding here: year 2024
        // and "000057" give "2024000057".
        return QStringLiteral("%1").arg(Ano, 4, 10, QLatin1Char('0')) + SequenciaDAV(Venda, Codempresa);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao gerar número DAV.\r") + MensagemDe(e), e);
    }
}

void TDocumentoDav::MontaChaveLog(const TVenda& Venda)
{
    // Branch "01" and header code "000123" give "0155000123"; a missing branch or header simply
    // adds nothing to the key.
    chaveLog_ = FilialLogada() + QStringLiteral("55") + (Venda.vCabecalho ? Venda.vCabecalho->GetCodpedido() : QString());
}

void TDocumentoDav::RegistraLog(const QString& Tabela, const QString& Observacao, int Acao)
{
    TLogBO::getInstancia()->RegistraLog(Tabela, chaveLog_, Observacao, Acao, conexao_);
}

QString TDocumentoDav::DescricaoItem(const QString& Acao, const TItem& Item)
{
    return Acao + QString::number(Item.GetIdItem()) + QStringLiteral(", produto: ")
           + TProduto::CodprodDe(Item.GetProduto().get());
}

void TDocumentoDav::ExecutaEmTransacao(TVenda& Venda, const std::function<void()>& Corpo,
                                       const std::function<void(const QString& Mensagem)>& AoFalhar)
{
    // An item that is no sale stops the save before anything, a number
    // included, is taken.
    TVendaBO::ValidaItens(Venda);
    // Items left over from an earlier run must not be marked as written by this one's commit.
    inseridos_.clear();
    // The rows every item of the save reads again (the branch, its state and
    // city, the customer) are read once for the save, and its statements
    // prepared once.
    TCacheExecucao leituras;
    try {
        conexao_->StartTransaction(transacaoDocumentoDav());
        PreCarregarProdutos(Venda);
        Corpo();
        // A failing commit lands in the same handler as a failing step, so in-memory "written"
        // flags may be set only after this function returns normally.
        conexao_->Commit(transacaoDocumentoDav());
    } catch (const std::exception& e) {
        try {
            // StartTransaction is inside the try as well; if it was the call that failed, there is
            // no transaction to roll back.
            if (conexao_->InTransaction())
                conexao_->Rollback(transacaoDocumentoDav());
        } catch (const std::exception&) {
            // The failure that stopped the save is the one the user must see.
        }
        // Called after the rollback, so that an audit row it writes is not undone along with the
        // save.
        if (AoFalhar) {
            try {
                AoFalhar(MensagemDe(e));
            } catch (const std::exception&) {
                // An audit row that cannot be written does not hide the cause.
            }
        }
        // The rows of these items were rolled back; keeping them listed would let a later
        // MarcaItensGravados flag them as written.
        inseridos_.clear();
        Venda.LimpaNumeracao();
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

void TDocumentoDav::PreCarregarProdutos(const TVenda& Venda)
{
    if (!Venda.vItens)
        return;
    QStringList codigos;
    // Items without a product are passed over, and a product sold on several lines appears in the
    // list once per line.
    for (const auto& item : Venda.vItens->Itens())
        if (item && item->GetProduto())
            codigos << item->GetProduto()->GetCodprod();
    TProdutoDaoImpl(conexao_).PreCarregarDescricoes(codigos);
    // The tax engine reads them on the shared connection.
    TSQLConnection* compartilhada = TConexao::getInstancia()->GetConexao();
    for (TSQLConnection* conexao : {conexao_, compartilhada}) {
        if (!conexao || (conexao == compartilhada && (compartilhada == conexao_ || !compartilhada->Connected())))
            continue;
        TProdutodetalheDao(conexao).PreCarregar(codigos);
        TCSOSNPorProdutoDAO(conexao).PreCarregar(codigos);
    }
}

void TDocumentoDav::IncluiItemNaVenda(TVenda& Venda, const std::shared_ptr<TItem>& Item)
{
    // Cancelled or unchanged items are ignored without an error, so calling this for them leaves
    // the sale as it was.
    if (!Item || !Item->GetAlterado() || Item->GetStatus() != tsAtivo)
        return;
    if (!Venda.vItens)
        throw Exception(QStringLiteral("A venda não tem lista de itens."));
    // ConverteItem and InsereItem find the sale, and through its header the branch, by this link.
    Item->SetVenda(&Venda);
    Venda.vItens->Adiciona(Item);
}

TItemBO& TDocumentoDav::ItemBO(const TVenda& Venda)
{
    // The lookup depends on the header's branch as well as the connection, so it raises for a sale
    // without a header.
    return *TItemBO::getInstancia(conexao_, FilialCabecalho(Venda));
}

TEstoqueBO& TDocumentoDav::Estoque()
{
    // Created on first use and then kept as long as the document, always on the document's own
    // connection.
    if (!estoque_)
        estoque_ = std::make_unique<TEstoqueBO>(conexao_);
    return *estoque_;
}

std::unique_ptr<TPedidoi> TDocumentoDav::ConverteItem(TItem& Item)
{
    // The link set by IncluiItemNaVenda is required here, because the sale's header decides which
    // branch's item object does the conversion. The caller owns the row returned.
    const TVenda* venda = Item.GetVenda();
    if (!venda)
        throw Exception(QStringLiteral("O item não pertence a uma venda."));
    return ItemBO(*venda).ConvertePedidoi(Item);
}

void TDocumentoDav::InsereItem(TPedidoi& Pedidoi, TItem& Item)
{
    ItemBO(*Item.GetVenda()).InsereItem(Pedidoi);
    // The id is known only after the insert, so the item gets it here and not during the
    // conversion.
    Item.SetIdItem(Pedidoi.GetId_Item());
    // The list is searched by address because inseridos_ needs the shared pointer and only a
    // reference is at hand. An item that is not in the sale's list is inserted but never noted, so
    // MarcaItensGravados would not flag it.
    for (const auto& i : Item.GetVenda()->vItens->Itens())
        if (i.get() == &Item) {
            inseridos_ << i;
            break;
        }
}

void TDocumentoDav::GravaDocumentosAmbiente(TItem& Item, uint8_t Tipo)
{
    const auto& documentos = Item.GetDocumentosAmbiente();
    if (!documentos || documentos->Count() == 0)
        return;
    vendaBO_->GravaDocumentosAmbiente(Item, Tipo);
}

void TDocumentoDav::GravaFretes(TVenda& Venda)
{
    if (Venda.vFretes && Venda.vFretes->Fretes)
        vendaBO_->GravaFretesTabelados(*Venda.vFretes->Fretes, *Venda.vCabecalho);
}

void TDocumentoDav::GravaDescontoAtacado(TVenda& Venda)
{
    if (!Venda.GetValoresDescontoAtacado())
        return;
    TValoresdescontoatacadoDao(conexao_).GravarValoresDav(Venda.GetValoresDescontoAtacado().get(),
                                                         Venda.vCabecalho->GetCodpedido(), FilialCabecalho(Venda));
}

// Opens no transaction itself: it is meant to be called from the callback given to
// ExecutaEmTransacao, so that reservation, payments, freights and discounts are committed or
// undone together.
void TDocumentoDav::GravaFechamento(TVenda& Venda, bool SemItemReserva, bool ComDescontoAtacado)
{
    Estoque().LimparCabecalhoReserva(Venda, SemItemReserva);
    vendaBO_->GravaPagamentos(Venda);
    GravaFretes(Venda);
    if (ComDescontoAtacado)
        GravaDescontoAtacado(Venda);
}

void TDocumentoDav::ConcluiGravacao(TVenda& Venda)
{
    // These flags live in memory and no rollback resets them, hence the need to call this after
    // the commit. If normalizing the items then fails, the error reaches the caller although the
    // document is already stored and flagged.
    Venda.vGravado = true;
    MarcaItensGravados();
    try {
        Venda.vItens->NormalizaItens();
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao normalizar itens.\r") + MensagemDe(e), e);
    }
}

void TDocumentoDav::MarcaItensGravados()
{
    for (const auto& item : inseridos_)
        item->SetGravado(true);
    // Emptied so that the next save on this document starts with no items of this one.
    inseridos_.clear();
}

void TDocumentoDav::ExigeItemGravado(const TVenda& Venda)
{
    // The header of an on-line document is written with its first item;
    // without it the payment rows would belong to no document.
    if (!Venda.vGravado)
        throw Exception(QStringLiteral("Informe ao menos um item antes de gravar o documento."));
}

void TDocumentoDav::ProcessaItemOnLine(TVenda& Venda, const std::shared_ptr<TItem>& Item,
                                       const std::function<void()>& GravaUm, const std::function<void(const QString& Mensagem)>& AoFalhar)
{
    if (!Item || !Item->GetAlterado())
        return;
    // The item joins the list before the transaction starts because the product preload walks that
    // list and InsereItem searches it.
    IncluiItemNaVenda(Venda, Item);
    MontaChaveLog(Venda);
    try {
        ExecutaEmTransacao(
            Venda,
            [&] {
                // Loaded with the first item and reused for the following ones, ahead of GravaUm
                // so that the item's steps can rely on it.
                if (!paramdav_)
                    paramdav_ = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(FilialCabecalho(Venda));
                // vGravado turns true only after the commit below. The first item therefore
                // inserts the header with mirror operation 1 and the second updates it with 2, but
                // if the first one fails, the next attempt inserts the header again.
                if (!Venda.vGravado) {
                    vendaBO_->InsereCabecalho(Venda);
                    vendaBO_->AtualizaEspelhoPedidoC(Venda, 1);
                } else {
                    vendaBO_->AtualizaCabecalho(Venda);
                    vendaBO_->AtualizaEspelhoPedidoC(Venda, 2);
                }
                GravaUm();
            },
            AoFalhar);
    } catch (const std::exception&) {
        // Undoes the entry made before the save. The list can be missing at this point, since
        // IncluiItemNaVenda insists on one only for active items.
        if (Venda.vItens)
            Venda.vItens->Remove(Item.get());
        throw;
    }
    // Reached only when the transaction committed. Clearing Alterado makes a second call with the
    // same unchanged item return at the top without writing.
    Venda.vGravado = true;
    Item->SetAlterado(false);
    MarcaItensGravados();
}

namespace dav {

QList<std::shared_ptr<TItem>> ItensAlterados(const TVenda& Venda)
{
    QList<std::shared_ptr<TItem>> itens;
    if (Venda.vItens)
        for (const auto& item : Venda.vItens->Itens())
            if (item->GetAlterado())
                itens << item;
    return itens;
}

bool PafEcfEmUso()
{
    // Only the exact capital "S" counts as in use; an empty or different value means it is not.
    return TParamecf::GetUtilizapafecf(TParametrosBO::getInstancia()->RetornaParamecf().get()) == QLatin1String("S");
}

}  // namespace dav
