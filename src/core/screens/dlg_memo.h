#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// A small modal dialog around a multi-line text box. Screens mostly use it
// to show a text read-only (MostraTextoSomenteLeitura); it can also take a
// typed text, wrapped at MaxColunas characters and limited to MaxLinhas
// lines when they are above 0.
class TFDlgMemo : public QDialog {
    Q_OBJECT

public:
    explicit TFDlgMemo(QWidget* Pai = nullptr);
    ~TFDlgMemo() override;

    int MaxColunas = 0;   // wrap width in characters; 0: no wrapping
    int MaxLinhas = 0;    // maximum number of lines; 0: no limit
    int UltimaTecla = 0;  // code of the last key pressed
    // The pointer through which the screen showing the dialog holds it (not
    // owned; null: none): emptied when the dialog closes or is destroyed.
    TFDlgMemo** Referencia = nullptr;

    QPlainTextEdit* Memo1() const { return memo1_; }

    // Shows Texto read-only under the caption Titulo, with OK alone in the
    // place of the cancel button; the dialog is released afterwards.
    void MostraTextoSomenteLeitura(const QString& Titulo, const QString& Texto);

    // The text with its trailing blanks and line ends removed, its lines
    // wrapped at Largura columns (after a blank, a tab or a hyphen) and
    // ended with a carriage return; a single line longer than 60 characters
    // is cut to the box's first 3 displayed lines (17 when it is longer
    // than 180 characters).
    QString FormataTexto(const QString& Texto, int Largura) const;

    // Lines of the text box.
    int QuantidadeLinhas() const;

    void btOkClick();

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;
    void done(int Resultado) override;

private:
    void soltarReferencia();
    void atualizarLinhas();
    void aplicarFormato();
    QStringList linhasExibidas(const QString& Texto) const;

    QPlainTextEdit* memo1_;
    QPlainTextEdit* memoPedido_;
    QLabel* lbLinhas_;
    QPushButton* btOk_;
    QPushButton* btCancela_;
};
