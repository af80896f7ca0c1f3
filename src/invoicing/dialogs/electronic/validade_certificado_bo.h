#pragma once

#include <QString>
#include <optional>

class TSQLConnection;

// Whether the branch's digital certificate, as this workstation (or else
// any workstation of the branch) has it bound, is to be warned about on
// the movement date: expiring within the warning days (30 when none are
// set) or expired, and not acknowledged yet on that date.
class TValidadeCertificadoBO {
public:
    explicit TValidadeCertificadoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    struct TAviso {
        QString Validade;   // the expiry as the signer's settings give it
        QString Descricao;  // the warning's text
    };
    // The warning, nothing when none is due.
    std::optional<TAviso> PrecisaAvisar();
    // The user acknowledged the warning: it stays silent until the movement
    // date changes.
    void Confirma();

private:
    TSQLConnection* conexao_;
};
