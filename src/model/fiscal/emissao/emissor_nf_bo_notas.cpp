// The invoice header and item rows the issuer writes from the sale: every
// value is copied or combined from what the tax engine and the billing forms
// already computed; nothing is recalculated here.
#include "model/fiscal/emissao/emissor_nf_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

namespace {

// Whether the customer gets the interstate share (DIFAL) on the invoice: one
// that is not an ICMS contributor, or not of kind "0".
bool notaTemDifal(const TCliente* Cliente)
{
    // The null test comes first, so a sale without a customer counts as having the share. Only a
    // contributor (1) of kind "0" is left out: contributor 1 with kind "1" still gets it.
    return !Cliente || Cliente->GetContribuinteICMS() != 1 || Cliente->GetTipocliente() != QLatin1String("0");
}

// A sales return between different states: the destination and origin
// shares are swapped.
bool difalInvertido(const TPedidoc& Cab)
{
    // These raw pointers only borrow what the order's shared pointers own. If the operation,
    // branch or customer is absent the answer is false, so the shares stay in their normal order.
    const TCdoperc* op = Cab.GetCdoperc().get();
    const TFiliais* filial = Cab.GetFilial().get();
    const TCliente* cliente = Cab.GetCliente().get();
    return op && op->GetDevvenda() == QLatin1String("S") && filial && cliente &&
           filial->GetEstado() != cliente->GetEstado();
}

// The ISS of the invoice is not charged: the logged branch lies in the city
// "3118601" under Simples Nacional and the customer does not withhold it.
bool issDispensado(TSQLConnection* Conexao, const TCliente* Cliente)
{
    // The test uses the branch of the session, not the branch of the order. The cheap checks run
    // first, so the city is read from the database only when the regime and the customer leave the
    // question open.
    TFiliais* logada = TSessao::get()->RetornaFilial();
    if (!logada || logada->GetRegimetributario() != QLatin1String("S"))
        return false;
    if (Cliente && Cliente->GetRetemiss() == QLatin1String("S"))
        return false;
    const std::unique_ptr<TCidades> cidade = TCidadesDao(Conexao).Busca(logada->GetCodcidade());
    // A branch city that is not found gives false, and the ISS is then written in full.
    return cidade && cidade->GetCodmunicipio() == QLatin1String("3118601");
}

// Needs both the branch flag and the customer's "S"; no session branch or no customer means no
// withholding. The same customer "S" makes issDispensado return false, so the two can't both be
// true for one invoice.
bool filialLogadaRetemISS(const TCliente* Cliente)
{
    TFiliais* logada = TSessao::get()->RetornaFilial();
    return logada && logada->GetGeraRetencaoISS() == 1 && Cliente && Cliente->GetRetemiss() == QLatin1String("S");
}

// Without loaded parameters the answer is false and no audit entry is made.
bool usarLogAuditoria()
{
    const std::shared_ptr<const TParacad> paracad = TParametrosBO::get()->RetornaParacad();
    return paracad && paracad->GetUsarlog() == QLatin1String("S");
}

QString codigoFilialLogada()
{
    // With no session branch the audit key simply starts with an empty code instead of failing.
    TFiliais* logada = TSessao::get()->RetornaFilial();
    return logada ? logada->GetCodempresa() : QString();
}

// An integer written as text, 0 when it is not one.
int inteiroDoTexto(const QString& Texto)
{
    // Spaces around the number are accepted, but the rest must be a whole number that fits an int:
    // " 12 " gives 12, while "12A", an empty text or an overflow gives 0. The caller reads 0 as
    // "no number given".
    bool ok = false;
    const int valor = Texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

// The order item an invoice item comes from: same product, grade and id,
// else the product's item of grade "0000" and id 0.
const TPedidoi* itemDoPedido(const TPedidoc& Cab, const QString& CodProd, const QString& CodGrade, int IdItem)
{
    // The returned pointer belongs to the order's item collection, so it must not be deleted or
    // kept after the collection goes away. Null means neither search found an item.
    const TColPedidoi* itens = Cab.GetItens().get();
    if (!itens)
        return nullptr;
    // A linear search in which the first match wins, so with duplicate keys the later order items
    // are never reached.
    const auto procura = [&](const QString& Grade, int Id) -> const TPedidoi* {
        for (int i = 0; i < itens->Count(); ++i) {
            const TPedidoi* p = itens->GetItem(i);
            if (p->GetCodprod() == CodProd && p->GetCodgrade() == Grade && p->GetId_Item() == Id)
                return p;
        }
        return nullptr;
    };
    if (const TPedidoi* p = procura(CodGrade, IdItem))
        return p;
    // For an invoice item of grade "0102" and id 3 with no exact match, this second pass looks for
    // the same product under "0000" and 0. The product code is never relaxed.
    return procura(QStringLiteral("0000"), 0);
}

// The header's own object when it holds one with the same code, else one
// that carries just the code: the invoice rows take their codes from these.
template <class T, class Getter, class Setter>
std::shared_ptr<T> objetoDoCodigo(const std::shared_ptr<T>& Objeto, const QString& Codigo, Getter Ler, Setter Definir)
{
    // Ler and Definir are pointers to member functions, which lets one template serve branches,
    // customers, sellers and products. The code comparison keeps an object that is out of step
    // with the code on the order from being attached to the row.
    if (Objeto && (Objeto.get()->*Ler)() == Codigo)
        return Objeto;
    // Only the code is filled in here; the other fields keep their constructed values, so nothing
    // further should be read from this object as if it had been loaded.
    auto novo = std::make_shared<T>();
    (novo.get()->*Definir)(Codigo);
    return novo;
}

}  // namespace

// Fills one header record, lets the caller adjust it, then inserts it. Several fields are set
// twice on purpose, the later value replacing the earlier, so the order of the blocks matters. It
// may also load the operation into the order header, which GravaNfSaidI reads but does not load
// for itself.
void TEmissorNFBO::GravaNfSaidC(TVendaNF& Venda, const TAjusteNota& Ajuste)
{
    log("Gravando NfSaidC Nota:%s", Venda);
    TPedidoc& cab = *Venda.vCabecalho;
    // The operation is fetched when it is missing or has no code, and kept in the order header,
    // which then owns it. This must happen before the raw pointer op is taken below, or op would
    // point to the replaced object.
    if (!cab.GetCdoperc() || cab.GetCdoperc()->GetCodoper().isEmpty())
        cab.SetCdoperc(std::shared_ptr<TCdoperc>(TCdopercDaoImpl(Conexao).BuscaPorCodigo(cab.GetCodoper())));
    // Any of these three can be null, which is why each use further down tests them first.
    const TCdoperc* op = cab.GetCdoperc().get();
    const TCliente* cliente = cab.GetCliente().get();
    const TFiliais* filial = cab.GetFilial().get();
    const int tipo = Venda.TipoNota;

    TNfsaidc nota;
    nota.SetCodempresa(cab.GetCodempresa());
    nota.SetNumnf(Venda.Numnf);
    nota.SetSerie(Venda.Serie);
    nota.SetCodpedido(cab.GetCodpedido());
    nota.SetTipopedido(cab.GetTipopedido());
    nota.SetCodcliente(cab.GetCodcliente());
    nota.SetCodoper(cab.GetCodoper());
    nota.SetTipofrete(cab.GetTipofrete());
    nota.SetCodvendedor(cab.GetCodvendedor());
    nota.SetPedidocompra(cab.GetPedidocompra());
    nota.SetCodCNAE(cab.GetCodCNAE());
    nota.SetObservacao(cab.GetObservacao());
    nota.SetDescontoperc(cab.GetDescontoperc());
    nota.SetDescontovlr(cab.GetDescontovlr());
    nota.SetSeguro(cab.GetSeguro());
    nota.SetDt_emissao(Venda.DtEmissao);
    nota.SetHoraemissao(Venda.HoraEmissao);
    nota.SetDatasaida(Venda.DataSaida);
    nota.SetHorasaida(Venda.HoraSaida);
    nota.SetTipoSaldoCredor(Venda.TipoSaldoCredor);

    // Freight type "3" goes to its own column, and the payer then comes from the sale, because the
    // type itself no longer says who pays. For other types the type is also the payer code. The
    // item rows follow the same split by leaving out their freight share for "3".
    if (cab.GetTipofrete() != QLatin1String("3")) {
        nota.SetFrete(cab.GetFrete());
        nota.SetFreteporconta(cab.GetTipofrete());
    } else {
        nota.SetFreteautonomo(cab.GetFrete());
        nota.SetFreteporconta(Venda.FretePorConta);
    }
    nota.SetEncforanf(0);
    nota.SetTotalicmlucro(0);
    // Three sources are added together: returned IPI of 10, order expenses of 5 and item expenses
    // of 2.50 give 17.50.
    nota.SetOutrasdespesas(Venda.GetTotalIPIDevolucao() + cab.GetOutrasdespesas() + Venda.GetTotalOutrasDespesas());
    nota.SetCancelado(QStringLiteral("N"));
    nota.SetCodprazo(cab.GetCodprazo());
    // The payment term of the order wins. The term of the payment form result is used only when
    // the order's is blank and the result has a code.
    if (cab.GetCodprazo().trimmed().isEmpty() && Venda.FormaPagamentoResultado &&
        !Venda.FormaPagamentoResultado->GetCondicao().GetCodPrazo().isEmpty())
        nota.SetCodprazo(Venda.FormaPagamentoResultado->GetCondicao().GetCodPrazo());

    const TTranspnf& transp = *Venda.GetTranspnf();
    nota.SetCodtranspt(transp.GetCodtransp());
    nota.SetQtdvolumes(transp.GetQtdvolumes());
    nota.SetEspecie(transp.GetEspecie());
    nota.SetPesobruto(transp.GetPesobruto());
    nota.SetPesoliq(transp.GetPesoliq());

    nota.SetDadosadic(Venda.DadosAdicionais);
    nota.SetObslivrofiscal(Venda.ObsLivroFiscal);
    nota.SetAnotacoes(Venda.Anotacoes);
    nota.SetCampolivre1(Venda.CampoLivre1);
    nota.SetCampolivre2(Venda.CampoLivre2);
    nota.SetCampolivre3(Venda.CampoLivre3);
    nota.SetCampolivre4(Venda.CampoLivre4);
    nota.SetCampolivre5(Venda.CampoLivre5);
    nota.SetCampolivre6(Venda.CampoLivre6);
    nota.SetCampolivre7(Venda.CampoLivre7);
    nota.SetCampolivre8(Venda.CampoLivre8);
    // The ninth free field is a date column; the sale keeps it as the
    // day number of the original date arithmetic.
    nota.SetCampolivre9(QDateTime(QDate(1899, 12, 30).addDays(static_cast<qint64>(Venda.CampoLivre9)), QTime(0, 0)));

    // Without an operation these bookkeeping fields keep the values the record was constructed
    // with.
    if (op) {
        nota.SetGeralivro(op->GetGeralivros());
        nota.SetGeralivroipi(op->GetGeralivroipi());
        nota.SetNop(op->GetNop());
        nota.SetNop2(op->GetNop2());
    }

    // The header has room for a single rate per tax, so the rates are taken from the first item,
    // while the amounts come from totals over the sale. Null when the sale has no items.
    TItem* primeiro = Venda.vItens && Venda.vItens->Count() > 0 ? Venda.vItens->GetItem(0) : nullptr;
    if (primeiro)
        nota.SetPercinssretido(primeiro->GetImpostos()->GetINSS()->GetAliquota());
    // The INSS values here, like the IRRF, PIS, COFINS and CSLL ones below, are provisional: the
    // block for RetencoesImpostosProdutos replaces them when the sale carries those withholdings.
    nota.SetValorBaseINSSRetido(Venda.GetTotalBaseINSS());
    nota.SetInssretido(Venda.GetTotalINSS());
    nota.SetVlraproxtribfederal(Venda.GetTotalTributoFederal());
    nota.SetVlraproxtribestadual(Venda.GetTotalTributoEstadual());
    nota.SetVlraproxtribmunicipal(Venda.GetTotalTributoMunicipal());
    QString aliquotasIss;
    // The rates come back through the argument, so the text must exist before the call.
    Venda.GetAliquotasISS(aliquotasIss);
    nota.SetAliquotasiss(aliquotasIss);
    nota.SetIcmsreduzido(Venda.GetTotalReducaoICMS());
    nota.SetTotalicm(Venda.GetTotalICMS());
    nota.SetBaseicm(Venda.GetTotalBaseICMS());
    nota.SetValorbaseicm(Venda.GetTotalBaseICMS());
    nota.SetBasesubstrib(Venda.GetTotalBaseICMSST());
    nota.SetTotalicmssubstrib(Venda.GetTotalICMSST());
    nota.SetPercIvaSubstribSaida(Venda.PercIvaSubstribSaida);
    nota.SetTotalipi(Venda.GetTotalIPI());
    nota.SetBaseipi(Venda.GetTotalBaseIPI());

    // The exemption clears only the ISS amount; the base and the rates are still written. The item
    // rows apply the same rule, which keeps the header total and the rows in agreement.
    const bool semIss = issDispensado(Conexao, cliente);
    nota.SetTotaliss(semIss ? 0 : Venda.GetTotalISS());
    const bool retemIss = filialLogadaRetemISS(cliente);
    // The withheld amount is the full ISS total. It can't clash with the exemption above, since a
    // customer who withholds is never exempt.
    if (retemIss)
        nota.SetValorissretido(Venda.GetTotalISS());
    nota.SetBaseiss(Venda.GetTotalBaseISS());
    nota.SetVlrretpiscofins(Venda.GetTotalRetencaoPisCofins());
    nota.SetIrrf(Venda.GetTotalIRRF());

    // The kind of the first item decides for the whole invoice whether the withholding rates are
    // filled in here. The null tests come first because the sale may have no items, or an item no
    // product.
    if (primeiro && primeiro->GetProduto() && primeiro->GetProduto()->GetTipoprod() == QLatin1String("S")) {
        TImposto& imp = *primeiro->GetImpostos();
        nota.SetAliqirrf(imp.GetIRRF()->GetAliquota());
        if (retemIss) {
            nota.SetAliquotaISSRetido(imp.GetISS()->GetAliquota());
            nota.SetValorBaseISSRetido(Venda.GetTotalBaseISS());
        }
        // These three rates depend on the customer's own withholding flag, while the amounts are
        // written further down in any case.
        if (cliente && cliente->GetRetempisconfis() == QLatin1String("S")) {
            nota.SetAliquotaPisRetido(imp.GetPIS()->GetAliquota());
            nota.SetAliquotaCofinsRetido(imp.GetCOFINS()->GetAliquota());
            nota.SetAliquotaCSLL(imp.GetCSLL()->GetAliquota());
        }
    }

    // Invoice type 1 takes its total from TotalNFSe, and the other types from TotalNF.
    nota.SetTotalnf(tipo == 1 ? Venda.TotalNFSe : Venda.TotalNF);
    nota.SetValorBaseIRRF(Venda.GetTotalBaseIRRF());
    nota.SetValorBaseCSLL(Venda.GetTotalBaseCSLL());
    nota.SetValorCSLL(Venda.GetTotalCSLL());
    nota.SetValorPisRetido(Venda.GetTotalPISRetido());
    nota.SetValorCofinsRetido(Venda.GetTotalCOFINSRetido());
    nota.SetValorBasePisCofinsRetido(Venda.GetTotalBasePisCofinsRetido());
    nota.SetTotalBaseICMSReducao(Venda.GetTotalBaseICMSReduzido());
    nota.SetTotalICMSReducao(Venda.GetTotalICMSReduzido());
    nota.SetTotalBcMonoRet(Venda.GetTotalBCMonoRet());
    nota.SetTotalIcmsMonoRet(Venda.GetTotalICMSMonoRet());

    // A complementary FCP invoice takes amounts and rates from fields set on the sale itself;
    // other invoices take the totals from the sale's getters and leave the two complement rates
    // untouched.
    if (op && op->GetNotaComplementoFCP()) {
        nota.SetTotalfcp(Venda.TotalFCPComplemento);
        nota.SetTotalfcpst(Venda.TotalFCPSTComplemento);
        nota.SetAliqfcpcomplemento(Venda.AliqFCPComplemento);
        nota.SetAliqfcpstcomplemento(Venda.AliqFCPSTComplemento);
    } else {
        nota.SetTotalfcp(Venda.GetTotalFCP());
        nota.SetTotalfcpst(Venda.GetTotalFCPST());
    }

    if (notaTemDifal(cliente)) {
        // With a destination share of 80 and an origin share of 20, a normal sale writes 80 and
        // 20, and an interstate return writes 20 and 80. The FCP total is not swapped.
        // GravaNfSaidI swaps the item values by the same test, so both must change together.
        const bool inverte = difalInvertido(cab);
        const double dest = Venda.GetTotalIcmsUfDest();
        const double orig = Venda.GetTotalIcmsUfOrig();
        nota.SetTotalICMSUFDest(inverte ? orig : dest);
        nota.SetTotalICMSUFRemet(inverte ? dest : orig);
        nota.SetTotalFCPUFDest(Venda.GetTotalFCPUFDest());
    } else {
        nota.SetTotalICMSUFDest(0);
        nota.SetTotalICMSUFRemet(0);
        nota.SetTotalFCPUFDest(0);
    }

    nota.SetMatricula_Cei(Venda.GetMatriculaCei());
    nota.SetNumero_Art(Venda.GetNumeroArt());
    nota.SetNotaempenho(Venda.NotaEmpenho);
    nota.SetNumeropedido(Venda.NumeroPedido);
    nota.SetNumerocontrato(Venda.NumeroContrato);
    nota.SetAliquotaCreditoIss(Venda.GetAliquotaCreditoISS());
    nota.SetValorCreditoIss(Venda.GetTotalCreditoISS());
    nota.SetObsCampo(Venda.GetObsCampo());
    nota.SetObsTexto(Venda.GetObsTexto());
    nota.SetVlrDeducaoBaseIss(Venda.VlrDeducaoBaseIss);
    nota.SetNumNotaRemessaProduto(Venda.NumNotaRemessaProduto);
    nota.SetSerieNfRemessaProduto(Venda.SerieNfRemessaProduto);
    nota.SetFlagMultiSeries(1);
    nota.SetNumeroCTEAnulacao(Venda.NumeroCTEAnulacao);
    nota.SetSerieCTEAnulacao(Venda.SerieCTEAnulacao);
    nota.SetValorCTEAnulacao(Venda.ValorCTEAnulacao);

    // Must stay after the general withholding values, because it overwrites them with the amounts
    // held in this object. Moving it up would let the item totals win. A null pointer leaves the
    // earlier values in place.
    if (const TRetencoesimpostosprodutos* ret = Venda.RetencoesImpostosProdutos.get()) {
        nota.SetInssretido(ret->GetVlrInss());
        nota.SetPercinssretido(ret->GetAliqInss());
        nota.SetValorBaseINSSRetido(ret->GetBaseInss());
        nota.SetIrrf(ret->GetVlrIrrf());
        nota.SetAliqirrf(ret->GetAliqIrrf());
        nota.SetValorBaseIRRF(ret->GetBaseIrrf());
        nota.SetAliquotaPisRetido(ret->GetAliqPis());
        nota.SetValorPisRetido(ret->GetVlrPis());
        nota.SetAliquotaCofinsRetido(ret->GetAliqCofins());
        nota.SetValorCofinsRetido(ret->GetVlrCofins());
        nota.SetAliquotaCSLL(ret->GetAliqCsll());
        nota.SetValorBaseCSLL(ret->GetBaseCsll());
        nota.SetValorCSLL(ret->GetVlrCsll());
        nota.SetVlrretpiscofins(ret->GetTotalPisCofinsCsll());
        nota.SetValorBasePisCofinsRetido(ret->GetBasePis());
        nota.SetVlrTotalRetencoesProdutos(ret->GetTotalRetencoes());
    }

    // Number and series identify the replaced invoice together, so neither is written unless both
    // are present.
    if (!Venda.NumNfSubstituida.isEmpty() && !Venda.SerieNfSubstituida.isEmpty()) {
        nota.SetNumNfSubstituida(Venda.NumNfSubstituida);
        nota.SetSerieNfSubstituida(Venda.SerieNfSubstituida);
    }
    nota.SetValorRestituicaoIcmsSt(Venda.ValorRestituicaoICMSST);
    nota.SetDt_creditamentoicmsop(Venda.DtCreditamentoIcmsOp);
    nota.SetAliqIcms(Venda.AliqICMS);

    // The flag is 0 only when an operation exists and says that PIS/COFINS applies over the ICMS.
    // A missing operation therefore takes the other path and writes 1.
    if (op && op->GetPisCofinsIncideICMS() != 0) {
        nota.SetFlagExcluiuIcmsPisCofins(0);
    } else {
        nota.SetFlagExcluiuIcmsPisCofins(1);
        if (filial && filial->GetOrigemProcessoC111() != 9) {
            // The process of the branch comes first and the one of the operation is the fallback.
            // A branch text "123" gives 123; an empty or non-numeric one gives 0, so the
            // operation's text is tried, and 0 is written if that fails too.
            const int daFilial = inteiroDoTexto(filial->GetIdentificacaoProcessoC111());
            nota.SetIdProcessoReferenciado(daFilial != 0 ? daFilial
                                                         : inteiroDoTexto(op ? op->GetIdentificacaoProcessoC111()
                                                                             : QString()));
        }
    }

    nota.SetFilial(objetoDoCodigo(cab.GetFilial(), cab.GetCodempresa(), &TFiliais::GetCodempresa, &TFiliais::SetCodempresa));
    nota.SetCliente(objetoDoCodigo(cab.GetCliente(), cab.GetCodcliente(), &TCliente::GetCodcliente, &TCliente::SetCodcliente));
    nota.SetVendedor(
        objetoDoCodigo(cab.GetVendedor(), cab.GetCodvendedor(), &TVendedor::GetCodvendedor, &TVendedor::SetCodvendedor));
    // The caller's hook runs last, so it sees the complete record and can override any field
    // before the insert. Fields set after this point would escape it.
    if (Ajuste)
        Ajuste(nota);
    TNfsaidcDao(Conexao).Inserir(nota);

    // Logged only after the insert, so an exception there leaves no audit entry. The key joins the
    // session branch, "51", number, series and customer, read from the record so that changes made
    // by Ajuste are included.
    if (usarLogAuditoria())
        TLogBO::get()->RegistraLog(QStringLiteral("NFSAIDC"),
                                   codigoFilialLogada() + QStringLiteral("51") + nota.GetNumnf() + nota.GetSerie() +
                                       nota.GetCodcliente(),
                                   QString(), 0, Conexao);
}

// Builds, adjusts and inserts one row per sale item, in collection order. It opens no transaction
// itself: if a later item throws, the earlier rows have already been sent through Conexao.
void TEmissorNFBO::GravaNfSaidI(TVendaNF& Venda, const TAjusteItemNota& Ajuste)
{
    log("Gravando NfSaidI Nota:%s", Venda);
    if (!Venda.vItens)
        return;
    TPedidoc& cab = *Venda.vCabecalho;
    const TCdoperc* op = cab.GetCdoperc().get();
    const TCliente* cliente = cab.GetCliente().get();
    const TFiliais* filial = cab.GetFilial().get();
    const int tipo = Venda.TipoNota;
    // This and the next few values don't depend on the item, so they are worked out once; inside
    // the loop the city lookup could run again for each row.
    const bool semIss = issDispensado(Conexao, cliente);
    const bool comDifal = notaTemDifal(cliente);
    const bool inverteDifal = difalInvertido(cab);
    const bool auditoria = usarLogAuditoria();
    const QString ordenarItens = TParametrosBO::get()->RetornaParanfe(cab.GetCodempresa())->GetOrdenaritenspor();

    // The base for each item's share depends on the invoice: type 1 counts services only, type 2
    // or a branch in DF counts products and services, and the rest count products only. An absent
    // branch is treated as outside DF.
    double baseRateio = 0;
    if (tipo == 1)
        baseRateio = Venda.GetTotalItensServico();
    else if (tipo != 2 && (!filial || filial->GetEstado() != QLatin1String("DF")))
        baseRateio = Venda.GetTotalItensProduto();
    else
        baseRateio = Venda.GetTotalItensProduto() + Venda.GetTotalItensServico();
    // Keeps the division per item away from zero. With a base of 1 the share equals the net total
    // of the item.
    if (baseRateio <= 0)
        baseRateio = 1;

    // The IPI of a purchase return goes into the other expenses when the
    // branch asks for it (decree 7212/2010).
    const bool ipiDevolucaoOutrasDespesas =
        op && op->GetDevcmp() == QLatin1String("S") && filial && filial->GetUsaripi() == QLatin1String("S") &&
        TParametrosBO::get()
                ->RetornaParaDivEmp(cab.GetCodempresa(), QStringLiteral("INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"))
                ->GetCampoInteger() == 1;

    TNfsaidiDao dao(Conexao);
    // One branch object is shared by all the rows, since they all belong to the same company code.
    const std::shared_ptr<TFiliais> filialNota =
        objetoDoCodigo(cab.GetFilial(), cab.GetCodempresa(), &TFiliais::GetCodempresa, &TFiliais::SetCodempresa);
    for (int i = 0; i < Venda.vItens->Count(); ++i) {
        TItem& item = *Venda.vItens->GetItem(i);
        const TProduto* produto = item.GetProduto().get();
        TImposto& imp = *item.GetImpostos();
        const TICMS& icms = *imp.GetICMS();
        const TIPI& ipi = *imp.GetIPI();

        // A fresh record for each item matters because many fields below are set only under a
        // condition; a reused one would carry values over from the previous item.
        TNfsaidi n;
        n.SetCodempresa(cab.GetCodempresa());
        n.SetNumnf(Venda.Numnf);
        n.SetSerie(Venda.Serie);
        n.SetCodpedido(cab.GetCodpedido());
        n.SetTipopedido(cab.GetTipopedido());
        n.SetCodprod(TProduto::CodprodDe(produto));
        n.SetUnidadesaida(item.GetUnidade());
        n.SetCodcidadeservprest(item.GetCodCidadeServPrest());
        n.SetMotivodesoneracao(item.GetMotivoDesoneracao());
        n.SetCodigoFci(item.GetCodFCI());
        n.SetPeso(produto ? produto->GetPeso() : 0);
        n.SetCfop(imp.GetCFOP());

        // An item without a positive id gets the next one for this invoice from the DAO. The call
        // sits inside the loop, after the previous rows were inserted. The new id goes only into
        // the row, not back to the sale item.
        n.SetIdItem(item.GetIdItem() > 0 ? item.GetIdItem()
                                         : dao.RetornaProximoIdItem(cab.GetCodempresa(), Venda.Numnf, Venda.Serie));
        n.SetSequencia(item.GetSequencial());
        // In ordering mode "3" an item without a sequence uses its id, so this has to follow the
        // id assignment.
        if (ordenarItens == QLatin1String("3") && item.GetSequencial() == 0)
            n.SetSequencia(n.GetIdItem());

        // "0000" stands for no grade and remains unless the item has a stock variation and the
        // product's stock type lies in the accepted range. The order item search and the returned
        // percentage read this value later.
        n.SetCodgrade(QStringLiteral("0000"));
        if (item.GetEstoqueVariacao() && produto && produto->GetTipoEstoque() >= TProduto::EstoqueSimples &&
            produto->GetTipoEstoque() <= TProduto::EstoqueGradeComposta)
            n.SetCodgrade(item.GetEstoqueVariacao()->Codgrade());

        const double quantidade = item.GetQuantidade();
        n.SetQuantidade(quantidade);
        // Up to 100 the value is kept as it is. Above 100 it becomes 100 when there are no return
        // lines; otherwise it is worked out again from the origin document of the first return
        // line. That call needs the row's product and grade already set.
        const double percDevolvido = item.GetQtdePercDevolvida();
        if (percDevolvido <= 100) {
            n.SetQtdePercDevolvida(percDevolvido);
        } else if (!item.GetDevolucaoItens() || item.GetDevolucaoItens()->Count() == 0) {
            n.SetQtdePercDevolvida(100);
        } else {
            const TPedidoidevolucao& linha = *item.GetDevolucaoItens()->GetItem(0);
            IPercentualDevolvido& devolvido = Registro<IPercentualDevolvido>::exigido();
            n.SetQtdePercDevolvida(devolvido.RetornaPercentualDevolvido(linha.GetCodempresa(), linha.GetDoctoOrigem(),
                                                                        n.GetCodgrade(), n.GetCodprod(), quantidade));
        }

        // Type 6 writes a zero unit price, although the net total and discounts of the item are
        // still recorded.
        n.SetPrecounit(tipo == 6 ? 0 : item.GetPrecoVenda());
        n.SetDescontovlr(item.GetDesconto());
        n.SetTotalrateado(item.GetTotalLiquido());
        // With a unit discount of 2, a quantity of 10 and an apportioned discount of 5, the total
        // is 25. The next step then raises the unit discount to 2 + 5 / 10 = 2.50, which times 10
        // gives 25 again. The quantity test avoids dividing by zero.
        n.SetTotdescitem(item.GetDesconto() * quantidade + item.GetDescontoRateado());
        if (n.GetDescontovlr() < n.GetTotdescitem() && quantidade != 0)
            n.SetDescontovlr(n.GetDescontovlr() + item.GetDescontoRateado() / quantidade);
        // Stored as a fraction, not a percentage: an item of 250 over a base of 1000 gives 0.25.
        n.SetPercrateioitem(item.GetTotalLiquido() / baseRateio);

        // IPI that is not shown separately goes only to Vlripindest, with the normal IPI columns
        // cleared. This case is tested first, so it also wins over the purchase return rule.
        if (ipi.GetNaoDestacaIPI()) {
            n.SetVlripindest(ipi.GetValor());
            n.SetAliqipi(0);
            n.SetVlrbaseipi(0);
            n.SetValoripi(0);
            n.SetCSTIPI(QString());
        } else if (ipiDevolucaoOutrasDespesas) {
            // The base and CST are kept for reference, but the rate and value are zero because the
            // tax is reported as returned IPI, which is also added to the other expenses below.
            n.SetVlrbaseipi(ipi.GetBase());
            n.SetAliqipi(0);
            n.SetValoripi(0);
            n.SetValorIpiDevolucao(ipi.GetIPIDevolucao());
            n.SetCSTIPI(ipi.GetCST());
        } else {
            n.SetAliqipi(ipi.GetAliquota());
            n.SetVlrbaseipi(ipi.GetBase());
            n.SetValoripi(ipi.GetValor());
            n.SetCSTIPI(ipi.GetCST());
            n.SetCodEnqIPI(ipi.GetCodEnq());
            n.SetVlripindest(0);
        }

        n.SetCodtribut(icms.GetCST());
        n.SetCodcsosn(icms.GetCSOSN());
        n.SetCodigoBeneficio(icms.GetCodigoBeneficio());
        n.SetAliqicm(icms.GetAliquota());
        n.SetPercBaseICMS(icms.GetBasePerc());
        n.SetBaseicm(icms.GetBasePerc());
        n.SetVlrbaseicms(icms.GetBase());
        n.SetVlricms(icms.GetValor());
        n.SetBaseDest(icms.GetBaseDest());
        n.SetAliquotaAprovCreditoICMS(icms.GetAliquotaAprovCreditoICMS());
        n.SetVlrBaseAprovCreditoICMS(icms.GetBaseAprovCreditoICMS());
        n.SetVlrAprovCreditoICMS(icms.GetVlrAprovCreditoICMS());
        n.SetAliqIcmsReducao(icms.GetPercReducaoBase());
        n.SetVlrBaseIcmsReducao(icms.GetBaseICMSReducao());
        n.SetVlrIcmsReducao(icms.GetValorICMSReducao());
        n.SetPercbasesubstribsaida(icms.GetBasePercICMSST());
        n.SetPercicmssubstribsaida(icms.GetAliquotaICMSST());
        n.SetPercivasubstribsaida(icms.GetPercMVAICMSST());
        n.SetVlricmsst(icms.GetValorICMSST());
        n.SetVlrbaseicmsst(icms.GetBaseICMSST());
        n.SetPercBaseRedST(icms.GetPercReducaoBaseST());
        n.SetValorBcStRetido(icms.GetValorBCSTRetido());
        n.SetValorIcmsStRetido(icms.GetValorICMSSTRetido());
        n.SetValorBcStDestino(icms.GetValorBCSTDestino());
        n.SetValorIcmsStDestino(icms.GetValorICMSSTDestino());
        n.SetPercDiferim(icms.GetPercDiferimento());
        n.SetValorIcmsDiferim(icms.GetVlrICMSDiferido());
        n.SetBcMonoRet(icms.GetBCMonoRet());
        n.SetAdRemIcmsRet(icms.GetAdRemICMSRet());
        n.SetIcmsMonoRet(icms.GetICMSMonoRet());
        // FCP and FCP-ST are optional parts of the ICMS; when one is null its columns keep the
        // record's initial values.
        if (const TFCP* fcp = icms.GetFCP()) {
            n.SetAliqfcp(fcp->GetAliquota());
            n.SetValorfcp(fcp->GetValor());
        }
        if (const TFCP* fcpSt = icms.GetFCPST()) {
            n.SetBasefcpst(fcpSt->GetBase());
            n.SetAliqfcpst(fcpSt->GetAliquota());
            n.SetValorfcpst(fcpSt->GetValor());
        }
        n.SetVlricmsstndest(0);
        n.SetVlricmsdesonerado(icms.GetValorICMSDesonerado());
        // The flag is derived from the amount, so it is 1 only when there really is relieved ICMS
        // on the row.
        n.SetIcmsdesonerado(icms.GetValorICMSDesonerado() > 0 ? 1 : 0);
        n.SetAbateuIcmsDesonerado(op && op->GetGeraicmsdesonerado() == 1);

        if (comDifal) {
            n.SetAliqIcmsUfDest(icms.GetAliqIcmsUfDest());
            n.SetAliqIcmsInter(icms.GetAliqIcmsInter());
            n.SetAliqIcmsOpInterestadual(icms.GetAliqIcmsOpInterestadual());
            // Only the two ICMS amounts trade places on an interstate return; the rates and the
            // FCP values stay on their own sides, as in the header.
            n.SetVlrIcmsUfDest(inverteDifal ? icms.GetVlrIcmsUfOrig() : icms.GetVlrIcmsUfDest());
            n.SetVlrIcmsUfOrig(inverteDifal ? icms.GetVlrIcmsUfDest() : icms.GetVlrIcmsUfOrig());
            n.SetAliqFCPUfDest(icms.GetAliqFCPUFDest());
            n.SetAliqFCPUfOrig(icms.GetAliqFCPUFOrig());
            n.SetVlrFCPUfDest(icms.GetVlrFCPUFDest());
            n.SetVlrFCPUfOrig(icms.GetVlrFCPUFOrig());
        }

        n.SetCstpis(imp.GetPIS()->GetCST());
        n.SetAliqpis(imp.GetPIS()->GetAliquota());
        n.SetBasepis(imp.GetPIS()->GetBase());
        n.SetVlrpis(imp.GetPIS()->GetValor());
        n.SetCstcofins(imp.GetCOFINS()->GetCST());
        n.SetAliqcofins(imp.GetCOFINS()->GetAliquota());
        n.SetBasecofins(imp.GetCOFINS()->GetBase());
        n.SetVlrcofins(imp.GetCOFINS()->GetValor());
        n.SetAliqiss(imp.GetISS()->GetAliquota());
        n.SetValorBaseISS(imp.GetISS()->GetBase());
        // As in the header, an exempt invoice keeps the ISS base and rate and loses only the
        // amount.
        n.SetValorISS(semIss ? 0 : imp.GetISS()->GetValor());

        n.SetVlrRateioDesc(item.GetDescontoRateado());
        n.SetVlrRateioSeguro(item.GetSeguroRateado());
        if (cab.GetTipofrete() != QLatin1String("3"))
            n.SetVlrRateioFrete(item.GetFreteRateado());
        // A returned IPI of 12 plus apportioned expenses of 3 gives 15. The header adds the same
        // two kinds of value into its other expenses.
        n.SetVlrRateioODespesas(ipi.GetIPIDevolucao() + item.GetOutrasDespRateado());

        // Runs only after product, grade and id are set on the row, since they are the search key.
        // An id just assigned by the DAO may match no order item, and then the "0000" and 0
        // fallback applies.
        const TPedidoi* doPedido = itemDoPedido(cab, n.GetCodprod(), n.GetCodgrade(), n.GetIdItem());
        if (doPedido) {
            n.SetLinhapedidocompra(doPedido->GetLinhapedidocompra());
            n.SetQtdeunidpadrao(doPedido->GetQtdeunidpadrao());
        } else {
            // Without an order item the invoiced quantity itself serves as the standard unit
            // quantity.
            n.SetQtdeunidpadrao(quantidade);
        }
        // The item's own additional quantity wins; 0 counts as not given and falls back to the
        // order item. With neither, the field is left alone.
        if (item.GetQuantidade_Adicional() != 0)
            n.SetQuantidadeAdicional(item.GetQuantidade_Adicional());
        else if (doPedido)
            n.SetQuantidadeAdicional(doPedido->GetQuantidade_Adicional());

        n.SetPagina(1);
        n.SetNumformulario(1);
        // Net total per weight, so 300 over 120 gives 2.50. A zero weight skips the field rather
        // than dividing by it.
        if (item.GetPesoTotal() > 0)
            n.SetValorPartidaAnp(item.GetTotalLiquido() / item.GetPesoTotal());
        const TProdutodetalhe* detalhe = produto ? produto->GetProdutodetalhe() : nullptr;
        if (detalhe && detalhe->GetVlrpautafiscal() > 0) {
            // The list price is per base unit, so the quantity is first converted: 10 units with a
            // factor of 12 at 1.50 give 180, against 15 when the product has no unit object. The
            // product can't be null here, because detalhe is taken from it.
            const double pauta = detalhe->GetVlrpautafiscal();
            n.SetVlrPautaFiscal(produto->GetProdunid() ? quantidade * produto->GetProdunid()->GetFatorconversao() * pauta
                                                       : pauta * quantidade);
        }

        n.SetFilial(filialNota);
        n.SetProduto(objetoDoCodigo(item.GetProduto(), n.GetCodprod(), &TProduto::GetCodprod, &TProduto::SetCodprod));
        // The hook gets both the sale item and the finished row, and its changes reach the insert
        // and the audit key below.
        if (Ajuste)
            Ajuste(item, n);
        dao.Inserir(n);

        if (auditoria)
            TLogBO::get()->RegistraLog(QStringLiteral("NFSAIDI"),
                                       codigoFilialLogada() + QStringLiteral("51") + n.GetNumnf() + n.GetSerie() +
                                           n.GetCodprod() + QString::number(n.GetIdItem()),
                                       QString(), 0, Conexao);
    }
}
