/*
 * Lays out an invoice's DANFE as pages of boxes, texts, bar codes and images, then paints those
 * pages on a Qt paged device. Layout and painting are separate passes: FPaginas works in
 * millimetres and only fills element lists, which can then be dumped as text or scaled to device
 * units and drawn. On each sheet the block functions are stacked from the top, each taking a Y and
 * most returning the Y where the next one starts, so their order of calls is the order on paper.
 * The project name picks the orientation, the item columns and the number of instalment slots,
 * while the values come from the document's parameters by name.
 */
#include "nfe/danfe/desenho_danfe.h"

#include "core/texto/codigo_barras_128.h"

#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// Millimetres, taken off both sides of the page: the blocks get 200 mm of width in portrait (210 -
// 10) and 287 mm in landscape (297 - 10). It is also the Y where the first block of each sheet
// starts.
constexpr double kMargemDanfe = 5;

// The height of an item line: landscape pages are lower.
double alturaLinhaItemDanfe(bool Paisagem) { return Paisagem ? 3.0 : 3.4; }

// A column of the product block: heading, width, field and alignment.
struct TColunaDanfe {
    const char* Titulo;
    // In millimetres. The description column is entered with 0 and gets its real width at the end
    // of colunasDanfe.
    double Largura;
    // A pointer to the line's member, so that produtosDanfe can print any column with one loop
    // instead of a case per field.
    QString TLinhaDanfe::*Campo;
    // Qt alignment flags; 0 stands for left and vertically centred, which is resolved only when
    // the text is painted.
    int Alinhamento;
};

// Appends elements to one page in the order of the calls, which is also the painting order, so
// later elements lie over earlier ones. It holds references to the page and the parameters and
// owns neither, so both must outlive it.
class TPintorPaginaDanfe {
public:
    TPintorPaginaDanfe(TPaginaDanfe& Pagina, const TParametrosDanfe& P) : pagina_(Pagina), p_(P) {}

    void caixa(double X, double Y, double L, double A)
    {
        pagina_.Elementos << TElementoDanfe{TElementoDanfe::Caixa, QRectF(X, Y, L, A), {}, 0, false, 0, {}};
    }
    void texto(double X, double Y, double L, double A, const QString& T, double Pontos = 6, bool Negrito = false,
               int Alinhamento = 0)
    {
        // An empty value leaves no element behind, while campo still draws its box and heading, so
        // an unfilled field appears as an empty labelled box.
        if (T.isEmpty())
            return;
        pagina_.Elementos << TElementoDanfe{TElementoDanfe::Texto, QRectF(X, Y, L, A), T, Pontos, Negrito, Alinhamento,
                                            {}};
    }
    // A labelled field: the box, its small heading and the value.
    void campo(double X, double Y, double L, double A, const char* Rotulo, const QString& Valor,
               int Alinhamento = 0, double Pontos = 7)
    {
        caixa(X, Y, L, A);
        // The heading takes the top 2.2 mm and the value the rest: in the usual 7 mm field the
        // value has 7 - 2.4 = 4.6 mm of height.
        texto(X + 0.5, Y + 0.2, L - 1, 2.2, QString::fromUtf8(Rotulo), 4.5);
        texto(X + 0.5, Y + 2.2, L - 1, A - 2.4, Valor, Pontos, false, Alinhamento);
    }
    void campoP(double X, double Y, double L, double A, const char* Rotulo, const char* Parametro,
                int Alinhamento = 0, double Pontos = 7)
    {
        campo(X, Y, L, A, Rotulo, p_.value(QLatin1String(Parametro)), Alinhamento, Pontos);
    }
    // The module string travels in the element's Conteudo, one character per module; the painter
    // derives the width of a module from its length.
    void barras(double X, double Y, double L, double A, const QString& Modulos)
    {
        pagina_.Elementos << TElementoDanfe{TElementoDanfe::Barras, QRectF(X, Y, L, A), Modulos, 0, false, 0, {}};
    }
    void imagem(double X, double Y, double L, double A, const QByteArray& Bytes)
    {
        pagina_.Elementos << TElementoDanfe{TElementoDanfe::Imagem, QRectF(X, Y, L, A), {}, 0, false, 0, Bytes};
    }
    QString p(const char* Nome) const { return p_.value(QLatin1String(Nome)); }

private:
    TPaginaDanfe& pagina_;
    const TParametrosDanfe& p_;
};

// Right-aligned numbers, centred codes.
constexpr int kDireitaDanfe = Qt::AlignRight | Qt::AlignVCenter;
constexpr int kCentroDanfe = Qt::AlignHCenter | Qt::AlignVCenter;

QList<TColunaDanfe> colunasDanfe(const QString& Projeto, double Largura)
{
    // Only the heading of the first column depends on this suffix; the field printed under it is
    // cProd in both cases.
    const bool ref = Projeto.endsWith(QLatin1String("Ref"));
    const bool desconto = TProjetoDanfe::FComDesconto(Projeto);
    const bool totalDesc = Projeto.contains(QLatin1String("TotalDesc"));
    QList<TColunaDanfe> c;
    c << TColunaDanfe{ref ? "REFERÊNCIA" : "CÓDIGO PRODUTO", 17, &TLinhaDanfe::cProd, 0};
    c << TColunaDanfe{"DESCRIÇÃO DO PRODUTO / SERVIÇO", 0, &TLinhaDanfe::xProd, 0};
    c << TColunaDanfe{"NCM/SH", 11, &TLinhaDanfe::Ncm, kCentroDanfe};
    c << TColunaDanfe{"CST", 6, &TLinhaDanfe::cst, kCentroDanfe};
    c << TColunaDanfe{"CFOP", 6.5, &TLinhaDanfe::cfop, kCentroDanfe};
    c << TColunaDanfe{"UN", 6.5, &TLinhaDanfe::uCom, kCentroDanfe};
    c << TColunaDanfe{"QUANT.", 11, &TLinhaDanfe::qCom, kDireitaDanfe};
    c << TColunaDanfe{"VALOR UNIT.", 12, &TLinhaDanfe::vUnTrib, kDireitaDanfe};
    if (desconto)
        c << TColunaDanfe{"VALOR DESC.", 11, &TLinhaDanfe::vDescItem, kDireitaDanfe};
    c << TColunaDanfe{"VALOR TOTAL", 12.5, &TLinhaDanfe::vTotal, kDireitaDanfe};
    if (totalDesc)
        c << TColunaDanfe{"VALOR LÍQUIDO", 12.5, &TLinhaDanfe::vTotalLiqProd, kDireitaDanfe};
    c << TColunaDanfe{"B.CÁLC. ICMS", 12, &TLinhaDanfe::vbcIcms, kDireitaDanfe};
    c << TColunaDanfe{"VALOR ICMS", 11, &TLinhaDanfe::vIcms, kDireitaDanfe};
    // The tax substitution columns add 31 mm, which only the wider landscape page has to spare.
    if (TProjetoDanfe::FPaisagem(Projeto)) {
        c << TColunaDanfe{"B.CÁLC. ICMS ST", 12, &TLinhaDanfe::vBcIcmsST, kDireitaDanfe};
        c << TColunaDanfe{"VALOR ICMS ST", 11, &TLinhaDanfe::vIcmsST, kDireitaDanfe};
        c << TColunaDanfe{"MVA", 8, &TLinhaDanfe::Iva, kDireitaDanfe};
    }
    c << TColunaDanfe{"VALOR IPI", 10, &TLinhaDanfe::vIpi, kDireitaDanfe};
    c << TColunaDanfe{"ALÍQ. ICMS", 8, &TLinhaDanfe::AliqIcms, kDireitaDanfe};
    c << TColunaDanfe{"ALÍQ. IPI", 7, &TLinhaDanfe::AliqIpi, kDireitaDanfe};
    double fixas = 0;
    for (const TColunaDanfe& col : c)
        fixas += col.Largura;
    // Index 1 is the description, so a column inserted before it would receive the leftover width
    // instead. A new fixed column needs no change here, but it narrows the description by its own
    // width.
    c[1].Largura = Largura - fixas;
    return c;
}

// The preview before transmission: placeholders instead of number and key.
bool previaSemValorFiscal(const QString& Projeto) { return Projeto.contains(QLatin1String("SemVlrFiscal")); }

// The issuer's header with the key and protocol; returns its bottom.
double cabecalhoDanfe(TPintorPaginaDanfe& d, const TDocumentoDanfe& Doc, double Y, double Largura, int Folha,
                      int Folhas)
{
    const double x = kMargemDanfe;
    const double a = 30;
    // Three boxes side by side: 40% for the issuer, 16% for the DANFE title and the remaining 44%
    // for bar code and key. In portrait that is 80, 32 and 88 mm.
    const double le = Largura * 0.40;
    const double ld = Largura * 0.16;
    const double lc = Largura - le - ld;
    d.caixa(x, Y, le, a);
    if (!Doc.Logotipo.isEmpty())
        d.imagem(x + 1, Y + 1, 18, 18, Doc.Logotipo);
    d.texto(x + 1, Y + 1, le - 2, 6, d.p("Emitente"), 9, true, kCentroDanfe);
    d.texto(x + 1, Y + 8, le - 2, 21, d.p("EndEmitente"), 6.5, false, kCentroDanfe);

    const double xd = x + le;
    d.caixa(xd, Y, ld, a);
    d.texto(xd, Y + 1, ld, 5, QStringLiteral("DANFE"), 11, true, kCentroDanfe);
    d.texto(xd + 1, Y + 6, ld - 2, 6, QStringLiteral("Documento Auxiliar da Nota Fiscal Eletrônica"), 5.5, false,
            kCentroDanfe | Qt::TextWordWrap);
    d.texto(xd + 2, Y + 12.5, ld - 10, 3, QStringLiteral("0 - ENTRADA"), 5.5);
    d.texto(xd + 2, Y + 15.5, ld - 10, 3, QStringLiteral("1 - SAÍDA"), 5.5);
    // The small square to the right of the two legends holds the digit that chooses between them,
    // which is why the legends are cut to ld - 10.
    d.caixa(xd + ld - 7, Y + 12.5, 5, 5);
    d.texto(xd + ld - 7, Y + 12.5, 5, 5, d.p("TpNF"), 9, true, kCentroDanfe);
    d.texto(xd, Y + 19, ld, 3.5, QStringLiteral("Nº ") + d.p("NroNfe"), 8, true, kCentroDanfe);
    d.texto(xd, Y + 22.5, ld, 3.5, QStringLiteral("SÉRIE ") + d.p("SerieNfe"), 8, true, kCentroDanfe);
    d.texto(xd, Y + 26, ld, 3.5, QStringLiteral("FOLHA %1/%2").arg(Folha).arg(Folhas), 6.5, false, kCentroDanfe);

    const double xc = xd + ld;
    d.caixa(xc, Y, lc, 12);
    const QString codigo = d.p("CodBarra");
    // The preview's code is made of placeholder letters, and Code 128 set C encodes only digit
    // pairs, so the code is printed as plain text in the space of the bars.
    if (previaSemValorFiscal(Doc.Projeto.Projeto))
        d.texto(xc + 3, Y + 1, lc - 6, 10, codigo, 9, true, kCentroDanfe);
    else if (!codigo.isEmpty())
        d.barras(xc + 3, Y + 1, lc - 6, 10, codigoBarras128::ModulosC(codigo));
    d.campoP(xc, Y + 12, lc, 7, "CHAVE DE ACESSO", "ChaveAcesso", kCentroDanfe, 7.5);
    // The second bar code and the authenticity notice share the same 11 mm box: the notice is
    // printed only when there is no contingency code.
    const QString conting = d.p("CodBarraConting");
    if (!conting.isEmpty()) {
        d.caixa(xc, Y + 19, lc, 11);
        d.barras(xc + 3, Y + 20, lc - 6, 9, codigoBarras128::ModulosC(conting));
    } else {
        d.caixa(xc, Y + 19, lc, 11);
        d.texto(xc + 1, Y + 19.5, lc - 2, 10,
                QStringLiteral("Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal "
                               "ou no site da Sefaz Autorizadora"),
                6.5, false, kCentroDanfe | Qt::TextWordWrap);
    }
    Y += a;

    // The box beside the operation's nature changes its heading with the kind of issue: plain
    // contingency shows the NF-e data, while normal issue and contingency by DPEC show the
    // authorisation protocol. The value is read from ChaveConting in each case.
    const QString rotuloProtocolo = d.p("Contingencia") == QLatin1String("S") &&
                                            d.p("ContingenciaDPEC") != QLatin1String("S")
                                        ? QStringLiteral("DADOS DA NF-E")
                                        : QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO");
    d.campo(x, Y, le + ld, 7, "NATUREZA DA OPERAÇÃO", d.p("NatOp"));
    d.campo(xc, Y, lc, 7, rotuloProtocolo.toUtf8().constData(), d.p("ChaveConting"), kCentroDanfe);
    Y += 7;
    const double t = Largura / 3;
    d.campoP(x, Y, t, 7, "INSCRIÇÃO ESTADUAL", "IE");
    d.campoP(x + t, Y, t, 7, "INSC. ESTADUAL DO SUBST. TRIB.", "IEST");
    d.campoP(x + 2 * t, Y, t, 7, "CNPJ", "CNPJ");
    return Y + 7;
}

// Three rows of 7 mm under a 3 mm title, 24 mm in all. The fractions of a row add up to 1 and each
// X is the sum of the widths before it, so widening one field means moving its neighbours too. The
// transport block follows the same scheme.
double destinatarioDanfe(TPintorPaginaDanfe& d, double Y, double L)
{
    const double x = kMargemDanfe;
    d.texto(x, Y, L, 3, QStringLiteral("DESTINATÁRIO / REMETENTE"), 6, true);
    Y += 3;
    d.campoP(x, Y, L * 0.55, 7, "NOME / RAZÃO SOCIAL", "destxNome");
    d.campoP(x + L * 0.55, Y, L * 0.25, 7, "CNPJ / CPF", "destCNPJ", kCentroDanfe);
    d.campoP(x + L * 0.80, Y, L * 0.20, 7, "DATA DA EMISSÃO", "dEmi", kCentroDanfe);
    Y += 7;
    d.campoP(x, Y, L * 0.45, 7, "ENDEREÇO", "destEnder");
    d.campoP(x + L * 0.45, Y, L * 0.25, 7, "BAIRRO / DISTRITO", "destxBairro");
    d.campoP(x + L * 0.70, Y, L * 0.10, 7, "CEP", "destCep", kCentroDanfe);
    d.campoP(x + L * 0.80, Y, L * 0.20, 7, "DATA DA SAÍDA/ENTRADA", "dSaiEnt", kCentroDanfe);
    Y += 7;
    d.campoP(x, Y, L * 0.35, 7, "MUNICÍPIO", "destxMun");
    d.campoP(x + L * 0.35, Y, L * 0.20, 7, "FONE / FAX", "destFone");
    d.campoP(x + L * 0.55, Y, L * 0.05, 7, "UF", "destUF", kCentroDanfe);
    d.campoP(x + L * 0.60, Y, L * 0.20, 7, "INSCRIÇÃO ESTADUAL", "destIE");
    d.campoP(x + L * 0.80, Y, L * 0.20, 7, "HORA DA SAÍDA", "horaSaida", kCentroDanfe);
    return Y + 7;
}

// Draws the instalment boxes four to a row. Each slot gets a box even when its parameters are
// empty, so the block's height depends on Slots alone and not on how many instalments the sale
// has.
double faturaDanfe(TPintorPaginaDanfe& d, double Y, double L, int Slots)
{
    const double x = kMargemDanfe;
    d.texto(x, Y, L, 3, QStringLiteral("FATURA / DUPLICATAS"), 6, true);
    Y += 3;
    const int porLinha = 4;
    const double l = L / porLinha;
    for (int i = 0; i < Slots; ++i) {
        const double xs = x + (i % porLinha) * l;
        const double ys = Y + (i / porLinha) * 7;
        d.caixa(xs, ys, l, 7);
        // The parameter names are numbered from 0: the first box reads indPag0, Venc0 and Valor0.
        // The temporary byte array behind constData lives until the call ends, so the pointer is
        // valid for the lookup.
        d.texto(xs + 0.5, ys + 0.2, l - 1, 2.2, d.p(QStringLiteral("indPag%1").arg(i).toLatin1().constData()), 6);
        d.texto(xs + 0.5, ys + 2.4, l - 1, 2.2, d.p(QStringLiteral("Venc%1").arg(i).toLatin1().constData()), 6);
        d.texto(xs + 0.5, ys + 4.6, l - 1, 2.2, d.p(QStringLiteral("Valor%1").arg(i).toLatin1().constData()), 6,
                false, kDireitaDanfe);
    }
    // Rounds the rows up: 4 slots take one row (7 mm), 8 take two (14 mm) and 12 take three (21
    // mm).
    return Y + (Slots + porLinha - 1) / porLinha * 7;
}

double impostoDanfe(TPintorPaginaDanfe& d, double Y, double L)
{
    const double x = kMargemDanfe;
    d.texto(x, Y, L, 3, QStringLiteral("CÁLCULO DO IMPOSTO"), 6, true);
    Y += 3;
    const std::pair<const char*, const char*> linha1[] = {{"BASE DE CÁLC. DO ICMS", "vBC"},
                                                          {"VALOR DO ICMS", "VICMS"},
                                                          {"BASE DE CÁLC. ICMS S.T.", "VBCST"},
                                                          {"VALOR DO ICMS SUBST.", "VST"},
                                                          {"VALOR DO PIS", "vPis"},
                                                          {"VALOR TOTAL PRODUTOS", "VProd"}};
    const std::pair<const char*, const char*> linha2[] = {{"VALOR DO FRETE", "VFrete"},
                                                          {"VALOR DO SEGURO", "VSeg"},
                                                          {"DESCONTO", "VDesc"},
                                                          {"OUTRAS DESPESAS", "VOutro"},
                                                          {"VALOR TOTAL IPI", "VIPI"},
                                                          {"VALOR DA COFINS", "vCofins"},
                                                          {"VALOR TOTAL DA NOTA", "VNF"}};
    // The rows have six and seven fields, so the width is worked out again for the second one. The
    // loop limits and these divisors must change together with the arrays above.
    double l = L / 6;
    for (int i = 0; i < 6; ++i)
        d.campoP(x + i * l, Y, l, 7, linha1[i].first, linha1[i].second, kDireitaDanfe);
    Y += 7;
    l = L / 7;
    for (int i = 0; i < 7; ++i)
        d.campoP(x + i * l, Y, l, 7, linha2[i].first, linha2[i].second, kDireitaDanfe);
    return Y + 7;
}

double transporteDanfe(TPintorPaginaDanfe& d, double Y, double L)
{
    const double x = kMargemDanfe;
    d.texto(x, Y, L, 3, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), 6, true);
    Y += 3;
    d.campoP(x, Y, L * 0.30, 7, "NOME / RAZÃO SOCIAL", "transpXNome");
    d.campoP(x + L * 0.30, Y, L * 0.15, 7, "FRETE POR CONTA", "modFrete");
    d.campoP(x + L * 0.45, Y, L * 0.10, 7, "CÓDIGO ANTT", "veicRNTC");
    d.campoP(x + L * 0.55, Y, L * 0.12, 7, "PLACA DO VEÍCULO", "veicPlaca");
    d.campoP(x + L * 0.67, Y, L * 0.05, 7, "UF", "veicUF", kCentroDanfe);
    d.campoP(x + L * 0.72, Y, L * 0.28, 7, "CNPJ / CPF", "transpCNPJ");
    Y += 7;
    d.campoP(x, Y, L * 0.45, 7, "ENDEREÇO", "transpXEnder");
    d.campoP(x + L * 0.45, Y, L * 0.22, 7, "MUNICÍPIO", "transpXMnun");
    d.campoP(x + L * 0.67, Y, L * 0.05, 7, "UF", "transpUF", kCentroDanfe);
    d.campoP(x + L * 0.72, Y, L * 0.28, 7, "INSCRIÇÃO ESTADUAL", "transpIE");
    Y += 7;
    const std::pair<const char*, const char*> vol[] = {{"QUANTIDADE", "qvol"},   {"ESPÉCIE", "especie"},
                                                       {"MARCA", "marca"},       {"NUMERAÇÃO", "nvol"},
                                                       {"PESO BRUTO", "pesob"}, {"PESO LÍQUIDO", "pesol"}};
    const double l = L / 6;
    // The last two entries, the gross and net weights, are numbers and go to the right; reordering
    // the array would move that alignment to other fields.
    for (int i = 0; i < 6; ++i)
        d.campoP(x + i * l, Y, l, 7, vol[i].first, vol[i].second, i >= 4 ? kDireitaDanfe : 0);
    return Y + 7;
}

// Draws the block column by column: one tall box per column, with the texts of the rows inside it
// and no lines between rows. Quantas sets the height whether or not there are that many lines
// left, so 20 portrait rows take 5 + 20 x 3.4 = 73 mm plus the 3 mm title.
double produtosDanfe(TPintorPaginaDanfe& d, const QList<TColunaDanfe>& Colunas, const QList<TLinhaDanfe>& Linhas,
                     qsizetype Inicio, qsizetype Quantas, double Y, double L, bool Paisagem)
{
    const double kLinhaItemDanfe = alturaLinhaItemDanfe(Paisagem);
    const double x0 = kMargemDanfe;
    d.texto(x0, Y, L, 3, QStringLiteral("DADOS DO PRODUTO / SERVIÇO"), 6, true);
    Y += 3;
    const double altura = 5 + Quantas * kLinhaItemDanfe;
    double x = x0;
    for (const TColunaDanfe& c : Colunas) {
        d.caixa(x, Y, c.Largura, altura);
        d.texto(x + 0.3, Y + 0.3, c.Largura - 0.6, 4.4, QString::fromUtf8(c.Titulo), 4.5, false,
                kCentroDanfe | Qt::TextWordWrap);
        double y = Y + 5;
        // Stops at the end of the list as well as at Quantas, since the last sheet usually has
        // fewer lines than rows; the rest of the box stays blank.
        for (qsizetype i = Inicio; i < Inicio + Quantas && i < Linhas.size(); ++i, y += kLinhaItemDanfe)
            d.texto(x + 0.4, y, c.Largura - 0.8, kLinhaItemDanfe, Linhas[i].*(c.Campo), 5.5, false, c.Alinhamento);
        x += c.Largura;
    }
    return Y + altura;
}

double rodapeDanfe(TPintorPaginaDanfe& d, double Y, double L, bool Paisagem)
{
    const double x = kMargemDanfe;
    const double altura = Paisagem ? 12 : 24;
    // The service tax block is printed only when there is a service total or a municipal
    // registration. It pushes the additional data down by 10 mm, so the rows of the first page
    // have to leave room for it.
    if (!d.p("issqntotserv").isEmpty() || !d.p("issqnIM").isEmpty()) {
        d.texto(x, Y, L, 3, QStringLiteral("CÁLCULO DO ISSQN"), 6, true);
        Y += 3;
        d.campoP(x, Y, L / 4, 7, "INSCRIÇÃO MUNICIPAL", "issqnIM");
        d.campoP(x + L / 4, Y, L / 4, 7, "VALOR TOTAL DOS SERVIÇOS", "issqntotserv", kDireitaDanfe);
        d.campoP(x + L / 2, Y, L / 4, 7, "BASE DE CÁLCULO DO ISSQN", "issqnvbc", kDireitaDanfe);
        d.campoP(x + 3 * L / 4, Y, L / 4, 7, "VALOR DO ISSQN", "issqnvissqn", kDireitaDanfe);
        Y += 7;
    }
    d.texto(x, Y, L, 3, QStringLiteral("DADOS ADICIONAIS"), 6, true);
    Y += 3;
    // The complementary and tax authority texts share one box. They are joined with a carriage
    // return only when both have content, so that no blank first line appears, and then each
    // carriage return becomes a line feed.
    QString informacoes = d.p("infAdic");
    if (!d.p("infAdFisco").isEmpty())
        informacoes += (informacoes.isEmpty() ? QString() : QStringLiteral("\r")) + d.p("infAdFisco");
    informacoes.replace(u'\r', u'\n');
    d.caixa(x, Y, L * 0.65, altura);
    d.texto(x + 0.5, Y + 0.2, L * 0.65 - 1, 2.2, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 4.5);
    d.texto(x + 0.5, Y + 2.5, L * 0.65 - 1, altura - 3, informacoes, 6, false,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    d.caixa(x + L * 0.65, Y, L * 0.35, altura);
    d.texto(x + L * 0.65 + 0.5, Y + 0.2, L * 0.35 - 1, 2.2, QStringLiteral("RESERVADO AO FISCO"), 4.5);
    return Y + altura;
}

// The marks printed across a page: no fiscal value, cancelled, contingency,
// one under the other about the middle of the page. AbaixoDe is where the
// item headings end: the marks start below it, so that they never cover the
// headings (on the first page the headings come past the middle).
void marcasDanfe(TPintorPaginaDanfe& d, double L, double A, const QString& Projeto, double AbaixoDe)
{
    // The first mark starts at meio - 10, at least 1 mm below the headings. On a portrait first
    // page with 4 slots the headings end at 150 mm, so meio is 161 instead of 148.5 and the mark
    // starts at 151. On later sheets the headings end at 57 mm and the middle of the page wins.
    const double meio = qMax(A / 2, AbaixoDe + 11);
    if (previaSemValorFiscal(Projeto)) {
        d.texto(kMargemDanfe, meio - 10, L, 10, QStringLiteral("SEM VALOR FISCAL"), 28, true, kCentroDanfe);
        // The preview carries this mark alone; the cancellation and contingency parameters are not
        // looked at.
        return;
    }
    if (d.p("SemValorFiscal") == QLatin1String("2"))
        d.texto(kMargemDanfe, meio - 10, L, 10, QStringLiteral("SEM VALOR FISCAL"), 28, true, kCentroDanfe);
    // The three bands do not overlap (10 mm above meio, 10 mm below it, then 6 mm), so a cancelled
    // document issued in contingency can show its marks together. EPEC is tested before plain
    // contingency because only one of the two texts fits the last band.
    if (d.p("Canc") == QLatin1String("S"))
        d.texto(kMargemDanfe, meio, L, 10, QStringLiteral("NF-e CANCELADA"), 28, true, kCentroDanfe);
    if (d.p("ContingenciaDPEC") == QLatin1String("S"))
        d.texto(kMargemDanfe, meio + 10, L, 6, QStringLiteral("DANFE impresso em contingência - EPEC"), 12, true,
                kCentroDanfe);
    else if (d.p("Contingencia") == QLatin1String("S"))
        d.texto(kMargemDanfe, meio + 10, L, 6,
                QStringLiteral("DANFE em contingência - impresso em decorrência de problemas técnicos"), 12, true,
                kCentroDanfe);
}

// The receipt stub, drawn at the top of the first sheet. The date and signature fields are left
// empty on purpose for handwriting, and the returned Y includes a 2 mm gap before the header.
double canhotoDanfe(TPintorPaginaDanfe& d, double Y, double L, bool Paisagem)
{
    const double x = kMargemDanfe;
    // Landscape: the two lines of the stub's text over a lower row of fields.
    const double a = Paisagem ? 11 : 16;
    const double t = Paisagem ? 5 : 7.5;
    d.caixa(x, Y, L * 0.82, a);
    QString texto = d.p("TextoRecebemos");
    // Only landscape takes the second piece of the text, on a line of its own; in portrait the
    // first piece wraps inside the box.
    if (Paisagem && !d.p("TextoRecebemos2").isEmpty())
        texto += u'\n' + d.p("TextoRecebemos2").trimmed();
    d.texto(x + 0.5, Y + 0.5, L * 0.82 - 1, t - 0.5, texto, 6, false, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    d.campo(x, Y + t, L * 0.2, a - t, "DATA DE RECEBIMENTO", {});
    d.campo(x + L * 0.2, Y + t, L * 0.62, a - t, "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", {});
    d.caixa(x + L * 0.82, Y, L * 0.18, a);
    d.texto(x + L * 0.82, Y + 0.5, L * 0.18, a / 3, QStringLiteral("NF-e"), Paisagem ? 9 : 11, true, kCentroDanfe);
    d.texto(x + L * 0.82, Y + a / 3, L * 0.18, a / 3, QStringLiteral("Nº ") + d.p("NroNfeRec"), 8, true,
            kCentroDanfe);
    d.texto(x + L * 0.82, Y + 2 * a / 3, L * 0.18, a / 3, QStringLiteral("SÉRIE ") + d.p("SerieNfeRec"), 8, true,
            kCentroDanfe);
    return Y + a + 2;
}

// The number of instalment boxes for a layout. The tests run in order, so a name with Reduzido2
// gets 8 even if it is also a preview. Every extra row of four takes 7 mm from the first page.
int slotsDanfe(const QString& Projeto)
{
    if (Projeto.contains(QLatin1String("Reduzido2")))
        return 8;
    if (Projeto.contains(QLatin1String("Reduzido3")) || previaSemValorFiscal(Projeto))
        return 12;
    return 4;
}

}  // namespace

// Computes the number of sheets first, because each header prints it, then builds them one by one.
// The first sheet also carries the stub, customer, instalments, taxes, transport and footer, hence
// its own row count; later sheets have just the header and the items.
QList<TPaginaDanfe> TDesenhoDanfe::FPaginas(const TDocumentoDanfe& Documento)
{
    const QString& projeto = Documento.Projeto.Projeto;
    const bool paisagem = TProjetoDanfe::FPaisagem(projeto);
    const double larguraPagina = paisagem ? 297 : 210;
    const double alturaPagina = paisagem ? 210 : 297;
    const double l = larguraPagina - 2 * kMargemDanfe;
    const QList<TColunaDanfe> colunas = colunasDanfe(projeto, l);
    const qsizetype primeira = Documento.Projeto.LinhasPrimeiraPagina;
    // At least 1, since this is the divisor of the sheet count below.
    const qsizetype demais = qMax(1, Documento.Projeto.LinhasDemaisPaginas);
    const qsizetype resto = qMax<qsizetype>(0, Documento.Linhas.size() - primeira);
    // Rounds the remaining lines up to whole sheets. With 18 rows on the first page and 31 on the
    // others, 50 lines leave 32, and (32 + 30) / 31 = 2 more sheets make 3 in all. A document
    // without lines still gets one sheet.
    const int folhas = int(1 + (resto + demais - 1) / demais);

    QList<TPaginaDanfe> paginas;
    qsizetype inicio = 0;
    for (int folha = 1; folha <= folhas; ++folha) {
        TPaginaDanfe pagina;
        pagina.LarguraMm = larguraPagina;
        pagina.AlturaMm = alturaPagina;
        TPintorPaginaDanfe d(pagina, Documento.Parametros);
        double y = kMargemDanfe;
        if (folha == 1)
            y = canhotoDanfe(d, y, l, paisagem);
        y = cabecalhoDanfe(d, Documento, y, l, folha, folhas);
        const qsizetype quantas = folha == 1 ? primeira : demais;
        if (folha == 1) {
            y = destinatarioDanfe(d, y, l);
            y = faturaDanfe(d, y, l, slotsDanfe(projeto));
            y = impostoDanfe(d, y, l);
            y = transporteDanfe(d, y, l);
        }
        // The block's title (3 mm) and the column headings (5 mm).
        const double fimCabecalhoItens = y + 3 + 5;
        y = produtosDanfe(d, colunas, Documento.Linhas, inicio, quantas, y, l, paisagem);
        if (folha == 1)
            rodapeDanfe(d, y, l, paisagem);
        // Added after the other blocks so that the marks are painted over the items.
        marcasDanfe(d, l, alturaPagina, projeto, fimCabecalhoItens);
        // Advances by the rows of the sheet and not by the lines printed; past the end of the list
        // produtosDanfe just draws empty columns.
        inicio += quantas;
        paginas << pagina;
    }
    return paginas;
}

QString descricaoPaginasDanfe(const QList<TPaginaDanfe>& Paginas)
{
    QString s;
    auto mm = [](double v) { return QString::number(v, 'f', 1); };
    for (qsizetype i = 0; i < Paginas.size(); ++i) {
        const TPaginaDanfe& p = Paginas[i];
        s += QStringLiteral("pagina %1 %2x%3\n").arg(i + 1).arg(mm(p.LarguraMm), mm(p.AlturaMm));
        for (const TElementoDanfe& e : p.Elementos) {
            const QString r = mm(e.Retangulo.x()) + u',' + mm(e.Retangulo.y()) + u' ' + mm(e.Retangulo.width()) + u'x' +
                              mm(e.Retangulo.height());
            switch (e.tipo) {
            case TElementoDanfe::Caixa:
                s += QStringLiteral("caixa ") + r + u'\n';
                break;
            case TElementoDanfe::Texto:
                // Line breaks in the content are written as visible escapes, otherwise one element
                // would spread over several lines of the dump.
                s += QStringLiteral("texto ") + r + u' ' + QString::number(e.Pontos) + (e.Negrito ? QStringLiteral("b ") : QStringLiteral(" ")) +
                     QString(e.Conteudo).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")) +
                     u'\n';
                break;
            case TElementoDanfe::Barras:
                s += QStringLiteral("barras ") + r + QStringLiteral(" modulos ") + QString::number(e.Conteudo.size()) +
                     u'\n';
                break;
            case TElementoDanfe::Imagem:
                s += QStringLiteral("imagem ") + r + u'\n';
                break;
            }
        }
    }
    return s;
}

// Paints the pages and returns how many were completed, so a caller detects a failure by comparing
// the result with the size of the list. It gives 0 for an empty list or when the painter can't
// start on the device.
int desenharPaginasDanfe(QPagedPaintDevice& Dispositivo, const QList<TPaginaDanfe>& Paginas)
{
    QPainter pintor;
    bool iniciado = false;
    int desenhadas = 0;
    for (const TPaginaDanfe& pagina : Paginas) {
        const bool paisagem = pagina.LarguraMm > pagina.AlturaMm;
        // Qt applies a page layout to the page that comes next, so it has to be set before begin
        // for the first page and before newPage for the others. The margins are zero because the
        // elements' coordinates already include theirs.
        Dispositivo.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                              paisagem ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
        if (!iniciado) {
            if (!pintor.begin(&Dispositivo))
                return 0;
            iniciado = true;
        } else if (!Dispositivo.newPage()) {
            // The painter is closed by its destructor here, and the count covers the pages
            // finished before the failure.
            return desenhadas;
        }
        // Device units per millimetre: at 300 dpi this is 300 / 25.4 = 11.81, so a 7 mm field is
        // about 83 units high. Font sizes stay in points and are scaled by Qt itself.
        const double ppm = Dispositivo.logicalDpiX() / 25.4;
        auto px = [ppm](const QRectF& r) { return QRectF(r.x() * ppm, r.y() * ppm, r.width() * ppm, r.height() * ppm); };
        for (const TElementoDanfe& e : pagina.Elementos) {
            const QRectF r = px(e.Retangulo);
            switch (e.tipo) {
            case TElementoDanfe::Caixa:
                pintor.setPen(QPen(Qt::black, 0.2 * ppm));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(r);
                break;
            case TElementoDanfe::Texto: {
                QFont fonte(QStringLiteral("Arial"));
                fonte.setPointSizeF(e.Pontos);
                fonte.setBold(e.Negrito);
                pintor.setFont(fonte);
                pintor.setPen(Qt::black);
                // The layout's texts break lines with a carriage return.
                pintor.drawText(r, e.Alinhamento ? e.Alinhamento : int(Qt::AlignLeft | Qt::AlignVCenter),
                                QString(e.Conteudo).replace(u'\r', u'\n'));
                break;
            }
            case TElementoDanfe::Barras: {
                // The bars are stretched to fill the rectangle: 164 modules over 82 mm would make
                // each one 0.5 mm wide.
                const double modulo = r.width() / e.Conteudo.size();
                // Without this the pen left by an earlier box would outline each bar, thickening
                // it and narrowing the gaps a scanner has to read.
                pintor.setPen(Qt::NoPen);
                pintor.setBrush(Qt::black);
                for (const codigoBarras128::TBarra& b : codigoBarras128::Barras(e.Conteudo))
                    pintor.drawRect(QRectF(r.x() + b.Inicio * modulo, r.y(), b.Largura * modulo, r.height()));
                break;
            }
            case TElementoDanfe::Imagem: {
                const QImage imagem = QImage::fromData(e.Bytes);
                // Bytes that Qt can't decode as an image leave the space blank and the page still
                // counts as drawn. A valid image is stretched to the rectangle, so a logo that
                // isn't square loses its proportions.
                if (!imagem.isNull())
                    pintor.drawImage(r, imagem);
                break;
            }
            }
        }
        ++desenhadas;
    }
    if (iniciado)
        pintor.end();
    return desenhadas;
}

// Writes the pages to a PDF file. It returns true only when there is at least one page and all of
// them were drawn, so a file cut short by a failed page is reported as false.
bool gerarPdfDanfe(const QList<TPaginaDanfe>& Paginas, const QString& Arquivo, const QString& Titulo)
{
    QPdfWriter escritor(Arquivo);
    // Has to be set before painting starts, since the painting takes its millimetre scale from the
    // device's resolution.
    escritor.setResolution(300);
    escritor.setTitle(Titulo);
    escritor.setCreator(QStringLiteral("Movanta"));
    return !Paginas.isEmpty() && desenharPaginasDanfe(escritor, Paginas) == Paginas.size();
}
