/*
 * Fills the switches in one of two ways. The usual path runs one statement on the facade's
 * connection and hands its texts out to the fields by position. If a standard exception comes out
 * of that, the result built so far is dropped and the facade's own table readers fill a fresh one.
 * An exception from those readers is not caught here and reaches the caller.
 */
#include "params/financeiro/parametros_titulos.h"

#include "core/db/sql_connection.h"
#include "params/financeiro/consultas_parametros_titulos.h"
#include "params/faturamento/parafat.h"
#include "params/financeiro/parapag.h"
#include "params/financeiro/pararec.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace {

// Each table has its own guard, so a null row leaves just that table's fields empty while the
// others are still filled.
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
        const QStringList valores = TConsultasParametrosTitulos::Valores(Parametros.Conexao());
        // Position is the only link between value and field: entry 0 takes valores[0] and entry 10
        // takes valores[10]. The order must match that of Valores, and a new switch needs a place
        // in both, and in lerPorTabela.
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
        // The array sets the bound, so valores must hold at least 11 texts.
        for (int i = 0; i < int(std::size(destinos)); ++i)
            *destinos[i] = valores.at(i);
    } catch (const std::exception&) {
        return lerPorTabela(Parametros);
    }
    return p;
}
