/*
 * Runs the SQL on CONTSER through which serial units are looked up, counted, reserved, released,
 * entered and deleted. Whole rows travel as TContser through the mapping of the base DAO, while
 * narrower questions run their own SELECT and give back texts, a count or a yes or no. The
 * statements share one reading of the table: MOVATUAL 'S' picks a unit's current row, TIPOMOV
 * compared as text with '50' tells entries from exits, and a NULL reservation or blocking reason
 * means none. Whole-row writes pass through escrever, which keeps those texts NULL for the IS NULL
 * tests. The code starts no transaction itself, so steps that must hold together need one from the
 * caller.
 */
#include "model/estoque/series/contser_dao.h"

#include "core/db/erro_banco.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/falha_escrita.h"
#include "model/pedidos/falha_dao.h"

#include <QStringList>

namespace {

// Names this DAO in the failures raised by Inserir and Atualizar.
const char* const kDaoContser = "TContserDaoImpl";

// The columns that identify one movement row. The base DAO gets them as the key, chaveContser
// turns them into a WHERE, and Atualizar leaves them out of its SET, so a change here reaches all
// three. chaveDe and ExcluirLinhaAtual spell the same columns out on their own and have to be
// changed along with it.
const QStringList kChaveContser{QStringLiteral("NUMSERIE"),  QStringLiteral("CODPROD"),
                                QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOMOV"),
                                QStringLiteral("DOCUMENTO"),  QStringLiteral("CODIGOAGENTE")};

// Ends without a WHERE so that a condition can be added: RetornarLista does it through
// ComCondicao, the fixed queries append text that starts with a space.
const QString kSelecaoContser = QStringLiteral("Select * From Contser");

// The texts a row leaves NULL when empty: an empty blocking reason is no
// blocking, an empty reservation no reservation.
const QStringList kTextosNulosContser{QStringLiteral("MOTIVOBLOQUEIO"), QStringLiteral("USUARIOBLOQUEIO"),
                                      QStringLiteral("TIPODOCRESERVA"), QStringLiteral("DOCTORESERVA")};

// Builds the key condition with each parameter named after its column, as in "NUMSERIE = :NUMSERIE
// AND CODPROD = :CODPROD AND ...". The model binder also goes by column name, so Atualizar can
// fill SET and WHERE in one pass.
QString chaveContser()
{
    QStringList termos;
    // One arg call replaces both %1 marks, so column and parameter cannot drift apart.
    for (const QString& coluna : kChaveContser)
        termos << QStringLiteral("%1 = :%1").arg(coluna);
    return termos.join(QStringLiteral(" AND "));
}

// Pairs the key condition with the row's own values. Each name in the list has to match a
// parameter made by chaveContser; a column added to the key needs a value here as well.
// ReservarSerie extends the result with its own parameters.
TCondicaoSQL chaveDe(const TContser& Contser)
{
    return TCondicaoSQL(chaveContser(), {{QStringLiteral("NUMSERIE"), Contser.GetNumserie()},
                                            {QStringLiteral("CODPROD"), Contser.GetCodprod()},
                                            {QStringLiteral("CODEMPRESA"), Contser.GetCodempresa()},
                                            {QStringLiteral("TIPOMOV"), Contser.GetTipomov()},
                                            {QStringLiteral("DOCUMENTO"), Contser.GetDocumento()},
                                            {QStringLiteral("CODIGOAGENTE"), Contser.GetCodigoagente()}});
}

// The reservation of an order item's serials: :D, :T, :I, :E and :P.
db::ValoresSql reservaDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& TipoDocReserva,
                             const QString& DoctoReserva, int IdItem)
{
    return {{QStringLiteral("D"), DoctoReserva},
            {QStringLiteral("T"), TipoDocReserva},
            {QStringLiteral("I"), IdItem},
            {QStringLiteral("E"), CodEmpresa},
            {QStringLiteral("P"), CodProd}};
}

// An item's serials of a document: :E, :P, :D and :I.
db::ValoresSql documentoDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                               int IdItem)
{
    return {{QStringLiteral("E"), CodEmpresa},
            {QStringLiteral("P"), CodProd},
            {QStringLiteral("D"), Documento},
            {QStringLiteral("I"), IdItem}};
}

}  // namespace

// Hands the base DAO the table name and the key columns; the reads through Primeiro,
// PrimeiroTravado and Acrescentar come from there.
TContserDaoImpl::TContserDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("CONTSER"), kChaveContser)
{
}

// Takes a complete SELECT with its parameters, not just a condition, and fills an owning list. An
// empty result comes back as nullptr, never as an empty list, so callers of RetornarLista,
// RetornaSeriesDevolvidas and RetornaSeriesItem have to test the pointer before using it.
std::unique_ptr<TColContser> TContserDaoImpl::lista(const TCondicaoSQL& Consulta)
{
    // Made owning, so the rows are freed together with the list the caller receives.
    auto lista = std::make_unique<TColContser>(true);
    // The parameter hides the method of the same name, hence the explicit this->.
    Acrescentar(*lista, this->Consulta(Consulta.Texto, Consulta));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Adds the caller's condition to the plain SELECT. The parameters have to be passed on separately,
// because ComCondicao returns only the text.
std::unique_ptr<TColContser> TContserDaoImpl::RetornarLista(const TCondicaoSQL& Filtro)
{
    return lista(TCondicaoSQL(ComCondicao(kSelecaoContser, Filtro), Filtro.Parametros));
}

// A unit has one row for each movement, so serial, product and branch alone could match several;
// MOVATUAL = 'S' narrows them to the current one. Blocking and reservation are not tested, and the
// caller reads them from the row.
std::unique_ptr<TContser> TContserDaoImpl::RetornaSerieAtual(const QString& CodEmpresa, const QString& CodProduto,
                                                             const QString& NumSerie)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                                "AND NUMSERIE = :NUMSERIE"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODPROD"), CodProduto},
                                  {QStringLiteral("NUMSERIE"), NumSerie}}));
}

// Uses the same condition as RetornaSerieAtual but reads through PrimeiroTravado. Keep the two
// conditions alike, so that the row taken here is the one a plain read would show.
std::unique_ptr<TContser> TContserDaoImpl::TravarSerieAtual(const QString& CodEmpresa, const QString& CodProduto,
                                                            const QString& NumSerie)
{
    return PrimeiroTravado(TCondicaoSQL(QStringLiteral("MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA "
                                                       "AND CODPROD = :CODPROD AND NUMSERIE = :NUMSERIE"),
                                        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                         {QStringLiteral("CODPROD"), CodProduto},
                                         {QStringLiteral("NUMSERIE"), NumSerie}}));
}

// Looks for an exit row of the document itself, without asking for MOVATUAL, so a unit that has
// moved again since is still found. The order by day makes the earliest matching movement the one
// returned.
std::unique_ptr<TContser> TContserDaoImpl::RetornaSerieSaidaPedido(const QString& CodEmpresa,
                                                                   const QString& CodProduto,
                                                                   const QString& CodPedido, const QString& NumSerie)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("MOTIVOBLOQUEIO IS NULL AND TIPOMOV > '50' AND CODEMPRESA = :CODEMPRESA "
                                                "AND CODPROD = :CODPROD AND DOCUMENTO = :DOCUMENTO "
                                                "AND NUMSERIE = :NUMSERIE"),
                                 {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                  {QStringLiteral("CODPROD"), CodProduto},
                                  {QStringLiteral("DOCUMENTO"), CodPedido},
                                  {QStringLiteral("NUMSERIE"), NumSerie}}),
                    QStringLiteral("DT_MOVIMENTO, NUMSERIE"));
}

// Lists the units that left with a document, trimmed and in movement order. Like
// RetornaSerieSaidaPedido it does not ask for the current row, so units that have moved on since
// stay in the list. An empty list means that nothing matched.
QStringList TContserDaoImpl::RetornaSeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProduto,
                                                         const QString& Documento)
{
    // COALESCE makes a NULL and an empty blocking reason count alike as not blocked. The
    // TCondicaoSQL has an empty text because it only carries the parameters; the statement is
    // already complete.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT TRIM(NUMSERIE) AS NUMSERIE, DT_MOVIMENTO FROM CONTSER "
                                           "WHERE COALESCE(MOTIVOBLOQUEIO, '') = '' AND TIPOMOV > '50' "
                                           "AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                           "AND DOCUMENTO = :DOCUMENTO ORDER BY DT_MOVIMENTO, NUMSERIE"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                              {QStringLiteral("CODPROD"), CodProduto},
                                              {QStringLiteral("DOCUMENTO"), Documento}}));
    q.Open();
    QStringList series;
    for (; !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString();
    // The query is a reference and outlives this method, so its cursor is closed by hand and not
    // left to a destructor.
    q.Close();
    return series;
}

// Follows the order to the document it was imported from and asks whether the serial left with
// that one. The branch and number for CONTSER come from CODEMPRESAIMPORTADO and
// CODPEDIDOIMPORTADO, not from the arguments, which only find the order. If order 20 was imported
// from 15, the exit rows of document 15 are searched.
bool TContserDaoImpl::SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                             const QString& CodPedido, const QString& CodProduto,
                                             const QString& NumSerie)
{
    // The COALESCE test drops orders without an import, whose blank number could otherwise join
    // rows with a blank DOCUMENTO. The stored serial is trimmed before the comparison, so NumSerie
    // should come without padding.
    TSQLQuery& q = Consulta(
        QStringLiteral("SELECT FIRST 1 C.NUMSERIE FROM PEDIDOC P JOIN CONTSER C "
                       "ON C.CODEMPRESA = P.CODEMPRESAIMPORTADO AND C.DOCUMENTO = P.CODPEDIDOIMPORTADO "
                       "WHERE P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO "
                       "AND COALESCE(P.CODPEDIDOIMPORTADO, '') <> '' AND C.MOTIVOBLOQUEIO IS NULL "
                       "AND C.TIPOMOV > '50' AND C.CODPROD = :CODPROD AND TRIM(C.NUMSERIE) = :NUMSERIE"),
        TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("TIPOPEDIDO"), TipoPedido},
                          {QStringLiteral("CODPEDIDO"), CodPedido},
                          {QStringLiteral("CODPROD"), CodProduto},
                          {QStringLiteral("NUMSERIE"), NumSerie}}));
    q.Open();
    const bool achou = !q.Eof();
    q.Close();
    return achou;
}

// Counts the units whose current row is still an exit by this document. A unit that has had a
// later movement no longer has its 'S' here and drops out, which sets this count apart from the
// list of RetornaSeriesSaidaDocumento.
double TContserDaoImpl::RetornaQuantidadeSeriaisPedido(const QString& CodEmpresa, const QString& CodProduto,
                                                       const QString& CodPedido)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS QUANTIDADE FROM CONTSER WHERE TIPOMOV > '50' "
                                               "AND MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA "
                                               "AND CODPROD = :CODPROD AND DOCUMENTO = :DOCUMENTO"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("CODPROD"), CodProduto},
                                                  {QStringLiteral("DOCUMENTO"), CodPedido}}));
        q.Open();
        // COUNT(*) yields one row even when nothing matches, so the field can be read without
        // testing Eof; the answer is then 0.
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        q.Close();
        return quantidade;
    } catch (const std::exception& e) {
        // The message of the first error is kept after the new text. No return follows the
        // handler, so this call has to leave by an exception.
        db::RelancarComMensagem(
            QStringLiteral("Ocorreu um erro ao tentar buscar a quantidade de série(s)! Motivo: ") + MensagemDe(e), e);
    }
}

// Reads the rows of movement type '06' for a product in a document, whether or not they are still
// current. The result is nullptr when there are none.
std::unique_ptr<TColContser> TContserDaoImpl::RetornaSeriesDevolvidas(const QString& CodEmpresa,
                                                                      const QString& CodProd,
                                                                      const QString& Documento)
{
    return lista(TCondicaoSQL(kSelecaoContser + QStringLiteral(" WHERE TIPOMOV = '06' AND CODEMPRESA = :CODEMPRESA "
                                                               "AND CODPROD = :CODPROD AND DOCUMENTO = :DOCUMENTO "
                                                               "ORDER BY DT_MOVIMENTO, NUMSERIE"),
                              {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                               {QStringLiteral("CODPROD"), CodProd},
                               {QStringLiteral("DOCUMENTO"), Documento}}));
}

// Finds an item's units in either state: already moved by the document, or only reserved by it.
// TipoMov and Documento are therefore compared twice, with the movement columns and with the
// reservation columns.
std::unique_ptr<TColContser> TContserDaoImpl::RetornaSeriesItem(const QString& CodEmpresa, const QString& TipoMov,
                                                                const QString& Documento, const QString& CodProd,
                                                                int IdItemReserva)
{
    // The ID_ITEM_RESERVA test stands outside the OR and applies to both cases. With IdItemReserva
    // 0, for instance, a row moved by the document matches only if its reservation item is 0, the
    // value the releasing updates of an item or document write.
    return lista(TCondicaoSQL(
        kSelecaoContser + QStringLiteral(" WHERE MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                         "AND ID_ITEM_RESERVA = :ID_ITEM_RESERVA "
                                         "AND ((TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO) "
                                         "OR (TIPODOCRESERVA = :TIPOMOV AND DOCTORESERVA = :DOCUMENTO))"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("ID_ITEM_RESERVA"), IdItemReserva},
         {QStringLiteral("TIPOMOV"), TipoMov},
         {QStringLiteral("DOCUMENTO"), Documento}}));
}

// Yes-or-no helper for SerieReservada and SerieDisponivel. Texto is the whole SELECT, while
// Valores contributes its parameters; errors pass through for the caller to dress.
bool TContserDaoImpl::existe(const QString& Texto, const TCondicaoSQL& Valores)
{
    TSQLQuery& q = Consulta(Texto, Valores);
    q.Open();
    const bool achou = !q.IsEmpty();
    q.Close();
    return achou;
}

// Asks whether this very document holds the unit, not whether anyone does: a unit reserved by
// another document gives false. TIPOMOV < '50' with MOVATUAL = 'S' limits the question to units
// whose current row is an entry. A null Contser gives false without touching the database.
bool TContserDaoImpl::SerieReservada(const TContser* Contser, const QString& DoctoReserva,
                                     const QString& TipoDocReserva)
{
    if (!Contser)
        return false;
    try {
        return existe(QStringLiteral("SELECT FIRST 1 NUMSERIE FROM CONTSER WHERE NUMSERIE = :NUMSERIE "
                                     "AND CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                                     "AND DOCTORESERVA = :DOCTORESERVA AND TIPODOCRESERVA = :TIPODOCRESERVA "
                                     "AND TIPOMOV < '50' AND MOVATUAL = 'S'"),
                      TCondicaoSQL({}, {{QStringLiteral("NUMSERIE"), Contser->GetNumserie()},
                                       {QStringLiteral("CODPROD"), Contser->GetCodprod()},
                                       {QStringLiteral("CODEMPRESA"), Contser->GetCodempresa()},
                                       {QStringLiteral("DOCTORESERVA"), DoctoReserva},
                                       {QStringLiteral("TIPODOCRESERVA"), TipoDocReserva}}));
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao verificar se a série está reservada."), e);
    }
}

// A unit is available when it is unblocked, its current row is an entry, and it is either
// unreserved or already reserved by the asking document. With a unit held by type '51', document
// '1234', asking for '51' and '1234' gives true, and asking for '51' and '9999' gives false. The
// answer holds only for the moment of the read; ReservarSerie tests the holder again as it writes.
bool TContserDaoImpl::SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                                      const QString& TipoPedido, const QString& CodPedido)
{
    return existe(QStringLiteral("SELECT FIRST 1 NUMSERIE FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL "
                                 "AND TIPOMOV < '50' AND MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA "
                                 "AND CODPROD = :CODPROD "
                                 "AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = :TIPODOCRESERVA) "
                                 "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = :DOCTORESERVA) "
                                 "AND NUMSERIE = :NUMSERIE"),
                  TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                   {QStringLiteral("CODPROD"), CodProd},
                                   {QStringLiteral("TIPODOCRESERVA"), TipoPedido},
                                   {QStringLiteral("DOCTORESERVA"), CodPedido},
                                   {QStringLiteral("NUMSERIE"), NumSerie}}));
}

// Common end of Inserir and Atualizar: binds the model's columns to the parameters of Texto and
// runs it. Returns whether a row was written, so an update whose key matches nothing gives false,
// not an error.
bool TContserDaoImpl::escrever(const QString& Texto, const TContser& Contser)
{
    TSQLQuery& q = Consulta(Texto);
    db::TVinculadorModelo(Mapeamento(), q.Params()).Vincular(&Contser);
    // Has to run after the binding, which would otherwise put the empty texts back. Queries such
    // as SerieDisponivel and ContaSeriesLivres test these columns with IS NULL, and an empty
    // string stored there would make a free unit look blocked or reserved. The columns are outside
    // the key, so both the INSERT and the SET of the UPDATE name them.
    for (const QString& coluna : kTextosNulosContser) {
        TParam& p = q.ParamByName(coluna);
        if (p.Value.toString().isEmpty())
            p.Clear();
    }
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

// Writes every mapped column, so a field the caller left alone is stored with its default from
// TContser and not with the table's own default.
bool TContserDaoImpl::Inserir(const TContser& Contser)
{
    // Built on the first call and kept, since the mapping is the same for all rows. The text reads
    // "INSERT INTO CONTSER (NUMSERIE, CODPROD, ...) VALUES (:NUMSERIE, :CODPROD, ...)"; both lists
    // are filled in one loop, which keeps them in step.
    static const QString texto = [] {
        QStringList colunas;
        QStringList valores;
        for (const db::ColunaModelo& c : db::TMapeamento::De(TContser::staticMetaObject).Colunas()) {
            colunas << c.nomeMaiusculo;
            valores << QLatin1Char(':') + c.nomeMaiusculo;
        }
        return QStringLiteral("INSERT INTO CONTSER (%1) VALUES (%2)")
            .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
    }();
    try {
        return escrever(texto, Contser);
    } catch (const std::exception& e) {
        // No return follows, so this call has to leave by an exception; the same holds in
        // Atualizar.
        pagamentos::FalhaDeEscrita("inserir", kDaoContser, e);
    }
}

// Rewrites all columns outside the key, the reservation and blocking ones included, so Contser
// should be a freshly read row: stale fields would overwrite what another station has stored
// since. The key fields only locate the row. Changing one of them in the object makes the update
// look for a different row instead of renaming this one.
bool TContserDaoImpl::Atualizar(const TContser& Contser)
{
    static const QString texto = [] {
        QStringList valores;
        for (const db::ColunaModelo& c : db::TMapeamento::De(TContser::staticMetaObject).Colunas()) {
            // Key columns stay out of the SET and appear only in the WHERE, which keeps a row's
            // identity fixed.
            if (!kChaveContser.contains(c.nomeMaiusculo))
                valores << QStringLiteral("%1 = :%1").arg(c.nomeMaiusculo);
        }
        return QStringLiteral("UPDATE CONTSER SET %1 WHERE %2").arg(valores.join(QStringLiteral(", ")), chaveContser());
    }();
    try {
        return escrever(texto, Contser);
    } catch (const std::exception& e) {
        pagamentos::FalhaDeEscrita("atualizar", kDaoContser, e);
    }
}

// Stops at the first row that is not written. The rows before it have already been sent, so the
// caller must roll back if the list is to be all or nothing. An empty list gives true.
bool TContserDaoImpl::InserirLista(const TColContser& Lista)
{
    for (TContser* contser : Lista.Itens()) {
        if (!Inserir(*contser))
            return false;
    }
    return true;
}

// Same contract as InserirLista: a row whose key is no longer in the table ends the loop with
// false, and the earlier updates remain. An empty list gives true.
bool TContserDaoImpl::AtualizarLista(const TColContser& Lista)
{
    for (TContser* contser : Lista.Itens()) {
        if (!Atualizar(*contser))
            return false;
    }
    return true;
}

// Reserves one row for a document, or releases it when type and document are both blank. False
// means that no row was written: either the key matches nothing or, when reserving, another
// document holds the unit. Repeating a reservation for the same document succeeds and may change
// its item.
bool TContserDaoImpl::ReservarSerie(const QString& TipoDocReserva, const QString& DoctoReserva,
                                    const TContser& Contser, int IdItemReserva)
{
    TCondicaoSQL chave = chaveDe(Contser);
    QString texto;
    // Both have to be blank to release; with only one filled, the call goes on as a reservation.
    // The release does not ask who holds the unit, so it clears any document's reservation on that
    // row.
    if (TipoDocReserva.trimmed().isEmpty() && DoctoReserva.trimmed().isEmpty()) {
        texto = QStringLiteral("UPDATE CONTSER SET TIPODOCRESERVA = NULL, DOCTORESERVA = NULL, ID_ITEM_RESERVA = 0 "
                               "WHERE ") + chave.Texto;
    } else {
        // The update itself decides: it locks the row and writes it only
        // while no other document holds it, so a check made earlier by
        // another station can never let two documents take one unit.
        texto = QStringLiteral("UPDATE CONTSER SET TIPODOCRESERVA = :TIPODOCRESERVA, DOCTORESERVA = :DOCTORESERVA, "
                               "ID_ITEM_RESERVA = :ID_ITEM_RESERVA WHERE ")
            + chave.Texto
            + QStringLiteral(" AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '' OR (DOCTORESERVA = :DOCTORESERVA "
                             "AND COALESCE(TIPODOCRESERVA, '') = :TIPODOCRESERVA))");
        // Appended only in this branch, because the releasing statement has no such parameters.
        // :DOCTORESERVA and :TIPODOCRESERVA each serve the SET and the WHERE. In the WHERE they
        // meet the stored values: a row held by '51' and '1234' accepts '51' and '1234' again but
        // refuses '51' and '9999', leaving no row affected.
        chave.Parametros.append({QStringLiteral("TIPODOCRESERVA"), TipoDocReserva});
        chave.Parametros.append({QStringLiteral("DOCTORESERVA"), DoctoReserva});
        chave.Parametros.append({QStringLiteral("ID_ITEM_RESERVA"), IdItemReserva});
    }
    try {
        TSQLQuery& q = Consulta(texto, chave);
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao atualizar a tabela \"CONTSER\"."), e);
    }
}

// Releases the units one document item has reserved, writing NULL in the texts and 0 in the item
// so that the IS NULL tests see them as free. False only says that there was nothing to release,
// and callers need not treat it as a failure.
bool TContserDaoImpl::ExcluirReservasItem(const QString& TipoDocReserva, const QString& DoctoReserva,
                                          const QString& CodEmpresa, const QString& CodProd, int IdItemReserva)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE CONTSER SET TIPODOCRESERVA = NULL, DOCTORESERVA = NULL, "
                                               "ID_ITEM_RESERVA = 0 WHERE TIPODOCRESERVA = :TIPODOCRESERVA "
                                               "AND DOCTORESERVA = :DOCTORESERVA AND CODEMPRESA = :CODEMPRESA "
                                               "AND CODPROD = :CODPROD AND ID_ITEM_RESERVA = :ID_ITEM_RESERVA"),
                                TCondicaoSQL({}, {{QStringLiteral("TIPODOCRESERVA"), TipoDocReserva},
                                                  {QStringLiteral("DOCTORESERVA"), DoctoReserva},
                                                  {QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("CODPROD"), CodProd},
                                                  {QStringLiteral("ID_ITEM_RESERVA"), IdItemReserva}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao excluir as reservas na tabela \"CONTSER\"."), e);
    }
}

// As ExcluirReservasItem, but across every product and item the document holds in the branch.
// False again means that no reservation was found.
bool TContserDaoImpl::ExcluirReservasDocumento(const QString& CodEmpresa, const QString& TipoDocReserva,
                                               const QString& DoctoReserva)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("UPDATE CONTSER SET TIPODOCRESERVA = NULL, DOCTORESERVA = NULL, "
                                               "ID_ITEM_RESERVA = 0 WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND TIPODOCRESERVA = :TIPODOCRESERVA AND DOCTORESERVA = :DOCTORESERVA"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                                                  {QStringLiteral("TIPODOCRESERVA"), TipoDocReserva},
                                                  {QStringLiteral("DOCTORESERVA"), DoctoReserva}}));
        q.ExecSQL();
        return q.RowsAffected() > 0;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Falha ao excluir as reservas de série:\r\n") + MensagemDe(e), e);
    }
}

// Removes a document's movement rows of one type and agent, for all of its products, whether
// current or not. CodigoAgente is part of the row key, so rows with the same document number under
// another agent are kept. How many rows went is not reported.
void TContserDaoImpl::ExcluirSeriesDocumento(const QString& TipoMov, const QString& CodEmpresa,
                                             const QString& Documento, const QString& CodigoAgente)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("DELETE FROM CONTSER WHERE TIPOMOV = :TIPOMOV AND CODEMPRESA = :CODEMPRESA "
                              "AND DOCUMENTO = :DOCUMENTO AND CODIGOAGENTE = :CODIGOAGENTE");
    q.ParamByName(QStringLiteral("TIPOMOV")).SetAsString(TipoMov);
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("CODIGOAGENTE")).SetAsString(CodigoAgente);
    q.ExecSQL();
}

// Tells whether the unit left after its last movement in the given document, judged by SEQUENCIA
// and not by date, so movements of one day can still be told apart.
bool TContserDaoImpl::SerieSaiuAposDocumento(const QString& CodEmpresa, const QString& CodProd,
                                             const QString& NumSerie, const QString& Documento)
{
    // The inner SELECT takes the document's highest SEQUENCIA for the serial. If that is 3 and an
    // exit has 5, the answer is true; if the only exit has 2, it is false. When the document never
    // moved the serial, the inner SELECT gives NULL, the comparison holds for no row and the
    // answer is false.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 S.SEQUENCIA FROM CONTSER S WHERE S.CODEMPRESA = :E AND "
                                          "S.CODPROD = :P AND S.NUMSERIE = :N AND S.TIPOMOV >= '50' AND "
                                          "S.SEQUENCIA > (SELECT FIRST 1 T.SEQUENCIA FROM CONTSER T WHERE "
                                          "T.CODEMPRESA = :E AND T.CODPROD = :P AND T.NUMSERIE = :N AND "
                                          "T.DOCUMENTO = :IDTROCA ORDER BY T.SEQUENCIA DESC)"),
                           {{QStringLiteral("E"), CodEmpresa},
                            {QStringLiteral("P"), CodProd},
                            {QStringLiteral("N"), NumSerie},
                            {QStringLiteral("IDTROCA"), Documento}});
}

// Counts the units whose current row is an entry and which carry no reservation at all, not even
// one of the caller's own document. Blocking plays no part, so a blocked unit is counted too.
double TContserDaoImpl::ContaSeriesLivres(const QString& CodEmpresa, const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT COUNT(*) FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                              "AND TIPOMOV < '50' AND MOVATUAL = 'S' AND TIPODOCRESERVA IS NULL "
                              "AND DOCTORESERVA IS NULL");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    // The count has no alias and is therefore read by position.
    const double valor = q.Eof() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return valor;
}

// Asks only whether the unit's current row is an entry. A reserved or blocked unit still counts as
// being in stock; SerieDisponivel is the stricter question.
bool TContserDaoImpl::SerieEmEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie)
{
    TSQLQuery& q = Consulta(QStringLiteral(
        "SELECT COUNT(*) AS EMESTOQUE FROM CONTSER WHERE CODEMPRESA = :CODEMPRESA "
        "AND CODPROD = :CODPROD AND NUMSERIE = :NUMSERIE AND MOVATUAL = 'S' AND TIPOMOV < '50'"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("NUMSERIE")).SetAsString(NumSerie);
    q.Open();
    // The aggregate returns one row even without matches, so no test for an empty result is needed
    // before reading it.
    const bool emEstoque = q.FieldByName(QStringLiteral("EMESTOQUE")).AsInteger() > 0;
    q.Close();
    return emEstoque;
}

// Gives the serial with the earliest movement day in the document. An empty optional means that no
// row was found, which the caller can tell apart from a row with a blank number. The text is
// returned untrimmed.
std::optional<QString> TContserDaoImpl::PrimeiraSerieDoDocumento(const QString& CodProd, const QString& Documento,
                                                                 const QString& CodEmpresa)
{
    TSQLQuery series(Conexao());
    series.SQL() << QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODPROD = :P AND DOCUMENTO = :D AND CODEMPRESA = :E "
                                   "ORDER BY DT_MOVIMENTO");
    series.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    series.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    series.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    series.Open();
    if (series.IsEmpty())
        return std::nullopt;
    return series.FieldByName(QStringLiteral("NUMSERIE")).AsString();
}

// Gives the document of the unit's current row, or an empty optional when the serial has none for
// this product and branch. The local query closes its cursor as it goes out of scope, on both
// returns.
std::optional<QString> TContserDaoImpl::DocumentoAtualDaSerie(const QString& CodProd, const QString& NumSerie,
                                                              const QString& CodEmpresa)
{
    TSQLQuery atual(Conexao());
    atual.SQL() << QStringLiteral("SELECT DOCUMENTO FROM CONTSER WHERE CODPROD = :P AND NUMSERIE = :N AND CODEMPRESA = :E "
                                  "AND MOVATUAL = 'S'");
    atual.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    atual.ParamByName(QStringLiteral("N")).SetAsString(NumSerie);
    atual.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    atual.Open();
    if (atual.IsEmpty())
        return std::nullopt;
    return atual.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
}

// Lists an item's unblocked current units, whether reserved or already moved, from a single joined
// key. Chave is type, document and item written together without separators: type '51', document
// '1234' and item 3 make '5112343'.
QStringList TContserDaoImpl::RetornaNumerosSerieItem(const QString& CodEmpresa, const QString& CodProd,
                                                     const QString& Chave)
{
    TSQLQuery q(Conexao());
    // In SQL || binds tighter than =, so each side of the OR compares a whole joined key. A NULL
    // part makes the joined text NULL, so an unreserved row cannot match through the first half
    // and is judged by its movement alone.
    q.SQL() << QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE MOTIVOBLOQUEIO IS NULL AND MOVATUAL = 'S' "
                              "AND CODEMPRESA = :E AND CODPROD = :P AND (TRIM(TIPODOCRESERVA) || TRIM(DOCTORESERVA) "
                              "|| ID_ITEM_RESERVA = :CHAVE OR TRIM(TIPOMOV) || TRIM(DOCUMENTO) || ID_ITEM = :CHAVE)");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Chave);
    q.Open();
    QStringList series;
    for (; !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed();
    q.Close();
    return series;
}

// Deletes the table row on which the caller's Query is standing and returns how many rows went.
// Query must be open on a record and its SELECT must include all the key columns, as their values
// are read from it by name.
int TContserDaoImpl::ExcluirLinhaAtual(TSQLQuery& Query)
{
    static const char* const chave[] = {"NUMSERIE", "CODPROD", "CODEMPRESA", "TIPOMOV", "DOCUMENTO", "CODIGOAGENTE"};
    // A separate query does the delete, so the caller's cursor stays open and can move on to its
    // next record.
    TSQLQuery apagar(Conexao());
    QStringList condicoes;
    for (const char* coluna : chave)
        condicoes << QStringLiteral("%1 IS NOT DISTINCT FROM :%1").arg(QLatin1String(coluna));
    apagar.SQL() << QStringLiteral("DELETE FROM CONTSER WHERE ") + condicoes.join(QStringLiteral(" AND "));
    for (const char* coluna : chave) {
        const QString nome = QLatin1String(coluna);
        // The raw value is copied instead of a text, so a NULL reaches the parameter as NULL and
        // not as an empty string.
        apagar.ParamByName(nome).Value = Query.FieldByName(nome).Value();
    }
    apagar.ExecSQL();
    return apagar.RowsAffected();
}

// The entry form's item save (invoicing/entryform/itementry).

QStringList TContserDaoImpl::SeriesLivresParaItem(const QString& CodEmpresa, const QString& CodProd,
                                                  const QString& Documento, int IdItem)
{
    TSQLQuery q(Conexao());
    // Type, document and item are tested separately, each accepting NULL, its blank value or the
    // caller's own. A unit reserved as '51', '1234', item 2 is offered to document '1234', item 2,
    // but not to item 3. The type is fixed at '51' in the statement. The 1 in ORDER BY means the
    // first selected column, the trimmed serial.
    q.SQL() << QStringLiteral(
        "SELECT TRIM(NUMSERIE) AS NUMSERIE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P "
        "AND MOTIVOBLOQUEIO IS NULL AND TIPOMOV < '50' AND MOVATUAL = 'S' "
        "AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = '' OR TIPODOCRESERVA = '51') "
        "AND (DOCTORESERVA IS NULL OR DOCTORESERVA = '' OR DOCTORESERVA = :D) "
        "AND (ID_ITEM_RESERVA IS NULL OR ID_ITEM_RESERVA = 0 OR ID_ITEM_RESERVA = :I) "
        "ORDER BY DT_MOVIMENTO, 1");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    q.Open();
    QStringList series;
    for (; !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString();
    q.Close();
    return series;
}

// Marks the unit's current entry row for the item. The WHERE does not look at the present holder,
// so an existing reservation is overwritten, and nothing tells the caller whether a row matched.
// Where a reservation by another document must be respected, ReservarSerie is the method that
// refuses.
void TContserDaoImpl::ReservaSerieDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                                         const QString& TipoDocReserva, const QString& DoctoReserva, int IdItem)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE CONTSER SET DOCTORESERVA = :D, TIPODOCRESERVA = :T, ID_ITEM_RESERVA = :I "
                                   "WHERE CODEMPRESA = :E AND CODPROD = :P AND NUMSERIE = :S AND TIPOMOV < '50' "
                                   "AND MOVATUAL = 'S'"),
                    reservaDoItem(CodEmpresa, CodProd, TipoDocReserva, DoctoReserva, IdItem)
                        + db::ValoresSql{{QStringLiteral("S"), NumSerie}});
}

// Undoes ReservaSerieDoItem for all units of the item at once. It finds them by the reservation
// values themselves, so document, type and item must be the ones used when reserving.
void TContserDaoImpl::LiberaReservasDoItem(const QString& CodEmpresa, const QString& CodProd,
                                           const QString& TipoDocReserva, const QString& DoctoReserva, int IdItem)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE CONTSER SET DOCTORESERVA = NULL, TIPODOCRESERVA = NULL, ID_ITEM_RESERVA = 0 "
                                   "WHERE DOCTORESERVA = :D AND TIPODOCRESERVA = :T AND ID_ITEM_RESERVA = :I "
                                   "AND CODEMPRESA = :E AND CODPROD = :P"),
                    reservaDoItem(CodEmpresa, CodProd, TipoDocReserva, DoctoReserva, IdItem));
}

// Inserts an entry row, always with movement type '06'. Only the listed columns are written; the
// others, MOVATUAL and SEQUENCIA among them, get whatever the database gives them.
// ExcluiSeriesEntradaDoItem removes these rows by the same type and ID_ITEM.
void TContserDaoImpl::InsereSerieEntrada(const TSerieEntrada& Serie)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral(
        "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, DT_MOVIMENTO, "
        "DATAGARANTIA, VALOR, ULTIMOMOV, ID_ITEM) VALUES (:S, :P, :E, '06', :D, :C, :DT, :G, :V, :U, :I)");
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie.NumSerie);
    q.ParamByName(QStringLiteral("P")).SetAsString(Serie.CodProd);
    q.ParamByName(QStringLiteral("E")).SetAsString(Serie.CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsString(Serie.Documento);
    q.ParamByName(QStringLiteral("C")).SetAsString(Serie.CodigoAgente);
    q.ParamByName(QStringLiteral("DT")).SetAsDateTime(Serie.Movimento);
    // An invalid date stands for no warranty and is stored as NULL. SeriesDevolvidasDoItem reads
    // such a NULL back as an invalid QDateTime.
    if (Serie.Garantia.isValid())
        q.ParamByName(QStringLiteral("G")).SetAsDateTime(Serie.Garantia);
    else
        q.ParamByName(QStringLiteral("G")).Value = QVariant();
    q.ParamByName(QStringLiteral("V")).SetAsFloat(Serie.Valor);
    q.ParamByName(QStringLiteral("U")).SetAsInteger(Serie.UltimoMov);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(Serie.IdItem);
    q.ExecSQL();
}

// Deletes the item's '06' rows without looking at MOVATUAL, so rows that are no longer a unit's
// current one go as well.
void TContserDaoImpl::ExcluiSeriesEntradaDoItem(const QString& CodEmpresa, const QString& CodProd,
                                                const QString& Documento, int IdItem)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM CONTSER WHERE CODPROD = :P AND CODEMPRESA = :E AND DOCUMENTO = :D "
                                   "AND TIPOMOV = '06' AND ID_ITEM = :I"),
                    documentoDoItem(CodEmpresa, CodProd, Documento, IdItem));
}

// Unlike ExcluiSeriesEntradaDoItem, this takes the movement type from the caller and spares the
// rows that are no longer current, so units with a later movement keep their history.
void TContserDaoImpl::ExcluiSeriesAtuaisDoItem(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& Documento, const QString& TipoMov, int IdItem)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM CONTSER WHERE CODEMPRESA = :E AND CODPROD = :P AND DOCUMENTO = :D "
                                   "AND TIPOMOV = :T AND ID_ITEM = :I AND MOVATUAL = 'S'"),
                    documentoDoItem(CodEmpresa, CodProd, Documento, IdItem)
                        + db::ValoresSql{{QStringLiteral("T"), TipoMov}});
}

// The invoice entry form's item rules (invoicing/entryform/items).
bool TContserDaoImpl::ExisteSerie(const QString& CodEmpresa, const QString& TipoMov, const QString& NumeroNF,
                                  const QString& CodFornec, const QString& CodPedido, const QString& CodProd,
                                  const QString& NumSerie, bool SemNotaFornecedor, int IdItem)
{
    QStringList condicoes;
    db::ValoresSql valores;
    // Names each parameter by the number of values so far: P0, then P1 and so on. The name has to
    // be taken before the append, which changes that number. Skipped criteria use up no number.
    const auto igual = [&](const char* Coluna, const QString& Valor) {
        if (Valor.isEmpty())
            return;
        const QString nome = QStringLiteral("P%1").arg(valores.size());
        condicoes << QString::fromLatin1(Coluna) + QStringLiteral(" = :") + nome;
        valores.append({nome, Valor});
    };
    // Adds a condition without a value, so it leaves the numbering of the parameters alone.
    const auto semValor = [&](const char* Coluna) {
        condicoes << QStringLiteral("(%1 = '' OR %1 IS NULL)").arg(QString::fromLatin1(Coluna));
    };
    igual("CODEMPRESA", CodEmpresa);
    igual("TIPOMOV", TipoMov);
    // With SemNotaFornecedor, an empty number means that the column must be blank; without it, an
    // empty number means that the column does not matter. A filled number is compared in either
    // case. The supplier below follows the same rule.
    if (NumeroNF.isEmpty() && SemNotaFornecedor)
        semValor("NUMERONF");
    else
        igual("NUMERONF", NumeroNF);
    if (CodFornec.isEmpty() && SemNotaFornecedor)
        semValor("CODFORNEC");
    else
        igual("CODFORNEC", CodFornec);
    igual("CODPEDIDO", CodPedido);
    igual("CODPROD", CodProd);
    // PID cannot clash with the numbered names but still counts as a value. With branch, product,
    // item and serial filled, the parameters are P0, P1, PID and P3.
    if (IdItem > 0) {
        condicoes << QStringLiteral("ID_ITEM = :PID");
        valores.append({QStringLiteral("PID"), IdItem});
    }
    igual("NUMSERIE", NumSerie);
    // The first 1 limits the rows, the second is the value selected; only the existence of a row
    // matters.
    QString sql = QStringLiteral("SELECT FIRST 1 1 AS ACHOU FROM CONTSER");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" WHERE ") + condicoes.join(QStringLiteral(" AND "));
    return db::ExisteLinha(Conexao(), sql, valores);
}

// Gives an item's '06' serials with their warranty dates, in movement order. The serials are
// untrimmed, and a NULL warranty arrives as an invalid QDateTime, which the caller should test
// with isValid.
QList<QPair<QString, QDateTime>> TContserDaoImpl::SeriesDevolvidasDoItem(const QString& CodEmpresa,
                                                                        const QString& CodProd,
                                                                        const QString& Documento, int IdItem)
{
    TSQLQuery q(Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT NUMSERIE, DATAGARANTIA FROM CONTSER WHERE TIPOMOV = '06' AND CODEMPRESA = :PCODEMPRESA AND "
        "CODPROD = :PCODPRODUTO AND DOCUMENTO = :PCODPEDIDO AND ID_ITEM = :PID_ITEM ORDER BY DT_MOVIMENTO, "
        "NUMSERIE"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPRODUTO")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("PID_ITEM")).SetAsInteger(IdItem);
    q.Open();
    QList<QPair<QString, QDateTime>> series;
    for (; !q.Eof(); q.Next())
        series.append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString(),
                       q.FieldByName(QStringLiteral("DATAGARANTIA")).Value().toDateTime()});
    return series;
}

// Collects in one statement the unblocked current units that any of the items has reserved or
// moved. A row that fits two items appears once, because it is read once. There is no ORDER BY, so
// the result does not follow the order of Itens.
QStringList TContserDaoImpl::SeriesDosItens(const QString& CodEmpresa, const QString& CodProd,
                                            const QList<TItemDocumentoSerie>& Itens)
{
    QStringList condicoes;
    // Each item gets its own numbered parameters, T0, D0 and I0 for the first, and both its
    // alternatives share them. Documents are compared with trimmed columns, so they should be
    // passed without padding. Itens needs at least one entry, since these terms are all that fills
    // the parentheses of the statement.
    for (int i = 0; i < Itens.size(); ++i)
        condicoes << QStringLiteral("(TIPODOCRESERVA = :T%1 AND TRIM(DOCTORESERVA) = :D%1 AND ID_ITEM_RESERVA = :I%1) "
                                    "OR (TIPOMOV = :T%1 AND TRIM(DOCUMENTO) = :D%1 AND ID_ITEM = :I%1)")
                         .arg(i);
    TSQLQuery q(Conexao());
    // The parentheses around the joined terms are required: AND binds tighter than OR, and without
    // them branch, product, blocking and MOVATUAL would restrict only the first alternative.
    q.SQL().append(QStringLiteral("SELECT NUMSERIE FROM CONTSER WHERE CODEMPRESA = :PCODEMPRESA AND CODPROD = "
                                  ":PCODPRODUTO AND MOTIVOBLOQUEIO IS NULL AND MOVATUAL = 'S' AND (")
                   + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(")"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPRODUTO")).SetAsString(CodProd);
    // Runs over the same indexes as the loop that built the terms, so every numbered parameter
    // gets its value.
    for (int i = 0; i < Itens.size(); ++i) {
        q.ParamByName(QStringLiteral("T%1").arg(i)).SetAsString(Itens.at(i).Tipo);
        q.ParamByName(QStringLiteral("D%1").arg(i)).SetAsString(Itens.at(i).Documento);
        q.ParamByName(QStringLiteral("I%1").arg(i)).SetAsInteger(Itens.at(i).IdItem);
    }
    q.Open();
    QStringList series;
    for (; !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("NUMSERIE")).AsString();
    return series;
}

// Sets document and type on the unit's current entry row and leaves ID_ITEM_RESERVA as it is,
// whereas ReservaSerieDoItem also writes the item. The present holder is not tested, and a serial
// that matches no such row changes nothing without notice.
void TContserDaoImpl::ReservaSerieEmEstoque(const QString& DoctoReserva, const QString& TipoDocReserva,
                                            const QString& CodEmpresa, const QString& CodProd,
                                            const QString& NumSerie)
{
    TSQLQuery& q = Consulta(QStringLiteral(
        "UPDATE CONTSER SET DOCTORESERVA = :PDOCTORESERVA, TIPODOCRESERVA = :PTIPODOCRESERVA WHERE CODEMPRESA = "
        ":PCODEMPRESA AND CODPROD = :PCODPROD AND TIPOMOV < :PTIPOMOV AND MOVATUAL = :PMOVATUAL AND NUMSERIE = "
        ":PNUMSERIE"));
    q.ParamByName(QStringLiteral("PDOCTORESERVA")).SetAsString(DoctoReserva);
    q.ParamByName(QStringLiteral("PTIPODOCRESERVA")).SetAsString(TipoDocReserva);
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PTIPOMOV")).SetAsString(QStringLiteral("50"));
    q.ParamByName(QStringLiteral("PMOVATUAL")).SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("PNUMSERIE")).SetAsString(NumSerie);
    q.ExecSQL();
}

// Deletes a product's rows for one movement type and document, whatever their item or agent and
// whether or not they are current. This is the widest of the deletes limited to a product.
void TContserDaoImpl::ExcluiMovimentoDoProduto(const QString& CodEmpresa, const QString& CodProd,
                                               const QString& TipoMov, const QString& Documento)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("DELETE FROM CONTSER WHERE CODPROD = :P AND CODEMPRESA = :E AND TIPOMOV = :T "
                                   "AND DOCUMENTO = :D"),
                    {{QStringLiteral("P"), CodProd}, {QStringLiteral("E"), CodEmpresa},
                     {QStringLiteral("T"), TipoMov}, {QStringLiteral("D"), Documento}});
}

// Frees one unit by its serial, whichever document holds it. The item becomes NULL here, where the
// releases by item or document write 0; SeriesLivresParaItem accepts both as unreserved, and any
// new test of that column has to do the same.
void TContserDaoImpl::LiberaReservaEmEstoque(const QString& CodEmpresa, const QString& CodProd,
                                             const QString& NumSerie)
{
    db::ExecutarSql(Conexao(),
                    QStringLiteral("UPDATE CONTSER SET DOCTORESERVA = NULL, ID_ITEM_RESERVA = NULL, "
                                   "TIPODOCRESERVA = NULL WHERE CODEMPRESA = :E AND CODPROD = :P "
                                   "AND TIPOMOV < '50' AND MOVATUAL = 'S' AND NUMSERIE = :N"),
                    {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodProd},
                     {QStringLiteral("N"), NumSerie}});
}
