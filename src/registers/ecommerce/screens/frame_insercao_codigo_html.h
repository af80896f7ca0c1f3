#pragma once

#include <QFrame>

class QPlainTextEdit;
class QToolButton;

// The HTML source toolbar: each button wraps the selected text of the memo
// it works on in a tag (bold, italic, underline, font colour, paragraph,
// picture, link); with nothing selected the tags go in at the caret.
class TFrameInsercaoCodigoHTML : public QFrame {
    Q_OBJECT
public:
    explicit TFrameInsercaoCodigoHTML(QWidget* Pai = nullptr);

    // The memo the buttons work on, set by the host (not owned).
    QPlainTextEdit* Memo = nullptr;

    // Enables or disables the frame and every control in it.
    void SetEnabled(bool Value);

    QToolButton* btNegrito;
    QToolButton* btItalico;
    QToolButton* btSublinhado;
    QToolButton* btCorFonte;
    QToolButton* btParagrafo;
    QToolButton* btImagem;
    QToolButton* btLink;

    void btNegritoClick();
    void btItalicoClick();
    void btSublinhadoClick();
    void btCorFonteClick();
    void btParagrafoClick();
    void btImagemClick();
    void btLinkClick();

private:
    // Replaces the memo's selection (empty: nothing, at the caret) by the
    // text Montar builds from it.
    template <class Montagem>
    void substituiSelecao(Montagem Montar);
};
