// The billing half of the stock business object: whether an item's stock
// (grade, lots or serials) covers it, the write-off of the item, the day
// its movement is dated and the movement of an invoice item.
#include "model/estoque/movimento/estoque_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/movimento/data_movimento_estoque.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/series/mvusoserial.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/estoque/reservas/reserva_lote_bo.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasi.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "params/gerais/paradiv.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

namespace {

// Grade code of the row that carries a product's stock when no grade applies. The write-off and
// the validation both fall back to it, so the two must agree on this value or they would look at
// different COMPPROD rows.
const QString kGradeUnica = QStringLiteral("0000");
constexpr uint8_t kDavFaturado = 10;
// Slack for amounts held as doubles: with 2.99995 free, a request for 3 still passes, because
// 2.99995 is not below 2.9999.
constexpr double kToleranciaGrade = 0.0001;

QString entreAspas(const QString& Texto)
{
    return QLatin1Char('"') + Texto + QLatin1Char('"');
}

QString entreApostrofos(const QString& Texto)
{
    return QLatin1Char('\'') + Texto + QLatin1Char('\'');
}

// An item without a sale counts as not being of this type, so callers may ask before they know
// that a sale is there.
bool ehDavFaturado(const TItem& Item)
{
    return Item.GetVenda() && Item.GetVenda()->vTipoDAV == kDavFaturado;
}

// Lots and serials may be filled in after billing (PARADIV).
bool complementaLoteSerie()
{
    // A missing parameter row reads as switched off, so lots stay mandatory until the option is
    // set to 1.
    const auto linha = TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("UTILIZACOMPLEMENTOLOTESERIE"));
    return linha && linha->GetCampoInteger() == 1;
}

// The order header of the item's sale; a write-off without one has nothing
// to move stock for.
const TPedidoc& pedidoDoItem(const TItem& Item)
{
    // The reference points into the sale's own header object; it must not outlive the sale or a
    // replacement of that header.
    if (!Item.GetVenda() || !Item.GetVenda()->vCabecalho)
        throw Exception(QStringLiteral("Venda do item não informada."));
    return *Item.GetVenda()->vCabecalho;
}

// The cast gives nullptr both for an item without variation and for one whose variation is of
// another stock kind, so callers need a single test. The pointer is not owned: the item has to
// keep its variation while the lots are in use.
TColLotemovbaixa* lotesDaVariacao(const TItem& Item)
{
    const auto* variacao = dynamic_cast<const TVariacaoLotes*>(Item.GetEstoqueVariacao().get());
    return variacao ? variacao->GetLotes().get() : nullptr;
}

std::shared_ptr<TColContser> seriesDaVariacao(const TItem& Item)
{
    const auto* variacao = dynamic_cast<const TVariacaoSeries*>(Item.GetEstoqueVariacao().get());
    return variacao ? variacao->GetSeries() : nullptr;
}

// A serial kind read as a number (0 when it is not one).
int tipoMovNumero(const QString& TipoMov)
{
    // Blanks around the number are accepted: " 55 " reads as 55, while an empty or lettered kind
    // reads as 0 and so falls on the side of "not an exit".
    bool ok = false;
    const int n = TipoMov.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// Whether the serial's current row is an exit of some document: the serial
// has been written off already.
bool serieJaBaixada(const TContser& Atual)
{
    // Both halves are needed: a kind of 50 or more without a document does not count.
    // BaixarEstoqueSerie writes its rows with kind 55 and a document, so a serial it has written
    // off is recognised here the next time.
    return !Atual.GetDocumento().trimmed().isEmpty() && tipoMovNumero(Atual.GetTipomov()) >= 50;
}

QString mensagemSerieBaixada(const TContser& Atual, const TProduto& Produto)
{
    // Serial and document are fixed-width columns: their blanks are no part of them.
    return QStringLiteral("A Série ") + entreAspas(Atual.GetNumserie().trimmed()) + QStringLiteral(", do Produto ")
           + entreAspas(Produto.GetCodprod() + QStringLiteral(" - ") + Produto.GetDescricao())
           + QStringLiteral(", já foi baixada pelo Documento ") + Atual.GetDocumento().trimmed()
           + QStringLiteral(", de Tipo ") + Atual.GetTipomov() + QLatin1Char('.');
}

QString mensagemLoteSemEstoque(const QString& CodLote, const TProduto& Produto)
{
    return QStringLiteral("O Lote ") + entreAspas(CodLote) + QStringLiteral(", do Produto ")
           + entreAspas(Produto.GetCodprod() + QStringLiteral(" - ") + Produto.GetDescricao())
           + QStringLiteral(", não possui estoque disponível.");
}

// The item's quantity in the product's stock unit, when its unit is one of
// the product's units.
double quantidadeNaUnidadeDoProduto(const TItem& Item, const TProduto& Produto)
{
    // A product without a unit list, or an item unit that is not in it, leaves the quantity as
    // typed, which amounts to treating it as already being in the stock unit.
    const TProdunid* unidade =
        Produto.GetProdunids() ? Produto.GetProdunids()->Localiza(Produto.GetCodprod(), Item.GetUnidade()) : nullptr;
    if (!unidade)
        return Item.GetQuantidade();
    return QuantidadeNaUnidadeBase(Item.GetQuantidade(), unidade->GetFatorconversao(), unidade->GetMultdivide());
}

}  // namespace

QDateTime TEstoqueBO::RetornaDataMovimento(const TItem& Item)
{
    return estoque::DataMovimentoItem(Item.GetVenda());
}

void TEstoqueBO::GravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                              const QString& Dt_Movimento, const QString& TipoAgente, const QString& CodigoAgente,
                              const QString& TipoMov, const QString& Documento, double Quantidade,
                              double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString& Turno,
                              const QString& UnidadeSaida, const QString& Converter_Quant_Preco,
                              const QString& Baixar_Outro_Produto, TSQLConnection* Conexao)
{
    // Settled before the try block so that the error text below names the grade really used, not
    // the blank one received.
    const QString grade = CodGrade.trimmed().isEmpty() ? kGradeUnica : CodGrade;
    try {
        // The date arrives as text and is cut to its day: the movement is stamped at midnight,
        // without a time. The conversion sits inside the try block, so an exception from it is
        // reported with product and grade too.
        const QDate dia = conversaoTexto::converterData(Dt_Movimento);
        TProceduresBD::getInstancia()->GravaMvGeral(CodEmpresa, CodProd, grade, TipoAgente, CodigoAgente, TipoMov,
                                                    Documento, dia.startOfDay(), Quantidade, PrecoCusto, PrecoVenda,
                                                    PrecoEntrada, Turno, UnidadeSaida, Converter_Quant_Preco,
                                                    Baixar_Outro_Produto, QStringLiteral("I"), Conexao);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao baixar estoque do produto: ") + entreApostrofos(CodProd)
                                    + QStringLiteral(" grade: ") + entreApostrofos(grade)
                                    + QStringLiteral(".\r\nClasse: %1 - %2.").arg(pedidos::ClasseDe(e), MensagemDe(e)),
                                e);
    }
}

void TEstoqueBO::BaixarEstoqueItem(TItem& Item)
{
    // The local shared pointer keeps the product alive for the whole write-off. An item without a
    // product is passed over silently, not refused.
    const std::shared_ptr<TProduto> produto = Item.GetProduto();
    if (!produto)
        return;
    try {
        // Services and products of the "P" codes carry no stock.
        if (produto->GetTipoprod() == QLatin1String("S") || produto->GetCodprod().startsWith(QLatin1Char('P')))
            return;
        const QString produtoTexto = entreAspas(produto->GetCodprod() + QLatin1Char('-') + produto->GetDescricao());
        // Lots and serials are detail on top of the grade row: those kinds write their detail
        // first and then the grade movement, so both levels go down together. If the grade step
        // raises, the detail is already written on the connection, and the caller has to roll
        // back.
        switch (produto->GetTipoEstoque()) {
        case TProduto::EstoqueLote: {
            if (!ehDavFaturado(Item))
                throw Exception(QStringLiteral("Esta rotina não suporta baixa de estoque de produtos com lote."));
            // With the variation filled in, its lots are written off. Without it, the item passes
            // only when lots may be completed after billing, and then the grade row alone goes
            // down.
            if (Item.GetEstoqueVariacao())
                BaixarEstoqueLote(Item);
            else if (!complementaLoteSerie())
                throw Exception(QStringLiteral("Favor preencher os lotes do produto ") + produtoTexto
                                + QLatin1Char('.'));
            BaixarEstoqueGrade(Item);
            break;
        }
        case TProduto::EstoqueSerie: {
            if (!ehDavFaturado(Item))
                throw Exception(QStringLiteral("Esta rotina não suporta baixa de estoque de produtos com série."));
            // Unlike lots, serials get no exemption from the complement parameter: an item without
            // a variation is refused here.
            if (!Item.GetEstoqueVariacao())
                throw Exception(QStringLiteral("Favor preencher as séries do produto ") + produtoTexto
                                + QLatin1Char('.'));
            BaixarEstoqueSerie(Item);
            BaixarEstoqueGrade(Item);
            break;
        }
        default:
            BaixarEstoqueGrade(Item);
        }
    } catch (const std::exception& e) {
        // Raised again with the text unchanged, since the lot step has already put product and lot
        // into its message.
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

void TEstoqueBO::BaixarEstoqueGrade(TItem& Item)
{
    // The item must have a product; BaixarEstoqueItem checks that before coming here, a direct
    // caller has to do it itself.
    const TProduto& produto = *Item.GetProduto();
    const TPedidoc& pedido = pedidoDoItem(Item);
    const QString gradeVariacao = Item.GetEstoqueVariacao() ? Item.GetEstoqueVariacao()->Codgrade() : QString();
    QString grade;
    // Picks the grade row that loses the stock. One grid kind uses the single row whatever the
    // item says, another trusts the variation alone, and the rest take the item's own grade first.
    // Plain and common-grid items with a blank grade then try the variation: blank on the item and
    // "0012" on the variation gives "0012". A lot or serial item with a blank grade goes straight
    // to "0000".
    switch (produto.GetTipoEstoque()) {
    case TProduto::EstoqueGradeEspecial:
        grade = kGradeUnica;
        break;
    case TProduto::EstoqueGradeComposta:
        grade = gradeVariacao.trimmed().isEmpty() ? kGradeUnica : gradeVariacao;
        break;
    default:
        grade = Item.GetCodGrade();
        if (grade.trimmed().isEmpty()
            && (produto.GetTipoEstoque() == TProduto::EstoqueSimples
                || produto.GetTipoEstoque() == TProduto::EstoqueGradeComum))
            grade = gradeVariacao;
        if (grade.trimmed().isEmpty())
            grade = kGradeUnica;
    }
    // A sale of DAV type 10 is dated by the rule of its own document, anything else by the
    // movement day of the session.
    const QDateTime dia =
        ehDavFaturado(Item) ? RetornaDataMovimento(Item) : TSessao::getInstancia()->RetornaDataMovimento();
    // The quantity goes in the item's unit, together with that unit and the conversion flag "S";
    // converting it here as well would apply the factor twice. The price is net of discount: 10.00
    // with 1.50 off is passed as 8.50. Cost and entry price are passed as zero.
    TProceduresBD::getInstancia()->GravaMvGeral(
        pedido.GetCodempresa(), produto.GetCodprod(), grade, QStringLiteral("C"), pedido.GetCodcliente(),
        pedido.GetTipopedido(), pedido.GetCodpedido(), dia, Item.GetQuantidade(), 0,
        Item.GetPrecoVenda() - Item.GetDesconto(), 0, QString(), Item.GetUnidade(), QStringLiteral("S"),
        QStringLiteral("S"), QStringLiteral("I"), conexao_);
}

void TEstoqueBO::BaixarEstoqueLote(TItem& Item)
{
    TColLotemovbaixa* lotes = lotesDaVariacao(Item);
    if (!lotes)
        throw Exception(QStringLiteral("Não foram encontrados os registros referentes ao lote."));
    const TProduto& produto = *Item.GetProduto();
    const TPedidoc& pedido = pedidoDoItem(Item);
    // Lives outside the try block so that the error text can name the lot being handled. It is
    // still blank if the failure comes before the first lot, and holds the last lot if the removal
    // of the old rows fails.
    QString loteAtual;
    try {
        // Works in two passes: first each lot row is prepared and checked, then the stored rows
        // are replaced. A lot without quantity is thus refused before anything in the database is
        // touched.
        TColLotemovbaixa baixas;
        // The rows are the variation's own objects, not copies: the document, date and quantities
        // set here stay on the item even when the write-off fails later.
        for (const std::shared_ptr<TLotemovbaixa>& mov : lotes->Itens()) {
            loteAtual = mov->GetCodlote().trimmed();
            mov->SetDt_movimento(relogio::agora());
            mov->SetDocumento(pedido.GetCodpedido());
            mov->SetId_item(Item.GetIdItem());
            // The reserved amount wins over the expected one and they are not added: 3 reserved
            // and 2 expected gives 3, none reserved and 2 expected gives 2. Both are then cleared,
            // so the row no longer holds stock besides taking it, and a second run over the same
            // objects ends in the exception below.
            if (ehDavFaturado(Item)) {
                // What the DAV held becomes what the invoice takes.
                mov->SetQuantidade(mov->GetQuantreservada() > 0 ? mov->GetQuantreservada() : mov->GetQuantPrevista());
                mov->SetQuantreservada(0);
                mov->SetQuantPrevista(0);
            }
            // For a sale of another type the row may still carry only a reserved or expected
            // amount; it is refused when all three are zero.
            if (mov->GetQuantidade() == 0 && mov->GetQuantreservada() == 0 && mov->GetQuantPrevista() == 0)
                throw Exception(QStringLiteral("Não foram informados quantidades para o lote ") + loteAtual
                                + QStringLiteral(" do produto ") + produto.GetCodprod() + QLatin1Char('.'));
            baixas.Adicionar(mov);
        }
        // An empty lot list ends here without error, and the lot rows stored for the item stay as
        // they are.
        if (baixas.Count() == 0)
            return;
        // Every lot row of the item goes, what it reserved or expected with it.
        TReservaLoteBO reservaLote(conexao_);
        reservaLote.ExcluirItem(pedido.GetCodempresa(), pedido.GetTipopedido(), pedido.GetCodpedido(),
                                produto.GetCodprod(), Item.GetIdItem());
        // A refusal at the second or a later lot comes after the old rows were deleted and earlier
        // lots written, so the caller must roll back to get the reservation back.
        for (const std::shared_ptr<TLotemovbaixa>& mov : baixas.Itens()) {
            loteAtual = mov->GetCodlote().trimmed();
            // Decided under the lot's lock: a lot another station emptied in
            // the meantime is refused here instead of being written off short.
            if (!reservaLote.Baixar(*mov))
                throw Exception(mensagemLoteSemEstoque(loteAtual, produto));
        }
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao baixar estoque do produto: ")
                                    + entreApostrofos(produto.GetCodprod()) + QStringLiteral(" lote: ")
                                    + entreApostrofos(loteAtual) + QStringLiteral(".\r\n") + MensagemDe(e)
                                    + QLatin1Char('.'),
                                e);
    }
}

void TEstoqueBO::BaixarEstoqueSerie(TItem& Item)
{
    std::shared_ptr<TColContser> series = seriesDaVariacao(Item);
    // The fallback through the usage rows answers only for an item without variation; when it
    // finds nothing either, the write-off is refused.
    if (!series || series->Count() == 0)
        series = RetornaSeriesUsadasItem(Item);
    if (!series || series->Count() == 0)
        throw Exception(QStringLiteral("Não foram encontrados os registros referentes às series."));
    const TProduto& produto = *Item.GetProduto();
    const TPedidoc& pedido = pedidoDoItem(Item);
    // The item's old usage rows go first, because the loop writes one for each serial it writes
    // off; leaving them would mix earlier choices with the final ones. A refusal inside the loop
    // relies on the caller's rollback to restore them.
    ExcluirUsoSerialItem(Item);
    TContserDaoImpl dao(conexao_);
    TColContser novas(true);
    // Read once, so that all the new rows of this item carry the same day.
    const QDateTime dia = TSessao::getInstancia()->RetornaDataMovimento();
    for (TContser* serie : series->Itens()) {
        // Decided under the serial's lock: a serial another document wrote
        // off since it was chosen is refused, and a second station writing
        // the same serial off waits for this one and then fails.
        const auto atual = dao.TravarSerieAtual(serie->GetCodempresa(), serie->GetCodprod(), serie->GetNumserie());
        // A serial for which no current row is found is not refused: there is no exit on record
        // that would speak against it.
        if (atual && serieJaBaixada(*atual))
            throw Exception(mensagemSerieBaixada(*atual, produto));
        // A serial's history is a chain of rows with one marked current. The old row gives up the
        // mark, and the copy taken from it afterwards inherits the "N", which is why it must be
        // set to "S" explicitly below.
        serie->SetMovatual(QStringLiteral("N"));
        auto nova = std::make_unique<TContser>(*serie);
        // A serial reserved under a document keeps that document on its exit row; only one with a
        // blank reservation takes the order's code.
        nova->SetDocumento(serie->GetDoctoreserva().trimmed().isEmpty() ? pedido.GetCodpedido()
                                                                        : serie->GetDoctoreserva());
        // Any kind from 50 upwards with a document makes serieJaBaixada answer true, so this value
        // is what blocks a second write-off of the serial.
        nova->SetTipomov(QStringLiteral("55"));
        nova->SetMovatual(QStringLiteral("S"));
        nova->SetDt_movimento(dia);
        nova->SetId_Item(Item.GetIdItem());
        GravarUsoSerial(Item, *nova);
        // Ownership passes to the collection, which has to free the row after the insert.
        novas.Adicionar(nova.release());
    }
    // The old rows are stored before the new ones are inserted, so that there is no moment with
    // two current rows for the same serial.
    dao.AtualizarLista(*series);
    dao.InserirLista(novas);
}

std::unique_ptr<TColContser> TEstoqueBO::RetornaSeriesUsadasItem(const TItem& Item)
{
    // Three conditions must hold together: a serial product, no variation on the item, and
    // reservation mode 2. In other cases the serials are expected on the variation.
    const std::shared_ptr<TProduto>& produto = Item.GetProduto();
    if (!produto || produto->GetTipoEstoque() != TProduto::EstoqueSerie || Item.GetEstoqueVariacao()
        || !TDavValidaEstoqueBO::ReservaModo2())
        return nullptr;
    const TPedidoc& pedido = pedidoDoItem(Item);
    TMvusoserialDao usos(conexao_);
    // The usage rows say which serials the item chose; the document, customer, product and item
    // number together keep out those of another item of the same order.
    const auto usadas = usos.RetornarLista(TCondicaoSQL(
        QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND CODDOCTO = :CODDOCTO AND TIPODOCTO = :TIPODOCTO "
                       "AND CODCLIENTE = :CODCLIENTE AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM"),
        {{QStringLiteral("CODEMPRESA"), pedido.GetCodempresa()},
         {QStringLiteral("CODDOCTO"), pedido.GetCodpedido()},
         {QStringLiteral("TIPODOCTO"), pedido.GetTipopedido()},
         {QStringLiteral("CODCLIENTE"), pedido.GetCodcliente()},
         {QStringLiteral("CODPROD"), produto->GetCodprod()},
         {QStringLiteral("ID_ITEM"), Item.GetIdItem()}}));
    // Besides answering "none", this keeps the condition below from ending in an empty IN list,
    // which is not valid SQL in common databases.
    if (!usadas || usadas->Count() == 0)
        return nullptr;
    // Keeps just the chosen serials that are still current, not written off and not reserved, so
    // the answer can be shorter than the usage list. TIPOMOV is compared as text: '05' lies below
    // '50', but a one-digit '9' would not.
    TCondicaoSQL disponiveis(
        QStringLiteral("CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA AND TIPOMOV < '50' AND MOVATUAL = 'S' "
                       "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '') AND NUMSERIE IN ("),
        {{QStringLiteral("CODPROD"), produto->GetCodprod()}, {QStringLiteral("CODEMPRESA"), pedido.GetCodempresa()}});
    // One named parameter per serial: three of them give "IN (:SERIE0, :SERIE1, :SERIE2)". The
    // values never enter the text, and name and placeholder must be built alike.
    for (int i = 0; i < usadas->Count(); ++i) {
        const QString nome = QStringLiteral("SERIE%1").arg(i);
        disponiveis.Texto += (i ? QStringLiteral(", :") : QStringLiteral(":")) + nome;
        disponiveis.Parametros.append({nome, usadas->GetItem(i)->GetNumserie()});
    }
    disponiveis.Texto += QLatin1Char(')');
    auto series = TContserDaoImpl(conexao_).RetornarLista(disponiveis);
    if (!series || series->Count() == 0)
        return nullptr;
    return series;
}

bool TEstoqueBO::ValidarEstoqueItem(const TItem& Item, const QString& CodEmpresa, QString& Mensagem)
{
    const TProduto& produto = *Item.GetProduto();
    const QString codigoDescricao = produto.GetCodprod() + QStringLiteral(" - ") + produto.GetDescricao();
    // Inside the billing transaction every check holds what it looked at
    // until the write-off is committed: a second station billing the same
    // stock waits for this one and is then refused.
    const bool travar = conexao_->InTransaction();

    // The message is set before the exemption is tested, so it can be filled although the item is
    // accepted in the end; callers must go by the returned value. Only a lot-controlled product
    // whose lots may be completed later gets past this point without a variation.
    if (!Item.GetEstoqueVariacao()) {
        Mensagem = QStringLiteral("Não foi possível encontrar o estoque do Produto ") + codigoDescricao
                   + QLatin1Char('.');
        if (!(produto.GetControlelote() == QLatin1String("S") && complementaLoteSerie()))
            return false;
    }

    if (produto.GetTipoEstoque() == TProduto::EstoqueSerie && Item.GetEstoqueVariacao()) {
        const auto series = seriesDaVariacao(Item);
        if (!series || series->Count() == 0) {
            Mensagem = QStringLiteral("Não foi possível encontrar as Séries do Produto ") + entreAspas(codigoDescricao)
                       + QLatin1Char('.');
            return false;
        }
        TContserDaoImpl dao(conexao_);
        for (const TContser* serie : series->Itens()) {
            // Both calls look up the same current row; the locking one is used only inside a
            // transaction, where the lock lasts until the write-off is committed.
            const auto atual = travar ? dao.TravarSerieAtual(CodEmpresa, produto.GetCodprod(), serie->GetNumserie())
                                      : dao.RetornaSerieAtual(CodEmpresa, produto.GetCodprod(), serie->GetNumserie());
            if (atual && serieJaBaixada(*atual)) {
                Mensagem = mensagemSerieBaixada(*atual, produto);
                return false;
            }
        }
    }

    if (produto.GetTipoEstoque() == TProduto::EstoqueLote && Item.GetEstoqueVariacao()) {
        TColLotemovbaixa* lotes = lotesDaVariacao(Item);
        if (!lotes || lotes->Count() == 0) {
            Mensagem = QStringLiteral("Não foi possível encontrar os Lotes do Produto ") + entreAspas(codigoDescricao)
                       + QLatin1Char('.');
            return false;
        }
        TLotemovbaixaDaoImpl dao(conexao_);
        for (const std::shared_ptr<TLotemovbaixa>& mov : lotes->Itens()) {
            // The check uses the stored movement, not the one on the item, because the stored row
            // brings its lot with it. A movement not yet stored, or stored without a lot, is
            // skipped here and left to the write-off to decide.
            const auto gravado = dao.RetornaMovimento(mov->GetCodEmpresa(), mov->GetTipomov(), mov->GetDocumento(),
                                                      mov->GetCodProd(), mov->GetCodlote(), mov->GetId_item());
            if (!gravado || !gravado->GetLote())
                continue;
            const TLotes& lote = *gravado->GetLote();
            // The lot's balance must cover what this row holds: 10 received and 8 written off
            // leave 2, so a row reserving 2 passes and one reserving 3 is refused. What other
            // documents reserve in the lot is not part of this sum.
            if (lote.GetQuantidade() - lote.GetQtdebaixada()
                < gravado->GetQuantreservada() + gravado->GetQuantPrevista()) {
                Mensagem = mensagemLoteSemEstoque(mov->GetCodlote(), produto);
                return false;
            }
        }
    }

    // Stored grades have four digits, so a short code is filled with zeros: "12" becomes "0012"
    // and a blank one "0000". Without this the row would not be found.
    const QString grade =
        produto.GetGrade() == 2 ? kGradeUnica : FCompletaEsquerda(Item.GetCodGrade(), 4, QLatin1Char('0'));
    TCompprodDaoImpl compprods(conexao_);
    const auto compprod = travar ? compprods.TravarCompprod(produto.GetCodprod(), CodEmpresa, grade)
                                 : compprods.RetornaCompprod(produto.GetCodprod(), CodEmpresa, grade);
    // The grade row is required of every product that gets this far, even when its quantity will
    // not be weighed below.
    if (!compprod) {
        Mensagem = QStringLiteral("Não foi possível carregar os dados do estoque do produto.");
        return false;
    }
    // Without a sale or its DAV parameters there is no rule asking for a quantity check, and the
    // item is accepted.
    const TVenda* venda = Item.GetVenda();
    if (!venda || !venda->vParametrosDav)
        return true;
    // The parameter selects who is weighed: 0 means each product, 1 only those whose group asks
    // for it, and any other value accepts the item without looking at the quantity.
    const int porGrupo = venda->vParametrosDav->GetValidarEstoquePorGrupo();
    if (porGrupo != 0 && !(porGrupo == 1 && TDavValidaEstoqueBO::GrupoValidaEstoque(produto.GetCodprod(), conexao_)))
        return true;
    // Converted first, because the grade row counts in the product's stock unit while the item may
    // be sold in another.
    const double pedida = quantidadeNaUnidadeDoProduto(Item, produto);
    // Stays zero when the sale has no reservation header or no row for the product. Example for
    // the test below: stock 10, blocked 8, of which 3 by this sale, leaves 10 - (8 - 3) = 5, so a
    // request for 5 passes and one for 6 is refused. Without the 3 given back, the sale would be
    // stopped by its own reservation.
    double reservada = 0;
    if (venda->vReservasC) {
        const auto item = TReservasiDaoImpl(conexao_).RetornaItemProduto(venda->vReservasC->GetCodreserva(),
                                                                         produto.GetCodprod());
        if (item)
            reservada = item->GetQuantidade();
    }
    // What this sale holds itself is blocked for it, not against it.
    if (compprod->GetEstoque() - (compprod->GetQuantbloqueada() - reservada) < pedida - kToleranciaGrade) {
        Mensagem = QStringLiteral("O Produto ") + entreAspas(codigoDescricao)
                   + QStringLiteral(" não possui estoque disponível.");
        return false;
    }
    return true;
}
