#pragma once

#include <QString>

class TCustomConnection;

// The complements of the receivables integrated from the PLU system (DOCURECPLU), on the
// connection given (not owned), in the caller's transaction: nothing here
// starts, commits or rolls one back.
class TDocurecpluDao {
public:
    explicit TDocurecpluDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The rows "AV" of branch "00" of the customer numbered by the order (the
    // first 8 characters of CODDOCTO) whose receivable no bank holds
    // (no DOCUREC row of the same key with CODBANCO other than '9999') become
    // "NF" of the invoice number (the rest of the code kept).
    void RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf);

    // TIPOINTEGRACAO and CODINTEGRACAO of the receivable's complement; left
    // as given without a row.
    void Integracao(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                    const QString& CodDocto, QString& TipoIntegracao, QString& CodIntegracao);
    // The complement (of DOCURECPLU or DOCUPAGPLU, Tabela) of the
    // duplicate ("DP") moved to the invoice.
    void PassaDuplicataParaNota(const QString& Tabela, const QString& CodEmpresa, const QString& CodCliente,
                                const QString& Duplicata, const QString& NumNF);

private:
    TCustomConnection* conexao_;
};
