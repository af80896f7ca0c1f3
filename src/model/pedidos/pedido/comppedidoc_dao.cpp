/*
 * Moves order complements between COMPPEDIDOC and memory in two ways. Whole complements travel as
 * objects, where the codes of branch, customer and professional are taken from, or resolved into,
 * related objects; the billing and invoice entry calls touch a few columns with plain values. The
 * lookup DAOs for the related objects are created when a row first needs them, on this DAO's
 * connection, and then kept for later calls. The whole-complement writes wrap their failures and
 * report whether a row was affected; the narrower writes let exceptions through and return
 * nothing.
 */
#include "model/pedidos/pedido/comppedidoc_dao.h"

#include "core/datas/datas.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"
#include "model/pedidos/parceiros/vendedores/profissional_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "core/db/field.h"

namespace {

// Name under which both whole-complement writes report their failures.
const char* const kDaoComplemento = "TComppedidocDaoImpl";

// Takes the getter as a member pointer, so one null test serves branches, customers and
// professionals alike. A null pointer gives an empty string, which is then bound as the code.
template <class T>
QString codigoDe(const std::shared_ptr<T>& Objeto, QString (T::*Codigo)() const)
{
    return Objeto ? (Objeto.get()->*Codigo)() : QString();
}

// "No date" (never set, or read back from a NULL) is stored as NULL again.
QVariant dataOuNula(const QDateTime& Data)
{
    // Only the date is bound and the time is dropped: 10 March 14:30 goes in as 10 March. The
    // default QVariant stands for NULL.
    return datas::ehDataZero(Data) ? QVariant() : QVariant(Data.date());
}

}  // namespace

// The three columns given to the base identify a row. CODCLIENTE is not among them, so statements
// that must respect the customer name it in their own WHERE.
TComppedidocDaoImpl::TComppedidocDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPPEDIDOC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

// Defaulted here and not in the header, because destroying the three unique_ptr members needs the
// complete lookup DAO types, which the header only forward-declares.
TComppedidocDaoImpl::~TComppedidocDaoImpl() = default;

// Works in two steps: the row becomes a complement with its codes set aside, then each code that
// is not blank is looked up and the result replaces the constructor's empty object. Results are
// stored as they come, so a lookup that yields null leaves a null pointer in the complement; the
// write methods allow for that.
std::unique_ptr<TComppedidoc> TComppedidocDaoImpl::RetornaComplemento(const QString& Codempresa,
                                                                      const QString& Tipopedido,
                                                                      const QString& Codpedido,
                                                                      const QString& Codcliente)
{
    // CODCLIENTE narrows the search beyond the key: an order stored under another customer gives
    // no row and therefore nullptr.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT * FROM COMPPEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                           "AND CODCLIENTE = :CODCLIENTE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                              {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                                              {QStringLiteral("CODPEDIDO"), Codpedido},
                                              {QStringLiteral("CODCLIENTE"), Codcliente}}));
    std::unique_ptr<TComppedidoc> c;
    QString filial, cliente, prof;
    // Novo hands over a raw pointer, which c takes into ownership. The three codes have no field
    // in the complement itself, so they are copied out while the query still stands on the row.
    // Returning false ends the walk after the first row.
    Percorrer(q, db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        c.reset(l.Novo<TComppedidoc>());
        filial = q.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
        cliente = q.FieldByName(QStringLiteral("CODCLIENTE")).AsString();
        prof = q.FieldByName(QStringLiteral("CODPROF")).AsString();
        return false;
    });
    // c is still empty when the callback never ran, that is, when the query gave no row.
    if (!c)
        return nullptr;
    // A code made only of blanks counts as none, but the lookup receives the text untrimmed, as it
    // came from the row.
    if (!filial.trimmed().isEmpty()) {
        if (!filiais_)
            filiais_ = std::make_unique<TFiliaisDao>(Conexao());
        c->SetFilial(filiais_->Busca(filial));
    }
    if (!cliente.trimmed().isEmpty()) {
        if (!clientes_)
            clientes_ = std::make_unique<TClienteDao>(Conexao());
        c->SetCliente(clientes_->RetornaCliente(cliente));
    }
    if (!prof.trimmed().isEmpty()) {
        if (!profissionais_)
            profissionais_ = std::make_unique<TProfissionalDao>(Conexao());
        // The order's branch is passed along with the code, so the professional is sought for that
        // branch. A blank branch is passed on just the same.
        c->SetProfissional(profissionais_->RetornaProfissional(prof, filial));
        // If the lookup yields null, the test avoids dereferencing it and the professional's
        // branch stays the constructor's empty object, although the professional itself is now
        // null.
        if (c->GetProfissional())
            c->SetFilialProfissional(c->GetProfissional()->GetFilial());
    }
    return c;
}

// Flattens the complement into one row, with the codes read from the related objects. The
// complement's own Comissaoprof is left aside: if it holds 5 and the professional's commission is
// 3, then 3 is stored. Without a professional object the code is empty and the commission 0.
bool TComppedidocDaoImpl::InsereComplemento(const TComppedidoc& Comppedidoc)
{
    const auto& prof = Comppedidoc.GetProfissional();
    const auto& filialProf = Comppedidoc.GetFilialProfissional();
    try {
        // For CODEMPRESAPROF a missing branch object binds NULL, while an empty branch object
        // binds its own code. The order's branch, the customer and the professional go through
        // codigoDe, which turns a missing object into an empty string.
        TSQLQuery& q = Consulta(
            QStringLiteral("INSERT INTO COMPPEDIDOC (DATAVALIDADE, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                           "CODPROF, COMISSAOPROF, PONTOBONUS, FLAG, VALORBONUS, CODEMPRESAPROF, PARAMEFETUARRESERVA) "
                           "VALUES (:DATAVALIDADE, :CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CODCLIENTE, :CODPROF, "
                           ":COMISSAOPROF, :PONTOBONUS, :FLAG, :VALORBONUS, :CODEMPRESAPROF, :PARAMEFETUARRESERVA)"),
            TCondicaoSQL({}, {{QStringLiteral("DATAVALIDADE"), dataOuNula(Comppedidoc.GetDatavalidade())},
                              {QStringLiteral("CODEMPRESA"), codigoDe(Comppedidoc.GetFilial(), &TFiliais::GetCodempresa)},
                              {QStringLiteral("TIPOPEDIDO"), Comppedidoc.GetTipopedido()},
                              {QStringLiteral("CODPEDIDO"), Comppedidoc.GetCodpedido()},
                              {QStringLiteral("CODCLIENTE"), codigoDe(Comppedidoc.GetCliente(), &TCliente::GetCodcliente)},
                              {QStringLiteral("CODPROF"), codigoDe(prof, &TProfissional::GetCodprof)},
                              {QStringLiteral("COMISSAOPROF"), prof ? prof->GetComissao() : 0.0},
                              {QStringLiteral("PONTOBONUS"), Comppedidoc.GetPontobonus()},
                              {QStringLiteral("FLAG"), Comppedidoc.GetFlag()},
                              {QStringLiteral("VALORBONUS"), Comppedidoc.GetValorbonus()},
                              {QStringLiteral("CODEMPRESAPROF"),
                               filialProf ? QVariant(filialProf->GetCodempresa()) : QVariant()},
                              {QStringLiteral("PARAMEFETUARRESERVA"), Comppedidoc.GetParamEfetuarReserva()}}));
        q.ExecSQL();
        // Read after ExecSQL, because the count belongs to the statement just run.
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        // No return follows the catch, so this call has to leave by throwing.
        pedidos::FalhaDeEscrita("inserir", kDaoComplemento, e);
    }
}

// Finds the row by branch, order type and order code, taken from the object itself. CODCLIENTE is
// among the columns set and not in the condition, so an order moved to another customer still
// finds its row. Changing one of the three key values in the object before the call would aim the
// update at a different row.
bool TComppedidocDaoImpl::AtualizaComplemento(const TComppedidoc* Comppedidoc)
{
    if (!Comppedidoc)
        return false;
    const auto& prof = Comppedidoc->GetProfissional();
    // A null professional gives an empty code, so the blank test on the next line also keeps prof
    // from being dereferenced when it is null. A professional whose code is blank counts as none:
    // with a commission of 3 in the object, 0 is still written.
    const QString codprof = codigoDe(prof, &TProfissional::GetCodprof);
    const double comissao = codprof.trimmed().isEmpty() ? 0.0 : prof->GetComissao();
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("UPDATE COMPPEDIDOC SET DATAVALIDADE = :DATAVALIDADE, CODPROF = :CODPROF, "
                           "COMISSAOPROF = :COMISSAOPROF, PONTOBONUS = :PONTOBONUS, FLAG = :FLAG, "
                           "VALORBONUS = :VALORBONUS, CODEMPRESAPROF = :CODEMPRESAPROF, "
                           "PARAMEFETUARRESERVA = :PARAMEFETUARRESERVA, CODCLIENTE = :CODCLIENTE "
                           "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
            TCondicaoSQL({}, {{QStringLiteral("DATAVALIDADE"), dataOuNula(Comppedidoc->GetDatavalidade())},
                              {QStringLiteral("CODPROF"), codprof},
                              {QStringLiteral("COMISSAOPROF"), comissao},
                              {QStringLiteral("PONTOBONUS"), Comppedidoc->GetPontobonus()},
                              {QStringLiteral("FLAG"), Comppedidoc->GetFlag()},
                              {QStringLiteral("VALORBONUS"), Comppedidoc->GetValorbonus()},
                              {QStringLiteral("CODEMPRESAPROF"),
                               codigoDe(Comppedidoc->GetFilialProfissional(), &TFiliais::GetCodempresa)},
                              {QStringLiteral("PARAMEFETUARRESERVA"), Comppedidoc->GetParamEfetuarReserva()},
                              {QStringLiteral("CODCLIENTE"), codigoDe(Comppedidoc->GetCliente(), &TCliente::GetCodcliente)},
                              {QStringLiteral("CODEMPRESA"), codigoDe(Comppedidoc->GetFilial(), &TFiliais::GetCodempresa)},
                              {QStringLiteral("TIPOPEDIDO"), Comppedidoc->GetTipopedido()},
                              {QStringLiteral("CODPEDIDO"), Comppedidoc->GetCodpedido()}}));
        q.ExecSQL();
        // False means that no row carried the key; no row is inserted in its place.
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoComplemento, e);
    }
}

// Reads a single column without building a complement, so none of the related branch, customer or
// professional lookups run. The customer is part of the condition: the right order code with
// another customer finds nothing.
QVariant TComppedidocDaoImpl::FlagDoPedido(const QString& CodPedido, const QString& TipoPedido,
                                           const QString& CodEmpresa, const QString& CodCliente)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT FLAG FROM COMPPEDIDOC WHERE CODPEDIDO = :C AND "
                                                       "TIPOPEDIDO = :T AND CODEMPRESA = :E AND CODCLIENTE = :CLI"),
                                        {{QStringLiteral("C"), CodPedido}, {QStringLiteral("T"), TipoPedido},
                                         {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("CLI"), CodCliente}});
}

// Clears the points and leaves the other columns of the row, VALORBONUS included, as they are. An
// order without a matching row changes nothing, and the caller is not told.
void TComppedidocDaoImpl::ZeraPontoBonus(const QString& CodPedido, const QString& TipoPedido,
                                         const QString& CodEmpresa, const QString& CodCliente)
{
    db::ExecutarSql(Conexao(), QStringLiteral("UPDATE COMPPEDIDOC SET PONTOBONUS = 0 WHERE CODPEDIDO = :C AND "
                                              "TIPOPEDIDO = :T AND CODEMPRESA = :E AND CODCLIENTE = :CLI"),
                               {{QStringLiteral("C"), CodPedido}, {QStringLiteral("T"), TipoPedido},
                                {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("CLI"), CodCliente}});
}

// The condition leaves the customer out, unlike the two calls above, so the count covers the
// order's key whoever the customer is. A row counts once its CODDOCTO is filled.
int TComppedidocDaoImpl::ComissoesGeradas(const QString& CodEmpresa, const QString& CodPedido,
                                          const QString& TipoPedido)
{
    // COUNT(*) yields a row even when nothing matches, so the first value is then 0 and the result
    // is 0.
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT COUNT(*) FROM COMPPEDIDOC WHERE CODEMPRESA = :E AND "
                                                       "CODPEDIDO = :C AND TIPOPEDIDO = :T AND CODDOCTO IS NOT NULL"),
                                        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("C"), CodPedido},
                                         {QStringLiteral("T"), TipoPedido}}).toInt();
}

// The invoice entry form's returns (entryform/specialdocs).

std::optional<TComppedidocDaoImpl::TProfissionalPedido> TComppedidocDaoImpl::ProfissionalDoPedido(
    const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido, const QString& Codcliente)
{
    // A local query is used here instead of Consulta, so its text and parameters belong to this
    // call alone.
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "SELECT CODPROF, CODEMPRESAPROF, COMISSAOPROF FROM COMPPEDIDOC WHERE CODPEDIDO = :PCODPEDIDO"
        " AND TIPOPEDIDO = :PTIPOPEDIDO AND CODCLIENTE = :PCODCLIENTE AND CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Codpedido);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Tipopedido);
    q.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    // Eof straight after Open means an empty result. Returning nullopt lets the caller tell an
    // order without a row from a row whose professional code is empty.
    if (q.Eof())
        return std::nullopt;
    // The braces fill the struct by position: code, branch, commission. Swapping the two text
    // members in the struct would still compile and would exchange their values here. The fields
    // are copied out before Close gives up the record.
    TProfissionalPedido p{q.FieldByName(QStringLiteral("CODPROF")).AsString(),
                          q.FieldByName(QStringLiteral("CODEMPRESAPROF")).AsString(),
                          q.FieldByName(QStringLiteral("COMISSAOPROF")).AsFloat()};
    q.Close();
    return p;
}

namespace {

// Serves both the insert and the update below. Each value is bound by name, so the order of the
// parameters in the SQL does not matter, but both statements must name these same seven. A
// parameter added to one statement has to be added to the other as well, or be bound elsewhere.
void gravaProfissional(TCustomConnection* Conexao, const QString& Sql, const QString& Codempresa,
                       const QString& Tipopedido, const QString& Codpedido, const QString& Codcliente,
                       const TComppedidocDaoImpl::TProfissionalPedido& P)
{
    TSQLQuery w(Conexao);
    w.SQL() << Sql;
    w.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(Codempresa);
    w.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Codpedido);
    w.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(Tipopedido);
    w.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    w.ParamByName(QStringLiteral("PCODPROF")).SetAsString(P.CodProf);
    w.ParamByName(QStringLiteral("PCODEMPRESAPROF")).SetAsString(P.CodEmpresaProf);
    w.ParamByName(QStringLiteral("PCOMISSAOPROF")).SetAsFloat(P.ComissaoProf);
    w.ExecSQL();
}

}  // namespace

// Names seven columns only, so validity date, bonus, flag and reservation columns get whatever the
// table gives by default. A nullopt from ProfissionalDoPedido with the same four values tells that
// the customer's order has no row yet.
void TComppedidocDaoImpl::InsereProfissional(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido, const QString& Codcliente,
                                             const TProfissionalPedido& Profissional)
{
    gravaProfissional(Conexao(),
                      QStringLiteral("INSERT INTO COMPPEDIDOC (CODEMPRESA, CODPEDIDO, TIPOPEDIDO, CODCLIENTE, CODPROF, "
                                     "CODEMPRESAPROF, COMISSAOPROF) VALUES (:PCODEMPRESA, :PCODPEDIDO, :PTIPOPEDIDO, "
                                     ":PCODCLIENTE, :PCODPROF, :PCODEMPRESAPROF, :PCOMISSAOPROF)"),
                      Codempresa, Tipopedido, Codpedido, Codcliente, Profissional);
}

// Its WHERE names the same four columns as ProfissionalDoPedido, so a row found there is the row
// changed here. Without such a row nothing changes and no error is raised for it.
void TComppedidocDaoImpl::AtualizaProfissional(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codcliente,
                                               const TProfissionalPedido& Profissional)
{
    gravaProfissional(Conexao(),
                      QStringLiteral("UPDATE COMPPEDIDOC SET CODPROF = :PCODPROF, CODEMPRESAPROF = :PCODEMPRESAPROF, "
                                     "COMISSAOPROF = :PCOMISSAOPROF WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = "
                                     ":PCODPEDIDO AND TIPOPEDIDO = :PTIPOPEDIDO AND CODCLIENTE = :PCODCLIENTE"),
                      Codempresa, Tipopedido, Codpedido, Codcliente, Profissional);
}
