/*
 * Prepares the question put to the tax-data partner for a product and writes the partner's answer
 * onto an item. The first function reduces customer, operation and product to a plain recipient
 * record and accepts null for each of them, falling back to neutral values. The second copies a
 * received taxation over the item's tax objects and then flags the item.
 */
#include "invoicing/entrydialogs/imports/consulta_parceiro_tributario.h"

#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"

TDestinatarioParceiroTributario FDestinatarioParceiroTributario(const TCliente* Cliente, const TCdoperc* Operacao,
                                                                const TProduto* Produto)
{
    TDestinatarioParceiroTributario d;
    d.ufs = {Cliente ? Cliente->GetEstado() : QString()};
    d.caracTrib = Cliente ? Cliente->GetCaracteristica_Tributaria() : 0;
    const int destinacao = Operacao ? Operacao->GetParceiroTribDestinacaoMerc() : 0;
    d.finalidade = destinacao >= 0 && destinacao <= 3 ? destinacao : 0;
    // A missing customer counts as simplified regime; otherwise only regime 2 turns this off.
    d.simplesNacional = !Cliente || Cliente->GetRegimeTributario() != 2;
    const QString codtribut00 = Produto ? Produto->GetCodtribut00().trimmed() : QString();
    // Only the first character matters: "160" gives origin 1. Empty or non-numeric text gives 0,
    // because toInt returns 0 on failure.
    d.origem = codtribut00.isEmpty() ? 0 : codtribut00.left(1).toInt();
    d.cfop = Operacao ? Operacao->GetNop().left(4) : QString();
    return d;
}

void PAplicaTributacaoParceiro(const TTributacaoParceiro& t, TItem& Item)
{
    // Sucesso is not consulted here, so callers test it first: an unanswered result would
    // overwrite the item's rates with zeros and its codes with empty text.
    TImposto& imp = *Item.GetImpostos();
    imp.SetCFOP(t.CFOP);
    TICMS& icms = *imp.GetICMS();
    icms.SetAliquota(t.AliquotaICMS);
    icms.SetBasePerc(t.BasePercICMS);
    icms.SetCST(t.CST);
    icms.SetCSOSN(t.CSOSN);
    icms.GetFCP()->SetAliquota(t.AliquotaFCP);
    icms.SetBasePercICMSST(t.BasePercICMSST);
    icms.SetAliquotaICMSST(t.AliquotaICMSST);
    icms.SetPercMVAICMSST(t.PercMVAICMSST);
    icms.GetFCPST()->SetAliquota(t.AliquotaFCPST);
    imp.GetIPI()->SetAliquota(t.AliquotaIPI);
    imp.GetIPI()->SetCST(t.CSTIPI);
    imp.GetPIS()->SetAliquota(t.AliquotaPIS);
    imp.GetPIS()->SetCST(t.CSTPIS);
    imp.GetCOFINS()->SetAliquota(t.AliquotaCOFINS);
    imp.GetCOFINS()->SetCST(t.CSTCOFINS);
    imp.GetISS()->SetAliquota(t.AliquotaISS);
    Item.SetTributacaoAtualizada(true);
}
