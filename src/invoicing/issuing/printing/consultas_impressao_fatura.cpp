/*
 * Builds and runs the reads needed to print an invoice: its goods and service items, its totals,
 * the tax group of later pages, product groups and kit components. The SQL is put together from
 * fixed fragments chosen by flags, while the values are bound as parameters. Item and kit lists
 * open on the caller's query, which the caller then walks; the other reads run on the object's own
 * connection and return plain values. Goods and services are told apart by the product's TIPOPROD,
 * where S marks a service.
 */
#include "invoicing/issuing/printing/consultas_impressao_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Opens Query on Sql, a read of the invoice's items (:E, :N, :S; :P the
// page when there is one).
void abreItensDaNota(TSQLQuery& Query, const QString& Sql, const QString& CodEmpresa, const QString& NumNf,
                     const QString& Serie, std::optional<int> Pagina)
{
    consultaFatura::Parametros valores{{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}};
    // The page is bound only when it is given, because the callers add :P to the SQL under the
    // same condition. The two must stay in step.
    if (Pagina)
        valores.append({u"P"_s, QVariant(*Pagina)});
    consultaFatura::reabre(Query, Sql, valores);
}

}  // namespace

void TConsultasImpressaoFatura::AbreItensNota(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                              const QString& Serie, int Ordem, bool Servicos, bool SubtotalIcms,
                                              std::optional<int> Pagina)
{
    // Order 2 sorts by the product's description, so it selects that column and needs the join to
    // PRODUTO. The service filter needs the same join for TIPOPROD.
    QString sql = Ordem == 2 ? u"SELECT ni.*, pr.DESCRICAO FROM NFSAIDI ni"_s : u"SELECT ni.* FROM NFSAIDI ni"_s;
    if (Ordem == 2 || Servicos)
        sql += u" LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD"_s;
    sql += u" WHERE ni.CODEMPRESA = :E AND ni.NUMNF = :N AND ni.SERIE = :S"_s;
    // Servicos leaves the service items out of this list; AbreItensServico reads them. COALESCE
    // keeps items whose product is missing or has no type, since NULL <> 'S' is not true in SQL
    // and would drop them.
    if (Servicos)
        sql += u" AND COALESCE(pr.TIPOPROD, '') <> 'S'"_s;
    if (Pagina)
        sql += u" AND ni.PAGINA = :P"_s;
    // With order 1 and the tax subtotal the result is ORDER BY CODTRIBUT, ALIQICM, CODPROD,
    // ID_ITEM; with neither it is ID_ITEM alone. Tax code and rate come first so that items of one
    // tax group are adjacent.
    const QString porOrdem = Ordem == 1 ? u"ni.CODPROD"_s : Ordem == 2 ? u"pr.DESCRICAO"_s : QString();
    // Items the order leaves equal keep the order they were written in.
    if (SubtotalIcms)
        sql += u" ORDER BY ni.CODTRIBUT, ni.ALIQICM"_s + (porOrdem.isEmpty() ? QString() : u", "_s + porOrdem);
    else if (!porOrdem.isEmpty())
        sql += u" ORDER BY "_s + porOrdem;
    sql += (SubtotalIcms || !porOrdem.isEmpty() ? u", "_s : u" ORDER BY "_s) + u"ni.ID_ITEM"_s;
    abreItensDaNota(Query, sql, CodEmpresa, NumNf, Serie, Pagina);
}

void TConsultasImpressaoFatura::AbreItensServico(TSQLQuery& Query, const QString& CodEmpresa, const QString& NumNf,
                                                 const QString& Serie, int Ordem, std::optional<int> Pagina)
{
    QString sql = Ordem == 2 ? u"SELECT ni.*, pr.DESCRICAO FROM NFSAIDI ni"_s : u"SELECT ni.* FROM NFSAIDI ni"_s;
    // The test on TIPOPROD in the WHERE clause also drops items without a product row, in spite of
    // the LEFT JOIN, so no COALESCE is needed here.
    sql += u" LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD WHERE ni.CODEMPRESA = :E AND ni.NUMNF = :N "
           "AND ni.SERIE = :S AND pr.TIPOPROD = 'S'"_s;
    if (Pagina)
        sql += u" AND ni.PAGINA = :P"_s;
    if (Ordem == 1)
        sql += u" ORDER BY ni.CODPROD"_s;
    else if (Ordem == 2)
        sql += u" ORDER BY pr.DESCRICAO"_s;
    abreItensDaNota(Query, sql, CodEmpresa, NumNf, Serie, Pagina);
}

bool TConsultasImpressaoFatura::LeTributoPaginaSeguinte(const QString& CodEmpresa, const QString& NumNf,
                                                        const QString& Serie, int Pagina, bool Servicos,
                                                        QString& CodTribut, double& AliqIcm)
{
    // Takes the first row after the given page, sorted by page and then by tax code and rate,
    // which is the group that opens the next page holding items. With items on pages 1 and 3,
    // asking after page 1 reads page 3. The service filter matches the one in AbreItensNota.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        u"SELECT FIRST 1 ni.CODTRIBUT, ni.ALIQICM FROM NFSAIDI ni"_s
            + (Servicos ? u" LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD"_s : QString())
            + u" WHERE ni.CODEMPRESA = :E AND ni.NUMNF = :N AND ni.SERIE = :S AND ni.PAGINA > :P"_s
            + (Servicos ? u" AND COALESCE(pr.TIPOPROD, '') <> 'S'"_s : QString())
            + u" ORDER BY ni.PAGINA, ni.CODTRIBUT, ni.ALIQICM"_s,
        {{u"E"_s, CodEmpresa}, {u"N"_s, NumNf}, {u"S"_s, Serie}, {u"P"_s, Pagina}});
    // On false the two output arguments are left as the caller set them.
    if (l.Vazia())
        return false;
    CodTribut = l.Texto("CODTRIBUT");
    AliqIcm = l.Real("ALIQICM");
    return true;
}

double TConsultasImpressaoFatura::TotalNota(const QString& Nome, const QString& CodEmpresa, const QString& NumNf,
                                            const QString& Serie, const QVariant& PercDesconto, bool PorPagina,
                                            const QVariant& Pagina)
{
    // The starting filter excludes services. The service totals replace it, the sales totals keep
    // it, and quantity and weight clear it to count every item.
    QString expressao, filtro = u" AND COALESCE(pr.TIPOPROD, '') <> 'S'"_s;
    if (Nome == u"TOTAL DESC SERVICO"_s) {
        expressao = u"ni.QUANTIDADE * ni.DESCONTOVLR"_s;
        filtro = u" AND pr.TIPOPROD = 'S'"_s;
    } else if (Nome == u"TOTAL VLR SERVICO"_s) {
        expressao = u"ni.TOTALRATEADO"_s;
        filtro = u" AND pr.TIPOPROD = 'S'"_s;
    } else if (Nome == u"TOTAL DESC VENDA"_s) {
        // Adds three discounts: per unit, the percentage over the prorated total, and the prorated
        // share. Quantity 2 with 1.50 off each, a total of 100 at 5 percent and a share of 0.50
        // give 3 + 5 + 0.50 = 8.50.
        expressao = u"ni.QUANTIDADE * ni.DESCONTOVLR + ni.TOTALRATEADO * :PERC / 100 + ni.DESCRATEADO"_s;
    } else if (Nome == u"TOTAL VLR VENDA"_s) {
        expressao = u"ni.TOTALRATEADO"_s;
        // This is the one total that can be limited to a page; for the others PorPagina and Pagina
        // have no effect.
        if (PorPagina)
            filtro += u" AND ni.PAGINA = :PAG"_s;
    } else if (Nome == u"TOTAL QUANTIDADE"_s) {
        expressao = u"ni.QUANTIDADE"_s;
        filtro.clear();
    } else {
        // Every name not matched above ends up here, as the weight total. Items without a product
        // row give a NULL product, which SUM ignores.
        expressao = u"ni.QUANTIDADE * pr.PESO"_s;
        filtro.clear();
    }
    TSQLQuery q(conexao_);
    q.SQL() << u"SELECT SUM("_s + expressao +
                   u") AS TOTAL FROM NFSAIDI ni LEFT JOIN PRODUTO pr ON pr.CODPROD = ni.CODPROD "
                   "WHERE ni.CODEMPRESA = :E AND ni.NUMNF = :N AND ni.SERIE = :S"_s +
                   filtro;
    q.ParamByName(u"E"_s).SetAsString(CodEmpresa);
    q.ParamByName(u"N"_s).SetAsString(NumNf);
    q.ParamByName(u"S"_s).SetAsString(Serie);
    // These two conditions repeat the ones that placed :PERC and :PAG in the SQL; a new use of
    // either parameter must change both places.
    if (Nome == u"TOTAL DESC VENDA"_s)
        q.ParamByName(u"PERC"_s).Value = PercDesconto;
    if (Nome == u"TOTAL VLR VENDA"_s && PorPagina)
        q.ParamByName(u"PAG"_s).Value = Pagina;
    q.Open();
    return q.Eof() ? 0 : q.FieldByName(u"TOTAL"_s).AsFloat();
}

bool TConsultasImpressaoFatura::LeGrupoDoProduto(const QString& CodProd, QString& Grupo, QVariant& Subgrupo)
{
    // The outer joins keep a product that has no group or subgroup, so no row means that the
    // product itself is missing. The subgroup is matched on group and subgroup codes together.
    const db::TLinhaLida l =
        db::PrimeiraLinha(conexao_,
                          u"SELECT COALESCE(g.DESCRICAONF, '') AS GRUPO, s.DESCRICAO AS SUBGRUPO FROM PRODUTO p "
                          "LEFT JOIN GRUPROD g ON g.CODGRUPO = p.CODGRUPO "
                          "LEFT JOIN SUBGRUP s ON s.CODGRUPO = p.CODGRUPO AND s.CODSUBGRUPO = p.CODSUBGRUPO "
                          "WHERE p.CODPROD = :P"_s,
                          {{u"P"_s, CodProd}});
    if (l.Vazia())
        return false;
    Grupo = l.Texto("GRUPO");
    // The two absences are reported differently: a missing group becomes empty text, a missing
    // subgroup an invalid QVariant, so the caller can tell it from a blank description.
    Subgrupo = l.Nulo("SUBGRUPO") ? QVariant() : QVariant(l.Texto("SUBGRUPO"));
    return true;
}

void TConsultasImpressaoFatura::AbreComponentesKit(TSQLQuery& Query, const QString& CodEmpresa,
                                                   const QString& TipoPedido, const QString& CodPedido,
                                                   const QString& CodKit)
{
    // Components are found by the order and the kit, not by the invoice number. The parameter
    // :PTIPOPROD carries the order type, despite its name. The inner join leaves out components
    // whose product is not registered.
    consultaFatura::reabre(Query,
                           u"SELECT B.QUANTIDADE, P.DESCRICAO, P.UNIDADESAIDA, P.CODPROD FROM BAIXANF B "
                           "INNER JOIN PRODUTO P ON P.CODPROD = B.CODPROD WHERE B.CODEMPRESA = :PCODEMPRESA "
                           "AND B.TIPOPEDIDO = :PTIPOPROD AND B.CODPEDIDO = :PCODPEDIDO AND B.CODKIT = :PCODKIT"_s,
                           {{u"PCODEMPRESA"_s, CodEmpresa},
                            {u"PTIPOPROD"_s, TipoPedido},
                            {u"PCODPEDIDO"_s, CodPedido},
                            {u"PCODKIT"_s, CodKit}});
}
