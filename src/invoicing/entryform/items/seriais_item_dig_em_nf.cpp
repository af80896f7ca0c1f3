/*
 * Loads, reserves and records the serials tied to an item of the document. The serials on screen
 * live in the engine's SeriaisSel, which loading fills and which the reservation reads, so an
 * import for a DAV has to add its serials there before reserving. Usage rows are written and
 * deleted separately from the reservation. A quote brings its serials as one text, which is split
 * into numbers and then reserved one by one.
 */
#include "invoicing/entryform/items/seriais_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"
#include "invoicing/entryform/itementry/gravacao_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/series/col_serial.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

void TSeriaisItemDigEmNf::PGravaUsoSerial(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                                          const QString& CodCliente, const QString& CodProd, const QString& NumSerie,
                                          int IdItem)
{
    // The insert skips a row that already exists, so recording the same serial for the same item
    // twice leaves a single row.
    m_.Conexao()->ExecutarEmTransacao([&] {
        TMvusoserialDao(m_.Conexao())
            .InsereUsoSeAusente(CodEmpresa, CodDocto, TipoDocto, CodCliente, CodProd, NumSerie, IdItem);
    });
}

void TSeriaisItemDigEmNf::PExcluiUsoSerial(const QString& CodEmpresa, const QString& TipoDocto,
                                           const QString& CodDocto, const QString& CodProd, int IdItem)
{
    m_.Conexao()->ExecutarEmTransacao([&] {
        // The customer is read from the form and not passed in, so CodCliente must still show the
        // customer the rows were recorded for when this is called.
        TMvusoserialDao(m_.Conexao())
            .ExcluiUsosDoProduto(CodEmpresa, CodDocto, TipoDocto, m_.Visao().Texto(QStringLiteral("CodCliente")),
                                 CodProd, IdItem);
    });
}

// Cuts the text at each ";" until none is left. "A1;B2;C3" gives A1 and B2, and C3 is dropped for
// want of its ending ";". Numbers are not trimmed, ";;" yields entries with an empty number, and
// an empty text gives an empty list, never null.
std::unique_ptr<TColSerial> TSeriaisItemDigEmNf::FListaSeriais(const QString& Texto)
{
    auto lista = std::make_unique<TColSerial>();
    QString resto = Texto;
    for (qsizetype fim = resto.indexOf(u';'); fim >= 0; fim = resto.indexOf(u';')) {
        auto* s = new TSeries;
        s->SetNumSerie(resto.left(fim));
        lista->Adicionar(s);
        resto = resto.mid(fim + 1);
    }
    return lista;
}

// Leaves the selection alone when the product has no serial control. Otherwise an entry or sale
// return adds the serials found for it, while a sale builds a new list from the documents that may
// hold them.
void TSeriaisItemDigEmNf::PCarregaSeriesItem(const QString& CodProd, bool OrigemPreVenda)
{
    TSQLConnection* cn = m_.Conexao();
    if (TProdutoDaoImpl(cn).ControleSerie(CodProd).value(QStringLiteral("CONTROLESERIE")).toString().trimmed()
        != QLatin1String("S"))
        return;
    const QString filial = sessaoAtual::codigoFilial();
    const QString codPedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    const bool entrada = m_.CdOperc()
        && (m_.CdOperc()->GetTpoperacao() == QLatin1String("A") || m_.CdOperc()->GetDevvenda() == QLatin1String("S"));
    TContserDaoImpl series(cn);
    if (entrada) {
        const auto devolvidas = series.SeriesDevolvidasDoItem(filial, CodProd, codPedido, m_.Itens().IdItemAtual());
        if (!m_.SeriaisSel())
            m_.SeriaisSel().emplace();
        bool achou = false;
        for (const auto& [numero, garantia] : devolvidas) {
            achou = true;
            // The warranty date travels as text and is left empty when the database has none. The
            // item id starts at 0; BtSerieClick fills it in after its dialog.
            m_.SeriaisSel()->append({numero.trimmed(),
                                   garantia.isValid() ? garantia.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                   0, 0});
        }
        // The button's state is touched only when serials were found; otherwise it stays as the
        // form had it.
        if (achou)
            m_.Visao().Habilitar(QStringLiteral("BtSerie"), !m_.SeriaisSel()->isEmpty());
        return;
    }

    // The documents whose reservation or movement marks the item's serials:
    // its origin's item (when imported) and the item itself.
    QList<TContserDaoImpl::TItemDocumentoSerie> chaves;
    // The origin goes first and the item itself is always added after it, so a document that was
    // not imported is searched by one key and an imported one by two.
    if (m_.PedidoC() && !m_.PedidoC()->GetCodpedidoimportado().trimmed().isEmpty()) {
        const QString tipo = m_.PedidoC()->GetTipopedidoimportado().trimmed();
        const QString origem = m_.PedidoC()->GetCodpedidoimportado().trimmed();
        // A quote is searched as type "51" with item 0, whatever type the order recorded. For
        // other origins the current item's id is used only with type "56" or a pre-sale; the rest
        // also pass 0.
        if (m_.Importacao().OrcamentoImportado())
            chaves.append({QStringLiteral("51"), origem, 0});
        else
            chaves.append({tipo, origem, tipo == QLatin1String("56") || OrigemPreVenda ? m_.Itens().IdItemAtual() : 0});
    }
    chaves.append({QStringLiteral("51"), codPedido, m_.Itens().IdItemAtual()});
    const QStringList numeros = series.SeriesDosItens(filial, CodProd, chaves);
    // Starts a fresh list, so serials of the item shown before don't remain, and an item without
    // serials ends with an empty list and not an absent one.
    m_.SeriaisSel().emplace();
    for (const QString& numero : numeros)
        m_.SeriaisSel()->append({numero.trimmed(), {}, m_.Itens().IdItemAtual(), 0});
}

// Reads the origin item's serials, reserves them for the new item and then records the use of
// each. The new item's id goes into the rows, along with the item id of the origin's reservation.
void TSeriaisItemDigEmNf::PImportaSeriesItem(const QString& CodEmpresaOrig, const QString& CodPedidoOrig,
                                             const QString& TipoPedidoOrig, const QString& CodEmpresa,
                                             const QString& CodPedido, const QString& TipoPedido,
                                             const QString& CodProd, const QString& CodCliente, int IdItemOrig,
                                             int IdItem)
{
    // The origin item's serials: moved by the origin or reserved for it.
    QList<TSerialSelecionado> linhas;
    if (const auto origem = TContserDaoImpl(m_.Conexao())
                                .RetornaSeriesItem(CodEmpresaOrig, TipoPedidoOrig, CodPedidoOrig, CodProd, IdItemOrig))
        for (const TContser* s : origem->Itens())
            linhas.append({s->GetNumserie().trimmed(), {}, IdItem, s->GetId_Item_Reserva()});
    // Without serials at the origin nothing is reserved or recorded, and the selection stays as it
    // was.
    if (linhas.isEmpty())
        return;
    // The reservation call gets no list of serials, so for a DAV they must be in the selection
    // before it runs. They are added to those already there, which keeps the serials of items
    // imported earlier.
    if (m_.FVerificaUtilizacaoDAV()) {
        if (!m_.SeriaisSel())
            m_.SeriaisSel().emplace();
        m_.SeriaisSel()->append(linhas);
    }
    // The reservation writes every serial of the selection at once; the
    // usage rows go one per serial.
    m_.GravacaoItem().PGravaSeriaisItem(CodEmpresa, TipoPedido, digEmNf::IdItem(IdItemOrig), digEmNf::IdItem(IdItem),
                                        digEmNf::CodProd(CodProd), digEmNf::CodPedido(CodPedido));
    for (const TSerialSelecionado& s : linhas)
        PGravaUsoSerial(CodEmpresa, CodPedido, TipoPedido, CodCliente, CodProd, s.serial, IdItem);
}

// The whole quote is handled in one transaction call, not one per item. An item flagged "S" with
// "A1;A2;" makes two reservations; items with another flag are passed over even if they list
// serials.
void TSeriaisItemDigEmNf::PReservaSeriesOrcamento(const QList<TItemOrcamento>& Itens)
{
    const QString filial = sessaoAtual::codigoFilial();
    const QString codPedido = m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed();
    m_.Conexao()->ExecutarEmTransacao([&] {
        TContserDaoImpl series(m_.Conexao());
        for (const TItemOrcamento& item : Itens) {
            if (item.ControleSerie.trimmed() != QLatin1String("S"))
                continue;
            const auto seriais = FListaSeriais(item.Seriais);
            for (int i = 0; i < seriais->Count(); ++i)
                series.ReservaSerieEmEstoque(codPedido, QStringLiteral("51"), filial, item.CodProd,
                                             seriais->GetItem(i)->GetNumSerie());
        }
    });
}
