/*
 * Asks the tax partner how products are taxed for an invoice and flattens the returned tax object
 * into a TTributacaoParceiro. The recipient is copied into the request's form, the controller
 * queries and imports, and the resulting rates and CST codes are read out. A call can therefore
 * change stored tax data as well as read it. Registrar publishes the implementation under its
 * interface.
 */
#include "registers/taxes/parceiro/consulta_parceiro_tributario_bo.h"

#include "core/funcoes/registro.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "registers/taxes/parceiro/api_tributaria_controller.h"
#include "registers/taxes/parceiro/json_envio_parceiro.h"

TTributacaoParceiro TConsultaParceiroTributarioBO::PConsultaPerfilImposto(
    const TDestinatarioParceiroTributario& Destinatario,
    const QStringList& Produtos,
    bool /*Importacao*/,
    const QString& CodOper)
{
    TJSONDestinatario destino;
    destino.ufs = Destinatario.ufs;
    destino.cfop = Destinatario.cfop;
    destino.caracTrib = Destinatario.caracTrib;
    destino.finalidade = Destinatario.finalidade;
    destino.simplesNacional = Destinatario.simplesNacional;
    destino.origem = Destinatario.origem;
    destino.substIcms = Destinatario.substIcms;
    QStringList codigos = Produtos;
    QStringList referencias;
    // A list of exactly two entries is one product, reference first and code second: {"R9", "120"}
    // gives reference "R9" and code "120". With any other size each entry is a product code and no
    // references are sent.
    if (Produtos.size() == 2) {
        referencias = {Produtos.at(0)};
        codigos = {Produtos.at(1)};
    }
    // Every invoicing caller imports the answer and takes its taxes.
    TConsultaPerfilImpostoRetorno r;
    TAPITributariaController::get()->PConsultaPerfilImposto(destino, codigos, CodOper, false, referencias, {}, false,
                                                            true, r);
    TTributacaoParceiro t;
    // On failure the result goes back as constructed, its fields unfilled; Imposto is tested too
    // because it is dereferenced next.
    if (!r.Sucesso || !r.Imposto)
        return t;
    const TImposto& imp = *r.Imposto;
    // Both references point into the object owned by r, so they hold only until this method
    // returns.
    const TICMS& icms = *imp.GetICMS();
    t.Sucesso = true;
    t.CFOP = imp.GetCFOP();
    t.AliquotaICMS = icms.GetAliquota();
    t.BasePercICMS = icms.GetBasePerc();
    t.CST = icms.GetCST();
    t.CSOSN = icms.GetCSOSN();
    t.AliquotaFCP = icms.GetFCP()->GetAliquota();
    t.BasePercICMSST = icms.GetBasePercICMSST();
    t.AliquotaICMSST = icms.GetAliquotaICMSST();
    t.PercMVAICMSST = icms.GetPercMVAICMSST();
    t.AliquotaFCPST = icms.GetFCPST()->GetAliquota();
    t.AliquotaIPI = imp.GetIPI()->GetAliquota();
    t.CSTIPI = imp.GetIPI()->GetCST();
    t.AliquotaPIS = imp.GetPIS()->GetAliquota();
    t.CSTPIS = imp.GetPIS()->GetCST();
    t.AliquotaCOFINS = imp.GetCOFINS()->GetAliquota();
    t.CSTCOFINS = imp.GetCOFINS()->GetCST();
    return t;
}

void TConsultaParceiroTributarioBO::Registrar()
{
    // Static because the registry is given its address, which must outlive this call; calling
    // again registers the same object.
    static TConsultaParceiroTributarioBO instancia;
    Registro<IConsultaParceiroTributario>::registrar(&instancia);
}
