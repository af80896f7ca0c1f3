/*
 * Stores, finds and deletes reservation headers, and answers whether one exists. Searches by order
 * build their condition in doPedido and filtrarTipo, and completar loads the items when asked.
 * During a cached run ExisteReserva keeps its answers under a prefix made from the connection;
 * Inserir, Gravar, Atualizar and Excluir drop them after writing, so a later question reads the
 * table again. InsereCabecalhoReserva writes the header of a TReserva, the in-memory form, instead
 * of a TReservasc.
 */
#include "model/estoque/reservas/reservasc_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/reserva.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

// The class name handed to the routine that raises write failures.
const char* const kDaoReservasc = "TReservascDaoImpl";

// A header without an order type serves every type; a blank type asked for
// takes every header.
void filtrarTipo(TCondicaoSQL& Onde, const QString& TipoPedido)
{
    if (TipoPedido.trimmed().isEmpty())
        return;
    // The parentheses keep the OR alternatives together; without them a header of another order or
    // branch with the right type would match. Both NULL and the empty string count as no type, and
    // SQL needs a separate test for each.
    Onde.Texto += QStringLiteral(" AND (TIPOPEDIDO IS NULL OR TIPOPEDIDO = '' OR TIPOPEDIDO = :TIPOPEDIDO)");
    Onde.Parametros.append({QStringLiteral("TIPOPEDIDO"), TipoPedido});
}

TCondicaoSQL doPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    TCondicaoSQL onde(QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO"),
                      {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPEDIDO"), CodPedido}});
    filtrarTipo(onde, TipoPedido);
    return onde;
}

QString prefixoReservasc(const TCustomConnection* Conexao)
{
    // The connection's address is part of the prefix, so answers read on one connection, with its
    // own transaction, are not given to another.
    return QStringLiteral("RESERVASC|%1|").arg(reinterpret_cast<quintptr>(Conexao));
}

}  // namespace

void TReservascDaoImpl::EsquecerCabecalhos(TCustomConnection* Conexao)
{
    TCacheExecucao::EsquecerEscrita(prefixoReservasc(Conexao));
}

TReservascDaoImpl::TReservascDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RESERVASC"), {QStringLiteral("CODRESERVA")})
{
}

int TReservascDaoImpl::ProximoCodigo()
{
    try {
        // A Firebird generator advances outside transaction control: two stations get different
        // codes, and a code taken by a transaction that rolls back is not handed out again. Gaps
        // in the numbering are therefore normal.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT GEN_ID(GEN_RESERVASC_ID, 1) AS CODRESERVA FROM RDB$DATABASE"));
        q.Open();
        // Read before Close, while the row is still there.
        const int codigo = q.FieldByName(QStringLiteral("CODRESERVA")).AsInteger();
        q.Close();
        return codigo;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter próximo código para reserva.\r") + MensagemDe(e), e);
    }
}

bool TReservascDaoImpl::Inserir(const TReservasc& Reservasc)
{
    try {
        // Nothing is read back into the header.
        InserirModelo(const_cast<TReservasc*>(&Reservasc));
        EsquecerCabecalhos(Conexao());
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasc, e);
    }
}

bool TReservascDaoImpl::Gravar(const TReservasc& Reservasc)
{
    try {
        GravarModelo(&Reservasc);
        EsquecerCabecalhos(Conexao());
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasc, e);
    }
}

bool TReservascDaoImpl::Atualizar(const TReservasc& Reservasc)
{
    try {
        // False means that no row was changed, which is not treated as a failure; errors of the
        // database raise instead.
        const bool atualizou = AtualizarModelo(&Reservasc) > 0;
        EsquecerCabecalhos(Conexao());
        return atualizou;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoReservasc, e);
    }
}

bool TReservascDaoImpl::Excluir(int CodReserva)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM RESERVASC WHERE CODRESERVA = :CODRESERVA"),
                                TCondicaoSQL({}, {{QStringLiteral("CODRESERVA"), CodReserva}}));
        q.ExecSQL();
        // The delete takes the items with it.
        EsquecerCabecalhos(Conexao());
        // Item answers kept for this reservation must be dropped too, or a later read in the same
        // run could still find lines that are gone.
        TReservasiDaoImpl::EsquecerReserva(Conexao(), CodReserva);
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoReservasc, e);
    }
}

std::unique_ptr<TReservasc> TReservascDaoImpl::completar(std::unique_ptr<TReservasc> Reservasc, bool CarregaItens)
{
    // A missing header passes through as null. Otherwise the stored items replace the empty list
    // the header was created with, and that list becomes null when there are none.
    if (Reservasc && CarregaItens)
        Reservasc->SetItens(TReservasiDaoImpl(Conexao()).RetornaItensReserva(*Reservasc));
    return Reservasc;
}

std::unique_ptr<TReservasc> TReservascDaoImpl::RetornaReservaPedido(const QString& CodEmpresa,
                                                                    const QString& CodPedido,
                                                                    const QString& TipoPedido, bool CarregaItens)
{
    // CodPedido and branch may match several headers; just the first one is returned.
    return completar(Primeiro(doPedido(CodEmpresa, CodPedido, TipoPedido)), CarregaItens);
}

std::unique_ptr<TReservasc> TReservascDaoImpl::RetornaReservaPorFiltro(const TCondicaoSQL& Filtro,
                                                                       bool CarregaItens)
{
    // The caller's text may bring its own WHERE.
    std::unique_ptr<TReservasc> reserva;
    Percorrer(Consulta(ComCondicao(QStringLiteral("SELECT * FROM RESERVASC"), Filtro), Filtro),
              db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
                  reserva.reset(l.Novo<TReservasc>());
                  // Returning false stops the reading after the first row, so at most one header
                  // is built.
                  return false;
              });
    return completar(std::move(reserva), CarregaItens);
}

bool TReservascDaoImpl::existe(TCondicaoSQL Onde, const QString& TipoPedido)
{
    // Onde is taken by value, so adding the type condition here leaves the caller's copy as it
    // was.
    filtrarTipo(Onde, TipoPedido);
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODRESERVA FROM RESERVASC WHERE ") + Onde.Texto, Onde);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

bool TReservascDaoImpl::ExisteReserva(int CodReserva, const QString& CodEmpresa, const QString& TipoPedido)
{
    // Asked for every item a run reserves: answered once per run, until the
    // run writes a header.
    if (TCacheExecucao::Ativo()) {
        // The key holds everything the answer depends on: code 12, branch 01 and a blank type end
        // it in "12|01|". Another argument that affects the query would have to be added here as
        // well.
        const QString chave = prefixoReservasc(Conexao())
                              + QStringList{QString::number(CodReserva), CodEmpresa, TipoPedido}.join(QLatin1Char('|'));
        // The stored value is the answer itself, so a "no" is kept just like a "yes". That is why
        // header writes must drop the kept answers: a reservation created after a "no" would stay
        // unseen.
        return *TCacheExecucao::ObterParaEscrita<bool>(
            chave, [&] { return std::make_shared<bool>(ExisteReservaSemCache(CodReserva, CodEmpresa, TipoPedido)); });
    }
    return ExisteReservaSemCache(CodReserva, CodEmpresa, TipoPedido);
}

bool TReservascDaoImpl::ExisteReservaSemCache(int CodReserva, const QString& CodEmpresa, const QString& TipoPedido)
{
    return existe(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODEMPRESA = :CODEMPRESA"),
                               {{QStringLiteral("CODRESERVA"), CodReserva}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}),
                  TipoPedido);
}

bool TReservascDaoImpl::ExisteReservaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                            const QString& TipoPedido)
{
    // The type goes to existe alone, which adds the condition; giving it to doPedido as well would
    // add the same text and parameter twice.
    return existe(doPedido(CodEmpresa, CodPedido, {}), TipoPedido);
}

bool TReservascDaoImpl::ExcluirReservaPedido(const QString& CodEmpresa, const QString& CodPedido,
                                             const QString& TipoPedido)
{
    // Items are loaded because the loop below deletes them one by one before the header goes.
    auto reserva = RetornaReservaPedido(CodEmpresa, CodPedido, TipoPedido, true);
    // Nothing to delete counts as success, so the call can be repeated. One header is removed per
    // call, the first that matches.
    if (!reserva)
        return true;
    if (TColReservasi* itens = reserva->GetItens()) {
        TReservasiDaoImpl itensDao(Conexao());
        for (TReservasi* item : itens->Itens())
            itensDao.Excluir(*item);
    }
    Excluir(reserva->GetCodreserva());
    return true;
}

int TReservascDaoImpl::ContaReservasPedido(const QString& CodEmpresa, const QString& CodPedido)
{
    // Counts headers of every order type. COUNT gives one row even when nothing matches, so the
    // field can be read without testing for an empty result.
    TQueryBdeDbExpress q(Conexao());
    q.SQL() << QStringLiteral(
        "SELECT COUNT(*) AS CONTADOR FROM RESERVASC WHERE CODPEDIDO = :CODPEDIDO AND CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    return q.FieldByName(QStringLiteral("CONTADOR")).AsInteger();
}

void TReservascDaoImpl::InsereCabecalhoReserva(const TReserva& Reserva)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL() << QStringLiteral(
        "INSERT INTO RESERVASC (CODRESERVA, DATARESERVA, CODEMPRESA, CODVENDEDOR, CODCLIENTE, USUARIO, "
        "CODPEDIDO, CODORC) VALUES (:CODRESERVA, :DATARESERVA, :CODEMPRESA, :CODVENDEDOR, :CODCLIENTE, "
        ":USUARIO, :CODPEDIDO, :CODORC)");
    // Fills the parameters from the mapped columns of TReserva, so the names in the INSERT must
    // agree with that mapping. The lines held by the reservation are not written here, and
    // CodReserva must already carry its code.
    db::TVinculadorModelo(db::TMapeamento::De(TReserva::staticMetaObject), q.Params()).Vincular(&Reserva);
    q.ExecSQL();
}
