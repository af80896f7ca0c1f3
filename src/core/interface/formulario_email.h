#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>
#include <memory>

// The e-mail form of the shared routines: where the installation configures
// how the program sends mail, and through which a screen sends one message.
// The mail subsystem registers how it is created at start-up; without that,
// Criar raises "Rotina não implementada!", so nothing claims to have sent.
class IFormularioEmail {
public:
    virtual ~IFormularioEmail() = default;

    // How mail leaves: 0 through the SMTP account of the form, 1 through the
    // desktop's mail program.
    virtual int OpcaoEnvio() const = 0;
    // The SMTP server of the form's account; empty when not configured.
    virtual QString ServidorSMTP() const = 0;
    // Shows the form modally, so that the user configures the sending.
    virtual void Configurar() = 0;
    // The message to send; Html: the body is HTML. QuebraLinha: the body's
    // lines wrap.
    virtual void DefinirMensagem(const QString& Para, const QString& Assunto, const QString& Corpo, bool Html,
                                 bool QuebraLinha) = 0;
    // The file sent with the message; empty: none.
    virtual void DefinirAnexo(const QString& Arquivo) = 0;
    // One more file sent with the message (for installations that issue
    // fiscal documents, which send every file of the list). A form without
    // a list raises "Rotina não implementada!".
    virtual void AdicionarAnexo(const QString& Arquivo);
    // The text of the plain part that goes beside the HTML body of a message
    // with files; empty: that part goes empty. A form without it raises
    // "Rotina não implementada!".
    virtual void DefinirTextoAlternativo(const QString& Texto);
    // Sends the message; raises with the reason when it was not sent.
    virtual void Enviar() = 0;

    // A new form from the factory registered in Registro<TFabricaFormularioEmail>.
    static std::unique_ptr<IFormularioEmail> Criar();
};

// How the mail subsystem creates the form.
struct TFabricaFormularioEmail : FuncaoRegistrada<std::unique_ptr<IFormularioEmail>()> {};
