/*
 * Reads and writes the payment rows of a DAV. The TDavpvDao template builds the SQL from each
 * model's mapped columns, and the classes after it pick the table, key and row type and add what
 * their table needs. Reads of cheques, deposits, covenants and cards then pass through
 * TCadastrosDavpv, which swaps the code-only objects for full register ones; it remembers its
 * lookups, so each read starts with NovaLeitura. Writes report whether a row was affected and turn
 * exceptions into a write failure naming the DAO.
 */
#include "model/pagamentos/fechamento/davpv_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/agencia_dao.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"

#include <QHash>
#include <optional>

namespace pagamentos {

namespace {

// Finds the rows by DAV, not by full key, so in tables with several rows per DAV it matches all of
// them.
const QString kDoDav = QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV");

TCondicaoSQL condicaoDoDav(const QString& CodEmpresa, const QString& Id_davpv)
{
    return TCondicaoSQL(kDoDav, {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("ID_DAVPV"), Id_davpv}});
}

}  // namespace

// The registers the rows' codes are looked up in, asked once per code in
// each read (the rows of one read that share a code share its object).
class TCadastrosDavpv {
public:
    // Only stores the connection, which is not owned and must outlive this object. The register
    // DAOs are created on first use, so a DAO that needs only cards never creates those for banks.
    explicit TCadastrosDavpv(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Forgets what earlier reads found: a read sees the registers as they
    // are then.
    void NovaLeitura()
    {
        // Objects already handed to rows stay alive through their own shared pointers; only the
        // lookup tables are emptied.
        bancosLidos_.clear();
        agenciasLidas_.clear();
        cartconsLidos_.clear();
    }

    // The bank and agency of a row (cheque or deposit): each from its
    // register when its trimmed code is not empty and the register has it;
    // else the row keeps an object holding only the code, the agency with
    // the row's bank.
    template <class R>
    void BancoEAgencia(R& Linha)
    {
        // The code is trimmed only to test whether it is blank. The lookup and its key use it as
        // the row holds it, so "1" and "1 " are two separate searches.
        const QString codBanco = Linha.GetCodbanco();
        if (!codBanco.trimmed().isEmpty()) {
            if (auto banco = procurar(bancosLidos_, codBanco, [&] { return bancos().RetornarBanco(codBanco); }))
                Linha.SetBanco(std::move(banco));
        }
        // Taken before SetAgencia replaces the object, since the fallback below still needs it.
        const QString codAgencia = Linha.GetCodagencia();
        std::shared_ptr<TAgencia> agencia;
        if (!codAgencia.trimmed().isEmpty()) {
            // Read again after the bank step, so the agency is searched under the code of the bank
            // the row now holds.
            const QString banco = Linha.GetCodbanco();
            // An agency code is only distinct within its bank, so both go into the key. The
            // separator keeps pairs apart: without it, bank "1" with agency "23" and bank "12"
            // with agency "3" would both give "123".
            agencia = procurar(agenciasLidas_, banco + QLatin1Char('\x1f') + codAgencia,
                               [&] { return agencias().RetornarAgencia(banco, codAgencia); });
        }
        // Runs even when the agency has no code or is not found, because the agency the row had
        // was created with the bank of that time. The new code-only one is tied to the bank just
        // settled above.
        Linha.SetAgencia(agencia ? std::move(agencia)
                                 : std::make_shared<TAgencia>(Linha.GetBanco(), codAgencia, QString(), QString()));
    }

    // The card administrator or covenant of that code, trimmed; nullptr
    // when the register lacks it.
    std::shared_ptr<TCartcon> Cartcon(const QString& Codigo)
    {
        const QString codigo = Codigo.trimmed();
        // A blank code never reaches the register, and nullptr tells the caller to keep a
        // code-only object, just as for a code not found.
        if (codigo.isEmpty())
            return nullptr;
        return procurar(cartconsLidos_, codigo, [&] { return cartcons().RetornarCartcon(codigo); });
    }

    // The customer of that code, of its own (never shared with another
    // row), or nullptr.
    std::shared_ptr<TCliente> Cliente(const QString& Codigo)
    {
        if (!clientes_)
            clientes_ = std::make_unique<TClienteDao>(conexao_);
        // Deliberately left out of the lookup tables. The cheque read writes the cheque's own
        // CNPJCPF into the customer it gets, and with a shared object the last cheque's document
        // would show up on the others.
        return std::shared_ptr<TCliente>(clientes_->RetornaCliente(Codigo));
    }

private:
    // Looks a key up in the table given and calls Ler only the first time that key is seen.
    template <class T, class F>
    std::shared_ptr<T> procurar(QHash<QString, std::shared_ptr<T>>& Lidos, const QString& Chave, F Ler)
    {
        auto it = Lidos.constFind(Chave);
        if (it != Lidos.cend())
            return *it;
        std::shared_ptr<T> lido(Ler());
        // A null result is stored too, so a code missing from the register costs one query per
        // read, not one per row. If Ler throws, nothing is stored and the next row with that code
        // asks again.
        Lidos.insert(Chave, lido);
        return lido;
    }

    // This and the two accessors below create their DAO at the first call and keep it for later
    // reads; NovaLeitura does not drop it.
    TBancosDao& bancos()
    {
        if (!bancos_)
            bancos_ = std::make_unique<TBancosDao>(conexao_);
        return *bancos_;
    }
    TAgenciaDao& agencias()
    {
        if (!agencias_)
            agencias_ = std::make_unique<TAgenciaDao>(conexao_);
        return *agencias_;
    }
    TCartconDao& cartcons()
    {
        if (!cartcons_)
            cartcons_ = std::make_unique<TCartconDao>(conexao_);
        return *cartcons_;
    }

    TCustomConnection* conexao_;
    std::unique_ptr<TBancosDao> bancos_;
    std::unique_ptr<TAgenciaDao> agencias_;
    std::unique_ptr<TCartconDao> cartcons_;
    std::unique_ptr<TClienteDao> clientes_;
    // Keyed by bank code, by bank plus agency code, and by trimmed card code respectively. A null
    // value means the register was asked and had no such row.
    QHash<QString, std::shared_ptr<TBancos>> bancosLidos_;
    QHash<QString, std::shared_ptr<TAgencia>> agenciasLidas_;
    QHash<QString, std::shared_ptr<TCartcon>> cartconsLidos_;
};

// The key names must be in upper case, because atualizar compares them with the upper-case column
// names. NomeDao is kept as a bare pointer, so it has to be a string literal or something that
// lives as long.
template <class M>
TDavpvDao<M>::TDavpvDao(TCustomConnection* Conexao, const char* Tabela, QStringList Chave, const char* NomeDao)
    : db::TDaoModelo<M>(Conexao, QLatin1String(Tabela), std::move(Chave)), nomeDao_(NomeDao)
{
}

template <class M>
std::unique_ptr<M> TDavpvDao<M>::retornarDoDav(const QString& CodEmpresa, const QString& Id_davpv)
{
    return this->Primeiro(condicaoDoDav(CodEmpresa, Id_davpv));
}

// Builds the whole INSERT from the mapping, so a column added to the model is written without
// touching this method, and the table must have it.
template <class M>
bool TDavpvDao<M>::inserir(const M& Linha, const std::function<void(TSQLQuery&)>& Ajuste)
{
    try {
        // Every column the model declares, the computed ones included.
        QStringList colunas;
        QStringList parametros;
        // Both lists grow in the same pass, which keeps each name facing its parameter. For
        // DAVPV_DINHEIRO this gives columns CODEMPRESA, ID_DAVPV and VALOR with parameters
        // :CODEMPRESA, :ID_DAVPV and :VALOR.
        for (const db::ColunaModelo& c : this->Mapeamento().Colunas()) {
            colunas << c.nomeMaiusculo;
            parametros << QLatin1Char(':') + c.nomeMaiusculo;
        }
        TSQLQuery& q = this->Consulta(QStringLiteral("INSERT INTO ") + this->Tabela() + QStringLiteral(" (")
                                      + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                                      + parametros.join(QStringLiteral(", ")) + QLatin1Char(')'));
        db::TVinculadorModelo(this->Mapeamento(), q.Params()).Vincular(&Linha);
        // Runs after the binding so that it can overwrite a bound value, and before ExecSQL so
        // that the change is sent. An empty function means no adjustment; calling it untested
        // would throw.
        if (Ajuste)
            Ajuste(q);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        // Has to leave by exception, as nothing is returned after it. The same holds for each
        // catch in this file that ends in FalhaDeEscrita or RelancarComMensagem.
        FalhaDeEscrita("inserir", nomeDao_, e);
    }
}

// Updates the row whose key equals the one Linha holds. A changed key value therefore looks for
// another row instead of renaming the stored one, and false means no row had that key.
template <class M>
bool TDavpvDao<M>::atualizar(const M& Linha)
{
    try {
        QStringList valores;
        for (const db::ColunaModelo& c : this->Mapeamento().Colunas()) {
            // Key columns go only into the WHERE. For a deposit, CODBANCO, CONTA, VALOR and the
            // others are set, while CODEMPRESA and ID_DAVPV pick the row.
            if (!this->Chave().contains(c.nomeMaiusculo))
                valores << c.nomeMaiusculo + QStringLiteral(" = :") + c.nomeMaiusculo;
        }
        QStringList chave;
        for (const QString& k : this->Chave())
            chave << k + QStringLiteral(" = :") + k;
        TSQLQuery& q = this->Consulta(QStringLiteral("UPDATE ") + this->Tabela() + QStringLiteral(" SET ")
                                      + valores.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ")
                                      + chave.join(QStringLiteral(" AND ")));
        // One call fills both the SET and the WHERE parameters, since each is named after its
        // column.
        db::TVinculadorModelo(this->Mapeamento(), q.Params()).Vincular(&Linha);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        FalhaDeEscrita("atualizar", nomeDao_, e);
    }
}

// Removes every row the DAV has in this table, not a single one by its key. False means there was
// none, which is not an error.
template <class M>
bool TDavpvDao<M>::excluirDoDav(const QString& CodEmpresa, const QString& Id_davpv)
{
    try {
        // The WHERE text is already part of the statement; the condition is passed along for its
        // two parameter values.
        TSQLQuery& q = this->Consulta(QStringLiteral("DELETE FROM ") + this->Tabela() + QStringLiteral(" WHERE ") + kDoDav,
                                      condicaoDoDav(CodEmpresa, Id_davpv));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        FalhaDeEscrita("apagar", nomeDao_, e);
    }
}

// The template bodies are only in this source file, so each row type must be instantiated here. A
// DAO for a new row type without its own line would fail to link.
template class TDavpvDao<TDavpv_cheque>;
template class TDavpvDao<TDavpv_dinheiro>;
template class TDavpvDao<TDavpv_ticket>;
template class TDavpvDao<TDavpv_receber>;
template class TDavpvDao<TDavpv_recebermanualparc>;
template class TDavpvDao<TDavpv_recebermanualcab>;
template class TDavpvDao<TDavpv_deposito>;
template class TDavpvDao<TDavpv_financiamento>;
template class TDavpvDao<TDavpv_convenio>;
template class TDavpvDao<TDavpv_cartao>;
template class TDavpvDao<TDavpv_credito>;

}  // namespace pagamentos

using pagamentos::TCadastrosDavpv;

namespace {

// Lets the constructors below write their keys as plain literals.
QStringList chaveDavpv(std::initializer_list<const char*> Colunas)
{
    QStringList chave;
    for (const char* c : Colunas)
        chave << QLatin1String(c);
    return chave;
}

// The card administrator or covenant of each row of a list read: the
// register's object when it holds the row's trimmed code, else one holding
// only that code.
template <class L, class R>
void completarCartcons(TCadastrosDavpv& Cadastros, L& Lista, QString (R::*Codigo)() const,
                       void (R::*Objeto)(std::shared_ptr<TCartcon>), void (R::*SoCodigo)(const QString&))
{
    // Starts a new lookup round for the whole list, so rows with the same code share one query and
    // one object.
    Cadastros.NovaLeitura();
    for (R* linha : Lista.Itens()) {
        // Trimmed once for both branches. A row whose code is not in the register ends up holding
        // the trimmed code, so "07 " read from the table becomes "07" in the row.
        const QString codigo = (linha->*Codigo)().trimmed();
        if (auto cartcon = Cadastros.Cartcon(codigo))
            (linha->*Objeto)(std::move(cartcon));
        else
            (linha->*SoCodigo)(codigo);
    }
}

// Inserir for each row of the list in order, stopping at the first false.
template <class L, class F>
bool inserirCadaDavpv(const L& Lista, F Inserir)
{
    // An empty list gives true. Rows inserted before a false or an exception are not taken back
    // here; undoing them is up to the caller's transaction. The items are dereferenced untested,
    // so the list must hold no null ones.
    for (int i = 0; i < Lista.Count(); ++i) {
        if (!Inserir(*Lista.GetItem(i)))
            return false;
    }
    return true;
}

}  // namespace

// ---- cheques

TDavpv_chequeDaoImpl::TDavpv_chequeDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_CHEQUE",
                chaveDavpv({"ID_DAVPV", "CODEMPRESA", "CODBANCO", "CODAGENCIA", "CONTA", "NUMCHEQUE"}),
                "TDavpv_chequeDaoImpl"),
      cadastros_(std::make_unique<TCadastrosDavpv>(Conexao))
{
}

// Defined here, where TCadastrosDavpv is a complete type; the unique_ptr could not delete it from
// a place that only knows its name. The other DAOs holding one do the same.
TDavpv_chequeDaoImpl::~TDavpv_chequeDaoImpl() = default;

// Completes each cheque with its bank, agency and customer. For customer codes "10", blank and
// blank, the first cheque looks up customer 10, the second asks PEDIDOC for the DAV's customer
// code, and the third reuses that code but gets a customer object of its own.
std::unique_ptr<TColDavpv_cheque> TDavpv_chequeDaoImpl::RetornarLista(const TCondicaoSQL& Where)
{
    auto lista = retornarLista<TColDavpv_cheque>(Where);
    if (!lista)
        return nullptr;
    cadastros_->NovaLeitura();
    // The DAV's own customer, read once, for the cheques that name none.
    std::optional<QString> clienteDoDav;
    for (TDavpv_cheque* cheque : lista->Itens()) {
        cadastros_->BancoEAgencia(*cheque);
        const QString codCliente = cheque->GetCodcliente().trimmed();
        if (!codCliente.isEmpty()) {
            if (auto cliente = cadastros_->Cliente(codCliente))
                cheque->SetCliente(std::move(cliente));
            // A cheque that names a customer never falls back to the DAV's one. If the register
            // lacks the code, the cheque keeps the object holding just the code.
            continue;
        }
        // With no condition there is no single DAV to ask about, and the query below would end in
        // a bare WHERE.
        if (Where.Texto.trimmed().isEmpty())
            continue;
        // An unset value means PEDIDOC was not asked yet; a set but empty one means it was asked
        // and named no customer. The difference keeps the query to one per read.
        if (!clienteDoDav) {
            // Reuses the caller's condition on another table, so its text may only name columns
            // that PEDIDOC has too, such as CODEMPRESA and ID_DAVPV, without a DAVPV_CHEQUE
            // prefix. Only the first row found is used, so the condition should pick one DAV.
            TSQLQuery& q = Consulta(QStringLiteral("SELECT PEDIDOC.CODCLIENTE FROM PEDIDOC WHERE ") + Where.Texto, Where);
            q.Open();
            clienteDoDav = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODCLIENTE")).AsString().trimmed();
            q.Close();
        }
        if (clienteDoDav->isEmpty())
            continue;
        if (auto cliente = cadastros_->Cliente(*clienteDoDav)) {
            // The document typed on the cheque replaces the one from the register, in this object
            // only; nothing is written back to the customer.
            cliente->SetCgccpf(cheque->GetCNPJCPF());
            cheque->SetCliente(std::move(cliente));
        }
    }
    return lista;
}

bool TDavpv_chequeDaoImpl::Inserir(const TDavpv_cheque& Linha)
{
    return inserir(Linha, [&](TSQLQuery& q) {
        // Cuts the drawer's name to 45 characters in the bound parameter; shorter names go whole
        // and Linha keeps its full text.
        q.ParamByName(QStringLiteral("SACADO")).SetAsString(Linha.GetSacado().left(45));
    });
}

bool TDavpv_chequeDaoImpl::InserirLista(const TColDavpv_cheque& Lista)
{
    return inserirCadaDavpv(Lista, [this](const TDavpv_cheque& c) { return Inserir(c); });
}

bool TDavpv_chequeDaoImpl::Excluir(const TDavpv_cheque& Linha)
{
    // Only the branch and DAV id of Linha count, so all cheques of that DAV go, whichever one is
    // passed.
    return excluirDoDav(Linha.GetCodempresa(), Linha.GetId_davpv());
}

// ---- cash

TDavpv_dinheiroDaoImpl::TDavpv_dinheiroDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_DINHEIRO", chaveDavpv({"CODEMPRESA", "ID_DAVPV"}), "TDavpv_dinheiroDaoImpl")
{
}

std::unique_ptr<TDavpv_dinheiro> TDavpv_dinheiroDaoImpl::Retornar(const QString& CodEmpresa, const QString& Id_davpv)
{
    return retornarDoDav(CodEmpresa, Id_davpv);
}

bool TDavpv_dinheiroDaoImpl::Gravar(const TDavpv_dinheiro& Linha)
{
    try {
        // Goes through the base class's GravarModelo instead of inserir. True means that it did
        // not throw; unlike the other writers, no affected-row count is checked.
        GravarModelo(&Linha);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", nomeDao_, e);
    }
}

bool TDavpv_dinheiroDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- vouchers

TDavpv_ticketDaoImpl::TDavpv_ticketDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_TICKET", chaveDavpv({"ID_DAVPV", "CODEMPRESA"}), "TDavpv_ticketDaoImpl")
{
}

std::unique_ptr<TDavpv_ticket> TDavpv_ticketDaoImpl::Retornar(const QString& CodEmpresa, const QString& Id_davpv)
{
    return retornarDoDav(CodEmpresa, Id_davpv);
}

bool TDavpv_ticketDaoImpl::Inserir(const TDavpv_ticket& Linha)
{
    return inserir(Linha);
}

bool TDavpv_ticketDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- receivable by payment term

TDavpv_receberDaoImpl::TDavpv_receberDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_RECEBER", chaveDavpv({"ID_DAVPV", "CODEMPRESA"}), "TDavpv_receberDaoImpl")
{
}

std::unique_ptr<TDavpv_receber> TDavpv_receberDaoImpl::Retornar(const QString& CodEmpresa, const QString& Id_davpv)
{
    return retornarDoDav(CodEmpresa, Id_davpv);
}

bool TDavpv_receberDaoImpl::Inserir(const TDavpv_receber& Linha)
{
    return inserir(Linha);
}

bool TDavpv_receberDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- hand-made schedule

TDavpv_recebermanualparcDaoImpl::TDavpv_recebermanualparcDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_RECEBERMANUALPARC", chaveDavpv({"ID_DAVPV", "NUMEROPARCELA", "CODEMPRESA"}),
                "TDavpv_recebermanualparcDaoImpl")
{
}

std::unique_ptr<TColDavpv_recebermanualparc> TDavpv_recebermanualparcDaoImpl::RetornarLista(const TCondicaoSQL& Where)
{
    // Sorted by installment number, because the database promises no order without it.
    return retornarLista<TColDavpv_recebermanualparc>(Where, QStringLiteral("DAVPV_RECEBERMANUALPARC.NUMEROPARCELA"));
}

bool TDavpv_recebermanualparcDaoImpl::Inserir(const TDavpv_recebermanualparc& Linha)
{
    return inserir(Linha);
}

bool TDavpv_recebermanualparcDaoImpl::InserirLista(const TColDavpv_recebermanualparc& Lista)
{
    // Inserts one row at a time; the numbers and the DAV's key must already be in each
    // installment, as nothing fills them in here.
    return inserirCadaDavpv(Lista, [this](const TDavpv_recebermanualparc& p) { return Inserir(p); });
}

bool TDavpv_recebermanualparcDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

TDavpv_recebermanualcabDaoImpl::TDavpv_recebermanualcabDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_RECEBERMANUALCAB", chaveDavpv({"ID_DAVPV", "CODEMPRESA"}),
                "TDavpv_recebermanualcabDaoImpl"),
      parcelas_(std::make_unique<TDavpv_recebermanualparcDaoImpl>(Conexao))
{
}

TDavpv_recebermanualcabDaoImpl::~TDavpv_recebermanualcabDaoImpl() = default;

std::unique_ptr<TDavpv_recebermanualcab> TDavpv_recebermanualcabDaoImpl::Retornar(const QString& CodEmpresa,
                                                                                  const QString& Id_davpv)
{
    auto cab = retornarDoDav(CodEmpresa, Id_davpv);
    // The installments are looked up by the key of the header just read. Without a header they are
    // not read at all and the result is nullptr. A null list is fine here, since SetParcelas turns
    // it into an empty one.
    if (cab)
        cab->SetParcelas(parcelas_->RetornarLista(TCondicaoSQL(
            QStringLiteral("ID_DAVPV = :ID_DAVPV AND CODEMPRESA = :CODEMPRESA"),
            {{QStringLiteral("ID_DAVPV"), cab->GetId_davpv()}, {QStringLiteral("CODEMPRESA"), cab->GetCodempresa()}})));
    return cab;
}

bool TDavpv_recebermanualcabDaoImpl::Inserir(const TDavpv_recebermanualcab& Linha)
{
    // Writes the header alone: the installments are not a mapped column, so they need their own
    // InserirLista call on the installment DAO.
    return inserir(Linha);
}

bool TDavpv_recebermanualcabDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    // Leaves the installment rows in place; they are deleted through their own DAO.
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- bank deposit

TDavpv_depositoDaoImpl::TDavpv_depositoDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_DEPOSITO", chaveDavpv({"CODEMPRESA", "ID_DAVPV"}), "TDavpv_depositoDaoImpl"),
      cadastros_(std::make_unique<TCadastrosDavpv>(Conexao))
{
}

TDavpv_depositoDaoImpl::~TDavpv_depositoDaoImpl() = default;

std::unique_ptr<TDavpv_deposito> TDavpv_depositoDaoImpl::Retornar(const QString& CodEmpresa, const QString& Id_davpv)
{
    auto deposito = retornarDoDav(CodEmpresa, Id_davpv);
    if (deposito) {
        // The deposit DAO may serve many reads, so earlier lookups are dropped even though a
        // single row is completed here.
        cadastros_->NovaLeitura();
        cadastros_->BancoEAgencia(*deposito);
    }
    return deposito;
}

bool TDavpv_depositoDaoImpl::Inserir(const TDavpv_deposito& Linha)
{
    return inserir(Linha);
}

bool TDavpv_depositoDaoImpl::Atualizar(const TDavpv_deposito& Linha)
{
    return atualizar(Linha);
}

bool TDavpv_depositoDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- financing

TDavpv_financiamentoDaoImpl::TDavpv_financiamentoDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_FINANCIAMENTO", chaveDavpv({"CODEMPRESA", "ID_DAVPV"}), "TDavpv_financiamentoDaoImpl")
{
}

std::unique_ptr<TDavpv_financiamento> TDavpv_financiamentoDaoImpl::Retornar(const QString& CodEmpresa,
                                                                            const QString& Id_davpv)
{
    return retornarDoDav(CodEmpresa, Id_davpv);
}

bool TDavpv_financiamentoDaoImpl::Inserir(const TDavpv_financiamento& Linha)
{
    // The mapping includes the computed installment total. With 10 installments, a down payment of
    // 1 and an amount of 50.00, (10 + 1) x 50.00 stores 550.00.
    return inserir(Linha);
}

bool TDavpv_financiamentoDaoImpl::Atualizar(const TDavpv_financiamento& Linha)
{
    // Works the total out again from the values now in Linha, so it follows a changed installment
    // count or amount.
    return atualizar(Linha);
}

bool TDavpv_financiamentoDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- covenant and TEF cards

TDavpv_convenioDaoImpl::TDavpv_convenioDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_CONVENIO", chaveDavpv({"ID_DAVPV", "CODCONVENIO", "CODEMPRESA", "MATRICULA"}),
                "TDavpv_convenioDaoImpl"),
      cadastros_(std::make_unique<TCadastrosDavpv>(Conexao))
{
}

TDavpv_convenioDaoImpl::~TDavpv_convenioDaoImpl() = default;

std::unique_ptr<TColDavpv_convenio> TDavpv_convenioDaoImpl::RetornarLista(const TCondicaoSQL& Where)
{
    auto lista = retornarLista<TColDavpv_convenio>(Where);
    // The member pointers tell the shared helper how this row type reads its code, takes a full
    // object and takes a bare code.
    if (lista)
        completarCartcons(*cadastros_, *lista, &TDavpv_convenio::GetCodconvenio, &TDavpv_convenio::SetConvenio,
                          &TDavpv_convenio::SetCodconvenio);
    return lista;
}

bool TDavpv_convenioDaoImpl::Inserir(const TDavpv_convenio& Linha)
{
    return inserir(Linha);
}

bool TDavpv_convenioDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

TDavpv_cartaoDaoImpl::TDavpv_cartaoDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_CARTAO", chaveDavpv({"ID_DAVPV", "CODADM", "CODEMPRESA"}), "TDavpv_cartaoDaoImpl"),
      cadastros_(std::make_unique<TCadastrosDavpv>(Conexao))
{
}

TDavpv_cartaoDaoImpl::~TDavpv_cartaoDaoImpl() = default;

std::unique_ptr<TColDavpv_cartao> TDavpv_cartaoDaoImpl::RetornarLista(const TCondicaoSQL& Where)
{
    auto lista = retornarLista<TColDavpv_cartao>(Where);
    if (lista)
        completarCartcons(*cadastros_, *lista, &TDavpv_cartao::GetCodadm, &TDavpv_cartao::SetAdministradora,
                          &TDavpv_cartao::SetCodadm);
    return lista;
}

bool TDavpv_cartaoDaoImpl::Inserir(const TDavpv_cartao& Linha)
{
    return inserir(Linha);
}

bool TDavpv_cartaoDaoImpl::Excluir(const QString& CodEmpresa, const QString& Id_davpv)
{
    return excluirDoDav(CodEmpresa, Id_davpv);
}

// ---- credits used

namespace {

// Seven of the eight key columns. RetornarPorChave adds CODEMPRESAORIGEM to reach a single row,
// while Atualizar and ExcluirPorChave use the text as it is and act on all rows that agree on
// these seven.
const QString kChaveCreditoSemOrigem = QStringLiteral(
    "CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV AND TIPODOCUMENTO = :TIPODOCUMENTO "
    "AND DOCUMENTO = :DOCUMENTO AND TIPOREGISTRO = :TIPOREGISTRO AND TIPODOCUMENTOBAIXA = :TIPODOCUMENTOBAIXA "
    "AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA");

QList<QPair<QString, QVariant>> valoresChaveCredito(const QString& CodEmpresa, const QString& Id_davpv,
                                                    const QString& Tipodocumento, const QString& Documento,
                                                    const QString& Tiporegistro, const QString& Tipodocumentobaixa,
                                                    const QString& Documentobaixa)
{
    // Each name must match a parameter in kChaveCreditoSemOrigem; a column added to one has to be
    // added to the other.
    return {{QStringLiteral("CODEMPRESA"), CodEmpresa},
            {QStringLiteral("ID_DAVPV"), Id_davpv},
            {QStringLiteral("TIPODOCUMENTO"), Tipodocumento},
            {QStringLiteral("DOCUMENTO"), Documento},
            {QStringLiteral("TIPOREGISTRO"), Tiporegistro},
            {QStringLiteral("TIPODOCUMENTOBAIXA"), Tipodocumentobaixa},
            {QStringLiteral("DOCUMENTOBAIXA"), Documentobaixa}};
}

}  // namespace

TDavpv_creditoDaoImpl::TDavpv_creditoDaoImpl(TCustomConnection* Conexao)
    : TDavpvDao(Conexao, "DAVPV_CREDITO",
                chaveDavpv({"ID_DAVPV", "CODEMPRESA", "DOCUMENTOBAIXA", "TIPODOCUMENTOBAIXA", "TIPOREGISTRO", "DOCUMENTO",
                         "TIPODOCUMENTO", "CODEMPRESAORIGEM"}),
                "TDavpv_creditoDaoImpl")
{
}

std::unique_ptr<TColDavpv_credito> TDavpv_creditoDaoImpl::RetornarLista(const TCondicaoSQL& Where)
{
    return retornarLista<TColDavpv_credito>(Where);
}

std::unique_ptr<TDavpv_credito> TDavpv_creditoDaoImpl::RetornarPorChave(
    const QString& CodEmpresa, const QString& Id_davpv, const QString& Tipodocumento, const QString& Documento,
    const QString& Tiporegistro, const QString& Tipodocumentobaixa, const QString& Documentobaixa,
    const QString& CodEmpresaOrigem)
{
    auto valores = valoresChaveCredito(CodEmpresa, Id_davpv, Tipodocumento, Documento, Tiporegistro,
                                       Tipodocumentobaixa, Documentobaixa);
    // Added together with the matching text below, which makes the condition cover the full key
    // given in the constructor.
    valores.append({QStringLiteral("CODEMPRESAORIGEM"), CodEmpresaOrigem});
    return Primeiro(TCondicaoSQL(kChaveCreditoSemOrigem + QStringLiteral(" AND CODEMPRESAORIGEM = :CODEMPRESAORIGEM"),
                                 valores));
}

std::unique_ptr<TDavpv_credito> TDavpv_creditoDaoImpl::Retornar(const TDavpv_credito& Linha)
{
    try {
        return RetornarPorChave(Linha.GetCodempresa(), Linha.GetId_davpv(), Linha.GetTipodocumento(),
                                Linha.GetDocumento(), Linha.GetTiporegistro(), Linha.GetTipodocumentobaixa(),
                                Linha.GetDocumentobaixa(), Linha.GetCodEmpresaOrigem());
    } catch (const std::exception& e) {
        // Puts the search message in front and hands over the original exception with it.
        // RetornarPorChave called directly lets the failure through unchanged.
        db::RelancarComMensagem(QStringLiteral("Erro ao buscar crédito.\r") + MensagemDe(e), e);
    }
}

bool TDavpv_creditoDaoImpl::Inserir(const TDavpv_credito& Linha)
{
    return inserir(Linha);
}

bool TDavpv_creditoDaoImpl::Atualizar(const TDavpv_credito& Linha)
{
    try {
        // Sets only the reserved amount, as the other columns of the table are all part of its
        // key. The condition has no text of its own because the WHERE is already written into the
        // statement.
        TSQLQuery& q = Consulta(
            QStringLiteral("UPDATE DAVPV_CREDITO SET VALORRESERVADO = :VALORRESERVADO WHERE ") + kChaveCreditoSemOrigem,
            TCondicaoSQL({}, valoresChaveCredito(Linha.GetCodempresa(), Linha.GetId_davpv(), Linha.GetTipodocumento(),
                                                 Linha.GetDocumento(), Linha.GetTiporegistro(),
                                                 Linha.GetTipodocumentobaixa(), Linha.GetDocumentobaixa())));
        // Not among the key values passed above, so it needs its own binding before ExecSQL.
        q.ParamByName(QStringLiteral("VALORRESERVADO")).SetAsFloat(Linha.GetValorreservado());
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", nomeDao_, e);
    }
}

bool TDavpv_creditoDaoImpl::ExcluirPorChave(const QString& CodEmpresa, const QString& Id_davpv,
                                            const QString& Tipodocumento, const QString& Documento,
                                            const QString& Tiporegistro, const QString& Tipodocumentobaixa,
                                            const QString& Documentobaixa)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM DAVPV_CREDITO WHERE ") + kChaveCreditoSemOrigem,
                                TCondicaoSQL({}, valoresChaveCredito(CodEmpresa, Id_davpv, Tipodocumento, Documento,
                                                                     Tiporegistro, Tipodocumentobaixa, Documentobaixa)));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", nomeDao_, e);
    }
}

bool TDavpv_creditoDaoImpl::Excluir(const TDavpv_credito& Linha)
{
    try {
        return ExcluirPorChave(Linha.GetCodempresa(), Linha.GetId_davpv(), Linha.GetTipodocumento(),
                               Linha.GetDocumento(), Linha.GetTiporegistro(), Linha.GetTipodocumentobaixa(),
                               Linha.GetDocumentobaixa());
    } catch (const std::exception& e) {
        // ExcluirPorChave has already turned the cause into an "apagar" write failure, so the
        // message here holds both layers: "Erro ao deletar crédito." first, then the write failure
        // with its cause.
        db::RelancarComMensagem(QStringLiteral("Erro ao deletar crédito.\r") + MensagemDe(e), e);
    }
}

double TDavpv_creditoDaoImpl::TotalReservado(const QString& CodEmpresa, const QString& Id_davpv)
{
    try {
        // Reads the credits again on each call, so the sum follows what is stored, not a list the
        // caller may have changed in memory.
        const auto lista = RetornarLista(pagamentos::condicaoDoDav(CodEmpresa, Id_davpv));
        return TColDavpv_credito::TotalReservado(lista.get());
    } catch (const std::exception& e) {
        // Adds no text of its own: a failed sum already carries the message of
        // TColDavpv_credito::TotalReservado, and a failed read keeps its own.
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}
