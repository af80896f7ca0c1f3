// The serial numbers and lots an exchange may take back from an origin
// document, and those it took.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/series/contser_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/consultas_troca.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item_complemento_dao.h"
#include "refdata/filiais/filiais.h"

#include <QMap>

namespace {

using Par = QPair<QString, QVariant>;

// Turns plain serial numbers into exchange serial objects that carry nothing but the number; the
// exchange and item numbers stay at their defaults. No numbers gives nullptr rather than an empty
// list, so callers test the pointer before they walk the result.
std::unique_ptr<TColTroca_item_complemento_serie> listaDeSeries(const QStringList& Series)
{
    if (Series.isEmpty())
        return nullptr;
    auto lista = std::make_unique<TColTroca_item_complemento_serie>();
    for (const QString& numserie : Series) {
        auto* s = new TTroca_item_complemento_serie;
        s->SetCodserie(numserie);
        lista->Add(s);
    }
    return lista;
}

// Built for the complement DAOs, which append this text straight after "SELECT table.* FROM
// table"; that is why it opens with the join and brings its own WHERE. The join is needed because
// the product code is matched on TROCA_ITEM. Tabela goes into the text unbound, so it must be a
// literal of the program and the same table the receiving DAO selects from.
TCondicaoSQL filtroComplementoDoItem(const char* Tabela, const QString& Idtroca, const QString& Codprod,
                                     int Iditemtroca)
{
    // A single arg call fills both %1 marks with the table name, while the three values stay bound
    // parameters.
    return TCondicaoSQL(QStringLiteral("INNER JOIN TROCA_ITEM ON TROCA_ITEM.IDTROCA = %1.IDTROCA AND "
                                       "TROCA_ITEM.IDITEMTROCA = %1.IDITEMTROCA WHERE TROCA_ITEM.IDTROCA = :IDTROCA "
                                       "AND TROCA_ITEM.CODPROD = :CODPROD AND TROCA_ITEM.IDITEMTROCA = :IDITEMTROCA")
                            .arg(QLatin1String(Tabela)),
                        {Par(QStringLiteral("IDTROCA"), Idtroca), Par(QStringLiteral("CODPROD"), Codprod),
                         Par(QStringLiteral("IDITEMTROCA"), Iditemtroca)});
}

}  // namespace

// The serials come from TConsultasTroca, and nullptr means that none is left to take back. Nothing
// is returned after the catch, so FalhaComPrefixo has to leave by an exception; the other methods
// here rely on the same.
std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesDisponiveis(const QString& Codprod,
                                                                                     const QString& Codempresa,
                                                                                     int IdItem,
                                                                                     const QString& Documento,
                                                                                     const QString& Tipomov)
{
    try {
        return listaDeSeries(
            TConsultasTroca(conexao()).RetornaSeriesDisponiveis(Codprod, Codempresa, IdItem, Documento, Tipomov));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesTroca(const QString& Codempresa,
                                                                               const QString& Documento,
                                                                               const QString& Tipomov,
                                                                               const QString& Codprod,
                                                                               const QString& Idtroca)
{
    try {
        // All five keys are required. A blank one, such as a Documento of two spaces, ends the
        // call before the database is asked, and the nullptr it gives looks the same to the caller
        // as a document without serials.
        for (const QString* v : {&Codempresa, &Documento, &Tipomov, &Codprod, &Idtroca})
            if (v->trimmed().isEmpty())
                return nullptr;
        return listaDeSeries(
            TConsultasTroca(conexao()).RetornaSeriesTroca(Codempresa, Documento, Tipomov, Codprod, Idtroca));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Works out what is left of each lot as the quantity sold on the document less the quantity
// already exchanged. The lots come from the sale alone, so a lot known only to the exchanges does
// not appear.
std::unique_ptr<TColTroca_item_complemento_lote> TTrocaBO::RetornaLotesDisponiveis(const QString& Codprod,
                                                                                   const QString& Codempresa,
                                                                                   int IdItem,
                                                                                   const QString& Documento,
                                                                                   const QString& Tipomov)
{
    try {
        // Only an invoice tells its lots apart by item; a pre-sale's or a
        // coupon's lots of the product are taken together.
        const bool porItem = Tipomov == QLatin1String("51");
        // A null pointer stands for "no item filter". The same pointer goes to both queries below,
        // so that sold and exchanged quantities cover the same scope; filtering only one of them
        // would make the subtraction meaningless.
        const int* item = porItem ? &IdItem : nullptr;
        QMap<QString, double> vendidos;
        // QMap sorts by key, so the order in which the DAO gave the lots is kept apart and used to
        // build the result.
        QStringList ordem;
        for (const auto& [lote, quantidade] :
             TLotemovbaixaDaoImpl(conexao()).RetornaQuantidadesPorLote(Codprod, Codempresa, Tipomov, Documento, item)) {
            ordem << lote;
            // Counts on one row per lot: a repeated lot would keep only its last quantity here and
            // would be listed twice through ordem.
            vendidos[lote] = quantidade;
        }
        if (ordem.isEmpty())
            return nullptr;
        // Asked only once some lot is known to have been sold. Lots never exchanged need no entry
        // in this map.
        const QMap<QString, double> trocados =
            TConsultasTroca(conexao()).RetornaLotesTrocados(Codprod, Codempresa, Tipomov, Documento, item);
        auto lista = std::make_unique<TColTroca_item_complemento_lote>();
        for (const QString& lote : ordem) {
            auto* l = new TTroca_item_complemento_lote;
            l->SetCodlote(lote);
            // With 10 sold and 4 exchanged, 6 remain. A lot missing from trocados counts as 0
            // exchanged, so 5 sold stay 5. A lot wholly taken back is still listed, with 0, so
            // callers must look at the quantity and not just at the lot's presence.
            l->SetQuantidadeDisponivel(vendidos.value(lote) - trocados.value(lote));
            lista->Add(l);
        }
        return lista;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um erro ao consultar os lotes nesse pedido.\r"), e);
    }
}

// Reads the serials recorded for an item of the exchange, not those still available on the origin
// document. The product must match as well: the right exchange and item numbers with another
// product code give nullptr.
std::unique_ptr<TColTroca_item_complemento_serie> TTrocaBO::RetornaSeriesItemTroca(const QString& Idtroca,
                                                                                   const QString& Codprod,
                                                                                   int Iditemtroca)
{
    try {
        return TTroca_item_complemento_serieDao(conexao()).RetornaSeries(
            filtroComplementoDoItem("TROCA_ITEM_COMPLEMENTO_SERIE", Idtroca, Codprod, Iditemtroca));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// The counterpart for recorded lots. The table name passed to the filter has to change together
// with the DAO, since the join refers to the table that DAO selects from.
std::unique_ptr<TColTroca_item_complemento_lote> TTrocaBO::RetornaLotesItemTroca(const QString& Idtroca,
                                                                                 const QString& Codprod,
                                                                                 int Iditemtroca)
{
    try {
        return TTroca_item_complemento_loteDao(conexao()).RetornaLotes(
            filtroComplementoDoItem("TROCA_ITEM_COMPLEMENTO_LOTE", Idtroca, Codprod, Iditemtroca));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

// Asks whether the serial left stock after the exchange, with the exchange number as the reference
// document. The branch is that of the current session, not one read from the exchange, so a
// session with its branch set must exist before the call.
bool TTrocaBO::SerieVendidaAposTroca(const QString& Codprod, const QString& Numserie, const QString& Idtroca)
{
    try {
        return TContserDaoImpl(conexao()).SerieSaiuAposDocumento(
            TSessao::getInstancia()->RetornaFilial()->GetCodempresa(), Codprod, Numserie, Idtroca);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("...\r"), e);
    }
}
