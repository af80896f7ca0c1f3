/*
 * Reads and writes exchange headers through the generic table DAO and leaves their items to an
 * item DAO on the same connection. A read fetches the header first and then fills its list with a
 * second query, whose filter differs from one read method to the next. An insert writes the header
 * before the items. A deletion first undoes the money movements tied to the exchange number, then
 * removes the header and last the items.
 */
#include "model/pedidos/trocas/troca_cab_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/caixa/sangria_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_item_dao.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"

namespace {

const char* const kDaoTrocaCab = "TTroca_cabDao";

// A bare condition without WHERE, as the generic DAO's calls take it here; the item filters
// further down carry their own WHERE.
TCondicaoSQL chaveTroca(const QString& Idtroca)
{
    return TCondicaoSQL(QStringLiteral("IDTROCA = :IDTROCA"), {{QStringLiteral("IDTROCA"), Idtroca}});
}

}  // namespace

TTroca_cabDao::TTroca_cabDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("TROCA_CAB"), {QStringLiteral("IDTROCA")}),
      itens_(std::make_unique<TTroca_itemDao>(Conexao))
{
}

TTroca_cabDao::~TTroca_cabDao() = default;

void TTroca_cabDao::carregaItens(TTroca_cab& Troca, const TCondicaoSQL& Filtro)
{
    // The item DAO may answer with a null list. An empty one takes its place, so code that loaded
    // a header with its items can walk them without a null test.
    std::shared_ptr<TColTroca_item> itens = itens_->RetornaItens(Filtro);
    Troca.SetItens(itens ? itens : std::make_shared<TColTroca_item>());
}

// Without CarregaItens the header keeps the empty list from its constructor, so a total of 0 then
// says nothing about the exchange's real credit.
std::unique_ptr<TTroca_cab> TTroca_cabDao::RetornaTroca(const QString& Idtroca, bool CarregaItens)
{
    auto troca = Primeiro(chaveTroca(Idtroca));
    if (troca && CarregaItens)
        carregaItens(*troca, TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.IDTROCA = :IDTROCA"),
                                          {{QStringLiteral("IDTROCA"), troca->GetIdtroca()}}));
    return troca;
}

// Codcliente decides whether the header is found, while the origin customer and document only
// narrow the items. A header whose items all come from other documents is therefore returned with
// an empty list, not as nullptr.
std::unique_ptr<TTroca_cab> TTroca_cabDao::RetornaTrocaCliente(const QString& Idtroca, const QString& Codcliente,
                                                               const QString& CodClienteOrigem,
                                                               const QString& CodDoctoOrigem, bool CarregaItens)
{
    auto troca = Primeiro(TCondicaoSQL(QStringLiteral("IDTROCA = :IDTROCA AND CODCLIENTE = :CODCLI"),
                                       {{QStringLiteral("IDTROCA"), Idtroca}, {QStringLiteral("CODCLI"), Codcliente}}));
    if (troca && CarregaItens)
        carregaItens(*troca, TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.IDTROCA = :IDTROCA AND "
                                                         "TROCA_ITEM.CODCLIENTEORIGEM = :CODCLIENTEORIGEM AND "
                                                         "TROCA_ITEM.CODDOCTOORIGEM = :CODDOCTOORIGEM"),
                                          {{QStringLiteral("IDTROCA"), troca->GetIdtroca()},
                                           {QStringLiteral("CODCLIENTEORIGEM"), CodClienteOrigem},
                                           {QStringLiteral("CODDOCTOORIGEM"), CodDoctoOrigem}}));
    return troca;
}

std::unique_ptr<TColTroca_cab> TTroca_cabDao::RetornaTrocas(const TCondicaoSQL& Condicao)
{
    auto trocas = std::make_unique<TColTroca_cab>();
    Acrescentar(*trocas, Condicao);
    if (trocas->Count() == 0)
        return nullptr;
    // One item query runs per header, so 50 headers cost 51 queries; a narrow condition matters.
    // COALESCE lets a NULL origin count like an empty one, since NULL = '' is not true in SQL. A
    // header without such items stays in the result with an empty list.
    for (TTroca_cab* troca : trocas->Itens())
        carregaItens(*troca, TCondicaoSQL(QStringLiteral("WHERE TROCA_ITEM.IDTROCA = :IDTROCA AND "
                                                         "COALESCE(TROCA_ITEM.TIPODOCTOORIGEM, '') = '' AND "
                                                         "COALESCE(TROCA_ITEM.CODDOCTOORIGEM, '') = ''"),
                                          {{QStringLiteral("IDTROCA"), troca->GetIdtroca()}}));
    return trocas;
}

// The header's number is not copied into the items here, so they must already carry it. When the
// items fail, the header row has already been written, and only the caller's rollback takes it out
// again.
bool TTroca_cabDao::InsereTroca(const TTroca_cab& Troca)
{
    try {
        InserirModelo(const_cast<TTroca_cab*>(&Troca));
        if (Troca.GetItens() && Troca.GetItens()->Count() > 0)
            return itens_->InsereItens(*Troca.GetItens());
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", kDaoTrocaCab, e);
    }
}

// Either returns true or raises; it never answers false, not even to say that no row was changed.
bool TTroca_cabDao::AtualizaTroca(const TTroca_cab& Troca)
{
    try {
        AtualizarModelo(&Troca);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", kDaoTrocaCab, e);
    }
    return true;
}

// The money steps come before the check that the header exists. When false comes back, whatever
// they changed is already in the caller's transaction and has to be committed or rolled back
// there.
bool TTroca_cabDao::ExcluiTroca(const QString& Idtroca)
{
    try {
        TDocurecDao(Conexao()).EstornarAbatimentoTroca(Idtroca);
        TSangriaDao(Conexao()).ExcluirTrocoTroca(Idtroca);
        TMovimenDao caixa(Conexao());
        // A refund of today simply goes; one of an earlier day stays in the
        // closed cash book and is reversed today instead.
        if (!caixa.ExcluirDevolucaoTroca(Idtroca)) {
            // The exchange parameters are read only when a reversal is needed, to find its
            // account. Without a parameter record an empty account is passed on.
            auto sqlConexao = dynamic_cast<TSQLConnection*>(Conexao());
            auto parametros = TParametrosBO::NovaInstancia(sqlConexao);
            const auto param = parametros->RetornaParamtrocas();
            caixa.EstornarDevolucaoTroca(Idtroca, param ? param->GetABATERFINANCEIROCONTACXEXC() : QString());
        }
        // Zero deleted rows means there was no such header, and the item deletion is then not
        // attempted.
        if (ExcluirModelo(nullptr, chaveTroca(Idtroca)) == 0)
            return false;
        return itens_->ExcluiItens(Idtroca);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("apagar", kDaoTrocaCab, e);
    }
}

// GEN_ID advances the Firebird generator by 1 and returns the new value; RDB$DATABASE is used
// because it has exactly one row. Generators stand outside transactions, so a rolled back exchange
// leaves a gap in the numbers.
qint64 TTroca_cabDao::ProximoIdTroca()
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT GEN_ID(GEN_IDTROCA, 1) AS ID FROM RDB$DATABASE");
    q.Open();
    const qint64 valor = q.FieldByName(QStringLiteral("ID")).AsLargeInt();
    q.Close();
    return valor;
}

// Generator values repeat after this. Only the year digits in front keep the exchange numbers
// apart, as in 25 00000001 and 26 00000001, so a restart within the same year would bring back
// numbers already used.
void TTroca_cabDao::ReiniciaGeradorTroca()
{
    db::ExecutarSql(Conexao(), QStringLiteral("Alter Sequence Gen_Idtroca Restart With 1"));
}
