#pragma once

#include "core/screens/frm_basico.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

// Shows an HTML document the program carries (a notice after the login, a
// help page) and, for notices, asks the user to confirm having read it. A
// mandatory confirmation keeps the view open until it is ticked; a notice
// that may be acknowledged for good needs a supervisor's release, and the
// acknowledgement is recorded in MOVLOG ("NT2019001"), where the login looks
// for it. Links to web pages open in the desktop's browser (http and https
// only); the program's own documents open in the view.
class TfHTMLView : public TFrmBasico {
    Q_OBJECT
public:
    explicit TfHTMLView(QWidget* Pai = nullptr);
    ~TfHTMLView() override;

    QTextBrowser* WebBrowser1;
    QCheckBox* chkCiencia;
    QPushButton* btnOk;
    // Ticking chkCiencia needs a supervisor's release, and confirming is
    // then optional.
    bool ExigeLiberacao = false;

    // A modal view of the address; with Ciencia the confirmation box is
    // offered.
    static void PMostraURL(const QString& Endereco, bool Ciencia, bool Liberacao);
    // The same for a document of the program's own.
    static void PMostraRecurso(const QString& Nome, bool Ciencia, bool Liberacao);

    // Opens the address in the view (the program's own documents) or in the
    // desktop's browser (http and https).
    void Navega(const QString& Endereco);
    void btnOkClick();

    void done(int Resultado) override;

private:
    void carregaRecurso(const QString& Nome);
    bool fechandoComOk_ = false;
};
