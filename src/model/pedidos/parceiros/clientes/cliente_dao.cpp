/*
 * Reads and writes the CLIENTE and COMPCLIE tables in three ways. Whole customers go through the
 * mapped model, with the related cities, states and complement loaded by helper DAOs that are
 * created on demand. Narrow lookups, imports and quick registrations use fixed SQL with bound
 * parameters. The register's save takes a map of column names to values, filters it against the
 * table's real columns and builds the INSERT or UPDATE from what is left. No method here begins or
 * commits a transaction itself, so steps that belong together need one held by the caller.
 */
#include "model/pedidos/parceiros/clientes/cliente_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/falha_dao.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "core/db/sql_direto.h"

namespace {

// Also used where a statement already has its own WHERE, as in PossuiCreditos, for the sake of its
// :CODCLIENTE value.
TCondicaoSQL doClienteCompclie(const QString& Codcliente)
{
    return TCondicaoSQL(QStringLiteral("CODCLIENTE = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), Codcliente}});
}

}  // namespace

TCompclieDao::TCompclieDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPCLIE"), {QStringLiteral("CODCLIENTE")})
{
}

std::unique_ptr<TCompclie> TCompclieDao::RetornaCompclie(const QString& Codcliente)
{
    std::unique_ptr<TCompclie> compclie = Primeiro(doClienteCompclie(Codcliente));
    // Some databases have a COMPCLIE without CODCIDADENFE; there the city search is skipped.
    if (compclie && Conexao()->ColunasDaTabela(Tabela()).contains(QStringLiteral("CODCIDADENFE")))
        compclie->Cidadenfe = TCidadesDao(Conexao()).Busca(compclie->GetCodcidadenfe());
    return compclie;
}

bool TCompclieDao::AtualizaCompclie(const TCompclie& Compclie)
{
    try {
        AtualizarModelo(&Compclie);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TCompclieDao", e);
    }
    return true;
}

TClienteDao::TClienteDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CLIENTE"), {QStringLiteral("CODCLIENTE")})
{
}

// The destructor lives here because the helper DAOs must be complete types when their unique_ptr
// members delete them.
TClienteDao::~TClienteDao() = default;

// This helper and the two below it are built on first use, so a DAO used for a single lookup
// creates none of them. Each then lives as long as this DAO and shares its connection.
TCompclieDao& TClienteDao::compclie()
{
    if (!compclie_)
        compclie_ = std::make_unique<TCompclieDao>(Conexao());
    return *compclie_;
}

TCidadesDao& TClienteDao::cidades()
{
    if (!cidades_)
        cidades_ = std::make_unique<TCidadesDao>(Conexao());
    return *cidades_;
}

TEstadosDao& TClienteDao::estados()
{
    if (!estados_)
        estados_ = std::make_unique<TEstadosDao>(Conexao());
    return *estados_;
}

// Reads the row without the cities, states and complement, sparing at least seven further lookups
// when those are not needed. Failures are worded by ComoGenerico.
std::unique_ptr<TCliente> TClienteDao::RetornaLinhaCliente(const QString& Codcliente)
{
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] { return Primeiro(doClienteCompclie(Codcliente)); });
}

std::unique_ptr<TCliente> TClienteDao::RetornaCliente(const QString& Codcliente)
{
    std::unique_ptr<TCliente> cliente = RetornaLinhaCliente(Codcliente);
    if (cliente)
        CarregaRelacionados(*cliente);
    return cliente;
}

// Replaces the seven related members of the customer given. The main city and state come before
// the fallbacks because these test them: if the billing city is not found but the main city is,
// CidadeCobranca gets its own object from a second read with the main code. The members are
// unique_ptr, so sharing one object is not possible.
void TClienteDao::CarregaRelacionados(TCliente& Cliente)
{
    Cliente.SetCompclie(compclie().RetornaCompclie(Cliente.GetCodcliente()));
    Cliente.CidadeCliente = cidades().Busca(Cliente.GetCodcidade());
    Cliente.CidadeEntrega = cidades().Busca(Cliente.GetCodcidadeent());
    Cliente.CidadeCobranca = cidades().Busca(Cliente.GetCodcidadecob());
    Cliente.EstadoCliente = estados().Busca(Cliente.GetEstado());
    Cliente.EstadoEntrega = estados().Busca(Cliente.GetEstadoent());
    Cliente.EstadoCobranca = estados().Busca(Cliente.GetEstadocob());
    // No two members share an object: a fallback is a read of its own.
    if (!Cliente.EstadoEntrega && Cliente.EstadoCliente)
        Cliente.EstadoEntrega = estados().Busca(Cliente.GetEstado());
    if (!Cliente.EstadoCobranca && Cliente.EstadoCliente)
        Cliente.EstadoCobranca = estados().Busca(Cliente.GetEstado());
    if (!Cliente.CidadeEntrega && Cliente.CidadeCliente)
        Cliente.CidadeEntrega = cidades().Busca(Cliente.GetCodcidade());
    if (!Cliente.CidadeCobranca && Cliente.CidadeCliente)
        Cliente.CidadeCobranca = cidades().Busca(Cliente.GetCodcidade());
}

bool TClienteDao::AtualizaCliente(const TCliente& Cliente)
{
    // The complement goes first, and an exception there stops the customer's row from being
    // written. Without a surrounding transaction, a failure in the second write would leave the
    // complement already changed.
    if (Cliente.GetCompclie() && !Cliente.GetCompclie()->GetCodcliente().isEmpty())
        compclie().AtualizaCompclie(*Cliente.GetCompclie());
    ComoGenerico(db::OperacaoTabela::Atualizar, [&] { AtualizarModelo(&Cliente); });
    return true;
}

bool TClienteDao::PossuiCreditos(const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CREDITOS.DOCUMENTO FROM CREDITOS "
                                           "WHERE CREDITOS.CODCLIENTE = :CODCLIENTE"),
                            doClienteCompclie(Codcliente));
    q.Open();
    // FIRST 1 is enough, as just the existence of a row matters; the answer is taken before the
    // query is closed.
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

QVariant TClienteDao::RetornaCampo(const TCondicaoSQL& Condicao, const QString& Campo)
{
    // The column name goes into the statement's text, so only a name the
    // catalogue lists for the table is taken.
    const QString coluna = Campo.trimmed().toUpper();
    // Upper-casing and trimming let " email " match EMAIL. The failure is raised outside
    // ComoGenerico, so its text reaches the caller as written here.
    if (!Conexao()->ColunasDaTabela(Tabela()).contains(coluna))
        throw Exception(QStringLiteral("Coluna inexistente na tabela CLIENTE: ") + Campo);
    return ComoGenerico(db::OperacaoTabela::Retornar, [&] {
        // There is no ORDER BY, so when the condition selects several customers, which one comes
        // first is up to the database.
        TSQLQuery& q = Consulta(
            ComCondicao(QStringLiteral("SELECT FIRST 1 ") + coluna + QStringLiteral(" FROM CLIENTE"), Condicao), Condicao);
        q.Open();
        const QVariant valor = q.IsEmpty() || q.Fields(0).IsNull() ? QVariant() : q.Fields(0).Value();
        q.Close();
        return valor;
    });
}

// Gives the complete row as column name to raw value, with names in upper case, the form
// colunasDaTabela compares by. NULL columns are present in the map, while an unknown code gives an
// empty map, so the two cases can be told apart.
QHash<QString, QVariant> TClienteDao::ColunasDoCliente(const QString& Codcliente)
{
    QHash<QString, QVariant> valores;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    if (q.Eof())
        return valores;
    for (int i = 0; i < q.FieldCount(); ++i)
        if (!valores.contains(q.Fields(i).FieldName().toUpper()))
            valores.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return valores;
}

// Unlike ColunasDoCliente, values come as trimmed text. An empty map means the customer has no
// COMPCLIE row; a row with blank columns still gives its three keys.
QHash<QString, QString> TCompclieDao::EnderecoNfe(const QString& Codcliente)
{
    QHash<QString, QString> r;
    TSQLQuery e(Conexao());
    e.SQL() << QStringLiteral("SELECT NUMERONFE, ENDERECONFE, COMPLEMENTONFE FROM COMPCLIE WHERE CODCLIENTE = "
                              ":PCODCLIENTE");
    e.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    e.Open();
    if (!e.Eof())
        for (int i = 0; i < e.FieldCount(); ++i)
            r.insert(e.Fields(i).FieldName().toUpper(), e.Fields(i).AsString().trimmed());
    return r;
}

// Same form as EnderecoNfe: upper-case keys and trimmed text, empty for an unknown code. The state
// and city are those of the main address, with no look at the delivery address.
QHash<QString, QString> TClienteDao::DadosDestinatario(const QString& Codcliente)
{
    QHash<QString, QString> r;
    TSQLQuery c(Conexao());
    c.SQL() << QStringLiteral("SELECT NOME, BAIRRO, ESTADO, CODCIDADE, CEP, CGCCPF, INSCEST, FONE, PESSOA_FJ FROM "
                              "CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    c.Open();
    if (!c.Eof())
        for (int i = 0; i < c.FieldCount(); ++i)
            r.insert(c.Fields(i).FieldName().toUpper(), c.Fields(i).AsString().trimmed());
    return r;
}

// nullopt marks an unknown code, which keeps it apart from a customer whose name is blank. The
// name is not trimmed.
std::optional<QString> TClienteDao::RetornaNome(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsString();
}

void TCompclieDao::GravaEnderecoImportado(const QString& Codcliente, const QString& Endereco, const QString& Numero,
                                          const QString& Complemento, const QString& Bairro, const QString& Estado,
                                          const QString& CodCidade, const QString& Cep)
{
    // Firebird's UPDATE OR INSERT with MATCHING looks for the row by CODCLIENTE and either updates
    // it or creates it, in one statement. On an update the columns not listed keep their values,
    // and both cases set the import mark to 'S'.
    db::ExecutarSql(Conexao(), QStringLiteral("UPDATE OR INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, "
                                              "COMPLEMENTONFE, BAIRRONFE, ESTADONFE, CODCIDADENFE, CEPNFE, "
                                              "IMPORTADOPORTOSEGURO) VALUES (:CLI, :END, :NRO, :CPL, :BAIRRO, "
                                              ":ESTADO, :CIDADE, :CEP, 'S') MATCHING (CODCLIENTE)"),
                               {{QStringLiteral("CLI"), Codcliente}, {QStringLiteral("END"), Endereco},
                                {QStringLiteral("NRO"), Numero}, {QStringLiteral("CPL"), Complemento},
                                {QStringLiteral("BAIRRO"), Bairro}, {QStringLiteral("ESTADO"), Estado},
                                {QStringLiteral("CIDADE"), CodCidade}, {QStringLiteral("CEP"), Cep}});
}

// A plain INSERT for a customer known to have no complement yet; GravaEnderecoImportado is the one
// that copes with an existing row. District, state, city and postal code are not filled here.
void TCompclieDao::InsereEnderecoImportado(const QString& Codcliente, const QString& Endereco, const QString& Numero)
{
    db::ExecutarSql(Conexao(), QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE, NUMERONFE, "
                                              "IMPORTADOPORTOSEGURO) VALUES (:CLI, :END, :NRO, 'S')"),
                               {{QStringLiteral("CLI"), Codcliente}, {QStringLiteral("END"), Endereco},
                                {QStringLiteral("NRO"), Numero}});
}

// Compares the text exactly as stored, so a number saved with dots and dashes is not found by its
// digits alone; ClienteAtivoDoCnpj ignores that punctuation. Inactive and blocked customers are
// found as well, and with duplicates no order is set.
std::optional<QString> TClienteDao::CodigoPorCgccpf(const QString& Cgccpf)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CGCCPF = :CPF");
    q.ParamByName(QStringLiteral("CPF")).SetAsString(Cgccpf);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return q.Fields(0).AsString();
}

bool TClienteDao::ExisteCodigo(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    // COUNT(*) gives one row even when nothing matches, so the field can be read without testing
    // for an empty result.
    return q.Fields(0).AsInteger() > 0;
}

// CARTAO1 stands for the whole group of card columns: if it is there, the others are taken to be
// there too.
bool TClienteDao::UsaCartoes()
{
    return Conexao()->ColunasDaTabela(Tabela()).contains(QStringLiteral("CARTAO1"));
}

namespace {

// Binds the thirteen parameters that the import's UPDATE and INSERT have in common. A parameter
// renamed or dropped in either statement must be changed here as well.
void cadastroImportado(TSQLQuery& q, const QString& Codcliente, const TClienteDao::TClienteImportado& C)
{
    q.ParamByName(QStringLiteral("NOME")).SetAsString(C.Nome);
    q.ParamByName(QStringLiteral("FANTASIA")).SetAsString(C.Fantasia);
    q.ParamByName(QStringLiteral("ENDERECO")).SetAsString(C.Endereco);
    q.ParamByName(QStringLiteral("BAIRRO")).SetAsString(C.Bairro);
    q.ParamByName(QStringLiteral("CIDADE")).SetAsString(C.CodCidade);
    q.ParamByName(QStringLiteral("ESTADO")).SetAsString(C.Estado);
    q.ParamByName(QStringLiteral("CEP")).SetAsString(C.Cep);
    q.ParamByName(QStringLiteral("FONE")).SetAsString(C.Fone);
    q.ParamByName(QStringLiteral("EMAIL")).SetAsString(C.Email);
    q.ParamByName(QStringLiteral("IE")).SetAsString(C.InscEst);
    q.ParamByName(QStringLiteral("IM")).SetAsString(C.InscMunicipal);
    q.ParamByName(QStringLiteral("CONTRIB")).SetAsInteger(C.Contribuinte);
    q.ParamByName(QStringLiteral("CLI")).SetAsString(Codcliente);
}

}  // namespace

// Naming the same parameter twice writes one address to both the main and the delivery columns;
// the billing address stays as it was. CGCCPF and PESSOA_FJ are not in the statement, so an import
// does not change a registered customer's document. A code that matches no customer is not
// reported.
void TClienteDao::AtualizaImportado(const QString& Codcliente, const TClienteImportado& Cliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("UPDATE CLIENTE SET ")
                   + QStringLiteral("NOME = :NOME, NOMEFANTASIA = :FANTASIA, ENDERECO = :ENDERECO, "
                                    "ENDERECOENT = :ENDERECO, BAIRRO = :BAIRRO, BAIRROENT = :BAIRRO, "
                                    "CODCIDADE = :CIDADE, CODCIDADEENT = :CIDADE, ESTADO = :ESTADO, "
                                    "ESTADOENT = :ESTADO, CEP = :CEP, CEPENT = :CEP, FONE = :FONE, "
                                    "EMAIL = :EMAIL, INSCEST = :IE, INSCMUNICIPAL = :IM, TIPOCLIENTE = '0', "
                                    "CONTRIBUINTEICMS = :CONTRIB")
                   + QStringLiteral(" WHERE CODCLIENTE = :CLI");
    cadastroImportado(q, Codcliente, Cliente);
    q.ExecSQL();
}

// Fills the same columns as AtualizaImportado, plus the code, the document and the kind of person.
// The caller chooses the code; nothing here checks whether it is taken.
void TClienteDao::InsereImportado(const QString& Codcliente, const TClienteImportado& Cliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, ENDERECOENT, BAIRRO, "
                              "BAIRROENT, CODCIDADE, CODCIDADEENT, ESTADO, ESTADOENT, CEP, CEPENT, FONE, EMAIL, INSCEST, "
                              "INSCMUNICIPAL, TIPOCLIENTE, CONTRIBUINTEICMS, CGCCPF, PESSOA_FJ) VALUES (:CLI, :NOME, "
                              ":FANTASIA, :ENDERECO, :ENDERECO, :BAIRRO, :BAIRRO, :CIDADE, :CIDADE, :ESTADO, :ESTADO, "
                              ":CEP, :CEP, :FONE, :EMAIL, :IE, :IM, '0', :CONTRIB, :DOC, :PESSOA)");
    cadastroImportado(q, Codcliente, Cliente);
    // Bound apart from the common ones because the UPDATE has no :DOC or :PESSOA.
    q.ParamByName(QStringLiteral("DOC")).SetAsString(Cliente.Cgccpf);
    q.ParamByName(QStringLiteral("PESSOA")).SetAsString(Cliente.Pessoa);
    q.ExecSQL();
}

QList<QPair<QString, QString>> TClienteDao::CodigosENomes()
{
    QList<QPair<QString, QString>> clientes;
    TSQLQuery q(Conexao());
    // ORDER BY 2 sorts by the second selected column, NOME; changing the order of the SELECT list
    // would change the sorting.
    q.SQL() << QStringLiteral("SELECT CODCLIENTE, NOME FROM CLIENTE ORDER BY 2");
    q.Open();
    for (; !q.Eof(); q.Next())
        clientes.append({q.FieldByName(QStringLiteral("CODCLIENTE")).AsString(), q.FieldByName(QStringLiteral("NOME")).AsString()});
    return clientes;
}

bool TCompclieDao::RetornaEstadoNFe(const QString& CodCliente, QString& Estado)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("Select CpC.EstadoNFE from compclie CpC where CpC.codcliente = :pCodCliente");
    q.ParamByName(QStringLiteral("pCodCliente")).SetAsString(CodCliente);
    q.Open();
    const bool achou = !q.Eof();
    // Without a COMPCLIE row, Estado keeps what the caller had in it, so the answer must be tested
    // before the text is used. A row with an empty state still answers true.
    if (achou)
        Estado = q.Fields(0).AsString();
    q.Close();
    return achou;
}

bool TClienteDao::ExisteCgcCpf(const QString& Cgccpf)
{
    // The condition has no text because the WHERE is already in the statement; it just carries the
    // parameter.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM CLIENTE WHERE CGCCPF = :C"),
                            TCondicaoSQL({}, {{QStringLiteral("C"), Cgccpf}}));
    q.Open();
    const QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
    // The query selects the constant 1, which cannot be NULL, so a null value here means that no
    // row matched.
    return !v.isNull();
}

// Same lookup as RetornaNome, answered as a QVariant. Consulta gets no condition here, so the
// parameter is bound by hand.
QVariant TClienteDao::NomeCliente(const QString& Codcliente)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :C"));
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    return db::PrimeiroValor(q);
}

// Stores ten fields of the customer and two fixed values, CARENCIADEBITOPDV 0 and ATIVO 'S'.
// Whatever else is set in the object is not saved, its own Ativo and complement included, and the
// code must already be filled in.
void TClienteDao::InsereClienteRapido(const TCliente& c)
{
    TSQLQuery& q = Consulta(
        QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, BAIRRO, ESTADO, CODCIDADE, FONE, PESSOA_FJ, "
                       "CGCCPF, INSCEST, CARENCIADEBITOPDV, ATIVO) VALUES (:C, :N, :EN, :B, :UF, :CID, :F, :P, :DOC, "
                       ":IE, 0, 'S')"),
        TCondicaoSQL({}, {{QStringLiteral("C"), c.GetCodcliente()},
                          {QStringLiteral("N"), c.GetNome()},
                          {QStringLiteral("EN"), c.GetEndereco()},
                          {QStringLiteral("B"), c.GetBairro()},
                          {QStringLiteral("UF"), c.GetEstado()},
                          {QStringLiteral("CID"), c.GetCodcidade()},
                          {QStringLiteral("F"), c.GetFone()},
                          {QStringLiteral("P"), c.GetPessoa_fj()},
                          {QStringLiteral("DOC"), c.GetCgccpf()},
                          {QStringLiteral("IE"), c.GetInscest()}}));
    q.ExecSQL();
}

// Returns a customer with just the four selected columns filled; even Codcliente stays empty. It
// is meant for reading those four values and must not be handed to AtualizaCliente.
std::unique_ptr<TCliente> TClienteDao::DadosIcms(const QString& Codcliente)
{
    TSQLQuery cli(Conexao());
    cli.SQL() << QStringLiteral("SELECT ESTADO, TIPOCLIENTE, PESSOA_FJ, INSCEST FROM CLIENTE WHERE CODCLIENTE = :C");
    cli.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    cli.Open();
    if (cli.IsEmpty())
        return nullptr;
    // The default constructor gives the remaining fields their new-customer values, so
    // ContribuinteICMS reads 1 here whatever the table holds.
    auto c = std::make_unique<TCliente>();
    c->SetEstado(cli.FieldByName(QStringLiteral("ESTADO")).AsString());
    c->SetTipocliente(cli.FieldByName(QStringLiteral("TIPOCLIENTE")).AsString());
    c->SetPessoa_fj(cli.FieldByName(QStringLiteral("PESSOA_FJ")).AsString());
    c->SetInscest(cli.FieldByName(QStringLiteral("INSCEST")).AsString());
    return c;
}

// Reads the same four columns as DadosIcms and fills the same fields, so a change to one usually
// concerns the other. The object is partial in the same way.
std::unique_ptr<TCliente> TClienteDao::DadosTributacao(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ESTADO, PESSOA_FJ, INSCEST, TIPOCLIENTE FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto c = std::make_unique<TCliente>();
    c->SetEstado(q.FieldByName(QStringLiteral("ESTADO")).AsString());
    c->SetPessoa_fj(q.FieldByName(QStringLiteral("PESSOA_FJ")).AsString());
    c->SetInscest(q.FieldByName(QStringLiteral("INSCEST")).AsString());
    c->SetTipocliente(q.FieldByName(QStringLiteral("TIPOCLIENTE")).AsString());
    return c;
}

namespace {

// The row of an open query as column name -> text; empty without a row.
QMap<QString, QString> linhaComoTextoCliente(TSQLQuery& Q)
{
    // Keys keep the field name as the query gives it and values are not trimmed, unlike the maps
    // of EnderecoNfe and DadosDestinatario. QMap also keeps them sorted by name.
    QMap<QString, QString> r;
    if (!Q.Eof())
        for (int i = 0; i < Q.FieldCount(); ++i)
            r[Q.Fields(i).FieldName()] = Q.Fields(i).AsString();
    return r;
}

}  // namespace

// Selects the key column itself, so this answers whether there is a row, active or not.
bool TClienteDao::ExisteCliente(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODCLIENTE FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    const bool existe = !q.Eof();
    q.Close();
    return existe;
}

bool TClienteDao::RetornaContato(const QString& Codcliente, QString& Nome, QString& Contato, QString& Email)
{
    TSQLQuery c(Conexao());
    c.SQL() << QStringLiteral("SELECT NOME, CONTATO, EMAIL FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE");
    c.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    c.Open();
    const bool existe = !c.Eof();
    // All three outputs are overwritten even when the customer does not exist, so no text from an
    // earlier call survives. This differs from RetornaEstadoNFe, which leaves its output alone.
    Nome = existe ? c.FieldByName(QStringLiteral("NOME")).AsString().trimmed() : QString();
    Contato = existe ? c.FieldByName(QStringLiteral("CONTATO")).AsString().trimmed() : QString();
    Email = existe ? c.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed() : QString();
    c.Close();
    return existe;
}

QString TClienteDao::RetornaCodCidade(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODCIDADE FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    // An empty text can mean an unknown customer or one without a city; use ExisteCliente where
    // the difference matters.
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

QString TClienteDao::RetornaCodFornecedor(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C");
    q.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    q.Open();
    // Trimmed, unlike RetornaCodCidade, and empty for an unknown customer.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODFORNEC")).AsString().trimmed();
}

QMap<QString, QString> TClienteDao::RetornaDadosDanfe(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT NOME, CGCCPF, PESSOA_FJ, ENDERECO, NUMERO, BAIRRO, CEP, ESTADO, CODCIDADE, FONE, "
                              "INSCEST, EMAIL, CONTRIBUINTEICMS FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    // The row is copied into the map before the query is closed. An unknown code gives an empty
    // map, while a found customer has all thirteen keys, blank or not.
    const QMap<QString, QString> r = linhaComoTextoCliente(q);
    q.Close();
    return r;
}

// Reads the NF-e address columns as they are stored. It does not fall back to the address in
// CLIENTE, so on an empty map or blank fields that choice is left to the caller.
QMap<QString, QString> TCompclieDao::RetornaEnderecoNFe(const QString& Codcliente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT ENDERECONFE, NUMERONFE, BAIRRONFE, ESTADONFE, CODCIDADENFE, CEPNFE FROM COMPCLIE "
                              "WHERE CODCLIENTE = :CODCLIENTE");
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    q.Open();
    const QMap<QString, QString> r = linhaComoTextoCliente(q);
    q.Close();
    return r;
}

// The invoice entry form's special documents (entryform/specialdocs).

QString TClienteDao::ClienteAtivoDoCnpj(const QString& Cnpj)
{
    // Dots, slashes, dashes and spaces are removed from the stored number only:
    // '11.222.333/0001-44' becomes '11222333000144' and is compared with Cnpj, which must
    // therefore arrive without punctuation. A NULL ATIVO counts as active and a NULL CLIBLOQUEADO
    // as not blocked. Among several matches the lowest code wins, and with none the result is an
    // empty text.
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE COALESCE(ATIVO, 'S') <> 'N' AND "
                                            "COALESCE(CLIBLOQUEADO, 'N') <> 'S' AND REPLACE(REPLACE(REPLACE(REPLACE("
                                            "CGCCPF, '.', ''), '/', ''), '-', ''), ' ', '') = :CNPJ ORDER BY CODCLIENTE"),
                             {{QStringLiteral("CNPJ"), Cnpj}})
        .toString()
        .trimmed();
}

// --- the entry form's imports (importacao_*_dig_em_nf) ---------------------

QVariant TClienteDao::EstadoEntrega(const QString& Codcliente)
{
    // The column as stored: a blank delivery state is not replaced by the main one, as
    // CarregaRelacionados does for the loaded objects.
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT ESTADOENT FROM CLIENTE WHERE CODCLIENTE = :C"),
                             {{QStringLiteral("C"), Codcliente}});
}

// The sale types register (registers/sales).

int TClienteDao::TrocaTipoVenda(const QString& De, const QString& Para)
{
    // Moves every customer of sale type De to Para in one statement, inactive ones included.
    // Customers with a NULL type do not match the comparison and stay as they are.
    return db::ExecutarSql(Conexao(), QStringLiteral("UPDATE CLIENTE SET CODTVENDA = :PARA WHERE CODTVENDA = :DE"),
                           {{QStringLiteral("PARA"), Para}, {QStringLiteral("DE"), De}});
}

// The customer register's creation (registers/customers).

bool TClienteDao::GaranteClienteAvulso()
{
    const QString avulso = QStringLiteral("CLIENTE AVULSO");
    // RDB$DATABASE is Firebird's system table with a single row, so the SELECT yields one row, or
    // none when the code already exists. Test and insertion are thus one statement: the first call
    // creates customer 00000000 and answers true, later ones add nothing and answer false. COD and
    // COD2 must hold the same code, or the test would look for another customer.
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, ENDERECO, BAIRRO, "
                                          "ESTADO, PESSOA_FJ) SELECT :COD, :NOME, :FANTASIA, :ENDERECO, :BAIRRO, "
                                          ":ESTADO, :PESSOA FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1 FROM "
                                          "CLIENTE WHERE CODCLIENTE = :COD2)"),
                           {{QStringLiteral("COD"), QStringLiteral("00000000")},
                            {QStringLiteral("NOME"), avulso},
                            {QStringLiteral("FANTASIA"), avulso},
                            {QStringLiteral("ENDERECO"), QStringLiteral("RUA")},
                            {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO")},
                            {QStringLiteral("ESTADO"), QStringLiteral("MG")},
                            {QStringLiteral("PESSOA"), QStringLiteral("F")},
                            {QStringLiteral("COD2"), QStringLiteral("00000000")}}) > 0;
}

// --- the customer register's save (registers/customers) ----------------------

namespace {

// The columns of Colunas that Tabela has, in a fixed order, each with its
// value (a null one made invalid, so that it binds NULL). The names come
// from the catalogue's list, never from the caller's text alone.
db::ValoresSql colunasDaTabela(TCustomConnection* Conexao, const QString& Tabela,
                               const QHash<QString, QVariant>& Colunas, const QString& Excluida = {})
{
    const QSet<QString>& existentes = Conexao->ColunasDaTabela(Tabela);
    // The hash has no stable order; passing through a QMap sorts the columns by name, so the same
    // set of columns gives the same statement text.
    QMap<QString, QVariant> porNome;
    for (auto it = Colunas.cbegin(); it != Colunas.cend(); ++it) {
        const QString nome = it.key().toUpper();
        // Names the table lacks are dropped without an error: from "nome" and "XYZ", with no such
        // column XYZ, just NOME remains. Excluida is compared with the upper-case name, so it must
        // be given in upper case.
        if (existentes.contains(nome) && nome != Excluida)
            porNome.insert(nome, it.value().isNull() ? QVariant() : it.value());
    }
    db::ValoresSql valores;
    for (auto it = porNome.cbegin(); it != porNome.cend(); ++it)
        valores.append({it.key(), it.value()});
    return valores;
}

// Each column's parameter has the column's own name, so Valores serves for both the text and the
// binding: BAIRRO and NOME give "(BAIRRO, NOME) VALUES (:BAIRRO, :NOME)". The names enter the text
// unquoted and must have passed through colunasDaTabela or be fixed in the code.
void insereColunas(TCustomConnection* Conexao, const QString& Tabela, const db::ValoresSql& Valores)
{
    QStringList nomes;
    QStringList parametros;
    for (const auto& [nome, valor] : Valores) {
        nomes << nome;
        parametros << u':' + nome;
    }
    db::ExecutarSql(Conexao,
                    QStringLiteral("INSERT INTO ") + Tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", "))
                        + QStringLiteral(") VALUES (") + parametros.join(QStringLiteral(", ")) + u')',
                    Valores);
}

// Valores is taken by value because the key is added to it further down, and the caller's list
// must stay unchanged.
int atualizaColunas(TCustomConnection* Conexao, const QString& Tabela, const QString& Codcliente,
                    db::ValoresSql Valores)
{
    // With no columns the SET clause would be empty and the statement invalid, so nothing is run.
    if (Valores.isEmpty())
        return 0;
    QStringList atribuicoes;
    for (const auto& [nome, valor] : std::as_const(Valores))
        atribuicoes << nome + QStringLiteral(" = :") + nome;
    // Appended after the assignments are built, so that the key is bound without becoming a column
    // to set. Its name differs from that of the column CODCLIENTE to keep it apart from the
    // parameters named after columns.
    Valores.append({QStringLiteral("PCODCLIENTE_CHAVE"), Codcliente});
    return db::ExecutarSql(Conexao,
                           QStringLiteral("UPDATE ") + Tabela + QStringLiteral(" SET ")
                               + atribuicoes.join(QStringLiteral(", "))
                               + QStringLiteral(" WHERE CODCLIENTE = :PCODCLIENTE_CHAVE"),
                           Valores);
}

}  // namespace

void TClienteDao::InsereColunas(const QHash<QString, QVariant>& Colunas)
{
    // CODCLIENTE is not excluded here, so the new customer's code has to come in Colunas with the
    // other values.
    insereColunas(Conexao(), Tabela(), colunasDaTabela(Conexao(), Tabela(), Colunas));
}

void TClienteDao::AtualizaColunas(const QString& Codcliente, const QHash<QString, QVariant>& Colunas)
{
    // CODCLIENTE is left out, so a code among the values cannot renumber the customer; it is used
    // just to find the row. Columns missing from the map keep what they have, while a null value
    // clears its column.
    atualizaColunas(Conexao(), Tabela(), Codcliente,
                    colunasDaTabela(Conexao(), Tabela(), Colunas, QStringLiteral("CODCLIENTE")));
}

// Deletes the CLIENTE row alone; the complement has its own deletion in ExcluiDoCliente. The count
// returned is 0 when the code is unknown.
int TClienteDao::ExcluiCliente(const QString& Codcliente)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                           {{QStringLiteral("PCODCLIENTE"), Codcliente}});
}

void TCompclieDao::GravaColunas(const QString& Codcliente, const QHash<QString, QVariant>& Colunas)
{
    const db::ValoresSql valores = colunasDaTabela(Conexao(), Tabela(), Colunas, QStringLiteral("CODCLIENTE"));
    // Existence is asked for separately because the update's count cannot tell: atualizaColunas
    // also gives 0 when there is no column to write, and an INSERT would then be tried on a row
    // that exists.
    const bool existe = db::ExisteLinha(Conexao(), QStringLiteral("SELECT 1 FROM COMPCLIE WHERE CODCLIENTE = :C"),
                                        {{QStringLiteral("C"), Codcliente}});
    if (existe) {
        atualizaColunas(Conexao(), Tabela(), Codcliente, valores);
        return;
    }
    db::ValoresSql comCodigo = valores;
    // The code was filtered out above, so it is put back from the argument, which prevails over
    // any code in the map. With no other known column, a row holding just the code is inserted.
    comCodigo.prepend({QStringLiteral("CODCLIENTE"), Codcliente});
    insereColunas(Conexao(), Tabela(), comCodigo);
}

// Removes the complement and leaves the customer's row in place; a customer without one gives 0
// and no error.
int TCompclieDao::ExcluiDoCliente(const QString& Codcliente)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM COMPCLIE WHERE CODCLIENTE = :CODCLIENTE"),
                           {{QStringLiteral("CODCLIENTE"), Codcliente}});
}

// The customer register's supplier tie (registers/customers).

void TClienteDao::GravaFornecedorCliente(const QString& Codfornec, const QString& Codcliente)
{
    // Touches this one column, so the rest of the row, perhaps changed meanwhile by someone else,
    // is not rewritten as it would be through AtualizaCliente. RetornaCodFornecedor reads the
    // value back.
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE CLIENTE SET CODFORNEC = :CODFORNEC WHERE CODCLIENTE = :CODCLIENTE"),
                    {{QStringLiteral("CODFORNEC"), Codfornec}, {QStringLiteral("CODCLIENTE"), Codcliente}});
}
