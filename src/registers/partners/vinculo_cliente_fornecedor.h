#pragma once

#include "registers/partners/topicos_cad_forne.h"

#include <QString>

class IVisaoCadForne;
class TCustomConnection;
struct TEstadoCadForne;

// The link between a supplier (FORNECE.CODCLIENTE) and the customer that is
// the same company (CLIENTE.CODFORNEC), kept in step on both sides; a
// customer is linked with at most one supplier. The field checks only decide
// the link (PReamarraFornecedorCliente notes it in the register's state);
// the save writes it with the supplier, inside its transaction, so that a
// cancelled or failed edit leaves both registers as they were. Every read
// and write runs on the connection given (the one the save's transaction
// runs on; not owned); database errors reach the caller.
class TVinculoClienteFornecedor : public IVinculoClienteFornecedor {
public:
    TVinculoClienteFornecedor(IVisaoCadForne& Visao, TEstadoCadForne& Estado, TCustomConnection* Conexao);

    // The code of a customer of that CNPJ/CPF into CodCliente (empty when
    // none); also the result.
    QString FVerificaCPFCNPJCliente(const QString& CgcCpf, QString& CodCliente);
    QString FVerificaCPFCNPJCliente(const QString& CgcCpf);
    // Whether the customer of that code has that CNPJ/CPF.
    bool FConsultaCliente(const QString& Codigo, const QString& CgcCpf);

    // The customer typed in CodCliente moves to the supplier in CodFornec:
    // noted as the pending link (the supplier that pointed at it before, if
    // any, loses it when the save writes the link).
    void PReamarraFornecedorCliente();

    // The pending link written: every other supplier of the customer loses
    // it, this supplier points at the customer and the customer at this
    // supplier. Nothing without a pending link. The mark stays until the
    // register clears it, so that a save that failed and is tried again
    // writes it again.
    void GravarVinculoPendente(const QString& CodFornec) override;
    // CLIENTE.CODFORNEC of the customer becomes CodFornec ("" unlinks).
    void AmarraFornecedorCliente(const QString& CodFornec, const QString& CodCliente) override;
    // FORNECE.CODCLIENTE of the supplier becomes CodCliente ("" unlinks).
    void PGravaClienteFornecedor(const QString& CodCliente, const QString& CodFornec);

private:
    IVisaoCadForne& visao_;
    TEstadoCadForne& estado_;
    TCustomConnection* conexao_;
};
