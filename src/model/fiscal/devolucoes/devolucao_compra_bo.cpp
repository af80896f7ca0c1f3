/*
 * Finds the supplier invoices a purchase return can refer to, works out how much of each item can
 * still go back, checks what the clerk chose, and stores and reloads the return rows. A listing
 * takes the invoices from TNfentrcDao, fills each with items whose quantity is the invoiced one
 * less earlier returns, and drops those left without items. Documents of type "NP" are handed to
 * the registered IDevolucaoVendaCompra. The two lot balances are members shared by all the items
 * of one listing, so they must exist before the first item is loaded.
 */
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/entrada/nfentri_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "core/texto/rotinas_numero.h"
#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/impostos/codigos/situacoes/csosn_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/vendas/paratlm.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

namespace {

// The one slot that owns the instance. Being a function-local static, it is built on first use and
// does not depend on the initialization order of other files.
std::unique_ptr<TDevolucaoCompraBO>& devolucaoCompraInstancia()
{
    static std::unique_ptr<TDevolucaoCompraBO> instancia;
    return instancia;
}

// "Coluna IN (:P0, :P1, ...)" of the trimmed values, each bound under its
// own name, joined to the condition by AND.
void devolucaoCompraIn(TCondicaoSQL& Onde, const QString& Coluna, const QString& Prefixo, const QStringList& Valores)
{
    // The text in Onde must already hold a condition and no ORDER BY, because this adds " AND ..."
    // at its end. Both callers skip the call when the list of values is empty, so no empty IN list
    // is built.
    Onde.Texto += QStringLiteral(" AND ") + Coluna + QStringLiteral(" IN ")
                  + TNfentrcDao::ListaParametros(Onde, Prefixo, Valores);
}

// Lot balances kept while one listing runs, let go at its end, also when
// it fails.
struct SaldosDaListagem {
    // References to the owner's own pointers, not copies: the constructor and destructor act
    // directly on saldoDevolvido_ and saldoBaixado_, so this object must not outlive the
    // TDevolucaoCompraBO that made it.
    std::unique_ptr<TClientDataSet>& devolvido;
    std::unique_ptr<TClientDataSet>& baixado;
    SaldosDaListagem(std::unique_ptr<TClientDataSet>& Devolvido, std::unique_ptr<TClientDataSet>& Baixado)
        : devolvido(Devolvido), baixado(Baixado)
    {
        devolvido = TNfentrcDao::CriaSaldoDevolvido();
        baixado = TNfentrcDao::CriaSaldoBaixado();
    }
    ~SaldosDaListagem()
    {
        // Going back to null is also a signal: carregaItens reads a null saldoBaixado_ as "no
        // listing is running" and then creates balances of its own.
        devolvido.reset();
        baixado.reset();
    }
};

}  // namespace

TDevolucaoCompraBO::TDevolucaoCompraBO() = default;
TDevolucaoCompraBO::~TDevolucaoCompraBO() = default;

TDevolucaoCompraBO* TDevolucaoCompraBO::getInstancia()
{
    // Created on the first call. The pointer returned is still owned by the slot, so callers must
    // not delete it.
    if (!devolucaoCompraInstancia())
        devolucaoCompraInstancia().reset(new TDevolucaoCompraBO());
    return devolucaoCompraInstancia().get();
}

void TDevolucaoCompraBO::destruirInstancia()
{
    // Pointers obtained earlier from getInstancia are invalid after this; the next getInstancia
    // call builds a new object.
    devolucaoCompraInstancia().reset();
}

TSQLConnection* TDevolucaoCompraBO::conexao() const
{
    // Asked of TConexao at every use and not kept in a member, so this object holds no connection
    // that could go stale.
    return TConexao::getInstancia()->GetConexao();
}

QString TDevolucaoCompraBO::filial() const
{
    TFiliais* f = TSessao::getInstancia()->RetornaFilial();
    // With no branch in the session the code is empty, and the queries that use it are then bound
    // to an empty CODEMPRESA.
    return f ? f->GetCodempresa() : QString();
}

IDevolucaoVendaCompra& TDevolucaoCompraBO::devolucaoVenda() const
{
    // The sale-return side is reached through its interface in the registry, so this class does
    // not depend on the class that implements it.
    return Registro<IDevolucaoVendaCompra>::exigido();
}

std::unique_ptr<TColDocumentoOrigem> TDevolucaoCompraBO::RetornaDocumentosOrigem(
    TSelecaoDoctoOrigemFiltro& Filtro, int Opcao)
{
    // Must stay alive until the method returns: every invoice loaded below draws on the same lot
    // balances, so what one item takes from a lot is known to the next. The destructor clears them
    // on each return path and on an exception.
    const SaldosDaListagem saldos(saldoDevolvido_, saldoBaixado_);
    const QString tipo = Filtro.GetTipoDoctoOrigem();
    // The type decides the source: "NP" comes from the sale-return side alone, "NF" from supplier
    // invoices alone, and any other value, empty included, from both, with the invoices first.
    if (tipo == QLatin1String("NP")) {
        auto documentos = devolucaoVenda().RetornaDocumentosOrigem(Filtro, Opcao);
        // A null answer becomes an empty collection, so the caller can count the result without
        // testing it first.
        return documentos ? std::move(documentos) : std::make_unique<TColDocumentoOrigem>();
    }
    auto documentos =
        TNfentrcDao(conexao()).RetornaDocumentosOrigem(Filtro, configuracoesFiscais::FUtilizaNFe(conexao()));
    CarregaItensDocumentos(Filtro, *documentos);
    if (tipo == QLatin1String("NF"))
        return documentos;

    // The sale side reads the type from the filter, so the filter is switched to "NP" for this
    // call. Afterwards the type is set to empty, whatever other value the caller passed in.
    Filtro.SetTipoDoctoOrigem(QStringLiteral("NP"));
    auto proprios = devolucaoVenda().RetornaDocumentosOrigem(Filtro, Opcao);
    Filtro.SetTipoDoctoOrigem(QString());
    // Taking position 0 each time moves ownership of one document after another into the result
    // and keeps their order; the loop ends when the source collection is empty.
    while (proprios && proprios->Count() > 0) {
        std::unique_ptr<TDocumentoOrigem> d(proprios->Extrair(0));
        // These documents are given the issue date and the supplier here, so that they can stand
        // in one list with the supplier invoices: the date is copied from Data, the supplier from
        // the filter.
        d->SetDataEmissao(d->GetData());
        d->SetCodfornec(Filtro.GetCodfornec());
        documentos->Add(std::move(d));
    }
    return documentos;
}

void TDevolucaoCompraBO::CarregaItensDocumentos(const TSelecaoDoctoOrigemFiltro& Filtro, TColDocumentoOrigem& Documentos)
{
    // All the invoices are filled before any is removed. One may stay without items because its
    // header was not found, because no item fitted the filter, or because everything was returned
    // already.
    for (int i = 0; i < Documentos.Count(); ++i)
        CarregaItensNotaOriginal(Filtro, *Documentos.GetItem(i));
    // Goes backwards because Exclui shifts the later positions down. With documents 1 and 2 of
    // 0..2 empty, removing 2 and then 1 visits both; going forwards, removing 1 would move the
    // other into its place and skip it.
    for (int i = Documentos.Count() - 1; i >= 0; --i)
        if (Documentos.GetItem(i)->GetItens()->Count() == 0)
            Documentos.Exclui(i);
}

void TDevolucaoCompraBO::CarregaItensNotaOriginal(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                  TDocumentoOrigem& Documento)
{
    // Gives any standard exception one message that names the step, with the original reason after
    // it. In a listing, a failure in one invoice therefore ends the whole listing.
    try {
        carregaItens(Filtro, Documento);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao carregar itens de Nota Original.\r") + MensagemDe(e));
    }
}

// Loads the invoice header, then its items, and offers each item in one of three ways: one entry
// per serial number, one per lot, or one for the whole item. In each way the quantity is what the
// invoice brought less what earlier returns took, and an entry with nothing left is not added.
void TDevolucaoCompraBO::carregaItens(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento)
{
    // Outside a listing the lot balances are this call's own.
    std::unique_ptr<SaldosDaListagem> proprios;
    // A listing has already filled saldoBaixado_ and its balances are used as they are. Replacing
    // them here would lose what the earlier invoices of the listing recorded.
    if (!saldoBaixado_)
        proprios = std::make_unique<SaldosDaListagem>(saldoDevolvido_, saldoBaixado_);

    TSQLConnection* cn = conexao();
    const QString empresa = filial();
    auto nota = TNfentrcDao(cn).RetornaPrimeiraNota(TCondicaoSQL(
        QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND SERIE = :SERIE AND NUMERONF = :NUMERONF "
                       "AND CODFORNEC = :CODFORNEC"),
        {{QStringLiteral("CODEMPRESA"), empresa},
         {QStringLiteral("SERIE"), Documento.GetSerie()},
         {QStringLiteral("NUMERONF"), Documento.GetNumnf()},
         {QStringLiteral("CODFORNEC"), Documento.GetCodfornec()}}));
    // An invoice that is not found is no error: the document just keeps its empty item list, and
    // CarregaItensDocumentos then removes it.
    if (!nota)
        return;

    TCondicaoSQL ondeItens;
    // With the value 1 the items are narrowed to the filter's product and grade; with any other
    // value all the invoice's items come, in product order.
    if (Filtro.GetFiltraProduto() == 1)
        ondeItens = TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
                                                "AND NUMERONF = :NUMERONF AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                                 {{QStringLiteral("CODEMPRESA"), empresa},
                                  {QStringLiteral("CODFORNEC"), Documento.GetCodfornec()},
                                  {QStringLiteral("NUMERONF"), Documento.GetNumnf()},
                                  {QStringLiteral("CODPROD"), Filtro.GetCodprod()},
                                  {QStringLiteral("CODGRADE"), Filtro.GetCodgrade()}});
    else
        ondeItens = TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODFORNEC = :CODFORNEC "
                                                "AND NUMERONF = :NUMERONF ORDER BY CODPROD"),
                                 {{QStringLiteral("CODEMPRESA"), nota->GetCodempresa()},
                                  {QStringLiteral("CODFORNEC"), nota->GetCodfornec()},
                                  {QStringLiteral("NUMERONF"), nota->GetNumeronf()}});
    auto itens = TNfentriDao(cn).RetornaItens(ondeItens);
    if (!itens)
        return;

    // When serial numbers or lots are being sought, this list narrows the serial and lot queries
    // and also shuts out the items that have neither (last branch below).
    const QStringList codigos = Filtro.GetSeriesLotes()->Codigos();
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Serial control is on only when the parameters exist and hold "S". Otherwise a product kept
    // by serial number is treated as an ordinary item in the last branch.
    const bool controlaSerie = parafat && parafat->GetControleserie() == QLatin1String("S");
    TPedidoidevolucaoDao devolucoes(cn);

    for (int i = 0; i < itens->Count(); ++i) {
        const TNfentri& itemNota = *itens->GetItem(i);
        const TProduto* produto = itemNota.GetProduto().get();
        // An item without a product record counts as simple stock, so it can still be returned as
        // a whole item.
        const uint8_t tipoEstoque = produto ? produto->GetTipoEstoque() : uint8_t(TProduto::EstoqueSimples);
        // The kind of grade must be set before PreencheItemOrigem, which reads it back from the
        // item to decide which grades to load. The finished item is moved into the document, which
        // owns it from then on.
        auto novoItem = [&](const QString& Letra, int TipoGrade, const QString& CodEstoque, double Quantidade) {
            auto item = std::make_unique<TDocumentoOrigemItem>();
            item->SetTipoEstoque(Letra);
            item->SetTipoGrade(TipoGrade);
            item->SetSerie(nota->GetSerie());
            item->SetDocumento(nota->GetNumeronf());
            item->SetCodfornec(nota->GetCodfornec());
            PreencheItemOrigem(Filtro, *item, itemNota, CodEstoque);
            item->SetQuantidade(Quantidade);
            Documento.GetItens()->Add(std::move(item));
        };

        // This branch and the lot branch run only when the filter asks for a search by serial or
        // lot. Without that, such products fall to the last branch and are offered by total
        // quantity.
        if (controlaSerie && tipoEstoque == TProduto::EstoqueSerie && Filtro.GetPesquisaSerieLote()) {
            TCondicaoSQL onde(QStringLiteral("TIPOMOV = '01' AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD "
                                             "AND ID_ITEM = :ID_ITEM"),
                              {{QStringLiteral("DOCUMENTO"), itemNota.GetNumeronf()},
                               {QStringLiteral("CODPROD"), itemNota.GetCodprod()},
                               {QStringLiteral("ID_ITEM"), itemNota.GetId_Item()}});
            if (!codigos.isEmpty())
                devolucaoCompraIn(onde, QStringLiteral("NUMSERIE"), QStringLiteral("SERIE"), codigos);
            auto series = TContserDaoImpl(cn).RetornarLista(onde);
            for (int s = 0; series && s < series->Count(); ++s) {
                const QString numero = series->GetItem(s)->GetNumserie().trimmed();
                // A serial number stands for one unit: with nothing returned, 1 - 0 = 1 and it is
                // offered; once returned, 1 - 1 = 0 and it is left out.
                const double quantidade =
                    1 - devolucoes.RetornaTotalDevolvido(empresa, {}, {}, Documento.GetDocumento(),
                                                         itemNota.GetCodprod(), itemNota.GetCodgrade(),
                                                         Documento.GetSerie(), numero, itemNota.GetId_Item(), 0);
                if (quantidade > 0)
                    novoItem(QStringLiteral("S"), 0, numero, quantidade);
            }
        } else if (tipoEstoque == TProduto::EstoqueLote && Filtro.GetPesquisaSerieLote()) {
            TCondicaoSQL onde(QStringLiteral("LOTES.TIPOMOV = '01' AND LOTES.DOCUMENTO = :DOCUMENTO "
                                             "AND LOTES.CODPROD = :CODPROD AND NFENTRI.ID_ITEM = :ID_ITEM"),
                              {{QStringLiteral("DOCUMENTO"), itemNota.GetNumeronf()},
                               {QStringLiteral("CODPROD"), itemNota.GetCodprod()},
                               {QStringLiteral("ID_ITEM"), itemNota.GetId_Item()}});
            if (!codigos.isEmpty())
                devolucaoCompraIn(onde, QStringLiteral("LOTES.CODLOTE"), QStringLiteral("LOTE"), codigos);
            TLotesDaoImpl lotesDao(cn);
            auto lotes = lotesDao.RetornaLotesNFEntrada(onde);
            for (int l = 0; lotes && l < lotes->Count(); ++l) {
                const TLotes& lote = *lotes->GetItem(l);
                const QString codlote = lote.GetCodlote().trimmed();
                // saldoBaixado_ is passed for every lot of the listing, so the same lot met again
                // in another item or invoice is worked out against the same running balance.
                double quantidade = lotesDao.CalcularSaldoLoteNF(*saldoBaixado_, lote.GetCodProd(), lote.GetQuantidade(),
                                                                 lote.GetQtdebaixada(), lote.GetQtdeNFEntrada(), codlote);
                // Takes off what earlier returns took of this lot for this very invoice item. It
                // comes before the distribution below, which must be given the quantity net of
                // those returns.
                quantidade -= devolucoes.RetornaTotalDevolvidoLote(empresa, {}, {}, Documento.GetDocumento(),
                                                                   itemNota.GetCodprod(), itemNota.GetCodgrade(),
                                                                   Documento.GetSerie(), codlote,
                                                                   itemNota.GetId_Item(), 0);
                // Runs for every lot, also when the quantity is already zero or less, because
                // saldoDevolvido_ is shared with the lots that follow. The test for something left
                // comes after it, and must stay there.
                lotesDao.DistribuirLoteDevolvido(
                    *saldoDevolvido_, quantidade, nota->GetDt_emissao(), lote.GetQuantidade(),
                    TCondicaoSQL(QStringLiteral("AND LOTES.CODPROD = :LOTEPROD AND LOTES.CODLOTE = :LOTECOD"),
                                 {{QStringLiteral("LOTEPROD"), lote.GetCodProd()},
                                  {QStringLiteral("LOTECOD"), codlote}}));
                if (quantidade > 0)
                    novoItem(QStringLiteral("L"), 0, codlote, quantidade);
            }
        } else if (codigos.isEmpty()) {
            // Reached for whole items, and only when no serial or lot was asked for. The quantity
            // is taken in the unit of the filter: for an item of 10 boxes that make 120 pieces, a
            // return in boxes starts from 10 and one in pieces from 120. With 24 pieces returned,
            // 96 are left.
            const double naNota =
                MesmaUnidadeEntrada(Filtro.GetUnidade(), itemNota) ? itemNota.GetQuantidade() : itemNota.GetQtdunidsaida();
            const double quantidade =
                naNota - devolucoes.RetornaTotalDevolvido(empresa, {}, {}, Documento.GetNumnf(), itemNota.GetCodprod(),
                                                          itemNota.GetCodgrade(), Documento.GetSerie(), {},
                                                          itemNota.GetId_Item(), 0);
            // An item returned in full, or beyond, is left out; the loop goes on with the next
            // one.
            if (quantidade <= 0)
                continue;
            int tipoGrade = 0;
            // These numbers are the ones PreencheItemOrigem tests: 2 and 3 make it load product
            // grades, while 0 and 1 do not.
            switch (tipoEstoque) {
            case TProduto::EstoqueGradeComum: tipoGrade = 1; break;
            case TProduto::EstoqueGradeEspecial: tipoGrade = 2; break;
            case TProduto::EstoqueGradeComposta: tipoGrade = 3; break;
            default: break;
            }
            // The letter "G" depends on the product's own grade field and not on the kind chosen
            // above, so the two are set independently. An item without a product gets an empty
            // letter.
            novoItem(produto && produto->GetGrade() > 0 ? QStringLiteral("G") : QString(), tipoGrade, {}, quantidade);
        }
    }
}

bool TDevolucaoCompraBO::MesmaUnidadeEntrada(const QString& Unidade, const TNfentri& ItemNota)
{
    // An exact comparison: a difference in case or spacing makes the units differ, and the callers
    // then use the quantity and unit of the way out.
    return ItemNota.GetUnidadeent() == Unidade;
}

double TDevolucaoCompraBO::PrecoNaUnidade(const QString& Unidade, const TNfentri& ItemNota)
{
    // The invoice price is per entry unit. With operation "M" and factor 12, a box at 120 gives
    // 120 / 12 = 10 for each piece; with another operation and factor 0.5, a price of 10 gives 10
    // * 0.5 = 5.
    const double preco = ItemNota.GetPreconf();
    if (MesmaUnidadeEntrada(Unidade, ItemNota))
        return preco;
    const double fator = ItemNota.GetFatorconversao();
    // A factor of zero or less cannot convert anything, and zero would be a division by zero under
    // "M", so the invoice price is used unchanged.
    if (fator <= 0)
        return preco;
    return ItemNota.GetFatconv_operacao() == QLatin1String("M") ? preco / fator : preco * fator;
}

void TDevolucaoCompraBO::PreencheItemOrigem(const TSelecaoDoctoOrigemFiltro& Filtro,
                                            TDocumentoOrigemItem& Item, const TNfentri& ItemNota,
                                            const QString& CodEstoque)
{
    // May be null. The code and description then stay unset, and the unit is empty unless the
    // filter asks for the entry unit.
    const TProduto* produto = ItemNota.GetProduto().get();
    // One decision for price, unit and original quantity, which must agree: a price per piece
    // beside a quantity in boxes would give a wrong total.
    const bool mesmaUnidade = MesmaUnidadeEntrada(Filtro.GetUnidade(), ItemNota);
    if (produto) {
        Item.SetCodprod(produto->GetCodprod());
        Item.SetDescricao(produto->GetDescricao());
    }
    Item.SetCodempresa(ItemNota.GetCodEmpresa());
    Item.SetPrecounit(PrecoNaUnidade(Filtro.GetUnidade(), ItemNota));
    Item.SetDescontovlr(ItemNota.GetDescvlr());
    Item.SetUnidade(mesmaUnidade ? ItemNota.GetUnidadeent() : (produto ? produto->GetUnidadesaida() : QString()));
    Item.SetId_item(ItemNota.GetId_Item());
    // The full quantity of the invoice item, before any return. What can still be returned is set
    // apart by carregaItens with SetQuantidade.
    Item.SetQuantidadeOrigem(mesmaUnidade ? ItemNota.GetQuantidade() : ItemNota.GetQtdunidsaida());
    Item.SetCodEstoque(CodEstoque);

    TSQLConnection* cn = conexao();
    // Set only when the grade is found; otherwise the item keeps the grade it was created with.
    if (auto grade = grades::TGradeDaoImpl(cn).RetornarPorCodigo(ItemNota.GetCodgrade()))
        Item.SetGrade(std::move(grade));
    // Kind 2 loads every grade of the product, kind 3 only the grade on the invoice item. Both
    // rely on the kind having been set before this method was called.
    if (Item.GetTipoGrade() == 2)
        Item.SetProdgrades(grades::TProdgradeDaoImpl(cn).RetornaGrades(
            TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD"), {{QStringLiteral("CODPROD"), ItemNota.GetCodprod()}})));
    else if (Item.GetTipoGrade() == 3)
        Item.SetProdgrades(grades::TProdgradeDaoImpl(cn).RetornaGrades(
            TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND CODGRADE = :CODGRADE"),
                         {{QStringLiteral("CODPROD"), ItemNota.GetCodprod()},
                          {QStringLiteral("CODGRADE"), ItemNota.GetCodgrade()}})));

    // The taxes are copied from the invoice item and not worked out again. Their amounts belong to
    // the whole item and are not reduced when only part of the quantity is left to return.
    TImposto* impostos = Item.GetImpostos();
    TICMS* icms = impostos->GetICMS();
    icms->SetCST(ItemNota.GetCodtribut());
    // Takes the second and third characters, so "051" and "151" both match. A code of two
    // characters, "51", would give "1" and not match, so the origin digit has to be there.
    if (ItemNota.GetCodtribut().mid(1, 2) == QLatin1String("51")) {
        icms->SetPercDiferimento(ItemNota.GetPercDiferim());
        icms->SetVlrICMSDiferido(ItemNota.GetValorICMSDiferim());
    }
    icms->SetCSOSN(ItemNota.GetCodCSOSN());
    icms->SetAliquota(ItemNota.GetAliqicm());
    icms->SetBasePerc(ItemNota.GetBaseicm());
    impostos->SetCFOP(ItemNota.GetCfop());
    TIPI* ipi = impostos->GetIPI();
    ipi->SetAliquota(ItemNota.GetAliqipi());
    ipi->SetValor(ItemNota.GetVlrIPI());
    ipi->SetCST(ItemNota.GetCSTIPI());
    ipi->SetBase(ItemNota.GetBaseIPI());
    TPIS* pis = impostos->GetPIS();
    pis->SetAliquota(ItemNota.GetAliqpis());
    pis->SetValor(ItemNota.GetVlrpis());
    pis->SetCST(ItemNota.GetCstpis());
    pis->SetBase(ItemNota.GetVlrbasepis());
    TCOFINS* cofins = impostos->GetCOFINS();
    cofins->SetAliquota(ItemNota.GetAliqcofins());
    cofins->SetValor(ItemNota.GetVlrcofins());
    cofins->SetCST(ItemNota.GetCstcofins());
    cofins->SetBase(ItemNota.GetVlrbasecofins());
    icms->SetAliquotaICMSST(ItemNota.GetAliqinternast());
    icms->SetBasePercICMSST(ItemNota.GetBasest());
    icms->SetBaseICMSST(ItemNota.GetBasestvalor());
    icms->SetPercMVAICMSST(ItemNota.GetLucrosubstrib());
    icms->SetValorICMSST(ItemNota.GetValorsubstrib());
    icms->GetFCP()->SetBase(ItemNota.GetBaseFCP());
    icms->GetFCP()->SetAliquota(ItemNota.GetAliqFCP());
    icms->GetFCP()->SetValor(ItemNota.GetValorFCP());
    icms->GetFCPST()->SetBase(ItemNota.GetBaseFcpSt());
    icms->GetFCPST()->SetAliquota(ItemNota.GetAliqFcpSt());
    icms->GetFCPST()->SetValor(ItemNota.GetValorFcpSt());
}

QString TDevolucaoCompraBO::codigoFornecedor(const QString& CodCliente)
{
    // The link is the customer code kept on the supplier record. RetornaDocumentosSerieLote takes
    // the empty result as "this customer is no supplier" and stops.
    auto fornecedor = TFornecedorDaoImpl(conexao()).RetornaFornecedorCondicao(
        TCondicaoSQL(QStringLiteral("CODCLIENTE = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), CodCliente}}));
    return fornecedor ? fornecedor->GetCodfornec() : QString();
}

// Works in two steps: the lot or serial movements of the supplier give the numbers of the
// documents that brought the codes, and TNfentrcDao then builds the documents from those numbers.
// Null comes back for an unknown type, a customer without a supplier record, an empty list of
// codes, or no movement found.
std::unique_ptr<TColDocumentoOrigem> TDevolucaoCompraBO::RetornaDocumentosSerieLote(
    const TSelecaoDoctoOrigemFiltro& Filtro, const Aviso& Aviso)
{
    // 1 means serial numbers and 2 means lots, as the two branches below use them.
    const int tipo = Filtro.GetTipoSerieLote();
    if (tipo != 1 && tipo != 2)
        return nullptr;
    TSQLConnection* cn = conexao();
    const bool somenteModelosFiscais = configuracoesFiscais::FUtilizaNFe(cn);
    // Without a supplier record the customer bought nothing of anyone.
    const QString fornecedor = codigoFornecedor(Filtro.GetCodcliente());
    if (fornecedor.isEmpty())
        return nullptr;
    // Checked before any condition is built, because an IN list needs at least one value.
    const QStringList codigosFiltro = Filtro.GetSeriesLotes()->Codigos();
    if (codigosFiltro.isEmpty())
        return nullptr;

    // Adds the text and its parameter together, since one without the other would break the query.
    // With no product in the filter the search covers all products.
    auto comProduto = [&](TCondicaoSQL& Onde, const QString& Coluna) {
        if (!Filtro.GetCodprod().isEmpty()) {
            Onde.Texto += QStringLiteral(" AND ") + Coluna + QStringLiteral(" = :CODPROD");
            Onde.Parametros.append({QStringLiteral("CODPROD"), Filtro.GetCodprod()});
        }
    };
    // Two separate lists without repeats: position i of one does not belong to position i of the
    // other. Values are trimmed before the test, so "L1 " and "L1" count once.
    QStringList documentos, codigos;
    auto acrescenta = [](QStringList& Lista, const QString& Valor) {
        if (!Lista.contains(Valor.trimmed()))
            Lista << Valor.trimmed();
    };
    QString letra;
    // For lots it is enough that one of the codes is found. Unlike the serial branch, missing lots
    // are not reported.
    if (tipo == 2) {
        // This text starts with WHERE, whereas the serial condition below does not. Each is given
        // to a different DAO, so keep the form when changing either of them.
        TCondicaoSQL onde(QStringLiteral("WHERE LOTES.CODEMPRESA = :CODEMPRESA AND LOTES.TIPOMOV = '01' "
                                         "AND LOTES.CODFORNEC = :CODFORNEC"),
                          {{QStringLiteral("CODEMPRESA"), Filtro.GetCodempresa()},
                           {QStringLiteral("CODFORNEC"), fornecedor}});
        devolucaoCompraIn(onde, QStringLiteral("LOTES.CODLOTE"), QStringLiteral("LOTE"), codigosFiltro);
        comProduto(onde, QStringLiteral("LOTES.CODPROD"));
        auto lotes = TLotesDaoImpl(cn).RetornarLista(onde);
        if (!lotes || lotes->Count() == 0)
            return nullptr;
        for (int i = 0; i < lotes->Count(); ++i) {
            acrescenta(codigos, lotes->GetItem(i)->GetCodlote());
            acrescenta(documentos, lotes->GetItem(i)->GetDocumento());
        }
        letra = QStringLiteral("L");
    } else {
        TCondicaoSQL onde(QStringLiteral("CONTSER.CODEMPRESA = :CODEMPRESA AND CONTSER.TIPOMOV = '01' "
                                         "AND CONTSER.CODIGOAGENTE = :CODFORNEC"),
                          {{QStringLiteral("CODEMPRESA"), Filtro.GetCodempresa()},
                           {QStringLiteral("CODFORNEC"), fornecedor}});
        devolucaoCompraIn(onde, QStringLiteral("CONTSER.NUMSERIE"), QStringLiteral("SERIE"), codigosFiltro);
        comProduto(onde, QStringLiteral("CONTSER.CODPROD"));
        auto series = TContserDaoImpl(cn).RetornarLista(onde);
        // Collects the serials found, trimmed, to compare them with those asked for. The codes of
        // the filter are compared as they stand, so one with spaces around it would count as
        // missing.
        QStringList achadas;
        for (int i = 0; series && i < series->Count(); ++i)
            achadas << series->GetItem(i)->GetNumserie().trimmed();
        QStringList faltam;
        for (const QString& s : codigosFiltro)
            if (!achadas.contains(s))
                faltam << s;
        // With a callback, one missing serial stops the search: asked for A and B with only A
        // found, the message names B and the result is null. Without a callback the search goes on
        // with the documents of A.
        if (!faltam.isEmpty() && Aviso) {
            Aviso(QStringLiteral("Não foram encontrados documentos para a(s) seguinte(s) série(s).\rSérie(s): ")
                  + faltam.join(QLatin1Char(',')));
            return nullptr;
        }
        // Reached with nothing found only when there is no callback to report the missing serials
        // to.
        if (!series || series->Count() == 0)
            return nullptr;
        for (int i = 0; i < series->Count(); ++i) {
            acrescenta(codigos, series->GetItem(i)->GetNumserie());
            acrescenta(documentos, series->GetItem(i)->GetDocumento());
        }
        letra = QStringLiteral("S");
    }
    // The letter tells the DAO whether the codes are lots ("L") or serials ("S"); the product goes
    // along so that the documents keep to the same product as the movements.
    return TNfentrcDao(cn).RetornaDocumentosSerieLote(Filtro.GetCodcliente(), Filtro.GetCodempresa(),
                                                      somenteModelosFiscais, documentos, codigos, letra,
                                                      Filtro.GetCodprod());
}

// --- Checks of a chosen invoice ---------------------------------------------

bool TDevolucaoCompraBO::ValidaDocumentoItem(TDocumentoOrigem& Documento, const QString& CodProd,
                                             const QString& CodGrade, const QString& CodCliente, double Quantidade,
                                             bool ValidaNota, TSelecaoDoctoOrigemFiltro& Filtro,
                                             const Aviso& Aviso, const QVariant& Valor1, const QVariant& Valor2)
{
    // An "NP" document is checked entirely by the sale-return side; none of the invoice checks
    // below apply to it.
    if (Filtro.GetTipoDoctoOrigem() == QLatin1String("NP"))
        return devolucaoVenda().ValidaDocumentoItem(Documento, Filtro, Aviso, Quantidade, CodCliente, CodGrade, CodProd,
                                                    Valor1, Valor2);
    const QString empresa = filial();
    // Here the document's Codpedido field carries the invoice number, and the branch is that of
    // the session, not one taken from the document.
    bool achou = TNfentrcDao(conexao()).ExisteNotaOrigem(Documento.GetCodpedido(), Documento.GetSerie(), CodProd,
                                                         CodGrade, empresa, CodCliente, false);
    // Not finding the invoice does not settle the matter: ValidaNotaNaoEncontrada decides whether
    // that is allowed, and if it is, the quantity is still checked.
    if (!achou)
        achou = ValidaNotaNaoEncontrada(Documento, CodProd, CodGrade, CodCliente, ValidaNota, Aviso);
    if (!achou)
        return false;
    // When the document has a PDV, it takes the place of the series in the quantity lookup.
    const QString serie = !Documento.GetPdv().isEmpty() ? Documento.GetPdv() : Documento.GetSerie();
    return ValidaQuantidadeDevolucao(empresa, CodCliente, Documento, Quantidade, serie, Documento.GetTipopedido(),
                                     Documento.GetCodpedido(), CodGrade, CodProd, Aviso);
}

bool TDevolucaoCompraBO::ValidaNotaNaoEncontrada(const TDocumentoOrigem& Documento, const QString& CodProd,
                                                 const QString& CodGrade, const QString& CodCliente, bool ValidaNota,
                                                 const Aviso& Aviso)
{
    // The invoice is required only for order type "51" and only when the caller asks for it. In
    // all other cases the absence is accepted, and the answer is true without a message.
    if (Documento.GetTipopedido() != QLatin1String("51") || !ValidaNota)
        return true;
    const QString empresa = filial();
    if (!TNfentrcDao(conexao()).ExisteNotaOrigem(Documento.GetCodpedido(), Documento.GetSerie(), CodProd, CodGrade,
                                                 empresa, CodCliente, false)) {
        if (Aviso)
            Aviso(QStringLiteral("A nota informada não foi encontrada, ou se encontra vinculada a outro fornecedor, "
                                 "por favor informe outra nota."));
        return false;
    }
    if (TNfsaidcDao(conexao()).EhNotaDevolucaoCompra(CodCliente, empresa, Documento.GetCodpedido(),
                                                     Documento.GetSerie())) {
        if (Aviso)
            Aviso(QStringLiteral("Essa nota informada já é uma devolução. Por isso, ela não pode ser devolvida."));
        return false;
    }
    return true;
}

bool TDevolucaoCompraBO::ValidaQuantidadeDevolucao(const QString& CodEmpresa, const QString& CodCliente,
                                                   const TDocumentoOrigem& Documento, double Quantidade,
                                                   const QString& Serie, const QString& /*TipoPedido*/,
                                                   const QString& NumeroNF, const QString& CodGrade,
                                                   const QString& CodProd, const Aviso& Aviso)
{
    TSQLConnection* cn = conexao();
    // Asked by product and grade, with no particular item (id 0, false), unlike
    // RetornaQuantidadeDisponivel, which asks for one item of the invoice.
    const double naNota =
        TNfentrcDao(cn).RetornaQuantidadeNota(NumeroNF, Serie, 0, false, CodCliente, CodEmpresa, CodGrade, CodProd);
    QString numero, serie;
    // The returned total is looked up under the number and series that DefineDocumentoOrigem
    // picks, which can differ from the NumeroNF and Serie used for the invoice quantity above.
    DefineDocumentoOrigem(numero, serie, Documento);
    const double devolvido = TPedidoidevolucaoDao(cn).RetornaTotalDevolvido(CodEmpresa, {}, {}, numero, CodProd,
                                                                            CodGrade, serie, {}, 0, 0);
    // More returned than the invoice brought leaves nothing to return: the
    // shortfall is no quantity available.
    const double disponivel = naNota - devolvido;
    // With 10 on the invoice and 7 returned, 3 are available: a request for 3 passes and one for 4
    // is refused. When nothing is left even a request for 0 is refused, because of the first test.
    if (disponivel > 0 && disponivel >= Quantidade)
        return true;
    if (Aviso) {
        // Without these parameters the mask is empty, and the message is still given. With no
        // callback the refusal is silent, and the false result alone tells the caller.
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        const QString mascara = paratlm ? paratlm->GetMascquant() : QString();
        Aviso(QStringLiteral("A quantidade do produto informada para a devolução é inferior a quantidade disponível no "
                             "documento de origem.\rQuantidade a devolver : ")
              + formatarMascara(mascara, Quantidade) + QStringLiteral(".\rQuantidade disponível : ")
              + formatarMascara(mascara, disponivel) + QLatin1Char('.'));
    }
    return false;
}

void TDevolucaoCompraBO::DefineDocumentoOrigem(QString& Numero, QString& Serie, const TDocumentoOrigem& Documento)
{
    // Picks the pair that identifies the origin according to the kind of document. The branches
    // are tried in order, and each needs its own number to be filled in; otherwise the order code
    // is used.
    const QString tipo = Documento.GetTipopedido();
    const tiposPedido::TTipoDocumentoPedido kind = Documento.GetTipoDocumentoPedido();
    // Types "51" and "VP", and "56" when it is an NFC-e, go by document number and series,
    // provided the document number is not empty.
    if ((tipo == QLatin1String("51") || tipo == QLatin1String("VP")
         || (tipo == QLatin1String("56") && kind == tiposPedido::tdNFCe))
        && !Documento.GetDocumento().isEmpty()) {
        Numero = Documento.GetDocumento();
        Serie = Documento.GetSerie();
    } else if (tipo == QLatin1String("56") && !Documento.GetCupom().isEmpty() && kind == tiposPedido::tdCupomFiscal) {
        // For a fiscal coupon the number is unique only together with the PDV, so the PDV goes in
        // the place of the series; the SAT case below uses the real series.
        Numero = Documento.GetCupom();
        Serie = Documento.GetPdv();
    } else if (tipo == QLatin1String("56") && !Documento.GetCupom().isEmpty() && kind == tiposPedido::tdSAT) {
        Numero = Documento.GetCupom();
        Serie = Documento.GetSerie();
    } else {
        // The fallback puts the order type in the place of the series: type "51" with an empty
        // document number and order code "123" gives Numero "123" and Serie "51".
        Numero = Documento.GetCodpedido();
        Serie = tipo;
    }
}

bool TDevolucaoCompraBO::ValidaDocumento(const TDocumentoOrigem& Documento, const QString& CodCliente,
                                         const TSelecaoDoctoOrigemFiltro& /*Filtro*/, const Aviso& Aviso)
{
    // The filter plays no part for purchases: checking the document comes down to checking that
    // the invoice exists.
    return ValidaNotaInformada(Documento, CodCliente, Aviso);
}

bool TDevolucaoCompraBO::ValidaNotaInformada(const TDocumentoOrigem& Documento, const QString& CodCliente,
                                             const Aviso& Aviso)
{
    // Empty product and grade make this a question about the invoice alone, where
    // ValidaDocumentoItem asks for a given product on it.
    if (TNfentrcDao(conexao()).ExisteNotaOrigem(Documento.GetCodpedido(), Documento.GetSerie(), {}, {}, filial(),
                                                CodCliente, false))
        return true;
    if (Aviso)
        Aviso(QStringLiteral("A nota informada não foi encontrada, por favor informe outra nota."));
    return false;
}

double TDevolucaoCompraBO::RetornaQuantidadeDisponivel(const QString& CodEmpresa, const QString& NumeroNF,
                                                       int IdItemOrigem, const QString& CodGrade,
                                                       const QString& CodProd, const QString& Serie)
{
    TSQLConnection* cn = conexao();
    // Both sides are limited to the same invoice item, so two lines of one product are not mixed.
    // The result is not cut at zero: 5 on the invoice and 6 returned give -1, and callers must be
    // ready for that.
    return TNfentrcDao(cn).RetornaQuantidadeNota(NumeroNF, Serie, IdItemOrigem, true, {}, CodEmpresa, CodGrade, CodProd)
           - TPedidoidevolucaoDao(cn).RetornaTotalDevolvido(CodEmpresa, {}, {}, NumeroNF, CodProd, CodGrade, Serie, {},
                                                            IdItemOrigem, 0);
}

bool TDevolucaoCompraBO::ValidaQuantidadeNota(const QString& CodEmpresa, const QString& NumeroNF, int IdItemOrigem,
                                              const QString& CodGrade, const QString& CodProd, const QString& Serie,
                                              double Quantidade)
{
    const double disponivel = RetornaQuantidadeDisponivel(CodEmpresa, NumeroNF, IdItemOrigem, CodGrade, CodProd, Serie);
    // The first test matters when nothing is left: a request for 0 against a balance of 0 would
    // pass the second test alone.
    return disponivel > 0 && Quantidade <= disponivel;
}

double TDevolucaoCompraBO::SomaQuantidadePreco(const TColDocumentoOrigem& Documentos, double Preco)
{
    double soma = 0;
    for (int d = 0; d < Documentos.Count(); ++d) {
        const TColDocumentoOrigemItem* itens = Documentos.GetItem(d)->GetItens();
        // The prices are compared exactly, without tolerance. This works for RetornaPrecoDevolucao
        // because the price it passes was read from one of these same items.
        for (int i = 0; i < itens->Count(); ++i)
            if (itens->GetItem(i)->GetPrecounit() == Preco)
                soma += itens->GetItem(i)->GetQuantidade();
    }
    return soma;
}

// Looks for a single price at which the whole quantity can be returned and takes the first that is
// enough. With 3 units at 10 and 5 units at 12, a request for 4 passes over 10 and gives 12; a
// request for 6, which neither price covers alone, gives false and Preco 0.
bool TDevolucaoCompraBO::RetornaPrecoDevolucao(const TColDocumentoOrigem& Documentos, double& Preco,
                                               double Quantidade)
{
    Preco = 0;
    if (Documentos.Total() < Quantidade)
        return false;
    // Remembers the last price tried so that a run of items with equal prices is summed once. As
    // it starts at 0, items priced 0 at the head of the list are skipped too.
    double ultimo = 0;
    for (int d = 0; d < Documentos.Count(); ++d) {
        const TColDocumentoOrigemItem* itens = Documentos.GetItem(d)->GetItens();
        for (int i = 0; i < itens->Count(); ++i) {
            const double preco = itens->GetItem(i)->GetPrecounit();
            if (preco == ultimo)
                continue;
            ultimo = preco;
            if (Quantidade <= SomaQuantidadePreco(Documentos, preco)) {
                // A price of 0 that covers the quantity still ends the search, but with false:
                // zero means "no price" to the caller.
                Preco = preco;
                return Preco != 0;
            }
        }
    }
    // No price was enough, so Preco still holds the 0 set at the start and the answer is false.
    return Preco != 0;
}

// --- Return rows ---------------------------------------------------------------

bool TDevolucaoCompraBO::IncluiPedidoDevolucao(const TColPedidoidevolucao* Linhas)
{
    // An empty list changes nothing: rows stored earlier are not deleted. To clear the returns of
    // an item, use ExcluiPedidoDevolucao.
    if (!Linhas || Linhas->Count() == 0)
        return true;
    try {
        TPedidoidevolucaoDao dao(conexao());
        // The first row supplies the key for the delete, so all the rows must belong to the same
        // order item and the same origin item. A row with another key would be inserted without
        // its earlier version being removed.
        const TPedidoidevolucao& primeira = *Linhas->GetItem(0);
        // The delete must come before the insert: it takes away the rows stored for this item
        // earlier, and in the opposite order it would take away the new ones as well.
        dao.Exclui(primeira.GetCodempresa(), primeira.GetTipopedido(), primeira.GetCodpedido(), primeira.GetCodprod(),
                   primeira.GetCodgrade(), primeira.GetSequencia(), primeira.GetId_item(), {}, {}, {}, {}, {},
                   primeira.GetId_itemOrigem());
        dao.InsereLista(*Linhas);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao incluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

bool TDevolucaoCompraBO::ExcluiPedidoDevolucao(const QString& CodEmpresa, const QString& TipoPedido, int Id_Item,
                                               int Sequencia, const QString& CodGrade, const QString& CodProd,
                                               const QString& CodPedido)
{
    try {
        // The id of the origin item is passed as 0, where IncluiPedidoDevolucao passes the one of
        // its first row. True is the only value returned; a failure comes out as an exception.
        TPedidoidevolucaoDao(conexao()).Exclui(CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade, Sequencia, Id_Item,
                                               {}, {}, {}, {}, {}, 0);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao excluir pedido devolução. Motivo: \r") + MensagemDe(e));
    }
    return true;
}

std::unique_ptr<TColPedidoidevolucao> TDevolucaoCompraBO::RetornaDevolucoes(const QString& CodEmpresa,
                                                                            const QString& TipoPedido, int Id_Item,
                                                                            int Sequencia, const QString& CodGrade,
                                                                            const QString& CodProd,
                                                                            const QString& CodPedido)
{
    // Null means that the item has no returns. Otherwise each row is completed from its origin
    // before the list is handed over, so the caller sees the origin's price and number beside the
    // stored data.
    auto linhas = TPedidoidevolucaoDao(conexao()).RetornaDevolucoesItem(CodEmpresa, TipoPedido, CodPedido, CodProd,
                                                                        CodGrade, Sequencia, Id_Item);
    if (!linhas)
        return nullptr;
    for (int i = 0; i < linhas->Count(); ++i) {
        TPedidoidevolucao& linha = *linhas->GetItem(i);
        // The origin type of each row decides who completes it, so one list can mix rows from sale
        // documents and from supplier invoices.
        if (linha.GetTipoDoctoOrigem() == QLatin1String("NP"))
            devolucaoVenda().CompletaItemDevolucao(linha);
        else
            CompletaItemDevolucao(linha);
    }
    return linhas;
}

void TDevolucaoCompraBO::CompletaItemDevolucao(TPedidoidevolucao& Linha)
{
    // Any type other than "NF" and "NE" leaves the row exactly as it was read.
    const QString tipo = Linha.GetTipoDoctoOrigem();
    if (tipo != QLatin1String("NF") && tipo != QLatin1String("NE"))
        return;
    TCondicaoSQL onde(QStringLiteral("NUMERONF = :NUMERONF AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                     "AND ID_ITEM = :ID_ITEM"),
                      {{QStringLiteral("NUMERONF"), Linha.GetDoctoOrigem()},
                       {QStringLiteral("CODEMPRESA"), Linha.GetCodempresa()},
                       {QStringLiteral("CODPROD"), Linha.GetCodprod()},
                       {QStringLiteral("ID_ITEM"), Linha.GetId_itemOrigem()}});
    // A product of grid kind 2 keeps its stock in grade "0000" whatever the
    // grade returned.
    auto produto = TProdutoBO::getInstancia()->BuscaProduto(Linha.GetCodprod(), true);
    // A product that is not found counts as not being of kind 2, so the grade still takes part in
    // the search.
    if (!produto || produto->GetTipoEstoque() != TProduto::EstoqueGradeEspecial) {
        onde.Texto += QStringLiteral(" AND CODGRADE = :CODGRADE");
        onde.Parametros.append({QStringLiteral("CODGRADE"), Linha.GetCodgrade()});
    }
    // The supplier narrows the search when the row has one, since different suppliers can use the
    // same invoice number. Rows without it are searched by the other fields alone.
    if (!Linha.GetForneceDoctoOrigem().trimmed().isEmpty()) {
        onde.Texto += QStringLiteral(" AND CODFORNEC = :CODFORNEC");
        onde.Parametros.append({QStringLiteral("CODFORNEC"), Linha.GetForneceDoctoOrigem()});
    }
    auto item = TNfentriDao(conexao()).RetornaItemPorFiltro(onde);
    // When the invoice item no longer exists the row keeps its stored price and type.
    if (!item)
        return;
    Linha.SetCodpedidoOrigem(item->GetNumeronf());
    // The type becomes "NE" for "NF" rows too, so after this step callers find one value for both.
    Linha.SetTipoDoctoOrigem(QStringLiteral("NE"));
    // The same rule as in PrecoNaUnidade, but with the unit of the return row: at 240 a box,
    // operation "M" and factor 24, a row in pieces gets 10. A factor of zero or less keeps the
    // invoice price. Change both places together.
    if (Linha.GetUnidade() == item->GetUnidadeent())
        Linha.SetPreco(item->GetPreconf());
    else if (item->GetFatorconversao() > 0)
        Linha.SetPreco(item->GetFatconv_operacao() == QLatin1String("M")
                           ? TFuncoes::Dividir(item->GetPreconf(), item->GetFatorconversao())
                           : item->GetFatorconversao() * item->GetPreconf());
    else
        Linha.SetPreco(item->GetPreconf());
}

// --- Tax and order checks ------------------------------------------------------

bool TDevolucaoCompraBO::ValidaCsosnST(const QString& Csosn, const QString& CodProd, const Aviso& Aviso, bool Validar,
                                       const QString& CodCliente)
{
    // Only these two codes are checked, and they must come with all four digits: "400" would pass
    // here without a check.
    const QString csosn = Csosn.trimmed();
    if (!Validar || (csosn != QLatin1String("0400") && csosn != QLatin1String("0500")))
        return true;
    TSQLConnection* cn = conexao();
    auto produto = TProdutoDaoImpl(cn).RetornaProduto(CodProd);
    auto cliente = TClienteDao(cn).RetornaCliente(CodCliente);
    // Without the product or the customer there is no flag to read, so the code is accepted.
    if (!produto || !cliente)
        return true;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString regiao00 = parafat ? parafat->GetRegiao00().trimmed() : QString();
    QString flag;
    // For person type "F" the choice is between two flags: substribsaidar3 when the customer's
    // state equals Regiao00, substribsaidar4 when it differs. The state is compared as a whole
    // here, and the delivery state is not looked at.
    if (cliente->GetPessoa_fj() == QLatin1String("F")) {
        flag = cliente->GetEstado().trimmed() != regiao00 ? produto->GetSubstribsaidar4() : produto->GetSubstribsaidar3();
    } else {
        // For other customers the region picks the flag, with the delivery state taking
        // precedence. Region 3 has no flag here, so the default case accepts the code.
        switch (RetornaRegiao(cliente->GetEstadoent(), cliente->GetEstado())) {
        case 0: flag = produto->GetSubstribsaida(); break;
        case 1: flag = produto->GetSubstribsaidar1(); break;
        case 2: flag = produto->GetSubstribsaidar2(); break;
        default: return true;
        }
    }
    // Only "S" means that the product has tax substitution for this destination, and it is this
    // combination with the CSOSN that is refused.
    if (flag != QLatin1String("S"))
        return true;
    if (Aviso)
        Aviso(QStringLiteral("O CSOSN ") + csosn + QStringLiteral(" não permite destaque de ST."));
    return false;
}

int TDevolucaoCompraBO::RetornaRegiao(const QString& EstadoEntrega, const QString& Estado)
{
    // The delivery state wins when it is filled in: a customer of one state who receives in
    // another is placed by where the goods go.
    const QString estado = EstadoEntrega.isEmpty() ? Estado : EstadoEntrega;
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    if (!parafat)
        return 0;
    // The regions are tried in the order 00 to 03, so a state matching two of them takes the lower
    // number. A state matching none ends as 0, just like region 00, and so does a missing
    // parameter record.
    if (TFuncoes::ContemTexto(estado, parafat->GetRegiao00()))
        return 0;
    if (TFuncoes::ContemTexto(estado, parafat->GetRegiao01()))
        return 1;
    if (TFuncoes::ContemTexto(estado, parafat->GetRegiao02()))
        return 2;
    if (TFuncoes::ContemTexto(estado, parafat->GetRegiao03()))
        return 3;
    return 0;
}

bool TDevolucaoCompraBO::ExisteCsosn(const QString& Csosn)
{
    // Codes are looked up with four digits, so "102" is searched as "0102" and callers may leave
    // the leading zeros out.
    return TCsosnDao(conexao()).FExisteCsosn(TFuncoes::PreencherZerosEsquerda(Csosn, 4));
}

void TDevolucaoCompraBO::RetornaCfopCst(const QString& CodTribut, const QString& Cfops, QString& Cfop)
{
    // The result comes back through the Cfop reference, not as a return value.
    TCst_cfopDao(conexao()).RetornaCfop(CodTribut, Cfops, Cfop);
}

std::unique_ptr<TColPedidoc> TDevolucaoCompraBO::RetornaPedidosDevolucao(const QString& CodEmpresa,
                                                                      const QString& CodProd,
                                                                      const QString& CodCliente)
{
    // The branch is the one the caller passes and not the one of the session, so orders of another
    // branch can be asked for.
    return TPedidocDaoImpl(conexao()).RetornaPedidosDevolucaoCompra(CodEmpresa, CodProd, CodCliente);
}
