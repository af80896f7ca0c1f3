#pragma once

#include <QFrame>
#include <QString>

class QPlainTextEdit;
class QToolButton;
class TFrameInsercaoCodigoHTML;

// An HTML description typed as source code: the tag toolbar over the memo,
// and "Visualizar", which opens the preview dialog on the memo's text (the
// text edited there comes back on OK). The text is stored as typed.
class TFrameEdicaoHtml : public QFrame {
    Q_OBJECT
public:
    explicit TFrameEdicaoHtml(QWidget* Pai = nullptr);

    // The memo's whole text, lines ended by "\r\n".
    QString Texto() const;
    // Replaces the memo's lines with the text.
    void SetTexto(const QString& Texto);
    // Enables or disables the frame and each of its controls; the toolbar
    // shows only while enabled.
    void SetEnabled(bool Value);

    // The preview's caption.
    QString Titulo;

    QFrame* panBarraFerramentas;
    TFrameInsercaoCodigoHTML* FrameInsercaoCodigoHTML;
    QToolButton* btVisualizar;
    QPlainTextEdit* meHTML;

    void btVisualizarClick();
};
