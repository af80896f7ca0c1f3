/*
 * Splits report text into pages and draws them in one fixed-pitch font on paged devices or
 * pictures. paginar makes the pages, fonteQueCabe chooses the size for the area, and
 * desenharPagina puts the lines down. desenhar joins these steps for a device, and gerarPdf uses
 * it; gerarImagens repeats them with a new picture for each page. imprimirImpressora draws nothing
 * and hands the text to the registered printer implementation.
 */
#include "printing/impressao_paginada.h"

#include "printing/impressora_sistema.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace impressaoPaginada {

namespace {

constexpr qreal kMargemMm = 10.0;

// The largest size (down to 1 point) at which the page's lines and columns
// fit the usable area.
QFont fonteQueCabe(QPainter& pintor, const QRectF& area, const TOpcoesPaginas& opcoes)
{
    QFont fonte = opcoes.Fonte;
    fonte.setStyleHint(QFont::TypeWriter);
    fonte.setFixedPitch(true);
    // A size set in the options is used as it is, even when the page does not fit.
    if (opcoes.TamanhoFonte > 0) {
        fonte.setPointSize(opcoes.TamanhoFonte);
        return fonte;
    }
    // A count of zero would make the products below zero, and the largest size would always seem
    // to fit.
    const int colunas = qMax(1, opcoes.Colunas);
    const int linhas = qMax(1, opcoes.LinhasPorPagina);
    // Measured on the target device, as a point size takes more pixels at a higher resolution.
    // Portrait A4 with 10 mm margins is about 2244 pixels wide at 300 dpi, so 80 columns leave
    // some 28 pixels to a character.
    for (int tamanho = 20; tamanho > 1; --tamanho) {
        fonte.setPointSize(tamanho);
        const QFontMetricsF m(fonte, pintor.device());
        if (m.horizontalAdvance(QLatin1Char('_')) * colunas <= area.width()
            && m.lineSpacing() * linhas <= area.height())
            return fonte;
    }
    fonte.setPointSize(1);
    return fonte;
}

}  // namespace

QPageLayout layoutPagina(const TOpcoesPaginas& Opcoes)
{
    return QPageLayout(QPageSize(QPageSize::A4), Opcoes.Orientacao,
                       QMarginsF(kMargemMm, kMargemMm, kMargemMm, kMargemMm), QPageLayout::Millimeter);
}

QList<QStringList> paginar(const QString& Texto, int LinhasPorPagina)
{
    QList<QStringList> paginas;
    if (Texto.isEmpty())
        return paginas;
    const int porPagina = LinhasPorPagina > 0 ? LinhasPorPagina : 60;
    QString texto = Texto;
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The last line break ends a line and does not begin another: "a\n" is one line, "a\n\n" is
    // two.
    if (texto.endsWith(QLatin1Char('\n')))
        texto.chop(1);
    QStringList atual;
    for (const QString& bruta : texto.split(QLatin1Char('\n'))) {
        // A form feed ends the page it stands on.
        const QStringList partes = bruta.split(QLatin1Char('\f'));
        for (qsizetype i = 0; i < partes.size(); ++i) {
            // From the second part on, a form feed stood before it. Nothing is added when the page
            // is empty, so two feeds in a row, or one just after a full page, make no blank page.
            if (i > 0 && !atual.isEmpty()) {
                paginas.append(atual);
                atual.clear();
            }
            // A blank line counts as a line, but the empty text beside a form feed does not: "A\f"
            // puts only "A" on the page.
            if (partes.size() == 1 || !partes[i].isEmpty())
                atual.append(partes[i]);
            // Closed as soon as it is full, so 120 lines at 60 a page give two pages and leave
            // nothing for a third.
            if (atual.size() == porPagina) {
                paginas.append(atual);
                atual.clear();
            }
        }
    }
    if (!atual.isEmpty())
        paginas.append(atual);
    return paginas;
}

namespace {

// The lines of one page, top to bottom, in the font that fits the page.
void desenharPagina(QPainter& pintor, const QFontMetricsF& m, const QStringList& linhas)
{
    // drawText takes the baseline, so the first line starts one ascent down; at 0 it would stand
    // above the area.
    qreal y = m.ascent();
    for (const QString& linha : linhas) {
        pintor.drawText(QPointF(0, y), linha);
        y += m.lineSpacing();
    }
}

}  // namespace

int desenhar(QPagedPaintDevice& Dispositivo, const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    const QList<QStringList> paginas = paginar(Texto, Opcoes.LinhasPorPagina);
    if (paginas.isEmpty())
        return 0;
    QPainter pintor;
    if (!pintor.begin(&Dispositivo))
        return 0;
    const QRectF area(QPointF(0, 0), QSizeF(Dispositivo.width(), Dispositivo.height()));
    const QFont fonte = fonteQueCabe(pintor, area, Opcoes);
    pintor.setFont(fonte);
    const QFontMetricsF m(fonte, &Dispositivo);
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        // The device already has its first page open; a call before that one would leave it blank.
        if (p > 0)
            Dispositivo.newPage();
        desenharPagina(pintor, m, paginas[p]);
    }
    pintor.end();
    return static_cast<int>(paginas.size());
}

QStringList gerarImagens(const QString& Arquivo, const char* Formato, const QString& Texto,
                         const TOpcoesPaginas& Opcoes, int Dpi)
{
    const QList<QStringList> paginas = paginar(Texto, Opcoes.LinhasPorPagina);
    const QPageLayout layout = layoutPagina(Opcoes);
    const QRect pixels = layout.paintRectPixels(Dpi);
    // The later names are built from these parts; completeBaseName goes up to the last dot, so
    // "a.b.jpg" gives "a.b_2.jpg".
    const QFileInfo info(Arquivo);
    QStringList gravados;
    for (qsizetype p = 0; p < paginas.size(); ++p) {
        QImage imagem(layout.fullRectPixels(Dpi).size(), QImage::Format_RGB32);
        // Set before the font is measured, since point sizes are scaled by the picture's
        // resolution: 300 dpi is 11811 dots per metre.
        imagem.setDotsPerMeterX(qRound(Dpi / 0.0254));
        imagem.setDotsPerMeterY(qRound(Dpi / 0.0254));
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        // The picture covers the whole sheet, so the origin moves in by the margins, and the area
        // below is only what lies inside them.
        pintor.translate(pixels.topLeft());
        const QRectF area(QPointF(0, 0), QSizeF(pixels.size()));
        const QFont fonte = fonteQueCabe(pintor, area, Opcoes);
        pintor.setFont(fonte);
        desenharPagina(pintor, QFontMetricsF(fonte, &imagem), paginas[p]);
        pintor.end();
        // The first page keeps the chosen name; the others add their number.
        const QString nome = p == 0 ? Arquivo
                                    : info.dir().filePath(QStringLiteral("%1_%2.%3")
                                                              .arg(info.completeBaseName())
                                                              .arg(p + 1)
                                                              .arg(info.suffix()));
        // Pictures saved before the failure stay on the disk, though the list comes back empty.
        if (!imagem.save(nome, Formato))
            return {};
        gravados << nome;
    }
    return gravados;
}

bool gerarPdf(const QString& Arquivo, const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    QPdfWriter escritor(Arquivo);
    escritor.setResolution(300);
    escritor.setPageLayout(layoutPagina(Opcoes));
    if (paginar(Texto, Opcoes.LinhasPorPagina).isEmpty()) {
        // An empty report still gives a valid document of one blank page.
        QPainter pintor;
        return pintor.begin(&escritor) && pintor.end();
    }
    // The text has pages here, so 0 can only mean that the painter could not begin on the file.
    return desenhar(escritor, Texto, Opcoes) > 0;
}

bool imprimirImpressora(const QString& Impressora, const QString& Texto, const TOpcoesPaginas& Opcoes)
{
    IImpressoraSistema* impressoras = Registro<IImpressoraSistema>::atual();
    return impressoras && impressoras->ImprimirPaginas(Impressora, Texto, Opcoes);
}

}  // namespace impressaoPaginada
