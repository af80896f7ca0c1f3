#pragma once

// The billing run an issue takes part in: it holds the one transaction on
// the issuer's connection, so the numbering joins it instead of committing
// on its own, and the issuer calls its commit point after the save, just
// before the invoice leaves for the NF-e send or the NFS-e issue.
class IExecucaoEmissao {
public:
    virtual ~IExecucaoEmissao() = default;
    // Commits what the run wrote so far; the run goes on in a new
    // transaction.
    virtual void PontoDeConfirmacao() = 0;
};
