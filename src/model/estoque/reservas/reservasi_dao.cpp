/*
 * Reads and writes reservation items, keeping in front of the table a copy of each reservation's
 * rows for the length of a run. linhasDaExecucao loads that copy on first use and gives null
 * outside a run, where the readers fall back to SQL. RetornaItem, ExisteItemGrade through it, and
 * RetornaOutrasGrades answer from the copy; the remaining readers go to the database even inside a
 * run. Inserir, Gravar and ExcluirChave execute their statement first and then bring the copy into
 * line, so a failed statement does not alter it.
 */
#include "model/estoque/reservas/reservasi_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/cache_execucao.h"
#include "core/db/erro_banco.h"
#include "core/db/mapeamento.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/item_reserva.h"
#include "model/estoque/reservas/reserva.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/pagamentos/falha_escrita.h"

namespace {

const char* const kDaoReservasi = "TReservasiDaoImpl";

// The condition on the four key columns, without WHERE: RetornaItem passes it to Primeiro as it
// is, while ExcluirChave appends its text to a DELETE that already has the WHERE.
TCondicaoSQL chaveDoItem(int CodReserva, const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    return TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                       "AND SEQUENCIA = :SEQUENCIA"),
                        {{QStringLiteral("CODRESERVA"), CodReserva},
                         {QStringLiteral("CODPROD"), CodProd},
                         {QStringLiteral("CODGRADE"), CodGrade},
                         {QStringLiteral("SEQUENCIA"), Sequencia}});
}

}  // namespace

namespace reservasiDao {

// The values of one reservation row as the run knows them.
struct Linha {
    // The reservation code is not kept in the row: it is part of the cache key, and itemDe
    // receives it as an argument.
    QString codprod;
    double quantidade = 0;
    double preco = 0;
    QString baixado;
    QString codgrade;
    int sequencia = 0;
};

// The rows of one reservation in a run, by product, grade and sequence.
struct Linhas {
    // Inserting under a key already present replaces the row, so an item written twice keeps one
    // entry.
    QHash<QString, Linha> porChave;
};

// Loading, lookup, insertion and removal all build the key here; a key built in another way would
// miss rows already held.
QString chaveDaLinha(const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    return TCacheExecucao::ChaveDeColunas({CodProd, CodGrade, QString::number(Sequencia)});
}

// The connection's address is in the key, so rows read in one connection's transaction do not
// answer for another connection.
QString prefixoDaConexao(const TCustomConnection* Conexao)
{
    return QStringLiteral("RESERVASI|%1|").arg(reinterpret_cast<quintptr>(Conexao));
}

// The closing bar ends the number: reservation 1 gives "...|1|" and reservation 12 gives
// "...|12|", so neither text is the beginning of the other when entries are forgotten by prefix.
QString chaveDaReserva(const TCustomConnection* Conexao, int CodReserva)
{
    return prefixoDaConexao(Conexao) + QString::number(CodReserva) + QLatin1Char('|');
}

Linha linhaDe(const TReservasi& Item)
{
    return {Item.GetCodprod(), Item.GetQuantidade(), Item.GetPreco(), Item.GetBaixado(), Item.GetCodgrade(),
            Item.GetSequencia()};
}

// Builds a new item on each call, so a caller that changes what it received does not change the
// run's copy; only a write does.
std::unique_ptr<TReservasi> itemDe(int CodReserva, const Linha& l)
{
    auto item = std::make_unique<TReservasi>();
    item->SetCodreserva(CodReserva);
    item->SetCodprod(l.codprod);
    item->SetQuantidade(l.quantidade);
    item->SetPreco(l.preco);
    item->SetBaixado(l.baixado);
    item->SetCodgrade(l.codgrade);
    item->SetSequencia(l.sequencia);
    return item;
}

}  // namespace reservasiDao

void TReservasiDaoImpl::EsquecerReserva(TCustomConnection* Conexao, int CodReserva)
{
    TCacheExecucao::EsquecerEscrita(reservasiDao::chaveDaReserva(Conexao, CodReserva));
}

void TReservasiDaoImpl::EsquecerReservas(TCustomConnection* Conexao)
{
    // Only the part common to the connection's keys is passed, which covers every reservation read
    // through it.
    TCacheExecucao::EsquecerEscrita(reservasiDao::prefixoDaConexao(Conexao));
}

// Gives the run's shared rows of the reservation, not a duplicate: what lembrarGravado inserts or
// ExcluirChave removes is seen by the next reader. The loading function runs when the run does not
// hold them yet.
std::shared_ptr<reservasiDao::Linhas> TReservasiDaoImpl::linhasDaExecucao(int CodReserva)
{
    return TCacheExecucao::ObterParaEscrita<reservasiDao::Linhas>(
        reservasiDao::chaveDaReserva(Conexao(), CodReserva), [&] {
            auto linhas = std::make_shared<reservasiDao::Linhas>();
            Selecionar(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA"),
                                    {{QStringLiteral("CODRESERVA"), CodReserva}}),
                       {}, [&](const db::TLeitorModelo& l) {
                           const std::unique_ptr<TReservasi> item(l.Novo<TReservasi>());
                           linhas->porChave.insert(
                               reservasiDao::chaveDaLinha(item->GetCodprod(), item->GetCodgrade(), item->GetSequencia()),
                               reservasiDao::linhaDe(*item));
                           return true;
                       });
            // A reservation without items yields an empty set, not null, so its absence is
            // remembered too and later lookups need no query.
            return linhas;
        });
}

// These four columns identify a row for the base class and match the ones in chaveDoItem and
// chaveDaLinha; a change to the key must reach all three.
TReservasiDaoImpl::TReservasiDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("RESERVASI"),
                 {QStringLiteral("CODRESERVA"), QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"),
                  QStringLiteral("SEQUENCIA")})
{
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::lista(const TCondicaoSQL& Filtro)
{
    // Created as owner (true), so destroying the list frees the items that Acrescentar puts in it.
    auto lista = std::make_unique<TColReservasi>(true);
    Acrescentar(*lista, Filtro);
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    return lista(Filtro);
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::RetornaItensReserva(const TReservasc& Reservasc)
{
    try {
        return lista(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA"),
                                  {{QStringLiteral("CODRESERVA"), Reservasc.GetCodreserva()}}));
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao retornar coleçaão de reservas.\r") + MensagemDe(e), e);
    }
}

std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItem(int CodReserva, const QString& CodProd,
                                                           const QString& CodGrade, int Sequencia)
{
    // Inside a run the rows of the reservation are read once.
    if (const auto linhas = linhasDaExecucao(CodReserva)) {
        // Inside a run, a key missing from the rows means there is no such item: the answer is
        // nullptr, without asking the table.
        const auto i = linhas->porChave.constFind(reservasiDao::chaveDaLinha(CodProd, CodGrade, Sequencia));
        return i == linhas->porChave.cend() ? nullptr : reservasiDao::itemDe(CodReserva, *i);
    }
    return Primeiro(chaveDoItem(CodReserva, CodProd, CodGrade, Sequencia));
}

std::unique_ptr<TColReservasi> TReservasiDaoImpl::RetornaOutrasGrades(int CodReserva, const QString& CodProd,
                                                                     int Sequencia, const QString& CodGrade)
{
    // Both branches must select the same items: same product and sequence, another grade. For
    // sequence 1 with grades A, B and C stored, asking with grade A gives B and C. The rows come
    // from a hash, so their order is not defined.
    if (const auto linhas = linhasDaExecucao(CodReserva)) {
        auto outras = std::make_unique<TColReservasi>(true);
        // Product and grade are compared in the form ChaveDeColunas gives them, so two values
        // count as equal here exactly when they would share a cache key.
        const QString produto = TCacheExecucao::ChaveDeColunas({CodProd});
        const QString grade = TCacheExecucao::ChaveDeColunas({CodGrade});
        for (const reservasiDao::Linha& l : std::as_const(linhas->porChave))
            if (l.sequencia == Sequencia && TCacheExecucao::ChaveDeColunas({l.codprod}) == produto
                && TCacheExecucao::ChaveDeColunas({l.codgrade}) != grade)
                outras->Adicionar(reservasiDao::itemDe(CodReserva, l).release());
        // The explicit move is needed because the conditional expression would otherwise try to
        // copy the unique_ptr.
        return outras->Count() == 0 ? nullptr : std::move(outras);
    }
    return lista(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD AND SEQUENCIA = :SEQUENCIA "
                                             "AND CODGRADE <> :CODGRADE"),
                              {{QStringLiteral("CODRESERVA"), CodReserva},
                               {QStringLiteral("CODPROD"), CodProd},
                               {QStringLiteral("SEQUENCIA"), Sequencia},
                               {QStringLiteral("CODGRADE"), CodGrade}}));
}

// The grade is accepted but takes no part in the condition. With several grades under the
// sequence, the row returned is whichever the database gives first, as no order is asked for.
std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItemSequencia(int CodReserva, const QString& CodProd,
                                                                    const QString&, int Sequencia)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD "
                                                "AND SEQUENCIA = :SEQUENCIA"),
                                 {{QStringLiteral("CODRESERVA"), CodReserva},
                                  {QStringLiteral("CODPROD"), CodProd},
                                  {QStringLiteral("SEQUENCIA"), Sequencia}}));
}

// Neither grade nor sequence narrows the search, so this suits questions about the product as a
// whole and not about one particular line.
std::unique_ptr<TReservasi> TReservasiDaoImpl::RetornaItemProduto(int CodReserva, const QString& CodProd)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODRESERVA = :CODRESERVA AND CODPROD = :CODPROD"),
                                 {{QStringLiteral("CODRESERVA"), CodReserva}, {QStringLiteral("CODPROD"), CodProd}}));
}

bool TReservasiDaoImpl::ExisteItemGrade(int CodReserva, const QString& CodProd, const QString& CodGrade,
                                        const QString&, int Sequencia)
{
    try {
        // The item is built only to be tested against nullptr and is freed at once; inside a run
        // this costs no query after the first.
        return RetornaItem(CodReserva, CodProd, CodGrade, Sequencia) != nullptr;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao consultar reserva da grade.\r") + MensagemDe(e), e);
    }
}

bool TReservasiDaoImpl::Inserir(const TReservasi& Item)
{
    try {
        // Nothing is read back into the item.
        InserirModelo(const_cast<TReservasi*>(&Item));
        // Reached only once the row is in the table, so the copy never gains an item whose
        // insertion failed.
        lembrarGravado(Item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::Gravar(const TReservasi& Item, bool SemSequencia)
{
    try {
        // SemSequencia leaves %1 empty, and the match is by reservation, product and grade. With
        // sequence 1 stored and an item of sequence 2, that form rewrites the stored row, which
        // takes sequence 2; the full key finds no match and inserts a second row.
        TSQLQuery& q = Consulta(
            QStringLiteral("UPDATE OR INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE, "
                           "SEQUENCIA) VALUES (:CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE, "
                           ":SEQUENCIA) MATCHING (CODRESERVA, CODPROD, CODGRADE%1)")
                .arg(SemSequencia ? QString() : QStringLiteral(", SEQUENCIA")));
        db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Item);
        q.ExecSQL();
        // Matched without the sequence, the statement may have changed rows
        // the run cannot name: it reads the reservation again.
        if (SemSequencia)
            EsquecerReserva(Conexao(), Item.GetCodreserva());
        else
            lembrarGravado(Item);
        return true;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("inserir", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::ExcluirChave(int CodReserva, const QString& CodProd, const QString& CodGrade, int Sequencia)
{
    try {
        const TCondicaoSQL chave = chaveDoItem(CodReserva, CodProd, CodGrade, Sequencia);
        TSQLQuery& q = Consulta(QStringLiteral("DELETE FROM RESERVASI WHERE ") + chave.Texto, chave);
        q.ExecSQL();
        // If this is the run's first use of the reservation, the rows are loaded after the DELETE
        // and the removal finds nothing to do; otherwise it drops the row just deleted.
        if (const auto linhas = linhasDaExecucao(CodReserva))
            linhas->porChave.remove(reservasiDao::chaveDaLinha(CodProd, CodGrade, Sequencia));
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("apagar", kDaoReservasi, e);
    }
}

bool TReservasiDaoImpl::Excluir(const TReservasi& Item)
{
    try {
        return ExcluirChave(Item.GetCodreserva(), Item.GetCodprod(), Item.GetCodgrade(), Item.GetSequencia());
    } catch (const std::exception& e) {
        // Wrapped once more, as the callers of the item delete expect.
        pagamentos::FalhaDeEscrita("apagar", kDaoReservasi, e);
    }
}

// Must run after the statement. If the rows were already loaded, the item's values replace or join
// them; if they are loaded only now, they already contain the row and the insertion overwrites it
// under the same key.
void TReservasiDaoImpl::lembrarGravado(const TReservasi& Item)
{
    // The run's rows of the reservation take the row written.
    if (const auto linhas = linhasDaExecucao(Item.GetCodreserva()))
        linhas->porChave.insert(reservasiDao::chaveDaLinha(Item.GetCodprod(), Item.GetCodgrade(), Item.GetSequencia()),
                                reservasiDao::linhaDe(Item));
}

// SEQUENCIA is not in the column list, so its value is left to the table. A reservation with no
// lines executes nothing, and a failure midway leaves the earlier lines inserted until the caller
// rolls back.
void TReservasiDaoImpl::InsereItensReserva(const TReserva& Reserva)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL() << QStringLiteral(
        "INSERT INTO RESERVASI (CODRESERVA, CODPROD, QUANTIDADE, PRECO, BAIXADO, CODGRADE) "
        "VALUES (:CODRESERVA, :CODPROD, :QUANTIDADE, :PRECO, :BAIXADO, :CODGRADE)");
    // Made once and tied to the query's parameters, so each turn of the loop only replaces values
    // before executing again.
    const db::TVinculadorModelo linha(db::TMapeamento::De(TItemReserva::staticMetaObject), q.Params());
    for (int i = 0; i < Reserva.Count(); ++i) {
        linha.Vincular(Reserva.GetItem(i));
        // Set after Vincular, so the row carries the reservation's own code whatever the item's
        // binding left in the parameter.
        q.ParamByName(QStringLiteral("CODRESERVA")).SetAsInteger(Reserva.GetCodReserva());
        q.ExecSQL();
    }
}
