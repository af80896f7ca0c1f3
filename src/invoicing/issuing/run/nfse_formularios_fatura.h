#pragma once

#include "core/funcoes/registro.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QString>

class TMotorFatura;
class TObjRPS;

// Whether the machine reaches the internet before an NFS-e leaves
// (FVerificaInternet without its message when none is registered).
struct TVerificaInternetFatura : FuncaoRegistrada<bool()> {};

// The NFS-e of a service invoice the older billing run stored and
// committed: an RPS filled from the stored invoice, its taker, the branch
// and the parameters, handed to the generator of the branch's city, which
// signs and sends it and stores the NFS-e number with the invoice. A
// failure undoes the billing through the billing cancellation.
class TNFSeFormulariosFatura {
public:
    explicit TNFSeFormulariosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Issues the NFS-e of the invoice NumeroNota of the current series;
    // true when the invoice then holds an NFS-e number. On any failure the
    // billing is cancelled and false answered: a wrong ISS rate for the
    // activity shows the ISS-rate alert, anything else gives the NFS-e
    // number back and shows the text.
    bool FGeraNFSeNota(const QString& NumeroNota);
    // Fills the record from the stored invoice; the service data of its
    // first product is handed back in Servico.
    void PPreencheRPSNota(TObjRPS& Rps, const QString& NumeroNota, TListaServicosNfe& Servico);
    // The invoice's NFS-e number is stored.
    bool FNumeroNFSeGravado(const QString& NumeroNota);
    // The branch's city parameter is "4".
    bool FPrefeitura4();
    // Gives the service counter back while it still holds NumeroNota;
    // a failure is shown.
    void PDevolveNumeroNFSe(const QString& NumeroNota);

    // The last FGeraNFSeNota failed and undid the billing.
    bool Cancelado() const { return cancelado_; }

private:
    bool cancelado_ = false;
    TMotorFatura& m_;
};
