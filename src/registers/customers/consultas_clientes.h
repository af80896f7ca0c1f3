#pragma once

#include "core/db/condicao_sql.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class TCustomConnection;
class TSQLQuery;

// The kinds of the customer register's search list, in the order of its
// drop-down list.
enum class TTipoFiltroCliente : int {
    IniciadoPor = 0,
    Contendo = 1,
    Email = 2,
    NomeFantasia = 3,
    CnpjCpf = 4,
    TelefoneCelular = 5,
};

// An item of the customer's allowed terms and forms: the code and its
// description.
struct TCodigoDescricao {
    QString Codigo;
    QString Descricao;
    QString Desativado;
    bool operator==(const TCodigoDescricao&) const = default;
};

// The registers a customer points at by a short code.
enum class TCadastroRelacionado { Status, Segmento, Vendedor, Transportadora, Rota, TipoVenda, OperadoraCelular };

// A customer sharing a CNPJ/CPF: code, name and ATIVO.
struct TClienteDocumento {
    QString Codigo;
    QString Nome;
    QString Ativo;
    bool operator==(const TClienteDocumento&) const = default;
};

// The overdue figures of one part of the overdue query.
struct TAtrasoCliente {
    int NumeroAtrasos = 0;
    double TotalAtraso = 0;
    double MaiorAtraso = 0;
};

// A document of the overdue-by-days query.
struct TDocumentoAtraso {
    QString TipoDocto;
    QString CodDocto;
    bool operator==(const TDocumentoAtraso&) const = default;
};
// The registers a customer points at by a code field paired with a
// drop-down (the supplier by its code only).
enum class TMembroRelacionado {
    Status,
    Segmento,
    Vendedor,
    Transportadora,
    Prazo,
    ContaContabil,
    Rota,
    TipoVenda,
    OperadoraCelular,
    Fornecedor,
};

// A row of a related register's drop-down: its key, its description and,
// for the accounting accounts, the analytic account.
struct TLinhaRelacionado {
    QString Codigo;
    QString Descricao;
    QString ContaAnal;
    bool operator==(const TLinhaRelacionado&) const = default;
};


// A row of the local CEP table: street type (may be blank), street,
// district, city name and state.
struct TLinhaCep {
    QString TipoLoc, Rua, Bairro, Cidade, Uf;
};

// The customer register's reads: the search list's statement over the
// configured columns, the neighbours of a customer in name or code order,
// the accounting accounts, the payment terms and forms a customer may be
// limited to, and the receivable movements and overdue documents. Every
// value is bound, never put into a statement. Works on the connection
// given (not owned); database errors reach the caller unchanged.
class TConsultasClientes {
public:
    explicit TConsultasClientes(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The search list's base statement from the configured columns (the
    // search configuration of "CLIENTE"): those columns, the code always
    // among them and the city read from CIDADES; every column of CLIENTE
    // without a configured column.
    QString TextoBasePesquisa(const QStringList& Campos);
    // Base followed by the condition of the kind over Texto (none for an
    // empty text) and the name order, customers of one name by code, so
    // that the pages the list reads neither repeat nor skip a row. Texto
    // goes in as given (the caller upper-cases it); for the telephone kind
    // it is matched with and without its blanks at the ends.
    TCondicaoSQL ConsultaPesquisa(const QString& Base, TTipoFiltroCliente Tipo, const QString& Texto);

    // The customer next to (CodCliente, Nome) in name order, customers of
    // one name by code; codes beginning with "F" are never answered. Empty
    // when there is none.
    QString VizinhoPorNome(const QString& CodCliente, const QString& Nome, bool Proximo);
    // The customer next to CodCliente in code order, codes beginning with
    // "F" left out. Empty when there is none.
    QString VizinhoPorCodigo(const QString& CodCliente, bool Proximo);

    // The description of the accounting account of that reduced code;
    // false when CONTACT has no such account.
    bool DescricaoConta(const QString& ContaRedu, QString& Descricao);
    // The payment terms that are not deactivated, by description.
    QList<TCodigoDescricao> PrazosAtivos();
    // Every payment form, as the table gives them.
    QList<TCodigoDescricao> FormasPagamento();

    // Opens Query over the receivable movements (MOVIREC) restricted to
    // each non-blank argument, ordered by Ordem when not blank. Ordem is a
    // list of column names of the program's own ("CODCLIENTE,
    // DT_MOVIMENTO"); anything else in it raises an error.
    void AbreMovimentosReceber(TSQLQuery& Query, const QString& TipoDocto, const QString& CodDocto,
                               const QString& CodCliente, const QString& TipoMov, const QString& Ordem);
    // Opens Query over the whole row of the customer's complement
    // (COMPCLIE), for the integration journal's copy of it.
    void AbreComplemento(TSQLQuery& Query, const QString& CodCliente);
    // The overdue figures of the customer's receivables in the branch (each
    // restriction left out when blank): the open documents due before
    // today, and the settled ones whose settlement came after their due
    // date; equal parts collapse into one.
    QList<TAtrasoCliente> MaiorAtraso(const QString& CodEmpresa, const QString& CodCliente);
    // The documents of those two kinds whose delay is exactly Dias days.
    QList<TDocumentoAtraso> DocumentosEmAtraso(const QString& CodEmpresa, const QString& CodCliente, double Dias);

    // --- The register's field checks ---------------------------------------

    // Whether CLIENTE holds that code.
    bool ClienteExiste(const QString& CodCliente);
    // (CODCLIENTE, FONE) of the customers whose phone holds those digits
    // anywhere.
    QList<QPair<QString, QString>> ClientesPorTelefone(const QString& Digitos);
    // The other customers (code other than CodCliente) of that CNPJ/CPF, by code.
    QList<TClienteDocumento> OutrosClientesDoDocumento(const QString& Digitos, const QString& CodCliente);
    // The codes of every customer of that CNPJ/CPF, by code.
    QStringList CodigosDoDocumento(const QString& Digitos);
    // The code of the mobile operator of that two-digit prefix (its own
    // prefix when it has no range end, else within its range); empty when none.
    QString OperadoraDoPrefixo(const QString& Prefixo);

    // Whether the register holds that code: status (CLASCLI), segment
    // (CADSEGM), active seller (VENDEND), carrier (TRANSPT), route (ROTAS),
    // active sale type (TIPOVENDA), mobile operator (OPERADORASCEL).
    bool CodigoCadastrado(TCadastroRelacionado Cadastro, const QString& Codigo);
    // Whether CONDPAG holds the payment term, when SoAtivos one not deactivated.
    bool PrazoCadastrado(const QString& CodPrazo, bool SoAtivos);
    // The mobile operator's prefix range; false when there is no such operator.
    bool FaixaOperadora(const QString& CodOpCel, QString& Prefixo, QString& PrefixoFim);
    // The supplier's CNPJ/CPF and name; false when there is no such supplier.
    bool Fornecedor(const QString& CodFornec, QString& CgcCpf, QString& Nome);
    // The first customer of exactly that fantasy name; empty when none.
    QString ClientePorNomeFantasia(const QString& NomeFantasia);
    // Whether the user is a manager with total access, with total access to
    // a module, or with level 3 on the customers' menu option of a module
    // he has custom access to.
    bool UsuarioPodeDesativarCliente(const QString& Usuario, const QString& MarcadorAcessoTotal);
    // Whether ESTADOS holds that state.
    bool EstadoCadastrado(const QString& Estado);
    // Whether that supplier is already tied to that customer.
    bool ClienteFornecedorAmarrados(const QString& CodCliente, const QString& CodFornec);

    // --- Address, tax and rural-producer checks of the register ---

    // Whether the local CEP table has that CEP.
    bool CepCadastrado(const QString& Cep);
    // Whether the city (Tipo 0), the supplier's city (1) or the carrier's
    // city (2) of that code lacks its municipality code (empty or null).
    bool CidadeSemCodMunicipio(const QString& Codigo, int Tipo);
    // The name of the city of that code in that state; false when the
    // state has no such city.
    bool NomeCidade(const QString& Codigo, const QString& Estado, QString& Nome);
    // The name of the active seller (VENDEND.ATIVO "S") of that code; false
    // when there is none.
    bool VendedorAtivo(const QString& Codigo, QString& Nome);
    // The condition on CDOPERC of the operation types a pre-sale may take
    // for a customer of the branch's own state (NOP 5...) or of another
    // (NOP 6...): invoice types, active, neither sale nor purchase returns,
    // the 5929/6929 consumer-coupon operations left out.
    static TCondicaoSQL CondicaoTPOPrevenda(bool MesmoEstado);
    // The tax characteristics (CADASTROTRIBUTARIO), code and description,
    // in the server's order.
    QList<TCodigoDescricao> CaracteristicasTributarias();
    // Whether CONDPAG has that term; with SoAtivo it must not be
    // deactivated (a null is "N").
    bool PrazoExiste(const QString& CodPrazo, bool SoAtivo);
    // The cities of the state (code, name), by name.
    QList<TCodigoDescricao> CidadesDoEstado(const QString& Estado);

    // --- The customer's addresses ---

    // The rows of the local CEP table for that CEP, in the table's order.
    QList<TLinhaCep> LinhasCep(const QString& Cep);

    // --- The customer record ------------------------------------------------

    // Every column of the customer's complement (COMPCLIE) by its name in
    // upper case; empty when it has none.
    QHash<QString, QVariant> ColunasDoComplemento(const QString& CodCliente);
    // How many registration sheets (FICHACADASTRAL) the customer has: by
    // CNPJ/CPF when given, else by code; 0 without the table.
    int FichasCadastrais(const QString& CgcCpf, const QString& CodCliente);

    // --- Save and deletion of the register ---

    // The code of a supplier tied to the customer (FORNECE.CODCLIENTE);
    // empty when none is.
    QString FornecedorVinculado(const QString& CodCliente);
    // The code of the first supplier whose CGCCPF is those digits; empty
    // when none has them.
    QString FornecedorDoDocumento(const QString& Digitos);
    // What keeps a customer from being deleted, each by the code as stored
    // (8 characters): an order that is not cancelled (FATURADO "X"), an
    // exit invoice, a receivable movement.
    bool PossuiPedidos(const QString& CodCliente);
    bool PossuiNotasSaida(const QString& CodCliente);
    bool PossuiMovimentosReceber(const QString& CodCliente);

    // --- Related registers and the customer-supplier tie ---

    // The rows a member's drop-down offers, in its register's order: every
    // status, the segments by description, the active sellers by name,
    // every carrier, the terms not deactivated by description, every
    // accounting account, the routes by name, the active sale types by
    // description, the mobile operators by name. The supplier has none.
    QList<TLinhaRelacionado> ListaRelacionado(TMembroRelacionado Membro);
    // Whether a supplier of that code holds that CNPJ/CPF.
    bool FornecedorTemDocumento(const QString& CodFornec, const QString& CgcCpf);
    // Whether any supplier is tied to that customer.
    bool ClienteTemFornecedor(const QString& CodCliente);

    // --- The register's window ---

    // The chart of accounts the per-branch accounts list offers (reduced
    // code and description), by description.
    QList<TCodigoDescricao> ContasContabeis();

private:
    TCustomConnection* conexao_;
};
