/*
 * Writes each changed item as soon as it is entered and later closes the document. ProcessarItem
 * runs gravaItem in a transaction, where the header, the order row, the reservation and the log
 * follow one another, and updates the flags in memory only once that has succeeded. Gravar needs
 * at least one item written that way. The vGravado flag links the two: it decides whether the next
 * item inserts the header or updates it.
 */
#include "model/pedidos/dav/dav_faturado_online.h"

#include "access/sessao/sessao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/dav/dav_faturado_comum.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

namespace {

QString itemSequencialDavOnLine(const QString& Acao, const TItem& Item, const QString& Separador)
{
    return Acao + QString::number(Item.GetSequencial()) + Separador + TProduto::CodprodDe(Item.GetProduto().get());
}

}  // namespace

TDavFaturadoOnLine::TDavFaturadoOnLine(TSQLConnection* Conexao) : TDav(Conexao)
{
    paramdav_ = TParametrosBO::getInstancia(Conexao)->RetornaParamdav(FilialLogada());
}

TDavFaturadoOnLine::~TDavFaturadoOnLine() = default;

int TDavFaturadoOnLine::DeveReservarGrade(const TItem& Item, const TVenda& Venda)
{
    // An order imported with type "92" also leaves the choice to the item's variation, as the
    // warn-only stock rule and a released item do.
    const bool importado =
        Venda.vCabecalho && Venda.vCabecalho->GetTipopedidoimportado().trimmed() == QLatin1String("92");
    const bool soAvisa = paramdav_ && paramdav_->GetAcaoAoValidarEstoque() == 2;
    if (!importado && !soAvisa && Item.GetLibProdComSenhaAlcada() == 0)
        return 1;
    return dav::ReservaGradePelaVariacao(conexao_, Item);
}

void TDavFaturadoOnLine::CarregarSeriesReservadas(TItem& Item)
{
    const TVenda* venda = Item.GetVenda();
    // The sale is the one the item points to, not one passed in, so an item not yet tied to a sale
    // with a header keeps its variation.
    if (!venda || !venda->vCabecalho)
        return;
    // The item id is part of the filter because one order can hold the same product twice; without
    // it both items would receive all the serials reserved for that product.
    std::unique_ptr<TColContser> series = TContserDaoImpl(conexao_).RetornarLista(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND DOCTORESERVA = :DOCTORESERVA AND CODPROD = :CODPROD "
                       "AND ID_ITEM_RESERVA = :ID_ITEM_RESERVA"),
        {{QStringLiteral("CODEMPRESA"), FilialCabecalho(*venda)},
         {QStringLiteral("DOCTORESERVA"), venda->vCabecalho->GetCodpedido()},
         {QStringLiteral("CODPROD"), TProduto::CodprodDe(Item.GetProduto().get())},
         {QStringLiteral("ID_ITEM_RESERVA"), Item.GetIdItem()}}));
    if (series)
        Item.SetEstoqueVariacao(std::make_shared<TVariacaoSeries>(std::shared_ptr<TColContser>(std::move(series))));
}

void TDavFaturadoOnLine::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    // A written item has its flag cleared at the end, so passing it in again unchanged does
    // nothing.
    if (!Item || !Item->GetAlterado())
        return;
    // This step stands outside the try, so a failure in it reaches the caller without the item
    // being taken off the list below.
    TDav::ProcessarItem(Venda, Item);
    MontaChaveLog(Venda);
    try {
        ExecutaEmTransacao(
            Venda, [&] { gravaItem(Venda, *Item); },
            [&](const auto&... Mensagem) {
                // The handler accepts whatever number of message parts it is given, and the fold
                // appends them in order after the prefix.
                QString texto = itemSequencialDavOnLine(QStringLiteral("Exceção no Item "), *Item,
                                                        QStringLiteral(", produto "))
                                + QStringLiteral(". Mensagem: ");
                ((texto += Mensagem), ...);
                RegistraLog(QStringLiteral("PEDIDOI"), texto, 3);
            });
    } catch (const std::exception&) {
        // The item was not written, so it leaves the list in memory and Gravar will not count it.
        // The shared pointer held by this call keeps the item alive, and the exception still
        // reaches the caller.
        if (Venda.vItens)
            Venda.vItens->Remove(Item.get());
        throw;
    }
    // Set only after the transaction. If it were set earlier, a failed first item would make the
    // next one update a header that was never inserted.
    Venda.vGravado = true;
    Item->SetAlterado(false);
    MarcaItensGravados();
}

void TDavFaturadoOnLine::gravaItem(TVenda& Venda, TItem& Item)
{
    vendaBO_->DefineDadosDAV(Venda, QStringLiteral("PEDIDOI"), chaveLog_);
    if (Venda.vGravado)
        vendaBO_->AtualizaCabecalho(Venda);
    else
        vendaBO_->InsereCabecalho(Venda);
    if (Venda.vAoGravarCabecalho)
        Venda.vAoGravarCabecalho();
    // The commission is put on the converted row, so it has to come before the insert or update in
    // the switch that writes the row.
    std::unique_ptr<TPedidoi> linha = ConverteItem(Item);
    davFaturado::AplicarComissaoEscalonada(Venda, Item, *linha);

    TItemBO& itemBO = ItemBO(Venda);
    davFaturado::TReservasItem reservas(conexao_, Estoque());
    const auto descricaoLivre = [&] {
        if (!Item.GetDescricaoLivre().trimmed().isEmpty())
            itemBO.GravaDescricaoLivre(Venda.vCabecalho.get(), &Item);
    };
    switch (Item.GetStatus()) {
    case tsAtivo: {
        InsereItem(*linha, Item);
        descricaoLivre();
        const bool avisaSo = paramdav_ && paramdav_->GetAcaoAoValidarEstoque() == 2;
        // An insert reserves only goods, only when the stock rule does more than warn, and only
        // when no supervisor released the item. The last two tests also settle DeveReservarGrade,
        // so here it can differ from 1 only for an order imported with type "92".
        if (!davFaturado::EhServico(Item) && !avisaSo && Item.GetLibProdComSenhaAlcada() == 0) {
            const bool grade = DeveReservarGrade(Item, Venda) == 1;
            // The grade decision is passed a second time as Componentes: when it is false, the
            // components of a derived product are not reserved here.
            reservas.Reservar(Item, grade, grade);
        }
        // The reservation header may hang on the sale the item points to. Sharing it with Venda
        // lets AtualizarClienteDaReserva find it when Gravar runs.
        if (!Venda.vReservasC && Item.GetVenda() && Item.GetVenda()->vReservasC)
            Venda.vReservasC = Item.GetVenda()->vReservasC;
        // The serials are looked up by the order and item that reserved them, so this has to
        // follow the reservation.
        if (Item.GetProduto() && Item.GetProduto()->GetTipoEstoque() == TProduto::EstoqueSerie)
            CarregarSeriesReservadas(Item);
        GravaDocumentosAmbiente(Item, 1);
        RegistraLog(QStringLiteral("PEDIDOI"),
                    itemSequencialDavOnLine(QStringLiteral("Inserção do item "), Item, QStringLiteral(", produto: ")), 0);
        break;
    }
    case tsCancelado:
        // The row goes to ExcluiItem, whereas the quote and the pre-sale keep a cancelled row and
        // mark it "S".
        itemBO.ExcluiItem(*linha);
        descricaoLivre();
        reservas.Excluir(Item);
        // Item is still used by the lines below. That holds because ProcessarItem keeps its own
        // shared pointer while this method runs.
        if (Venda.vItens)
            Venda.vItens->Remove(&Item);
        GravaDocumentosAmbiente(Item, 3);
        RegistraLog(QStringLiteral("PEDIDOI"),
                    itemSequencialDavOnLine(QStringLiteral("Exclusão do item "), Item, QStringLiteral(", produto: ")), 1);
        // Comes after the removal, so the renumbering sees the list without the cancelled item.
        vendaBO_->AjustaSequencialItens(Venda);
        break;
    case tsAlterado:
        itemBO.AtualizaItem(*linha);
        descricaoLivre();
        reservas.ReservarNovamente(Item, DeveReservarGrade(Item, Venda) == 1);
        GravaDocumentosAmbiente(Item, 2);
        RegistraLog(QStringLiteral("PEDIDOI"),
                    itemSequencialDavOnLine(QStringLiteral("Atualização do item "), Item, QStringLiteral(", produto: ")),
                    2);
        break;
    default:
        break;
    }
}

void TDavFaturadoOnLine::Gravar(TVenda& Venda)
{
    ExigeItemGravado(Venda);
    MontaChaveLog(Venda);
    RegistraLog(QStringLiteral("PEDIDOC"),
                QStringLiteral("Iniciando gravação/atualização do pedido") + Venda.GetCodpedido(), 0);
    ExecutaEmTransacao(
        Venda,
        [&] {
            davFaturado::BaixasDaVenda(Venda);
            vendaBO_->GravaPagamentos(Venda);
            GravaFretes(Venda);
            vendaBO_->DefineDadosDAV(Venda, QStringLiteral("PEDIDOC"), chaveLog_);
            GravaDescontoAtacado(Venda);
            // AplicarCreditos and AssumirUsuarioETurno only set header fields in memory, so both
            // must come before AtualizaCabecalho or their values would miss this write.
            davFaturado::AplicarCreditos(Venda);
            const QString usuario = TSessao::getInstancia()->NomeUsuario();
            if (Venda.vDAVFaturado)
                davFaturado::AssumirUsuarioETurno(Venda);
            vendaBO_->AtualizaCabecalho(Venda);
            // Compares against the header's customer and writes only if it differs from the one on
            // the reservation.
            davFaturado::AtualizarClienteDaReserva(*vendaBO_, Venda);
            vendaBO_->GravaLogPedidoEntrega(&Venda, usuario);
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Pedido já gravado anteriormente, atualizando-o.") + usuario, 0);
            if (Venda.vAoGravarCabecalho)
                Venda.vAoGravarCabecalho();
            vendaBO_->GravaEncerramento(Venda);
        },
        [&](const auto&...) {
            // The message parts are ignored here; the log entry names only the order that failed.
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Exceção na gravação/atualização do pedido ") + Venda.GetCodpedido(), 0);
        });
}
