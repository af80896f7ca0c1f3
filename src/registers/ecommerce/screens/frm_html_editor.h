#pragma once

#include <QFrame>
#include <QString>

#include <memory>

class QButtonGroup;
class QComboBox;
class QLabel;
class QTextEdit;
class QToolButton;
class TEditorHtml;

// A product description edited visually: a rich-text editor under a white
// toolbar of formatting commands (bold, italic, underline, colour, lists,
// indents, alignment, clipboard, undo, embedded picture, rule, link, font
// and size). The content hosts read and write is the HTML of the
// description's body; one set and left unedited comes back as it was set.
class TFHtmlEditor : public QFrame {
    Q_OBJECT
public:
    explicit TFHtmlEditor(QWidget* Pai = nullptr);
    ~TFHtmlEditor() override;

    QString ConteudoHTML() const;
    void SetConteudoHTML(const QString& Text);

    QFrame* pnlToolbar;
    QLabel* lblFonte;
    QLabel* lblTamanho;
    QToolButton* btNovo;
    QToolButton* btnbold;
    QToolButton* btnItalic;
    QToolButton* btnUnderline;
    QToolButton* btnColor;
    QToolButton* btnNumList;
    QToolButton* btnBullet;
    QToolButton* btnDecreaseIndent;
    QToolButton* btnIncreaseIndent;
    QToolButton* btnAlignLeft;
    QToolButton* btnCenter;
    QToolButton* btnAlignRight;
    QToolButton* btnCut;
    QToolButton* btnCopy;
    QToolButton* btnPaste;
    QToolButton* btnUndo;
    QToolButton* btnImage;
    QToolButton* btnHR;
    QToolButton* btnHyperlink;
    QToolButton* btVideo;
    QComboBox* combofont;
    QComboBox* ComboSize;
    QTextEdit* WebBrowser1;

    void btNovoClick();
    void btnColorClick();
    void btnImageClick();
    void btnHyperlinkClick();
    void btVideoClick();
    void combofontChange();
    void ComboSizeChange();

private:
    // Runs a command of the editor at the caret and selection.
    template <class Comando>
    void noCursor(Comando Executar);

    std::unique_ptr<TEditorHtml> editor_;
    QButtonGroup* alinhamento_;
};
