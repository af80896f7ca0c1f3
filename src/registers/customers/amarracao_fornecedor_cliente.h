#pragma once

#include <QString>

class TChecagensRelacionadosCliente;
class TCustomConnection;

// The tie between a customer (CLIENTE.CODFORNEC) and a supplier
// (FORNECE.CODCLIENTE), kept in step on both sides. The supplier field's
// check and the CNPJ/CPF check only note what the user chose (the supplier
// accepted, the tie agreed); the tie is written by the save, in its
// transaction, so that a cancelled edit leaves both registers as they were.
// The reads work on the connection given; the writes on the save's.
class TAmarracaoFornecedorCliente {
public:
    // AmarracaoConfirmada is the CNPJ/CPF check's link-agreed flag; the
    // supplier accepted is the supplier field check's pending tie.
    TAmarracaoFornecedorCliente(TCustomConnection* Conexao, TChecagensRelacionadosCliente& Checagens,
                                bool& AmarracaoConfirmada);

    // The code of the first supplier of that CNPJ/CPF; empty when none.
    QString FVerificaCPFCNPJFornecedor(const QString& CgcCpf);
    // Whether the supplier of that code holds that CNPJ/CPF.
    bool FConsultaFornecedor(const QString& CodFornec, const QString& CgcCpf);
    // Whether the supplier of that code is tied to that customer.
    bool FFornecedorJaAmarrado(const QString& CodCliente, const QString& CodFornec);
    // Whether any supplier is tied to the customer; a failing read answers
    // true, so that a deletion is refused rather than leave a tie behind.
    bool FClientePossuiFornecedor(const QString& CodCliente);

    // The pending tie: whether the supplier field was accepted since the
    // edit began (PAmarraFornecedor is due at the save), the supplier it
    // holds (empty: every supplier of the customer is untied), and whether
    // the user agreed to tie the supplier of the customer's number.
    bool Pendente() const;
    QString Fornecedor() const;
    bool Confirmada() const;
    // The pending tie forgotten: each inclusion or alteration starts clean.
    void Limpar();

    // After the customer's row is written in an inclusion or an alteration,
    // on the save's transaction, CodCliente its code (generated codes
    // included) and CgcCpf its CNPJ/CPF digits: the pending tie moved to the
    // supplier accepted (PAmarraFornecedor: the customer's other suppliers
    // untied, the supplier tied, CLIENTE.CODFORNEC set); then the agreed tie
    // written again, or else, unless the supplier accepted was tied to the
    // customer already, the supplier of the customer's number untied.
    void PGravaAmarracao(TCustomConnection* Transacao, const QString& CodCliente, const QString& CgcCpf);

    // FORNECE.CODCLIENTE of that supplier becomes CodCliente (an empty one
    // unties it; after a deletion, the deleted customer's supplier).
    static void AmarraClienteFornecedor(TCustomConnection* Transacao, const QString& CodCliente,
                                        const QString& CodFornec);
    // CLIENTE.CODFORNEC of that customer becomes CodFornec.
    static void PGravaFornecedorCliente(TCustomConnection* Transacao, const QString& CodFornec,
                                        const QString& CodCliente);
    // The customer's other suppliers untied, the supplier tied to it, and
    // the customer pointed at the supplier.
    static void PAmarraFornecedor(TCustomConnection* Transacao, const QString& CodCliente, const QString& CodFornec);

private:
    TCustomConnection* conexao_;
    TChecagensRelacionadosCliente& checagens_;
    bool& amarracaoConfirmada_;
};
