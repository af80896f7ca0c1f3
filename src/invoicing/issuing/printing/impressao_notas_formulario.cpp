// Invoices printed on pre-printed forms as one job, by the issuing form and
// the several-orders screen alike.

#include "invoicing/issuing/printing/impressao_notas_formulario.h"

#include "core/db/sql_connection.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "printing/layouts/dm_imprime_nf.h"

// The lists pair by position, so both must keep the same order down either path.
void PImprimeNotasFormulario(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Notas,
                             const QStringList& Series, bool Preview, bool Reimpressao)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Without billing parameters the newer print is not chosen and the job goes on to the
    // registered layout walk.
    if (parafat && parafat->GetUsaimpressaonfnova() == QLatin1String("S")) {
        // Each list travels as one text joined by semicolons, its entries in list order, so
        // invoices and series still match by position.
        TDmImprimeNF::getInstancia(Conexao)->PImprimeNFs(Conexao, CodEmpresa, Notas.join(QLatin1Char(';')), Preview,
                                                         QString(), Series.join(QLatin1Char(';')));
        return;
    }
    const auto& formulario = Registro<TImpressaoFormularioNfVarPed>::atual();
    if (!formulario)
        registroDetalhe::naoImplementada();
    formulario(CodEmpresa, Notas, Series, Preview, Reimpressao);
}
