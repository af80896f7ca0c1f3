// The stock step of billing: the movements of the items, of the used goods
// taken in exchange and of the reserved serial numbers. Every write goes on
// the engine's connection inside the billing run, which keeps or undoes
// them together; nothing here commits.

#include "core/funcoes/relogio.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/registro.h"
#include "core/log/log_arquivo.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/sessao/valores_login.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/stock/consultas_estoque_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura_util.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/estoque/series/contser.h"
#include "model/impostos/codigos/cfop/cfop.h"
#include "model/impostos/codigos/cfop/cfop_dao.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/produto/precos/preco_custo_bo.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/series/mvusoserial.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <optional>

namespace {

// The movement's day from its text: every item of a run moves on the same
// day, so the text is converted again only when it or today changes.
QDateTime dataDoTextoEstoque(const QString& Texto)
{
    // The cache is held per thread, so no lock is needed. Its key is the text together with
    // today's date, which means a process left running past midnight converts the same text again.
    // A null result does not count as a hit: isNull forces a new conversion on the next call.
    thread_local QString textoGuardado;
    thread_local QDate hojeGuardado;
    thread_local QDateTime guardada;
    const QDate hoje = relogio::hoje();
    if (guardada.isNull() || Texto != textoGuardado || hoje != hojeGuardado) {
        guardada = conversaoTexto::converterData(Texto).startOfDay();
        textoGuardado = Texto;
        hojeGuardado = hoje;
    }
    return guardada;
}

// The live items of the order in their sequence, with the columns the stock
// writes read (the key, the product and grade, quantity, price, discount
// and unit); the others keep their defaults.
QList<TPedidoi> itensParaEstoque(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                                 const QString& CodCliente)
{
    return TPedidoiDaoImpl(Conexao).ItensParaEstoque(CodEmpresa, TMotorFatura::TipoPedidoNota, CodPedido, CodCliente);
}

}  // namespace

// Runs in a fixed order: the check, the reserved serials, the bulk reads, then one
// PGravaEstoqueItem per item. The bulk reads fill pedidoKits_, kitsPedido_ and produtosBase_,
// which the item methods consult in place of asking item by item. Both ways out of the try block
// empty pedidoKits_ and produtosBase_, so a later call outside this step asks afresh instead of
// using the answers of this order.
bool TEstoqueFatura::FGravaEstoqueFatura()
{
    // The items' products are read at once for the check and the writes;
    // the items' log lines go to the log together at the end of the step.
    const Passagem passagem(*this);
    const TLoteLogArquivo loteLog;
    if (!FChecaEstoqueItens(false))
        return false;
    // The check stays outside the try block, so an exception it raises reaches the caller with its
    // own text, without the "Falha ao gravar Estoque: " prefix.
    try {
        TSQLConnection* cn = m_.Conexao();
        const auto parafat = m_.Parametros()->RetornaParafat();
        const TCdoperc* op = estoqueFatura::operacao(m_);
        const QString filial = TMotorFatura::Filial();
        const QString cliente = m_.Entrada().Campos().CodCliente;
        // Serials move when the parameters turn serial control on, the operation updates stock,
        // its type is not "A" and it is not a sale return. With no operation loaded the step is
        // skipped.
        if (parafat && estoqueFatura::sim(parafat->GetControleserie()) && atualizaEstoque() && op
            && op->GetTpoperacao() != QLatin1String("A") && op->GetDevvenda() != QLatin1String("S"))
            PGravaSeriesFaturamento(filial, numOrdem(), cliente);

        const QList<TPedidoi> itens = itensParaEstoque(cn, filial, numOrdem(), cliente);
        carregaProdutosDoPedido(itens, filial, numOrdem(), cliente);
        // Must come before the item loop: it sets the key in pedidoKits_ that lets
        // FBaixaEstoqueKit answer from memory.
        carregaKitsDoPedido(filial, TMotorFatura::TipoPedidoNota, numOrdem());
        QStringList codigos;
        for (const TPedidoi& item : itens)
            codigos << item.GetCodprod();
        const QSet<QString> bases = TItemBaixarBO::getInstancia()->ProdutosBase(codigos);
        // Every code is stored, those that are not derived products with false. If the derived
        // ones alone were kept, produtoBase would miss each ordinary product and go on to
        // ExisteProdutoBase for it.
        for (const QString& c : std::as_const(codigos))
            produtosBase_.insert(c, bases.contains(c));
        // item_ will point into this list while an item is written, so the list has to stay
        // unchanged and alive until the loop ends.
        for (const TPedidoi& item : itens)
            PGravaEstoqueItem(item);
        // Emptying the key is enough to retire the kit set: FBaixaEstoqueKit ignores kitsPedido_
        // while pedidoKits_ is empty.
        pedidoKits_.clear();
        produtosBase_.clear();
        return true;
    } catch (const std::exception& e) {
        // The item list was destroyed when the exception left the try block, so item_ would
        // otherwise point at a dead item.
        item_ = nullptr;
        pedidoKits_.clear();
        produtosBase_.clear();
        // Messages nest from the inside out. A failed movement arrives here as "Ocorreu o seguinte
        // erro durante a gravação do MvGeral do produto ..." plus its cause, and leaves with
        // "Falha ao gravar Estoque: " in front.
        throw Exception(QStringLiteral("Falha ao gravar Estoque: ") + MensagemDe(e));
    }
}

// Writes one item in sequence: its movement or those of its kit components, its lots, the optional
// read-back check, and the used goods taken in exchange. item_ and produto_ carry the current item
// and product to the methods called from here. If one of them raises, item_ stays set, and the
// catch in FGravaEstoqueFatura resets it.
void TEstoqueFatura::PGravaEstoqueItem(const TPedidoi& Item)
{
    // Kept in a local shared pointer because PGravaMvGeral replaces produto_ with each component
    // it moves. It is null when no product has the code, so later uses test it first.
    const auto produtoItem = produtoDoItem(Item.GetCodprod());
    produto_ = produtoItem;
    item_ = &Item;
    PBaixaEstoqueItem(Item);
    // A kit's movements read its components' products: the lots and the
    // check read the item's own.
    produto_ = produtoItem;
    item_ = &Item;
    PGravaLotesItem(Item);

    const auto parafat = m_.Parametros()->RetornaParafat();
    if (parafat && estoqueFatura::sim(parafat->GetChecagrvdigemnf()))
        // Read back on the billing's connection, which sees its own movement.
        PVerificaGravacaoMvGeral(m_.Conexao(), TMotorFatura::Filial(), QStringLiteral("C"), Item.GetCodcliente(),
                                 Item.GetCodprod(), tipoMovimento(), Item.GetCodpedido(), Item.GetQuantidade(),
                                 produto_ && estoqueFatura::sim(produto_->GetControleserie()));
    // The exchange goods follow the same stock switch as the sale itself: an operation that does
    // not update stock brings no used product in.
    if (atualizaEstoque())
        PGravaMvGeral_Permuta(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, Item.GetCodprod(), numOrdem());
    item_ = nullptr;
}

// Decides whether the item moves stock and under which product. The kit question comes first,
// because a kit moves its components and not its own code; when FBaixaEstoqueKit returns true
// nothing more is written here. The remaining items go to PGravaMvGeral with the quantity, price
// and discount of the order line.
void TEstoqueFatura::PBaixaEstoqueItem(const TPedidoi& Item)
{
    // Nothing moves when the operation leaves stock alone, when the entry form reports the
    // automatic write-off, or when the product code begins with "P".
    if (!atualizaEstoque() || m_.Entrada().FBaixaEstoqueNFAuto() || Item.GetCodprod().startsWith(QLatin1Char('P')))
        return;
    // The previous item is put back on each normal return, so a caller that had already set item_,
    // as PGravaEstoqueItem does, finds it unchanged.
    const TPedidoi* anterior = item_;
    item_ = &Item;
    if (FBaixaEstoqueKit(Item)) {
        item_ = anterior;
        return;
    }
    // The product held may belong to another item, so its code is compared before its type is
    // trusted for the service test below.
    if (!produto_ || produto_->GetCodprod() != Item.GetCodprod())
        produto_ = produtoDoItem(Item.GetCodprod());
    // A service has no stock to move, except one with serial control, which goes on and gets its
    // movement like goods.
    if (produto_ && produto_->GetTipoprod() == QLatin1String("S") && !estoqueFatura::sim(produto_->GetControleserie())) {
        item_ = anterior;
        return;
    }
    PGravaMvGeral(TMotorFatura::Filial(), Item.GetCodprod(), Item.GetCodgrade(), Item.GetQuantidade(),
                  Item.GetPrecounit(), Item.GetDescontovlr(), Item.GetUnidadesaida());
    item_ = anterior;
}

// Replaces the kit set and then records which order it belongs to. The key is written last, so it
// names the new order once the set is complete. Products are matched by exact text, so the codes
// from the query must have the same form, padding included, as those of the items.
void TEstoqueFatura::carregaKitsDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    const QStringList kits = TConsultasEstoqueFatura(m_.Conexao()).KitsDoPedido(CodEmpresa, TipoPedido, CodPedido);
    kitsPedido_.clear();
    for (const QString& kit : kits)
        kitsPedido_.insert(kit);
    pedidoKits_ = CodEmpresa + QLatin1Char('|') + TipoPedido + QLatin1Char('|') + CodPedido;
}

// Works in two stages: is the product a kit in this order, and if so, which components move.
// Components chosen for the item replace the standard kit entirely; the two lists are not merged.
// While the components move, item_ stays on the kit line and PGravaMvGeral switches produto_ to
// the component.
bool TEstoqueFatura::FBaixaEstoqueKit(const TPedidoi& Item)
{
    TConsultasEstoqueFatura consultas(m_.Conexao());
    // The order's kits were read at once for the stock step; outside it the
    // item is asked alone.
    const bool leuKits = !pedidoKits_.isEmpty()
                         && pedidoKits_ == Item.GetCodempresa() + QLatin1Char('|') + Item.GetTipopedido()
                                               + QLatin1Char('|') + Item.GetCodpedido();
    // The set is used when its key matches this item's branch, kind and order. An item of another
    // order falls back to ContaKit, so a set loaded for one order cannot answer for a different
    // one.
    if (leuKits ? !kitsPedido_.contains(Item.GetCodprod())
                : consultas.ContaKit(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(),
                                     Item.GetCodprod())
                      == 0)
        return false;

    const TPedidoi* anterior = item_;
    item_ = &Item;
    const QString filial = TMotorFatura::Filial();
    const auto servico = [](const TConsultasEstoqueFatura::TComponenteKit& c) {
        return c.TipoProd == QLatin1String("S");
    };
    bool kit = false;
    // The components the clerk chose for the item move at their own price,
    // without grade or discount.
    const auto escolhidos =
        consultas.ComponentesBaixaNf(Item.GetCodempresa(), Item.GetTipopedido(), Item.GetCodpedido(), Item.GetCodprod());
    if (!escolhidos.isEmpty()) {
        // The quantity of a chosen component is taken as its row holds it, not multiplied by the
        // item's: an item of 3 kits with a chosen component of 2 moves 2.
        for (const auto& c : escolhidos)
            if (!servico(c))
                PGravaMvGeral(filial, c.CodProd, estoqueFatura::gradeNenhuma(), c.Quantidade, c.PrecoVenda, 0,
                              c.UnidadeSaida);
        // True even when each chosen component is a service and nothing moved; otherwise the
        // caller would write a movement for the kit's own code.
        kit = true;
    } else {
        // The standard kit: each component the item's quantity of kits
        // times its quantity (0 counts as one), at the kit's price.
        const auto padrao = consultas.ComponentesKitPadrao(Item.GetCodprod());
        // With 3 kits sold, a component of quantity 2 moves 6, and one of quantity 0 moves 3.
        for (const auto& c : padrao)
            if (!servico(c))
                PGravaMvGeral(filial, c.CodProd, Item.GetCodgrade(),
                              Item.GetQuantidade() * (c.Quantidade == 0 ? 1 : c.Quantidade), Item.GetPrecounit(),
                              Item.GetDescontovlr(), c.UnidadeSaida);
        // A product listed as a kit but with neither chosen nor standard components returns false,
        // and PBaixaEstoqueItem then moves it as an ordinary product.
        kit = !padrao.isEmpty();
    }
    item_ = anterior;
    return kit;
}

// Works on produto_, so the item's own product must be back in place after the kit movements. An
// operation of type "A" creates entry lots; the others write lots off, apart from consignment
// billing. The lot rows themselves are written by the entry form's methods.
void TEstoqueFatura::PGravaLotesItem(const TPedidoi& Item)
{
    const TCliente* cliente = m_.Entrada().Cliente();
    QString fornecedor = cliente ? cliente->GetCodfornec().trimmed() : QString();
    // A product of type "V" with type code "04" gets supplier "000000" when the customer has none,
    // so its entry passes the empty-supplier test below instead of raising.
    if (fornecedor.isEmpty() && produto_ && produto_->GetTipoprod() == QLatin1String("V")
        && produto_->GetCodtipoproduto() == QLatin1String("04"))
        fornecedor = QStringLiteral("000000");

    const auto parafat = m_.Parametros()->RetornaParafat();
    const TCdoperc* op = estoqueFatura::operacao(m_);
    // Lot control has to be on both in the billing parameters and in the product. Services are
    // left out, and a missing product, operation or parameter set also ends the method without
    // writing.
    if (!atualizaEstoque() || !parafat || !estoqueFatura::sim(parafat->GetControlelote()) || !produto_
        || !estoqueFatura::sim(produto_->GetControlelote()) || produto_->GetTipoprod() == QLatin1String("S") || !op)
        return;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    IDocumentoEntrada& entrada = m_.Entrada();
    if (op->GetTpoperacao() == QLatin1String("A")) {
        // An entry on an own document brings its lots into stock under the
        // customer's supplier.
        if (fornecedor.isEmpty())
            throw Exception(QStringLiteral("Falha ao gerar a entrada do lote. \n\nVocê está fazendo uma operação de "
                                           "\"Ent. Via Doc. Próprio\" configurada para atualizar estoque,\n"
                                           "é necessário que o cliente esteja associado a um fornecedor para que a "
                                           "movimentação de entrada \ndo Lote seja realizada."));
        // The entry is dated by the order header, or by the date typed in the form when no header
        // is loaded.
        entrada.PGravaLoteEntrada(Item.GetCodempresa(), Item.GetCodpedido(), Item.GetCodprod(), fornecedor,
                                  cab ? formatoBR::data(cab->GetDatapedido().date()) : entrada.Campos().DataPedido,
                                  Item.GetPrecounit(), Item.GetId_Item());
        return;
    }
    if (estoqueFatura::sim(op->GetFaturamentoconsignacao()))
        return;
    // The lots leave on the order's date when the stock moves by it, else
    // on the emission date.
    const auto paratlm = m_.Parametros()->RetornaParatlm();
    QDateTime data;
    // Setting 1 needs a loaded order header to take the date from; without one the emission date
    // is used even under that setting.
    if (paratlm && paratlm->GetTipobaixaestdigemnf() == 1 && cab)
        data = cab->GetDatapedido();
    else
        data = conversaoTexto::converterData(m_.Visao().Texto(QStringLiteral("Dt_Emissao"))).startOfDay();
    // A sale return writes its lots off under the entry movement type.
    entrada.PGravaLoteMovBaixa(Item.GetCodempresa(), tipoMovimento(), Item.GetCodpedido(), Item.GetCodprod(),
                               Item.GetCodcliente(), data, op->GetSaidconsig(), Item.GetId_Item());
}

// Writes one movement in four stages: settle the product and grade, work out the sale price, find
// the cost for an operation of type "A", then write the row. A derived product takes another path
// at the end and moves through its sale item. Any standard exception is raised again with the
// product code in front, so the message tells which item or component stopped the billing.
void TEstoqueFatura::PGravaMvGeral(const QString& CodEmpresa, const QString& CodProd, const QString& CodGrade,
                                   double Quantidade, double PrecoUnit, double DescontoVlr,
                                   const QString& UnidadeSaida)
{
    TSQLConnection* cn = m_.Conexao();
    const QString documento = m_.Entrada().PedidoC() ? m_.Entrada().PedidoC()->GetCodpedido() : numOrdem();
    auto* log = GetLogArquivo();
    try {
        log->Debug("TFFatura", QStringLiteral("Inicio PGravaMvGeral [Fatur]."));
        log->Debug("TFFatura", QStringLiteral("Iniciando gravação de MVGeral. Produto: ") + CodProd + QStringLiteral(", grade: ")
                   + CodGrade + QStringLiteral(", pedido: ") + documento);
        // Kit components arrive with produto_ still on the kit or on the component before, so the
        // product is loaded anew whenever the code differs.
        if (!produto_ || produto_->GetCodprod() != CodProd)
            produto_ = produtoDoItem(CodProd);
        const int tipoGrade = produto_ ? produto_->GetGrade() : 0;
        // Grade types below 1 and type 2 move under the "no grade" code whatever grade the line
        // carries. An unknown product counts as type 0 and does the same. For the other types a
        // blank grade is replaced too, so the movement does not go out with an empty one.
        QString grade = (tipoGrade < 1 || tipoGrade == 2) ? estoqueFatura::gradeNenhuma() : CodGrade;
        if (grade.trimmed().isEmpty())
            grade = estoqueFatura::gradeNenhuma();

        const TCdoperc* op = estoqueFatura::operacao(m_);
        const QString tipoMov = tipoMovimento();
        // The line's discount comes off first and the invoice percentage is taken on what is left.
        // A price of 100 with a discount of 10 gives a base of 90; 5 percent of that is 4.5, so
        // the sale price is 85.5.
        const double base = PrecoUnit - DescontoVlr;
        const double descontoPerc = m_.Numero(QStringLiteral("DescontoPerc"));
        const double precoVenda = base - TFuncoes::CalcularPercentual(descontoPerc, base);
        // Stays 0 for operations other than type "A", and for type "A" when none of the sources
        // below yields a cost.
        double custo = 0;
        const QDateTime data = dataDoTextoEstoque(dataMovimentoTexto());

        if (op && op->GetTpoperacao() == QLatin1String("A")) {
            // An entry on the company's own document carries its cost: the
            // last order item of the product and grade, and its sale item.
            TSQLQuery q(cn);
            TPedidoiDaoImpl(cn).AbreUltimoItemDoProduto(q, m_.Entrada().Campos().CodPedido, CodProd, CodEmpresa, grade);
            TVendaNF* venda = m_.Documento();
            // The sale item is looked up by product, grade and item number of the row just read.
            // It is null when the query found no row or the document holds no such item, and then
            // no new cost is calculated.
            TItem* itemVenda = (!q.IsEmpty() && venda && venda->vItens)
                                   ? venda->vItens->BuscaItem(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                                                              q.FieldByName(QStringLiteral("CODGRADE")).AsString(),
                                                              q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger())
                                   : nullptr;
            const auto paracad = m_.Parametros()->RetornaParacad();
            // The first source that applies wins: for a sale return with the keep-average
            // parameter on, the cost the product already has; next a cost calculated from the
            // document, if the operation records cost and the CFOP allows it; last the unit price
            // of the order item found.
            if (paracad && estoqueFatura::sim(paracad->GetDevolucaomanterprecocustomedio()) && estoqueFatura::sim(op->GetDevvenda())) {
                custo = m_.Checagens().FPrecoCustoProduto(CodProd, CodEmpresa);
            } else if (estoqueFatura::sim(op->GetGravacusto()) && itemVenda
                       && FCfopCalculaCustoEntrada(itemVenda->GetImpostos()->GetCFOP())) {
                // The unit price with its share of the document's charges
                // becomes the product's cost in the branch.
                const TPedidoc* cab = venda->vCabecalho.get();
                custo = TPrecoCustoBO::getInstancia()->CalculaCustoUnitario(
                    itemVenda->GetPrecoVenda(), itemVenda->GetQuantidade(), venda->vFretes ? venda->vFretes->Valor : 0,
                    cab ? cab->GetOutrasdespesas() : 0, cab ? cab->GetSeguro() : 0, venda->GetTotalItensProduto(),
                    venda->GetTotalIPI());
                const QString gradeVenda = itemVenda->GetCodGrade().trimmed();
                // The cost is saved under the sale item's own product and grade, and the branch of
                // the document header; the arguments of this call stand in where those are absent.
                TPrecoCustoBO::getInstancia()->GravaPrecoCusto(
                    cab ? cab->GetCodempresa() : CodEmpresa,
                    gradeVenda.isEmpty() ? estoqueFatura::gradeNenhuma() : gradeVenda,
                    itemVenda->GetProduto() ? itemVenda->GetProduto()->GetCodprod() : CodProd, custo);
            } else if (!q.IsEmpty() && q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat() > 0.001) {
                // A price of 0.001 or less is treated as no price, and the movement keeps cost 0.
                custo = q.FieldByName(QStringLiteral("PRECOUNIT")).AsFloat();
            }
        }

        auto* baixar = TItemBaixarBO::getInstancia();
        // The derived-product question is put for the order item, not for CodProd, which for a kit
        // is the code of a component.
        const QString codItem = item_ ? item_->GetCodprod() : CodProd;
        bool gravou = true;
        // For a derived product the sale item is handed over whole, so the grade, quantity, cost
        // and price worked out above are not passed on. That makes the sale item compulsory: if it
        // is missing, or no current item is set, the method raises.
        if (produtoBase(codItem)) {
            TVendaNF* venda = m_.Documento();
            TItem* itemVenda = (venda && venda->vItens && item_)
                                   ? venda->vItens->BuscaItem(item_->GetCodprod(), item_->GetCodgrade(),
                                                              item_->GetId_Item())
                                   : nullptr;
            if (!itemVenda)
                throw Exception(QStringLiteral("Item ") + codItem + QStringLiteral(" não encontrado na venda."));
            // Type "A" operations and sale returns bring the components in; everything else takes
            // them out, including the case with no operation loaded.
            const bool saida = !(op && (op->GetTpoperacao() == QLatin1String("A") || estoqueFatura::sim(op->GetDevvenda())));
            gravou = saida ? baixar->BaixarEstoqueItem(*itemVenda) : baixar->EntrarEstoqueComponentes(*itemVenda);
        } else {
            gravou = baixar->GravaMvGeral(CodEmpresa, CodProd, grade, formatoBR::data(data.date()), QStringLiteral("C"),
                                          m_.Entrada().PedidoC() ? m_.Entrada().PedidoC()->GetCodcliente()
                                                                 : m_.Entrada().Campos().CodCliente,
                                          tipoMov, documento, Quantidade, custo, precoVenda, 0, QString(),
                                          UnidadeSaida, QStringLiteral("S"), QStringLiteral("S"), cn);
        }
        // A refusal reported as false is turned into an exception, because returning normally
        // would let the billing run go on without the movement. The catch below then wraps this
        // text like any other failure.
        if (!gravou) {
            const QString texto = QStringLiteral("Não gravou o ítem \"") + CodProd
                                  + QStringLiteral("\" no arquivo MvGeral, devido a ocorrência de um erro.");
            log->Debug("TFFatura", texto);
            throw Exception(texto);
        }
        log->Debug("TFFatura", QStringLiteral("Finalizou gravação de MVGeral. Produto: ") + CodProd + QStringLiteral(", grade: ")
                   + grade + QStringLiteral(", pedido: ") + documento);
        log->Debug("TFFatura", QStringLiteral("Fim PGravaMvGeral [Fatur]."));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu o seguinte erro durante a gravação do MvGeral do produto ") + CodProd
                        + QStringLiteral(":\r") + MensagemDe(e));
    }
}

// A stored false is an answer as good as a stored true; the single lookup runs for codes absent
// from produtosBase_, which is the case for all codes outside the stock write.
bool TEstoqueFatura::produtoBase(const QString& CodProd)
{
    if (const auto b = produtosBase_.constFind(CodProd); b != produtosBase_.cend())
        return *b;
    return TItemBaixarBO::getInstancia()->ExisteProdutoBase(CodProd);
}

// The CFOP's flag is a negative one: 0 lets the cost be calculated, any other value stops it.
bool TEstoqueFatura::FCfopCalculaCustoEntrada(const QString& CFOP)
{
    const auto cfop = TCfopDao(m_.Conexao()).RetornarCfop(CFOP);
    return !cfop || cfop->GetNaocalcprecocustoentrada() == 0;
}

// Reads the exchange rows tied to the sold product and writes one movement of type "07" for each
// used product, with its quantity and zero values. It depends on the serial control parameter:
// with that off, or with no rows, it returns without writing.
void TEstoqueFatura::PGravaMvGeral_Permuta(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodProdNovo, const QString& CodPedido)
{
    TSQLConnection* cn = m_.Conexao();
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || !estoqueFatura::sim(parafat->GetControleserie()))
        return;
    TSQLQuery q(cn);
    TConsultasEstoqueFatura(cn).AbrePermutasDoItem(q, CodEmpresa, TipoPedido, CodPedido, CodProdNovo);
    if (q.IsEmpty())
        return;
    const QDateTime data = dataDoTextoEstoque(dataMovimentoTexto());
    const QString cliente = m_.Entrada().PedidoC() ? m_.Entrada().PedidoC()->GetCodcliente()
                                                   : m_.Entrada().Campos().CodCliente;
    for (q.First(); !q.Eof(); q.Next()) {
        // A raised error and a false return are brought together in this flag, so both end in the
        // same message and stop the step at the first row that fails.
        bool gravou = false;
        try {
            gravou = TProceduresBD::getInstancia()->GravaMvGeral(
                CodEmpresa, q.FieldByName(QStringLiteral("CODPRODUSADO")).AsString(), codGradeEstoque_,
                QStringLiteral("C"), cliente, QStringLiteral("07"), CodPedido, data,
                q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(), 0, 0, 0, QString(), QString(),
                QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("I"), cn);
        } catch (const std::exception&) {
            gravou = false;
        }
        if (!gravou)
            throw Exception(QStringLiteral("Atenção. Não conseguiu gravar o MvGeral das Permutas."));
    }
}

// First finds the document that holds the reservations, then reads them, releases those of an
// imported order, and writes for each serial a sale movement plus a usage row if there is none
// yet. The header CodPedido belongs to receives the movements even when the reservation stood
// under the imported order.
void TEstoqueFatura::PGravaSeriesFaturamento(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& CodCliente)
{
    TSQLConnection* cn = m_.Conexao();
    const TPedidoc* cab = m_.Entrada().PedidoC();
    QString tipoReserva = TMotorFatura::TipoPedidoNota;
    QString docReserva = CodPedido;
    bool doImportado = false;
    if (cab && !cab->GetCodpedidoimportado().trimmed().isEmpty()) {
        // The imported order keeps the reservation unless its operation moved
        // the stock at import and it does not come from "TW".
        QString sistemaOrigem, codOper;
        const bool achou = TPedidocDaoImpl(cn).LeSistemaEOperacao(CodEmpresa, cab->GetTipopedidoimportado(),
                                                                  cab->GetCodpedidoimportado(), sistemaOrigem, codOper);
        const auto opImportado = !achou ? nullptr : TCdopercDaoImpl(cn).BuscaPorCodigo(codOper);
        const bool moveuNaImportacao = opImportado && estoqueFatura::sim(opImportado->GetAtualest());
        const bool origemTW = achou && sistemaOrigem == QLatin1String("TW");
        // If the imported operation moved stock and the order is not from "TW", the search stays
        // on this order. If it did not move stock, or the order is from "TW", the search goes to
        // the imported one. An imported order that is not found counts as not having moved stock,
        // so it is searched as well.
        if (!(moveuNaImportacao && !origemTW)) {
            tipoReserva = cab->GetTipopedidoimportado();
            docReserva = cab->GetCodpedidoimportado();
            doImportado = true;
        }
    }

    TContserDaoImpl dao(cn);
    // The parameter names are left open as %1 and %2 so the same condition can be used twice in
    // one statement. Filled with TIPO0 and DOC0 it ends in "TIPODOCRESERVA = :TIPO0 AND
    // DOCTORESERVA = :DOC0". TIPOMOV is compared as text, not as a number.
    const QString filtro = QStringLiteral(
        "CODEMPRESA = :CODEMPRESA AND TIPOMOV < '50' AND MOVATUAL = 'S' AND TIPODOCRESERVA = :%1 AND "
        "DOCTORESERVA = :%2");
    QString texto = filtro.arg(QStringLiteral("TIPO0"), QStringLiteral("DOC0"));
    QList<QPair<QString, QVariant>> parametros{{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                               {QStringLiteral("TIPO0"), tipoReserva},
                                               {QStringLiteral("DOC0"), docReserva}};
    // When the imported order is of another kind, serials reserved directly under this order are
    // picked up too. The brackets keep each pair of kind and document together on its side of the
    // OR.
    if (tipoReserva != TMotorFatura::TipoPedidoNota) {
        texto = QLatin1Char('(') + texto + QStringLiteral(") OR (") + filtro.arg(QStringLiteral("TIPO1"), QStringLiteral("DOC1"))
                + QLatin1Char(')');
        parametros << qMakePair(QStringLiteral("TIPO1"), QVariant(TMotorFatura::TipoPedidoNota))
                   << qMakePair(QStringLiteral("DOC1"), QVariant(CodPedido));
    }
    const auto reservas = dao.RetornarLista(TCondicaoSQL(texto, parametros));
    if (!reservas || reservas->Count() == 0)
        return;

    // The release has to follow the read above: the loop still needs the kind and item number of
    // each reservation, and the search goes by those reservation columns.
    if (doImportado) {
        dao.LiberaReservasDoDocumento(CodEmpresa, tipoReserva, docReserva);
    }

    // A null time next to a valid date gives midnight, so the movement carries the day alone.
    const QDateTime data(TMotorFatura::DataMovimento(), QTime());
    TMvusoserialDao usos(cn);
    for (int i = 0; i < reservas->Count(); ++i) {
        const TContser& r = *reservas->GetItem(i);
        double valor = 0;
        int idItem = 0;
        // A reservation of kind "55" from an imported order is looked up without its item number,
        // by product alone. The lookup hands back the item number in idItem, and that one goes
        // into both rows written below.
        const bool qualquerItem = doImportado && r.GetTipodocreserva() == QLatin1String("55");
        TPedidoiDaoImpl(cn).LePrecoDoItem(CodEmpresa, CodPedido, r.GetCodprod(),
                                          qualquerItem ? std::nullopt : std::optional<int>(r.GetId_Item_Reserva()),
                                          valor, idItem);
        // Read before the insert, since the sale takes the next number: if the last movement of
        // the serial is 4, the sale becomes 5.
        const int ultimo = dao.UltimoMovimentoDaSerie(CodEmpresa, r.GetNumserie(), r.GetCodprod());

        TContser venda;
        venda.SetNumserie(r.GetNumserie());
        venda.SetCodprod(r.GetCodprod());
        venda.SetCodempresa(CodEmpresa);
        venda.SetTipomov(TMotorFatura::TipoPedidoNota);
        venda.SetDocumento(CodPedido);
        venda.SetCodigoagente(CodCliente);
        venda.SetDt_movimento(data);
        venda.SetValor(valor);
        venda.SetUltimomov(ultimo + 1);
        venda.SetId_Item(idItem);
        venda.SetMovatual(QStringLiteral("S"));
        dao.Inserir(venda);

        // Looks for a usage row with the same order, item, serial, product and customer, so that
        // one already present is not inserted twice. The '51' in the text must agree with
        // TipoPedidoNota, which the insert writes; if they differed, the rows written here would
        // not be found again.
        const auto existentes = usos.RetornarLista(TCondicaoSQL(
            QStringLiteral("WHERE CODEMPRESA = :E AND CODDOCTO = :D AND ID_ITEM = :I AND NUMSERIE = :N AND "
                           "CODPROD = :P AND CODCLIENTE = :C AND TIPODOCTO = '51'"),
            {{QStringLiteral("E"), CodEmpresa},
             {QStringLiteral("D"), CodPedido},
             {QStringLiteral("I"), idItem},
             {QStringLiteral("N"), r.GetNumserie()},
             {QStringLiteral("P"), r.GetCodprod()},
             {QStringLiteral("C"), CodCliente}}));
        // A null list is treated like an empty one: the usage row is inserted.
        if (!existentes || existentes->Count() == 0) {
            TMvusoserial uso;
            uso.SetCodempresa(CodEmpresa);
            uso.SetCoddocto(CodPedido);
            uso.SetTipodocto(TMotorFatura::TipoPedidoNota);
            uso.SetCodcliente(CodCliente);
            uso.SetCodprod(r.GetCodprod());
            uso.SetNumserie(r.GetNumserie());
            uso.SetId_item(idItem);
            usos.Inserir(uso);
        }
    }
}
