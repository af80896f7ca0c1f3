#pragma once

#include <QString>

// What the supplier register's modes and save ask of the topics that keep
// their own part of the screen. The save calls Gravar inside its
// transaction, on the same connection: a topic writes its rows there and
// never begins, commits or rolls back one itself.

// The accounting account per branch (COMPFORNECE) and its list.
class IContasFiliaisFornecedor {
public:
    virtual ~IContasFiliaisFornecedor() = default;
    virtual void Limpar() = 0;
    virtual void Mostrar(const QString& CodFornec) = 0;
    virtual void Gravar(const QString& CodFornec) = 0;
    // The per-branch list ("F12 - Incluir Conta nas Filiais").
    virtual bool ListaAberta() const = 0;
    virtual void FecharLista() = 0;
    virtual void AbrirLista() = 0;
};

// The contacts grid, the product lines and the tax-regime lists.
class IContatosLinhasFornecedor {
public:
    virtual ~IContatosLinhasFornecedor() = default;
    virtual void Limpar() = 0;
    virtual void Mostrar(const QString& CodFornec) = 0;
    virtual void Gravar(const QString& CodFornec) = 0;
    // Editing of the contacts grid and the lines list.
    virtual void Habilitar(bool Sim) = 0;
};

// The history tabs and the credit totals.
class IHistoricoFornecedor {
public:
    virtual ~IHistoricoFornecedor() = default;
    virtual void Limpar() = 0;
    virtual void Mostrar(const QString& CodFornec) = 0;
    virtual void HabilitarCreditos(bool Sim) = 0;
};

// The field checks that OK runs after the code check, in their order; the
// first failure has shown its message and focused its field.
class IChecagensFornecedor {
public:
    virtual ~IChecagensFornecedor() = default;
    virtual bool FValidaCampos() = 0;
    // The customer-link decision after the inclusion's commit and inside
    // the alteration (it may ask; it leaves the decided link in the state).
    virtual void PDecideVinculoCliente() = 0;
};

// The link between the supplier and the customer that is the same party.
class IVinculoClienteFornecedor {
public:
    virtual ~IVinculoClienteFornecedor() = default;
    // Writes the link the checks left pending, inside the save.
    virtual void GravarVinculoPendente(const QString& CodFornec) = 0;
    // CLIENTE.CODFORNEC of the customer becomes CodFornec ("" unlinks).
    virtual void AmarraFornecedorCliente(const QString& CodFornec, const QString& CodCliente) = 0;
};

// The search panel, its keys and the list buttons.
class IPesquisaFornecedores {
public:
    virtual ~IPesquisaFornecedores() = default;
    // The next search key of the code field (F5).
    virtual void ProximaChavePesquisa() = 0;
    virtual bool GradeVisivel() const = 0;
    virtual void Voltar() = 0;
    // The code chosen in the grid ("" none).
    virtual QString CodigoEscolhido() const = 0;
};

// The B2B distributor guard of a deletion: false (after its own message)
// when the supplier is a distributor's and may not go.
class IGuardaB2BFornecedor {
public:
    virtual ~IGuardaB2BFornecedor() = default;
    virtual bool PodeExcluirFornecedor(const QString& CodFornec) = 0;
};

// The tax-characteristic lookup (cmbCtbr) over CADASTROTRIBUTARIO: the
// COD_TRIBUTARIO of its current row (99 when it shows nothing), and the row
// of a stored code shown (99 or a code it does not list: nothing shown).
class ICaracteristicaTributariaFornecedor {
public:
    virtual ~ICaracteristicaTributariaFornecedor() = default;
    virtual int CodigoEscolhido() const = 0;
    virtual void Mostrar(int CodTributario) = 0;
};
