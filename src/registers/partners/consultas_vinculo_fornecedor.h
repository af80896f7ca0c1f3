#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;

// A row of the local postal-code table (CEP).
struct TLinhaCepFornecedor {
    QString TipoLoc, Rua, Bairro, Cidade, Uf;
};

// A key and its text, as the lookup lists of the supplier screen show them.
struct TChaveDescricaoFornecedor {
    QString Chave;
    QString Descricao;
};

// The reads of the supplier register's "Dados" page around the record: the
// customer of the same party, the postal codes and cities that fill the
// address, the neighbours of a supplier by name or code, and the lists of
// the account and type lookups. Every value is bound, never put into a
// statement. Works on the connection given (not owned); database errors
// reach the caller unchanged.
class TConsultasVinculoFornecedor {
public:
    explicit TConsultasVinculoFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // --- The customer of the same party ---
    // The code of the first customer of that CNPJ/CPF; empty when none.
    QString ClienteDoDocumento(const QString& CgcCpf);
    // Whether the customer of that code has that CNPJ/CPF.
    bool ClienteTemDocumento(const QString& CodCliente, const QString& CgcCpf);
    // The suppliers that point at the customer (FORNECE.CODCLIENTE), by code.
    QStringList FornecedoresDoCliente(const QString& CodCliente);

    // --- Addresses ---
    // The rows of the local CEP table for that CEP, in the table's order.
    QList<TLinhaCepFornecedor> LinhasCep(const QString& Cep);
    // The cities of the state, by name.
    QList<TChaveDescricaoFornecedor> CidadesDoEstado(const QString& Estado);
    // CIDADES.CODCIDADE of the city of that name and state; empty when none.
    QString CodigoCidade(const QString& Cidade, const QString& Estado);

    // --- Previous and next ---
    // The supplier before or after the one shown in name order, suppliers
    // of one name taken by code; codes beginning with "F" are left out.
    // Empty when there is none.
    QString VizinhoPorNome(const QString& CodFornec, const QString& Nome, bool Proximo);
    // The same in code order.
    QString VizinhoPorCodigo(const QString& CodFornec, bool Proximo);

    // --- Lookup lists ---
    // The cash accounts of seven characters and nature "D", by description.
    QList<TChaveDescricaoFornecedor> ContasCaixa();
    // The analytic accounting accounts of groups 2 and 3, by description
    // and account.
    QList<TChaveDescricaoFornecedor> ContasContabeis();
    // The supplier types, by description.
    QList<TChaveDescricaoFornecedor> TiposFornecedor();

private:
    TCustomConnection* conexao_;
};
