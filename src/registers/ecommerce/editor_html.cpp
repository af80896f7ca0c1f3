/*
 * Connects a rich text document to the HTML text of a description and applies the toolbar commands
 * to it. SetConteudoHTML loads the text and keeps the original beside it; ConteudoHTML returns
 * that original while the document is unmodified and otherwise has EscreveCorpoHTML write the
 * current content. The commands change character, paragraph or list formats at the caller's
 * cursor, while pictures and code fragments go to the end of the body. Formats set here must be
 * ones the writer knows how to express, or they are lost on saving.
 */
#include "registers/ecommerce/editor_html.h"

#include "core/funcoes/message_util.h"
#include "registers/ecommerce/codifica_html.h"
#include "registers/ecommerce/escritor_html.h"

#include <QByteArray>
#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

namespace {

// The step of one indentation, as a browser indents a paragraph.
constexpr qreal editorHtmlPassoRecuo = 40;

// The format of the first character the command acts on: the selection's
// first, or the one before the caret (the text typed next takes it).
QTextCharFormat editorHtmlFormatoAtual(const QTextCursor& Cursor)
{
    // A cursor's charFormat describes the character before its position, so the first selected one
    // is read from one place further on: for a selection from 4 to 9, position 5 gives character
    // 4.
    if (!Cursor.hasSelection())
        return Cursor.charFormat();
    QTextCursor primeiro(Cursor.document());
    primeiro.setPosition(Cursor.selectionStart() + 1);
    return primeiro.charFormat();
}

}  // namespace

TEditorHtml::TEditorHtml(QTextDocument* Documento) : documento_(Documento) {}

QString TEditorHtml::ConteudoHTML() const
{
    if (!documento_->isModified())
        return original_;
    return EscreveCorpoHTML(*documento_);
}

void TEditorHtml::SetConteudoHTML(const QString& Texto)
{
    // A carriage return between two elements is no blank of the text; rich
    // text would read it as one at the end of the paragraph before it.
    QString html = Texto;
    // The pair has to go first; otherwise each CR LF would become two line feeds.
    html.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    documento_->setHtml(html);
    // The original keeps its carriage returns, since the normalised copy is for the document
    // alone. The modified flag is cleared after setHtml, so that loading does not count as an
    // edit.
    original_ = Texto;
    documento_->setModified(false);
}

void TEditorHtml::Negrito(QTextCursor& Cursor)
{
    QTextCharFormat f;
    // A mixed selection follows its first character and ends up uniform. The format holds just the
    // weight, so the merge leaves colour, font and the rest as they were.
    f.setFontWeight(editorHtmlFormatoAtual(Cursor).fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
    Cursor.mergeCharFormat(f);
}

void TEditorHtml::Italico(QTextCursor& Cursor)
{
    QTextCharFormat f;
    f.setFontItalic(!editorHtmlFormatoAtual(Cursor).fontItalic());
    Cursor.mergeCharFormat(f);
}

void TEditorHtml::Sublinhado(QTextCursor& Cursor)
{
    QTextCharFormat f;
    f.setFontUnderline(!editorHtmlFormatoAtual(Cursor).fontUnderline());
    Cursor.mergeCharFormat(f);
}

void TEditorHtml::CorTexto(QTextCursor& Cursor, const QColor& Cor)
{
    QTextCharFormat f;
    f.setForeground(Cor);
    Cursor.mergeCharFormat(f);
}

void TEditorHtml::NomeFonte(QTextCursor& Cursor, const QString& Nome)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{Nome});
    Cursor.mergeCharFormat(f);
}

void TEditorHtml::TamanhoFonte(QTextCursor& Cursor, int Tamanho)
{
    QTextCharFormat f;
    // Sizes 1 to 7 are stored as steps from the normal size 3, that is -2 to 4; a Tamanho of 9 is
    // bounded to 7 and stored as 4. The writer adds the 3 back.
    f.setProperty(QTextFormat::FontSizeAdjustment, qBound(1, Tamanho, 7) - 3);
    Cursor.mergeCharFormat(f);
}

// Three cases: the same style takes the paragraphs out of the list, another style converts the
// list, and no list creates one. The edit block makes the whole change a single undo step.
void TEditorHtml::alternaLista(QTextCursor& Cursor, int Estilo)
{
    const auto estilo = static_cast<QTextListFormat::Style>(Estilo);
    QTextList* atual = Cursor.currentList();
    Cursor.beginEditBlock();
    if (atual && atual->format().style() == estilo) {
        // Out of the list: the paragraphs stand alone again, unindented.
        QTextBlock bloco = documento_->findBlock(Cursor.selectionStart());
        const QTextBlock fim = documento_->findBlock(Cursor.selectionEnd());
        for (; bloco.isValid(); bloco = bloco.next()) {
            if (bloco.textList()) {
                // setBlockFormat replaces the whole format, so a copy of the current one is
                // changed to keep alignment and margins. Object index -1 detaches the paragraph
                // from its list.
                QTextBlockFormat f = bloco.blockFormat();
                f.setObjectIndex(-1);
                f.setIndent(0);
                QTextCursor(bloco).setBlockFormat(f);
            }
            if (bloco == fim)
                break;
        }
    } else if (atual) {
        // The format belongs to the list, so its items outside the selection change style too.
        QTextListFormat f = atual->format();
        f.setStyle(estilo);
        atual->setFormat(f);
    } else {
        QTextListFormat f;
        f.setStyle(estilo);
        f.setIndent(1);
        Cursor.createList(f);
    }
    Cursor.endEditBlock();
}

void TEditorHtml::Numeracao(QTextCursor& Cursor)
{
    alternaLista(Cursor, QTextListFormat::ListDecimal);
}

void TEditorHtml::Marcadores(QTextCursor& Cursor)
{
    alternaLista(Cursor, QTextListFormat::ListDisc);
}

void TEditorHtml::mudaRecuo(QTextCursor& Cursor, int Passo)
{
    Cursor.beginEditBlock();
    QTextBlock bloco = documento_->findBlock(Cursor.selectionStart());
    const QTextBlock fim = documento_->findBlock(Cursor.selectionEnd());
    for (; bloco.isValid(); bloco = bloco.next()) {
        QTextCursor c(bloco);
        QTextBlockFormat f = bloco.blockFormat();
        // A margin never goes below 0: from 20, one step back gives 0 and not -20. The paragraph
        // holding the selection's end is included.
        f.setLeftMargin(qMax<qreal>(0, f.leftMargin() + Passo * editorHtmlPassoRecuo));
        c.setBlockFormat(f);
        if (bloco == fim)
            break;
    }
    Cursor.endEditBlock();
}

void TEditorHtml::AumentaRecuo(QTextCursor& Cursor)
{
    mudaRecuo(Cursor, 1);
}

void TEditorHtml::DiminuiRecuo(QTextCursor& Cursor)
{
    mudaRecuo(Cursor, -1);
}

void TEditorHtml::Alinha(QTextCursor& Cursor, Qt::Alignment Alinhamento)
{
    QTextBlockFormat f;
    // AlignAbsolute keeps left and right from being mirrored in right-to-left paragraphs.
    f.setAlignment(Alinhamento | Qt::AlignAbsolute);
    Cursor.mergeBlockFormat(f);
}

void TEditorHtml::InsereLinha(QTextCursor& Cursor)
{
    QTextBlockFormat regua;
    regua.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    Cursor.beginEditBlock();
    // The selection is dropped first because inserting a block would replace the selected text.
    Cursor.clearSelection();
    // An empty paragraph outside a list becomes the rule itself, which avoids leaving a blank line
    // above it.
    if (Cursor.block().text().isEmpty() && !Cursor.currentList())
        Cursor.setBlockFormat(regua);
    else
        Cursor.insertBlock(regua);
    // Blank formats are given explicitly; the new paragraph would otherwise inherit the rule's
    // property and become a second rule.
    Cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    Cursor.endEditBlock();
}

void TEditorHtml::InsereLink(QTextCursor& Cursor, const QString& Url)
{
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(Url);
    f.setFontUnderline(true);
    // The writer recognises exactly this palette colour on a link and leaves it out of the HTML.
    f.setForeground(QGuiApplication::palette().link());
    Cursor.beginEditBlock();
    if (Cursor.hasSelection()) {
        Cursor.mergeCharFormat(f);
    } else {
        // The caret's own format is the base, so the inserted address keeps the surrounding font
        // and size.
        QTextCharFormat texto = Cursor.charFormat();
        texto.merge(f);
        Cursor.insertText(Url, texto);
    }
    Cursor.endEditBlock();
}

QTextCursor TEditorHtml::fimDoCorpo() const
{
    QTextCursor c(documento_);
    c.movePosition(QTextCursor::End);
    return c;
}

void TEditorHtml::InsereImagem(const QByteArray& Conteudo)
{
    QTextImageFormat imagem;
    imagem.setName(QStringLiteral("data:") + TipoImagemHTML(Conteudo) + QStringLiteral(";base64,")
                   + QString::fromLatin1(Conteudo.toBase64()));
    imagem.setProperty(QTextFormat::ImageAltText, QStringLiteral("Embedded Image"));
    QTextCursor c = fimDoCorpo();
    c.beginEditBlock();
    // After the body's last paragraph, as a line of its own.
    if (!c.block().text().isEmpty() || c.currentList())
        c.insertBlock(QTextBlockFormat(), QTextCharFormat());
    // The whole picture travels in the image's name, which the writer puts out as its source, so
    // no separate resource has to be stored.
    c.insertImage(imagem);
    c.endEditBlock();
}

void TEditorHtml::InsereCodigo(const QString& Html)
{
    QTextCursor c = fimDoCorpo();
    c.insertHtml(Html);
}

void TEditorHtml::Limpa()
{
    if (ConteudoHTML().isEmpty())
        return;
    // The empty text becomes the new original, and setHtml resets the undo history, so the erased
    // content cannot be brought back by undoing.
    if (TMessageUtil::Perguntar(QStringLiteral("Deseja apagar todo o conteúdo?")))
        SetConteudoHTML(QString());
}
