#pragma once

#include "core/screens/frm_basico.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTimer;
class TFrameInsercaoCodigoHTML;

// The HTML preview: the memo's source rendered above an editable copy of
// it, rendered again 500 ms after the copy starts changing. The page is
// handed to the text browser from memory; the browser shows the HTML that
// Qt's rich text knows (no scripts, frames, style sheets' layout or remote
// pictures), and its links lead nowhere.
class TFPopupEdicaoHTML : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPopupEdicaoHTML(QWidget* Pai = nullptr);

    // The memo's text, lines ended by "\r\n".
    QString Texto() const;
    void SetTexto(const QString& Texto);

    // Renders the copy again: "<html>", its text with CodificaHTML, "</html>".
    void Atualiza();
    // The page last rendered.
    QString Pagina() const { return pagina_; }

    QTextBrowser* wbbPreview;
    QSplitter* Splitter1;
    TFrameInsercaoCodigoHTML* FrameInsercaoCodigoHTML;
    QPlainTextEdit* meHTML;
    QPushButton* BtOk;
    QPushButton* BtCancelar;
    QTimer* tmrAtualiza;

protected:
    void showEvent(QShowEvent* Evento) override;
    bool event(QEvent* Evento) override;

private:
    void meHTMLChange();
    void tmrAtualizaTimer();

    QString pagina_;
};

// Shows the preview modally under the caption Titulo over Texto; on OK the
// edited text comes back in Texto and the answer is true, otherwise Texto
// is left as it was.
bool EditaHTML(const QString& Titulo, QString& Texto);
