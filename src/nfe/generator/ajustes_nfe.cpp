/*
 * Builds the det elements of an NF-e that carries an adjustment or complement instead of goods.
 * TGeradorNFe::PGravarDetalheAjuste creates one DetalheAjuste, whose constructor reads the values
 * that the forms share, and then runs the form picked by its number. Each form fills a Det in the
 * order prod, imposto, taxes and optional text, and attaches it to infNFe as its last step.
 * Amounts come from the header query or from DAOs, and several forms write totals back into the
 * shared TGeracaoNFe state. When required data is not found, Erro is set before any det is
 * attached.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/rotinas_numero.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms_dao.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/grupo_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <libxml/tree.h>

namespace ajustesNFeDetalhe {

using G = TClassGerarXmlNfe;

using Grupo = TGrupoXmlNFe;

// The returned group is called like a function to add a tag, and its member no gives the raw node
// for code that needs to keep it.
inline Grupo novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome) { return TGrupoXmlNFe::Novo(D, Pai, Nome); }

// What the single det of an adjustment or complement is made of.
struct Det {
    TGeradorNFe& gerador;
    TGeracaoNFe& ger;
    // Raw nodes of ger.documento. det hangs loose until fechar(), and imposto stays null until
    // abrirImposto(), which has to run before icms() and demaisImpostos().
    xmlNodePtr det = nullptr, prod = nullptr, imposto = nullptr;

    // NItem keeps its default of 1 in the forms with a single det; only apuracaoST passes a
    // position.
    explicit Det(TGeradorNFe& Gerador, int NItem = 1) : gerador(Gerador), ger(Gerador.Estado())
    {
        det = G::FCriarElemento(ger.documento, QStringLiteral("det"));
        G::PAdicionarAtributo(ger.documento, det, QStringLiteral("nItem"), QString::number(NItem));
        prod = novo(ger.documento, det, "prod").no;
    }
    // Wraps prod anew at each call, so a single tag such as cBenef can be added between two calls
    // of produto().
    Grupo p() const { return {ger.documento, prod}; }
    // The tags of prod, in the layout's order; empty ones are left out.
    void produto(std::initializer_list<std::pair<const char*, QString>> Tags) const
    {
        // Tags are written in list order, so a caller may spread prod over several calls as long
        // as the calls follow the layout too.
        for (const auto& [nome, valor] : Tags)
            p()(nome, valor);
    }
    // To be called once per det: a second call would create another imposto and redirect later tax
    // groups to it.
    Grupo abrirImposto()
    {
        imposto = novo(ger.documento, det, "imposto").no;
        return {ger.documento, imposto};
    }
    // Creates two levels, ICMS and inside it the named group such as ICMS90, and returns the inner
    // one for the tags.
    Grupo icms(const char* Nome) const
    {
        return novo(ger.documento, novo(ger.documento, imposto, "ICMS").no, Nome);
    }
    // IPI from the header, PIS and COFINS with zero values.
    void demaisImpostos(const QString& CstPis = {}, const QString& CstCofins = {}) const
    {
        const TField& base = ger.cabecalho.FieldByName(QStringLiteral("BASEIPI"));
        gerador.PGerarGrupoIPITotais(imposto, base.AsFloat(),
                                     ger.cabecalho.FieldByName(QStringLiteral("TOTALIPI")).AsFloat());
        G::FGerarGrupoPIS(ger.documento, imposto, 0, 0, 0, CstPis);
        G::FGerarGrupoCOFINS(ger.documento, imposto, 0, 0, 0, CstCofins);
    }
    // The last step of a form. The order of these calls is the order of the det elements in
    // infNFe.
    void fechar() const { G::PAdicionarNo(ger.infNFe, det); }
};

// Text with two decimals for the prod tags, because the list taken by produto() holds only
// strings.
QString n2(double V)
{
    return G::FFormataNumero(V, 2);
}

// The figures of the header and the kind of the other adjustments and
// complements (the fourth form), read once for its single det.
struct Complemento {
    // Trimmed text. The code tests for "1" to "5"; an empty or different value falls to the
    // default branches.
    QString k;  // the operation's adjustment type
    // kUmCinco is true for k "1" or "5". ajuste6 and usoCredito come from the shared state
    // (ressarcimentoICMSST and apropriacaoCredito), while ajuste8 and estornoCredito mean that the
    // operation's GetNfajusteicmsst() is 8 or 3.
    bool kUmCinco = false, ajuste6 = false, ajuste8 = false, estornoCredito = false, usoCredito = false;
    // Both may be set at once: DIFAL then decides the product description, but the ICMSUFDest
    // group and the FCP text are both written.
    bool difal = false, fcp = false;
    QString origem;  // the complemented invoice's number without zeros; empty when none
    QString cProd, cEAN;
    double totalNF = 0, totalIcm = 0, baseIcm = 0, totalST = 0, baseST = 0, totalFcp = 0, totalFcpST = 0;
};

// The det of a document without goods, one form of adjustment a step: what
// every form reads (the CFOP, the regime, the GTIN text, the FCI of the
// first item, the operation's description) is read once when it is built.
class DetalheAjuste {
public:
    DetalheAjuste(TGeradorNFe& Gerador, TSQLQuery& Itens);

    // 1: one det per stored ICMS-ST or FEM value of the apportionment.
    void apuracaoST(QString& Erro);
    // 2: an ICMS-ST adjustment of type 7.
    void restituicaoST();
    // 3: an ICMS credit.
    void creditoICMS();
    // 4: the other adjustments and complements, from the header's totals.
    void complemento(QString& Erro);

private:
    // Shortcut to a numeric field of the header query, which must be open and on its row.
    double valor(const char* Campo) const { return g.cabecalho.FieldByName(QString::fromLatin1(Campo)).AsFloat(); }
    Grupo icms90Simples(Det& D) const;
    void anulacaoFrete(const Complemento& C);
    void ajusteST8(const Complemento& C);
    void outrosAjustes(const Complemento& C);
    // The det of the other adjustments with its prod; CstPisCofins gets the
    // CST of their PIS and COFINS.
    Det produtoOutros(const Complemento& C, QString& CstPisCofins) const;
    void icmsSimplesOutros(const Complemento& C, Det& D);
    void icmsOutros(const Complemento& C, Det& D);
    void difalOutros(Det& D) const;
    void textoFcpOutros(const Complemento& C, Det& D) const;
    // The MVA of the ST: the header's percentage, else from the bases.
    double mva(const Complemento& C) const;

    TGeradorNFe& gerador;
    TGeracaoNFe& g;
    // The caller's query, left on its first row by the constructor; anulacaoFrete reads the ICMS
    // rate from that row.
    TSQLQuery& itens;
    // Refers to the object held by g.operacao, which must outlive this one.
    const TCdoperc& op;
    TParametrosBO* parametros;
    QString cfop;
    bool simples = false;
    bool semGtin = false;
    QString vazioGtin, fci, descricaoOperacao;
};

// Dereferences g.operacao and uses g.parametros at once, so both must be loaded before a
// DetalheAjuste is built, whatever the form. It also moves the caller's Itens cursor to the first
// row.
DetalheAjuste::DetalheAjuste(TGeradorNFe& Gerador, TSQLQuery& Itens)
    : gerador(Gerador), g(Gerador.Estado()), itens(Itens), op(*g.operacao), parametros(g.parametros.get())
{
    // The first four characters only: a NOP of "5603AB" gives the CFOP "5603".
    cfop = g.campo("NOP").left(4);
    // Selects the CSOSN groups instead of the CST ones. Both tests must hold: a crt of "1" still
    // gives the CST groups when the logged branch has the code "2".
    simples = g.crt == QLatin1String("1") && g.paranfeLogada->GetCodregtribut().trimmed() != QLatin1String("2");
    // Any parameter value other than 1 leaves vazioGtin empty, and produto() then omits cEAN and
    // cEANTrib.
    semGtin = parametros->RetornaParaDivEmp(g.codEmpresa, QStringLiteral("ENVIARSEMGTINCOMPLEMENTO"))->GetCampoInteger()
              == 1;
    vazioGtin = semGtin ? QStringLiteral("SEM GTIN") : QString();
    Itens.First();
    // A document may come without item rows; the FCI is then empty and its tag is left out.
    fci = Itens.IsEmpty() ? QString() : TItemNFe{Itens}.texto("CODIGOFCI");
    descricaoOperacao = G::FRemoveAcentos(op.GetDescricao());
}

// Opens imposto itself, so a form that uses it must not call abrirImposto() as well. The group
// comes back open after its CST or CSOSN, ready for modBC and the amounts that some forms add.
Grupo DetalheAjuste::icms90Simples(Det& D) const
{
    D.abrirImposto();
    Grupo icms = simples ? D.icms("ICMSSN900") : D.icms("ICMS90");
    icms("orig", QStringLiteral("0"));
    icms(simples ? "CSOSN" : "CST", simples ? QStringLiteral("900") : QStringLiteral("90"));
    return icms;
}

// Walks the stored pairs and writes up to two det elements for each, first the ICMS-ST value and
// then the FEM one. Without stored values it sets Erro and adds nothing.
void DetalheAjuste::apuracaoST(QString& Erro)
{
    const QList<QPair<double, double>> valores
        = TNfsaidcapuracaoicmsstDAO(g.conexao).RetornaValoresNota(g.codEmpresa, g.numNF, g.serie);
    if (valores.isEmpty()) {
        Erro = QString::fromUtf8(
            "Dados de Complemento/Ressarcimento de ICMS ST (Decreto 47.547) não encontrada na "
            "base de dados.");
        return;
    }
    // Only the value 1 selects the RESTITUICAO texts; any other selects the COMPLEMENTO ones.
    const bool restituicao = g.apuracaoICMSST == 1;
    int posicao = 0;
    for (const auto& [icmsST, fem] : valores)
        for (int tipo = 1; tipo <= 2; ++tipo) {
            // Counted before the zero test, so a skipped value still takes a position: a first
            // pair of 0 and 5.00 gives one det with nItem 2.
            ++posicao;
            // Rounding comes before the test, so a value of 0.004 becomes zero and is skipped, as
            // are negative values.
            const double v = FArredonda(2, tipo == 1 ? icmsST : fem);
            if (!(v > 0.001))
                continue;
            Det d(gerador, posicao);
            const QString descricao = restituicao ? (tipo == 1 ? QStringLiteral("RESTITUICAO DE VALOR DE ICMS ST")
                                                               : QStringLiteral("RESTITUICAO DE VALOR DE FEM"))
                                                  : (tipo == 1 ? QStringLiteral("COMPLEMENTO DE VALOR DE ICMS ST")
                                                               : QStringLiteral("COMPLEMENTO DE VALOR DE FEM"));
            // One unit at the full value, so qCom times vUnCom equals vProd; the taxable unit,
            // quantity and price are plain zeros.
            d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
                       {"cEAN", vazioGtin},
                       {"xProd", descricao},
                       {"NCM", QStringLiteral("00")},
                       {"CFOP", cfop},
                       {"uCom", QStringLiteral("UN")},
                       {"qCom", QStringLiteral("1")},
                       {"vUnCom", n2(v)},
                       {"vProd", n2(v)},
                       {"cEANTrib", vazioGtin},
                       {"uTrib", QStringLiteral("0")},
                       {"qTrib", QStringLiteral("0")},
                       {"vUnTrib", QStringLiteral("0")},
                       {"indTot", QStringLiteral("1")},
                       {"nFCI", fci}});
            // Adds the same rounded value that went into vProd, so the total of products matches
            // the sum of the det elements.
            g.totalProdutos += v;
            icms90Simples(d);
            d.demaisImpostos();
            d.fechar();
        }
}

// Puts the header's TOTALNF in both vUnCom and vProd with a quantity of zero. Unlike apuracaoST
// and creditoICMS, it leaves g.totalProdutos as it was.
void DetalheAjuste::restituicaoST()
{
    Det d(gerador);
    d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
               {"cEAN", vazioGtin},
               {"xProd", descricaoOperacao},
               {"NCM", QStringLiteral("00")},
               {"CFOP", cfop},
               {"uCom", QStringLiteral("0")},
               {"qCom", QStringLiteral("0")},
               {"vUnCom", n2(valor("TOTALNF"))},
               {"vProd", n2(valor("TOTALNF"))},
               {"cEANTrib", vazioGtin},
               {"uTrib", QStringLiteral("0")},
               {"qTrib", QStringLiteral("0")},
               {"vUnTrib", QStringLiteral("0")},
               {"indTot", QStringLiteral("1")},
               {"nFCI", fci}});
    icms90Simples(d);
    d.demaisImpostos();
    d.fechar();
}

// Takes the amount, the description and the fiscal note from the stored credit of the invoice, and
// writes them as one unit whose commercial and taxable prices are equal.
void DetalheAjuste::creditoICMS()
{
    const TCreditoIcmsNota credito
        = TNfSaidcCreditoICMSDao(g.conexao).RetornaCreditoNota(g.codEmpresa, g.numNF, g.serie);
    const double v = FArredonda(2, credito.ValorCreditoIcms);
    Det d(gerador);
    d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
               {"cEAN", vazioGtin},
               {"xProd", credito.Descricao},
               {"NCM", QStringLiteral("99")},
               {"CFOP", cfop},
               {"uCom", QStringLiteral("UN")},
               {"qCom", QStringLiteral("1")},
               {"vUnCom", n2(v)},
               {"vProd", n2(v)},
               {"cEANTrib", vazioGtin},
               {"uTrib", QStringLiteral("UN")},
               {"qTrib", QStringLiteral("1")},
               {"vUnTrib", n2(v)},
               {"indTot", QStringLiteral("1")},
               {"nFCI", fci}});
    g.totalProdutos += v;
    Grupo icms = icms90Simples(d);
    // Under CST 90 the credit appears as vICMS alone, with base and rate at zero. The CSOSN group
    // stays with just orig and CSOSN.
    if (!simples) {
        icms("modBC", QStringLiteral("3"));
        icms("vBC", QStringLiteral("0.00"));
        icms("pICMS", QStringLiteral("0.00"));
        icms("vICMS", credito.ValorCreditoIcms);
    }
    d.demaisImpostos();
    // infAdProd is a child of det that the layout places after imposto, so it has to follow
    // demaisImpostos(). The text is cut to the 500 characters the tag allows.
    G::PAdicionarTag(g.documento, d.det, QStringLiteral("infAdProd"), credito.ObservacaoFiscal.left(500), true, true);
    // The state keeps the credit as it was read, while totalProdutos received it rounded to cents.
    g.valorCreditoICMS = credito.ValorCreditoIcms;
    d.fechar();
}

// Collects the figures and the kind in a Complemento, checks the complemented invoice, and hands
// over to one of three writers. The check comes before any Det is built, so an error leaves the
// document untouched.
void DetalheAjuste::complemento(QString& Erro)
{
    Complemento c;
    c.k = G::FTipoAjusteOperacao(op).trimmed();
    const QString& k = c.k;
    c.kUmCinco = k == QLatin1String("1") || k == QLatin1String("5");
    c.ajuste6 = g.ressarcimentoICMSST;
    c.ajuste8 = op.GetNfajusteicmsst() == 8;
    c.estornoCredito = op.GetNfajusteicmsst() == 3;
    c.usoCredito = g.apropriacaoCredito;
    c.difal = op.GetNotacomplementodifal();
    c.fcp = op.GetNotaComplementoFCP();
    bool okNumero = false;
    // The conversion drops leading zeros: "000123" becomes "123". An empty or non-numeric number
    // fails it and leaves origem empty, which also skips the lookup below.
    const qlonglong numeroOrigem = g.numNFOrigCompl.toLongLong(&okNumero);
    c.origem = okNumero ? QString::number(numeroOrigem) : QString();
    if (!c.origem.isEmpty() && k != QLatin1String("4")) {
        // Searches with the number as stored, zeros included, and not with c.origem. The invoice
        // must have an item with this same CFOP; k "4" is exempt.
        if (!TNfsaidiDao(g.conexao).ExisteItemNota(g.codEmpresa, g.numNFOrigCompl, g.serieNFOrigem, cfop)) {
            Erro = QString::fromUtf8("Nota Fiscal Complementar ") + c.origem
                   + QString::fromUtf8(" não encontrada na base de dados.");
            return;
        }
    }
    // The product code is normally "CFOP" plus a CFOP, fixed for k "2", "3" and "4". In the last
    // branch it is the complemented invoice's number, for example "123", unless this is an FCP
    // complement or there is no such number.
    if (c.kUmCinco)
        c.cProd = QStringLiteral("CFOP") + cfop;
    else if (k == QLatin1String("2"))
        c.cProd = QStringLiteral("CFOP5949");
    else if (k == QLatin1String("3"))
        c.cProd = QStringLiteral("CFOP1604");
    else if (k == QLatin1String("4"))
        c.cProd = QStringLiteral("CFOP1949");
    else
        c.cProd = c.fcp || c.origem.isEmpty() ? QStringLiteral("CFOP") + cfop : c.origem;
    // Three kinds of document send "SEM GTIN" whatever the parameter says.
    c.cEAN = semGtin || c.ajuste6 || c.fcp || g.anulacaoFrete ? QStringLiteral("SEM GTIN") : QString();
    c.totalNF = valor("TOTALNF");
    c.totalIcm = valor("TOTALICM");
    c.baseIcm = valor("BASEICM");
    c.totalST = valor("TOTALICMSST");
    c.baseST = valor("BASESUBSTRIB");
    c.totalFcp = valor("TOTALFCP");
    c.totalFcpST = valor("TOTALFCPST");

    // The order matters: a freight annulment wins over everything else, and adjustment 8 has its
    // own layout only together with k "5".
    if (g.anulacaoFrete)
        anulacaoFrete(c);
    else if (c.ajuste8 && k == QLatin1String("5"))
        ajusteST8(c);
    else
        outrosAjustes(c);
}

// One unit at the invoice total. It writes its own IPI, PIS and COFINS instead of calling
// demaisImpostos(), because their CSTs are fixed here and depend on the regime.
void DetalheAjuste::anulacaoFrete(const Complemento& C)
{
    Det d(gerador);
    d.produto({{"cProd", C.cProd},
               {"cEAN", C.cEAN},
               {"xProd", QString::fromUtf8("Anulação de valor relativo a aquisição de serviço de transporte")},
               {"NCM", QStringLiteral("00000000")},
               {"CFOP", cfop},
               {"uCom", QStringLiteral("UN")},
               {"qCom", QStringLiteral("1")},
               {"vUnCom", n2(C.totalNF)},
               {"vProd", n2(C.totalNF)},
               {"cEANTrib", QStringLiteral("SEM GTIN")},
               {"uTrib", QStringLiteral("UN")},
               {"qTrib", QStringLiteral("1")},
               {"vUnTrib", n2(C.totalNF)},
               {"indTot", QStringLiteral("1")},
               {"nItemPed", QStringLiteral("0")},
               {"nFCI", fci}});
    d.abrirImposto();
    // The regime is that of the document's branch, not the simples flag, which looks at crt and
    // the logged branch. A branch that is not found is treated as outside Simples.
    const TFiliais* filial = g.filial(g.codEmpresa);
    if (filial && filial->GetRegimetributario().trimmed() == QLatin1String("S")) {
        Grupo icms = d.icms("ICMSSN900");
        icms("orig", QStringLiteral("0"));
        icms("CSOSN", QStringLiteral("900"));
        G::FGerarGrupoPIS(g.documento, d.imposto, 0, 0, 0, QStringLiteral("99"));
        G::FGerarGrupoCOFINS(g.documento, d.imposto, 0, 0, 0, QStringLiteral("99"));
    } else {
        Grupo icms = d.icms("ICMS90");
        icms("orig", QStringLiteral("0"));
        icms("CST", QStringLiteral("90"));
        icms("modBC", QStringLiteral("3"));
        icms("vBC", C.totalNF);
        // The rate comes from the first item, while base and value are the header's totals;
        // without items it is zero.
        icms("pICMS", itens.IsEmpty() ? 0.0 : TItemNFe{itens}.valor("ALIQICM"));
        icms("vICMS", C.totalIcm);
        Grupo ipi = novo(g.documento, d.imposto, "IPI");
        ipi("cEnq", QStringLiteral("999"));
        novo(g.documento, ipi.no, "IPINT")("CST", QStringLiteral("53"));
        G::FGerarGrupoPIS(g.documento, d.imposto, 0, 0, 0, QStringLiteral("08"));
        G::FGerarGrupoCOFINS(g.documento, d.imposto, 0, 0, 0, QStringLiteral("08"));
    }
    // Matches the vProd written above.
    g.totalProdutos += C.totalNF;
    d.fechar();
}

// Carries TOTALNF in vUnCom and vProd with zero quantities. Outside Simples, the ICMS group shows
// only the header's ICMS value, over a zero base and rate.
void DetalheAjuste::ajusteST8(const Complemento& C)
{
    Det d(gerador);
    d.produto({{"cProd", QStringLiteral("CFOP") + cfop},
               {"cEAN", C.cEAN},
               {"xProd", descricaoOperacao},
               {"NCM", QStringLiteral("00000000")},
               {"CFOP", cfop},
               {"uCom", QStringLiteral("0")},
               {"qCom", QStringLiteral("0")},
               {"vUnCom", n2(C.totalNF)},
               {"vProd", n2(C.totalNF)},
               {"cEANTrib", C.cEAN},
               {"uTrib", QStringLiteral("0")},
               {"qTrib", QStringLiteral("0")},
               {"vUnTrib", QStringLiteral("0")},
               {"indTot", QStringLiteral("1")}});
    Grupo icms = icms90Simples(d);
    if (!simples) {
        icms("modBC", QStringLiteral("3"));
        icms("vBC", QStringLiteral("0.00"));
        icms("pICMS", QStringLiteral("0.00"));
        icms("vICMS", C.totalIcm);
    }
    d.demaisImpostos();
    d.fechar();
}

// produtoOutros() must run first, since it creates the det and also sets the CST that
// demaisImpostos() needs. ICMSUFDest then goes at the end of imposto, and the FCP text after
// imposto, as the layout orders them.
void DetalheAjuste::outrosAjustes(const Complemento& C)
{
    QString cstPisCofins;
    Det d = produtoOutros(C, cstPisCofins);
    d.abrirImposto();
    if (simples)
        icmsSimplesOutros(C, d);
    else
        icmsOutros(C, d);
    d.demaisImpostos(cstPisCofins, cstPisCofins);
    if (C.difal)
        difalOutros(d);
    if (C.fcp)
        textoFcpOutros(C, d);
    d.fechar();
}

// The first matching kind decides the texts: a credit reversal wins over k, so with k "1" it does
// not get the PIS and COFINS CST "08". The returned Det is a copy of node pointers, so no XML is
// duplicated, and the caller still has to close it.
Det DetalheAjuste::produtoOutros(const Complemento& C, QString& CstPisCofins) const
{
    const QString& k = C.k;
    // The defaults hold unless a branch replaces them: an NCM of eight zeros, no CEST, and the
    // operation's own CFOP.
    QString xProd, ncm = QStringLiteral("00000000"), cest, cfopDet = cfop;
    CstPisCofins.clear();
    if (C.estornoCredito) {
        TVlrExtenso extenso;
        // The total is truncated, not rounded, before it is put into words: 10.999 is written as
        // 10.99.
        extenso.setValor(G::FTruncaDecimais(C.totalNF, 2));
        xProd = QStringLiteral("ESTORNO DE CREDITO {") + extenso.Texto() + QLatin1Char('}');
        ncm = QStringLiteral("00");
    } else if (k == QLatin1String("5")) {
        xProd = descricaoOperacao;
        ncm = QStringLiteral("00");
        // The CEST of zeros is sent only when there is an ST amount; otherwise it stays empty and
        // the tag is omitted.
        if (C.totalST > 0)
            cest = QStringLiteral("0000000");
    } else if (k == QLatin1String("1")) {
        xProd = descricaoOperacao;
        ncm = QStringLiteral("00");
        CstPisCofins = QStringLiteral("08");
    } else if (k == QLatin1String("2")) {
        xProd = QStringLiteral("ICMS ST de Transporte");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("5949");
    } else if (k == QLatin1String("3")) {
        xProd = QStringLiteral("Ativo permanente - ICMS a ser apropriado");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("1604");
    } else if (k == QLatin1String("4")) {
        xProd = QStringLiteral("Antecipacao do ICMS - Aquisicao/Recebimento de Arroz");
        ncm = QStringLiteral("00");
        cfopDet = QStringLiteral("1949");
    } else if (C.difal) {
        xProd = QStringLiteral("Complemento de valor de DIFAL");
    } else if (C.fcp) {
        xProd = QStringLiteral("Complemento de valor de FCP");
        if (C.totalFcpST > 0)
            cest = QStringLiteral("0000000");
    } else {
        xProd = descricaoOperacao;
        if (C.totalST > 0)
            cest = QStringLiteral("0000000");
    }
    // Requires k to be really empty. A k of "0" shares the description of the last branch above
    // but never gets the cBenef text.
    const bool outros = !C.estornoCredito && k.isEmpty() && !C.difal && !C.fcp;
    // finNFe "2" marks a complementary NF-e. The parameter is read only after the other two
    // conditions hold.
    const bool semCBenef = outros && g.finNFe == QLatin1String("2")
                           && parametros->RetornaParaDivEmp(g.codEmpresa, QStringLiteral("ENVIARSEMCBENEFCOMPLEMENTO"))
                                      ->GetCampoInteger()
                                  == 1;
    QString qCom = QStringLiteral("0"), vUnCom = QStringLiteral("0"), vProd = QStringLiteral("0");
    QString qTrib = QStringLiteral("0"), vUnTrib = QStringLiteral("0");
    // For k "1" and "5" vProd is the invoice total, but quantity and unit price are filled only
    // for ajuste6. A total of 150 gives 1, 150.00 and 150.00 with it, and 0, 0 and 150.00 without
    // it. Kinds outside "1", "4" and "5" keep zeros throughout.
    if (C.kUmCinco) {
        if (C.ajuste6) {
            qCom = QStringLiteral("1");
            vUnCom = n2(C.totalNF);
        }
        vProd = n2(C.totalNF);
    } else if (k == QLatin1String("4")) {
        qCom = QStringLiteral("1");
        vUnCom = vProd = n2(C.totalIcm);
        qTrib = QStringLiteral("1");
        vUnTrib = n2(C.totalIcm);
    }
    Det d(gerador);
    // prod is written in pieces because cBenef belongs between CEST and CFOP.
    d.produto({{"cProd", C.cProd}, {"cEAN", C.cEAN}, {"xProd", xProd}, {"NCM", ncm}, {"CEST", cest}});
    if (semCBenef)
        d.p()("cBenef", QStringLiteral("SEM CBENEF"));
    const bool unidade = C.ajuste6 || C.fcp;
    d.produto({{"CFOP", cfopDet},
               {"uCom", unidade ? QStringLiteral("UN") : QStringLiteral("0")},
               {"qCom", qCom},
               {"vUnCom", vUnCom},
               {"vProd", vProd},
               {"cEANTrib", C.cEAN},
               {"uTrib", QStringLiteral("0")},
               {"qTrib", qTrib},
               {"vUnTrib", vUnTrib}});
    // Added between two lists because the layout puts vFrete after vUnTrib and before indTot.
    G::PAdicionarTag(g.documento, d.prod, QStringLiteral("vFrete"), n2(valor("FRETE")));
    // indTot 1 makes vProd count in the invoice total. It is sent for k "1", "4" and "5", the
    // kinds that give vProd an amount above.
    d.produto(
        {{"indTot", C.kUmCinco || k == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("0")}, {"nFCI", fci}});
    return d;
}

double DetalheAjuste::mva(const Complemento& C) const
{
    const double perc = valor("PERCIVASUBSTRIBSAIDA");
    if (std::abs(perc) > 0.01)
        return perc;
    const double r = C.baseIcm == 0 ? 0.0 : C.baseST / C.baseIcm;
    // Above 1 the ratio is read as base plus margin: bases of 140 and 100 give 1.4 and so 40. A
    // smaller ratio is returned as a percentage, 50 over 100 giving 50. A zero ICMS base gives 0
    // instead of a division by zero.
    return r > 1.001 ? (r - 1) * 100 : r > 0.001 ? r * 100 : 0.0;
}

// Chooses the CSOSN, writes its group, and for some kinds sets the total of products. A customer
// flagged as ICMS contributor gets 900, another gets 500 if the complemented invoice has an item
// with CSOSN 500, and the rest get 400.
void DetalheAjuste::icmsSimplesOutros(const Complemento& C, Det& D)
{
    QString csosn = QStringLiteral("400");
    if (g.inteiro("CONTRIBUINTEICMS") == 1) {
        csosn = QStringLiteral("900");
    } else {
        if (TNfsaidiDao(g.conexao).ExisteItemCSOSN500(g.codEmpresa, g.numNFOrigCompl, g.serieNFOrigem))
            csosn = QStringLiteral("500");
    }
    // The layout has no group named after 400; that code travels in ICMSSN102. The others name
    // their own group, as in ICMSSN900.
    Grupo icms = D.icms(csosn == QLatin1String("400") ? "ICMSSN102" : ("ICMSSN" + csosn.toLatin1()).constData());
    icms("orig", QStringLiteral("0"));
    icms("CSOSN", csosn);
    // Only 900 carries amounts. The rates are worked back from the totals, so an ICMS of 18 on a
    // base of 100 gives 18, and a zero base gives a zero rate.
    if (csosn == QLatin1String("900")) {
        icms("modBC", QStringLiteral("0"));
        icms("vBC", C.baseIcm);
        icms("pICMS", C.baseIcm == 0 ? 0.0 : C.totalIcm / C.baseIcm * 100);
        icms("vICMS", C.totalIcm);
        icms("modBCST", QStringLiteral("4"));
        icms("pMVAST", mva(C));
        icms("vBCST", C.baseST);
        icms("pICMSST", C.baseST == 0 ? 0.0 : C.totalST / C.baseST * 100);
        icms("vICMSST", C.totalST);
        icms("pCredSN", QStringLiteral("0.00"));
        icms("vCredICMSSN", QStringLiteral("0.00"));
    }
    // Assigned, not added, because this form has a single det. Other kinds leave the total as it
    // was.
    if (C.kUmCinco || C.usoCredito)
        g.totalProdutos = C.totalNF;
    else if (C.k == QLatin1String("4"))
        g.totalProdutos = C.totalIcm;
}

// Picks the CST first, then fills the ICMS values by kind, and last adds the ST values. Along the
// way it sets the total of products for the kinds whose ICMS is sent as zero.
void DetalheAjuste::icmsOutros(const Complemento& C, Det& D)
{
    const QString& k = C.k;
    // k "1" to "4" always lead to CST 90, k "5" only if GetClienteEmpresaNFe() is 0. An ST value
    // or base, a credit reversal, a use of credit or ajuste6 forces 90 for any k.
    const bool comoNoventa = (!k.isEmpty() && k != QLatin1String("0") && k != QLatin1String("5"))
                             || (k == QLatin1String("5") && op.GetClienteEmpresaNFe() == 0) || C.totalST > 0
                             || C.baseST > 0 || C.estornoCredito || C.usoCredito || C.ajuste6;
    QString grupo;
    if (comoNoventa)
        grupo = QStringLiteral("90");
    else if (C.fcp)
        grupo = C.totalFcp > 0 ? QStringLiteral("00") : C.totalFcpST > 0 ? QStringLiteral("10") : QString();
    else
        grupo = op.GetNfajusteicmsst() == 2
                        && (cfop == QLatin1String("5603") || cfop == QLatin1String("6603")
                            || cfop == QLatin1String("1603"))
                    ? QStringLiteral("90")
                    : QStringLiteral("00");
    // Leaves before D.icms() creates an element, so no ICMS group is written and the total of
    // products does not change.
    if (grupo.isEmpty())
        return;
    // The same two digits form the group's name and its CST, so the two cannot disagree.
    Grupo icms = D.icms(("ICMS" + grupo.toLatin1()).constData());
    icms("orig", QStringLiteral("0"));
    icms("CST", grupo);
    icms("modBC", QStringLiteral("3"));
    // The header's rate is preferred; failing that it is worked back, 18 on a base of 100 giving
    // 18. Only the last branch below uses it.
    const double aliq = valor("ALIQICMS") > 0 ? valor("ALIQICMS") : C.baseIcm > 0 ? C.totalIcm / C.baseIcm * 100 : 0.0;
    // Tested before the FCP case, so a document of both kinds follows this branch and gets no FCP
    // tags.
    if (C.kUmCinco || C.usoCredito) {
        icms("vBC", QStringLiteral("0.00"));
        icms("pICMS", QStringLiteral("0.00"));
        icms("vICMS", QStringLiteral("0.00"));
        g.totalProdutos = C.totalNF;
    } else if (C.fcp) {
        icms("vBC", QStringLiteral("0.00"));
        icms("pICMS", QStringLiteral("0.00"));
        icms("vICMS", QStringLiteral("0.00"));
        g.totalProdutos = C.totalNF;
        // The document's own FCP takes precedence; the ST tags are written only when it is not
        // above zero.
        if (C.totalFcp > 0) {
            icms("pFCP", valor("ALIQFCPCOMPLEMENTO"));
            icms("vFCP", C.totalFcp);
        } else if (C.totalFcpST > 0) {
            icms("vBCFCP", QStringLiteral("0.00"));
            icms("pFCP", QStringLiteral("0.00"));
            icms("vFCP", QStringLiteral("0.00"));
            icms("modBCST", QStringLiteral("0"));
            icms("vBCST", QStringLiteral("0.00"));
            icms("pICMSST", QStringLiteral("0.00"));
            icms("vICMSST", QStringLiteral("0.00"));
            // A fixed base of 100, the same figure that textoFcpOutros() prints in the item's
            // text.
            icms("vBCFCPST", 100.0);
            icms("pFCPST", valor("ALIQFCPSTCOMPLEMENTO"));
            icms("vFCPST", C.totalFcpST);
        }
    } else if (k == QLatin1String("4")) {
        icms("vBC", QStringLiteral("0.00"));
        icms("pICMS", QStringLiteral("0.00"));
        icms("vICMS", QStringLiteral("0.00"));
        g.totalProdutos = C.totalIcm;
    } else {
        icms("vBC", C.baseIcm);
        icms("pICMS", aliq);
        icms("vICMS", C.totalIcm);
    }
    // Either amount has already forced CST 90 above, so these tags go into an ICMS90 group. A zero
    // ST base gives a zero rate instead of a division by zero.
    if (C.totalST > 0 || C.baseST > 0) {
        icms("modBCST", QStringLiteral("4"));
        icms("pMVAST", mva(C));
        icms("vBCST", C.baseST);
        icms("pICMSST", C.baseST == 0 ? 0.0 : C.totalST / C.baseST * 100, 0);
        icms("vICMSST", C.totalST);
    }
}

// Appends ICMSUFDest to an imposto that already holds the other taxes. The header stores only the
// resulting values, so the bases are worked back from them and the rates.
void DetalheAjuste::difalOutros(Det& D) const
{
    TImpostoBO* imposto = TImpostoBO::getInstancia(g.conexao, g.codEmpresa);
    const double ufDest = valor("TOTALICMSUFDEST"), ufRemet = valor("TOTALICMSUFREMET"),
                 fcpDest = valor("TOTALFCPUFDEST");
    const QString uf = g.campo("ESTADO");
    const double aliqDest = g.cabecalho.FieldByName(QStringLiteral("ALIQICMSUFDEST")).AsFloat();
    double pFcp = imposto->RetornaAliquotaUF(uf);
    // When the header has an FCP value but the state has no rate, 2 percent is assumed, so that a
    // base can still be calculated.
    if (fcpDest > 0 && pFcp == 0)
        pFcp = 2;
    const double pInter = imposto->RetornaAliquotaInterestadualRegioes(g.ufFilialLogada, uf);
    Grupo grupo = novo(g.documento, D.imposto, "ICMSUFDest");
    // Both shares are added and divided by the destination rate: 90 in all at 18 percent gives a
    // base of 500. The base is zero without shares, without a destination rate, or when the
    // interstate rate equals it.
    grupo("vBCUFDest", ufDest + ufRemet != 0 && pInter != aliqDest && aliqDest != 0
                           ? (ufDest + ufRemet) / (std::abs(aliqDest) / 100)
                           : 0.0);
    // The same reverse calculation for FCP: 10 at 2 percent gives 500.
    grupo("vBCFCPUFDest", fcpDest != 0 && pFcp != 0 ? fcpDest / (pFcp / 100) : 0.0);
    grupo("pFCPUFDest", pFcp);
    grupo("pICMSUFDest", aliqDest);
    grupo("pICMSInter", pInter);
    // The share depends on the emission date of the invoice, not on the current day.
    grupo("pICMSInterPart",
          PercentualPartilhaDIFAL(g.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date()));
    grupo("vFCPUFDest", fcpDest);
    grupo("vICMSUFDest", ufDest);
    grupo("vICMSUFRemet", ufRemet);
}

// Repeats in words the FCP figures of the ICMS group, from the same rate fields and with the same
// precedence of own FCP over ST. Without either amount the text passed on is empty.
void DetalheAjuste::textoFcpOutros(const Complemento& C, Det& D) const
{
    QString texto;
    if (C.totalFcp > 0)
        texto = QStringLiteral("Valor BC FCP: 100,00 Aliquota FCP: ")
                + formatarMascara(QStringLiteral("###,##0.00"), valor("ALIQFCPCOMPLEMENTO"))
                + QStringLiteral(" Valor FCP: ") + formatarMascara(QStringLiteral("###,##0.00"), C.totalFcp);
    else if (C.totalFcpST > 0)
        texto = QStringLiteral("Valor BC FCP ST: 100,00 Aliquota FCP ST: ")
                + formatarMascara(QStringLiteral("###,##0.00"), valor("ALIQFCPSTCOMPLEMENTO"))
                + QStringLiteral(" Valor FCP ST: ") + formatarMascara(QStringLiteral("###,##0.00"), C.totalFcpST);
    G::PAdicionarTag(g.documento, D.det, QStringLiteral("infAdProd"), texto.trimmed().left(500), true, true);
}

}  // namespace ajustesNFeDetalhe

// Every number other than 1, 2 and 3 runs the complement form. Only forms 1 and 4 can report an
// error; Erro is not cleared here, so the caller should pass it in empty to be able to test it
// afterwards.
void TGeradorNFe::PGravarDetalheAjuste(TSQLQuery& Itens, int Forma, QString& Erro)
{
    ajustesNFeDetalhe::DetalheAjuste ajuste(*this, Itens);
    switch (Forma) {
    case 1:
        ajuste.apuracaoST(Erro);
        break;
    case 2:
        ajuste.restituicaoST();
        break;
    case 3:
        ajuste.creditoICMS();
        break;
    default:
        ajuste.complemento(Erro);
    }
}
