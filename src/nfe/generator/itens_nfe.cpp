/*
 * Writes the det groups of the NF-e, one per invoice item, and sums the totals that other parts of
 * the document use. PGravarDetalhamentoProduto clears the totals and runs DetalheProdutos, which
 * reads the shared settings, picks the adjustment det or the ordinary items, and takes each row
 * through a fixed chain of steps. LinhaItem carries what one step finds to the later ones, while
 * TGeracaoNFe holds what outlives the item. The steps append XML as they go, so their order is
 * also the order of the elements. Problems come back as text in Erro, and exceptions are turned
 * into that text at the entry point.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/grades/prodgrade_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/unidades/unidade_bo.h"
#include "model/produto/unidades/unidades.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "params/faturamento/paramsped.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/grades/subgrade_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QHash>

#include <libxml/tree.h>

namespace itensNFeDetalhe {

using G = TClassGerarXmlNfe;

// Writes child tags under one element. It only points at the document and the node, so copying it
// does not copy XML, and successive calls give the order of the tags.
struct Prod {
    xmlDocPtr d;
    xmlNodePtr no;
    void operator()(const char* Nome, const QString& Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), Valor, true, true);
    }
    // A value omitted at 0.00.
    void semZero(const char* Nome, double Valor) const
    {
        G::PAdicionarTag(d, no, QString::fromLatin1(Nome), G::FFormataNumero(Valor, 2));
    }
};

// The new element is appended to its parent at once, so it must be called at the place where the
// schema expects the element, even though its content comes later.
Prod novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome)
{
    xmlNodePtr n = G::FCriarElemento(D, QString::fromLatin1(Nome));
    G::PAdicionarNo(Pai, n);
    return {D, n};
}

// The empty test comes first, so the two validators never see an empty code.
bool gtinValido(const QString& Codigo)
{
    return !Codigo.isEmpty() && TFuncoes::ValidarCodigoBarras(Codigo) && TFuncoes::ValidarPrefixoGTIN(Codigo);
}

QString valorBR(double Valor)
{
    return formatarMascara(QStringLiteral("###,##0.00"), Valor);
}

// The free descriptions of the invoice's items by product and item: those
// of its order, or of the first order billed by the invoice that has one.
QHash<QString, QString> descricoesLivres(TGeracaoNFe& Ger)
{
    QHash<QString, QString> r;
    // Either order field being filled is enough to read from the order; the invoice's billed
    // orders are searched only when both are empty.
    const QList<TDescricaoLivrePrdncad> descricoes =
        !Ger.campo("TIPOPEDIDO").isEmpty() || !Ger.campo("CODPEDIDO").isEmpty()
            ? TPrdncadDao(Ger.conexao).RetornaDescricoesPedido(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"),
                                                               Ger.campo("CODPEDIDO"))
            : TConsultasGeracaoNFe(Ger.conexao).DescricoesLivresPedidosNota(Ger.codEmpresa, Ger.serie, Ger.numNF);
    for (const TDescricaoLivrePrdncad& d : descricoes) {
        // The "|" keeps product "1" item "23" apart from product "12" item "3".
        // DetalheProdutos::descricao builds the same key for its lookup, so the two must change
        // together.
        const QString chave = d.CodProd + QLatin1Char('|') + d.IdItem;
        // The first row for a key wins, so the order in which the query returns the orders decides
        // between repeated descriptions.
        if (!r.contains(chave))
            r.insert(chave, d.DescLivre);
    }
    return r;
}

// The serial numbers reserved or moved for the order item, joined by " / ".
// The grade's description of the item and its complete forms.
struct TextoGrade {
    // descricao is added to the product's text; the two complete forms replace it, and subCompleta
    // is filled only for grade type "3".
    QString descricao, completa, subCompleta;
};

TextoGrade textoGrade(TGeracaoNFe& Ger, const QString& TipoGrade, const QString& CodGrade)
{
    TextoGrade t;
    grades::TGradeDaoImpl gradesDao(Ger.conexao);
    t.completa = gradesDao.RetornaDescricaoCompleta(CodGrade);
    if (TipoGrade == QLatin1String("3")) {
        grades::TSubgradeDaoImpl subgrades(Ger.conexao);
        const auto sub = [&](const QString& Codigo, const QString& Tipo, const char* Coluna) {
            return subgrades.RetornaColuna(Codigo, Tipo, QLatin1String(Coluna));
        };
        // A type "3" code holds two subgrades of two characters each: "0512" is read as "05" of
        // type 1 and "12" of type 2.
        const QString um = CodGrade.left(2), dois = CodGrade.mid(2, 2);
        t.descricao = sub(um, QStringLiteral("1"), "DESCSUBGRADE") + QStringLiteral(" - ")
                      + sub(dois, QStringLiteral("2"), "DESCSUBGRADE");
        // The trim leaves an empty text when both lookups give nothing, and descricao relies on
        // that to keep the text it already has.
        t.subCompleta = (sub(um, QStringLiteral("1"), "DESCSUBGRADECOMPLETA") + QLatin1Char(' ')
                         + sub(dois, QStringLiteral("2"), "DESCSUBGRADECOMPLETA"))
                            .trimmed();
    } else {
        t.descricao = gradesDao.RetornaDescricaoGrade(CodGrade);
    }
    return t;
}

// The FCP of the order item a Simples Nacional issuer returns to its supplier.
QString textoFcpDevolucaoSimples(TGeracaoNFe& Ger, const TItemNFe& Item)
{
    // Gives an empty text when the order item is not found or its FCP is not above 0.001, so the
    // caller can append the result without a test.
    double base = 0, aliquota = 0, valor = 0;
    if (!TPedidoiDaoImpl(Ger.conexao)
             .RetornaFcpItem(Ger.codEmpresa, Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"), Item.texto("CODPROD"),
                             Item.texto("ID_ITEM"), base, aliquota, valor))
        return {};
    if (!(valor > 0.001))
        return {};
    return QStringLiteral(" B.C.FECP: R$") + valorBR(base) + QStringLiteral("; Alq.FECP: ") + valorBR(aliquota)
           + QStringLiteral("; Vlr.FECP: R$") + valorBR(valor);
}

// xProd within 120 characters; what is cut off starts the additional text.
void cortarDescricao(QString Texto, QString& XProd, QString& Resto)
{
    // Index 120 lies just past the part searched for the cut, so the underscore does not move the
    // cut; it shows up in Resto, in place of the space. The change is made only when something
    // other than blanks follows within the next 100 characters.
    if (Texto.size() > 121 && Texto[120] == QLatin1Char(' ') && !Texto.mid(121, 100).trimmed().isEmpty())
        Texto[120] = QLatin1Char('_');
    if (Texto.size() <= 120) {
        XProd = Texto;
        Resto.clear();
        return;
    }
    // Cutting at the last space keeps words whole: if that space is at index 112, xProd gets 112
    // characters and the word after it opens the rest. A text without a space in its first 120
    // characters is cut at exactly 120.
    int corte = Texto.left(120).lastIndexOf(QLatin1Char(' '));
    if (corte < 0)
        corte = 120;
    XProd = Texto.left(corte).trimmed();
    Resto = Texto.mid(corte).trimmed();
}

}  // namespace itensNFeDetalhe

// The configured ordering matters beyond looks: gravar numbers the rows as they come, so it
// decides each nItem.
void TGeradorNFe::PAbrirItens(TSQLQuery& Itens)
{
    TConsultasGeracaoNFe(g_.conexao)
        .AbreItens(Itens, g_.codEmpresa, g_.numNF, g_.serie, g_.paranfe->GetOrdenaritenspor().trimmed());
}

// The settings are tried in this order and the first one on wins: 1 manufacturer's reference, 2
// grade bar code, 3 bar code of the unit, 0 the product's own reference. The switch in
// DetalheProdutos::identificacao reads these numbers.
int TGeradorNFe::FTipoReferenciaProduto()
{
    const TParanfe& p = *g_.paranfeLogada;
    if (p.GetUsarreffabricante().trimmed() == QLatin1String("S"))
        return 1;
    if (p.GetUsarrefgrade().trimmed() == QLatin1String("S"))
        return 2;
    return p.GetUsarrefunidade() == 1 ? 3 : 0;
}

// The failure is thrown again with context in front; during the writing of the items
// PGravarDetalhamentoProduto catches it and puts it in Erro.
QString TClassGerarXmlNfe::FCodigoBarraUnidade(TSQLConnection* Conexao, const QString& CodProd, const QString& Unidade)
{
    try {
        return TProdunidDao(Conexao).RetornaCodigoBarraUnidade(CodProd, Unidade);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao consultar o código de barra do produto.\r") + MensagemDe(e));
    }
}

// The coupons linked to the invoice decide first, with "T" for truncation; the order's own flag
// counts only when they give no answer. The item value then follows the same cents rule as the
// sale it came from.
bool TGeradorNFe::FTruncarValorItem()
{
    const QString cupom = TConsultasGeracaoNFe(g_.conexao).TruncamentoCuponsNota(g_.codEmpresa, g_.serie, g_.numNF);
    if (!cupom.isEmpty())
        return cupom == QLatin1String("T");
    return TPedidocDaoImpl(g_.conexao).RetornaTruncaValor(g_.codEmpresa, g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"))
           == QLatin1String("1");
}

namespace itensNFeDetalhe {

// One item being written: its row, its det and prod, and what the later
// steps of the item read from the earlier ones.
struct LinhaItem {
    // The item is built from the query at its current row, so the object must be created after the
    // cursor has reached that row.
    LinhaItem(TSQLQuery& Itens, int NItem) : item{Itens}, nItem(NItem) {}

    // Const, so the steps can only add their findings to the other fields and never alter the row
    // that the next step reads.
    const TItemNFe item;
    int nItem = 0;
    bool servico = false;
    QString codProd;
    xmlNodePtr det = nullptr;
    Prod prod{};
    QString xProd, adicional;  // the description and what it cut off
    // Set by identificacao; classificacao and valores depend on them.
    QString unidadeItem, unidadeProduto;
    bool unidadesDiferem = false;
    // referencia is the code chosen by tipoReferencia and stays empty for services; semCodigo is
    // the text written when no GTIN may be sent.
    QString referencia, semCodigo;
    bool gtinOk = false, enviaGtin = false;
    // The two digits of CODTRIBUT after the first one, set by classificacao and read again by
    // impostos.
    QString cstItem;
    // vProd is the value as written, cut or rounded to cents; bruto is the same product before
    // that, and descontoBruto the discount before rounding.
    double vProd = 0, bruto = 0, descontoBruto = 0;
    // True when the invoice has neither order type nor order number; it moves the batches from
    // their own group to infAdProd.
    bool semPedido = false;
    QString textoVeiculo;
};

// The dets of the ordinary document, one step per group of an item; the
// settings the items share are read once, before the first.
class DetalheProdutos {
public:
    // crt is bound to the field of the shared state and not copied, so the value that lerOpcoes
    // stores there later is seen here too.
    DetalheProdutos(TGeradorNFe& Gerador, TSQLQuery& Itens, const QString& CidadeFilial)
        : gerador(Gerador), g(Gerador.Estado()), itens(Itens), cidadeFilial(CidadeFilial), crt(g.crt)
    {
    }
    // Every det, or the det of the adjustment; Erro as
    // PGravarDetalhamentoProduto gives it.
    void gravar(QString& Erro);

private:
    // The settings the items share; false with Erro when the PIS and
    // COFINS percentages cannot be read.
    bool lerOpcoes(QString& Erro);
    // The form of the det of a document without goods (see
    // PGravarDetalheAjuste); 0 for the ordinary items.
    int formaAjuste() const;
    // The settings read only for the ordinary items.
    void lerOpcoesItens();
    // One item's det, appended to infNFe; false with Erro when the item
    // lacks its tax code (its det is appended all the same).
    bool gravarItem(LinhaItem& L, QString& Erro);
    // xProd and the additional text it cut off: the free description, the
    // three descriptions or the product's, its serials and its grade.
    void descricao(LinhaItem& L) const;
    // cProd, cEAN and xProd.
    void identificacao(LinhaItem& L) const;
    // NCM, CEST and its scale, cBenef, EXTIPI, CFOP and uCom.
    void classificacao(LinhaItem& L) const;
    // Quantities, prices and the item's charges and discount, to indTot.
    void valores(LinhaItem& L);
    // The specific groups of prod: import, export, the buyer's order, FCI,
    // batches and vehicle.
    void gruposProduto(LinhaItem& L) const;
    // The imposto group; false with Erro when the tax code is missing.
    bool impostos(LinhaItem& L, QString& Erro) const;
    // impostoDevol of a purchase return without IPI.
    void impostoDevolvido(const LinhaItem& L) const;
    // infAdProd.
    void textoAdicional(const LinhaItem& L) const;

    TGeradorNFe& gerador;
    TGeracaoNFe& g;
    TSQLQuery& itens;
    const QString cidadeFilial;
    const QString& crt;
    // These four pointers are borrowed from the generation state and stay null until lerOpcoes
    // runs, so no other step may come before it.
    xmlDocPtr d = nullptr;
    TParametrosBO* parametros = nullptr;
    const TCdoperc* op = nullptr;
    const TParanfe* paranfe = nullptr;
    // Above 0, the grade code is joined to cProd, the grade text is joined with a dash, and the
    // product's reference is no longer used as cProd.
    int concatenarGrade = 0;
    bool consideraGrade = false, tresDescricoes = false, impReferencia = false, layout4 = false;
    bool semGtin = false, usaExTipi = false, issRetido = false, simples = false;
    bool complementoValor = false, complementoImportacao = false;
    QString tipoAjuste;
    // semIpiDevolucao moves the IPI of an item from the IPI group to impostoDevol; impostos and
    // impostoDevolvido both test it.
    bool devolucaoCompra = false, semIpiDevolucao = false, ipiFrete = false, naoGeraPisCofins = false;
    bool truncar = false;
    int tipoReferencia = 0;
    bool refFabricanteAdic = false, quantidadeAdicional = false;
    bool veiculos = false;
    QString gruposVeiculo;
    QHash<QString, QString> livres;
    // The discounts as given and as written, so that the last item takes
    // up the rounding of the others.
    double descontosBrutos = 0, descontosEscritos = 0;
};

// The settings come first because formaAjuste needs tipoAjuste, and the settings of the ordinary
// items are read only once the adjustment forms are ruled out.
void DetalheProdutos::gravar(QString& Erro)
{
    if (!lerOpcoes(Erro))
        return;
    // Documents without goods carry one det built from the header.
    if (const int forma = formaAjuste(); forma > 0) {
        gerador.PGravarDetalheAjuste(itens, forma, Erro);
        return;
    }
    lerOpcoesItens();
    int nItem = 0;
    // The loop starts at the cursor's current row, which lerOpcoesItens has just put back on the
    // first one.
    for (; !itens.Eof(); itens.Next()) {
        // The increment comes before the use, so the first det has nItem 1 and the last one equals
        // g.quantidadeItens, which valores and impostos use to recognise it.
        LinhaItem linha(itens, ++nItem);
        if (!gravarItem(linha, Erro))
            return;
    }
}

bool DetalheProdutos::lerOpcoes(QString& Erro)
{
    d = g.documento;
    parametros = g.parametros.get();
    op = g.operacao.get();
    paranfe = g.paranfe.get();
    const auto paratlm = parametros->RetornaParatlm();
    const auto paranf = parametros->RetornaParanf();
    concatenarGrade = paratlm ? paratlm->GetConcatenar_Produto_Grade() : 0;
    double percPis = 0, percCofins = 0;
    Erro = gerador.FPercentuaisPisCofins(g.codEmpresa, g.tpNF, percPis, percCofins);
    // Leaving here means that no det is written, neither ordinary nor of an adjustment.
    if (!Erro.isEmpty())
        return false;
    const auto paramsped = parametros->BuscaParamsped(g.codEmpresa);
    const QString detalheGrade = paramsped ? paramsped->GetSpeddetalhamentodegrade().trimmed() : QString();
    // An empty setting counts as "S", and joining the grade to the code turns the grade text on
    // whatever the setting says.
    consideraGrade = detalheGrade.isEmpty() || detalheGrade == QLatin1String("S") || concatenarGrade > 0;
    tresDescricoes = paranf && paranf->GetProduto3descricoes().trimmed() == QLatin1String("S");
    impReferencia = paranfe->GetImpreferencia().trimmed() == QLatin1String("S");
    const QString logada = g.filialLogada->GetCodempresa();
    layout4 = g.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    semGtin = layout4 && parametros->RetornaParaDivEmp(logada, QStringLiteral("ENVIARSEMGTIN"))->GetCampoInteger() == 1;
    usaExTipi = parametros->RetornaParaDivEmp(logada, QStringLiteral("USAEXTIPI"))->GetCampoInteger() == 1;
    // Must run before the items are written: crt is a reference to this field, and the choice of
    // CEST, ISS base and ICMSUFDest depends on it.
    g.crt = gerador.FRetornaCRT();
    issRetido = g.cabecalho.FieldByName(QStringLiteral("VALORISSRETIDO")).AsFloat() > 0;
    // Decides which tax code an item must have: CSOSN when true, CODTRIBUT when false. A branch
    // under regime "S" whose regime code is 2 therefore falls under CODTRIBUT.
    simples = g.filialLogada->GetRegimetributario().trimmed() == QLatin1String("S")
              && g.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2");
    complementoValor = op->GetNotacomplementovalor() == 1;
    complementoImportacao = op->GetTpoperacao() == QLatin1String("D") && op->GetNotaComplementoImportacao() == 1;
    tipoAjuste = G::FTipoAjusteOperacao(*op);
    devolucaoCompra = op->GetDevcmp().trimmed() == QLatin1String("S");
    // Holds only for layout 4.00, in a purchase return, by a branch not marked as using IPI.
    semIpiDevolucao = layout4 && devolucaoCompra && g.filialLogada->GetUsaripi().trimmed() != QLatin1String("S");
    ipiFrete = op->GetIpiincidefrete().trimmed() == QLatin1String("S");
    naoGeraPisCofins = op->GetNaogerapiscofins() == 1;
    // Read once for the whole invoice, so its items are either all truncated or all rounded.
    truncar = gerador.FTruncarValorItem();
    tipoReferencia = gerador.FTipoReferenciaProduto();
    refFabricanteAdic = paranfe->GetImreffabricante().trimmed() == QLatin1String("S");
    quantidadeAdicional = paratlm && paratlm->GetUtiliza_Quantidade_Adicional() > 0;
    return true;
}

// The first match wins and the order matters: the last test also accepts any document without
// items, so placed earlier it would swallow forms 1 and 2.
int DetalheProdutos::formaAjuste() const
{
    const bool semItens = itens.IsEmpty();
    if (semItens && (g.apuracaoICMSST == 1 || g.apuracaoICMSST == 2) && !g.restituicaoICMSST)
        return 1;
    if (semItens && g.restituicaoICMSST)
        return 2;
    // The flag is tested first to spare the query; form 3 needs both the flag and a registered
    // note, and it applies even when the document has items.
    if (g.notaCreditoICMS
        && !TNfSaidcCreditoICMSDao(g.conexao).RetornaNumeroNota(g.codEmpresa, g.numNF, g.serie).isEmpty())
        return 3;
    if (semItens || tipoAjuste.toInt() > 0 || g.anulacaoFrete)
        return 4;
    return 0;
}

void DetalheProdutos::lerOpcoesItens()
{
    gerador.PLerOpcoesItens();
    gerador.FCarregaInfoImportacao();
    veiculos = (op->GetTpoperacao() == QLatin1String("2") || op->GetTpoperacao() == QLatin1String("3"))
               && parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULO"))->GetCampoInteger() == 1;
    gruposVeiculo
        = veiculos ? parametros->RetornaParaDiv(QStringLiteral("EMITENFVEICULOGRUPO"))->GetCampoString() : QString();
    livres = descricoesLivres(g);
    // The rows are counted in a pass of their own because the last item must be known while it is
    // being written: it absorbs the rounding of the discounts and is flagged to the ICMS group.
    g.quantidadeItens = 0;
    for (itens.First(); !itens.Eof(); itens.Next())
        ++g.quantidadeItens;
    // Without this rewind the cursor would stay at the end and gravar would write no items.
    itens.First();
}

// Each step relies on the ones before it: descricao gives the xProd that identificacao writes,
// identificacao the units and GTIN result for valores, classificacao the CST and valores the
// amounts for impostos. The sequence also gives the order of the tags, so moving a call changes
// both.
bool DetalheProdutos::gravarItem(LinhaItem& L, QString& Erro)
{
    L.servico = L.item.texto("TIPOPROD") == QLatin1String("S");
    L.codProd = L.item.texto("CODPROD");
    L.det = G::FCriarElemento(d, QStringLiteral("det"));
    G::PAdicionarAtributo(d, L.det, QStringLiteral("nItem"), QString::number(L.nItem));
    L.prod = novo(d, L.det, "prod");
    descricao(L);
    identificacao(L);
    classificacao(L);
    valores(L);
    gruposProduto(L);
    // impostos has already attached the det when it fails, so returning here neither loses it nor
    // appends it twice.
    if (!impostos(L, Erro))
        return false;
    impostoDevolvido(L);
    textoAdicional(L);
    G::PAdicionarNo(g.infNFe, L.det);
    return true;
}

void DetalheProdutos::descricao(LinhaItem& L) const
{
    const TItemNFe& item = L.item;
    const QString& codProd = L.codProd;
    const QString codGradeItem = item.texto("CODGRADE");
    // A missing key gives an empty text, and the description then falls back to the three joined
    // descriptions, if configured, and last to the product's own.
    QString descricao = livres.value(codProd + QLatin1Char('|') + item.texto("ID_ITEM"))
                            .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                            .trimmed();
    if (descricao.isEmpty() && tresDescricoes)
        descricao = item.texto("DESCRICAO") + QLatin1Char(' ') + item.texto("DESCRICAO2") + QLatin1Char(' ')
                    + item.texto("DESCRICAO3");
    // Tests that the key exists, not that it has text: a blank free description still keeps the
    // serial numbers out, although the product's description is the one used.
    const bool livre = livres.contains(codProd + QLatin1Char('|') + item.texto("ID_ITEM"));
    if (descricao.trimmed().isEmpty())
        descricao = item.texto("DESCRICAO");
    if (!livre && item.texto("CONTROLESERIE") == QLatin1String("S")) {
        QString series = G::FNumerosSerieItem(g.conexao, g.codEmpresa, g.campo("TIPOPEDIDO"), g.campo("CODPEDIDO"),
                                              codProd, item.texto("ID_ITEM"));
        // An order that came from another one may have its serials under the source order. That
        // order is tried with the same item id first, and then with the id that FIdItemImportado
        // maps to it.
        if (series.isEmpty() && !g.campo("CODPEDIDOIMPORTADO").isEmpty()) {
            const QString empresa = g.campo("CODEMPRESAIMPORTADO");
            series = G::FNumerosSerieItem(g.conexao, empresa, g.campo("TIPOPEDIDOIMPORTADO"),
                                          g.campo("CODPEDIDOIMPORTADO"), codProd, item.texto("ID_ITEM"));
            if (series.isEmpty())
                series = G::FNumerosSerieItem(g.conexao, empresa, g.campo("TIPOPEDIDOIMPORTADO"),
                                              g.campo("CODPEDIDOIMPORTADO"), codProd,
                                              gerador.FIdItemImportado(empresa, item.texto("ID_ITEM")));
        }
        if (!series.isEmpty())
            descricao += QStringLiteral(" No.Serie(s) - ") + series;
    }
    const QString tipoGrade = item.texto("GRADEPRODUTO");
    // Grade type "0", an empty code and "0000" all mean that the item has no grade to describe.
    if (consideraGrade && !tipoGrade.isEmpty() && tipoGrade != QLatin1String("0")
        && codGradeItem != QLatin1String("0000") && !codGradeItem.isEmpty()) {
        const TextoGrade grade = textoGrade(g, tipoGrade, codGradeItem);
        descricao = (descricao + (concatenarGrade > 0 ? QStringLiteral(" - ") : QStringLiteral(" ")) + grade.descricao)
                        .trimmed();
        // The complete forms replace the text built so far instead of extending it, and the
        // subgrades' form wins when both exist. Joining the grade to the code switches this off.
        if (concatenarGrade < 1 && paranfe->GetImpdescprodgradecompl().trimmed() == QLatin1String("S")) {
            if (!grade.completa.isEmpty())
                descricao = grade.completa;
            if (!grade.subCompleta.isEmpty())
                descricao = grade.subCompleta;
        }
    }
    // Accents and line breaks go before the cut, so that the 120 characters are counted on the
    // text actually written.
    descricao = G::FRemoveAcentos(descricao);
    descricao.replace(QLatin1Char('\r'), QLatin1Char(' '));
    descricao.remove(QLatin1Char('\n'));
    cortarDescricao(descricao.trimmed(), L.xProd, L.adicional);
}

void DetalheProdutos::identificacao(LinhaItem& L) const
{
    const TItemNFe& item = L.item;
    const QString& codProd = L.codProd;
    // Code.
    const QString codGrade = item.texto("CODGRADE");
    // With joining on, product "123" and grade "0102" give the code "1230102"; if either is empty
    // the product code stands alone.
    QString cProd = concatenarGrade > 0 && !codProd.isEmpty() && !codGrade.isEmpty() ? codProd + codGrade : codProd;
    // The reference takes the place of the code only when grades are not joined, and is limited to
    // 20 characters.
    if (impReferencia && concatenarGrade == 0 && !item.texto("REFERENCIA").isEmpty())
        cProd = item.texto("REFERENCIA").left(20);

    // GTIN.
    L.unidadeItem = item.texto("UNIDADESAIDA");
    L.unidadeProduto = item.texto("UNIDADEPRODUTO");
    L.unidadesDiferem = L.unidadeItem != L.unidadeProduto;
    QString candidatoUnidade;
    // Services skip the whole search, so their reference stays empty, fails the GTIN check and
    // leads to the text for no code.
    if (!L.servico) {
        switch (tipoReferencia) {
        case 1:
            L.referencia = item.texto("REFFABRICANTE");
            break;
        case 2:
            L.referencia = grades::TProdgradeDaoImpl(g.conexao).RetornaCodigoBarra(codProd, codGrade);
            break;
        case 3:
            // The bar code of the sales unit is preferred; the product's reference covers a unit
            // without one.
            L.referencia = G::FCodigoBarraUnidade(g.conexao, codProd, L.unidadeItem);
            if (L.referencia.isEmpty())
                L.referencia = item.texto("REFERENCIA");
            break;
        default:
            L.referencia = item.texto("REFERENCIA");
        }
        // When the item is sold in a unit other than the product's, cEAN must identify the sales
        // unit, while L.referencia is kept for cEANTrib. Without a code for that unit both use the
        // same reference.
        if (L.unidadesDiferem)
            candidatoUnidade = G::FCodigoBarraUnidade(g.conexao, codProd, L.unidadeItem);
        if (candidatoUnidade.isEmpty())
            candidatoUnidade = L.referencia;
    }
    const QString gtin = L.unidadesDiferem ? candidatoUnidade : L.referencia;
    L.enviaGtin = item.valor("ENVIARGTIN") == 1;
    L.semCodigo = semGtin ? QStringLiteral("SEM GTIN") : QString();
    L.gtinOk = gtinValido(gtin);
    L.prod("cProd", cProd);
    // A valid GTIN is sent only if the item is also marked for sending; otherwise the tag gets
    // "SEM GTIN" or an empty value, as configured.
    L.prod("cEAN", L.gtinOk && L.enviaGtin ? gtin : L.semCodigo);
    L.prod("xProd", L.xProd);
}

void DetalheProdutos::classificacao(LinhaItem& L) const
{
    const TItemNFe& item = L.item;
    const Prod& prod = L.prod;
    QString ncm;
    // Value and import complements keep the real NCM; the other cases that reach this function get
    // "00".
    const auto ncmComplemento
        = [&] { return complementoValor || complementoImportacao ? item.texto("CODIGONCM") : QStringLiteral("00"); };
    if (!L.servico) {
        // A goods item leaves its own NCM when the invoice complements another one and its purpose
        // is not "4", or when the adjustment type is "1" or "2".
        if ((!g.numNFOrigCompl.isEmpty() && g.finNFe != QLatin1String("4")) || tipoAjuste == QLatin1String("1")
            || tipoAjuste == QLatin1String("2"))
            ncm = ncmComplemento();
        else
            ncm = item.texto("CODIGONCM");
    } else {
        ncm = ncmComplemento();
    }
    prod("NCM", ncm);
    // The first character is the origin of the goods and is skipped: "060" gives CST "60", and on
    // the next line "0102" gives CSOSN "102".
    L.cstItem = item.texto("CODTRIBUT").mid(1, 2);
    const QString csosnItem = item.texto("CODCSOSN").mid(1, 3);
    // The CEST goes out only for a tax code that means tax substitution; the CRT tells the check
    // whether to judge by CSOSN or by CST.
    if (!item.texto("CODCEST").isEmpty()
        && consultasTributarias::FCSTComSubstituicao(csosnItem, L.cstItem, crt == QLatin1String("1"))) {
        prod("CEST", item.texto("CODCEST"));
        if (layout4) {
            const QString escala = item.valor("ESCALARELEVANTE") == 1 ? QStringLiteral("S") : QStringLiteral("N");
            prod("indEscala", escala);
            // The manufacturer's CNPJ accompanies only goods not produced on a relevant scale.
            if (escala == QLatin1String("N"))
                prod("CNPJFab", G::FSomenteNumeros(item.texto("CGCFABRICANTE")));
        }
    }
    prod("cBenef", item.texto("CODIGOBENEFICIO"));
    if (usaExTipi && !item.texto("CODIGOEXTIPI").isEmpty())
        prod("EXTIPI", FStrZero(item.texto("CODIGOEXTIPI"), 2));
    prod("CFOP", item.texto("CFOP"));
    prod("uCom", L.unidadeItem);
}

void DetalheProdutos::valores(LinhaItem& L)
{
    const TItemNFe& item = L.item;
    const Prod& prod = L.prod;
    // The value is computed from the quantity and price already rounded to the 4 and 10 decimals
    // written in the XML, so that vProd matches qCom times vUnCom.
    double q = FArredondaFormato(4, item.valor("QTDE"));
    double p = FArredondaFormato(10, item.valor("PRECOUNIT"));
    prod("qCom", complementoValor ? QStringLiteral("0.0000") : G::FFormataNumero(q, 4));
    prod("vUnCom", G::FFormataNumero(p, 10));
    // For 2 x 1.239 = 2.478 truncation gives 2.47 and rounding 2.48.
    L.vProd = truncar ? G::FTruncaDecimais(q * p, 2) : FArredonda(2, q * p);
    prod("vProd", G::FFormataNumero(L.vProd, 2));
    // Taken before the weight conversion below changes q and p; the ICMS simulation in impostos
    // uses it.
    L.bruto = q * p;
    // For this ANP code the taxable figures go by weight while qCom and vUnCom, already written,
    // keep the sales unit. With weight 13, 2 units at 52.00 become 26 at 4.00, still 104.00. A
    // weight of 0 makes both figures 0 instead of dividing by it.
    if (item.texto("CODPRODANP") == QLatin1String("210203001")) {
        const double peso = item.valor("PESOPRODUTO");
        q = q * peso;
        p = peso == 0 ? 0 : p / peso;
    }
    // gtinOk concerns the code sent in cEAN, which may be the sales unit's, so the reference is
    // checked again here; both must be valid for the reference to go out.
    prod("cEANTrib", L.gtinOk && gtinValido(L.referencia) && L.enviaGtin ? L.referencia : L.semCodigo);
    QString unidadeTributavel = L.unidadeProduto;
    gerador.FUnidadeTributavelAnp(item.texto("CODPRODANP"), unidadeTributavel);
    prod("uTrib", unidadeTributavel.trimmed());
    double qTrib = q, vUnTrib = p;
    // The sales unit's factor converts to the taxable unit: with factor 12, 2 boxes at 60.00
    // become 24 units at 5.00. An unknown unit or a factor of 0 leaves the figures as they are,
    // which also avoids a division by zero.
    if (L.unidadesDiferem)
        if (const auto unidade = TUnidadeBO::getInstancia()->RetornaUnidade(L.unidadeItem);
            unidade && unidade->GetFatorconversao() != 0) {
            qTrib = unidade->GetFatorconversao() * q;
            vUnTrib = p / unidade->GetFatorconversao();
        }
    prod("qTrib", G::FFormataNumero(qTrib, 4));
    prod("vUnTrib", G::FFormataNumero(complementoImportacao ? 0.0 : vUnTrib, 10));
    prod.semZero("vFrete", item.valor("VLRRATEIOFRETE"));
    prod.semZero("vSeg", item.valor("VLRRATEIOSEGURO"));
    L.descontoBruto = item.valor("TOTDESCITEM");
    double desconto = FArredonda(2, L.descontoBruto);
    descontosBrutos += L.descontoBruto;
    descontosEscritos += desconto;
    // The last item takes the cents lost in rounding. Three discounts of 0.333 are written as 0.33
    // each, 0.99 in all, while their sum rounds to 1.00, so the last becomes 0.33 + 1.00 - 0.99 =
    // 0.34.
    if (L.nItem == g.quantidadeItens && std::abs(FArredonda(2, descontosBrutos) - descontosEscritos) > 0.001) {
        desconto = FArredonda(2, desconto + FArredonda(2, descontosBrutos) - descontosEscritos);
        // The correction can exceed a small last discount when the others were rounded up; a
        // negative vDesc is not allowed, so it stops at 0.
        if (desconto < 0)
            desconto = 0;
    }
    prod.semZero("vDesc", desconto);
    // Sums the discounts as written, correction included, so the total agrees with the vDesc tags.
    g.totalDescontos += desconto;
    if (!L.servico)
        prod.semZero("vOutro", item.valor("VLRRATEIOODESPESAS"));
    // In the NF-e, 0 keeps the item's value out of the total of the products and 1 includes it,
    // which is why services get 0.
    prod("indTot", L.servico ? QStringLiteral("0") : QStringLiteral("1"));
}

// The calls follow the sequence of the NF-e schema inside prod: import, export, order, FCI,
// batches and then the vehicle.
void DetalheProdutos::gruposProduto(LinhaItem& L) const
{
    const TItemNFe& item = L.item;
    const Prod& prod = L.prod;
    if (g.dadosImportacao.existe)
        gerador.PGerarGrupoDI(prod.no, complementoImportacao, L.codProd);
    if (g.exportacao)
        gerador.PGerarTagDetExport(prod.no, L.codProd);
    prod("xPed", g.campo("PEDIDOCOMPRA"));
    prod("nItemPed", item.texto("LINHAPEDIDOCOMPRA"));
    prod("nFCI", item.texto("CODIGOFCI"));
    L.semPedido = g.campo("TIPOPEDIDO").isEmpty() && g.campo("CODPEDIDO").isEmpty();
    // Without an order the batch group is written only for items with a list type; textoAdicional
    // then asks for the batches as text.
    if (!L.semPedido || item.valor("TIPOLISTA") > 0)
        gerador.PGerarGruposRastreabilidade(item, prod.no);
    // The text returned for the vehicle is kept for infAdProd, which comes much later in the det.
    if (veiculos && !item.texto("CODGRUPO").isEmpty() && gruposVeiculo.contains(item.texto("CODGRUPO")))
        L.textoVeiculo = gerador.PGerarGrupoVeicProd(prod.no, item);
}

bool DetalheProdutos::impostos(LinhaItem& L, QString& Erro) const
{
    const TItemNFe& item = L.item;
    const QString& codProd = L.codProd;
    // PIS and COFINS of the item.
    const bool mpDoBem = item.valor("INCIDEMPDOBEM") == 1;
    const double aliqPis = mpDoBem ? 0 : item.valor("ALIQPIS");
    const double aliqCofins = mpDoBem ? 0 : item.valor("ALIQCOFINS");
    const QString cstPis = mpDoBem ? QStringLiteral("09") : item.texto("CSTPIS");
    const QString cstCofins = mpDoBem ? QStringLiteral("09") : item.texto("CSTCOFINS");

    xmlNodePtr imposto = G::FCriarElemento(d, QStringLiteral("imposto"));
    G::PAdicionarNo(L.det, imposto);
    if (g.totalAproxTributos > 0)
        G::PAdicionarTag(d, imposto, QStringLiteral("vTotTrib"), G::FFormataNumero(g.totalAproxTributos, 2));
    // The parent is prod and not imposto: the fuel group is added at the end of prod, behind what
    // gruposProduto wrote.
    gerador.PGerarGrupoComb(item, L.prod.no);
    // Base for IPI and ISS: the written value less the discount before rounding, not less the
    // vDesc that may hold the last item's correction.
    const double v = L.vProd - L.descontoBruto;
    // Goods need a CODTRIBUT or, under the Simples rule, a CSOSN; services are exempt from both
    // checks. The det is attached before leaving, so the document still shows the item that
    // failed.
    if (!L.servico && item.texto("CODTRIBUT").isEmpty() && !simples) {
        Erro = QStringLiteral("Falta informação do Código da Tributação na nota fiscal %1 produto %2.")
                   .arg(g.numNF, codProd);
        G::PAdicionarNo(g.infNFe, L.det);
        return false;
    }
    if (!L.servico && item.texto("CODCSOSN").isEmpty() && simples) {
        Erro = QStringLiteral("Falta informação do CSOSN na nota fiscal %1 produto %2.").arg(g.numNF, codProd);
        G::PAdicionarNo(g.infNFe, L.det);
        return false;
    }
    // An item of goods with an ISS rate is treated as a service here, so it gets ISSQN instead of
    // ICMS and IPI, and its PIS and COFINS go to the service totals.
    const bool comICMS = !L.servico && !(item.valor("ALIQISS") > 0);
    if (comICMS) {
        g.totalProdutos += FArredondaFormato(2, L.vProd);
        gerador.PGerarGrupoICMS(imposto, item, crt, L.nItem == g.quantidadeItens);
        // The exact opposite of the test in impostoDevolvido, so the IPI appears in one of the two
        // groups and never in both; change them together.
        if (!(semIpiDevolucao && item.valor("VALORIPI") > 0.001))
            gerador.PGerarGrupoIPI(imposto, item, ipiFrete ? v + item.valor("VLRRATEIOFRETE") : v);
    } else {
        g.totalServicos += L.vProd + L.descontoBruto;
        const double baseIss = crt == QLatin1String("1") && !(item.valor("ALIQISS") > 0) ? 0.0 : v;
        QString cidade;
        // The city is looked for in the item, then in the order, then in the previous service
        // item, and last in the branch. The result is remembered for the next item, so the order
        // of the items can affect it.
        if (const TCidades* c = g.cidade(item.texto("CODCIDADESERVPREST")))
            cidade = G::FCidadeMunicipio(c);
        if (cidade.isEmpty())
            cidade = gerador.FCidadeServicoPedido();
        if (cidade.isEmpty())
            cidade = g.cidadeServicoAnterior.isEmpty() ? cidadeFilial : g.cidadeServicoAnterior;
        g.cidadeServicoAnterior = cidade;
        gerador.PGerarGrupoISSQN(imposto, item, cidade, baseIss, issRetido);
    }
    if (g.dadosImportacao.existe && !complementoImportacao)
        gerador.PGerarGrupoII(imposto, codProd);
    // The group is written even when the operation generates no PIS, with the value 0.0. The
    // amounts returned here and by COFINS feed the product or the service totals, according to the
    // group the item received above.
    const double vPis = G::FGerarGrupoPIS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRPIS"), aliqPis,
                                          item.valor("BASEPIS"), cstPis);
    const double vCofins = G::FGerarGrupoCOFINS(d, imposto, naoGeraPisCofins ? 0.0 : item.valor("VLRCOFINS"),
                                                aliqCofins, item.valor("BASECOFINS"), cstCofins);
    (comICMS ? g.pisProdutos : g.pisServicos) += vPis;
    (comICMS ? g.cofinsProdutos : g.cofinsServicos) += vCofins;
    // The group for the destination state is for buyers who are not ICMS contributors. Issuers
    // with CRT 1 are left out unless their state is in the configured list, the operation is of
    // type "9", or it is a sales return.
    if (g.inteiro("CONTRIBUINTEICMS") == 0 && g.campo("TIPOCLIENTE") == QLatin1String("0")
        && (crt != QLatin1String("1") || g.opcoesItens.ufsDifalSimples.contains(g.ufFilialLogada)
            || op->GetTpoperacao() == QLatin1String("9") || G::FDevolucaoVenda(*op)))
        gerador.PGerarGrupoICMSUFDest(imposto, item);
    // Interstate sales to consumers from Minas Gerais of goods taxed before.
    const QString ufDestino = g.ufDestinatario.isEmpty() ? g.campo("ESTADO") : g.ufDestinatario;
    // Applies to normal invoices with CST 60 that leave MG for such a buyer. The simulated ICMS is
    // only accumulated, not written in the item; PGerarTagInfAdic shows the sum in the
    // complementary text.
    if (g.finNFe == QLatin1String("1") && g.inteiro("CONTRIBUINTEICMS") == 0
        && g.campo("TIPOCLIENTE") == QLatin1String("0") && g.ufFilialLogada == QLatin1String("MG")
        && ufDestino != QLatin1String("MG") && L.cstItem == QLatin1String("60"))
        g.icmsOperacaoTributadosAntes += TImpostoBO::getInstancia(g.conexao, g.codEmpresa)
                                             ->SimularICMSProduto(codProd, ufDestino, ufDestino, L.bruto, L.vProd,
                                                                  g.campo("CODOPER"), g.campo("CODSEGMENTO"));
    return true;
}

// Written after imposto because the schema places impostoDevol right behind it in the det, and
// only when the IPI value exceeds 0.001.
void DetalheProdutos::impostoDevolvido(const LinhaItem& L) const
{
    if (!(semIpiDevolucao && L.item.valor("VALORIPI") > 0.001))
        return;
    Prod devol = novo(d, L.det, "impostoDevol");
    devol("pDevol", G::FFormataNumero(L.item.valor("QTDEPERCDEVOLVIDA"), 2));
    Prod ipi = novo(d, devol.no, "IPI");
    ipi("vIPIDevol", G::FFormataNumero(L.item.valor("VALORIPI"), 2));
}

void DetalheProdutos::textoAdicional(const LinhaItem& L) const
{
    const TItemNFe& item = L.item;
    // Starts with what did not fit in xProd, so the description continues here.
    QString texto = L.adicional + L.textoVeiculo;
    const QString lista = item.texto("TIPOLISTA");
    if (lista == QLatin1String("1"))
        texto += QStringLiteral(" Lista: Positiva");
    else if (lista == QLatin1String("2"))
        texto += QStringLiteral(" Lista: Negativa");
    else if (lista == QLatin1String("3"))
        texto += QStringLiteral(" Lista: Neutra");
    // The counterpart of the batch group: invoices without an order carry their batches as text.
    if (L.semPedido)
        texto += gerador.FTextoLotesItem(L.codProd);
    if (refFabricanteAdic && !item.texto("REFFABRICANTE").isEmpty() && concatenarGrade == 0)
        texto += QStringLiteral("\\\\R.Fab.:") + item.texto("REFFABRICANTE");
    if (layout4) {
        if (item.valor("VLRICMS") > 0 && item.valor("ALIQFCP") > 0 && item.valor("VALORFCP") > 0)
            texto += QStringLiteral(" B.C.FECP: R$") + valorBR(item.valor("VLRBASEICMS"))
                     + QStringLiteral("; Alq.FECP: ") + valorBR(item.valor("ALIQFCP"))
                     + QStringLiteral("; Vlr.FECP: R$") + valorBR(item.valor("VALORFCP"));
        // The FCP of a purchase return under CRT 1 is fetched from the order item only when the
        // row itself has no FCP ST to show.
        if (item.valor("VLRICMSST") > 0 && item.valor("ALIQFCPST") > 0)
            texto += QStringLiteral(" B.C.FECP-ST: R$") + valorBR(item.valor("BASEFCPST"))
                     + QStringLiteral("; Alq.FECP-ST: ") + valorBR(item.valor("ALIQFCPST"))
                     + QStringLiteral("; Vlr.FECP-ST: R$") + valorBR(item.valor("VALORFCPST"));
        else if (devolucaoCompra && crt == QLatin1String("1"))
            texto += textoFcpDevolucaoSimples(g, item);
    }
    // The threshold keeps a percentage that is practically zero from producing a note.
    if (item.valor("PERCDIFERIM") > 0.0001) {
        if (!texto.isEmpty())
            texto += QStringLiteral("; ");
        texto += QStringLiteral("Perc. Diferim. ")
                 + formatarMascara(QStringLiteral("##0.0000"), item.valor("PERCDIFERIM"))
                 + QStringLiteral("% Vlr. Diferido R$") + valorBR(item.valor("VALORICMSDIFERIM"));
    }
    texto = texto.trimmed();
    if (quantidadeAdicional && item.valor("SOLICITA_QUANTIDADE_ADICIONAL") == 1
        && item.valor("QUANTIDADE_ADICIONAL") > 0)
        texto += QStringLiteral("Qtde/Adic: ") + G::FFormataNumero(item.valor("QUANTIDADE_ADICIONAL"), 2);
    if (!texto.trimmed().isEmpty()) {
        // infAdProd accepts at most 500 characters, so the notes added last are the first to be
        // lost in a long text.
        texto = texto.left(500).trimmed();
        // A text reduced to a lone slash carries no information and gets no tag.
        if (texto != QLatin1String("/"))
            G::PAdicionarTag(d, L.det, QStringLiteral("infAdProd"), texto, true, true);
    }
}

}  // namespace itensNFeDetalhe

void TGeradorNFe::PGravarDetalhamentoProduto(TSQLQuery& Itens, const QString& CidadeFilial, QString& Erro)
{
    Erro.clear();
    // The steps add to these fields with +=, so without the reset a second generation on the same
    // object would carry over the sums of the first.
    g_.totalProdutos = g_.totalDescontos = g_.totalServicos = 0;
    g_.pisProdutos = g_.cofinsProdutos = g_.pisServicos = g_.cofinsServicos = 0;
    g_.totalDesonerado = 0;
    g_.totalII = 0;
    g_.icmsOperacaoTributadosAntes = 0;
    // Cleared so that a service without a city does not inherit the one from an earlier run.
    g_.cidadeServicoAnterior.clear();
    try {
        itensNFeDetalhe::DetalheProdutos(*this, Itens, CidadeFilial).gravar(Erro);
    } catch (const std::exception& e) {
        // Whatever is thrown below ends up as text in Erro; the dets already attached to infNFe by
        // then stay there.
        Erro = QStringLiteral("Erro ao gerar xml em Gravar Detalhamento Produto. Motivo: %1.").arg(MensagemDe(e));
    }
}

// Outgoing documents (tpNF "1") use one pair of percentages and the others the incoming pair;
// without a parameter record both are 0. Failure comes back as text and not as an exception, and
// the percentages should then not be used.
QString TGeradorNFe::FPercentuaisPisCofins(const QString& CodEmpresa, const QString& TpNF, double& PercPis,
                                           double& PercCofins)
{
    try {
        const auto sped = g_.parametros->BuscaParamsped(CodEmpresa);
        const bool saida = TpNF == QLatin1String("1");
        PercPis = !sped ? 0 : saida ? sped->GetPercpis() : sped->GetPercpisent();
        PercCofins = !sped ? 0 : saida ? sped->GetPerccofins() : sped->GetPerccofinsent();
        return {};
    } catch (const std::exception& e) {
        return QStringLiteral("Erro ao obter percentual PIS/Cofins. Motivo: ") + MensagemDe(e);
    }
}

// Finds the item's id in the source order, for when the two orders number their items differently;
// descricao uses it as its last attempt at the serials.
QString TGeradorNFe::FIdItemImportado(const QString& CodEmpresa, const QString& IdItem)
{
    return TPedidoiDaoImpl(g_.conexao)
        .RetornaIdItemSequencia(CodEmpresa, g_.campo("TIPOPEDIDOIMPORTADO"), g_.campo("CODPEDIDOIMPORTADO"), IdItem);
}

QString TClassGerarXmlNfe::FNumerosSerieItem(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Tipo,
                                             const QString& Pedido, const QString& CodProd, const QString& IdItem)
{
    // The three parts form one key, so an empty one would make it point at something else; the
    // search is then skipped and the caller sees no serials.
    if (CodEmpresa.isEmpty() || Tipo.isEmpty() || Pedido.isEmpty() || IdItem.isEmpty())
        return {};
    try {
        // Type, order and item are joined without a separator: "1", "000123" and "5" give
        // "10001235".
        return TContserDaoImpl(Conexao).RetornaNumerosSerieItem(CodEmpresa, CodProd, Tipo + Pedido + IdItem)
            .join(QStringLiteral(" / "));
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Houve um erro ao consultar as séries.\r") + MensagemDe(e));
    }
}

// An unknown city gives an empty text, which lets impostos move on to its next source.
QString TClassGerarXmlNfe::FCidadeMunicipio(const TCidades* Cidade)
{
    return Cidade ? Cidade->GetCodmunicipio().trimmed() : QString();
}

QString TGeradorNFe::FCidadeServicoPedido()
{
    return TConsultasGeracaoNFe(g_.conexao)
        .MunicipioServicoPedido(g_.codEmpresa, g_.campo("TIPOPEDIDO"), g_.campo("CODPEDIDO"));
}

// Several rows for the same product give several detExport groups.
void TGeradorNFe::PGerarTagDetExport(xmlNodePtr Prod, const QString& CodProd)
{
    for (const TExportacaoItemComplnfei& linha :
         TComplnfeiDao(g_.conexao).RetornaExportacaoItens(g_.codEmpresa, g_.numNF, g_.serie, CodProd)) {
        const QString draw = linha.NrDrawback, re = linha.NrRegExport, chave = linha.ChaveNfeOrigem;
        // A row without any of the three references would produce an empty group, so it is passed
        // over.
        if (draw.isEmpty() && re.isEmpty() && chave.isEmpty())
            continue;
        itensNFeDetalhe::Prod det = itensNFeDetalhe::novo(g_.documento, Prod, "detExport");
        // The drawback number takes precedence: when it is present, the export registration is not
        // written for that row.
        if (!draw.isEmpty()) {
            det("nDraw", draw);
        } else if (!re.isEmpty() && !chave.isEmpty()) {
            // exportInd is opened only with both the registration and the key of the source
            // invoice, since the group carries the two together with the quantity.
            itensNFeDetalhe::Prod ind = itensNFeDetalhe::novo(g_.documento, det.no, "exportInd");
            ind("nRE", re);
            ind("chNFe", chave);
            ind("qExport", Nfe::FFormataNumero(linha.QuantExport, 4));
        }
    }
}
