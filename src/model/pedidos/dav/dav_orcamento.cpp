/*
 * Collects a quote's items in memory and writes header, items, payments and freights together when
 * Gravar runs. Gravar reads the branch parameters, shows the stock warning, inserts or updates the
 * header, and then passes each changed item to GravaItem, which picks the write by the item's
 * status. Whether PAF-ECF is in use is read once for the writes and handed down, and one shared
 * flag gathers cancellations for a single renumbering at the end.
 */
#include "model/pedidos/dav/dav_orcamento.h"

#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/movimento/estoque.h"
#include "model/pedidos/dav/grava_log.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/dav/registros_dav_bo.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

#include <QStringList>

TDavOrcamento::TDavOrcamento(TSQLConnection* Conexao) : TDocumentoDav(Conexao) {}

TDavOrcamento::~TDavOrcamento() = default;

QString TDavOrcamento::GerarNumeroDAV(TVenda& Venda)
{
    return NumeroComAno(Venda, FilialCabecalho(Venda), relogio::hoje().year());
}

void TDavOrcamento::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    try {
        IncluiItemNaVenda(Venda, Item);
    } catch (const std::exception& e) {
        // The caller still gets the failure, with the original text kept after the prefix.
        db::RelancarComMensagem(QStringLiteral("Erro ao processar item de venda.\r") + MensagemDe(e), e);
    }
}

void TDavOrcamento::Gravar(TVenda& Venda)
{
    MontaChaveLog(Venda);
    ExecutaEmTransacao(
        Venda,
        [&] {
            // Loaded at each save from the header's branch. It must come before the stock warning,
            // which falls back on these parameters when the sale brings none of its own.
            paramdav_ = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(FilialCabecalho(Venda));
            AvisaEstoqueInsuficiente(Venda);
            if (!Venda.vGravado) {
                RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Iniciando gravação do orçamento."), 0);
                vendaBO_->InsereCabecalho(Venda);
                // The key is built again after the insert, so that DefineDadosDAV and the item
                // logs below use one made from the header as it now stands.
                MontaChaveLog(Venda);
            } else {
                RegistraLog(QStringLiteral("PEDIDOC"),
                            QStringLiteral("Orçamento já gravado anteriormente, atualizando-o."), 2);
                vendaBO_->AtualizaCabecalho(Venda);
            }
            if (Venda.vAoGravarCabecalho)
                Venda.vAoGravarCabecalho();
            vendaBO_->DefineDadosDAV(Venda, QStringLiteral("PEDIDOC"), chaveLog_);
            const bool paf = dav::PafEcfEmUso();
            // GravaItem only ever turns this on, so one cancelled item among many is enough to ask
            // for the renumbering, which then runs once after all the rows are written.
            bool cancelou = false;
            for (const std::shared_ptr<TItem>& item : dav::ItensAlterados(Venda))
                GravaItem(Venda, *item, paf, cancelou);
            vendaBO_->GravaPagamentos(Venda);
            GravaFretes(Venda);
            GravaDescontoAtacado(Venda);
            if (paf)
                vendaBO_->GravaRegistroD2(Venda);
            if (cancelou)
                vendaBO_->AjustaSequencialItens(Venda);
            RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Operação finalizada."), 0);
        },
        [&](const QString&) {
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Exceção na gravação/atualização do orçamento ") + Venda.GetCodpedido(), 0);
        });
    // Stands after the transaction, so it is reached only when that returns normally; an exception
    // leaves the sale unconcluded.
    ConcluiGravacao(Venda);
}

// Serves new items as well as changed ones that have no row yet, so both get the same log, records
// and documents.
void TDavOrcamento::InsereItemOrcamento(TVenda& Venda, TItem& Item, TPedidoi& Linha, bool PafEcf)
{
    InsereItem(Linha, Item);
    RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Inserção do item ID: "), Item), 0);
    if (!Item.GetDescricaoLivre().trimmed().isEmpty())
        ItemBO(Venda).GravaDescricaoLivre(Venda.vCabecalho.get(), &Item);
    if (PafEcf) {
        vendaBO_->GravaRegistroD3(Item);
        // The first item gets a D3 only; from sequence 2 on, an inclusion D4 is added. Its last
        // argument is null because a new item has no earlier state.
        if (Item.GetSequencial() > 1)
            vendaBO_->GravaRegistroD4(Item, TRegistrosDavBO::Inclusao, nullptr);
    }
    GravaDocumentosAmbiente(Item, 1);
}

void TDavOrcamento::GravaItem(TVenda& Venda, TItem& Item, bool PafEcf, bool& Cancelou)
{
    // The item keeps a plain pointer to the sale, so the sale must outlive that use. An item
    // already tied to a sale is left with it.
    if (!Item.GetVenda())
        Item.SetVenda(&Venda);
    std::unique_ptr<TPedidoi> linha = ConverteItem(Item);
    std::unique_ptr<TGravaLog> anterior;
    // The earlier D3 is read before the switch because GravaRegistroD3 writes a new one there, and
    // the D4 of a change or exclusion needs the state from before. It stays null for new items,
    // for a document not saved before and without PAF-ECF.
    if (PafEcf && Venda.vGravado && Item.GetStatus() != tsAtivo)
        anterior = vendaBO_->RetornaRegistroD3(conexao_, linha->GetCodempresa(), Venda.vCabecalho->GetId_davpv(),
                                               linha->GetCodprod());
    switch (Item.GetStatus()) {
    case tsAtivo:
        InsereItemOrcamento(Venda, Item, *linha, PafEcf);
        break;
    case tsCancelado:
        linha->SetCancelado(QStringLiteral("S"));
        ItemBO(Venda).AtualizaItem(*linha);
        ItemBO(Venda).GravaDescricaoLivre(Venda.vCabecalho.get(), &Item);
        if (PafEcf) {
            vendaBO_->GravaRegistroD3(Item);
            vendaBO_->GravaRegistroD4(Item, TRegistrosDavBO::Exclusao, anterior.get());
        }
        GravaDocumentosAmbiente(Item, 3);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Exclusão do item ID: "), Item), 1);
        Cancelou = true;
        break;
    case tsAlterado:
        // An item entered and then edited before the first save arrives here as changed but has no
        // row, so it is inserted; an update would find nothing to change.
        if (!Item.GetGravado()) {
            InsereItemOrcamento(Venda, Item, *linha, PafEcf);
            break;
        }
        ItemBO(Venda).AtualizaItem(*linha);
        // The text is not tested for blank as it is on insertion, so a description the user has
        // cleared is passed on too.
        ItemBO(Venda).GravaDescricaoLivre(Venda.vCabecalho.get(), &Item);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Atualização do item ID: "), Item), 2);
        if (PafEcf) {
            vendaBO_->GravaRegistroD3(Item);
            vendaBO_->GravaRegistroD4(Item, TRegistrosDavBO::Alteracao, anterior.get());
        }
        GravaDocumentosAmbiente(Item, 2);
        break;
    default:
        break;
    }
}

namespace {

// Free stock (stock less blocked) of a grade row of the quote's branch.
double livreGradeOrcamento(TSQLConnection* Conexao, const QString& Produto, const QString& Filial,
                           const QString& Grade)
{
    // A missing row counts as 0 free, so an item with any positive quantity is then listed. With
    // 10 in stock and 4 blocked the result is 6.
    const std::unique_ptr<TCompprod> linha = TCompprodDaoImpl(Conexao).RetornaCompprod(Produto, Filial, Grade);
    return linha ? linha->GetEstoque() - linha->GetQuantbloqueada() : 0;
}

}  // namespace

void TDavOrcamento::AvisaEstoqueInsuficiente(TVenda& Venda)
{
    if (!Venda.vItens || !Venda.vCabecalho)
        return;
    // Parameters carried by the sale win over those of the branch; with neither there is no rule
    // to apply and no warning.
    const auto parametros = Venda.vParametrosDav ? Venda.vParametrosDav : paramdav_;
    if (!parametros)
        return;
    // Called for its effect, not its result: it hands over the parameters before the static
    // questions below are asked.
    TDavValidaEstoqueBO::getInstancia(parametros);
    const bool paf = dav::PafEcfEmUso();
    // There are two ways to a warning. Without PAF-ECF, ValidarEstoque must be 0 and the
    // reservation in mode 0; with vDAVFaturado set, stock validation must be in mode 3 or off,
    // whether PAF-ECF is in use or not.
    const bool avisa = (!paf && parametros->GetValidarEstoque() == 0 && TDavValidaEstoqueBO::ReservaModo0())
                       || (Venda.vDAVFaturado
                           && (TDavValidaEstoqueBO::ValidaEstoqueModo3() || TDavValidaEstoqueBO::NaoValidaEstoque()));
    if (!avisa)
        return;
    const QString filial = FilialCabecalho(Venda);
    QStringList linhas;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        const TProduto* produto = item->GetProduto().get();
        if (!produto || item->GetStatus() == tsCancelado)
            continue;
        double quantidade = item->GetQuantidade();
        double livre = 0;
        switch (produto->GetTipoEstoque()) {
        // These kinds keep their stock in the single row "0000"; the next two read the row of the
        // item's own grade code.
        case 0:
        case 1:
            livre = livreGradeOrcamento(conexao_, produto->GetCodprod(), filial, QStringLiteral("0000"));
            break;
        case 3:
        case 5:
            livre = livreGradeOrcamento(conexao_, produto->GetCodprod(), filial, item->GetCodGrade());
            break;
        default:
            // The quantity is brought to the stock's unit before the comparison: 3 of a unit with
            // factor 12 become 36, which is listed against 30 free. A unit not found, or a factor
            // of 0 or less, leaves the quantity as entered.
            if (produto->GetProdunids())
                if (const TProdunid* unidade = produto->GetProdunids()->Localiza(produto->GetCodprod(), item->GetUnidade());
                    unidade && unidade->GetFatorconversao() > 0)
                    quantidade *= unidade->GetFatorconversao();
            // Grade stock already loaded on the product is used first, by its first entry; the
            // database row is read only when there is none.
            if (produto->GetEstoqueGrade() && produto->GetEstoqueGrade()->Count() > 0)
                livre = produto->GetEstoqueGrade()->QuantidadeDisponivel(0);
            else
                livre = livreGradeOrcamento(conexao_, produto->GetCodprod(), filial, item->GetCodGrade());
            break;
        }
        // Only a larger quantity is listed: 5 wanted with 5 free passes.
        if (quantidade > livre)
            linhas << produto->GetCodprod() + QStringLiteral("-") + produto->GetDescricao();
    }
    if (!linhas.isEmpty())
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Os itens relacionados abaixo não possuem estoque suficiente:\r\r") + linhas.join(QLatin1Char('\r')));
}
