#pragma once

#include "core/funcoes/registro.h"

#include <QString>

// Each modal window the entry form opens, plain values in and out. The
// form registers the dialogs it has; the dialogs of later subsystems are
// registered at start-up by their folders. A dialog nobody registered
// raises "Rotina não implementada!" and nothing is written: every member
// below has a body that does so, and an implementation overrides the ones
// it has. The engine reaches the registered one (Registro<IDialogosDigEmNf>)
// through TMotorDigEmNf::Dialogos().
class IDialogosDigEmNf {
public:
    virtual ~IDialogosDigEmNf() = default;

    // --- header ------------------------------------------------------------

    // --- items ---------------------------------------------------------------

    // --- taxes ---------------------------------------------------------------

    // --- item rules (units, prices, stock, releases) -------------------------

    // --- item save -----------------------------------------------------------
    // The release password box (caption Titulo, prompt Rotulo): true when
    // confirmed, Valor then holding the text typed.
    virtual bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor)
    {
        (void)Titulo;
        (void)Rotulo;
        (void)Valor;
        registroDetalhe::naoImplementada();
    }
    // The ICMS deferral percentage of the item, editable or only shown;
    // true when confirmed.
    virtual bool InformaPercentualDiferimento(double& Percentual, bool Editavel)
    {
        (void)Percentual;
        (void)Editavel;
        registroDetalhe::naoImplementada();
    }
    // The supervisor release ("Senha Alçada"): true when granted.
    virtual bool SenhaAlcada() { registroDetalhe::naoImplementada(); }
};
