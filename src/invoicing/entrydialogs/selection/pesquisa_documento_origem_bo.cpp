/*
 * Finds the origin documents of a sale or purchase return and takes the user's marks, quantities
 * and tax codes on the rows found. A search builds a filter from the configuration, asks the sale
 * or purchase return object for documents, and flattens them into result rows whose balance is
 * already less what the selection holds. Rows are addressed by their position in that result, so a
 * new search makes older positions meaningless. By document, the marked rows are checked and moved
 * to the selection together; by item, a typed document with a single match may go there directly.
 * The document family of the marks and the branch's CRT are kept between calls.
 */
#include "invoicing/entrydialogs/selection/pesquisa_documento_origem_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/devolucoes/devolucao_compra_bo.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/prodgrade.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "refdata/grades/grade.h"

#include <cmath>

namespace pesquisaOrigemDetalhe {

// Quantities may pass a balance by this much, to absorb rounding in doubles: 10.00005 against 10
// is accepted, 10.001 is refused.
constexpr double kToleranciaPesquisa = 0.0001;

const QString kNotaFiscal = QStringLiteral("Nota Fiscal");
// Stands for an item without a grade; linhaPesquisa shows this code with a fixed description
// instead of looking one up.
const QString kGradePadrao = QStringLiteral("0000");

TSQLConnection* conexaoPesquisa() { return TConexao::getInstancia()->GetConexao(); }

// QString::number keeps six significant digits, so 1234.5678 reads 1234.57. That suits the
// messages it is used in, not a value to be stored or parsed again.
QString textoQuantidade(double Valor) { return QString::number(Valor); }

// The family a first marked row chooses: PDV orders, fiscal documents, or
// the branch's own invoices.
QString familiaDocumento(const QString& Tipo)
{
    // These two words are tested first, so a description holding one of them is PD even if it also
    // holds Própria. The test is case-sensitive.
    if (Tipo.contains(QLatin1String("PDV")) || Tipo.contains(QLatin1String("Pedido")))
        return QStringLiteral("PD");
    return Tipo.contains(QStringLiteral("Própria")) ? QStringLiteral("NP") : QStringLiteral("NF");
}

// 2.5 leaves 0.5 and has a fraction, 3 leaves 0 and has none; the absolute value makes it work for
// negative quantities too.
bool temFracao(double Valor) { return std::fabs(Valor - std::trunc(Valor)) > 1e-9; }

}  // namespace pesquisaOrigemDetalhe

using namespace pesquisaOrigemDetalhe;

// Splits the header's CFOP texts once, for the checks and suggestions made later on the rows.
TPesquisaDocumentoOrigemBO::TPesquisaDocumentoOrigemBO(TConfiguracao Configuracao) : cfg_(std::move(Configuracao))
{
    const QString textos[2] = {cfg_.CFOPCabec, cfg_.CFOPCabec2};
    for (int i = 0; i < 2; ++i) {
        // A text is two codes of four characters with one separator between them: 1202/2202 gives
        // 1202 from position 0 and 2202 from position 5. The first text fills places 0 and 1, the
        // second places 2 and 3; a missing code stays empty.
        cfops_[2 * i] = textos[i].mid(0, 4).trimmed();
        cfops_[2 * i + 1] = textos[i].mid(5, 4).trimmed();
        // A text with nothing but the mask's blanks and slash is left out, so the message of
        // cfopDoCabecalho lists just the CFOPs that were filled in.
        if (textos[i] != QLatin1String("    /    ") && !textos[i].isEmpty())
            listaCfops_ << QLatin1Char('"') + textos[i] + QLatin1Char('"');
    }
    // While this is empty no family has been chosen, and the first row marked sets it.
    tipoDocSelecionado_.clear();
}

TPesquisaDocumentoOrigemBO::~TPesquisaDocumentoOrigemBO() = default;

// --- Kinds of typed document ---------------------------------------------------

QStringList TPesquisaDocumentoOrigemBO::EntradasTipo() const
{
    // The position of a text in these lists is the Entrada that the other methods receive.
    // Reordering or inserting one means changing CodigoTipo, NumeroFiscal, RotuloSerie,
    // TamanhoNumero and TamanhoSerie with it.
    if (cfg_.DevolucaoCompra)
        return {QStringLiteral("N°. da Nota fiscal de entrada"),
                QStringLiteral("N°. da Nota fiscal de entrada via doc. próprio")};
    return {QStringLiteral("N°. da Nota fiscal"), QStringLiteral("N°. do pedido da Nota fiscal"),
            QStringLiteral("N°. do pedido do Cupom"),  QStringLiteral("N°. do Cupom fiscal"),
            QStringLiteral("Nº. da NFC-e"),            QStringLiteral("Nº. do CF-e/SAT"),
            QStringLiteral("PDV")};
}

// Positions outside the list give an empty code, which LocalizaDocumento refuses.
QString TPesquisaDocumentoOrigemBO::CodigoTipo(int Entrada) const
{
    if (cfg_.DevolucaoCompra)
        return Entrada == 0 ? QStringLiteral("NE") : Entrada == 1 ? QStringLiteral("NP") : QString();
    // Codes repeat on purpose of the search: an invoice sought by its number (0) or by its order
    // (1) is NF, and a coupon sought by its order (2) or number (3) is CF. NumeroFiscal tells the
    // two of a pair apart.
    static const QStringList codigos = {QStringLiteral("NF"), QStringLiteral("NF"), QStringLiteral("CF"),
                                        QStringLiteral("CF"), QStringLiteral("NC"), QStringLiteral("ST"),
                                        QStringLiteral("PD")};
    return Entrada >= 0 && Entrada < codigos.size() ? codigos[Entrada] : QString();
}

// Whether the number typed is the fiscal document's own. For a sale return, 1 and 2 take the
// number of an order and 6 a PDV number, so they answer false.
bool TPesquisaDocumentoOrigemBO::NumeroFiscal(int Entrada) const
{
    if (cfg_.DevolucaoCompra)
        return Entrada == 0 || Entrada == 1;
    return Entrada == 0 || Entrada == 3 || Entrada == 4 || Entrada == 5;
}

// An empty label also means that no series is needed: LocalizaDocumento demands one exactly where
// this gives a text.
QString TPesquisaDocumentoOrigemBO::RotuloSerie(int Entrada) const
{
    if (cfg_.DevolucaoCompra)
        return Entrada == 0 || Entrada == 1 ? QStringLiteral("Série NF") : QString();
    switch (Entrada) {
    case 0:
        return QStringLiteral("Série NF");
    case 3:
        return QStringLiteral("ECF");
    case 4:
        return QStringLiteral("Série NFC-e");
    case 5:
        return QStringLiteral("Nº Série SAT");
    default:
        return {};
    }
}

// For a sale return this is also the width LocalizaDocumento fills with zeros: 123 becomes
// 00000123 as an invoice and 000123 as a coupon. A change here therefore changes what is searched,
// not just what can be typed.
int TPesquisaDocumentoOrigemBO::TamanhoNumero(int Entrada) const
{
    if (cfg_.DevolucaoVenda)
        return Entrada == 3 || Entrada == 5 ? 6 : 8;
    if (cfg_.DevolucaoCompra)
        return Entrada == 1 ? 8 : 10;
    return 10;
}

int TPesquisaDocumentoOrigemBO::TamanhoSerie(int Entrada) const
{
    if (cfg_.DevolucaoVenda) {
        if (Entrada == 3)
            return 4;
        if (Entrada == 5)
            return 10;
        // The series of a sale return's other documents has 3 characters when this parameter is 1,
        // and 2 otherwise.
        const auto ajuste = TParametrosBO::getInstancia(conexaoPesquisa())->RetornaParaDiv(QStringLiteral("AJUSTESINIEF"));
        return ajuste->GetCampoInteger() == 1 ? 3 : 2;
    }
    if (cfg_.DevolucaoCompra)
        return Entrada == 1 ? 2 : 3;
    return 4;
}

// Gives 0 when just fiscal documents may be added, 1 when just PDV ones may, and 2 when both are
// open. The searches receive the same number as their mode, so its values can't be changed here
// alone.
int TPesquisaDocumentoOrigemBO::TipoDocumentoPermitido(const QList<TLinhaOrigemDevolucao>& Selecao) const
{
    if (cfg_.TipoDocItensNota.isEmpty() && Selecao.isEmpty())
        return 2;
    // The kind already held by the note's items decides before the selection is looked at.
    if (cfg_.TipoDocItensNota == QLatin1String("PD"))
        return 1;
    if (cfg_.TipoDocItensNota == QLatin1String("NF"))
        return 0;
    // One selected row that isn't PDV is enough to close the choice on fiscal documents.
    for (const TLinhaOrigemDevolucao& s : Selecao)
        if (!s.TipoDocOrigem.contains(QLatin1String("PDV")))
            return 0;
    return 1;
}

bool TPesquisaDocumentoOrigemBO::ValidaTipoDocumento(int Entrada, const QList<TLinhaOrigemDevolucao>& Selecao) const
{
    const int permitido = TipoDocumentoPermitido(Selecao);
    const bool pdv = CodigoTipo(Entrada) == QLatin1String("PD");
    // An order number (entries 1 and 2 of a sale return) is neither PDV nor a fiscal number, so it
    // passes in both cases here and is left to the later validation.
    if ((permitido == 0 && pdv) || (permitido == 1 && NumeroFiscal(Entrada))) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O tipo de documento origem informado não poderá ser associado "
                                                       "em conjunto com os documentos já selecionados para o item."));
        return false;
    }
    return true;
}

// --- Filter and searches -------------------------------------------------------

QString TPesquisaDocumentoOrigemBO::codigoFornecedorCliente() const
{
    // Gives an empty code when there is no customer or it isn't found. Otherwise the customer is
    // read from the database again, once for each filter built.
    if (cfg_.CodCliente.trimmed().isEmpty())
        return {};
    const std::unique_ptr<TCliente> cliente = TClienteDao(conexaoPesquisa()).RetornaCliente(cfg_.CodCliente);
    return cliente ? cliente->GetCodfornec() : QString();
}

// Fills the part of the filter common to all searches. Callers add their own settings to it
// afterwards, and empty type, series, number or dates mean the search has none of them.
void TPesquisaDocumentoOrigemBO::montaFiltro(TSelecaoDoctoOrigemFiltro& Filtro, const QString& Tipo,
                                             const QString& Serie, const QString& Numero, const QDate& Inicio,
                                             const QDate& Fim, int TipoData) const
{
    Filtro.SetTipoData(TipoData);
    // Searching by document must bring the document's other products too, so the product,
    // quantity, grade and unit are set by item alone.
    if (!cfg_.PorDocumento) {
        Filtro.SetFiltraProduto(1);
        Filtro.SetCodprod(cfg_.CodProd);
        Filtro.SetQuantidade(cfg_.Quantidade);
        // In a purchase return a special-grade product is searched under the default grade; its
        // own grade is matched later, when carregaResultado goes through the item's grade lines.
        Filtro.SetCodgrade(cfg_.DevolucaoCompra && cfg_.TipoEstoqueProduto == TProduto::EstoqueGradeEspecial
                               ? kGradePadrao
                               : cfg_.CodGrade);
        Filtro.SetClienteEhFilial(cfg_.ClienteEhFilial);
        Filtro.SetUnidade(cfg_.Unidade);
    }
    Filtro.SetTipoDoctoOrigem(Tipo);
    Filtro.SetSeriePdv(Serie);
    Filtro.SetDocumento(Numero);
    Filtro.SetDataIni(Inicio);
    Filtro.SetDataFim(Fim);
    Filtro.SetCodempresa(cfg_.CodEmpresa);
    Filtro.SetCodcliente(cfg_.CodCliente);
    Filtro.SetCodfornec(codigoFornecedorCliente());
}

std::unique_ptr<TColDocumentoOrigem> TPesquisaDocumentoOrigemBO::pesquisa(TSelecaoDoctoOrigemFiltro& Filtro, int Modo,
                                                                          bool ComMensagens) const
{
    // The sale return takes a message callback, left empty when the caller wants silence; the
    // purchase return is called without one, so ComMensagens has no effect there.
    if (cfg_.DevolucaoVenda) {
        TDevolucaoVendaBO::TProcMensagem mensagem;
        if (ComMensagens)
            mensagem = [](const QString& Texto) {
                if (!Texto.trimmed().isEmpty())
                    TMessageUtil::MostrarAlerta(Texto);
            };
        return TDevolucaoVendaBO::getInstancia()->RetornaDocumentosOrigem(Filtro, Modo, mensagem);
    }
    return TDevolucaoCompraBO::getInstancia()->RetornaDocumentosOrigem(Filtro, Modo);
}

bool TPesquisaDocumentoOrigemBO::mesmoFornecedor(const TSelecaoDoctoOrigemFiltro& Filtro,
                                                 const TColDocumentoOrigem& Documentos, bool Aviso) const
{
    // The first document is read before any test, so the list must not be empty. It also speaks
    // for the others, whose suppliers aren't compared.
    const QString doDocumento = Documentos.GetItem(0)->GetCodfornec().trimmed();
    if (cfg_.DevolucaoVenda || Filtro.GetCodfornec().trimmed() == doDocumento)
        return true;
    const QString texto =
        QStringLiteral("Não será possível selecionar esta nota pois o código do fornecedor vinculado \ra ela é "
                       "diferente do código do fornecedor vinculado ao cliente ") +
        cfg_.CodCliente + QStringLiteral("\r\r") + QStringLiteral("Código do fornecedor vinculado a nota: ") +
        doDocumento + QStringLiteral("\r") + QStringLiteral("Código do fornecedor vinculado ao cliente: ") +
        Filtro.GetCodfornec() + QStringLiteral("\r\r") +
        QStringLiteral("Para que seja possível devolver o item desta nota será necessário utilizar um \r") +
        QStringLiteral("cliente que esteja vinculado ao mesmo fornecedor dela.\r\r") +
        QStringLiteral("Para realizar o ajuste utilize a rotina (Cadastro > Clientes > Aba Complementares) \r") +
        QStringLiteral("e altere o fornecedor vinculado ao cliente. Ou cadastre um novo cliente vinculado \r") +
        QStringLiteral("ao fornecedor correto.");
    // Aviso changes the kind of message box and nothing else; the answer is false either way.
    if (Aviso)
        TMessageUtil::MostrarAlerta(texto);
    else
        TMessageUtil::MostrarInformacao(texto);
    return false;
}

// Searches by dates and replaces the result rows. The selection takes part twice: it limits the
// kind of document searched and lowers the balances shown.
bool TPesquisaDocumentoOrigemBO::PesquisaPeriodo(const QDate& Inicio, const QDate& Fim, int TipoData,
                                                 const TSelecaoDocumentoOrigemBO& Selecao)
{
    TSelecaoDoctoOrigemFiltro filtro;
    montaFiltro(filtro, {}, {}, {}, Inicio, Fim, TipoData);
    const auto documentos = pesquisa(filtro, TipoDocumentoPermitido(Selecao.Selecionados()), true);
    // A first document without items counts as nothing found, and the former result is cleared so
    // that old rows can't be marked under the new filters.
    if (!documentos || documentos->Count() == 0 || documentos->GetItem(0)->GetItens()->Count() == 0) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Não existe documentos de origem para os filtros informados."));
        resultado_.clear();
        documentos_.clear();
        return false;
    }
    // A different supplier ends the search before the result is replaced, so the rows of the
    // search before remain.
    if (!mesmoFornecedor(filtro, *documentos, false))
        return false;
    carregaResultado(*documentos, Selecao);
    return true;
}

// Turns documents, items and grade lines into flat rows. By document it also fills the list of
// documents, and an item with grade lines gives one row for each; by item, the configured grade
// alone is kept.
void TPesquisaDocumentoOrigemBO::carregaResultado(const TColDocumentoOrigem& Documentos,
                                                  const TSelecaoDocumentoOrigemBO& Selecao)
{
    resultado_.clear();
    documentos_.clear();
    int indice = 0;
    for (const TDocumentoOrigem* d : Documentos.Itens()) {
        // Starts again for each document, so two documents never share a header row even if number
        // and series are equal.
        QString anterior;
        for (const TDocumentoOrigemItem* item : d->GetItens()->Itens()) {
            const QString gradeItem = item->GetGrade() ? item->GetGrade()->GetCodgrade() : kGradePadrao;
            const grades::TColProdgrade* linhasGrade = item->GetProdgrades();
            if (cfg_.PorDocumento) {
                const QString chave = item->GetDocumento() + QLatin1Char('/') + item->GetSerie();
                // A header row opens when number or series changes, which counts on the items of
                // one pair coming together. The key has at least its slash, so it differs from the
                // empty start and the first item always opens one; that is what makes last() below
                // valid.
                if (chave != anterior) {
                    TLinhaDocumentoOrigem doc;
                    // Numbered from 1 and copied to the item rows, where it helps to recognise
                    // rows of the same origin item.
                    doc.Index = static_cast<int>(documentos_.size()) + 1;
                    doc.TipoDocOrigem = d->GetDescricao();
                    doc.Tipo = item->GetSerie();
                    doc.Documento = item->GetDocumento();
                    doc.Data = d->GetData();
                    doc.CodFornecedor = d->GetCodcliente();
                    if (cfg_.DevolucaoCompra)
                        doc.DataEmissao = d->GetDataEmissao();
                    documentos_.append(doc);
                    anterior = chave;
                }
                const int index = documentos_.last().Index;
                // The grade rows of one item share Index and item id, and each starts with the
                // item's whole balance. ConfirmaQuantidade and SelecionaMarcadosPorDocumento rely
                // on this to treat them as one balance.
                if (linhasGrade && linhasGrade->Count() > 0)
                    for (const grades::TProdgrade* g : linhasGrade->Itens())
                        resultado_.append(linhaPesquisa(*d, *item, index, g->GetCodgrade(), Selecao));
                else
                    resultado_.append(linhaPesquisa(*d, *item, index, gradeItem, Selecao));
                continue;
            }
            // By item the number belongs to the origin item and goes up even when none of its
            // grade lines matches, so gaps can occur.
            ++indice;
            if (linhasGrade && linhasGrade->Count() > 0) {
                // An item that has grade lines but none of the configured grade adds no row.
                for (const grades::TProdgrade* g : linhasGrade->Itens())
                    if (g->GetCodgrade() == cfg_.CodGrade)
                        resultado_.append(linhaPesquisa(*d, *item, indice, g->GetCodgrade(), Selecao));
            } else {
                resultado_.append(linhaPesquisa(*d, *item, indice, gradeItem, Selecao));
            }
        }
    }
    // By document the items show by document, product and stock code.
    if (cfg_.PorDocumento)
        TSelecaoDocumentoOrigemBO::Ordena(resultado_, [](const TLinhaOrigemDevolucao& l) {
            // The separator keeps the fields apart in the sort key: without it, document 12 with
            // product 3 and document 1 with product 23 would both read 123.
            return QVariant(l.Documento + QChar(1) + l.CodProd + QChar(1) + l.CodEstoque);
        });
}

// Builds one result row. The order counts: taxes are copied before the future-delivery step that
// may replace them, and price and stock fields are set before the selection is asked what it
// already holds of the row.
TLinhaOrigemDevolucao TPesquisaDocumentoOrigemBO::linhaPesquisa(const TDocumentoOrigem& Documento,
                                                                const TDocumentoOrigemItem& Item, int Index,
                                                                const QString& CodGrade,
                                                                const TSelecaoDocumentoOrigemBO& Selecao) const
{
    TLinhaOrigemDevolucao l;
    l.Index = Index;
    l.TipoDocOrigem = Documento.GetDescricao();
    l.Tipo = Item.GetSerie();
    l.Documento = Item.GetDocumento();
    l.FornecDocOrigem = Documento.GetCodfornec();
    l.Data = Documento.GetData();
    // SerieNf is filled by item alone; by document the series is found in Tipo, and marca chooses
    // between the two in the same way.
    if (!cfg_.PorDocumento)
        l.SerieNf = Documento.GetSerie();
    if (cfg_.DevolucaoCompra)
        l.DataEmissao = Documento.GetDataEmissao();
    l.CodEmpresa = Item.GetCodempresa();
    l.CodProd = Item.GetCodprod();
    l.Produto = Item.GetDescricao();
    l.Unidade = Item.GetUnidade();
    // The origin quantity is shown as the total when there is one; at 0 or less, the item's own
    // quantity takes its place.
    l.QtdeTotal = Item.GetQuantidadeOrigem() > 0 ? Item.GetQuantidadeOrigem() : Item.GetQuantidade();
    l.PrecoVenda = Item.GetPrecounit();
    l.Desconto = Item.GetDescontovlr();
    bool precoDoCadastro = false;
    if (cfg_.DevolucaoCompra) {
        const auto paranf = TParametrosBO::getInstancia(conexaoPesquisa())->RetornaParanf();
        // The document's price is kept when the parameter is 1. With another value, or without
        // parameters, the price comes from the product register and the discount is dropped, since
        // it belonged to the document's price. A product not found gives price 0.
        precoDoCadastro = !paranf || paranf->GetPrecoDevolucaoCompras() != 1;
        if (precoDoCadastro) {
            const std::unique_ptr<TProduto> produto = TProdutoBO::getInstancia()->BuscaProduto(Item.GetCodprod(), true);
            l.PrecoVenda = produto ? produto->GetPreco() : 0;
            l.Desconto = 0;
        }
    }
    l.IdItemOrigem = Item.GetId_item();
    l.CodGrade = CodGrade;
    const QString letra = Item.GetTipoEstoque();
    if (letra == QLatin1String("S"))
        l.TipoEstoque = QStringLiteral("Série");
    else if (letra == QLatin1String("L"))
        l.TipoEstoque = QStringLiteral("Lote");
    else if (letra == QLatin1String("G"))
        l.TipoEstoque = Item.GetTipoGrade() == 2   ? QStringLiteral("Grade Especial")
                        : Item.GetTipoGrade() == 3 ? QStringLiteral("Grade Composta")
                                                   : QStringLiteral("Grade Comum");
    else
        l.TipoEstoque = QStringLiteral("Comum");
    // By document the rows may hold different products, so the item's own stock letter decides; by
    // item the configured product does.
    const bool serial = cfg_.PorDocumento ? letra == QLatin1String("S")
                                          : cfg_.TipoEstoqueProduto == TProduto::EstoqueSerie;
    // A serial number is a single unit, so its row starts at 1; the others wait for a quantity.
    l.QtdDevolvida = serial ? 1 : 0;
    if (letra == QLatin1String("S") || letra == QLatin1String("L")) {
        l.CodEstoque = Item.GetCodEstoque();
    } else if (letra != QLatin1String("G") || CodGrade == kGradePadrao) {
        // Reached by stock without series, lot or grade, and by a grade item under the default
        // code: these have no description to look up.
        l.CodEstoque = QStringLiteral("0000 - GRADE PADRÃO");
    } else {
        QString descricao;
        // The lookup takes the grade kind raised by 2, so a special grade, kind 2 here, is passed
        // as 4. Without a description the code is shown alone.
        TProdutoBO::getInstancia()->RetornaDescricaoGrade(static_cast<uint8_t>(Item.GetTipoGrade() + 2), CodGrade,
                                                          descricao);
        l.CodEstoque = descricao.isEmpty() ? CodGrade : CodGrade + QStringLiteral(" - ") + descricao;
    }
    // Must come before impostosEntregaFutura, which first looks at the PIS and COFINS copied here
    // to decide whether to replace them.
    if (const TImposto* imp = Item.GetImpostos())
        TSelecaoDocumentoOrigemBO::CopiaImpostos(*imp, l);
    if (cfg_.DevolucaoVenda)
        impostosEntregaFutura(Documento, Item, CodGrade, Selecao, l);
    if (cfg_.PorDocumento) {
        // The joined text has four characters when the header holds a single CFOP: 1202 alone is
        // taken for the row, while 12022202 has eight and leaves it empty for sugereCFOP to choose
        // when the row is marked.
        const QString cabecalho = (cfops_[0] + cfops_[1] + cfops_[2] + cfops_[3]).trimmed();
        l.CFOP = cabecalho.size() == 4 ? cabecalho : QString();
        // Without an IPI amount its base is dropped too, so the row doesn't carry a base with no
        // tax.
        if (l.ValorIPI <= 0)
            l.BaseIPI = 0;
    }
    // What the selection already holds of the line is taken off once: by
    // its origin item and price, or, when a purchase return is priced from
    // the product register (the prices then differ), by document and series.
    double selecionado = 0;
    // Register pricing makes the price useless as a key here, so quantities are summed by number
    // and series, trimmed on both sides.
    if (!cfg_.PorDocumento && precoDoCadastro) {
        for (const TLinhaOrigemDevolucao& s : Selecao.Selecionados())
            if (s.Documento.trimmed() == l.Documento.trimmed() && s.Tipo.trimmed() == l.Tipo.trimmed())
                selecionado += s.Quantidade;
    } else {
        selecionado = Selecao.QtdJaSelecionada(l);
    }
    // An item with 10 to return and 4 already in the selection shows 6. A row searched again after
    // being selected thus offers just the rest.
    l.Saldo = Item.GetQuantidade() - selecionado;
    return l;
}

// Brings PIS and COFINS from the billing document when the origin is a delivery that lacks some of
// them. It leaves the row untouched whenever one of its steps finds nothing.
void TPesquisaDocumentoOrigemBO::impostosEntregaFutura(const TDocumentoOrigem& Documento,
                                                       const TDocumentoOrigemItem& Item, const QString& CodGrade,
                                                       const TSelecaoDocumentoOrigemBO& Selecao,
                                                       TLinhaOrigemDevolucao& Linha) const
{
    const auto preenchido = [](double v) { return std::fabs(v) > 1e-9; };
    // With all six amounts filled there is nothing to bring, and the reads below are spared. One
    // empty amount is enough to go on.
    if (preenchido(Linha.AliqPIS) && preenchido(Linha.ValorPIS) && preenchido(Linha.BasePIS) &&
        preenchido(Linha.AliqCOFINS) && preenchido(Linha.BaseCOFINS) && preenchido(Linha.ValorCOFINS))
        return;
    TDevolucaoVendaBO* venda = TDevolucaoVendaBO::getInstancia();
    const std::unique_ptr<TCdoperc> operacao =
        venda->RetornaOperacaoNotaOrigem(Item.GetCodempresa(), Item.GetDocumento(), Item.GetSerie());
    // The value 2 marks the operation of the delivery; PermiteNotaSimplesFaturamento tests for 1,
    // the billing side.
    if (!operacao || operacao->GetFaturamentoEntregaFutura() != 2)
        return;
    // A delivery of a future-delivery sale: PIS and COFINS are those of the
    // sale's billing document.
    TSelecaoDoctoOrigemFiltro filtro;
    montaFiltro(filtro, {}, {}, {}, {}, {}, 0);
    // The billed item is reached from the delivery's order, product and grade; the filter carries
    // just the configured data, with no number or dates.
    const std::unique_ptr<TDocumentoOrigemItem> faturado =
        venda->RetornaItemOrigemRemessa(Item.GetCodempresa(), Documento.GetCodpedido(), Documento.GetTipopedido(),
                                        Item.GetCodprod(), CodGrade, filtro,
                                        TipoDocumentoPermitido(Selecao.Selecionados()));
    if (!faturado || !faturado->GetImpostos())
        return;
    const TImposto& imp = *faturado->GetImpostos();
    // The rates, amounts, codes and bases are replaced together, even those that were filled, so
    // the row doesn't mix figures of two documents.
    Linha.AliqPIS = imp.GetPIS()->GetAliquota();
    Linha.ValorPIS = imp.GetPIS()->GetValor();
    Linha.CSTPIS = imp.GetPIS()->GetCST();
    Linha.BasePIS = imp.GetPIS()->GetBase();
    Linha.AliqCOFINS = imp.GetCOFINS()->GetAliquota();
    Linha.ValorCOFINS = imp.GetCOFINS()->GetValor();
    Linha.CSTCOFINS = imp.GetCOFINS()->GetCST();
    Linha.BaseCOFINS = imp.GetCOFINS()->GetBase();
}

// --- Series/lot search -------------------------------------------------------

int TPesquisaDocumentoOrigemBO::TipoControleSerieLote(int Escolha) const
{
    // Choosing the control depends on the mode: by document it comes from the user's choice, by
    // item from the product. The system parameter can turn series control off in both.
    const auto parafat = TParametrosBO::getInstancia(conexaoPesquisa())->RetornaParafat();
    const bool controlaSerie = parafat && parafat->GetControleserie().trimmed() == QLatin1String("S");
    if (cfg_.PorDocumento) {
        // A negative choice means nothing is chosen, and -1 is handed back as that sign.
        if (Escolha < 0)
            return -1;
        if (Escolha == 1)
            return TProduto::EstoqueLote;
        // Choice 0 means series, but just where the parameter is S; otherwise, as with any further
        // choice, the stock is treated as simple.
        return Escolha == 0 && controlaSerie ? TProduto::EstoqueSerie : TProduto::EstoqueSimples;
    }
    // A serial product counts as simple when the parameter is N. Without parameters, or with
    // another value, the product's own kind stands.
    if (cfg_.TipoEstoqueProduto == TProduto::EstoqueSerie && parafat &&
        parafat->GetControleserie().trimmed() == QLatin1String("N"))
        return TProduto::EstoqueSimples;
    return cfg_.TipoEstoqueProduto;
}

int TPesquisaDocumentoOrigemBO::TamanhoSerieLote(int TipoControle) const
{
    const auto parafat = TParametrosBO::getInstancia(conexaoPesquisa())->RetornaParafat();
    // The configured length holds for series under active control and must be above 0; lots and
    // the remaining cases use 20.
    if (TipoControle == TProduto::EstoqueSerie && parafat &&
        parafat->GetControleserie().trimmed() == QLatin1String("S") && parafat->GetTamanhoserial() > 0)
        return parafat->GetTamanhoserial();
    return 20;
}

TPesquisaDocumentoOrigemBO::TResultadoSerieLote
TPesquisaDocumentoOrigemBO::PesquisaSerieLote(const QStringList& Codigos, int TipoSerieLote,
                                              const TSelecaoDocumentoOrigemBO& Selecao)
{
    // Blank lines are dropped and the others trimmed, so a list of blanks is refused like an empty
    // one, before any search.
    QStringList codigos;
    for (const QString& c : Codigos)
        if (!c.trimmed().isEmpty())
            codigos << c.trimmed();
    if (codigos.isEmpty()) {
        TMessageUtil::MostrarAlerta(
            TipoSerieLote == 2 ? QStringLiteral("Nenhum lote foi informado para localizar o documento de origem.")
                               : QStringLiteral("Nenhuma série foi informada para localizar o documento de origem."));
        return slSemCodigo;
    }
    TSelecaoDoctoOrigemFiltro filtro;
    for (const QString& c : codigos) {
        // A filter entry is created for each code and handed over by move, so the filter owns it
        // from then on.
        auto f = std::make_unique<TFiltroSerieLoteDoctoOrigem>();
        f->SetSerieLote(c);
        filtro.GetSeriesLotes()->Add(std::move(f));
    }
    montaFiltro(filtro, {}, {}, {}, {}, {}, 0);
    filtro.SetPesquisaSerieLote(true);
    // Just 2 means lot; any other value is searched as series, in line with the message chosen
    // above.
    filtro.SetTipoSerieLote(TipoSerieLote == 2 ? 2 : 1);
    // The supplier code is filled by montaFiltro from the customer, so this test has to come after
    // it. A purchase return can't be searched without that link.
    if (cfg_.DevolucaoCompra && filtro.GetCodfornec().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O cliente informado não possui amaração com nenhum fornecedor."));
        return slRecusado;
    }
    const std::unique_ptr<TColDocumentoOrigem> documentos =
        cfg_.DevolucaoVenda ? TDevolucaoVendaBO::getInstancia()->RetornaDocumentosPorSerieLote(filtro, {})
                            : TDevolucaoCompraBO::getInstancia()->RetornaDocumentosSerieLote(filtro, {});
    if (!documentos || documentos->Count() == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe dados de documento de origem para os filtros informados."));
        // By item an empty search clears the rows; by document those already listed stay.
        if (!cfg_.PorDocumento)
            resultado_.clear();
        return slNadaEncontrado;
    }
    carregaResultado(*documentos, Selecao);
    return slEncontrado;
}

// Gives the positions in the result of one document's rows, in result order, for the methods that
// take a list of positions. An invalid document gives an empty list.
QList<int> TPesquisaDocumentoOrigemBO::ItensDoDocumento(int Documento) const
{
    QList<int> r;
    if (Documento < 0 || Documento >= documentos_.size())
        return r;
    const TLinhaDocumentoOrigem& d = documentos_[Documento];
    // Rows are matched by number and series, ignoring case, and not by Index.
    for (int i = 0; i < resultado_.size(); ++i)
        if (resultado_[i].Documento.toUpper() == d.Documento.toUpper() && resultado_[i].Tipo.toUpper() == d.Tipo.toUpper())
            r << i;
    return r;
}

// Clears the search alone: the family chosen by the marks and the CRT already read stay as they
// are.
void TPesquisaDocumentoOrigemBO::Limpa()
{
    resultado_.clear();
    documentos_.clear();
}

// --- Typed document ----------------------------------------------------------

QString TPesquisaDocumentoOrigemBO::ValidaCamposDocumento(int Entrada, const QString& Numero, const QString& Serie,
                                                          bool SerieVisivel) const
{
    // The first failing field gives the text, in the order type, number, series; an empty return
    // means the fields may be used.
    if (Entrada < 0)
        return QStringLiteral("O tipo do documento de origem não pode ficar em branco.");
    if (Numero.trimmed().isEmpty())
        return QStringLiteral("O número do documento de origem não pode ficar em branco.");
    // A hidden series field isn't demanded. Entry 3 of a sale return asks for the ECF in that
    // field, hence the other wording.
    if (SerieVisivel && Serie.trimmed().isEmpty())
        return !cfg_.DevolucaoCompra && Entrada == 3 ? QStringLiteral("O número do ECF não pode ficar em branco.")
                                                     : QStringLiteral("A série não pode ficar em branco.");
    return {};
}

TPesquisaDocumentoOrigemBO::TResultadoDocumento
TPesquisaDocumentoOrigemBO::LocalizaDocumento(int Entrada, const QString& NumeroDigitado, const QString& Serie,
                                              TSelecaoDocumentoOrigemBO& Selecao)
{
    // Validates the typed document, searches it and ends in one of three ways: refused, rows to
    // choose from, or added to the selection at once. The result rows are replaced in the second
    // case alone.
    const QString tipo = CodigoTipo(Entrada);
    if (tipo.isEmpty() || NumeroDigitado.trimmed().isEmpty())
        return rdRecusado;
    // The zeros must be added before the number is compared and searched: 123 typed for an invoice
    // would otherwise not equal the 00000123 already selected. Purchase returns keep the number as
    // typed.
    const QString numero = cfg_.DevolucaoVenda ? TFuncoes::PreencherZerosEsquerda(NumeroDigitado.trimmed(),
                                                                                 TamanhoNumero(Entrada))
                                               : NumeroDigitado.trimmed();
    if (!RotuloSerie(Entrada).isEmpty() && Serie.trimmed().isEmpty())
        return rdRecusado;
    // Number and series together identify a repeated document, so the same number under another
    // series is accepted.
    for (const TLinhaOrigemDevolucao& s : Selecao.Selecionados())
        if (s.Documento == numero && s.Tipo.trimmed() == Serie.trimmed()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O documento informado já foi selecionado\rFavor informar um documento diferente."));
            return rdRecusado;
        }

    TSelecaoDoctoOrigemFiltro filtro;
    montaFiltro(filtro, tipo, Serie.trimmed(), numero, {}, {}, 0);
    // Taken once, so the validation and the search that follows work under the same limit.
    const int permitido = TipoDocumentoPermitido(Selecao.Selecionados());
    const bool fiscal = NumeroFiscal(Entrada);

    TDocumentoOrigem digitado;
    digitado.SetCodpedido(numero);
    digitado.SetDocumento(numero);
    digitado.SetSerie(Serie.trimmed());
    // The order type follows the kind typed: 51 for invoices, 56 for coupon, NFC-e and SAT, 55 for
    // PDV. The document type set below tells apart those that share 56.
    if (tipo == QLatin1String("NF") || tipo == QLatin1String("NE") || tipo == QLatin1String("NP"))
        digitado.SetTipopedido(QStringLiteral("51"));
    else if (tipo == QLatin1String("CF") || tipo == QLatin1String("NC") || tipo == QLatin1String("ST"))
        digitado.SetTipopedido(QStringLiteral("56"));
    else
        digitado.SetTipopedido(QStringLiteral("55"));
    // CF also covers a coupon sought by its order. Just when the number is the coupon's own is it
    // set as coupon, with the typed series as its PDV.
    if (tipo == QLatin1String("CF") && fiscal) {
        digitado.SetPdv(Serie.trimmed());
        digitado.SetCupom(numero);
        digitado.SetTipoDocumentoPedido(tiposPedido::tdCupomFiscal);
    } else if (tipo == QLatin1String("NC")) {
        digitado.SetTipoDocumentoPedido(tiposPedido::tdNFCe);
    } else if (tipo == QLatin1String("ST")) {
        digitado.SetTipoDocumentoPedido(tiposPedido::tdSAT);
    }

    bool aceito = false;
    const auto mensagem = [](const QString& Texto) {
        if (!Texto.trimmed().isEmpty())
            TMessageUtil::MostrarAlerta(Texto);
    };
    if (cfg_.DevolucaoVenda) {
        TDevolucaoVendaBO* venda = TDevolucaoVendaBO::getInstancia();
        // By item the validation also receives the product and grade, and in a sale return the
        // order being typed, to judge that one item. The typed document goes along too, and its
        // series is read back from it after the answer.
        aceito = cfg_.PorDocumento
                     ? venda->ValidaDocumentoOrigem(&digitado, cfg_.CodCliente, fiscal, cfg_.ProntaEntrega, permitido,
                                                    mensagem, &filtro)
                     : venda->ValidaDocumentoOrigemItem(&digitado, cfg_.CodPedidoDevolucao, cfg_.TipoPedidoDevolucao,
                                                        cfg_.CodProd, cfg_.CodGrade, cfg_.CodCliente, 0, fiscal,
                                                        cfg_.ProntaEntrega, 0, permitido, mensagem, &filtro);
    } else {
        TDevolucaoCompraBO* compra = TDevolucaoCompraBO::getInstancia();
        aceito = cfg_.PorDocumento ? compra->ValidaDocumento(digitado, cfg_.CodCliente, filtro, mensagem)
                                   : compra->ValidaDocumentoItem(digitado, cfg_.CodProd, cfg_.CodGrade,
                                                                 cfg_.CodCliente, 0, true, filtro, mensagem);
    }
    if (!aceito)
        return rdRecusado;

    // The document accepted is searched with its series as found.
    filtro.SetSeriePdv(digitado.GetSerie());
    // The start date is emptied again after the validation, so the search by number isn't cut by a
    // first day.
    filtro.SetDataIni({});
    const auto documentos = pesquisa(filtro, permitido, true);
    const bool serieLote = !cfg_.PorDocumento && (cfg_.TipoEstoqueProduto == TProduto::EstoqueSerie ||
                                                  cfg_.TipoEstoqueProduto == TProduto::EstoqueLote);
    // Past this point the first document exists and has at least one item, which the direct
    // selection below depends on when it takes item 0.
    if (!documentos || documentos->Count() == 0 || documentos->GetItem(0)->GetItens()->Count() == 0) {
        const QString produto = QStringLiteral("\r\rProduto: ") + cfg_.CodProd + QStringLiteral(" - ") +
                                cfg_.DescricaoProduto;
        QString texto;
        if (cfg_.DevolucaoVenda && cfg_.PorDocumento)
            texto = QStringLiteral("O documento informado não possui itens com saldo a devolver. \rVerifique se a "
                                   "devolução já foi realizada anteriormente.");
        else if (cfg_.PorDocumento)
            texto = QStringLiteral("Não foram identificados produtos disponíveis para devolução na nota informada.\r"
                                   "Verifique se já não foi emitido uma nota de devolução para a nota ou se existe\r"
                                   "uma digitação pendente de transmissão para a mesma.");
        else if (cfg_.DevolucaoVenda && cfg_.TipoEstoqueProduto == TProduto::EstoqueSerie)
            texto = QStringLiteral("O produto abaixo não possui saldo a devolver no documento informado. \r\rVerifique "
                                   "se a devolução do item já foi realizada anteriormente, ou se o número \rde série "
                                   "do produto no documento de origem já consta no estoque.") +
                    produto;
        else
            texto = QStringLiteral("O produto abaixo não possui saldo a devolver no documento informado. \rVerifique "
                                   "se a devolução do item já foi realizada anteriormente.") +
                    produto;
        TMessageUtil::MostrarAlerta(texto);
        return rdRecusado;
    }
    if (cfg_.DevolucaoCompra && tipo != QLatin1String("NP"))
        mesmoFornecedor(filtro, *documentos, true);
    // A series or lot must be picked by the user, and a whole document has several items to choose
    // from, so these go to the grid instead of the selection.
    if (serieLote || cfg_.PorDocumento) {
        if (serieLote)
            TMessageUtil::MostrarAlerta(
                cfg_.TipoEstoqueProduto == TProduto::EstoqueSerie
                    ? QStringLiteral("Este produto controla série.\rSelecione a(s) série(s) a ser(em) devolvida(s) no "
                                     "grid abaixo.")
                    : QStringLiteral("Este produto controla lote.\rSelecione o(s) lote(s) a ser(em) devolvido(s) no "
                                     "grid abaixo."));
        carregaResultado(*documentos, Selecao);
        return rdResultado;
    }
    // By item, several documents for one number also leave the choice to the user.
    if (documentos->Count() > 1) {
        carregaResultado(*documentos, Selecao);
        return rdResultado;
    }

    // One document of a common or grade product goes straight into the
    // selection.
    const TDocumentoOrigem& d = *documentos->GetItem(0);
    const TDocumentoOrigemItem& item = *d.GetItens()->GetItem(0);
    // Types starting with 51, type VP, and type 56 when it is an NFC-e count as invoices here, and
    // these must pass the simple-billing test. Other types go on without it.
    const bool nota = d.GetTipopedido().startsWith(QLatin1String("51")) || d.GetTipopedido() == QLatin1String("VP") ||
                      (d.GetTipopedido() == QLatin1String("56") && d.GetTipoDocumentoPedido() == tiposPedido::tdNFCe);
    if (nota && !d.GetDocumento().trimmed().isEmpty() && !PermiteNotaSimplesFaturamento(d.GetDocumento(), d.GetSerie()))
        return rdRecusado;
    // What the return still needs after the rows already selected.
    const double restante = cfg_.Quantidade - Selecao.TotalSelecionado();
    const double saldos = d.GetItens()->Total();
    double quantidade = restante;
    // With 10 to return and 4 selected, 6 remain. If the document has a balance of 3, the row
    // takes 3, since 3 - 6 is negative and 10 - 3 is above 0.001; if it has 8, the row takes the
    // 6.
    if (saldos - restante < -kToleranciaPesquisa && cfg_.Quantidade - item.GetQuantidade() > 0.001)
        quantidade = item.GetQuantidade();
    // Entries 0 and 1 are the invoices, by number and by order; the NF-e status isn't asked for
    // the other kinds.
    if (cfg_.DevolucaoVenda && (Entrada == 0 || Entrada == 1) && Selecao.NFeNaoAutorizada(d.GetDocumento(), d.GetSerie())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A Nota Fiscal selecionada não está \"Autorizada\".\rVerifique a "
                                                   "rotina de \"Pesquisa Status NF-e\"."));
        return rdRecusado;
    }
    TLinhaOrigemDevolucao l = linhaPesquisa(d, item, 1, item.GetGrade() ? item.GetGrade()->GetCodgrade() : kGradePadrao,
                                            Selecao);
    l.CodEstoque.clear();
    // The row is passed with the whole item's amounts and the last argument true, whereas
    // SelecionaMarcadosPorDocumento prorates first and passes false.
    Selecao.IncluiSelecionado(l, quantidade, true);
    return rdAdicionado;
}

// Chooses origin documents of the period without the user pointing at them. The search must cover
// the full quantity and give a price before the rows are distributed; otherwise the selection
// isn't touched.
bool TPesquisaDocumentoOrigemBO::OrigemNaoIdentificada(const QDate& Inicio, const QDate& Fim,
                                                       const QString& TextoInicio, const QString& TextoFim,
                                                       TSelecaoDocumentoOrigemBO& Selecao)
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Utilizando a opção \"Origem não identificada\" o sistema selecionará automaticamente "
                       "documentos de origem para serem referenciados considerando documentos emitidos dentro do "
                       "período: ") +
        TextoInicio + QStringLiteral(" a ") + TextoFim + QStringLiteral(".") + QStringLiteral("\r") +
        QStringLiteral("Caso seja necessário, altere ") +
        QStringLiteral("o período na seção \"Pesquisar documentos\".") + QStringLiteral("\r") +
        QStringLiteral("Em seguida, clique em OK para confirmar os dados."));
    TSelecaoDoctoOrigemFiltro filtro;
    montaFiltro(filtro, {}, {}, {}, Inicio, Fim, 0);
    double preco = 0;
    // Fiscal documents are tried first, without messages, as a miss here isn't final. If they are
    // missing or can't cover the quantity, a PDV search replaces them: the balances of both kinds
    // aren't added up.
    auto documentos = pesquisa(filtro, 0, false);
    if (!documentos || !TDevolucaoVendaBO::RetornaPrecoOrigem(documentos.get(), preco, cfg_.Quantidade))
        documentos = pesquisa(filtro, 1, false);
    if (!documentos || documentos->Count() == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum documento de origem foi encontrado para este produto."));
        return false;
    }
    // Asked again because the documents may be those of the second search; this call also leaves
    // in preco the price handed to the distribution.
    if (!TDevolucaoVendaBO::RetornaPrecoOrigem(documentos.get(), preco, cfg_.Quantidade)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Os documentos de origem localizados para este produto não possuem saldo suficiente para "
                           "suprir a quantidade a ser devolvida.\rClique em \"Localizar\" na seção \"Pesquisar "
                           "documentos\" para visualizar os documentos disponíveis para o produto."));
        return false;
    }
    carregaResultado(*documentos, Selecao);
    return Selecao.DistribuiAutomatico(resultado_, preco);
}

// --- Marks and typed values ----------------------------------------------------

bool TPesquisaDocumentoOrigemBO::PermiteNotaSimplesFaturamento(const QString& Numero, const QString& Serie) const
{
    // True means the invoice may be used. It is refused in one combination: a sale return whose
    // operation updates stock, over an invoice of the billing side of a future delivery, which
    // moved no goods. The missing data met on the way lets it pass.
    if (!cfg_.DevolucaoVenda || (!cfg_.PorDocumento && cfg_.CodOper.trimmed().isEmpty()))
        return true;
    // By item the operation code is known and its stock flag is read; by document the
    // configuration already brings the answer.
    if (!cfg_.PorDocumento) {
        const std::unique_ptr<TCdoperc> op = TCdopercDaoImpl(conexaoPesquisa()).BuscaPorCodigo(cfg_.CodOper);
        if (!op || op->GetAtualest() != QLatin1String("S"))
            return true;
    } else if (!cfg_.AtualizaEstoque) {
        return true;
    }
    // Without branch, number and series the invoice's operation can't be looked up, so no refusal
    // is made.
    if (cfg_.CodEmpresa.trimmed().isEmpty() || Numero.trimmed().isEmpty() || Serie.trimmed().isEmpty())
        return true;
    const std::unique_ptr<TCdoperc> origem =
        TDevolucaoVendaBO::getInstancia()->RetornaOperacaoNotaOrigem(cfg_.CodEmpresa, Numero, Serie);
    if (!origem || origem->GetFaturamentoEntregaFutura() != 1)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("A nota fiscal ") + Numero +
                                QStringLiteral(" é uma nota de simples faturamento.") + QStringLiteral("\r") +
                                QStringLiteral("Por tanto o tipo de operação da devolução não pode atualizar estoque."));
    return false;
}

void TPesquisaDocumentoOrigemBO::sugereCFOP(TLinhaOrigemDevolucao& Linha) const
{
    // A CFOP already in the row, typed or taken from a header with a single code, isn't
    // overwritten.
    if (!Linha.CFOP.trimmed().isEmpty())
        return;
    // A flag is used and not the text itself, so that the branch is read once even if the CRT
    // comes back empty.
    if (!crtLido_) {
        crt_ = TDadosEmissaoFilial::FRetornaCRT(conexaoPesquisa(), cfg_.CodEmpresa);
        crtLido_ = true;
    }
    QString cfop;
    // With a CRT other than 1, the CST and the first header pair alone give the CFOP, and an empty
    // answer leaves the row without one.
    if (crt_ != QLatin1String("1")) {
        TDevolucaoCompraBO::getInstancia()->RetornaCfopCst(Linha.CSTICMS, cfops_[0] + QLatin1Char('/') + cfops_[1],
                                                           cfop);
        Linha.CFOP = cfop;
        return;
    }
    // A Simples Nacional branch: the CFOP the CSOSN, CST or product allows
    // among the header's.
    TBaseAnaliseCFOP base;
    base.CodProd = Linha.CodProd;
    base.Cst = Linha.CSTICMS;
    base.Csosn = Linha.CSOSN;
    base.Cfop = Linha.CFOP;
    // Both header pairs are offered as candidates here, unlike the branch above.
    TCFOPTratamento::MontaCFOPsOperacao(cfops_[0] + QLatin1Char('/') + cfops_[1],
                                        cfops_[2] + QLatin1Char('/') + cfops_[3], base.CfopsOperacao);
    TCFOPTratamento::RetornaCFOPItem(conexaoPesquisa(), base, cfop);
    // The answer is cut to four characters, the length of one CFOP.
    Linha.CFOP = cfop.left(4);
}

// Marks a row unless it is a simple-billing invoice that this return can't use. The caller gets no
// answer, so it must read Selecionado to know the outcome.
void TPesquisaDocumentoOrigemBO::marca(TLinhaOrigemDevolucao& Linha)
{
    // Remembered before the family is set below, because the second warning is meant for the case
    // where a family was already there.
    const bool escolhido = !tipoDocSelecionado_.isEmpty();
    if (!escolhido)
        tipoDocSelecionado_ = familiaDocumento(Linha.TipoDocOrigem);
    if (cfg_.PorDocumento)
        sugereCFOP(Linha);
    const bool nota = cfg_.PorDocumento ? Linha.TipoDocOrigem == kNotaFiscal : Linha.TipoDocOrigem.contains(kNotaFiscal);
    // The series comes from the field linhaPesquisa fills in the mode: Tipo by document, SerieNf
    // by item.
    if (nota && !PermiteNotaSimplesFaturamento(Linha.Documento, cfg_.PorDocumento ? Linha.Tipo : Linha.SerieNf)) {
        if (escolhido)
            TMessageUtil::MostrarAlerta(QStringLiteral("O documento selecionado não pode ser relacionado em conjunto "
                                                       "com os já selecionados."));
        return;
    }
    Linha.Selecionado = true;
}

void TPesquisaDocumentoOrigemBO::desmarca(TLinhaOrigemDevolucao& Linha)
{
    Linha.Selecionado = false;
    // The family holds while one row is still marked. When the last mark goes, it returns to the
    // kind of the note's items, which may be empty and then leaves the next mark free to choose.
    for (const TLinhaOrigemDevolucao& r : resultado_)
        if (r.Selecionado)
            return;
    tipoDocSelecionado_ = cfg_.TipoDocItensNota;
}

void TPesquisaDocumentoOrigemBO::AlternaMarca(int Linha)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return;
    TLinhaOrigemDevolucao& l = resultado_[Linha];
    if (l.Selecionado)
        desmarca(l);
    else
        marca(l);
}

// An empty list answers false, so an empty grid doesn't show as fully marked. The positions aren't
// checked and must come from the current result.
bool TPesquisaDocumentoOrigemBO::TodosMarcados(const QList<int>& Linhas) const
{
    if (Linhas.isEmpty())
        return false;
    for (int i : Linhas)
        if (!resultado_[i].Selecionado)
            return false;
    return true;
}

void TPesquisaDocumentoOrigemBO::MarcaTodos(const QList<int>& Linhas, bool Marcar)
{
    // Marking here sets the rows directly instead of calling marca, so the family isn't touched
    // inside the loop. The positions must be valid in the current result.
    for (int i : Linhas) {
        TLinhaOrigemDevolucao& l = resultado_[i];
        if (!Marcar) {
            desmarca(l);
            continue;
        }
        if (cfg_.PorDocumento) {
            sugereCFOP(l);
            l.Selecionado = true;
        } else {
            l.Selecionado = !l.TipoDocOrigem.contains(kNotaFiscal) || PermiteNotaSimplesFaturamento(l.Documento, l.Tipo);
        }
    }
    // The family is settled once after the loop, by the first marked row in the order of the
    // result and not in that of the positions given.
    if (Marcar && tipoDocSelecionado_.isEmpty())
        for (const TLinhaOrigemDevolucao& l : resultado_)
            if (l.Selecionado) {
                tipoDocSelecionado_ = familiaDocumento(l.TipoDocOrigem);
                break;
            }
}

void TPesquisaDocumentoOrigemBO::DevolveTodoSaldo(const QList<int>& Linhas)
{
    // Quantities are filled without marking or unmarking, so a row still needs its mark to be
    // moved.
    for (int i : Linhas)
        resultado_[i].QtdDevolvida = resultado_[i].Saldo;
}

// Takes the typed quantity and lets it drive the mark. True means that the text was taken, not
// that the row ended up marked: marca may have refused it. The balance isn't checked here but in
// ConfirmaQuantidade.
bool TPesquisaDocumentoOrigemBO::DefineQuantidade(int Linha, const QString& Texto)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return false;
    TLinhaOrigemDevolucao& l = resultado_[Linha];
    const std::optional<double> lido = formatoBR::lerNumero(Texto.trimmed());
    double valor = lido.value_or(0);
    // Text that isn't a number zeroes the quantity but leaves the mark alone, unlike a typed 0,
    // which unmarks the row.
    if (!lido) {
        l.QtdDevolvida = 0;
        TMessageUtil::MostrarAlerta(QStringLiteral("Quantidade inválida."));
        return false;
    }
    // The text itself is compared, so anything but a plain 1 brings the warning. The quantity goes
    // back to 1 and the mark is cleared, which makes the step below pass through marca again.
    if (l.TipoEstoque == QStringLiteral("Série") && Texto.trimmed() != QLatin1String("1")) {
        valor = 1;
        l.Selecionado = false;
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Não será permitido alterar a quantidade de produto que controla série."));
    }
    l.QtdDevolvida = valor;
    // A quantity above 0 marks a row not yet marked; 0 or less unmarks it.
    if (valor > 0) {
        if (!l.Selecionado)
            marca(l);
    } else {
        desmarca(l);
    }
    return true;
}

// Checks a marked row's quantity against its balance, the fraction rule and, by item, the total to
// return. An unmarked row has nothing to confirm and passes.
bool TPesquisaDocumentoOrigemBO::ConfirmaQuantidade(int Linha, const TSelecaoDocumentoOrigemBO& Selecao)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return false;
    TLinhaOrigemDevolucao& l = resultado_[Linha];
    if (!l.Selecionado)
        return true;
    // Zeroes and unmarks the row, and gives back false so that a check can warn and leave in one
    // statement.
    const auto recusa = [&](const QString& Texto) {
        TMessageUtil::MostrarAlerta(Texto);
        l.QtdDevolvida = 0;
        desmarca(l);
        return false;
    };
    if (cfg_.PorDocumento) {
        // The grade lines of one origin item share its balance, so their marked quantities are
        // added: 2 and 3 over a balance of 4 make 5 and are refused. Other stock kinds add nothing
        // and fall back to the row's own quantity.
        double q = 0;
        for (const TLinhaOrigemDevolucao& r : resultado_)
            if (r.Selecionado && r.TipoEstoque == QLatin1String("Grade Especial") && r.IdItemOrigem == l.IdItemOrigem &&
                r.Index == l.Index && r.CodProd == l.CodProd && r.Documento == l.Documento)
                q += r.QtdDevolvida;
        if (std::fabs(q) < 1e-12)
            q = l.QtdDevolvida;
        if (q - l.Saldo > kToleranciaPesquisa)
            return recusa(QStringLiteral("Quantidade de devolução informada é maior que o saldo."));
        // By document the products differ, so the product is asked, and just when the quantity has
        // a fraction. By item the selection's configuration already holds the answer.
        if (temFracao(l.QtdDevolvida) && !TProdutoBO::getInstancia()->VerificaProdutoFracionado(l.CodProd, l.QtdDevolvida))
            return recusa(QStringLiteral("Este produto não pode ser fracionado."));
        return true;
    }
    if (l.QtdDevolvida - l.Saldo > kToleranciaPesquisa)
        return recusa(QStringLiteral("Quantidade de devolução informada é maior que o saldo (Venda - Devoluções)."));
    // With 10 to return and 7 in the selection, typing 4 makes 11 and is refused. Other marked
    // rows not yet moved to the selection aren't part of this total.
    const double total = Selecao.TotalSelecionado() + l.QtdDevolvida;
    if (total > 0 && total - cfg_.Quantidade > kToleranciaPesquisa)
        return recusa(QStringLiteral("Quantidade total dos documentos de origem selecionados é maior que a quantidade "
                                     "a ser devolvida informada para o item.\r\rQuantidade informada: ") +
                      textoQuantidade(cfg_.Quantidade) + QStringLiteral("\r") +
                      QStringLiteral("Quantidade selecionada: ") + textoQuantidade(total));
    if (!Selecao.Configuracao().PermiteFracionado && temFracao(l.QtdDevolvida))
        return recusa(QStringLiteral("Este produto não pode ser fracionado."));
    return true;
}

// False tells that the position is invalid or the quantity exceeds the balance, with the row left
// as it was. True covers the rest, even when a later check warned and unmarked the row.
bool TPesquisaDocumentoOrigemBO::QuantidadeConfirmadaComEnter(int Linha, const QString& Texto,
                                                              const TSelecaoDocumentoOrigemBO& Selecao)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return false;
    // A serial row takes 1 whatever was typed, with its own warning.
    if (resultado_[Linha].TipoEstoque != QStringLiteral("Série"))
        if (const std::optional<double> q = formatoBR::lerNumero(Texto.trimmed());
            q && *q - resultado_[Linha].Saldo > kToleranciaPesquisa) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Quantidade de devolução informada é maior que o saldo."));
            return false;
        }
    // Taking the quantity marks the row (an invoice refused as a
    // simple-billing one excepted) or unmarks it; a refused post unmarks it.
    if (DefineQuantidade(Linha, Texto))
        ConfirmaQuantidade(Linha, Selecao);
    return true;
}

// Used for a typed CFOP and again for the marked rows of a purchase return before they are moved.
bool TPesquisaDocumentoOrigemBO::cfopDoCabecalho(const QString& Cfop) const
{
    if (Cfop.isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP não pode ficar em branco."));
        return false;
    }
    // Cfop isn't empty at this point, so an empty first place can't match it.
    bool doCabecalho = Cfop == cfops_[0];
    for (int i = 1; i < 4; ++i)
        doCabecalho = doCabecalho || (!cfops_[i].isEmpty() && Cfop == cfops_[i]);
    if (!doCabecalho)
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do "
                                                   "cabeçalho da nota. \r\rConforme consta abaixo:\r") +
                                    listaCfops_.join(QLatin1Char('\r')));
    return doCabecalho;
}

// The row changes after both tests pass: the CFOP must be one of the header's and be registered
// for the row's tax code. A refused text leaves the former CFOP.
bool TPesquisaDocumentoOrigemBO::DefineCFOP(int Linha, const QString& Texto)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return false;
    const QString cfop = Texto.trimmed();
    if (!cfopDoCabecalho(cfop))
        return false;
    TLinhaOrigemDevolucao& l = resultado_[Linha];
    if (!TImpostoBO::getInstancia(conexaoPesquisa(), cfg_.CodEmpresa)->VerificaCstCfop(l.CSTICMS, cfop)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP não cadastrado para o código tributário %1.").arg(l.CSTICMS));
        return false;
    }
    l.CFOP = cfop;
    return true;
}

// Under Simples Nacional the code must be filled, registered and linked to the row's CFOP before
// it is stored; in other branches it is stored as typed, even empty.
bool TPesquisaDocumentoOrigemBO::DefineCSOSN(int Linha, const QString& Texto)
{
    if (Linha < 0 || Linha >= resultado_.size())
        return false;
    TLinhaOrigemDevolucao& l = resultado_[Linha];
    // Zeros fill the code to four places, so 102 is handled as 0102; an empty text stays empty
    // instead of becoming 0000.
    const QString csosn = Texto.trimmed().isEmpty() ? QString() : TFuncoes::PreencherZerosEsquerda(Texto.trimmed(), 4);
    if (cfg_.SimplesNacional) {
        if (csosn.isEmpty()) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CSOSN não pode ficar em branco."));
            return false;
        }
        if (!TDevolucaoCompraBO::getInstancia()->ExisteCsosn(csosn)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código de CSOSN não cadastrado."));
            return false;
        }
        // The link is tested with the CFOP the row has now, so the CFOP has to be set first.
        if (!TImpostoBO::getInstancia(conexaoPesquisa(), cfg_.CodEmpresa)->ExisteCsosnCfop(csosn, l.CFOP)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("CFOP %1 não vinculado ao CSOSN %2.").arg(l.CFOP, csosn));
            return false;
        }
    }
    // Stored before the product's check, so a false from that check leaves the new code in the
    // row.
    l.CSOSN = csosn;
    // The product's own check of the code taken (it tells its refusal).
    if (cfg_.SimplesNacional && !csosn.isEmpty())
        return csosnDoProduto(l);
    return true;
}

bool TPesquisaDocumentoOrigemBO::csosnDoProduto(const TLinhaOrigemDevolucao& Linha) const
{
    // The reason for a refusal reaches the user through this callback; callers just pass the
    // answer on.
    return TDevolucaoCompraBO::getInstancia()->ValidaCsosnST(
        Linha.CSOSN, Linha.CodProd,
        [](const QString& Texto) {
            if (!Texto.trimmed().isEmpty())
                TMessageUtil::MostrarAlerta(Texto);
        },
        cfg_.SimplesNacional, cfg_.CodCliente);
}

// Goes through the rows twice: first to see that the marked ones are complete, without changing
// anything, then to check and move them one by one. A refusal in the second pass ends it, and the
// rows moved before stay in the selection.
bool TPesquisaDocumentoOrigemBO::SelecionaMarcadosPorDocumento(TSelecaoDocumentoOrigemBO& Selecao)
{
    if (resultado_.isEmpty())
        return false;
    bool algum = false;
    for (const TLinhaOrigemDevolucao& r : resultado_)
        if (r.Selecionado) {
            algum = true;
            // An empty quantity in one marked row stops the whole move before it begins.
            if (std::fabs(r.QtdDevolvida) < 1e-12) {
                TMessageUtil::MostrarAlerta(
                    QStringLiteral("Informe a quantidade a devolver para todos os documentos selecionados."));
                return false;
            }
            // A purchase return needs a CFOP of the header in its marked rows; an empty one is
            // refused inside the check.
            if (cfg_.DevolucaoCompra && !cfopDoCabecalho(r.CFOP.trimmed()))
                return false;
        }
    if (!algum) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor selecionar pelo menos um documento."));
        return false;
    }
    TImpostoBO* impostos = TImpostoBO::getInstancia(conexaoPesquisa(), cfg_.CodEmpresa);
    // The rows of one origin item (its grade lines) share its balance: what
    // a moved row was left with reaches the others at the next unmarked row.
    const TLinhaOrigemDevolucao* movido = nullptr;
    bool repassar = false;
    // Item id alone isn't enough to say that two rows are grade lines of one origin item, so
    // product, document and Index must agree too.
    const auto mesmoItem = [](const TLinhaOrigemDevolucao& a, const TLinhaOrigemDevolucao& b) {
        return a.CodProd == b.CodProd && a.Documento == b.Documento && a.IdItemOrigem == b.IdItemOrigem &&
               a.Index == b.Index;
    };
    // The loop keeps a pointer to a row of this same list, so the list must not grow, shrink or be
    // sorted inside it.
    for (TLinhaOrigemDevolucao& r : resultado_) {
        if (!r.Selecionado) {
            // If a grade line of an item with 10 took 4, its own row has 6 left, and this gives 6
            // to the item's other rows. The flag keeps it from running again until another row is
            // moved.
            if (repassar && movido) {
                for (TLinhaOrigemDevolucao& o : resultado_)
                    if (&o != movido && mesmoItem(o, *movido))
                        o.Saldo = movido->Saldo;
                repassar = false;
            }
            continue;
        }
        const double q = r.QtdDevolvida;
        // Special-grade rows are checked with what is marked of the origin
        // line moved last.
        double comparada = 0;
        if (r.TipoEstoque == QLatin1String("Grade Especial") && movido)
            for (const TLinhaOrigemDevolucao& o : resultado_)
                if (o.Selecionado && o.TipoEstoque == QLatin1String("Grade Especial") && mesmoItem(o, *movido) &&
                    o.CodEstoque == movido->CodEstoque)
                    comparada += o.QtdDevolvida;
        // Rows of other kinds, and a special-grade row with nothing to add up, are compared by
        // their own quantity.
        if (std::fabs(comparada) < 1e-12)
            comparada = q;
        // Zera is true for quantity problems, which reset the row, and false for CFOP and CSOSN
        // ones, where the mark and quantity stay so that the user just corrects the code.
        const auto recusa = [&](const QString& Texto, bool Zera) {
            TMessageUtil::MostrarAlerta(Texto);
            if (Zera) {
                r.QtdDevolvida = 0;
                r.Selecionado = false;
            }
            return false;
        };
        if (comparada - r.Saldo > kToleranciaPesquisa)
            return recusa(QStringLiteral("Quantidade de devolução informada é maior que o saldo."), true);
        if (temFracao(q) && !TProdutoBO::getInstancia()->VerificaProdutoFracionado(r.CodProd, q))
            return recusa(QStringLiteral("Este produto não pode ser fracionado."), true);
        // An empty CFOP is let through here; for a purchase return the first pass has already
        // refused it.
        if (!r.CFOP.trimmed().isEmpty() && !impostos->VerificaCstCfop(r.CSTICMS, r.CFOP))
            return recusa(QStringLiteral("CFOP não cadastrado para o código tributário %1.").arg(r.CSTICMS), false);
        // The CSOSN is checked again at the move because a row never edited hasn't been through
        // DefineCSOSN.
        if (cfg_.SimplesNacional) {
            if (r.CSOSN.trimmed().isEmpty())
                return recusa(QStringLiteral("O campo CSOSN não pode ficar em branco."), false);
            if (!TDevolucaoCompraBO::getInstancia()->ExisteCsosn(r.CSOSN))
                return recusa(QStringLiteral("Código de CSOSN não cadastrado."), false);
            if (!impostos->ExisteCsosnCfop(r.CSOSN, r.CFOP))
                return recusa(QStringLiteral("CFOP %1 não vinculado ao CSOSN %2.").arg(r.CFOP, r.CSOSN), false);
            if (!csosnDoProduto(r))
                return false;
        }
        // The amounts are prorated once, here.
        Selecao.IncluiSelecionado(TSelecaoDocumentoOrigemBO::Proporcional(r, q), q, false);
        // The row stays in the result with the rest: a balance of 10 that gave 4 shows 6 and can
        // be marked again for it.
        r.Saldo -= q;
        r.QtdDevolvida = 1;
        // Clearing the mark keeps the same quantity from being moved again by a second call.
        r.Selecionado = false;
        // The row moved last is the reference for the special-grade sum and for the balance handed
        // on by a later unmarked row.
        movido = &r;
        repassar = true;
    }
    return true;
}
