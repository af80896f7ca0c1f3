// The statements of the several-orders billing on the invoice items: the
// reads of its search, the items of its invoices and the spreads of their
// totals. Each runs on the DAO's connection, in the run's transaction.

#include "model/fiscal/notas/nfsaidi_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// Writes the items of an invoice and then adjusts them in place, with sums that feed the spreads.
// InsereItemNfVarPed creates a row; TotalBrutoItens, TotalLiquidoItens and ValoresItens read
// amounts back, from which a caller can derive the factors and shares that the update methods
// store. The rows must therefore exist before a total is read or a share written, as an UPDATE
// that matches nothing changes nothing. Most updates overwrite, but SomaRateioFreteItem adds to
// stored amounts and so must run once per spread. QuantidadeItensNFCe counts only rows of one
// TIPOPEDIDO.
double TNfsaidiDao::QuantidadeItensNFCe(const QString& CodEmpresa, const QString& Numero, const QString& Serie)
{
    TSQLQuery n(conexao_);
    n.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE) AS QUANTIDADE FROM NFSAIDI WHERE CODEMPRESA = :PCODEMPRESA "
                              "AND NUMNF = :PNUMERO AND SERIE = :PSERIE AND TIPOPEDIDO = '56'");
    n.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    n.ParamByName(QStringLiteral("PNUMERO")).SetAsString(Numero);
    n.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    n.Open();
    return n.Eof() ? 0 : n.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

// Builds the INSERT from a fixed part and up to three optional groups, one per flag, so there are
// eight possible texts. Each group adds its columns and its values in the same order; a new column
// must go into both lists at the same position. The flags also decide which parameters exist, so
// binding a group's values without its flag would name a parameter that the text lacks.
void TNfsaidiDao::InsereItemNfVarPed(const TItemNfVarPed& Item, bool PisCofins, bool Rateios, bool Desconto)
{
    // The list is left open after VLRPIS: the optional columns follow and the closing bracket is
    // added when the pieces are joined.
    static const QString colunas = QStringLiteral(
        "INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, ID_ITEM, UNIDADESAIDA, CODGRADE, CODTRIBUT, "
        "QUANTIDADE, PRECOUNIT, DESCONTOVLR, ALIQIPI, VALORIPI, ALIQICM, BASEICM, CODCSOSN, VLRBASEICMS, VLRICMS, "
        "PERCBASEICMS, ALIQICMSREDUCAO, VLRBASEICMSREDUCAO, VLRICMSREDUCAO, ALIQISS, CODPEDIDO, TIPOPEDIDO, "
        "PERCRATEIOITEM, TOTDESCITEM, CFOP, PERCBASESUBSTRIBSAIDA, PERCICMSSUBSTRIBSAIDA, PERCIVASUBSTRIBSAIDA, "
        "PERCBASEREDST, VLRBASEICMSST, VLRICMSST, PAGINA, QTDEUNIDPADRAO, CSTPIS, VALORISS, VALORBASEISS, ALIQPIS, "
        "VLRPIS");
    // The values stop two short of the columns, at VALORBASEISS. ALIQPIS and VLRPIS get theirs
    // from the PisCofins choice below, either :AP and :VP or 0 and 0. UNIDADESAIDA is read from
    // PRODUTO during the insert; a product that is not found there leaves it NULL.
    static const QString valores = QStringLiteral(
        " VALUES (:E, :N, :S, :P, :ID, (SELECT UNIDADESAIDA FROM PRODUTO WHERE CODPROD = :P2), :G, :CT, :Q, :PU, 0, "
        ":AIPI, :VIPI, :AICM, :BICM, :CSOSN, :VBICMS, :VICMS, :PBICMS, :AICMR, :VBICMR, :VICMR, :AISS, '', '', "
        ":RATEIO, :TD, :CFOP, :PBST, :PIST, :PIVA, :PBRST, :VBST, :VST, :PG, :Q2, :CSTPIS, :VISS, :VBISS");
    // An item without a PIS/COFINS entry in its document keeps the rates at
    // 0; a goods item with no freight, expenses, discount or insurance to
    // spread takes its shares of them (all 0) at once.
    const QString sql = colunas +
                        (PisCofins ? QStringLiteral(", BASEPIS, CSTCOFINS, ALIQCOFINS, BASECOFINS, VLRCOFINS")
                                   : QString()) +
                        (Rateios ? QStringLiteral(", VLRRATEIOFRETE, VLRRATEIOODESPESAS, VLRRATEIODESC, "
                                                  "VLRRATEIOSEGURO")
                                 : QString()) +
                        (Desconto ? QStringLiteral(", DESCRATEADO, TOTALRATEADO") : QString()) +
                        QStringLiteral(")") + valores +
                        (PisCofins ? QStringLiteral(", :AP, :VP, :B, :CC, :AC, :B2, :VC") : QStringLiteral(", 0, 0")) +
                        (Rateios ? QStringLiteral(", 0, 0, 0, 0") : QString()) +
                        (Desconto ? QStringLiteral(", :DR, :TR)") : QStringLiteral(")"));
    // The query comes by reference from Consulta and is not owned here. Each parameter in the
    // chosen text is bound again before ExecSQL, so no value can carry over from an earlier item.
    TSQLQuery& q = Consulta(sql);
    TParams& p = q.Params();
    const auto texto = [&p](const char* Nome, const QString& Valor) { p.ParamByName(QLatin1String(Nome)).SetAsString(Valor); };
    const auto valor = [&p](const char* Nome, double Valor) { p.ParamByName(QLatin1String(Nome)).SetAsFloat(Valor); };
    texto("E", Item.CodEmpresa);
    texto("N", Item.NumNf);
    texto("S", Item.Serie);
    texto("P", Item.CodProd);
    // :P2 is the product inside the subselect for the unit. It is a name of its own and has to be
    // bound as well as :P, with the same code.
    texto("P2", Item.CodProd);
    texto("G", Item.CodGrade);
    texto("CT", Item.CodTribut);
    valor("Q", Item.Quantidade);
    valor("PU", Item.PrecoUnit);
    valor("AIPI", Item.AliqIpi);
    valor("VIPI", Item.ValorIpi);
    valor("AICM", Item.AliqIcm);
    valor("BICM", Item.BaseIcm);
    texto("CSOSN", Item.CodCsosn);
    valor("VBICMS", Item.VlrBaseIcms);
    valor("VICMS", Item.VlrIcms);
    valor("PBICMS", Item.PercBaseIcms);
    valor("AICMR", Item.AliqIcmsReducao);
    valor("VBICMR", Item.VlrBaseIcmsReducao);
    valor("VICMR", Item.VlrIcmsReducao);
    valor("AISS", Item.AliqIss);
    valor("RATEIO", Item.PercRateioItem);
    valor("TD", Item.TotDescItem);
    texto("CFOP", Item.CFOP);
    valor("PBST", Item.PercBaseST);
    valor("PIST", Item.PercIcmsST);
    valor("PIVA", Item.PercIvaST);
    valor("PBRST", Item.PercBaseRedST);
    valor("VBST", Item.VlrBaseIcmsST);
    valor("VST", Item.VlrIcmsST);
    // QTDEUNIDPADRAO receives the same figure as QUANTIDADE, with no unit conversion here.
    valor("Q2", Item.Quantidade);
    texto("CSTPIS", Item.CstPis);
    valor("VISS", Item.ValorIss);
    valor("VBISS", Item.ValorBaseIss);
    p.ParamByName(QStringLiteral("PG")).SetAsInteger(Item.Pagina);
    p.ParamByName(QStringLiteral("ID")).SetAsInteger(Item.IdItem);
    // CSTPIS is bound above in either case, since its column is in the fixed part. Only the rates,
    // bases, amounts and the COFINS code depend on the flag.
    if (PisCofins) {
        valor("AP", Item.AliqPis);
        valor("B", Item.BasePis);
        valor("VP", Item.VlrPis);
        texto("CC", Item.CstCofins);
        valor("AC", Item.AliqCofins);
        valor("B2", Item.BaseCofins);
        valor("VC", Item.VlrCofins);
    }
    // Without this group DESCRATEADO and TOTALRATEADO are left out of the INSERT;
    // AtualizaDescontoItem can fill both later, and RateiaTotalItens the second.
    if (Desconto) {
        valor("DR", Item.DescRateado);
        valor("TR", Item.TotalRateado);
    }
    q.ExecSQL();
}

// Clears the plain ICMS amounts on every item of the invoice and gives them all the same CFOP. The
// reduction and ST columns are left as they are.
void TNfsaidiDao::ZeraIcmsCupons(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                 const QString& Cfop)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDI SET VLRICMS = 0, BASEICM = 0, ALIQICM = 0, VLRBASEICMS = 0, CFOP = :CFOP "
                              "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("CFOP")).SetAsString(Cfop);
    q.ExecSQL();
}

// Mixes two kinds of write. ICMS base, ICMS and IPI are increased, while the four share columns
// are replaced. With VLRICMS at 18.00, Icms 1.80 and Frete 10.00, one call gives 19.80 and a
// freight share of 10.00; a second call would give 21.60 with the share still 10.00.
void TNfsaidiDao::SomaRateioFreteItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                      int IdItem, const TRateioFreteItem& Rateio)
{
    // COALESCE on the stored amounts matters because NULL plus a number is NULL, so an item with
    // no ICMS yet would lose the added part.
    TSQLQuery& u = Consulta(QStringLiteral(
        "UPDATE NFSAIDI SET PERCRATEIOITEM = COALESCE(:PR, PERCRATEIOITEM), VLRBASEICMS = COALESCE(VLRBASEICMS, 0) "
        "+ :BI, VLRICMS = COALESCE(VLRICMS, 0) + :VI, VALORIPI = COALESCE(VALORIPI, 0) + :VP, VLRRATEIOFRETE = "
        ":RF, VLRRATEIOODESPESAS = :RE, VLRRATEIODESC = :RD, VLRRATEIOSEGURO = :RS WHERE CODEMPRESA = :E AND "
        "NUMNF = :N AND SERIE = :S AND ID_ITEM = :I"));
    u.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    u.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    u.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    u.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    // An absent percentage reaches the statement as NULL, and COALESCE then keeps the stored
    // PERCRATEIOITEM. A present 0 is a real value and is written as 0.
    if (Rateio.PercRateio) {
        u.ParamByName(QStringLiteral("PR")).SetAsFloat(*Rateio.PercRateio);
    } else {
        // Left as it is: the value goes as NULL.
        u.ParamByName(QStringLiteral("PR")).SetAsString(QString());
        u.ParamByName(QStringLiteral("PR")).Clear();
    }
    u.ParamByName(QStringLiteral("BI")).SetAsFloat(Rateio.BaseIcms);
    u.ParamByName(QStringLiteral("VI")).SetAsFloat(Rateio.Icms);
    u.ParamByName(QStringLiteral("VP")).SetAsFloat(Rateio.Ipi);
    u.ParamByName(QStringLiteral("RF")).SetAsFloat(Rateio.Frete);
    u.ParamByName(QStringLiteral("RE")).SetAsFloat(Rateio.Despesas);
    u.ParamByName(QStringLiteral("RD")).SetAsFloat(Rateio.Desconto);
    u.ParamByName(QStringLiteral("RS")).SetAsFloat(Rateio.Seguro);
    u.ExecSQL();
}

// Replaces the percentage of one item and nothing else. GravaPercRateioItens computes it for the
// whole invoice instead.
void TNfsaidiDao::AtualizaPercRateioItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                         int IdItem, double PercRateio)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDI SET PERCRATEIOITEM = :PR WHERE CODEMPRESA = :E AND NUMNF = :N "
                              "AND SERIE = :S AND ID_ITEM = :I");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    q.ParamByName(QStringLiteral("PR")).SetAsFloat(PercRateio);
    q.ExecSQL();
}

// Sums the items net of discount. DESCONTOVLR is taken off the unit price before multiplying, so
// it counts per unit: 3 units at 10.00 with 1.00 off give 27.00, not 29.00. A NULL discount counts
// as 0; without COALESCE that item would drop out of the sum.
double TNfsaidiDao::TotalLiquidoItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery itens(conexao_);
    itens.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE * (PRECOUNIT - COALESCE(DESCONTOVLR, 0))) AS T FROM "
                                  "NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    itens.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    itens.Open();
    return itens.FieldByName(QStringLiteral("T")).AsFloat();
}

// Scales each item's net value, by the same expression that TotalLiquidoItens sums. A Fator of
// wanted total over net total therefore spreads that total: for 180.00 over 200.00 it is 0.9, and
// an item of 50.00 gets 45.00. The two expressions must change together. Nothing is rounded here.
void TNfsaidiDao::RateiaTotalItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                   double Fator)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NFSAIDI SET TOTALRATEADO = QUANTIDADE * (PRECOUNIT - COALESCE(DESCONTOVLR, 0)) * "
                              ":F WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("F")).SetAsFloat(Fator);
    q.ExecSQL();
}

// Returns ID_ITEM with the gross value of each item, before any discount, in ID_ITEM order. The id
// is the key that AtualizaDescontoItem needs to write a share back to the same row.
std::vector<std::pair<int, double>> TNfsaidiDao::ValoresItens(const QString& CodEmpresa, const QString& NumNf,
                                                              const QString& Serie)
{
    TSQLQuery itens(conexao_);
    itens.SQL() << QStringLiteral("SELECT ID_ITEM, CODPROD, CODGRADE, QUANTIDADE * PRECOUNIT AS V FROM NFSAIDI "
                                  "WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S ORDER BY ID_ITEM");
    itens.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    itens.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    itens.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    itens.Open();
    std::vector<std::pair<int, double>> valores;
    for (; !itens.Eof(); itens.Next())
        valores.emplace_back(itens.FieldByName(QStringLiteral("ID_ITEM")).AsInteger(),
                             itens.FieldByName(QStringLiteral("V")).AsFloat());
    return valores;
}

// Stores both figures as given and does not check one against the other, so the caller must keep
// the discount and the total consistent. Repeating the call with the same values is harmless.
void TNfsaidiDao::AtualizaDescontoItem(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                       int IdItem, double Desconto, double Total)
{
    TSQLQuery& u = Consulta(QStringLiteral("UPDATE NFSAIDI SET DESCRATEADO = :D, TOTALRATEADO = :T WHERE CODEMPRESA = :E AND "
                                           "NUMNF = :N AND SERIE = :S AND ID_ITEM = :I"));
    u.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    u.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    u.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    u.ParamByName(QStringLiteral("D")).SetAsFloat(Desconto);
    u.ParamByName(QStringLiteral("T")).SetAsFloat(Total);
    u.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    u.ExecSQL();
}

// Matches by product and grade, not by ID_ITEM, so every line of the invoice with that pair
// receives the same base and amounts. A row whose CODGRADE is NULL is not matched, because = is
// never true for NULL.
void TNfsaidiDao::AtualizaPisCofinsItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                         const QString& CodProd, const QString& CodGrade,
                                         const TPisCofinsItem& Valores)
{
    TSQLQuery& item = Consulta(QStringLiteral("UPDATE NFSAIDI SET CSTPIS = :CP, ALIQPIS = :AP, BASEPIS = :B, VLRPIS = :VP, "
                                              "CSTCOFINS = :CC, ALIQCOFINS = :AC, BASECOFINS = :B2, VLRCOFINS = :VC WHERE "
                                              "CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S AND CODPROD = :P AND CODGRADE = :G"));
    item.ParamByName(QStringLiteral("CP")).SetAsString(Valores.CstPis);
    item.ParamByName(QStringLiteral("AP")).SetAsFloat(Valores.AliqPis);
    item.ParamByName(QStringLiteral("B")).SetAsFloat(Valores.BasePis);
    item.ParamByName(QStringLiteral("VP")).SetAsFloat(Valores.VlrPis);
    item.ParamByName(QStringLiteral("CC")).SetAsString(Valores.CstCofins);
    item.ParamByName(QStringLiteral("AC")).SetAsFloat(Valores.AliqCofins);
    item.ParamByName(QStringLiteral("B2")).SetAsFloat(Valores.BaseCofins);
    item.ParamByName(QStringLiteral("VC")).SetAsFloat(Valores.VlrCofins);
    item.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    item.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    item.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    item.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    item.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
    item.ExecSQL();
}

// Sums quantity times unit price and ignores DESCONTOVLR: 3 units at 10.00 with 1.00 off count as
// 30.00 here and as 27.00 in TotalLiquidoItens. This is the total that fits GravaPercRateioItens,
// which uses the same product.
double TNfsaidiDao::TotalBrutoItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery soma(conexao_);
    soma.SQL() << QStringLiteral("SELECT SUM(QUANTIDADE * PRECOUNIT) AS S FROM NFSAIDI WHERE CODEMPRESA = "
                                 ":E AND NUMNF = :N AND SERIE = :S");
    soma.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    soma.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    soma.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    soma.Open();
    return soma.FieldByName(QStringLiteral("S")).AsFloat();
}

// Sets each item's PERCRATEIOITEM to its gross value times Fator. With a gross total of 200.00 and
// a Fator of 100 / 200 = 0.5, an item of 50.00 gets 25.
void TNfsaidiDao::GravaPercRateioItens(const QString& CodEmpresa, const QString& NumNf, const QString& Serie,
                                       double Fator)
{
    TSQLQuery q(conexao_);
    // The last condition skips rows that already hold the result. IS DISTINCT FROM also treats
    // NULL against a number as different, so items without a percentage are filled; with <> they
    // would be passed over.
    q.SQL() << QStringLiteral("UPDATE NFSAIDI SET PERCRATEIOITEM = QUANTIDADE * PRECOUNIT * :F WHERE CODEMPRESA = :E "
                              "AND NUMNF = :N AND SERIE = :S AND PERCRATEIOITEM IS DISTINCT FROM QUANTIDADE * "
                              "PRECOUNIT * :F2");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("N")).SetAsString(NumNf);
    q.ParamByName(QStringLiteral("S")).SetAsString(Serie);
    q.ParamByName(QStringLiteral("F")).SetAsFloat(Fator);
    // :F and :F2 must carry the same factor, or the comparison would test for another value than
    // the one being written.
    q.ParamByName(QStringLiteral("F2")).SetAsFloat(Fator);
    q.ExecSQL();
}

int TNfsaidiDao::MaiorPagina(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT MAX(PAGINA) AS PAGINAS FROM NFSAIDI WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S");
    q.ParamByName(QStringLiteral("E")).Value = CodEmpresa;
    q.ParamByName(QStringLiteral("N")).Value = NumNf;
    q.ParamByName(QStringLiteral("S")).Value = Serie;
    q.Open();
    // As an aggregate without GROUP BY, the query yields one row even for an invoice without
    // items, and PAGINAS is then NULL.
    return q.FieldByName(QStringLiteral("PAGINAS")).AsInteger();
}
