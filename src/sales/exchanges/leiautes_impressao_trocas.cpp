/*
 * Lays out the exchange receipt and the listing as pages of positioned elements in millimetres,
 * which can then be drawn on a paged device or turned into plain text. Comprovante and Listagem
 * fill their pages through TFolhaLeiaute, which stacks bands downwards: elements are placed
 * relative to the open band, and fecha closes it and sets the top of the next. The growth of a
 * text is estimated from its character count and not measured with a font, so the layout is the
 * same for every device. Desenhar and Texto read the finished pages and leave them unchanged.
 */
#include "sales/exchanges/leiautes_impressao_trocas.h"

#include "core/texto/formato_br.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <memory>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace impressaoTrocas {

namespace {

const QString leiauteNarrow = u"Arial Narrow"_s;
const QString leiauteRounded = u"Arial Rounded MT Bold"_s;
const QString leiauteArial = u"Arial"_s;
// Font sizes are in pixels of 1/96 inch while positions are in millimetres: 12 pixels are 12 *
// 25.4 / 96 = 3.175 mm.
constexpr double leiauteMmPorPixel = 25.4 / 96.0;
// These are the values of Qt::AlignLeft, Qt::AlignRight and Qt::AlignHCenter, because Desenhar
// hands them to drawText unchanged.
constexpr int leiauteEsquerda = 0x0001;
constexpr int leiauteDireita = 0x0002;
constexpr int leiauteCentro = 0x0004;

// The height a text takes in its box: lines of an average character half
// as wide as the font is high, each 1.2 times the font's height.
double leiauteAltura(const QString& Texto, double Largura, int Pixels)
{
    const double alturaLinha = Pixels * leiauteMmPorPixel * 1.2;
    // At 12 pixels a character counts as 1.5875 mm, so a 63 mm box takes floor(39.68) = 39 of them
    // per line. The lower limit of 1 keeps a box narrower than one character from causing a
    // division by zero below.
    const double porLinha = std::max(1.0, std::floor(Largura / (Pixels * leiauteMmPorPixel * 0.5)));
    // In that box 40 characters make ceil(40 / 39) = 2 lines, 7.62 mm high. An empty text would
    // give 0 lines and is raised to one, so its box keeps a height.
    const double linhas = std::max(1.0, std::ceil(Texto.size() / porLinha));
    return linhas * alturaLinha;
}

// The page being filled, band after band, from the top of the printable
// area; Origem is that area's corner on the page.
class TFolhaLeiaute {
public:
    // Keeps a reference to the page's list, not a copy, so that list must not move in memory while
    // this object is in use.
    TFolhaLeiaute(QList<TElemento>& Pagina, QPointF Origem) : pagina_(Pagina), origem_(Origem) {}

    // A text at (x, y) of the band; with Cresce the box grows with the text
    // and what follows in the band moves down by as much.
    double texto(double X, double Y, double Largura, const QString& Valor, const QString& Familia, int Pixels,
                 bool Negrito = false, int Alinhamento = leiauteEsquerda, bool Cresce = false)
    {
        // The height of a single line. Growth is what the estimate exceeds it by, so a growing
        // text that fits on one line pushes nothing down.
        const double nominal = Pixels * leiauteMmPorPixel * 1.2;
        const double altura = Cresce ? std::max(nominal, leiauteAltura(Valor, Largura, Pixels)) : nominal;
        TElemento e;
        e.Tipo = TElemento::Texto;
        // desloc_ holds the growth of the texts placed earlier in this band. The order of calls
        // therefore matters: a text that may grow has to be placed before those it should push
        // down.
        e.Area = QRectF(origem_.x() + X, origem_.y() + topo_ + desloc_ + Y, Largura, altura);
        e.Valor = Valor;
        e.Familia = Familia;
        e.Pixels = Pixels;
        e.Negrito = Negrito;
        e.Alinhamento = Alinhamento;
        e.Quebra = Cresce;
        pagina_ << e;
        const double extra = altura - nominal;
        desloc_ += extra;
        // The growth is handed back so that a caller can cancel it for boxes that belong beside
        // this text and not below it, as Listagem does with its columns.
        return extra;
    }
    void linha(double X, double Y, double Largura, bool Pontilhada = false)
    {
        TElemento e;
        e.Tipo = Pontilhada ? TElemento::Pontilhada : TElemento::Linha;
        e.Area = QRectF(origem_.x() + X, origem_.y() + topo_ + desloc_ + Y, Largura, 0);
        pagina_ << e;
    }
    // The band ends: the next one starts below it (and what grew in it).
    void fecha(double Altura)
    {
        // Altura is the band's height with nothing grown: a band of 11.5 mm in which a text grew
        // by 4.13 mm moves the top by 15.63 mm.
        topo_ += Altura + desloc_;
        // Growth belongs to one band; if it were kept, the next band would be pushed down by it a
        // second time.
        desloc_ = 0;
    }
    double topo() const { return topo_; }

private:
    QList<TElemento>& pagina_;
    QPointF origem_;
    double topo_ = 0;
    double desloc_ = 0;
};

QString leiauteDuas(double Valor) { return formatoBR::numero(Valor, 2); }

}  // namespace

TPaginas Comprovante(const TComprovante& c, const QList<TLinha>& Linhas, const QList<TDocAbatimento>& Documentos)
{
    TPaginas paginas;
    // The receipt's one page is appended before the reference to it is taken, since a later append
    // could move the lists and leave the reference in f dangling.
    paginas.Paginas.append(QList<TElemento>());
    QList<TElemento>& pagina = paginas.Paginas.last();
    TFolhaLeiaute f(pagina, QPointF(0, 0));
    constexpr double largura = 70;

    // The positions are those of a header in which nothing grows. When the branch's name needs a
    // second line, the CNPJ, the address, the title and the rest of this band move down together.
    f.texto(3.8, 0.0, 63, c.Filial, leiauteNarrow, 12, true, leiauteEsquerda, true);
    f.texto(3.8, 4.5, 63, u"CNPJ: "_s + c.Filialcnpj, leiauteNarrow, 12);
    f.texto(3.8, 9.1, 63, c.Endfilial, leiauteNarrow, 12, false, leiauteEsquerda, true);
    f.linha(0, 15.6, largura);
    f.texto(0, 16.3, largura, u"DOCUMENTO DE TROCA"_s, leiauteRounded, 13, true, leiauteCentro);
    f.linha(0, 21.2, largura);
    f.texto(4.0, 22.2, 62, u"CÓDIGO DA TROCA: "_s + c.Idtroca, leiauteNarrow, 11);
    f.texto(4.0, 27.2, 62, u"DATA: "_s + formatoBR::data(c.Datatroca), leiauteNarrow, 11);
    f.texto(4.0, 31.9, 62, u"CLIENTE: "_s + c.Cliente, leiauteNarrow, 11, false, leiauteEsquerda, true);
    // The room for this notice is kept on a first print too, so the title of the items stays at
    // 41.3 mm and the band's height is the same in both cases.
    if (c.Reimpressao)
        f.texto(0, 36.5, largura, u"***REIMPRESSÃO***"_s, leiauteRounded, 13, true, leiauteCentro);
    f.texto(0, 41.3, largura, u"ITENS TROCADOS"_s, leiauteRounded, 13, true, leiauteCentro);
    f.fecha(46.3);

    for (const TLinha& l : Linhas) {
        QString descricao = l.Codprod + u"  "_s + l.Descricao + u"  "_s;
        // Grade code "0000" is shown without its description; trimmed() below then drops the two
        // spaces that were added to separate it.
        if (l.Codgrade != u"0000"_s)
            descricao += l.DescGrade;
        f.texto(4.1, 1.0, 62, descricao.trimmed(), leiauteNarrow, 12, false, leiauteEsquerda, true);
        f.texto(4.1, 6.0, 10, u"Qtde.: "_s, leiauteNarrow, 12);
        f.texto(14.5, 6.0, 26, l.Qtdetroca, leiauteNarrow, 12);
        f.texto(41.8, 6.0, 24, l.Unidade, leiauteNarrow, 12);
        // The row of the origin document needs 5 mm more, hence 13 mm for a line without one and
        // 18 mm for a line with one.
        if (l.Documentoorig.isEmpty()) {
            f.fecha(13.0);
        } else {
            f.texto(4.1, 10.0, 62, u"Doc. Origem: "_s + l.Documentoorig + u"  "_s + u"Tipo: "_s + l.Tipodoctoorig,
                    leiauteNarrow, 12);
            f.fecha(18.0);
        }
    }

    // The credit answer is stored on the lines and the last line's is the one shown. Without lines
    // the text stays empty, as last() must not be called on an empty list.
    const QString geraCredito = Linhas.isEmpty() ? QString() : Linhas.last().GeraCredito;
    f.texto(4.1, 0.5, 39, u"GEROU CRÉDITO: "_s, leiauteNarrow, 13, true);
    f.texto(43.9, 0.5, 23, geraCredito, leiauteRounded, 13);
    f.texto(4.1, 6.4, 39, u"VALOR TOTAL: R$ "_s, leiauteNarrow, 13, true);
    f.texto(43.9, 6.4, 23, leiauteDuas(c.Valor), leiauteRounded, 13);
    // The optional amounts have fixed rows: one that is not shown leaves its room blank, and the
    // rule below stays at 24.2 mm.
    if (c.MostraSaidaCaixa) {
        f.texto(4.1, 12.1, 39, u"SAÍDA DE CAIXA GERADO:"_s, leiauteNarrow, 13, true);
        // An amount that was never set prints as zero.
        f.texto(43.9, 12.1, 23, leiauteDuas(c.ValorSaidaCxa.value_or(0)), leiauteRounded, 13);
    }
    if (c.MostraAbatimento) {
        f.texto(4.1, 18.1, 39, u"RECEBER ABATIDO:"_s, leiauteNarrow, 13, true);
        f.texto(43.9, 18.1, 23, leiauteDuas(c.ValorAbatimento), leiauteRounded, 13);
    }
    f.linha(0, 24.2, largura);
    f.texto(0, 24.7, largura, c.Datadocto, leiauteNarrow, 11, false, leiauteCentro, true);
    // Without abated documents the band ends below the date. With them it also takes in the column
    // titles and ends at 39.2 mm, and each document follows as a band of 6.6 mm.
    if (!c.MostraAbatimento) {
        f.fecha(30.8);
    } else {
        f.texto(0, 30.8, largura, u"DOCUMENTOS LIQUIDADOS"_s, leiauteRounded, 13, true, leiauteCentro);
        f.texto(2.5, 35.1, 20.7, u"DOCUMENTO"_s, leiauteRounded, 11);
        f.texto(24.8, 35.1, 5.8, u"TD"_s, leiauteRounded, 11);
        f.texto(30.7, 35.1, 12.4, u"Vlr. Orig"_s, leiauteRounded, 11);
        f.texto(43.5, 35.1, 16.7, u"Vlr. Aberto"_s, leiauteRounded, 11);
        f.texto(60.5, 35.1, 8.7, u"LIQ."_s, leiauteRounded, 11);
        f.fecha(39.2);
        for (const TDocAbatimento& d : Documentos) {
            f.texto(2.5, 1.3, 23.7, d.DocAbatimento, leiauteNarrow, 9);
            f.texto(26.1, 1.3, 6.3, d.TipoDocto, leiauteNarrow, 11);
            f.texto(32.8, 1.3, 12.0, d.VlrOrig, leiauteNarrow, 11);
            f.texto(45.1, 1.3, 12.7, d.VlrAberto, leiauteNarrow, 11);
            f.texto(57.9, 1.3, 12.3, d.Liquidacao, leiauteNarrow, 9);
            f.fecha(6.6);
        }
    }
    // The paper is cut to the content plus 5 mm, rounded up to a whole millimetre. One line
    // without origin document, no abatement and nothing grown give 46.3 + 13 + 30.8 = 90.1, then
    // 95.1, so a page of 96 mm.
    paginas.Tamanho = QSizeF(largura, std::ceil(f.topo() + 5));
    return paginas;
}

TPaginas Listagem(const TVariaveisListagem& v, const QList<TLinha>& Linhas, const QList<TSerie>& Series,
                  const QList<TLote>& Lotes, bool MeiaFolha)
{
    TPaginas paginas;
    // The size is set before the early return, so a listing without pages still carries its sheet
    // size.
    paginas.Tamanho = MeiaFolha ? QSizeF(210, 297) : QSizeF(297, 210);
    if (Linhas.isEmpty())
        return paginas;
    const QPointF origem(10, 10);
    const double largura = MeiaFolha ? 190 : 277;
    // Height of the printable area below the 10 mm margin: 297 - 10 - 150 = 137 mm on the half
    // sheet, 210 - 20 = 190 mm in landscape.
    const double altura = MeiaFolha ? 297 - 10 - 150 : 190;
    const int px = MeiaFolha ? 12 : 13;
    const double larguraTexto = MeiaFolha ? 185 : 275;
    const double larguraSerie = MeiaFolha ? 164 : 197;
    const QString dataTroca = formatoBR::data(v.DataTroca);
    // A marker that every page header carries until the number of pages is known; the loop at the
    // end replaces it by comparing the whole text, so the headers must use this same variable.
    const QString pagina = u"Página: [Page#]/[TotalPages#]"_s;

    std::unique_ptr<TFolhaLeiaute> f;
    const auto cabecalho = [&] {
        paginas.Paginas.append(QList<TElemento>());
        TElemento moldura;
        moldura.Tipo = TElemento::Moldura;
        moldura.Area = QRectF(origem, QSizeF(largura, altura));
        paginas.Paginas.last() << moldura;
        // A new writer for each page: the append above may have moved the page lists, which makes
        // the reference in the previous writer unusable, and the new one also starts again at the
        // top.
        f = std::make_unique<TFolhaLeiaute>(paginas.Paginas.last(), origem);
        if (!MeiaFolha) {
            f->texto(1, 1.4, 90, v.DataHora, leiauteArial, 13);
            f->texto(0, 1.4, largura, u"RELATÓRIO DE TROCA"_s, leiauteArial, 13, true, leiauteCentro);
            f->texto(largura - 61, 1.4, 60, pagina, leiauteArial, 13, false, leiauteDireita);
            f->texto(1, 7.4, 90, u"Empresa: "_s + v.Filial, leiauteArial, 13);
            f->texto(0, 7.4, largura, u"Número: "_s + v.IdTroca, leiauteArial, 13, true, leiauteCentro);
            f->texto(largura - 61, 7.4, 60, v.Usuario, leiauteArial, 13, false, leiauteDireita);
            f->texto(1, 13.3, 90, u"Sistema de Faturamento: "_s + v.Versao, leiauteArial, 13);
            f->texto(0, 13.3, largura, u"Cliente para crédito: "_s + v.ClienteCredito, leiauteArial, 13, true,
                     leiauteCentro);
            f->texto(largura - 81, 13.3, 80, u"Data/Hora da troca: "_s + dataTroca, leiauteArial, 13, true,
                     leiauteDireita);
            f->texto(0, 19.0, largura, u"Usuário responsável: "_s + v.UsuarioTroca, leiauteArial, 13, true,
                     leiauteCentro);
            f->linha(0, 24.8, largura, true);
            f->fecha(26);
            f->texto(1.0, 1, 72, u"Produto"_s, leiauteArial, px);
            f->texto(73.7, 1, 27, u"Grade"_s, leiauteArial, px);
            f->texto(115.5, 1, 13, u"Unid."_s, leiauteArial, px, false, leiauteCentro);
            f->texto(129.1, 1, 20, u"Quantidade"_s, leiauteArial, px, false, leiauteDireita);
            f->texto(149.9, 1, 20, u"Valor"_s, leiauteArial, px, false, leiauteDireita);
            f->texto(170.8, 1, 8, u"Tipo"_s, leiauteArial, px, false, leiauteCentro);
            f->texto(179.2, 1, 20, u"Doc.Origem"_s, leiauteArial, px);
            f->texto(200.0, 1, 76, u"Cliente"_s, leiauteArial, px);
        } else {
            f->texto(0, 0, 60, v.Usuario, leiauteArial, 12, false, leiauteDireita);
            f->texto(0, 1.9, largura, u"RELATÓRIO DE TROCA"_s, leiauteArial, 13, true, leiauteCentro);
            f->texto(largura - 61, 0.4, 60, pagina, leiauteArial, 12, false, leiauteDireita);
            f->texto(1, 6.6, 70, v.DataHora, leiauteArial, 12);
            f->texto(0, 7.2, largura, u"Cliente para crédito: "_s + v.ClienteCredito, leiauteArial, 12, true,
                     leiauteCentro);
            f->texto(1, 12.6, 70, u"Empresa: "_s + v.Filial, leiauteArial, 12);
            f->texto(0, 12.5, largura, u"Número: "_s + v.IdTroca, leiauteArial, 12, true, leiauteCentro);
            f->texto(1, 18.3, 70, u"Sistema de Faturamento: "_s + v.Versao, leiauteArial, 12);
            f->texto(largura - 81, 18.3, 80, u"Data/Hora da troca: "_s + dataTroca, leiauteArial, 13, true,
                     leiauteDireita);
            f->linha(0, 23.9, largura);
            f->fecha(24.5);
            f->texto(1.0, 1, 72, u"Produto"_s, leiauteArial, px);
            f->texto(73.7, 1, 27, u"Grade"_s, leiauteArial, px);
            f->texto(96.5, 1, 13, u"Unid."_s, leiauteArial, px, false, leiauteCentro);
            f->texto(113.2, 1, 20, u"Quantidade"_s, leiauteArial, px, false, leiauteDireita);
            f->texto(134.4, 1, 16, u"Valor"_s, leiauteArial, px, false, leiauteDireita);
            f->texto(153.8, 1, 8, u"Tipo"_s, leiauteArial, px, false, leiauteCentro);
            f->texto(165.2, 1, 20, u"Doc.Origem"_s, leiauteArial, px);
        }
        // With the column titles the header takes 26 + 7 = 33 mm in landscape and 24.5 + 7 = 31.5
        // mm on the half sheet.
        f->fecha(7);
    };
    // A new page when the band would pass the printable area's bottom.
    const auto cabe = [&](double Altura) {
        // A band that ends exactly at the bottom still fits. In landscape 13 plain lines reach 33
        // + 13 * 11.5 = 182.5 mm; a 14th would reach 194, past 190, and goes to a new page.
        if (f->topo() + Altura > altura)
            cabecalho();
    };

    cabecalho();
    for (const TLinha& l : Linhas) {
        cabe(11.5);
        // The description goes first because it is the one text of this row that may grow, and its
        // growth is needed to place the columns beside it.
        const double extra =
            f->texto(1.0, 0.5, 72, l.Codprod + u" - "_s + l.Descricao, leiauteArial, px, false, leiauteEsquerda, true);
        // Cancels the growth that texto adds to whatever follows, so the columns stay level with
        // the description's first line. At 13 pixels 72 mm hold 41 characters; with 42 the growth
        // is 4.13 mm, y becomes -3.63 and the box lands at 0.5 again.
        const double y = 0.5 - extra;
        if (!MeiaFolha) {
            f->texto(73.6, y, 41, l.DescGrade, leiauteArial, px);
            f->texto(115.5, y, 13, l.Unidade, leiauteArial, px, false, leiauteCentro);
            f->texto(129.1, y, 20, l.Qtdetroca, leiauteArial, px, false, leiauteDireita);
            f->texto(149.9, y, 20, l.Valor, leiauteArial, px, false, leiauteDireita);
            f->texto(170.8, y, 8, l.Tipodoctoorig, leiauteArial, px, false, leiauteCentro);
            f->texto(179.2, y, 20, l.Documentoorig, leiauteArial, px);
            f->texto(200.0, y, 76, l.Cliente, leiauteArial, px);
        } else {
            f->texto(73.6, y, 15, l.Codgrade, leiauteArial, px);
            f->texto(96.5, y, 13, l.Unidade, leiauteArial, px, false, leiauteCentro);
            f->texto(112.1, y, 20, l.Qtdetroca, leiauteArial, px, false, leiauteDireita);
            f->texto(131.9, y, 21, l.Valor, leiauteArial, px, false, leiauteDireita);
            f->texto(154.8, y, 8, l.Tipodoctoorig, leiauteArial, px, false, leiauteCentro);
            f->texto(166.2, y, 20, l.Documentoorig, leiauteArial, px);
        }
        // Placed without the correction, so the reason moves below a description of several lines.
        // It wraps on the half sheet only; in landscape it keeps to one line.
        f->texto(1.0, 6.0, larguraTexto, u"Motivo: "_s + l.DescMotivo, leiauteArial, px, false, leiauteEsquerda,
                 MeiaFolha);
        f->fecha(11.5);
        // The justification is a band of its own and may fall on the page after its line. One made
        // of spaces alone takes no room.
        if (!l.Justificativa.trimmed().isEmpty()) {
            cabe(5.5);
            f->texto(1.0, 0.5, larguraTexto, u"Justificativa: "_s + l.Justificativa, leiauteArial, px, false,
                     leiauteEsquerda, true);
            f->fecha(5.5);
        }
        // One band of 5 mm per value, so a long list can run on over several pages. The label
        // stands beside the first value only, and an empty list prints nothing, not even the
        // label.
        const auto complementos = [&](const QString& Rotulo, const QStringList& Valores) {
            for (int i = 0; i < Valores.size(); ++i) {
                cabe(5);
                if (i == 0)
                    f->texto(6.0, 0.5, 15, Rotulo, leiauteArial, px, false, leiauteDireita);
                f->texto(22.0, 0.5, larguraSerie, Valores[i], leiauteArial, px);
                f->fecha(5);
            }
        };
        // Serials belong to a line through IdComp alone, and they are listed only when the line is
        // marked "S"; the lots below follow the same rule.
        if (l.ControlaSerie == u"S"_s) {
            QStringList series;
            for (const TSerie& s : Series)
                if (s.IdComp == l.IdComp)
                    series << s.Codprod + u" - "_s + s.Numserie;
            complementos(u"Série(s):"_s, series);
        }
        if (l.ControlaLote == u"S"_s) {
            QStringList lotes;
            for (const TLote& s : Lotes)
                if (s.IdComp == l.IdComp)
                    lotes << s.Codprod + u" - "_s + s.Codlote;
            complementos(u"Lote(s):"_s, lotes);
        }
    }

    if (!MeiaFolha) {
        // The closing block is checked as a whole, so its answer and total are not split between
        // two pages; the half sheet's block below includes the signature lines as well.
        cabe(16);
        f->texto(1.0, 1.9, 26, u"Gerou Crédito:"_s, leiauteArial, 13, true);
        f->texto(27.7, 1.9, 30, v.GeraCredito, leiauteArial, 13);
        f->texto(1.0, 10.4, 60, u"Valor Total:"_s, leiauteArial, 13, true);
        f->texto(158.8, 10.4, 31, v.TotalTrocas, leiauteArial, 13, false, leiauteDireita);
        f->fecha(16);
    } else {
        cabe(30.5);
        f->texto(1.0, 1.0, 26, u"Gerou Crédito:"_s, leiauteArial, 12, true);
        f->texto(27.7, 1.0, 30, v.GeraCredito, leiauteArial, 12);
        f->texto(1.0, 6.9, 60, u"Valor Total:"_s, leiauteArial, 12, true);
        f->texto(142.0, 6.9, 31, v.TotalTrocas, leiauteArial, 12, false, leiauteDireita);
        // Two signature blocks of 81 mm: the second starts at 108.2 and ends at 189.2, inside the
        // 190 mm width. Each label's box ends where its line ends, at 41 + 40 = 81.
        for (const auto& [x, rotulo] : {std::pair{0.0, u"Ass. Conferente"_s}, std::pair{108.2, u"Ass. Responsável"_s}}) {
            f->linha(x, 17.8, 81);
            f->texto(x, 19.0, 12, u"Data.:"_s, leiauteArial, 12);
            f->texto(x + 12, 19.0, 25, u"___/___/____"_s, leiauteArial, 12);
            f->texto(x + 41, 19.0, 40, rotulo, leiauteArial, 12, false, leiauteDireita);
        }
        f->fecha(30.5);
    }

    // The total is known only now that all bands are placed; on the second of three pages the
    // marker becomes "Página: 2/3".
    const QString total = QString::number(paginas.Paginas.size());
    for (int i = 0; i < paginas.Paginas.size(); ++i)
        for (TElemento& e : paginas.Paginas[i])
            if (e.Valor == pagina)
                e.Valor = u"Página: "_s + QString::number(i + 1) + u"/"_s + total;
    return paginas;
}

QStringList Texto(const TPaginas& Paginas)
{
    QStringList linhas;
    for (int i = 0; i < Paginas.Paginas.size(); ++i) {
        linhas << u"--- página %1"_s.arg(i + 1);
        // Sorts a copy, since the page itself has to keep the order in which it is drawn.
        QList<TElemento> ordem = Paginas.Paginas[i];
        std::stable_sort(ordem.begin(), ordem.end(), [](const TElemento& a, const TElemento& b) {
            // Rows are compared in tenths of a millimetre, because adding and taking back a growth
            // can leave tiny differences between boxes of one row: 11.36 and 11.44 both become 114
            // and are then ordered by x. The stable sort leaves equal positions in drawing order.
            const double ya = std::round(a.Area.y() * 10), yb = std::round(b.Area.y() * 10);
            return ya != yb ? ya < yb : a.Area.x() < b.Area.x();
        });
        for (const TElemento& e : ordem) {
            // Frames are left out, and plain and dotted lines look the same here.
            if (e.Tipo == TElemento::Texto)
                linhas << e.Valor;
            else if (e.Tipo != TElemento::Moldura)
                linhas << u"----"_s;
        }
    }
    return linhas;
}

int Desenhar(QPagedPaintDevice& Dispositivo, const TPaginas& Paginas)
{
    // The size already has its sides in the final order, 297 by 210 for the landscape listing, so
    // the orientation stays Portrait; Landscape would swap them. The margins are zero because the
    // elements' positions already include them. The layout is set before the painter starts so
    // that it holds for the first page.
    QPageLayout layout(QPageSize(Paginas.Tamanho, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
    Dispositivo.setPageLayout(layout);
    QPainter p(&Dispositivo);
    // Device dots per millimetre, used for both axes; at 600 dpi this is about 23.62.
    const double escala = Dispositivo.logicalDpiX() / 25.4;
    const auto mm = [escala](const QRectF& r) {
        return QRectF(r.x() * escala, r.y() * escala, r.width() * escala, r.height() * escala);
    };
    for (int i = 0; i < Paginas.Paginas.size(); ++i) {
        // The painter starts on the first page by itself, so a page is requested only between two
        // of them.
        if (i > 0)
            Dispositivo.newPage();
        for (const TElemento& e : Paginas.Paginas[i]) {
            const QRectF r = mm(e.Area);
            switch (e.Tipo) {
            case TElemento::Moldura:
                // A pen of width 0 is cosmetic in Qt: it draws one device pixel wide whatever the
                // resolution.
                p.setPen(QPen(Qt::black, 0));
                p.drawRect(r);
                break;
            case TElemento::Linha:
            case TElemento::Pontilhada:
                p.setPen(QPen(Qt::black, 0, e.Tipo == TElemento::Pontilhada ? Qt::DotLine : Qt::SolidLine));
                p.drawLine(r.topLeft(), r.topRight());
                break;
            case TElemento::Texto: {
                QFont fonte(e.Familia);
                // The layout's pixels go through millimetres to device pixels, so that text keeps
                // its proportion to the boxes: 12 pixels become 75 at 600 dpi. setPixelSize needs
                // a value above zero, hence the lower limit.
                fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(e.Pixels * leiauteMmPorPixel * escala))));
                fonte.setBold(e.Negrito);
                p.setFont(fonte);
                p.setPen(Qt::black);
                int flags = e.Alinhamento | Qt::AlignTop;
                if (e.Quebra)
                    flags |= Qt::TextWordWrap;
                p.drawText(r, flags, e.Valor);
                break;
            }
            }
        }
    }
    return Paginas.Paginas.size();
}

}  // namespace impressaoTrocas
