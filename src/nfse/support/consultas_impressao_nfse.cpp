/*
 * Reads what the printing of NFS-e needs (notes, items, orders, receivables, branch, takers and
 * activities) into plain value lists. The criteria in criterios_ and the connection are shared by
 * the query methods, and each of these runs its own query and keeps nothing for the next. Queries
 * that start from LOTENFSE get their WHERE clause from filtro and their values from vincula, which
 * have to be called with the same range flag. Queries about a single note bind its key through
 * chaveDaNota instead. Where a method returns an optional, an empty one means that no row was
 * found.
 */
#include "nfse/support/consultas_impressao_nfse.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// Builds the WHERE clause from the criteria that are filled in; the branch is the one condition
// that is not optional. Columns are qualified with LOTENFSE, so the query must have that table in
// its FROM. The text ends after the last condition, which lets callers append further " AND ..."
// parts or an ORDER BY.
QString TConsultasImpressaoNFSe::filtro(bool ComFaixa) const
{
    const TCriterios& c = criterios_;
    QString f = QStringLiteral(" WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA");
    if (!c.NumeroNFSe.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMERONFSE = :PNUMERONFSE");
    // The range needs both ends: with NumNFIni "100" and an empty NumNFFim no range condition is
    // added at all, rather than an open one.
    if (ComFaixa && !c.NumNFIni.isEmpty() && !c.NumNFFim.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMNF BETWEEN :PNUMNFINI AND :PNUMNFFIM");
    if (!c.Serie.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.SERIENF = :PSERIE");
    if (!c.Lote.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.LOTE = :PLOTE");
    return f;
}

// Mirrors filtro condition by condition, because a parameter exists in the SQL only when filtro
// wrote its clause. A criterion added to one of the two needs the same test in the other, and
// ComFaixa must have the value that was given to filtro.
void TConsultasImpressaoNFSe::vincula(TSQLQuery& Consulta, bool ComFaixa) const
{
    const TCriterios& c = criterios_;
    Consulta.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(c.CodEmpresa);
    if (!c.NumeroNFSe.isEmpty())
        Consulta.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(c.NumeroNFSe);
    if (ComFaixa && !c.NumNFIni.isEmpty() && !c.NumNFFim.isEmpty()) {
        Consulta.ParamByName(QStringLiteral("PNUMNFINI")).SetAsString(c.NumNFIni);
        Consulta.ParamByName(QStringLiteral("PNUMNFFIM")).SetAsString(c.NumNFFim);
    }
    if (!c.Serie.isEmpty())
        Consulta.ParamByName(QStringLiteral("PSERIE")).SetAsString(c.Serie);
    if (!c.Lote.isEmpty())
        Consulta.ParamByName(QStringLiteral("PLOTE")).SetAsString(c.Lote);
}

namespace {

// Binds the key of one note. The SQL of the query has to name its parameters exactly PCODEMPRESA,
// PNUMNF and PSERIE, and must be set before this is called.
void chaveDaNota(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    Q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    Q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
}

}  // namespace

QList<TConsultasImpressaoNFSe::TNota> TConsultasImpressaoNFSe::NFSeSelecionadas()
{
    TSQLQuery q(conexao_);
    // The joins also act as filters. A lot row appears only if its lot is in COMPLNFSE and the
    // NFSAIDC note carries the same NUMERONFSE, so a note whose number is still null is left out.
    // CLIENTE is a left join, so a note without a client record is still listed, with RETEMISS
    // null.
    q.SQL() << QStringLiteral(
                   "SELECT LOTENFSE.NUMERONFSE, LOTENFSE.CODIGOVERIFICACAO, LOTENFSE.TIPODOCTO, LOTENFSE.CODDOCTO, "
                   "LOTENFSE.TIPOPEDIDO, LOTENFSE.CODPEDIDO, "
                   "NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, NFSAIDC.CODCLIENTE, NFSAIDC.ALIQUOTASISS, "
                   "NFSAIDC.BASEISS, NFSAIDC.TOTALISS, NFSAIDC.TOTALNF, NFSAIDC.IRRF, NFSAIDC.INSSRETIDO, "
                   "NFSAIDC.VALORPISRETIDO, NFSAIDC.VALORCOFINSRETIDO, NFSAIDC.VALORCSLL, NFSAIDC.VALORISSRETIDO, "
                   "NFSAIDC.VLRRETPISCOFINS, NFSAIDC.OBSERVACAO, CLIENTE.RETEMISS FROM LOTENFSE JOIN COMPLNFSE ON "
                   "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN NFSAIDC ON "
                   "NFSAIDC.CODEMPRESA = LOTENFSE.CODEMPRESA AND NFSAIDC.NUMNF = LOTENFSE.NUMNF AND NFSAIDC.SERIE = "
                   "LOTENFSE.SERIENF AND NFSAIDC.NUMERONFSE = LOTENFSE.NUMERONFSE LEFT JOIN CLIENTE ON "
                   "CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE")
            << filtro() << QStringLiteral(" ORDER BY NFSAIDC.NUMNF");
    vincula(q);
    q.Open();
    QList<TNota> notas;
    for (; !q.Eof(); q.Next()) {
        // Short readers for the current row, v for numbers and t for text. They capture the query
        // by reference and are valid only inside this loop.
        const auto v = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        TNota n;
        n.NumeroNFSe = t("NUMERONFSE");
        n.CodigoVerificacao = t("CODIGOVERIFICACAO");
        n.TipoDocto = t("TIPODOCTO");
        n.CodDocto = t("CODDOCTO");
        n.TipoPedido = t("TIPOPEDIDO");
        n.CodPedido = t("CODPEDIDO");
        n.NumNF = t("NUMNF");
        n.Serie = t("SERIE");
        n.Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime();
        n.CodCliente = t("CODCLIENTE");
        n.AliquotaISS = v("ALIQUOTASISS");
        n.BaseISS = v("BASEISS");
        n.TotalISS = v("TOTALISS");
        n.TotalNF = v("TOTALNF");
        n.Irrf = v("IRRF");
        n.Inss = v("INSSRETIDO");
        n.Pis = v("VALORPISRETIDO");
        n.Cofins = v("VALORCOFINSRETIDO");
        n.Csll = v("VALORCSLL");
        n.IssRetido = v("VALORISSRETIDO");
        n.RetPisCofins = v("VLRRETPISCOFINS");
        n.Observacao = t("OBSERVACAO");
        n.RetemISS = t("RETEMISS");
        notas.append(n);
    }
    q.Close();
    return notas;
}

std::optional<TConsultasImpressaoNFSe::TPedidosDaNota> TConsultasImpressaoNFSe::PedidosDaNota(const QString& NumNF,
                                                                                              const QString& Serie)
{
    TSQLQuery q(conexao_);
    // CODPEDIDO is the order written on the note itself, PEDIDOFATURADO the one linked through
    // NFEPEDI. The left join keeps a note without a link, whose PEDIDOFATURADO is then null, so a
    // filled optional does not prove that there is a linked order.
    q.SQL() << QStringLiteral("SELECT FIRST 1 NFSAIDC.CODPEDIDO, NFEPEDI.CODPEDIDO AS PEDIDOFATURADO FROM NFSAIDC "
                              "LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFEPEDI.NUMNF = "
                              "NFSAIDC.NUMNF AND NFEPEDI.SERIE = NFSAIDC.SERIE WHERE NFSAIDC.CODEMPRESA = "
                              ":PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF AND NFSAIDC.SERIE = :PSERIE");
    chaveDaNota(q, criterios_.CodEmpresa, NumNF, Serie);
    q.Open();
    std::optional<TPedidosDaNota> pedidos;
    // Values are placed by position, so this order has to follow the field order of
    // TPedidosDaNota.
    if (!q.IsEmpty())
        pedidos = TPedidosDaNota{q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                                 q.FieldByName(QStringLiteral("PEDIDOFATURADO")).AsString()};
    q.Close();
    return pedidos;
}

QList<TConsultasImpressaoNFSe::TItem> TConsultasImpressaoNFSe::ItensDaNota(const QString& NumNF, const QString& Serie,
                                                                          bool PorPedidos)
{
    // Chooses the table whose order key leads to the free description in PRDNCAD: the orders
    // linked to the note, or the order stored on the item.
    const QString livrePedido = PorPedidos ? QStringLiteral("NFEPEDI") : QStringLiteral("NFSAIDI");
    TSQLQuery q(conexao_);
    // With PorPedidos each item is joined to every NFEPEDI row of the note, so a note with 2 items
    // and 3 linked orders gives at least 6 rows. LIVREPROPRIO counts the free descriptions found
    // under the item's own order, whichever order the joined row belongs to, so the caller can
    // tell whether the item has one itself. The call to arg applies to the last literal only and
    // fills all of its %1 marks with the chosen table.
    q.SQL() << QStringLiteral(
                   "SELECT NFSAIDI.CODPROD, NFSAIDI.QUANTIDADE, PRODUTO.DESCRICAO, PRDNCAD.DESCLIVRE, NFSAIDI.TOTALRATEADO, "
                   "(SELECT COUNT(*) FROM PRDNCAD PROPRIO WHERE PROPRIO.CODEMPRESA = NFSAIDI.CODEMPRESA AND "
                   "PROPRIO.TIPOPEDIDO = NFSAIDI.TIPOPEDIDO AND PROPRIO.CODPEDIDO = NFSAIDI.CODPEDIDO AND "
                   "PROPRIO.CODPROD = NFSAIDI.CODPROD AND PROPRIO.ID_ITEM = NFSAIDI.ID_ITEM AND PROPRIO.DESCLIVRE IS "
                   "NOT NULL) AS LIVREPROPRIO FROM NFSAIDI JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD ")
            << (PorPedidos ? QStringLiteral("JOIN NFEPEDI ON NFEPEDI.CODEMPRESA = NFSAIDI.CODEMPRESA AND NFEPEDI.NUMNF = "
                                            "NFSAIDI.NUMNF AND NFEPEDI.SERIE = NFSAIDI.SERIE ")
                           : QString())
            << QStringLiteral("LEFT JOIN PRDNCAD ON PRDNCAD.CODEMPRESA = %1.CODEMPRESA AND PRDNCAD.TIPOPEDIDO = "
                              "%1.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = %1.CODPEDIDO AND PRDNCAD.CODPROD = NFSAIDI.CODPROD "
                              "AND PRDNCAD.ID_ITEM = NFSAIDI.ID_ITEM WHERE NFSAIDI.CODEMPRESA = :PCODEMPRESA AND "
                              "NFSAIDI.NUMNF = :PNUMNF AND NFSAIDI.SERIE = :PSERIE ORDER BY NFSAIDI.CODPROD")
                   .arg(livrePedido);
    chaveDaNota(q, criterios_.CodEmpresa, NumNF, Serie);
    q.Open();
    QList<TItem> itens;
    // The last value is read from the count only with PorPedidos; otherwise it is 0 even if the
    // item has a description of its own.
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("DESCLIVRE")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("TOTALRATEADO")).AsFloat(),
                      PorPedidos ? q.FieldByName(QStringLiteral("LIVREPROPRIO")).AsInteger() : 0});
    q.Close();
    return itens;
}

// Lists the orders linked to the notes of the criteria's range. Unlike filtro, this uses NumNFIni
// and NumNFFim without testing them, so both must be filled before the call. Repeated links are
// kept, since the query has no DISTINCT.
QList<QPair<QString, QString>> TConsultasImpressaoNFSe::PedidosDaFaixa()
{
    const TCriterios& c = criterios_;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODPEDIDO, TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF "
                              "BETWEEN :PNUMNFINI AND :PNUMNFFIM")
            << (c.Serie.isEmpty() ? QString() : QStringLiteral(" AND SERIE = :PSERIE"))
            << QStringLiteral(" ORDER BY CODPEDIDO");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(c.CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNFINI")).SetAsString(c.NumNFIni);
    q.ParamByName(QStringLiteral("PNUMNFFIM")).SetAsString(c.NumNFFim);
    if (!c.Serie.isEmpty())
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(c.Serie);
    q.Open();
    QList<QPair<QString, QString>> pedidos;
    for (; !q.Eof(); q.Next())
        pedidos.append({q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                        q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString()});
    q.Close();
    return pedidos;
}

bool TConsultasImpressaoNFSe::PedidoEmNFe(const QString& Primeiro, const QString& Ultimo)
{
    TSQLQuery q(conexao_);
    // Tests just the two orders given, not those between them: for "10" and "15", order "12" is
    // not looked at. A link counts when its series lies outside 'A' to 'Z', so series "1" counts
    // and series "U" does not. A null series does not count either, as NOT of an unknown
    // comparison is still unknown. The search is not limited to the criteria's branch.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM NFEPEDI WHERE CODPEDIDO IN (:PPRIMEIRO, :PULTIMO) AND NOT "
                              "(SERIE BETWEEN 'A' AND 'Z')");
    q.ParamByName(QStringLiteral("PPRIMEIRO")).SetAsString(Primeiro);
    q.ParamByName(QStringLiteral("PULTIMO")).SetAsString(Ultimo);
    q.Open();
    const bool emNFe = !q.IsEmpty();
    q.Close();
    return emNFe;
}

QStringList TConsultasImpressaoNFSe::NotasDosPedidos(const QStringList& Pedidos, const QString& TipoPedido)
{
    // Without this return the SQL would contain "IN ()", which is not valid.
    if (Pedidos.isEmpty())
        return {};
    QStringList marcas;
    // One marker per order, so that the codes are bound as values: two orders give ":PPED0,
    // :PPED1". The loop that binds them has to use the same numbering.
    for (qsizetype i = 0; i < Pedidos.size(); ++i)
        marcas << QStringLiteral(":PPED%1").arg(i);
    TSQLQuery q(conexao_);
    // DISTINCT lists a note once even when it covers several of the orders. A null CANCELADO is
    // read as 'N'; without the COALESCE the comparison would be unknown and the note would drop
    // out.
    q.SQL() << QStringLiteral("SELECT DISTINCT NFEPEDI.NUMNF FROM NFEPEDI JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
                              "NFEPEDI.CODEMPRESA AND NFSAIDC.NUMNF = NFEPEDI.NUMNF AND NFSAIDC.SERIE = NFEPEDI.SERIE "
                              "WHERE NFEPEDI.CODEMPRESA = :PCODEMPRESA AND NFEPEDI.TIPOPEDIDO = :PTIPOPEDIDO AND "
                              "COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S' AND NFEPEDI.CODPEDIDO IN (")
                   + marcas.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY NFEPEDI.NUMNF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(criterios_.CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    for (qsizetype i = 0; i < Pedidos.size(); ++i)
        q.ParamByName(QStringLiteral("PPED%1").arg(i)).SetAsString(Pedidos.at(i));
    q.Open();
    QStringList notas;
    for (; !q.Eof(); q.Next())
        notas << q.Fields(0).AsString();
    q.Close();
    return notas;
}

// Finds the receivables of the selected notes in one of two ways. With VariosPedidos they are
// matched against Notas, whose entries are a two-character prefix followed by the note number; the
// list must then not be empty, because it fills two IN lists. Without it they are matched by the
// origin derived from each note or its order, and Notas should be empty, as its markers are not in
// the SQL.
QList<TConsultasImpressaoNFSe::TRecebivel> TConsultasImpressaoNFSe::Recebiveis(bool VariosPedidos,
                                                                              const QStringList& Notas)
{
    TSQLQuery q(conexao_);
    // DOCUREC is joined by branch and client alone, which would bring in all the client's
    // receivables; the conditions on NUMDOCORIG added below narrow them to the notes.
    q.SQL() << QStringLiteral("SELECT DOCUREC.NUMDOCORIG, DOCUREC.DT_VENCIMENTO, DOCUREC.VALORDOCTO FROM LOTENFSE "
                              "JOIN COMPLNFSE ON COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = "
                              "LOTENFSE.LOTE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = LOTENFSE.CODEMPRESA AND "
                              "NFSAIDC.NUMNF = LOTENFSE.NUMNF AND NFSAIDC.SERIE = LOTENFSE.SERIENF AND "
                              "NFSAIDC.NUMERONFSE = LOTENFSE.NUMERONFSE JOIN DOCUREC ON DOCUREC.CODEMPRESA = "
                              "NFSAIDC.CODEMPRESA AND DOCUREC.CODCLIENTE = NFSAIDC.CODCLIENTE")
            << filtro(!VariosPedidos);
    QStringList origens;
    QStringList numeros;
    for (qsizetype i = 0; i < Notas.size(); ++i) {
        origens << QStringLiteral(":PORIG%1").arg(i);
        numeros << QStringLiteral(":PNUM%1").arg(i);
    }
    // filtro left the number range out for this case, and the list of note numbers takes its
    // place.
    if (VariosPedidos)
        q.SQL() << QStringLiteral(" AND DOCUREC.NUMDOCORIG IN (") + origens.join(QStringLiteral(", "))
                       + QStringLiteral(") AND LOTENFSE.NUMNF IN (") + numeros.join(QStringLiteral(", "))
                       + QLatin1Char(')');
    else
        q.SQL() << QStringLiteral(" AND COALESCE(DOCUREC.NUMDOCORIG, '') <> '' AND (DOCUREC.NUMDOCORIG = 'VP' || "
                                  "NFSAIDC.NUMNF OR DOCUREC.NUMDOCORIG = LOTENFSE.TIPOPEDIDO || LOTENFSE.CODPEDIDO)");
    q.SQL() << QStringLiteral(" ORDER BY DOCUREC.DT_VENCIMENTO, DOCUREC.CODDOCTO");
    // The same flag as in the call to filtro above; otherwise the range parameters would be bound
    // without being in the SQL, or be left unbound.
    vincula(q, !VariosPedidos);
    for (qsizetype i = 0; i < Notas.size(); ++i) {
        q.ParamByName(QStringLiteral("PORIG%1").arg(i)).SetAsString(Notas.at(i));
        // The entry "VP123" is bound whole as the origin and, with its first two characters cut
        // off, as note number "123".
        q.ParamByName(QStringLiteral("PNUM%1").arg(i)).SetAsString(Notas.at(i).mid(2));
    }
    q.Open();
    QList<TRecebivel> recebiveis;
    for (; !q.Eof(); q.Next())
        recebiveis.append({q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString(),
                           q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date(),
                           q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat()});
    q.Close();
    return recebiveis;
}

bool TConsultasImpressaoNFSe::NotaComNFe(const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    // The join to NFSAIDC is there to leave out cancelled notes: a COMPLNFE row alone is not
    // enough. A null CANCELADO counts as not cancelled.
    q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM COMPLNFE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
                              "COMPLNFE.CODEMPRESA AND NFSAIDC.NUMNF = COMPLNFE.NUMNF AND NFSAIDC.SERIE = "
                              "COMPLNFE.SERIE WHERE COMPLNFE.CODEMPRESA = :PCODEMPRESA AND COMPLNFE.NUMNF = "
                              ":PNUMNF AND COMPLNFE.SERIE = :PSERIE AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'");
    chaveDaNota(q, criterios_.CodEmpresa, NumNF, Serie);
    q.Open();
    const bool temNFe = !q.IsEmpty();
    q.Close();
    return temNFe;
}

std::optional<TConsultasImpressaoNFSe::TFaixaPedidos>
TConsultasImpressaoNFSe::FaixaPedidosDaNota(const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    // GROUP BY also decides the empty case: a note without linked orders gives no row, and so an
    // empty optional, whereas MIN and MAX without grouping would return one row of nulls.
    q.SQL() << QStringLiteral("SELECT TIPOPEDIDO, MIN(CODPEDIDO), MAX(CODPEDIDO) FROM NFEPEDI WHERE CODEMPRESA = "
                              ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE GROUP BY TIPOPEDIDO");
    chaveDaNota(q, criterios_.CodEmpresa, NumNF, Serie);
    q.Open();
    std::optional<TFaixaPedidos> faixa;
    // Only the first group is read, so a note with several order types yields the range of one of
    // them. The columns are read by position because the two aggregates have no alias.
    if (!q.IsEmpty())
        faixa = TFaixaPedidos{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
    q.Close();
    return faixa;
}

QStringList TConsultasImpressaoNFSe::PedidosDoIntervalo(const QString& TipoPedido, const QString& Menor,
                                                        const QString& Maior)
{
    TSQLQuery p(conexao_);
    // Both ends are included and neither note nor series is tested. Given a range from
    // FaixaPedidosDaNota such as 10 to 15, the result therefore also holds an order 12 that
    // belongs to another note.
    p.SQL() << QStringLiteral("SELECT DISTINCT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA AND "
                              "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO BETWEEN :PMENOR AND :PMAIOR");
    p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(criterios_.CodEmpresa);
    p.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    p.ParamByName(QStringLiteral("PMENOR")).SetAsString(Menor);
    p.ParamByName(QStringLiteral("PMAIOR")).SetAsString(Maior);
    p.Open();
    QStringList doIntervalo;
    for (; !p.Eof(); p.Next())
        doIntervalo << p.Fields(0).AsString();
    p.Close();
    return doIntervalo;
}

std::optional<TConsultasImpressaoNFSe::TFilial> TConsultasImpressaoNFSe::Filial()
{
    TSQLQuery q(conexao_);
    // CIDADE is the text stored in the branch record and NOMECIDADE the name from the city table.
    // The left join keeps a branch whose CODCIDADE is not found there, with NOMECIDADE null.
    q.SQL() << QStringLiteral("SELECT FILIAIS.RAZAOSOCIAL, FILIAIS.CGC, FILIAIS.INSCMUNICIPAL, FILIAIS.ENDERECO, "
                              "FILIAIS.BAIRRO, FILIAIS.ESTADO, FILIAIS.CEP, FILIAIS.TELEFONE, FILIAIS.CIDADE, "
                              "CIDADES.CIDADE AS NOMECIDADE FROM FILIAIS LEFT JOIN CIDADES ON CIDADES.CODCIDADE = "
                              "FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(criterios_.CodEmpresa);
    q.Open();
    std::optional<TFilial> filial;
    if (!q.IsEmpty()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        // Filled by position: a field added to TFilial or moved in it needs the same change here,
        // and as all values are text, a swap would go unnoticed by the compiler.
        filial = TFilial{t("RAZAOSOCIAL"), t("CGC"), t("INSCMUNICIPAL"), t("ENDERECO"), t("BAIRRO"),
                         t("ESTADO"),      t("CEP"), t("TELEFONE"),      t("CIDADE"),   t("NOMECIDADE")};
    }
    q.Close();
    return filial;
}

QList<TConsultasImpressaoNFSe::TTomador> TConsultasImpressaoNFSe::Tomadores()
{
    // Prefers the value stored with the note over the one in the client record. A note value of
    // blanks is trimmed to '', turned into null by NULLIF and so replaced by the client's; a
    // filled one comes out trimmed.
    const auto campo = [](const char* Coluna, const char* Nome) {
        return QStringLiteral("COALESCE(NULLIF(TRIM(COMPLNF.%1), ''), CLIENTE.%1) AS %2")
            .arg(QLatin1String(Coluna), QLatin1String(Nome));
    };
    QStringList colunas;
    for (const char* c : {"NOME", "ENDERECO", "BAIRRO", "CODCIDADE", "ESTADO", "CEP", "CGCCPF", "INSCEST", "PESSOA_FJ",
                          "FONE", "EMAIL", "INSCMUNICIPAL", "CODPAIS"})
        colunas << campo(c, c);
    // These columns are kept apart from the merged ones above. INSCMUNICIPALNOTA is what the note
    // itself holds, without falling back to the client, while INSCMUNICIPAL may come from either.
    colunas << QStringLiteral("COALESCE(NULLIF(TRIM(COMPLNF.ENDERECO), ''), CLIENTE.ENDERECO) AS ENDERECONFE")
            << QStringLiteral("COMPLNF.NUMERONFE, COMPLNF.COMPLEMENTONFE, COMPLNF.INSCMUNICIPAL AS INSCMUNICIPALNOTA")
            << QStringLiteral("CLIENTE.FAX, CLIENTE.CELULAR, CIDADES.CIDADE");
    TSQLQuery q(conexao_);
    // DISTINCT reduces several notes of one taker to a single row as long as all the columns
    // agree; a different address on one note gives a second row. The city name follows the client
    // record's CODCIDADE, even when the CODCIDADE returned came from the note.
    q.SQL() << QStringLiteral("SELECT DISTINCT ") + colunas.join(QStringLiteral(", "))
                   + QStringLiteral(" FROM LOTENFSE JOIN COMPLNFSE ON COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND "
                                    "COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
                                    "LOTENFSE.CODCLIENTE LEFT JOIN COMPCLIE ON COMPCLIE.CODCLIENTE = CLIENTE.CODCLIENTE "
                                    "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE LEFT JOIN COMPLNF ON "
                                    "COMPLNF.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNF.NUMNF = LOTENFSE.NUMNF AND "
                                    "COMPLNF.SERIE = LOTENFSE.SERIENF")
            << filtro();
    vincula(q);
    q.Open();
    QList<TTomador> tomadores;
    for (; !q.Eof(); q.Next()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        TTomador p;
        p.Nome = t("NOME");
        p.Endereco = t("ENDERECO");
        p.Bairro = t("BAIRRO");
        p.CodCidade = t("CODCIDADE");
        p.Estado = t("ESTADO");
        p.Cep = t("CEP");
        p.CgcCpf = t("CGCCPF");
        p.InscEst = t("INSCEST");
        p.PessoaFJ = t("PESSOA_FJ");
        p.Fone = t("FONE");
        p.Email = t("EMAIL");
        p.InscMunicipal = t("INSCMUNICIPAL");
        p.CodPais = t("CODPAIS");
        p.EnderecoNFe = t("ENDERECONFE");
        p.NumeroNFe = t("NUMERONFE");
        p.ComplementoNFe = t("COMPLEMENTONFE");
        p.InscMunicipalNota = t("INSCMUNICIPALNOTA");
        p.Fax = t("FAX");
        p.Celular = t("CELULAR");
        p.Cidade = t("CIDADE");
        tomadores.append(p);
    }
    q.Close();
    return tomadores;
}

QStringList TConsultasImpressaoNFSe::NFSeDeDocumento()
{
    TSQLQuery q(conexao_);
    // Keeps the lot rows that have both a document type and a document code. The COALESCE treats
    // null like an empty text, and the extra conditions can follow filtro directly because its
    // text always holds a WHERE.
    q.SQL() << QStringLiteral("SELECT DISTINCT LOTENFSE.NUMERONFSE FROM LOTENFSE JOIN COMPLNFSE ON "
                              "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE")
            << filtro()
            << QStringLiteral(" AND COALESCE(LOTENFSE.TIPODOCTO, '') <> '' AND COALESCE(LOTENFSE.CODDOCTO, '') <> ''");
    vincula(q);
    q.Open();
    QStringList numeros;
    for (; !q.Eof(); q.Next())
        numeros << q.Fields(0).AsString();
    q.Close();
    return numeros;
}

QList<TConsultasImpressaoNFSe::TAtividade> TConsultasImpressaoNFSe::AtividadesDosServicos()
{
    TSQLQuery q(conexao_);
    // The municipality is that of the branch, found through its city, and it limits both the
    // activity assigned to the product and the description of that activity. These are inner
    // joins, so a service without an activity for that municipality gives no row. DISTINCT merges
    // items of one NFS-e that share an activity.
    q.SQL() << QStringLiteral("SELECT DISTINCT LOTENFSE.NUMERONFSE, LISTASERVICOSNFSE.CODIGOATIVIDADE, "
                              "LISTASERVICOSNFSE.DESCRICAOATIVIDADE, LISTASERVICOSNFSE.CODIGOLISTASERVICO, "
                              "LISTASERVICOSNFSE.DESCRICAOLISTASERVICO FROM LOTENFSE JOIN COMPLNFSE ON "
                              "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN NFSAIDI "
                              "ON NFSAIDI.CODEMPRESA = LOTENFSE.CODEMPRESA AND NFSAIDI.NUMNF = LOTENFSE.NUMNF AND "
                              "NFSAIDI.SERIE = LOTENFSE.SERIENF JOIN FILIAIS ON FILIAIS.CODEMPRESA = LOTENFSE.CODEMPRESA "
                              "JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE JOIN SERVICO_CODATIVIDADE ON "
                              "SERVICO_CODATIVIDADE.CODPROD = NFSAIDI.CODPROD AND SERVICO_CODATIVIDADE.CODMUNICIPIO = "
                              "CIDADES.CODMUNICIPIO JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = "
                              "CIDADES.CODMUNICIPIO AND LISTASERVICOSNFSE.CODIGOATIVIDADE = "
                              "SERVICO_CODATIVIDADE.CODIGOATIVIDADE")
            << filtro()
            << QStringLiteral(" AND NOT (COALESCE(LOTENFSE.TIPODOCTO, '') <> '' AND COALESCE(LOTENFSE.CODDOCTO, '') <> "
                              "'')");
    vincula(q);
    q.Open();
    QList<TAtividade> atividades;
    // Read by position, so the order of the SELECT list and that of the fields of TAtividade have
    // to change together.
    for (; !q.Eof(); q.Next())
        atividades.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                           q.Fields(3).AsString(), q.Fields(4).AsString()});
    q.Close();
    return atividades;
}
