/*
 * Wraps the e-mail form behind IFormularioEmail and registers a factory for it, so callers can
 * send a message without knowing the form's class. Message, attachments and alternative text are
 * kept in the form's own widgets and fields until Enviar reads them, so they must be set before it
 * is called. Each object the factory makes owns one form, which is destroyed with it.
 */
#include "rotinas/screens/formulario_email_registro.h"

#include "core/screens/dialogo_modal.h"
#include "core/interface/formulario_email.h"
#include "core/screens/radio_group.h"
#include "rotinas/screens/enviar_email.h"

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// One message sent through the e-mail form, which is created hidden with the
// installation's account; Configurar shows it to the user and reads the
// account again afterwards.
class TFormularioEmailTela : public IFormularioEmail {
public:
    // Any index other than 1 is reported as 0.
    int OpcaoEnvio() const override { return form_.openvio->ItemIndex() == 1 ? 1 : 0; }
    QString ServidorSMTP() const override { return form_.edtSMTP->text().trimmed(); }
    void Configurar() override
    {
        dialogoModal::executar(form_);
        form_.CarregarConfiguracao();
    }
    void DefinirMensagem(const QString& Para, const QString& Assunto, const QString& Corpo, bool Html,
                         bool QuebraLinha) override
    {
        form_.edtPara->setText(Para);
        form_.edtAssunto->setText(Assunto);
        form_.mmMensagem->setLineWrapMode(QuebraLinha ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
        if (Html)
            form_.mmMensagem->setHtml(Corpo);
        else
            form_.mmMensagem->setPlainText(Corpo);
    }
    void DefinirAnexo(const QString& Arquivo) override
    {
        // The single path goes in lblAnexo and the list is emptied, so files from an earlier
        // AdicionarAnexo are dropped.
        form_.Anexos.clear();
        form_.lblAnexo->setText(Arquivo);
    }
    void AdicionarAnexo(const QString& Arquivo) override { form_.Anexos << Arquivo; }
    void DefinirTextoAlternativo(const QString& Texto) override { form_.TextoAlternativo = Texto; }
    // With true, a failed send raises to the caller.
    void Enviar() override { form_.Enviar(true); }

private:
    TfEnviarEmail form_;
};

}  // namespace

namespace formularioEmail {

void registrar()
{
    Registro<TFabricaFormularioEmail>::registrar([] { return std::make_unique<TFormularioEmailTela>(); });
}

}  // namespace formularioEmail
