/*
 * Moves stock lots, reserved serials and quote links when an entry or an order changes, and
 * answers two small questions about codes and items. The methods do not call one another, except
 * that the lot posting asks FExisteLote whether to add to a lot or create it. All reads and writes
 * go through DAOs on the connection of the shared engine m_, and the three that write wrap their
 * work in ExecutarEmTransacao, so a failure part-way is not left half done. The lot and serial
 * methods rethrow a failure with a Portuguese lead text, while PLiberaOrcamento lets it pass
 * unchanged.
 */
#include "invoicing/entryform/engine/servicos_documento_dig_em_nf.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/entryform/engine/consultas_documento_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/mvlotes.h"
#include "model/estoque/lotes/mvlotes_dao.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <QDate>

namespace {

// The branch of the current session, read again on each call and used as the company key for
// serials and order items.
QString filial()
{
    return sessaoAtual::codigoFilial();
}

}  // namespace

// Reads the item's lot movements first and then posts them one by one, so an item without
// movements writes nothing. The movements are selected by the arguments, but every lot key is
// built from the movement row itself.
void TServicosDocumentoDigEmNf::PGravaLoteEntrada(const QString& CodEmpresa, const QString& Documento,
                                                  const QString& CodProd, const QString& /*CodFornec*/,
                                                  const QString& DataEntrada, double Preco, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            const auto movimentos = TMvlotesDao(cn).RetornarLista(TCondicaoSQL(
                QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND TIPOMOV = :PTIPOMOV AND DOCUMENTO = :PDOCUMENTO"
                               " AND CODPROD = :PCODPROD AND ID_ITEM = :PIDITEM ORDER BY CODLOTE"),
                {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                 {QStringLiteral("PTIPOMOV"), m_.GravacaoCab().TipoMovSerieOperacao()},
                 {QStringLiteral("PDOCUMENTO"), Documento},
                 {QStringLiteral("PCODPROD"), CodProd},
                 {QStringLiteral("PIDITEM"), IdItem}}));
            // The pattern needs two-digit day and month, as in "05/03/2024"; QDate gives an
            // invalid date, not an exception, for any other text. Only newly created lots use this
            // date, at midnight, and Preco; an existing lot just gains quantity.
            const QDate entrada = QDate::fromString(DataEntrada, QStringLiteral("dd/MM/yyyy"));
            TLotesDaoImpl lotes(cn);
            for (int i = 0; i < movimentos->Count(); ++i) {
                const TMvlotes& mv = *movimentos->GetItem(i);
                // The entry lot is keyed by the movement's own supplier and
                // by its movement type and document run together.
                const QString documento = mv.GetTipomov() + mv.GetDocumento();
                // The check is repeated for each movement on the same connection, so two movements
                // of 10 and 5 for a new lot create it with 10 and then raise it to 15. The key
                // parts here must match those passed to the two writes below, or the check would
                // look at a different lot.
                if (FExisteLote(mv.GetCodempresa(), mv.GetCodfornec(), QStringLiteral("01"), documento,
                                mv.GetCodprod(), mv.GetCodlote()))
                    lotes.SomaQuantidadeLoteEntrada(mv.GetCodempresa(), mv.GetCodfornec(), documento,
                                                    mv.GetCodprod(), mv.GetCodlote(), mv.GetQuantidade());
                else
                    lotes.InsereLoteEntrada(mv.GetCodempresa(), mv.GetCodfornec(), documento, mv.GetCodprod(),
                                            mv.GetCodlote(), mv.GetDt_fabricacao(), mv.GetDt_validade(),
                                            QDateTime(entrada, QTime(0, 0)), mv.GetQuantidade(), Preco);
            }
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro ao gravar o lote do item :") + MensagemDe(e));
    }
}

// The DAO takes the movement type before the supplier, the reverse of this method's order. All the
// key parts are text, so the compiler would not notice a swap.
bool TServicosDocumentoDigEmNf::FExisteLote(const QString& CodEmpresa, const QString& CodFornec,
                                            const QString& TipoMov, const QString& Documento, const QString& CodProd,
                                            const QString& CodLote)
{
    return TLotesDaoImpl(m_.Conexao()).ExisteLote(CodEmpresa, TipoMov, CodFornec, Documento, CodProd, CodLote);
}

// Finds the serials reserved for the order's item under document type "51" and moves each
// reservation to the matching item of the DAV under type "55". The list is read completely before
// the first change, so altering the reservations does not disturb the loop.
void TServicosDocumentoDigEmNf::PDevolveSerieDAV(const QString& CodPedido, const QString& CodPedidoDAV,
                                                 const QString& CodProd, int IdItem)
{
    TSQLConnection* cn = m_.Conexao();
    try {
        cn->ExecutarEmTransacao([&] {
            TContserDaoImpl series(cn);
            const auto reservadas = series.RetornarLista(TCondicaoSQL(
                QStringLiteral(" WHERE CODEMPRESA = :PCODEMPRESA AND DOCTORESERVA = :PDOCTORESERVA"
                               " AND CODPROD = :PCODPROD AND ID_ITEM_RESERVA = :PIDITEM AND TIPODOCRESERVA = '51'"),
                {{QStringLiteral("PCODEMPRESA"), filial()},
                 {QStringLiteral("PDOCTORESERVA"), CodPedido},
                 {QStringLiteral("PCODPROD"), CodProd},
                 {QStringLiteral("PIDITEM"), IdItem}}));
            // Leaves only the lambda: the transaction ends normally and the DAV item is not looked
            // up when there is nothing to move.
            if (reservadas->Count() == 0)
                return;
            // The DAV's items are numbered in sequence and the imported
            // order keeps that number as its item id.
            const int itemDav =
                TPedidoiDaoImpl(cn).RetornaIdItemDAV(filial(), CodPedidoDAV, CodProd, QStringLiteral("0000"), IdItem);
            for (int i = 0; i < reservadas->Count(); ++i) {
                const TContser& serie = *reservadas->GetItem(i);
                // Two steps per serial: the call with empty type and document and item 0 clears
                // the order's reservation, then the next one sets the DAV's. Reversing them would
                // leave the serial without the DAV reservation.
                series.ReservarSerie(QString(), QString(), serie, 0);
                series.ReservarSerie(QStringLiteral("55"), CodPedidoDAV, serie, itemDav);
            }
        });
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao voltar o estoque da série do DAV.") + QLatin1Char('\n') +
                        MensagemDe(e) + QLatin1Char('\n') + pedidos::ClasseDe(e));
    }
}

// Does nothing when no order is loaded or the order carries no quote code.
void TServicosDocumentoDigEmNf::PLiberaOrcamento()
{
    if (!m_.PedidoC() || m_.PedidoC()->GetCodorc().trimmed().isEmpty())
        return;
    // The quote is keyed by the company stored with it in the order, which need not be the
    // session's branch.
    const QString empresa = m_.PedidoC()->GetCodempresaorc();
    const QString orcamento = m_.PedidoC()->GetCodorc();
    TSQLConnection* cn = m_.Conexao();
    cn->ExecutarEmTransacao([&] {
        // Checked inside the same transaction as the clearing, so the answer and the write belong
        // to one unit of work.
        if (digEmNf::OrcamentoRecebidoCaixa(cn, empresa, orcamento))
            return;
        TOrccabeDaoImpl(cn).LimpaCodigoFeed(empresa, orcamento);
    });
}

void TServicosDocumentoDigEmNf::PFormataImpedidos(QString& Texto)
{
    if (!Texto.contains(QLatin1Char(','))) {
        Texto = QLatin1Char('"') + Texto.left(Texto.size() - 1) + QLatin1Char('"');
        return;
    }
    QStringList codigos;
    // Codes are cut by position, not by splitting: six characters, then one skipped for the comma.
    // "AAAAAA,BBBBBB," has 14 characters, so i takes 0 and 7 and stops at 14. The last comma may
    // be missing, but a code of another length would shift all those after it.
    for (int i = 0; i + 6 <= Texto.size(); i += 7)
        codigos << QLatin1Char('"') + Texto.mid(i, 6) + QLatin1Char('"');
    // One code stands alone without the "e"; value(0) gives an empty text when the input has a
    // comma but fewer than six characters.
    if (codigos.size() <= 1) {
        Texto = codigos.value(0);
        return;
    }
    const QString ultimo = codigos.takeLast();
    Texto = codigos.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultimo;
}

// Looks at the order and client as they stand in the form's controls, not at the loaded order
// object, so the answer follows what is typed at that moment.
bool TServicosDocumentoDigEmNf::FPedidoSemItens()
{
    return !TPedidoiDaoImpl(m_.Conexao())
                .ExisteItemNaoCanceladoDoCliente(filial(), QStringLiteral("51"),
                                                 m_.Visao().Texto(QStringLiteral("CodPedido")),
                                                 m_.Visao().Texto(QStringLiteral("CodCliente")));
}
