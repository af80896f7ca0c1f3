#include "params/financeiro/parametros_titulos.h"

#include "core/db/sql_query.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/parapag.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

// Each table's first row, as its full read takes it; a table without a row
// gives nulls.
const QString kSqlParametrosTitulos = QStringLiteral(
    "SELECT C.LIQUIDARDOCAVISTAREC, C.USARLOG, C.DADOSOFTALMOLOGICOSCLI, C.GRAVARRECEITAS, "
    "C.HABILITACAMPOSINTEGCONDPAG, C.LIQUIDARDOCAVISTAPAGAR, T.IMPVENCTONFSEMCR, F.CARTCARTAO, F.TPDOCPDVCART, "
    "R.OPENTDOCREC, P.OPENTDOCPAGAR FROM RDB$DATABASE "
    "LEFT JOIN (SELECT FIRST 1 LIQUIDARDOCAVISTAREC, USARLOG, DADOSOFTALMOLOGICOSCLI, GRAVARRECEITAS, "
    "HABILITACAMPOSINTEGCONDPAG, LIQUIDARDOCAVISTAPAGAR FROM PARACAD) C ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 IMPVENCTONFSEMCR FROM PARATLM) T ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 CARTCARTAO, TPDOCPDVCART FROM PARAFAT) F ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 OPENTDOCREC FROM PARAREC) R ON 1 = 1 "
    "LEFT JOIN (SELECT FIRST 1 OPENTDOCPAGAR FROM PARAPAG) P ON 1 = 1");

TParametrosTitulos lerPorTabela(TParametrosBO& Parametros)
{
    TParametrosTitulos p;
    if (const auto paracad = Parametros.BuscaParacad()) {
        p.Liquidardocavistarec = paracad->GetLiquidardocavistarec();
        p.Usarlog = paracad->GetUsarlog();
        p.Dadosoftalmologicoscli = paracad->GetDadosoftalmologicoscli();
        p.Gravarreceitas = paracad->GetGravarreceitas();
        p.Habilitacamposintegcondpag = paracad->GetHabilitacamposintegcondpag();
        p.Liquidardocavistapagar = paracad->GetLiquidardocavistapagar();
    }
    if (const auto paratlm = Parametros.BuscaParatlm())
        p.Impvenctonfsemcr = paratlm->GetImpvenctonfsemcr();
    if (const auto parafat = Parametros.BuscaParafat()) {
        p.Cartcartao = parafat->GetCartcartao();
        p.Tpdocpdvcart = parafat->GetTpdocpdvcart();
    }
    if (const auto pararec = Parametros.BuscaPararec())
        p.Opentdocrec = pararec->GetOpentdocrec();
    if (const auto parapag = Parametros.BuscaParapag())
        p.Opentdocpagar = parapag->GetOpentdocpagar();
    return p;
}

}  // namespace

TParametrosTitulos LerParametrosTitulos(TParametrosBO& Parametros)
{
    TParametrosTitulos p;
    try {
        TSQLQuery q(Parametros.Conexao());
        q.SQL() << kSqlParametrosTitulos;
        q.Open();
        QString* const destinos[] = {&p.Liquidardocavistarec,
                                     &p.Usarlog,
                                     &p.Dadosoftalmologicoscli,
                                     &p.Gravarreceitas,
                                     &p.Habilitacamposintegcondpag,
                                     &p.Liquidardocavistapagar,
                                     &p.Impvenctonfsemcr,
                                     &p.Cartcartao,
                                     &p.Tpdocpdvcart,
                                     &p.Opentdocrec,
                                     &p.Opentdocpagar};
        for (int i = 0; i < int(std::size(destinos)); ++i)
            *destinos[i] = q.Fields(i).AsString();
    } catch (const std::exception&) {
        return lerPorTabela(Parametros);
    }
    return p;
}
