/*
 * Turns a rich text document into the inner HTML of a body. The writer walks the root frame block
 * by block, recursing into inner frames and table cells, and appends to one output string. Lists
 * are kept on a stack of open levels, and inline formatting on a second stack that is compared
 * with each new fragment, so that elements close in the reverse of their opening order. Characters
 * are escaped as they are written, and those without a Windows-1252 byte become numeric
 * references.
 */
#include "registers/ecommerce/escritor_html.h"

#include "platform/win1252.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <vector>

namespace {

// One inline element open in the text being written.
struct EscritorHtmlMarca {
    // The opening tag with its attributes, already escaped, and the closing tag that goes with it.
    QString abre;
    QString fecha;
    // The opening text carries the attributes, so two marks are equal only if the element can
    // simply stay open: spans of different colours differ.
    bool operator==(const EscritorHtmlMarca& Outra) const { return abre == Outra.abre; }
};

QString escritorHtmlAtributo(const QString& Valor)
{
    // The ampersand has to be replaced first; later it would also hit the ampersands of the
    // entities just written for quotes and angle brackets.
    QString s = Valor;
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('"'), QStringLiteral("&quot;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString escritorHtmlCor(const QColor& Cor)
{
    // Gives the form #RRGGBB; transparency is not written.
    return Cor.name(QColor::HexRgb).toUpper();
}

QString escritorHtmlNumero(qreal Valor)
{
    // Up to six significant digits without trailing zeros: 12.0 gives 12 and 12.5 stays 12.5.
    return QString::number(Valor, 'g', 6);
}

// An object serves a single document: saida_ is not cleared between calls, so a second escrever
// would append to the first result.
class EscritorHtml {
public:
    explicit EscritorHtml(const QTextDocument& Documento) : documento_(Documento) {}

    QString escrever()
    {
        // An empty document gives an empty string, not an empty paragraph, which lets callers test
        // the content with isEmpty.
        if (documento_.isEmpty())
            return {};
        escreverConteudo(documento_.rootFrame()->begin(), false);
        return saida_;
    }

private:
    // One list whose tag is still open, with its indentation; the back of the vector is the
    // innermost level.
    struct NivelLista {
        QTextList* lista;
        int recuo;
    };

    // Elements follow one another with nothing between them: rich text
    // reads a line end between two blocks as a blank of the text.
    void novaLinha() {}

    static QString tagLista(const QTextList* Lista)
    {
        // The opening and closing tags both get their name here, so they cannot disagree. The
        // numbered and lettered styles give ol, the rest ul.
        switch (Lista->format().style()) {
        case QTextListFormat::ListDecimal:
        case QTextListFormat::ListLowerAlpha:
        case QTextListFormat::ListUpperAlpha:
        case QTextListFormat::ListLowerRoman:
        case QTextListFormat::ListUpperRoman:
            return QStringLiteral("ol");
        default:
            return QStringLiteral("ul");
        }
    }

    static QString aberturaLista(const QTextList* Lista)
    {
        // Decimal and disc are what ol and ul show by themselves, so they get no type attribute; a
        // lower-case letter list is an ol with type a.
        const char* tipo = nullptr;
        switch (Lista->format().style()) {
        case QTextListFormat::ListLowerAlpha: tipo = "a"; break;
        case QTextListFormat::ListUpperAlpha: tipo = "A"; break;
        case QTextListFormat::ListLowerRoman: tipo = "i"; break;
        case QTextListFormat::ListUpperRoman: tipo = "I"; break;
        case QTextListFormat::ListCircle: tipo = "circle"; break;
        case QTextListFormat::ListSquare: tipo = "square"; break;
        default: break;
        }
        QString tag = QLatin1Char('<') + tagLista(Lista);
        if (tipo)
            tag += QStringLiteral(" type=\"%1\"").arg(QLatin1String(tipo));
        return tag + QLatin1Char('>');
    }

    void fecharListas(std::vector<NivelLista>& Listas, size_t Ficam)
    {
        // Each level still has its last item open, so the item is closed with the list. Levels go
        // from the innermost outwards until Ficam of them remain.
        while (Listas.size() > Ficam) {
            saida_ += QStringLiteral("</li></") + tagLista(Listas.back().lista) + QLatin1Char('>');
            Listas.pop_back();
        }
    }

    // The blocks, lists and inner frames from Inicio to its frame's end. A
    // cell of one paragraph holds its text alone, as such a cell is read.
    void escreverConteudo(QTextFrame::iterator Inicio, bool Celula)
    {
        std::vector<NivelLista> listas;
        int blocos = 0;
        // A first pass counts the blocks, because whether a cell needs paragraph tags must be
        // known before its first block is written.
        for (auto it = Inicio; !it.atEnd(); ++it)
            if (it.currentBlock().isValid())
                ++blocos;
        const bool soTexto = Celula && blocos <= 1;
        bool depoisDeQuadro = false;
        for (auto it = Inicio; !it.atEnd(); ++it) {
            if (QTextFrame* filho = it.currentFrame()) {
                // A frame ends the open lists, so a table is not written inside the last list
                // item.
                fecharListas(listas, 0);
                // A frame that is not a table gets no element of its own; its content is written
                // in place.
                if (auto* tabela = qobject_cast<QTextTable*>(filho))
                    escreverTabela(tabela);
                else
                    escreverConteudo(filho->begin(), false);
                depoisDeQuadro = true;
                continue;
            }
            const QTextBlock bloco = it.currentBlock();
            if (!bloco.isValid())
                continue;
            // Rich text keeps an empty paragraph after every table of its
            // own: it is no paragraph of the description.
            const bool proprioDoQuadro = depoisDeQuadro && bloco.text().isEmpty() && !bloco.textList()
                && !bloco.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
            // The flag covers just the first block after a frame, so a second empty paragraph
            // there is written as the user's own.
            depoisDeQuadro = false;
            if (proprioDoQuadro)
                continue;
            if (QTextList* lista = bloco.textList()) {
                escreverItem(listas, lista, bloco);
                continue;
            }
            // A paragraph outside a list ends the open ones; a later item of the same list then
            // opens a new list element.
            fecharListas(listas, 0);
            if (soTexto)
                escreverTexto(bloco, false);
            else
                escreverParagrafo(bloco);
        }
        fecharListas(listas, 0);
    }

    void escreverItem(std::vector<NivelLista>& Listas, QTextList* Lista, const QTextBlock& Bloco)
    {
        // Writes one item and leaves it open, because a deeper list has to go inside it. For items
        // of list A at indent 1, B at indent 2, then A again, B opens within A's first item; the
        // third item closes B, since 2 is greater than 1, and then finds A on top.
        const int recuo = Lista->format().indent();
        // Deeper levels are closed, and so is a different list of the same indent, which is a
        // neighbour and not a child.
        while (!Listas.empty()
               && (Listas.back().recuo > recuo || (Listas.back().recuo == recuo && Listas.back().lista != Lista)))
            fecharListas(Listas, Listas.size() - 1);
        // The same list goes on: only its previous item is closed before the next one starts.
        if (!Listas.empty() && Listas.back().lista == Lista) {
            saida_ += QStringLiteral("</li>");
            novaLinha();
        } else {
            if (Listas.empty())
                novaLinha();
            saida_ += aberturaLista(Lista);
            novaLinha();
            Listas.push_back({Lista, recuo});
        }
        saida_ += QStringLiteral("<li") + estiloBloco(Bloco.blockFormat()) + QLatin1Char('>');
        // An empty item gets no line break, as its own tag already keeps the line.
        escreverTexto(Bloco, false);
    }

    static QString estiloBloco(const QTextBlockFormat& Formato)
    {
        QStringList estilos;
        // Only an alignment set on the paragraph is considered, and left is not written because it
        // adds nothing to the default.
        if (Formato.hasProperty(QTextFormat::BlockAlignment)) {
            const Qt::Alignment h = Formato.alignment() & Qt::AlignHorizontal_Mask;
            if (h & Qt::AlignHCenter)
                estilos << QStringLiteral("text-align: center");
            else if (h & Qt::AlignRight)
                estilos << QStringLiteral("text-align: right");
            else if (h & Qt::AlignJustify)
                estilos << QStringLiteral("text-align: justify");
        }
        // Margin and indent levels are added up at 40 pixels a level, the step the editor uses: a
        // margin of 40 with indent 1 gives 80. Reading it back therefore yields a margin and not
        // an indent level.
        const qreal esquerda = Formato.leftMargin() + Formato.indent() * 40;
        if (esquerda > 0)
            estilos << QStringLiteral("margin-left: %1px").arg(escritorHtmlNumero(esquerda));
        if (Formato.rightMargin() > 0)
            estilos << QStringLiteral("margin-right: %1px").arg(escritorHtmlNumero(Formato.rightMargin()));
        // The first line may also hang to the left, so negative values are written too, unlike the
        // margins.
        if (Formato.textIndent() != 0)
            estilos << QStringLiteral("text-indent: %1px").arg(escritorHtmlNumero(Formato.textIndent()));
        if (estilos.isEmpty())
            return {};
        return QStringLiteral(" style=\"%1\"").arg(estilos.join(QStringLiteral("; ")));
    }

    void escreverParagrafo(const QTextBlock& Bloco)
    {
        const QTextBlockFormat formato = Bloco.blockFormat();
        novaLinha();
        // A rule is a property of a block and not a character, so it is tested before a paragraph
        // tag is opened.
        if (formato.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) {
            saida_ += QStringLiteral("<hr />");
            return;
        }
        const int nivel = formato.headingLevel();
        // An ordinary paragraph has level 0 and falls to p; levels 1 to 6 give h1 to h6.
        const QString tag = nivel >= 1 && nivel <= 6 ? QStringLiteral("h%1").arg(nivel) : QStringLiteral("p");
        saida_ += QLatin1Char('<') + tag + estiloBloco(formato) + QLatin1Char('>');
        escreverTexto(Bloco, true);
        saida_ += QStringLiteral("</") + tag + QLatin1Char('>');
    }

    void escreverTabela(QTextTable* Tabela)
    {
        const QTextTableFormat formato = Tabela->format();
        novaLinha();
        QString abre = QStringLiteral("<table border=\"%1\" cellspacing=\"%2\" cellpadding=\"%3\"")
                           .arg(escritorHtmlNumero(formato.border()), escritorHtmlNumero(formato.cellSpacing()),
                                escritorHtmlNumero(formato.cellPadding()));
        // A variable width gets no attribute, which leaves the table's size to its content.
        const QTextLength largura = formato.width();
        if (largura.type() == QTextLength::PercentageLength)
            abre += QStringLiteral(" width=\"%1%\"").arg(escritorHtmlNumero(largura.rawValue()));
        else if (largura.type() == QTextLength::FixedLength)
            abre += QStringLiteral(" width=\"%1\"").arg(escritorHtmlNumero(largura.rawValue()));
        const Qt::Alignment h = formato.alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignHCenter)
            abre += QStringLiteral(" align=\"center\"");
        else if (h & Qt::AlignRight)
            abre += QStringLiteral(" align=\"right\"");
        saida_ += abre + QLatin1Char('>');
        for (int r = 0; r < Tabela->rows(); ++r) {
            novaLinha();
            saida_ += QStringLiteral("<tr>");
            for (int c = 0; c < Tabela->columns(); ++c) {
                const QTextTableCell celula = Tabela->cellAt(r, c);
                // cellAt returns a merged cell for each position it covers. It is written only at
                // its top left one: a cell at row 0, column 0 spanning two columns still reports
                // column 0 when asked for column 1, and is skipped there.
                if (celula.row() != r || celula.column() != c)
                    continue;
                saida_ += QStringLiteral("<td");
                if (celula.columnSpan() > 1)
                    saida_ += QStringLiteral(" colspan=\"%1\"").arg(celula.columnSpan());
                if (celula.rowSpan() > 1)
                    saida_ += QStringLiteral(" rowspan=\"%1\"").arg(celula.rowSpan());
                saida_ += QLatin1Char('>');
                // The recursion keeps its own list stack, so a list in a cell is closed before the
                // cell's tag.
                escreverConteudo(celula.begin(), true);
                saida_ += QStringLiteral("</td>");
            }
            saida_ += QStringLiteral("</tr>");
        }
        novaLinha();
        saida_ += QStringLiteral("</table>");
    }

    // The inline elements a fragment's format asks for, outermost first.
    static std::vector<EscritorHtmlMarca> marcas(const QTextCharFormat& F, int NivelTitulo)
    {
        // The order is fixed (link, span, font, then the simple tags), since escreverTexto keeps
        // open just the leading marks that two fragments share. Another order would still be valid
        // but would close and reopen more elements.
        std::vector<EscritorHtmlMarca> m;
        const bool ancora = F.isAnchor() && !F.anchorHref().isEmpty();
        if (ancora)
            m.push_back({QStringLiteral("<a href=\"%1\">").arg(escritorHtmlAtributo(F.anchorHref())),
                         QStringLiteral("</a>")});
        QStringList estilos;
        const QStringList familias = F.fontFamilies().toStringList();
        // Only the first family is written; fallbacks are dropped.
        if (!familias.isEmpty() && !familias.constFirst().isEmpty())
            estilos << QStringLiteral("font-family: %1").arg(familias.constFirst());
        // A point size takes precedence over a pixel size, and values of 0 or less are left out.
        if (F.hasProperty(QTextFormat::FontPointSize) && F.fontPointSize() > 0)
            estilos << QStringLiteral("font-size: %1pt").arg(escritorHtmlNumero(F.fontPointSize()));
        else if (F.hasProperty(QTextFormat::FontPixelSize) && F.intProperty(QTextFormat::FontPixelSize) > 0)
            estilos << QStringLiteral("font-size: %1px").arg(F.intProperty(QTextFormat::FontPixelSize));
        if (F.hasProperty(QTextFormat::ForegroundBrush) && F.foreground().style() != Qt::NoBrush) {
            const QColor cor = F.foreground().color();
            // A link's own colour is the link's, not the text's.
            if (!(ancora && cor == QGuiApplication::palette().link().color()))
                estilos << QStringLiteral("color: %1").arg(escritorHtmlCor(cor));
        }
        if (F.hasProperty(QTextFormat::BackgroundBrush) && F.background().style() != Qt::NoBrush)
            estilos << QStringLiteral("background-color: %1").arg(escritorHtmlCor(F.background().color()));
        if (!estilos.isEmpty())
            m.push_back({QStringLiteral("<span style=\"%1\">").arg(escritorHtmlAtributo(estilos.join(
                             QStringLiteral("; ")))),
                         QStringLiteral("</span>")});
        // A heading's own size and weight belong to the heading.
        const bool titulo = NivelTitulo >= 1 && NivelTitulo <= 6;
        if (F.hasProperty(QTextFormat::FontSizeAdjustment)) {
            const int ajuste = F.intProperty(QTextFormat::FontSizeAdjustment);
            // A heading of level 2 has the step 4 - 2 = 2 by itself, so that step is not written
            // there, whereas a step of 4 in it gives font size 7. The range -2 to 4 is what the
            // seven HTML sizes can express.
            if (!(titulo && ajuste == 4 - NivelTitulo) && ajuste >= -2 && ajuste <= 4)
                m.push_back({QStringLiteral("<font size=\"%1\">").arg(ajuste + 3), QStringLiteral("</font>")});
        }
        if (F.hasProperty(QTextFormat::FontWeight) && F.fontWeight() >= QFont::DemiBold && !titulo)
            m.push_back({QStringLiteral("<b>"), QStringLiteral("</b>")});
        if (F.fontItalic())
            m.push_back({QStringLiteral("<i>"), QStringLiteral("</i>")});
        // A link is underlined by the browser, so its underline is left out.
        if (F.fontUnderline() && !ancora)
            m.push_back({QStringLiteral("<u>"), QStringLiteral("</u>")});
        if (F.fontStrikeOut())
            m.push_back({QStringLiteral("<s>"), QStringLiteral("</s>")});
        if (F.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            m.push_back({QStringLiteral("<sup>"), QStringLiteral("</sup>")});
        else if (F.verticalAlignment() == QTextCharFormat::AlignSubScript)
            m.push_back({QStringLiteral("<sub>"), QStringLiteral("</sub>")});
        return m;
    }

    static QString imagem(const QTextImageFormat& F)
    {
        QString tag = QStringLiteral("<img");
        const QString alt = F.stringProperty(QTextFormat::ImageAltText);
        // The attribute depends on the property being present, not on its text, so an empty
        // alternative text is kept.
        if (F.hasProperty(QTextFormat::ImageAltText))
            tag += QStringLiteral(" alt=\"%1\"").arg(escritorHtmlAtributo(alt));
        tag += QStringLiteral(" src=\"%1\"").arg(escritorHtmlAtributo(F.name()));
        if (F.hasProperty(QTextFormat::ImageWidth))
            tag += QStringLiteral(" width=\"%1\"").arg(escritorHtmlNumero(F.width()));
        if (F.hasProperty(QTextFormat::ImageHeight))
            tag += QStringLiteral(" height=\"%1\"").arg(escritorHtmlNumero(F.height()));
        return tag + QStringLiteral(" />");
    }

    // The block's text with its inline elements. An empty paragraph keeps
    // its line as a line break, which a browser shows and reading gives back.
    void escreverTexto(const QTextBlock& Bloco, bool Paragrafo)
    {
        // The heading level goes to marcas with each fragment, so that size and weight already
        // given by the heading are not repeated.
        const int nivel = Bloco.blockFormat().headingLevel();
        std::vector<EscritorHtmlMarca> abertas;
        const QString texto = Bloco.text();
        if (texto.isEmpty()) {
            if (Paragrafo)
                saida_ += QStringLiteral("<br />");
            return;
        }
        // It counts across fragments, because a blank ending one fragment is at the block's end
        // only if no other text follows.
        qsizetype posicao = 0;  // within the block's text
        bool espacoAntes = true;  // a blank here would be lost: start of the block
        for (auto it = Bloco.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            if (!fragmento.isValid())
                continue;
            const QTextCharFormat formato = fragmento.charFormat();
            const std::vector<EscritorHtmlMarca> novas = marcas(formato, nivel);
            // Counts the outer marks that carry over. With bold and italic open and a fragment
            // asking for bold and underline, 1 is shared: italic closes, bold stays open and
            // underline opens.
            size_t comuns = 0;
            while (comuns < abertas.size() && comuns < novas.size() && abertas[comuns] == novas[comuns])
                ++comuns;
            // Closing from the back keeps the nesting valid; an outer mark that changed forces the
            // ones inside it to close and reopen.
            while (abertas.size() > comuns) {
                saida_ += abertas.back().fecha;
                abertas.pop_back();
            }
            for (size_t i = comuns; i < novas.size(); ++i) {
                saida_ += novas[i].abre;
                abertas.push_back(novas[i]);
            }
            const QString parte = fragmento.text();
            for (qsizetype i = 0; i < parte.size(); ++i, ++posicao) {
                const QChar c = parte.at(i);
                const bool ultimo = posicao == texto.size() - 1;
                if (c == QLatin1Char(' ')) {
                    // HTML collapses runs of blanks and drops those at a line's edges. Two blanks
                    // between words become a plain one and a non-breaking one, because the first
                    // sets espacoAntes; a block's last blank is written as non-breaking.
                    saida_ += espacoAntes || ultimo ? QStringLiteral("&nbsp;") : QStringLiteral(" ");
                    espacoAntes = true;
                    continue;
                }
                espacoAntes = false;
                // This character stands in the text for an embedded object; an image is written
                // from the fragment's format and other objects produce nothing.
                if (c == QChar::ObjectReplacementCharacter) {
                    if (formato.isImageFormat())
                        saida_ += imagem(formato.toImageFormat());
                } else if (c == QChar::LineSeparator) {
                    saida_ += QStringLiteral("<br />");
                    // The text starts a new line here, so a blank right after the break needs the
                    // non-breaking form as well.
                    espacoAntes = true;
                } else if (c == QChar::Nbsp) {
                    saida_ += QStringLiteral("&nbsp;");
                } else if (c == QLatin1Char('&')) {
                    saida_ += QStringLiteral("&amp;");
                } else if (c == QLatin1Char('<')) {
                    saida_ += QStringLiteral("&lt;");
                } else if (c == QLatin1Char('>')) {
                    saida_ += QStringLiteral("&gt;");
                } else if (c.unicode() >= 128 && plataforma::win1252::byteDe(c) < 0) {
                    char32_t codigo = c.unicode();
                    // A character beyond the basic plane takes two units and must become one
                    // reference: D83D with DE00 gives 128512. The position advances together with
                    // the index, or the test for the block's last character would fall behind.
                    if (c.isHighSurrogate() && i + 1 < parte.size() && parte.at(i + 1).isLowSurrogate()) {
                        codigo = QChar::surrogateToUcs4(c, parte.at(i + 1));
                        ++i;
                        ++posicao;
                    }
                    saida_ += QStringLiteral("&#%1;").arg(static_cast<uint>(codigo));
                } else {
                    saida_ += c;
                }
            }
        }
        // Marks do not cross blocks, so whatever is open is closed before the caller writes the
        // block's end tag.
        while (!abertas.empty()) {
            saida_ += abertas.back().fecha;
            abertas.pop_back();
        }
    }

    // Only a reference is held, so the document must outlive the writer, and it must not change
    // while it is being walked.
    const QTextDocument& documento_;
    QString saida_;
};

}  // namespace

QString EscreveCorpoHTML(const QTextDocument& Documento)
{
    // A fresh writer for each call starts with an empty output.
    return EscritorHtml(Documento).escrever();
}
