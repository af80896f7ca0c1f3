// The items of the origin documents of a return: each line of the sale with
// what it can still give back (per serial number or lot when the search is
// by them) and the prices, discounts and taxes the return must repeat.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/negocio/tipo_documento_pedido.h"
#include "core/texto/preenchimento.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/devolucoes/consultas_devolucao_venda.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/grades/grade.h"

#include <QHash>
#include <QSet>
#include <optional>
#include <vector>

namespace {

// A serial number (quantity 1) or a lot movement offered for return.
struct EstoqueOrigemDevolucao {
    // Empty when the search is not by serial number or lot; the returned total is then asked for
    // the line as a whole instead of for one code.
    QString codigo;
    double quantidade = 0;
    // The item the stock row was written for. 0 marks a row written without its item, which
    // adicionaItens reports back so that the coupon loaders offer such a product once.
    int idItem = 0;
};

}  // namespace

// One line of an origin document as the loaders share it: its product, the
// key the returned rows name the document by, and where its serial numbers
// and lots are read.
struct TDevolucaoVendaBO::Linha {
    QString codempresa;
    QString codprod;
    QString codgrade;
    // What the line sold. It is the starting quantity only when the line is offered whole; by
    // serial number or lot each stock row brings its own.
    double quantidade = 0;
    int idItem = 0;
    // doctoOrigem and compDoctoOrigem are the pair the returned rows are looked up by: number and
    // series for invoices and orders, coupon and PDV for printer coupons, coupon and series for
    // SAT. A loader that fills them differently finds no earlier returns and offers the full
    // quantity again.
    QString doctoOrigem;
    QString compDoctoOrigem;
    int idItemExcluido = 0;
    // May be null. adicionaItens then treats the line as having no serial number, lot or grade
    // control and offers it as one row.
    std::shared_ptr<TProduto> produto;
    // series and lotes are called at most once per line, and only when the product's stock type
    // and the filter ask for them, so a line offered whole costs no stock query. They capture the
    // loader's locals by reference and must not outlive the iteration that made them.
    std::function<std::vector<EstoqueOrigemDevolucao>()> series;
    std::function<std::vector<EstoqueOrigemDevolucao>()> lotes;
    // Runs before the first lot item is made.
    std::function<void()> antesDoPrimeiroLote;
};

// The readers of one search over origin documents. Nothing is written
// while a search runs, so what it reads once serves all its documents: the
// invoice lines share their branch and product objects, a grade is read
// once, and the documents nothing was returned of are known beforehand.
struct TDevolucaoVendaBO::DaosItens {
    explicit DaosItens(TSQLConnection* Conexao) : devolucoes(Conexao), grades(Conexao), notas(Conexao) {}
    TPedidoidevolucaoDao devolucoes;
    grades::TGradeDaoImpl grades;
    TNfsaidiDao notas;

    // The branch and documents asked of the returned rows beforehand, and
    // those of them some row names.
    QString empresaConsultada;
    // Numbers are kept without trailing blanks and compared exactly, so a lookup in either set has
    // to go through comoComparadoItens first.
    QSet<QString> consultados;
    QSet<QString> comDevolucao;
    // An empty optional records a grade that was looked up and not found, so a missing grade is
    // not queried again either.
    QHash<QString, std::optional<grades::TGrade>> gradesLidas;

    // What the origin item has already given back; 0, asking nothing, for
    // a document known to have no returned row.
    double totalDevolvido(const QString& Codempresa, const TDevolucaoVendaBO::Linha& L, const QString& CodEstoque);
    std::unique_ptr<grades::TGrade> grade(const QString& Codgrade);
};

namespace {

// A text as the database compares it: trailing blanks do not count.
QString comoComparadoItens(QString Texto)
{
    // Only blanks at the end go, so "A1  " becomes "A1" while " A1" keeps its leading blank. A
    // text of blanks alone ends up empty.
    while (Texto.endsWith(QLatin1Char(' ')))
        Texto.chop(1);
    return Texto;
}

}  // namespace

// Answers from the sets loaded beforehand when they can prove there is nothing, and otherwise asks
// the database. The sets know only document numbers, so a number shared with another series or
// product merely costs the full query, which compares every part of the key.
double TDevolucaoVendaBO::DaosItens::totalDevolvido(const QString& Codempresa, const TDevolucaoVendaBO::Linha& L,
                                                     const QString& CodEstoque)
{
    const QString documento = comoComparadoItens(L.doctoOrigem);
    // All three conditions are needed: the branch must be the one asked about, the number must
    // have been among those asked, and no returned row may name it. With readers made for a single
    // call the sets are empty, so the query below runs.
    if (Codempresa == empresaConsultada && consultados.contains(documento) && !comDevolucao.contains(documento))
        return 0;
    return devolucoes.RetornaTotalDevolvido(Codempresa, {}, {}, L.doctoOrigem, L.codprod, FStrZero(L.codgrade, 4),
                                            L.compDoctoOrigem, CodEstoque, L.idItem, L.idItemExcluido);
}

// Hands out a fresh copy on every call, because each item takes ownership of its grade while the
// cached one stays here for the next line. Null means the grade does not exist.
std::unique_ptr<grades::TGrade> TDevolucaoVendaBO::DaosItens::grade(const QString& Codgrade)
{
    auto g = gradesLidas.constFind(Codgrade);
    if (g == gradesLidas.cend()) {
        std::optional<grades::TGrade> lida;
        if (auto nova = grades.RetornarPorCodigo(Codgrade))
            lida = *nova;
        // Stored whether or not the grade was found; insert gives the iterator that the return
        // below reads.
        g = gradesLidas.insert(Codgrade, lida);
    }
    return *g ? std::make_unique<grades::TGrade>(**g) : nullptr;
}

namespace {

// The order type of coupon sales. NFC-e, printer coupons and SAT all share it, so the kind of
// fiscal document has to be tested as well to tell them apart.
const QLatin1String kTipoCupomItens("56");

// The serial numbers or lots typed in the filter; Vazio tells whether one
// of them is blank (the document then offers nothing).
QStringList seriesLotesDoFiltroItens(const TSelecaoDoctoOrigemFiltro& Filtro, bool& Vazio)
{
    QStringList valores;
    Vazio = false;
    for (const TFiltroSerieLoteDoctoOrigem* f : Filtro.GetSeriesLotes()->Itens()) {
        // The blank value is still added to the list, so callers must look at Vazio before they
        // use the result. The loop goes on, and one blank among several valid codes is enough to
        // set it.
        if (f->GetSerieLote().trimmed().isEmpty())
            Vazio = true;
        valores << f->GetSerieLote();
    }
    return valores;
}

// The serial numbers (CONTSER, current rows) or lot rows (MVLOTES,
// LOTEMOVBAIXA) of a movement type and document of a product, of one item
// id (IdItem above 0), of that item or item 0 (ComItemZero), or of any
// (IdItem below 0); restricted to the codes typed when any.
std::vector<EstoqueOrigemDevolucao> leEstoqueItens(const char* Tabela, const QString& Tipomov,
                                                       const QString& Documento, const QString& Codprod, int IdItem,
                                                       bool ComItemZero, const QStringList& Codigos)
{
    using TTabela = TConsultasDevolucaoVenda::TTabelaEstoque;
    const QLatin1String tabela(Tabela);
    // A name other than the first two reads the lot write-offs, so a new table has to be added
    // here before it is passed in.
    const TTabela origem = tabela == QLatin1String("CONTSER")   ? TTabela::Series
                           : tabela == QLatin1String("MVLOTES") ? TTabela::MovimentosLote
                                                                : TTabela::BaixasLote;
    std::vector<EstoqueOrigemDevolucao> linhas;
    for (const TConsultasDevolucaoVenda::TEstoqueOrigem& e :
         TConsultasDevolucaoVenda(TConexao::getInstancia()->GetConexao())
             .RetornaEstoqueDocumento(origem, Tipomov, Documento, Codprod, IdItem, ComItemZero, Codigos))
        linhas.push_back({e.Codigo, e.Quantidade, e.IdItem});
    return linhas;
}

// The product a line was read with, or, when it came without one, the
// product of its code.
std::shared_ptr<TProduto> produtoDaLinhaItens(const std::shared_ptr<TProduto>& DaLinha, const QString& Codprod)
{
    // A product object without a code counts as missing, and the product is then searched by the
    // line's own code.
    if (DaLinha && !DaLinha->GetCodprod().isEmpty())
        return DaLinha;
    return TProdutoBO::getInstancia()->BuscaProduto(Codprod, true);
}

// Turns stock types 3, 4 and 5 into grade types 1, 2 and 3; type 2, for example, falls outside the
// range and gives 0, no grade. Grade type 3, from stock type 5, is the one that makes
// adicionaItens load the product's grade row.
int tipoGradeItens(int TipoEstoque)
{
    return TipoEstoque >= 3 && TipoEstoque <= 5 ? TipoEstoque - 2 : 0;
}

// Runs a loader's body with the serial numbers or lots typed (a blank one
// offers nothing) and the logged branch; a failure is raised again under
// the text that names the kind of document.
template <class Corpo>
void carregaItensCom(const TSelecaoDoctoOrigemFiltro& Filtro, Corpo&& Carrega, const char* Falha)
{
    // The return for a blank code leaves the document without items, which CarregaItensDocumentos
    // later takes as the reason to drop it. An exception instead leaves the loader, and as
    // CarregaItensDocumentos does not catch it, one failing document ends the whole search.
    try {
        bool vazio = false;
        const QStringList codigos = seriesLotesDoFiltroItens(Filtro, vazio);
        if (vazio)
            return;
        Carrega(codigos, TSessao::getInstancia()->RetornaFilial()->GetCodempresa());
    } catch (const std::exception& e) {
        // The original message is kept after a carriage return, so the user sees the kind of
        // document first and the cause below it.
        throw Exception(QString::fromUtf8(Falha) + QLatin1Char('\r') + MensagemDe(e));
    }
}

}  // namespace

// Gives the shared readers while CarregaItensDocumentos runs, and otherwise makes a set for this
// call alone. In the second case the reference points into Proprios, so the caller must keep that
// pointer alive for as long as it uses the readers.
TDevolucaoVendaBO::DaosItens& TDevolucaoVendaBO::daosItens(std::unique_ptr<DaosItens>& Proprios)
{
    if (daosItens_)
        return *daosItens_;
    Proprios = std::make_unique<DaosItens>(conexao());
    return *Proprios;
}

// Works in three passes: it asks which documents have earlier returns, sends each document to the
// loader of its kind, and drops those left without items. Loaders only append, so documents should
// arrive empty or their lines would appear twice. The result is true whenever it returns; failures
// come out as exceptions.
bool TDevolucaoVendaBO::CarregaItensDocumentos(const TSelecaoDoctoOrigemFiltro& Filtro,
                                               TColDocumentoOrigem& Documentos, const TProcMensagem& Mensagem)
{
    Q_UNUSED(Mensagem);
    DaosItens daos(conexao());
    // The member points at a local object, so it has to be cleared on every way out, exceptions
    // included. The guard below does this, and because it is declared after the readers it is
    // destroyed before them.
    daosItens_ = &daos;
    struct Solta {
        DaosItens*& d;
        ~Solta() { d = nullptr; }
    } solta{daosItens_};
    daos.notas.CompartilharCadastros();
    // The numbers the documents' lines may name their origin by, asked of
    // the returned rows in a few batches instead of once per line.
    QStringList numeros;
    for (const TDocumentoOrigem* doc : Documentos.Itens()) {
        // The loaders look up returns by the document number or by the coupon; the order number is
        // asked too. A number left out here would still give the right result, only through one
        // query per line.
        for (const QString& n : {doc->GetDocumento(), doc->GetCupom(), doc->GetCodpedido()}) {
            const QString numero = comoComparadoItens(n);
            // The set also removes duplicates: an order whose document and order numbers are equal
            // is asked about once.
            if (!numero.isEmpty() && !daos.consultados.contains(numero)) {
                daos.consultados.insert(numero);
                numeros << numero;
            }
        }
    }
    // The branch, the asked numbers and the answer must all be in place before the first loader
    // runs. With the numbers marked as asked but comDevolucao still empty, totalDevolvido would
    // answer 0 for documents that do have returns.
    daos.empresaConsultada = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    daos.comDevolucao = daos.devolucoes.DocumentosComDevolucao(daos.empresaConsultada, numeros);
    for (TDocumentoOrigem* doc : Documentos.Itens()) {
        const QString tipo = doc->GetTipopedido();
        const auto fiscal = doc->GetTipoDocumentoPedido();
        const bool cupom = tipo == kTipoCupomItens;
        // An order found as an order names itself (its number and its type)
        // where an invoice names its number and series.
        const bool pedido = doc->GetDocumento() == doc->GetCodpedido() && doc->GetSerie() == tipo;
        // The order of the tests matters, since the last branch takes whatever the others refuse.
        // A type 51 document whose number equals its order number and whose series is also 51 is
        // an order and goes to CarregaItensPedido; the same document with series 1 is read as an
        // invoice. A coupon with no coupon number also ends as an order.
        if ((tipo == QLatin1String("51") || tipo == QLatin1String("VP") || (cupom && fiscal == tiposPedido::tdNFCe))
            && !doc->GetDocumento().isEmpty() && !pedido)
            CarregaItensNota(Filtro, *doc, 0);
        else if (cupom && !doc->GetCupom().isEmpty() && fiscal == tiposPedido::tdCupomFiscal)
            CarregaItensCupom(Filtro, *doc, 0);
        else if (cupom && !doc->GetCupom().isEmpty() && fiscal == tiposPedido::tdSAT)
            CarregaItensSAT(Filtro, *doc, 0);
        else
            CarregaItensPedido(Filtro, *doc, 0);
    }
    // Goes from the end so that a removal does not shift the positions still to be visited. A
    // document ends up empty when everything was given back already, when the filter matches none
    // of its lines, or when a typed code was blank.
    for (int i = Documentos.Count() - 1; i >= 0; --i) {
        if (Documentos.GetItem(i)->GetItens()->Count() == 0)
            Documentos.Remover(i);
    }
    return true;
}

// Turns one line into the items it can still give back: one per serial number or lot when the
// search is by them and the product is controlled that way, otherwise one for the whole line.
// Preenche supplies what differs by kind of document. The result is true when the serial numbers
// or lots were written without an item, which only the coupon loaders use.
bool TDevolucaoVendaBO::adicionaItens(TDocumentoOrigem& Documento, const TSelecaoDoctoOrigemFiltro& Filtro,
                                      const Linha& L,
                                      const std::function<void(TDocumentoOrigemItem&, const QString&)>& Preenche)
{
    // A line without a product gets type 2, which leads neither to serial numbers, nor to lots,
    // nor to a grade type.
    const int tipoEstoque = L.produto ? L.produto->GetTipoEstoque() : 2;
    std::vector<EstoqueOrigemDevolucao> linhas;
    QString tipo;
    int tipoGrade = 0;
    if (tipoEstoque == 1 && Filtro.GetPesquisaSerieLote()) {
        linhas = L.series();
        tipo = QStringLiteral("S");
    } else if (tipoEstoque == 0 && Filtro.GetPesquisaSerieLote()) {
        linhas = L.lotes();
        tipo = QStringLiteral("L");
        // Runs as soon as there are lot rows, before the returned quantities are known, so it can
        // stop the load even when each of those lots was already given back.
        if (!linhas.empty() && L.antesDoPrimeiroLote)
            L.antesDoPrimeiroLote();
    } else {
        // The single row carries no code and keeps the line's item id, so the amount given back is
        // the total of the line.
        linhas.push_back({QString(), L.quantidade, L.idItem});
        tipo = L.produto && L.produto->GetGrade() > 0 ? QStringLiteral("G") : QString();
        tipoGrade = tipoGradeItens(tipoEstoque);
    }
    const QString codempresa = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    std::unique_ptr<DaosItens> proprios;
    DaosItens& daos = daosItens(proprios);
    for (const EstoqueOrigemDevolucao& e : linhas) {
        // With 10 sold and 4 returned, 6 remain to offer. A serial number has quantity 1, so one
        // earlier return brings it to 0 and it is left out, as is a row that gives a negative
        // result.
        const double devolvivel = e.quantidade - daos.totalDevolvido(codempresa, L, e.codigo);
        if (devolvivel <= 0)
            continue;
        auto item = std::make_unique<TDocumentoOrigemItem>();
        // Comes before the setters below, so the quantity still returnable, the stock type and the
        // code set here prevail over what a loader filled in.
        Preenche(*item, e.codigo);
        item->SetQuantidade(devolvivel);
        item->SetTipoEstoque(tipo);
        item->SetTipoGrade(tipoGrade);
        item->SetCodEstoque(e.codigo);
        item->SetGrade(daos.grade(L.codgrade));
        if (tipoGrade == 3) {
            // The collection is set on the item even when the product has no row for this grade;
            // it is then empty rather than absent.
            auto prodgrades = std::make_unique<grades::TColProdgrade>();
            if (auto pg = grades::TProdgradeDaoImpl(conexao()).RetornaGrade(L.codprod, L.codgrade))
                prodgrades->Adicionar(pg.release());
            item->SetProdgrades(std::move(prodgrades));
        }
        Documento.GetItens()->Add(std::move(item));
    }
    // Looks at the rows read, not at the items added, so it is true even when every code was
    // already given back. Only the last row is tested for item 0, and a line offered whole, with
    // type G or none, gives false.
    return tipo != QLatin1String("G") && !tipo.isEmpty() && !linhas.empty() && linhas.back().idItem == 0;
}

// Coupon lines may carry their discount as a total; with the parameter on, it is divided by the
// quantity, so 6.00 over 3 units gives 2.00. Other order types, a missing parameter record or the
// parameter off use the discount value of the line as it stands.
double TDevolucaoVendaBO::RetornaDescontoOrigem(const TNfsaidi& Linha)
{
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (paranf && paranf->GetConsideraDescontoDevItem() == 1 && Linha.GetTipopedido() == kTipoCupomItens)
        return TFuncoes::Dividir(Linha.GetTotDesconto(), Linha.GetQuantidade());
    return Linha.GetDescontovlr();
}

// Unlike the discount, this depends on no parameter: a coupon line's total surcharge is divided by
// its quantity, and other types take the share of other expenses apportioned to the line.
double TDevolucaoVendaBO::RetornaAcrescimoOrigem(const TNfsaidi& Linha)
{
    if (Linha.GetTipopedido() == kTipoCupomItens)
        return TFuncoes::Dividir(Linha.GetTotAcrescimo(), Linha.GetQuantidade());
    return Linha.GetVlrRateioODespesas();
}

// Copies the taxes as the invoice line recorded them and calculates none again, so the return
// repeats the sale even if the product's registration changed since. The item must already hold
// its tax objects, which are filled in place.
void TDevolucaoVendaBO::PreencheItemNota(TDocumentoOrigemItem& Item, const TNfsaidi& Linha, const QString& CodEstoque)
{
    Item.SetCodprod(Linha.GetCodprod());
    // The description is the only value taken from the product; without one it keeps its initial
    // value and the rest is still filled.
    if (Linha.GetProduto())
        Item.SetDescricao(Linha.GetProduto()->GetDescricao());
    Item.SetCodempresa(Linha.GetCodempresa());
    Item.SetPrecounit(Linha.GetPrecounit());
    Item.SetAcrescimovlr(RetornaAcrescimoOrigem(Linha));
    Item.SetDescontovlr(RetornaDescontoOrigem(Linha));
    Item.SetUnidade(Linha.GetUnidadesaida());
    Item.SetId_item(Linha.GetIdItem());
    Item.SetDocumento(Linha.GetNumnf());
    Item.SetSerie(Linha.GetSerie());
    Item.SetCodEstoque(CodEstoque);
    // The full invoiced quantity, kept beside the returnable one that adicionaItens sets
    // afterwards: a line of 10 with 4 returned shows 10 here and 6 there.
    Item.SetQuantidadeOrigem(Linha.GetQuantidade());

    TImposto& imp = *Item.GetImpostos();
    TICMS& icms = *imp.GetICMS();
    icms.SetCST(Linha.GetCodtribut());
    // The first character of the code is the origin of the goods and the next two the tax
    // situation, so "051" gives "51", ICMS with deferral. The deferral values are copied for that
    // situation alone.
    if (Linha.GetCodtribut().mid(1, 2) == QLatin1String("51")) {
        icms.SetPercDiferimento(Linha.GetPercDiferim());
        icms.SetVlrICMSDiferido(Linha.GetValorIcmsDiferim());
    }
    icms.SetCSOSN(Linha.GetCodcsosn());
    icms.SetAliquota(Linha.GetAliqicm());
    icms.SetBasePerc(Linha.GetPercBaseICMS());
    icms.SetValorICMSST(Linha.GetVlricmsst());
    icms.SetBaseICMSST(Linha.GetVlrbaseicmsst());
    icms.SetAliquotaICMSST(Linha.GetPercicmssubstribsaida());
    icms.SetPercMVAICMSST(Linha.GetPercivasubstribsaida());
    icms.SetBaseDest(Linha.GetBaseDest());
    icms.SetAliqFCPUFDest(Linha.GetAliqFCPUfDest());
    icms.SetAliqIcmsUfDest(Linha.GetAliqIcmsUfDest());
    icms.SetAliqIcmsInter(Linha.GetAliqIcmsInter());
    icms.SetAliqIcmsOpInterestadual(Linha.GetAliqIcmsOpInterestadual());
    icms.SetVlrFCPUFDest(Linha.GetVlrFCPUfDest());
    icms.SetVlrIcmsUfDest(Linha.GetVlrIcmsUfDest());
    icms.SetVlrIcmsUfOrig(Linha.GetVlrIcmsUfOrig());
    icms.GetFCP()->SetAliquota(Linha.GetAliqfcp());
    icms.GetFCP()->SetBase(Linha.GetBasefcp());
    icms.GetFCP()->SetValor(Linha.GetValorfcp());
    icms.GetFCPST()->SetAliquota(Linha.GetAliqfcpst());
    icms.GetFCPST()->SetBase(Linha.GetBasefcpst());
    icms.GetFCPST()->SetValor(Linha.GetValorfcpst());
    imp.SetCFOP(Linha.GetCfop());
    imp.GetIPI()->SetAliquota(Linha.GetAliqipi());
    imp.GetIPI()->SetValor(Linha.GetValoripi());
    imp.GetIPI()->SetCST(Linha.GetCSTIPI());
    imp.GetIPI()->SetBase(Linha.GetVlrbaseipi());
    imp.GetPIS()->SetAliquota(Linha.GetAliqpis());
    imp.GetPIS()->SetValor(Linha.GetVlrpis());
    imp.GetPIS()->SetCST(Linha.GetCstpis());
    imp.GetPIS()->SetBase(Linha.GetBasepis());
    imp.GetCOFINS()->SetAliquota(Linha.GetAliqcofins());
    imp.GetCOFINS()->SetValor(Linha.GetVlrcofins());
    imp.GetCOFINS()->SetCST(Linha.GetCstcofins());
    imp.GetCOFINS()->SetBase(Linha.GetBasecofins());
}

// Reads the invoice lines by branch, number and series and gives each line its own way of finding
// serial numbers and lots, since these are stored under the order behind the invoice and not under
// the invoice number.
void TDevolucaoVendaBO::CarregaItensNota(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento,
                                         int Id_item)
{
    carregaItensCom(Filtro, [&](const QStringList& codigos, const QString& codempresa) {
        // The series is converted for this query only. The returned rows are looked up by the
        // series as the document holds it.
        TCondicaoSQL onde(QStringLiteral("CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
                          {{QStringLiteral("CODEMPRESA"), codempresa},
                           {QStringLiteral("NUMNF"), Documento.GetDocumento()},
                           {QStringLiteral("SERIE"), TFuncoes::ConverterSerieNF(Documento.GetSerie(), true)}});
        // Product and grade go together here: once a product is typed the grade is compared too,
        // even when it is blank.
        if (!Filtro.GetCodprod().trimmed().isEmpty()) {
            onde.Texto += QStringLiteral(" AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE");
            onde.Parametros += {{QStringLiteral("CODPROD"), Filtro.GetCodprod()},
                                {QStringLiteral("CODGRADE"), Filtro.GetCodgrade()}};
        }
        std::unique_ptr<DaosItens> proprios;
        const auto linhas = daosItens(proprios).notas.RetornaItens(onde);
        if (!linhas)
            return;
        // An NFC-e arrives here with the coupon type. Its lots are then read from the write-off
        // table instead of the lot movements, and no supplier check is attached.
        const bool entradaCupom = Documento.GetTipopedido() == kTipoCupomItens;
        bool clienteConferido = false;
        for (const auto& linhaNota : linhas->Itens()) {
            // Points into the list, which lives until the loader ends. The lambdas below copy this
            // pointer, and adicionaItens runs them before the next line is taken.
            const TNfsaidi* n = &*linhaNota;
            Linha l;
            l.codempresa = n->GetCodempresa();
            l.codprod = n->GetCodprod();
            l.codgrade = n->GetCodgrade();
            l.quantidade = n->GetQuantidade();
            l.idItem = n->GetIdItem();
            l.doctoOrigem = Documento.GetDocumento();
            l.compDoctoOrigem = Documento.GetSerie();
            l.idItemExcluido = Id_item;
            l.produto = produtoDaLinhaItens(n->GetProduto(), n->GetCodprod());
            l.series = [&, n] {
                auto s = leEstoqueItens("CONTSER", n->GetTipopedido(), n->GetCodpedido(), n->GetCodprod(),
                                        n->GetIdItem(), false, codigos);
                if (!s.empty())
                    return s;
                // An order that did not move stock left its serial numbers
                // on the order it was imported from.
                const auto pedido = TPedidocDaoImpl(conexao()).RetornaPedidoCompleto(n->GetCodempresa(),
                                                                                     n->GetTipopedido(),
                                                                                     n->GetCodpedido());
                // All conditions must hold before the imported order is tried: the operation must
                // be one that does not update stock, and both the type and the number of the
                // imported order must be filled. The search there uses -1, so rows of any item of
                // the product count.
                if (pedido && pedido->GetCdoperc() && pedido->GetCdoperc()->GetAtualest() != QLatin1String("S")
                    && !pedido->GetTipopedidoimportado().trimmed().isEmpty()
                    && !pedido->GetCodpedidoimportado().trimmed().isEmpty())
                    s = leEstoqueItens("CONTSER", pedido->GetTipopedidoimportado(), pedido->GetCodpedidoimportado(),
                                       n->GetCodprod(), -1, false, codigos);
                return s;
            };
            l.lotes = [&, n] {
                QString importado;
                TPedidocDaoImpl(conexao()).RetornaPedidoImportado(n->GetCodempresa(), n->GetCodpedido(),
                                                                  n->GetTipopedido(), importado);
                const char* tabela = entradaCupom ? "LOTEMOVBAIXA" : "MVLOTES";
                // The text packs the imported order: two characters that are skipped, two of type
                // and eight of number. For example, "015100001234" is read as type "51" and number
                // "00001234". An empty text means there was no import, and the line's own order
                // and item are used.
                if (!importado.trimmed().isEmpty() && entradaCupom)
                    return leEstoqueItens(tabela, importado.mid(2, 2), importado.mid(4, 8), n->GetCodprod(), -1,
                                          false, codigos);
                return leEstoqueItens(tabela, n->GetTipopedido(), n->GetCodpedido(), n->GetCodprod(),
                                      n->GetIdItem(), false, codigos);
            };
            if (!entradaCupom) {
                // Lots taken back into stock enter under the supplier the
                // customer stands for.
                l.antesDoPrimeiroLote = [&, produto = l.produto] {
                    if (clienteConferido)
                        return;
                    // The customer comes from the filter, not from the invoice, so the search must
                    // carry the customer's code whenever lots can be offered.
                    const auto cliente = TClienteDao(conexao()).RetornaCliente(Filtro.GetCodcliente());
                    const bool isento = produto && produto->GetTipoprod() == QLatin1String("V")
                                        && produto->GetCodtipoproduto() == QLatin1String("04");
                    // A customer that is not found counts the same as one without a supplier. The
                    // exception passes through carregaItensCom, which puts the invoice failure
                    // text in front of it.
                    if ((!cliente || cliente->GetCodfornec().trimmed().isEmpty()) && !isento)
                        throw Exception(QString::fromUtf8(
                            "Falha ao buscar lote da nota.\rPara operações de devolução de venda configuradas para "
                            "atualizar estoque, é necessário que o cliente esteja associado a um fornecedor."));
                    clienteConferido = true;
                };
            }
            adicionaItens(Documento, Filtro, l, [&](TDocumentoOrigemItem& Item, const QString& CodEstoque) {
                PreencheItemNota(Item, *n, CodEstoque);
            });
        }
    }, "Falha ao carregar itens de Nota Original.");
}

// One line of a coupon (fiscal-printer or SAT) as the coupon loaders share
// it: the line's values and the ICMS values it carries (TemIcms).
struct TDevolucaoVendaBO::LinhaCupom {
    QString codempresa, codprod, codgrade, unidade, cst, csosn;
    int numeroItem = 0;
    double quantidade = 0, preco = 0, desconto = 0, aliquota = 0;
    // False when no tax data was found for the line; the item's ICMS then stays as it was created
    // rather than being overwritten with blanks and zeros.
    bool temIcms = false;
    std::shared_ptr<TProduto> produto;
};

// Needs two names for the same sale: DocumentoMovimento is the order number the stock rows were
// written under, while Doctoorigem and Compdoctoorigem are what returned rows call the coupon.
// Swapping them would find neither serial numbers nor earlier returns.
void TDevolucaoVendaBO::adicionaLinhasCupom(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento,
                                            int Id_item, const std::vector<LinhaCupom>& Linhas,
                                            const QString& DocumentoMovimento, const QString& Doctoorigem,
                                            const QString& Compdoctoorigem, const QStringList& Codigos)
{
    // A product whose serial numbers or lots were written without their
    // item is offered once for the whole coupon.
    QStringList umaVez;
    for (const LinhaCupom& c : Linhas) {
        if (umaVez.contains(c.codprod))
            continue;
        Linha l;
        l.codempresa = c.codempresa;
        l.codprod = c.codprod;
        l.codgrade = c.codgrade;
        l.quantidade = c.quantidade;
        l.idItem = c.numeroItem;
        l.doctoOrigem = Doctoorigem;
        l.compDoctoOrigem = Compdoctoorigem;
        l.idItemExcluido = Id_item;
        l.produto = c.produto;
        l.series = [&] {
            // The true argument also accepts rows with item 0, written without their item; a
            // search for the exact item would miss them.
            return leEstoqueItens("CONTSER", kTipoCupomItens, DocumentoMovimento, c.codprod, c.numeroItem, true,
                                  Codigos);
        };
        l.lotes = [&] {
            return leEstoqueItens("LOTEMOVBAIXA", kTipoCupomItens, DocumentoMovimento, c.codprod, c.numeroItem, true,
                                  Codigos);
        };
        const bool somenteUmaVez =
            adicionaItens(Documento, Filtro, l, [&](TDocumentoOrigemItem& Item, const QString& CodEstoque) {
                Item.SetCodprod(c.codprod);
                Item.SetCodempresa(c.codempresa);
                Item.SetPrecounit(c.preco);
                Item.SetDescontovlr(c.desconto);
                Item.SetUnidade(c.unidade);
                Item.SetId_item(c.numeroItem);
                Item.SetDocumento(Doctoorigem);
                Item.SetSerie(Compdoctoorigem);
                Item.SetCodEstoque(CodEstoque);
                if (c.temIcms) {
                    TICMS& icms = *Item.GetImpostos()->GetICMS();
                    icms.SetCST(c.cst);
                    icms.SetCSOSN(c.csosn);
                    icms.SetAliquota(c.aliquota);
                    // Coupon lines bring no ICMS base percentage, so it comes from the product's
                    // current registration, unlike the rate and codes above, which come from the
                    // sale.
                    if (c.produto)
                        icms.SetBasePerc(c.produto->GetBaseicmsreg00());
                }
            });
        if (somenteUmaVez)
            umaVez << c.codprod;
    }
}

// Reads the coupon lines of one product and completes each with the taxes of the matching order
// line. Product and grade are a fixed part of the condition, so the filter has to name them; only
// the unit is optional.
void TDevolucaoVendaBO::CarregaItensCupom(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento,
                                          int Id_item)
{
    carregaItensCom(Filtro, [&](const QStringList& codigos, const QString& codempresa) {
        TCondicaoSQL onde(QStringLiteral("VENDPDV.CODEMPRESA = :CODEMPRESA AND VENDPDV.CUPOM = :CUPOM "
                                         "AND VENDPDV.PDV = :PDV AND VENDPDV.CODPROD = :CODPROD "
                                         "AND VENDPDV.CODGRADE = :CODGRADE"),
                          {{QStringLiteral("CODEMPRESA"), codempresa},
                           {QStringLiteral("CUPOM"), Documento.GetCupom()},
                           {QStringLiteral("PDV"), Documento.GetPdv()},
                           {QStringLiteral("CODPROD"), Filtro.GetCodprod()},
                           {QStringLiteral("CODGRADE"), Filtro.GetCodgrade()}});
        if (!Filtro.GetUnidade().trimmed().isEmpty()) {
            onde.Texto += QStringLiteral(" AND VENDPDV.UNIDADESAIDA = :UNIDADE");
            onde.Parametros.append({QStringLiteral("UNIDADE"), Filtro.GetUnidade()});
        }
        const auto linhas = TVendpdvDaoImpl(conexao()).RetornaItens(onde);
        if (!linhas)
            return;
        // The coupon's order: characters 3 and 4 of the PDV and the coupon.
        const QString pedido = Documento.GetPdv().mid(2, 2) + Documento.GetCupom();
        std::vector<LinhaCupom> cupons;
        for (const TVendpdv* v : linhas->Itens()) {
            LinhaCupom c;
            // The linked product's code comes first, and the line's own column serves when no
            // product was loaded.
            c.codprod = v->GetProduto() ? v->GetProduto()->GetCodprod() : v->GetCodprodColuna();
            c.codempresa = v->GetCodempresa();
            c.codgrade = v->GetCodgrade();
            c.unidade = v->GetUnidadesaida();
            // The item is stored as text: "003" becomes 3, and a text that is not a number becomes
            // 0. The result is part of the key that finds the order line below.
            c.numeroItem = v->GetItem().trimmed().toInt();
            c.quantidade = v->GetQuantidade();
            c.preco = v->GetVlrunit();
            c.desconto = v->GetVlrdesc();
            c.produto = produtoDaLinhaItens(v->GetProduto(), c.codprod);
            // The taxes stand on the coupon's order line.
            if (const auto itemPedido = TPedidoiDaoImpl(conexao()).RetornaItemChave(
                    v->GetCodempresa(), kTipoCupomItens, pedido, c.codprod, c.codgrade, c.numeroItem, 0)) {
                c.temIcms = true;
                c.cst = itemPedido->GetCodtribut();
                c.csosn = itemPedido->GetCodcsosn();
                c.aliquota = itemPedido->GetAliqicm();
            }
            cupons.push_back(c);
        }
        // With PDV "0012" and coupon "000345", serial numbers and lots are read under order
        // "12000345", while earlier returns are looked up as coupon "000345" of PDV "0012".
        adicionaLinhasCupom(Filtro, Documento, Id_item, cupons, pedido, Documento.GetCupom(), Documento.GetPdv(),
                            codigos);
    }, "Falha ao carregar itens do cupom fiscal original.");
}

// Does the same as the printer coupon loader but starts from the order number, and a single query
// brings both the sale values and the taxes, so no order line has to be read afterwards.
void TDevolucaoVendaBO::CarregaItensSAT(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento,
                                        int Id_item)
{
    carregaItensCom(Filtro, [&](const QStringList& codigos, const QString& codempresa) {
        std::vector<LinhaCupom> cupons;
        for (const TCfesatiDao::TItemDevolucao& i : TCfesatiDao(conexao()).RetornaItensDevolucao(
                 codempresa, Documento.GetCodpedido(), Filtro.GetCodprod(), Filtro.GetCodgrade())) {
            LinhaCupom c;
            c.codempresa = i.Codempresa;
            c.codprod = i.Codprod;
            c.codgrade = i.Codgrade;
            c.unidade = i.Unidadesaida;
            c.numeroItem = i.Item.trimmed().toInt();
            c.quantidade = i.Quantidade;
            c.preco = i.Precounit;
            c.desconto = i.Descontovlr;
            // The tax values come in the same row as the sale, so there is no case without them
            // here.
            c.temIcms = true;
            c.cst = i.Csticms;
            c.csosn = i.Csosn;
            c.aliquota = i.Aliqicms;
            cupons.push_back(c);
        }
        for (LinhaCupom& c : cupons)
            c.produto = TProdutoBO::getInstancia()->BuscaProduto(c.codprod, true);
        // The document already holds its order number, so nothing is composed from the PDV;
        // returned rows are looked up by coupon and series.
        adicionaLinhasCupom(Filtro, Documento, Id_item, cupons, Documento.GetCodpedido(), Documento.GetCupom(),
                            Documento.GetSerie(), codigos);
    }, "Falha ao carregar itens do cupom fiscal original.");
}

// Serves orders and every document the other loaders did not take. Prices and discounts come from
// the order line, and of the taxes only the CFOP and the ICMS codes are filled, with no rates,
// bases or values.
void TDevolucaoVendaBO::CarregaItensPedido(const TSelecaoDoctoOrigemFiltro& Filtro, TDocumentoOrigem& Documento,
                                           int Id_item)
{
    carregaItensCom(Filtro, [&](const QStringList& codigos, const QString& codempresa) {
        TCondicaoSQL onde(QStringLiteral("PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.CODPEDIDO = :CODPEDIDO "
                                         "AND PEDIDOI.TIPOPEDIDO = :TIPOPEDIDO"),
                          {{QStringLiteral("CODEMPRESA"), codempresa},
                           {QStringLiteral("CODPEDIDO"), Documento.GetCodpedido()},
                           {QStringLiteral("TIPOPEDIDO"), Documento.GetTipopedido()}});
        if (!Filtro.GetCodprod().trimmed().isEmpty()) {
            onde.Texto += QStringLiteral(" AND PEDIDOI.CODPROD = :CODPROD");
            onde.Parametros.append({QStringLiteral("CODPROD"), Filtro.GetCodprod()});
        }
        // The grade is tested apart from the product, so each can restrict the search alone and a
        // blank grade lets all grades through.
        if (!Filtro.GetCodgrade().trimmed().isEmpty()) {
            onde.Texto += QStringLiteral(" AND PEDIDOI.CODGRADE = :CODGRADE");
            onde.Parametros.append({QStringLiteral("CODGRADE"), Filtro.GetCodgrade()});
        }
        const auto linhas = TPedidoiDaoImpl(conexao()).RetornaItens(onde);
        if (!linhas)
            return;
        for (const TPedidoi* p : linhas->Itens()) {
            // Taken from the linked product only; a line without one goes on with an empty code.
            const QString codprod = p->GetProduto() ? p->GetProduto()->GetCodprod() : QString();
            Linha l;
            l.codempresa = p->GetCodempresa();
            l.codprod = codprod;
            l.codgrade = p->GetCodgrade();
            l.quantidade = p->GetQuantidade();
            l.idItem = p->GetId_Item();
            l.doctoOrigem = Documento.GetDocumento();
            l.compDoctoOrigem = Documento.GetSerie();
            l.idItemExcluido = Id_item;
            l.produto = produtoDaLinhaItens(p->GetProduto(), codprod);
            // Both lambdas refer to l itself, which also stores them, so l must not be copied or
            // kept beyond this iteration. adicionaItens receives it by reference and calls them
            // before it returns.
            l.series = [&] {
                return leEstoqueItens("CONTSER", p->GetTipopedido(), p->GetCodpedido(), codprod, l.idItem, false,
                                      codigos);
            };
            l.lotes = [&] {
                return leEstoqueItens("MVLOTES", p->GetTipopedido(), p->GetCodpedido(), codprod, l.idItem, false,
                                      codigos);
            };
            adicionaItens(Documento, Filtro, l, [&](TDocumentoOrigemItem& Item, const QString& CodEstoque) {
                Item.SetCodprod(codprod);
                if (l.produto)
                    Item.SetDescricao(l.produto->GetDescricao());
                Item.SetCodempresa(p->GetCodempresa());
                Item.SetPrecounit(p->GetPrecounit());
                Item.SetDescontovlr(p->GetDescontovlr());
                Item.SetUnidade(p->GetUnidadesaida());
                Item.GetImpostos()->SetCFOP(p->GetCfop());
                // The CST comes from the product's registration, while the CSOSN and the CFOP are
                // those of the order line. Without a product the CST is left as created.
                if (l.produto)
                    Item.GetImpostos()->GetICMS()->SetCST(l.produto->GetCodtribut00());
                Item.GetImpostos()->GetICMS()->SetCSOSN(p->GetCodcsosn());
                Item.SetId_item(p->GetId_Item());
                Item.SetDocumento(p->GetCodpedido());
                Item.SetSerie(p->GetTipopedido());
                Item.SetCodEstoque(CodEstoque);
            });
        }
    }, "Falha ao carregar itens do pedido original.");
}
