/*
 * Finds which serials of a product a document item may use or already holds, and which are
 * blocked. The two group searches differ only in the condition they hand to seriaisPorGrupo as a
 * lambda. It takes the shared start from inicioConsultaSeriais, adds one condition per branch and
 * order type, and passes the finished text with its parameters to lerSeriaisReserva. The two block
 * checks read SERIALBLOQ alone, with small queries of their own.
 */
#include "model/estoque/series/reserva_seriais_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"
#include "model/estoque/series/informacoes_pedido.h"

namespace {

// Runs the statement and reads NUMSERIE and DT_MOVIMENTO of each row.
QList<TReservaSeriaisDao::TSerial> lerSeriaisReserva(TCustomConnection* Conexao, const TCondicaoSQL& Consulta)
{
    TSQLQuery q(Conexao);
    q.SQL().append(Consulta.Texto);
    // Each name is looked up in the query, so Parametros should hold just the names that occur in
    // the text.
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    QList<TReservaSeriaisDao::TSerial> seriais;
    for (q.Open(); !q.Eof(); q.Next())
        seriais.append({q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed(),
                        q.FieldByName(QStringLiteral("DT_MOVIMENTO")).AsDateTime()});
    q.Close();
    return seriais;
}

// The statement's start: the product's current, unblocked serials.
TCondicaoSQL inicioConsultaSeriais(const QString& CodProduto)
{
    // The text ends with an open bracket that seriaisPorGrupo closes before the ORDER BY. Without
    // it the OR between groups would escape the product and block filters, as AND binds tighter
    // than OR. MOVATUAL = 'S' holds for SeriaisVinculados too, so a serial whose row for the
    // document is no longer the current one is not listed.
    return TCondicaoSQL(
        QStringLiteral("SELECT TRIM(NUMSERIE) AS NUMSERIE, DT_MOVIMENTO FROM CONTSER "
                       "WHERE MOTIVOBLOQUEIO IS NULL AND MOVATUAL = 'S' AND CODPROD = :PCODPRODUTO "
                       "AND NOT EXISTS (SELECT 1 FROM SERIALBLOQ WHERE SERIALBLOQ.CODPROD = CONTSER.CODPROD "
                       "AND SERIALBLOQ.NUMSERIE = CONTSER.NUMSERIE) AND ("),
        {{QStringLiteral("PCODPRODUTO"), CodProduto}});
}

// One condition per branch and order type of the group, joined by OR; each
// gets its own parameters (suffix g<n>).
template <class Grupo>
QList<TReservaSeriaisDao::TSerial> seriaisPorGrupo(TCustomConnection* Conexao, const QString& CodProduto, int IdItem,
                                                   const TColecaoInformacoesPedido& Pedidos, const Grupo& Condicao)
{
    TCondicaoSQL c = inicioConsultaSeriais(CodProduto);
    QStringList grupos;
    // Runs on across the branches: branch 01 with types A and B and branch 02 with type A give the
    // suffixes 0, 1 and 2, so E0 and E1 hold 01 and E2 holds 02. Restarting it per branch would
    // give two groups the same parameter names.
    int n = 0;
    for (const QString& empresa : Pedidos.Empresas()) {
        for (const QString& tipo : Pedidos.TiposPedido(empresa)) {
            const QString g = QString::number(n++);
            c.Parametros.append({QStringLiteral("E") + g, empresa});
            c.Parametros.append({QStringLiteral("T") + g, tipo});
            // IA and IB carry the same item id, one for the movement half of the condition and one
            // for the reservation half; the document codes are likewise bound twice, as DA and DB.
            c.Parametros.append({QStringLiteral("IA") + g, IdItem});
            c.Parametros.append({QStringLiteral("IB") + g, IdItem});
            // The underscore ends the group number, so that groups 1 and 11 cannot build the same
            // name.
            const QString docs = ListaEmParametros(QStringLiteral("DA") + g + QLatin1Char('_'),
                                                   Pedidos.Pedidos(empresa, tipo), c);
            const QString reservas = ListaEmParametros(QStringLiteral("DB") + g + QLatin1Char('_'),
                                                       Pedidos.Pedidos(empresa, tipo), c);
            grupos << Condicao(g, docs, reservas);
        }
    }
    // An empty group would leave empty brackets, which is not valid SQL, so it gives no serials
    // without asking the server.
    if (grupos.isEmpty())
        return {};
    c.Texto += grupos.join(QStringLiteral(" OR ")) + QStringLiteral(") ORDER BY DT_MOVIMENTO, NUMSERIE");
    return lerSeriaisReserva(Conexao, c);
}

}  // namespace

QList<TReservaSeriaisDao::TSerial> TReservaSeriaisDao::SeriaisDisponiveis(const QString& CodProduto, int IdItem,
                                                                          const TColecaoInformacoesPedido& Pedidos)
{
    return seriaisPorGrupo(conexao_, CodProduto, IdItem, Pedidos,
                           [](const QString& g, const QString& Docs, const QString& Reservas) {
                               // A row moved by one of the documents counts when its item id
                               // equals IdItem, with NULL read as 0: for item 7 a row without an
                               // id fails here, for item 0 it passes. An entry of the branch
                               // counts when the type, document and item of its reservation are
                               // each empty or the group's own. The three are tested separately,
                               // so an entry reserved for a listed document with no item still
                               // passes.
                               return QStringLiteral("((DOCUMENTO IN ") + Docs + QStringLiteral(" AND TIPOMOV = :T") + g
                                      + QStringLiteral(" AND COALESCE(ID_ITEM, 0) = :IA") + g
                                      + QStringLiteral(") OR (TIPOMOV < '50' AND CODEMPRESA = :E") + g
                                      + QStringLiteral(" AND (TIPODOCRESERVA IS NULL OR TIPODOCRESERVA = :T") + g
                                      + QStringLiteral(" OR TIPODOCRESERVA = '') AND (DOCTORESERVA IS NULL OR "
                                                       "DOCTORESERVA IN ")
                                      + Reservas
                                      + QStringLiteral(" OR DOCTORESERVA = '') AND (ID_ITEM_RESERVA IS NULL OR "
                                                       "ID_ITEM_RESERVA = :IB")
                                      + g + QStringLiteral(" OR ID_ITEM_RESERVA = 0)))");
                           });
}

QList<TReservaSeriaisDao::TSerial> TReservaSeriaisDao::SeriaisVinculados(const QString& CodProduto, int IdItem,
                                                                         const TColecaoInformacoesPedido& Pedidos)
{
    return seriaisPorGrupo(conexao_, CodProduto, IdItem, Pedidos,
                           [](const QString& g, const QString& Docs, const QString& Reservas) {
                               // Here the branch is required in both halves, and a missing item id
                               // passes for any item: for item 7 the ids 7, 0 and NULL match and 8
                               // does not. A reservation must name a listed document and the order
                               // type, so unreserved stock is left out, unlike in
                               // SeriaisDisponiveis.
                               return QStringLiteral("(CODEMPRESA = :E") + g + QStringLiteral(" AND ((DOCUMENTO IN ")
                                      + Docs + QStringLiteral(" AND TIPOMOV = :T") + g
                                      + QStringLiteral(" AND COALESCE(ID_ITEM, 0) IN (:IA") + g
                                      + QStringLiteral(", 0)) OR (DOCTORESERVA IN ") + Reservas
                                      + QStringLiteral(" AND TIPODOCRESERVA = :T") + g
                                      + QStringLiteral(" AND COALESCE(ID_ITEM_RESERVA, 0) IN (:IB") + g
                                      + QStringLiteral(", 0))))");
                           });
}

bool TReservaSeriaisDao::SerialBloqueado(const QString& CodProduto, const QString& NumSerie)
{
    // Looks at SERIALBLOQ and not at CONTSER's MOTIVOBLOQUEIO, so false does not by itself mean
    // that SeriaisDisponiveis would offer the serial. NumSerie is bound as given, without
    // trimming.
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT 1 FROM SERIALBLOQ WHERE CODPROD = :PCodProd AND NUMSERIE = :PNumSerie"));
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProduto);
    q.ParamByName(QStringLiteral("PNumSerie")).SetAsString(NumSerie);
    q.Open();
    const bool bloqueado = !q.Eof();
    q.Close();
    return bloqueado;
}

QSet<QString> TReservaSeriaisDao::SeriaisBloqueados(const QString& CodProduto)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT NUMSERIE FROM SERIALBLOQ WHERE CODPROD = :PCodProd"));
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProduto);
    // Trimmed like NumSerie in TSerial, so the two compare directly; looking up a padded number
    // would miss.
    QSet<QString> seriais;
    for (q.Open(); !q.Eof(); q.Next())
        seriais.insert(q.FieldByName(QStringLiteral("NUMSERIE")).AsString().trimmed());
    q.Close();
    return seriais;
}
