#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/compclie.h"

#include <QVariant>

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVariant>
#include <memory>
#include <optional>
#include <utility>

#include <optional>

class TCidadesDao;
class TEstadosDao;
class TSQLQuery;

// A customer's complement (COMPCLIE), read and updated; no row is ever
// inserted here.
class TCompclieDao : public db::TDaoModelo<TCompclie> {
public:
    explicit TCompclieDao(TCustomConnection* Conexao);

    // The complement with the city of its NF-e address (absent when that
    // city is not registered or the table predates it), or nullptr.
    std::unique_ptr<TCompclie> RetornaCompclie(const QString& Codcliente);
    // Update of the complement's row; true.
    bool AtualizaCompclie(const TCompclie& Compclie);
    // The NF-e address of the customer's complement (NUMERONFE, ENDERECONFE,
    // COMPLEMENTONFE) without trailing blanks; empty when there is none.
    QHash<QString, QString> EnderecoNfe(const QString& Codcliente);
    // The NF-e address of a customer an import brought, marked as imported
    // from the insurer workshop: written over the complement, or a new one.
    void GravaEnderecoImportado(const QString& Codcliente, const QString& Endereco, const QString& Numero,
                                const QString& Complemento, const QString& Bairro, const QString& Estado,
                                const QString& CodCidade, const QString& Cep);
    // The complement of a new customer an import brought.
    void InsereEnderecoImportado(const QString& Codcliente, const QString& Endereco, const QString& Numero);


    // Opens Query (text replaced) on the NF-e address of the customer's
    // complement (ENDERECONFE, NUMERONFE, COMPLEMENTONFE, the others '' for
    // NULL) and CLIENTEAVULSO 'N'.
    void AbreEnderecoNFe(TSQLQuery& Query, const QString& Codcliente);

    // --- the several-orders billing ----------------------------------------
    // The complement's NF-e district, state, city and postal code; none
    // without a complement.
    struct TEnderecoNFe {
        QString Bairro;
        QString Estado;
        QString CodCidade;
        QString Cep;
    };
    std::optional<TEnderecoNFe> EnderecoNFe(const QString& Codcliente);
    // The customer's NF-e state (ESTADONFE); false, Estado untouched, when
    // the customer has no complement. Failures pass unchanged.
    bool RetornaEstadoNFe(const QString& CodCliente, QString& Estado);

    // The NF-e address of the complement: column name -> text; empty
    // without one.
    QMap<QString, QString> RetornaEnderecoNFe(const QString& Codcliente);

    // --- the customer register's save (registers/customers) ----------------
    // The complement's columns by name (upper case): the customer's row
    // updated, or inserted with its code when it has none. Only the columns
    // the table has are written; an invalid or null value stores NULL.
    void GravaColunas(const QString& Codcliente, const QHash<QString, QVariant>& Colunas);
    // The customer's complement removed; the rows deleted.
    int ExcluiDoCliente(const QString& Codcliente);
};

// The customers (CLIENTE), read with their complement, cities and states,
// and written back. Nothing found is no error; a failed read or write of
// CLIENTE is worded as the generic DAO words it, the others reach the
// caller unchanged.
class TClienteDao : public db::TDaoModelo<TCliente> {
public:
    explicit TClienteDao(TCustomConnection* Conexao);
    ~TClienteDao() override;

    // The customer of that code with its related objects, or nullptr.
    std::unique_ptr<TCliente> RetornaCliente(const QString& Codcliente);
    // The customer's own row alone, without its related objects, or nullptr.
    std::unique_ptr<TCliente> RetornaLinhaCliente(const QString& Codcliente);
    // Fills the complement, the three cities and the three states; a
    // delivery or billing city or state that is not found is a separate copy
    // of the main one, when that exists.
    void CarregaRelacionados(TCliente& Cliente);
    // Writes the complement (when it has a code), then the customer's row.
    bool AtualizaCliente(const TCliente& Cliente);
    // Whether CREDITOS holds some credit of the customer.
    bool PossuiCreditos(const QString& Codcliente);
    // Column Campo of the first customer the condition selects; a null
    // value when none does or the column is NULL. Campo must name a column
    // of CLIENTE: any other text raises "Coluna inexistente na tabela
    // CLIENTE: " and the text, before anything is asked of the database.
    QVariant RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo);
    // Every column of the customer's row by its name in upper case; empty
    // when there is no such customer.
    QHash<QString, QVariant> ColunasDoCliente(const QString& Codcliente);
    // The customer's data a walk-in recipient starts from (NOME, BAIRRO,
    // ESTADO, CODCIDADE, CEP, CGCCPF, INSCEST, FONE, PESSOA_FJ) without
    // trailing blanks; empty when there is no such customer.
    QHash<QString, QString> DadosDestinatario(const QString& Codcliente);
    // The customer's name as stored; none when there is no such customer.
    std::optional<QString> RetornaNome(const QString& Codcliente);
    // The first customer of that CNPJ/CPF as stored; none without one.
    std::optional<QString> CodigoPorCgccpf(const QString& Cgccpf);
    // Whether a customer has that code.
    bool ExisteCodigo(const QString& Codcliente);
    // Whether CLIENTE has the customer's credit-card columns (CARTAO1 and
    // the others a later upgrade adds), as the catalogue of the connection
    // lists them.
    bool UsaCartoes();
    // The register of a customer an insurer workshop's service order
    // brings; the delivery address is the main one.
    struct TClienteImportado {
        QString Nome;
        QString Fantasia;
        QString Endereco;
        QString Bairro;
        QString CodCidade;
        QString Estado;
        QString Cep;
        QString Fone;
        QString Email;
        QString InscEst;
        QString InscMunicipal;
        int Contribuinte = 0;
        // Of a new customer only.
        QString Cgccpf;
        QString Pessoa;
    };
    void AtualizaImportado(const QString& Codcliente, const TClienteImportado& Cliente);
    void InsereImportado(const QString& Codcliente, const TClienteImportado& Cliente);
    // Every customer's code and name as stored, by name.
    QList<QPair<QString, QString>> CodigosENomes();

    // The look-ups and the quick register of the sales screens. The first
    // value answers an invalid QVariant when there is no row and a null one
    // for a NULL; those statements are prepared once and kept while the DAO
    // lives.
    bool ExisteCgcCpf(const QString& Cgccpf);
    QVariant NomeCliente(const QString& Codcliente);
    // A customer typed on the counter order: its code, name, address,
    // district, state, city, phone, person kind, document and state
    // registration; no credit grace, active.
    void InsereClienteRapido(const TCliente& Cliente);
    // The state, customer kind, person kind and state registration of the
    // customer (the only columns read), for the choice of its ICMS; nullptr
    // when there is no such customer. DadosTributacao reads the same for
    // the tax code of an exit authorisation.
    std::unique_ptr<TCliente> DadosIcms(const QString& Codcliente);
    std::unique_ptr<TCliente> DadosTributacao(const QString& Codcliente);

    // What the issuing form reads of its customers (first value: an invalid
    // QVariant when there is no such customer).

    // CODFORNEC of the customer.
    QVariant FornecedorDoCliente(const QString& Codcliente);

    // Opens Query (text replaced) on every column of the customer.
    void AbreCliente(TSQLQuery& Query, const QString& Codcliente);

    // The same, the code bound as :CODCLIENTE (the slips' statement).
    void AbreClientePorCodigo(TSQLQuery& Query, const QString& Codcliente);

    // Opens Query (text replaced) on ENDERECOENT of the customer.
    void AbreEnderecoEntrega(TSQLQuery& Query, const QString& Codcliente);

    // The customer's state, kind and person type (trimmed); empty texts for
    // an unknown customer.
    struct TDadosPagamento {
        QString Estado;
        QString TipoCliente;
        QString PessoaFJ;
    };
    TDadosPagamento DadosPagamento(const QString& Codcliente);

    // --- the several-orders billing ----------------------------------------
    // The customer's credit limit and the credit left of it in the branch
    // (PCREDITODISPONIVEL); 0 and 0 when it answers nothing.
    std::pair<double, double> CreditoDisponivel(const QString& CodEmpresa, const QString& Codcliente);
    // Whether the customer exists.
    bool ExisteCliente(const QString& Codcliente);
    // Name, contact and e-mail of the customer, trimmed; false (and empty
    // texts) without one.
    bool RetornaContato(const QString& Codcliente, QString& Nome, QString& Contato, QString& Email);
    // CODCIDADE of the customer as stored; empty without one.
    QString RetornaCodCidade(const QString& Codcliente);
    // CODFORNEC of the customer, trimmed; empty without one.
    QString RetornaCodFornecedor(const QString& Codcliente);
    // What the DANFE preview shows of its recipient: column name -> text;
    // empty without the customer.
    QMap<QString, QString> RetornaDadosDanfe(const QString& Codcliente);

    // --- the entry form's imports (importacao_*_dig_em_nf) -----------------
    // The customer's ESTADOENT (first value: an invalid QVariant when there
    // is no customer).
    QVariant EstadoEntrega(const QString& Codcliente);

    // --- the sale types register (registers/sales) -------------------------
    // Every customer of sale type De gets Para (an empty text unlinks
    // them); the rows changed.
    int TrocaTipoVenda(const QString& De, const QString& Para);

private:
    TCompclieDao& compclie();
    TCidadesDao& cidades();
    TEstadosDao& estados();

    std::unique_ptr<TCompclieDao> compclie_;
    std::unique_ptr<TCidadesDao> cidades_;
    std::unique_ptr<TEstadosDao> estados_;

public:
    // The invoice entry form's special documents (entryform/specialdocs).
    // The first customer (by code, trimmed) active and not blocked whose
    // CNPJ without punctuation and blanks is Cnpj; empty without one.
    QString ClienteAtivoDoCnpj(const QString& Cnpj);

    // --- the customer register's creation (registers/customers) -----------
    // Adds the walk-in customer "00000000" ("CLIENTE AVULSO") the counter
    // sales name when CLIENTE lacks it; true when it was added now.
    bool GaranteClienteAvulso();

    // --- the customer register's save (registers/customers) ----------------
    // The customer's row from its columns by name (upper case), CODCLIENTE
    // among them; an update sets the columns given where CODCLIENTE is the
    // code. Only the columns the table has are written (the card columns
    // exist only after their upgrade); an invalid or null value stores NULL.
    void InsereColunas(const QHash<QString, QVariant>& Colunas);
    void AtualizaColunas(const QString& Codcliente, const QHash<QString, QVariant>& Colunas);
    // The customer's row removed; the rows deleted.
    int ExcluiCliente(const QString& Codcliente);

    // The customer register's supplier tie (registers/customers): CODFORNEC
    // of the customer becomes Codfornec.
    void GravaFornecedorCliente(const QString& Codfornec, const QString& Codcliente);
};
