#pragma once

class TAuditoria;

// Where the audited cancellations of sales documents are written: one
// AUDITORIA row each, on the shared connection, in whatever transaction the
// caller holds there.
class TAuditoriaBO {
public:
    static TAuditoriaBO* getInstancia();
    static TAuditoriaBO* get() { return getInstancia(); }
    static void destruirInstancia();

    // Writes the row; false for no row. A failure raises "Falha ao
    // registrar Log da movimentação.\r" and its reason.
    bool RegistraAuditoria(const TAuditoria* Auditoria);

private:
    TAuditoriaBO() = default;
};
