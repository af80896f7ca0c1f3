#pragma once

#include <QString>
#include <Qt>

class QByteArray;
class QColor;
class QTextCursor;
class QTextDocument;

// The visual description editor's document: what it shows, what it hands
// back and the formatting commands of its toolbar, applied at a cursor of
// the document (the editor's caret and selection). The content is the
// body's inner HTML; a text set and left unedited (or edited and undone) is
// handed back as it came, byte for byte; an edited one is written out as
// plain HTML with inline formatting (EscreveCorpoHTML).
class TEditorHtml {
public:
    // Documento: the editor's document, not owned.
    explicit TEditorHtml(QTextDocument* Documento);

    QString ConteudoHTML() const;
    void SetConteudoHTML(const QString& Texto);

    // Bold, italic and underline switch on, or off where the text at the
    // cursor has them already; with nothing selected they hold for what is
    // typed next.
    void Negrito(QTextCursor& Cursor);
    void Italico(QTextCursor& Cursor);
    void Sublinhado(QTextCursor& Cursor);
    void CorTexto(QTextCursor& Cursor, const QColor& Cor);
    void NomeFonte(QTextCursor& Cursor, const QString& Nome);
    // Tamanho: the HTML font sizes 1 to 7 (3 the normal one).
    void TamanhoFonte(QTextCursor& Cursor, int Tamanho);
    // The paragraphs at the cursor become a numbered or bulleted list, or
    // leave it when they are one already.
    void Numeracao(QTextCursor& Cursor);
    void Marcadores(QTextCursor& Cursor);
    void AumentaRecuo(QTextCursor& Cursor);
    void DiminuiRecuo(QTextCursor& Cursor);
    // Alinhamento: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    void Alinha(QTextCursor& Cursor, Qt::Alignment Alinhamento);
    void InsereLinha(QTextCursor& Cursor);
    // The selection becomes a link to Url; with nothing selected the address
    // is inserted as the link's text.
    void InsereLink(QTextCursor& Cursor, const QString& Url);
    // Appends the picture, embedded as a data address labelled with the
    // media type its bytes show, at the end of the body.
    void InsereImagem(const QByteArray& Conteudo);
    // Appends an HTML fragment, as typed, at the end of the body.
    void InsereCodigo(const QString& Html);
    // Empties the body when it is not empty and the user confirms.
    void Limpa();

private:
    void alternaLista(QTextCursor& Cursor, int Estilo);
    void mudaRecuo(QTextCursor& Cursor, int Passo);
    QTextCursor fimDoCorpo() const;

    QTextDocument* documento_;
    QString original_;
};
