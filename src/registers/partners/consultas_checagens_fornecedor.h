#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// A row of one of the supplier register's lookups: its key and the text
// the list shows.
struct TItemLookupFornecedor {
    QString Codigo;
    QString Descricao;
    bool operator==(const TItemLookupFornecedor&) const = default;
};

// A customer as the supplier's customer field sees it.
struct TClienteDoFornecedor {
    bool Existe = false;
    QString Nome;
    QString CgcCpf;
    QString CodFornec;
};

// The reads behind the supplier register's field checks: supplier types,
// states, cities of a state, the chart of accounts the supplier's account
// comes from, the cash accounts, the CNPJ/CPF of other suppliers and the
// customer of the customer field. Every value goes in bound; database
// errors reach the caller.
class TConsultasChecagensFornecedor {
public:
    explicit TConsultasChecagensFornecedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // TIPOFOR in description order.
    QList<TItemLookupFornecedor> TiposFornecedor();
    bool EstadoCadastrado(const QString& Estado);
    // The cities of the state, by name (code, name).
    QList<TItemLookupFornecedor> CidadesDoEstado(const QString& Estado);
    // The analytic accounts whose full code begins with 2 or 3, by
    // description and full code (reduced code, description).
    QList<TItemLookupFornecedor> ContasContabeis();
    // The debit cash accounts of seven characters, by description.
    QList<TItemLookupFornecedor> ContasCaixa();
    // Whether a supplier other than CodFornec holds the CNPJ/CPF digits.
    bool CgcCpfDeOutroFornecedor(const QString& Digitos, const QString& CodFornec);
    TClienteDoFornecedor Cliente(const QString& CodCliente);
    // A supplier other than CodFornec that points at the customer (the
    // lowest code; empty when none).
    QString OutroFornecedorDoCliente(const QString& CodCliente, const QString& CodFornec);

private:
    TCustomConnection* conexao_;
};
