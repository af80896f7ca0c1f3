// The tax-code checks of the items of the selection: CFOPs not registered
// for the item's CSOSN or CST, substitution tax the codes do not allow,
// IPI, retentions, services without ISS rate or service type and missing
// CEST codes, each problem filed in its list for the closing to report.

#include "core/conexao/conexao.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "invoicing/dialogs/taxes/dm_impostos.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/dados_emissao_filial.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/pedidos/itens/item.h"
#include "model/impostos/codigos/situacoes/csosn_cfop_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

namespace nfvarped_tributos {

// Searched as a text with the three digits of a code. The slashes keep three digits from matching
// across two neighbouring codes.
const QString CsosnSemST = QStringLiteral("101/102/103/300/400/500");

// Text used for an item in the problem lists. The description is cut to 30 characters, and without
// a product only the code and the dash remain.
QString descricaoItem(const QString& CodProd, const TProduto* Produto)
{
    return CodProd + QStringLiteral(" - ") + (Produto ? Produto->GetDescricao().left(30) : QString());
}

// Tells whether services go on the continuous form; a branch without NF-e parameters counts as not
// using it.
bool formularioContinuo()
{
    const auto paranfe = TParametrosBO::getInstancia()->RetornaParanfe(sessaoAtual::codigoFilial());
    return paranfe && paranfe->GetNfservformcont() == QLatin1String("S");
}

}  // namespace nfvarped_tributos

using namespace nfvarped_tributos;

// The view is taken from the engine here, once, so the engine must already have it when the checks
// are built.
TChecagensNfVarPed::TChecagensNfVarPed(TMotorNfVarPed& Motor) : m_(Motor), v_(Motor.Visao()) {}

TChecagensNfVarPed::~TChecagensNfVarPed() = default;

// Files an entry and returns whether it was taken, which lets a caller report a problem just once.
// A key already present is refused, while an empty key switches that test off. The size is tested
// before adding: the 11th entry meets a size of 10 and is taken, the 12th is refused. Entradas and
// Chaves grow together and keep the same positions.
bool TChecagensNfVarPed::TListaProblemas::Adiciona(const QString& Entrada, const QString& Chave)
{
    if (Entradas.size() > 10 || (!Chave.isEmpty() && Chaves.contains(Chave)))
        return false;
    Entradas << Entrada;
    Chaves << Chave;
    return true;
}

// Also resets NFeSemItemICMS, which lives in the same structure as the lists.
void TChecagensNfVarPed::PLimpaListasTributarias()
{
    ListasTrib_ = {};
}

// The NFeSemItemICMS flag is not looked at here, so whoever wants to know that nothing is wrong
// has to test it as well. ServicoSemISS does count, although the clerk may later accept it.
bool TChecagensNfVarPed::TListasTributarias::Vazias() const
{
    for (const TListaProblemas* l : {&CfopCsosn, &CsosnSemST, &CfopCst, &STSemCodigo, &IPI, &Retencao, &ServicoSemISS,
                                     &ServicoSemTipo})
        if (!l->Entradas.isEmpty())
            return false;
    return true;
}

// Reads the product's substitution flag from the set of fields that fits the client. Natural
// persons use set 3 in the home state and 4 elsewhere; the others use their region number, if it
// is at most 2. Region 3 or above gives an empty text, which callers comparing with "S" take as no
// substitution tax.
QString TChecagensNfVarPed::flagSTCliente(const QString& CodProd, const TCliente& Cliente)
{
    int conjunto = -1;
    if (Cliente.GetPessoa_fj() == QLatin1String("F")) {
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        // Without invoicing parameters the home state is empty, so a client with a state filled in
        // falls under set 4.
        const QString casa = parafat ? parafat->GetRegiao00().trimmed() : QString();
        conjunto = Cliente.GetEstado().trimmed() != casa ? 4 : 3;
    } else {
        const int regiao = m_.FRegiaoCliente(Cliente);
        if (regiao <= 2)
            conjunto = regiao;
    }
    if (conjunto < 0)
        return {};
    return TProdutoDaoImpl(conexaoNfVarPed()).FlagSTSaida(CodProd, conjunto);
}

// Answers false only when a printed NF-e of a branch with CRT "1" would carry a CSOSN without
// substitution tax for a product that has it for this client. The client is read only after the
// cheaper conditions hold, and a client that is not found lets the item pass.
bool TChecagensNfVarPed::FCSOSNPermiteST(const QString& CodProd, const QString& CSOSN)
{
    // The first character of the CSOSN is dropped before the search: "0102" is looked up as "102".
    if (!m_.UsaNFe() || v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") ||
        TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), sessaoAtual::codigoFilial()) != QLatin1String("1") ||
        !CsosnSemST.contains(CSOSN.trimmed().mid(1, 3)))
        return true;
    const std::unique_ptr<TCliente> cliente =
        TClienteBO::getInstancia()->RetornaCliente(v_.Texto(QStringLiteral("CodCliente")).trimmed());
    return !cliente || flagSTCliente(CodProd, *cliente) != QLatin1String("S");
}

// Puts the CSOSN of the order's items through FCSOSNPermiteST and stops at the first one refused,
// so at most one problem is reported per call. MostrarEmLista decides whether it goes to the list
// of inconsistencies or straight to the clerk as an alert.
bool TChecagensNfVarPed::FCSOSNPermiteSTPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                               bool MostrarEmLista, const QString& CodPedido)
{
    for (const auto& [produto, csosn] :
         TPedidoiDaoImpl(conexaoNfVarPed()).CsosnItensPedido(CodEmpresa, TipoPedido, CodPedido)) {
        if (FCSOSNPermiteST(produto, csosn))
            continue;
        const QString texto = QStringLiteral("O CSOSN ") + csosn.trimmed() + QStringLiteral(" do item \"") + produto +
                              QStringLiteral("\" não permite destaque de ST.");
        if (MostrarEmLista)
            listaInconsistencias::Adicionar(CodPedido, QStringLiteral("DESTAQUE DE ST"),
                                            QStringLiteral("PEDIDO NÃO SELECIONADO"), texto, 2);
        else
            TMessageUtil::MostrarAlerta(texto);
        return false;
    }
    return true;
}

// True if the given order, or another one marked in the selection, has an item with ISS rate 0
// that is not cancelled. The given order is looked at first because it may not be marked yet.
// Orders are read from the database one at a time, and the search ends at the first hit.
bool TChecagensNfVarPed::FPedidosItemSemISS(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido)
{
    TPedidocDaoImpl dao(conexaoNfVarPed());
    const auto temItem = [&](const QString& Empresa, const QString& Tipo, const QString& Pedido) {
        const std::unique_ptr<TPedidoc> p = dao.RetornaPedido(Empresa, Tipo, Pedido, true, {}, true);
        // An order that cannot be read alerts the clerk and counts as having no such item; the
        // search then goes on with the others.
        if (!p) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível carregar o pedido."));
            return false;
        }
        if (!p->GetItens())
            return false;
        for (int i = 0; i < p->GetItens()->Count(); ++i) {
            const TPedidoi* item = p->GetItens()->GetItem(i);
            if (item->GetCancelado() != QLatin1String("S") && item->GetAliqiss() == 0)
                return true;
        }
        return false;
    };
    if (temItem(CodEmpresa, TipoPedido, CodPedido))
        return true;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos())
        if (l.Selecionado == 1 && temItem(l.Codempresa, l.Tipopedido, l.Codpedido))
            return true;
    return false;
}

// Files the problems of one item in ListasTrib_ and in the list of inconsistencies. The item must
// already be taxed, as its CFOP, CSOSN, CST and rates come from its tax object. The result speaks
// for the lists as a whole, not for this item alone: after one item has filed a problem, the
// following ones also return false until PLimpaListasTributarias runs.
bool TChecagensNfVarPed::FValidaImpostosItem(TItem& Item, const TPedidoi& PedidoI, TVendaNF& Venda)
{
    // A cancelled item files nothing, but still returns the state left by the items before it.
    if (PedidoI.GetCancelado() == QLatin1String("S"))
        return !ListasTrib_.NFeSemItemICMS && ListasTrib_.Vazias();
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    const QString filial = sessaoAtual::codigoFilial();
    const TProduto* produto = Item.GetProduto().get();
    const QString codProd = produto ? produto->GetCodprod() : PedidoI.GetCodprod();
    const QString item = descricaoItem(codProd, produto);
    const bool servico = produto && produto->GetTipoprod() == QLatin1String("S");
    // An item without taxes goes on with blank codes and an ISS rate of 0 instead of being
    // skipped.
    const TImposto* impostos = Item.GetImpostos().get();
    const TICMS* icms = impostos ? impostos->GetICMS() : nullptr;
    const QString cfop = impostos ? impostos->GetCFOP() : QString();
    const QString csosn = icms ? icms->GetCSOSN().trimmed() : QString();
    const QString cst = icms ? icms->GetCST().trimmed() : QString();
    const double aliqIss = impostos && impostos->GetISS() ? impostos->GetISS()->GetAliquota() : 0;
    const TCliente* cliente = Venda.vCabecalho ? Venda.vCabecalho->GetCliente().get() : nullptr;
    // The operation is the one chosen on the screen, while the client comes from the document's
    // header. An unknown operation gives null, which the checks below allow for.
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const std::unique_ptr<TFiliais> dadosFilial = TFiliaisDao(conexaoNfVarPed()).Busca(filial);
    const QString crt = TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), filial);
    const bool simples = crt == QLatin1String("1");
    // Several checks matter only for an NF-e that is going to be printed, so both conditions are
    // joined here.
    const bool nfeImpressa = m_.UsaNFe() && v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    const QString tipoPedido = PedidoI.GetTipopedido();

    // 1. The codes of pre-sales and service orders.
    if (tipoPedido == QLatin1String("55") || tipoPedido == QLatin1String("65")) {
        if (simples) {
            // Services are exempt from the CSOSN and CFOP match; the CST branch below makes no
            // such exception.
            if (!servico && !TCsosn_cfopDAO(conexaoNfVarPed()).ExisteLigacao(csosn, cfop)) {
                const QString texto = QStringLiteral("CFOP ") + cfop + QStringLiteral(" do item ") + item +
                                      QStringLiteral(" não cadastrado para o CSOSN ") + csosn;
                // The general list gets the problem only if it was new here, so a product repeated
                // in the order is reported once.
                if (ListasTrib_.CfopCsosn.Adiciona(texto, codProd))
                    listaInconsistencias::Adicionar(codProd, produto ? produto->GetDescricao() : QString(), texto,
                                                    QStringLiteral("CFOP não cadastrado para o CSOSN"), 1);
            }
            // Here the key is empty, so each item with this problem gets its own entry until the
            // list is full.
            if (nfeImpressa && CsosnSemST.contains(csosn.mid(1, 3)) && cliente &&
                flagSTCliente(codProd, *cliente) == QLatin1String("S"))
                ListasTrib_.CsosnSemST.Adiciona(
                    QStringLiteral("CSOSN: ") + csosn + QStringLiteral(" do item \"") + item + QLatin1Char('"'), {});
        } else {
            // Keyed by product, so only the first missing CST and CFOP pair of a product is
            // listed.
            if (!TCst_cfopDao(conexaoNfVarPed()).ExisteLigacao(cst, cfop))
                ListasTrib_.CfopCst.Adiciona(QStringLiteral("CFOP ") + cfop + QStringLiteral(" do item ") + item +
                                                 QStringLiteral(" não está cadastrado para o código tributário ") + cst,
                                             codProd);
            // Skips the first digit of the CST: "020" gives "20". A CST with nothing after that
            // digit is left out of the check.
            const QString grupo = cst.mid(1, 2);
            if (nfeImpressa && !grupo.trimmed().isEmpty() &&
                QStringList{QStringLiteral("00"), QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("41"),
                            QStringLiteral("50"), QStringLiteral("51")}
                    .contains(grupo) &&
                cliente) {
                const TMotorNfVarPed::TDadosSTSaida st = m_.PDadosSubstTribSaida(codProd, cliente->GetCodcliente());
                // Substitution tax applies if base, ICMS and IVA percentages are all filled in, or
                // failing that if there is a maximum sale price. The code has no place for it in
                // either case, so the item is listed.
                if (st.PercBase != 0 && st.PercIcms != 0 && st.PercIVA != 0) {
                    ListasTrib_.STSemCodigo.Entradas << item;
                    ListasTrib_.STSemCodigo.Chaves << codProd;
                } else if (st.PrecoMaxVenda != 0) {
                    ListasTrib_.STSemCodigo.Adiciona(item, codProd);
                }
            }
        }
    }

    // 2. Retentions the NF-e cannot carry.
    const bool geraRetencaoIss = dadosFilial && dadosFilial->GetGeraRetencaoISS() == 1;
    // Only a first filter: values other than "N", including blank, pass it, whereas the tests
    // below require "S". It saves the PIS/COFINS query for clients without retention.
    if (nfeImpressa && cliente && cliente->GetRetempisconfis() != QLatin1String("N") &&
        (cliente->GetRetemiss() != QLatin1String("N") || geraRetencaoIss) && operacao &&
        operacao->GetNaogerapiscofins() == 1) {
        // ISS retention counts only with a positive rate, with both branch and client retaining,
        // for types other than "56" and when services do not go to an NFS-e.
        const bool iss = aliqIss > 0 && geraRetencaoIss && cliente->GetRetemiss() == QLatin1String("S") &&
                         tipoPedido != QLatin1String("56") && !m_.UsaNFSe();
        const auto paratlm = parametros->RetornaParatlm();
        TDadosPisCofins pisCofins;
        // The regime passed is "1" for CRT "1" and "3" for the others. Missing sales parameters
        // are passed as percentages of 0.
        consultasTributarias::PRetornaPisCofinsSaida(
            conexaoNfVarPed(), filial, codProd, simples ? QStringLiteral("1") : QStringLiteral("3"),
            QString::number(operacao->GetNaogerapiscofins()), paratlm ? paratlm->GetPercpis() : 0,
            paratlm ? paratlm->GetPerccofins() : 0, pisCofins);
        // One of the two taxes is enough, provided its rate is positive and it is not under
        // substitution.
        const bool pis = ((pisCofins.AliqPis > 0 && !pisCofins.PisST) ||
                          (pisCofins.AliqCofins > 0 && !pisCofins.CofinsST)) &&
                         cliente->GetRetempisconfis() == QLatin1String("S");
        // PIS/COFINS retention blocks in any state, ISS retention alone not for a branch in DF.
        // The entry is keyed by order number, so an order with several such items is listed once,
        // in the form type|order.
        if (pis || (iss && (!dadosFilial || dadosFilial->GetEstado() != QLatin1String("DF"))))
            ListasTrib_.Retencao.Adiciona(tipoPedido + QLatin1Char('|') + PedidoI.GetCodpedido(),
                                          PedidoI.GetCodpedido());
    }

    // 3. IPI, unless the branch bills it here.
    if (parametros->RetornaParaDivEmp(filial, QStringLiteral("GERAIPIVARIOSPEDIDOS"))->GetCampoInteger() == 0 &&
        operacao && operacao->GetIpi() == QLatin1String("S") && impostos && impostos->GetIPI() &&
        (impostos->GetIPI()->GetAliquota() > 0 || impostos->GetIPI()->GetValor() > 0))
        ListasTrib_.IPI.Adiciona(QStringLiteral("Tipo|Pedido: ") + tipoPedido + QLatin1Char('|') +
                                     PedidoI.GetCodpedido() + QStringLiteral(" - Produto: ") + item,
                                 PedidoI.GetCodpedido());

    // 4. Services on an NF-e.
    if (m_.UsaNFe() && !m_.UsaNFSe() && nfeImpressa && servico) {
        const auto paranf = parametros->RetornaParanf();
        // A missing operation counts as not exempt and missing parameters as not restricting the
        // ISS, so absent settings do not hide a service without rate.
        if ((!operacao || operacao->GetIsencaoiss() != QLatin1String("S")) &&
            !(paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S")) && geraRetencaoIss && cliente &&
            cliente->GetRetemiss() == QLatin1String("S") && aliqIss <= 0)
            ListasTrib_.ServicoSemISS.Adiciona(item, codProd);
        // An item with ISS rate 0 stands here for one subject to ICMS. If neither this order nor
        // the marked ones have such an item, a branch in MG outside the continuous form gets the
        // flag, which has its own refusal message.
        if (!FPedidosItemSemISS(PedidoI.GetCodempresa(), tipoPedido, PedidoI.GetCodpedido()) && dadosFilial &&
            dadosFilial->GetEstado().trimmed() == QLatin1String("MG") && !formularioContinuo())
            ListasTrib_.NFeSemItemICMS = true;
    }

    // 5. Service types and CEST codes of an NF-e.
    if (m_.UsaNFe()) {
        if (servico) {
            // On the continuous form the service type is not required, so the product is not
            // looked up there.
            if (!formularioContinuo() && !m_.Selecao().FProdutoTipoServico(codProd))
                ListasTrib_.ServicoSemTipo.Adiciona(item, codProd);
        } else if (produto && produto->GetCodCEST().trimmed().isEmpty()) {
            // The origin digit is removed only if the code has its full length: CSOSN "0500"
            // becomes "500" and CST "060" becomes "60", while a code already stored without it
            // stays as it is.
            QString codigo = simples ? csosn : cst;
            if (codigo.size() == (simples ? 4 : 3))
                codigo = codigo.mid(1);
            // Codes for which a missing CEST is reported; goods with other codes need none here.
            const QStringList codigosST = simples ? QStringList{QStringLiteral("201"), QStringLiteral("202"),
                                                                QStringLiteral("203"), QStringLiteral("500"),
                                                                QStringLiteral("900")}
                                                  : QStringList{QStringLiteral("10"), QStringLiteral("30"),
                                                                QStringLiteral("60"), QStringLiteral("70"),
                                                                QStringLiteral("90")};
            if (codigosST.contains(codigo)) {
                // Built once and then kept, so the environment is asked for only the first time
                // the text is needed.
                if (TextoCEST_.isEmpty())
                    TextoCEST_ =
                        QStringLiteral("A NF-e será rejeitada pela Sefaz ") +
                        (m_.Selecao().FAmbienteProducao() ? QStringLiteral("a partir do dia 01/07/2017 ") : QString()) +
                        QStringLiteral(
                            "caso não seja informado o código CEST no produto.\r\rPara informar "
                            "o código CEST no produto acesse \"Cadastro de Produtos > Dados "
                            "Tributários > ICMS/IPI\" ou utilize a atualização de dados dos "
                            "produtos em \"Cadastros > Produtos > Atualiza Dados de Produtos\".");
                // Goes to the general list only and not to ListasTrib_, so a missing CEST warns
                // the clerk without failing the item or the order.
                listaInconsistencias::Adicionar(codProd,
                                                produto->GetDescricao() + produto->GetDescricao2() +
                                                    produto->GetDescricao3(),
                                                TextoCEST_, QStringLiteral("CÓDIGO CEST NÃO ESTÁ PREENCHIDO"), 0);
            }
        }
    }
    return !ListasTrib_.NFeSemItemICMS && ListasTrib_.Vazias();
}

// Turns the collected lists into refusals filed under Codigo and returns whether billing may go
// on. Each category is looked at, so the clerk sees all reasons at once. Agrupado adds the
// affected entries to messages that otherwise speak of a single order. The lists are empty on
// return, which means a second call finds nothing and returns true.
bool TChecagensNfVarPed::FExibeInconsistenciasTributarias(bool Agrupado, const QString& Codigo)
{
    TListasTributarias& l = ListasTrib_;
    // A list as its lines, each closed by a line break.
    const auto texto = [](const TListaProblemas& Lista) {
        QString t;
        for (const QString& e : Lista.Entradas)
            t += e + QStringLiteral("\r\n");
        return t;
    };
    const auto recusa = [&](const QString& Categoria, const QString& Texto) {
        listaInconsistencias::Adicionar(Codigo, Categoria, QStringLiteral("PEDIDO NÃO SELECIONADO"), Texto, 1);
    };
    // No refusal is filed for this list because FValidaImpostosItem already reported its entries
    // when it found them; here it only blocks.
    bool bloqueia = !l.CfopCsosn.Entradas.isEmpty();
    if (!l.CsosnSemST.Entradas.isEmpty()) {
        bloqueia = true;
        // Grouped, the sentence comes first and the items follow; for a single order the item text
        // itself begins the sentence.
        recusa(QStringLiteral("DESTAQUE DE ST"),
               Agrupado ? QStringLiteral("O(s) CSOSN do(s) item(ns) listado(s) abaixo, não permite(m) destaque de "
                                         "ST.\r") +
                              texto(l.CsosnSemST)
                        : texto(l.CsosnSemST) + QStringLiteral(" não permite destaque de ST."));
    }
    // The same parameter that keeps FValidaImpostosItem from listing IPI is read again, so entries
    // block only while the branch does not bill IPI in this routine.
    const bool ipiPermitido = TParametrosBO::getInstancia()
                                  ->RetornaParaDivEmp(sessaoAtual::codigoFilial(),
                                                      QStringLiteral("GERAIPIVARIOSPEDIDOS"))
                                  ->GetCampoInteger() != 0;
    if (!l.IPI.Entradas.isEmpty() && !ipiPermitido) {
        bloqueia = true;
        const QString base = QStringLiteral("Não é permitido emitir nota fiscal de pedido com alíquota de IPI nesta "
                                            "rotina.\rUtilize a rotina digitação/emissão de nota fiscal.");
        recusa(QStringLiteral("ALÍQUOTA DE IPI"),
               Agrupado ? base + QStringLiteral("\rSegue abaixo a lista do(s) pedido(s) e produto(s) com IPI: \r") +
                              texto(l.IPI)
                        : base);
    }
    if (!l.Retencao.Entradas.isEmpty()) {
        bloqueia = true;
        const QString base = QStringLiteral("Não é permitida emissão de NF-e com retenção de PIS/COFINS e/ou ISS.");
        // The entries are type and order number, which add nothing when the message already
        // belongs to one order; they are therefore listed only when grouped.
        if (Agrupado)
            recusa(QStringLiteral("RETENÇÃO DE PIS/COFINS e/ou ISS."),
                   base + QStringLiteral("\rSegue abaixo a lista do(s) tipo(s) e pedido(s) que encontra(m)-se nesta "
                                         "situação.") +
                       texto(l.Retencao));
        else
            recusa(QStringLiteral("RETENÇÃO DE PIS/COFINS e/ou ISS"), base);
    }
    if (!l.CfopCst.Entradas.isEmpty()) {
        bloqueia = true;
        recusa(QStringLiteral("CFOP NÃO CADASTRADO"),
               QStringLiteral("Segue abaixo a lista do(s) CFOPs não cadastrados para o código tributário do(s) "
                              "produto(s): \r") +
                   texto(l.CfopCst));
    }
    // These products have substitution tax but a CST that cannot express it. Their list is shown
    // in both modes, since the message speaks of the products below it.
    if (!l.STSemCodigo.Entradas.isEmpty()) {
        bloqueia = true;
        recusa(QStringLiteral("SUBSTITUIÇÃO TRIBUTÁRIA"),
               QStringLiteral("O(s) produto(s) listado(s) abaixo não será(ão) incluso(s), porque a nota fiscal "
                              "eletrônica não\rtem referência da substituição tributária com o código da situação "
                              "tributária.\rPara os códigos de situação tributária 00, 20, 40, 41, 50 e 51, a NF-e "
                              "não possui\rcorrespondente para substituição tributária.\r") +
                   texto(l.STSemCodigo));
    }
    // A flag rather than a list, because the problem belongs to the invoice as a whole and no
    // single item can be named.
    if (l.NFeSemItemICMS) {
        bloqueia = true;
        recusa(QStringLiteral("ITEM SUJEITO AO ICMS"),
               QStringLiteral("A NF-e deve ter pelo menos um item de produto sujeito ao ICMS."));
    }
    if (!l.ServicoSemTipo.Entradas.isEmpty()) {
        bloqueia = true;
        recusa(QStringLiteral("TIPO SERVIÇO"),
               QStringLiteral("Existe(m) produto(s) indicado(s) como \"Serviço\", porém sem a \rinformação do \"Tipo "
                              "serviço\" no cadastro de produtos.\rSegue abaixo a lista destes produtos: \r") +
                   texto(l.ServicoSemTipo));
    }
    // The only problem the clerk may accept. The question is put only if nothing else blocks,
    // since the answer would otherwise change nothing; a refusal blocks like the rest.
    if (!bloqueia && !l.ServicoSemISS.Entradas.isEmpty())
        bloqueia = !TMessageUtil::PerguntarPadraoNao(
            QStringLiteral("Existe(m) serviço(s) com a alíquota de ISS zerada.\rAbaixo o(s) código(s) do(s) "
                           "serviço(s):\n\r") +
                texto(l.ServicoSemISS) + QStringLiteral("\r\rDeseja continuar?"),
            QStringLiteral("Confirmação"));
    // Emptied whatever the outcome, so that the problems of this order are not charged to the next
    // one.
    PLimpaListasTributarias();
    return !bloqueia;
}

// Refuses the order at the given row if an item has substitution tax under a CST that cannot carry
// it. Unlike the item check, it reads the tax code stored in the order, not the one just computed.
// It applies only to a printed NF-e of a branch whose CRT is not "1". Linha must be a valid row,
// as it indexes the orders directly.
bool TChecagensNfVarPed::FValidaSTPorCST(int Linha)
{
    if (!m_.UsaNFe() || v_.Texto(QStringLiteral("CheckImprimir")) != QLatin1String("S") ||
        TDadosEmissaoFilial::FRetornaCRT(conexaoNfVarPed(), sessaoAtual::codigoFilial()) == QLatin1String("1"))
        return true;
    const TLinhaPedidoNfVarPed& l = m_.Pedidos()[Linha];
    const std::unique_ptr<TPedidoc> pedido =
        TPedidocDaoImpl(conexaoNfVarPed()).RetornaPedido(l.Codempresa, l.Tipopedido, l.Codpedido, true, {}, true);
    // An order that cannot be read, or has no items, is not refused here.
    if (!pedido || !pedido->GetItens())
        return true;
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const QStringList semST = {QStringLiteral("00"), QStringLiteral("20"), QStringLiteral("40"),
                               QStringLiteral("41"), QStringLiteral("50"), QStringLiteral("51")};
    for (int i = 0; i < pedido->GetItens()->Count(); ++i) {
        const TPedidoi* item = pedido->GetItens()->GetItem(i);
        // The two digits after the origin: "041" gives "41". Items with a blank code are passed
        // over.
        const QString situacao = item->GetCodtribut().mid(1, 2);
        if (situacao.trimmed().isEmpty() || !semST.contains(situacao))
            continue;
        const TMotorNfVarPed::TDadosSTSaida st = m_.PDadosSubstTribSaida(item->GetCodprod(), cliente);
        // The same two signs of substitution tax as in FValidaImpostosItem. The first item that
        // shows one settles the refusal, so the message names no product.
        if ((st.PercBase != 0 && st.PercIcms != 0 && st.PercIVA != 0) || st.PrecoMaxVenda != 0) {
            m_.Selecao().recusaPedido(
                Linha, QStringLiteral("SUBSTITUIÇÃO TRIBUTÁRIA"),
                QStringLiteral("Alguns produtos deste pedido não poderão ser inclusos, porque a nota fiscal "
                               "eletrônica não\rtem referência da substituição tributária com o código da "
                               "situação tributária.\rPara os códigos de situação tributária 00, 20, 40, 41, "
                               "50 e 51, a NF-e não possui\rcorrespondente para substituição tributária."));
            return false;
        }
    }
    return true;
}

// Only type "51" is affected, and the manual substitution setting comes from the operation on the
// screen, not from the order.
bool TChecagensNfVarPed::FPedidoSTManual(const QString& TipoPedido)
{
    const std::unique_ptr<TCdoperc> operacao =
        TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    return operacao && operacao->GetSubstribmanual() == QLatin1String("S") && TipoPedido == QLatin1String("51");
}

// Checks the CFOP of a coupon, type "56", against the CST of its items when the engine asks for
// it, and refuses the order at the first pair not allowed. Other types pass at once, so the method
// can be called for any row.
bool TChecagensNfVarPed::FValidaCFOPCupom(int Linha)
{
    const TLinhaPedidoNfVarPed& l = m_.Pedidos()[Linha];
    if (l.Tipopedido != QLatin1String("56") || !m_.FValidaCFOPOperacaoCupom(l.Codpedido))
        return true;
    QString cfop;
    m_.PRetornaCFOPCupom(cfop);
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const QString codOper = v_.Texto(QStringLiteral("CodOper")).trimmed();
    std::unique_ptr<TdmImpostos> impostos;
    for (const auto& [produto, descricao] : TConsultasNfVarPed(conexaoNfVarPed()).ItensCupom(l.Codempresa, l.Codpedido)) {
        // Created at the first item and reused for the rest, so a coupon without items does not
        // need it.
        if (!impostos)
            impostos = std::make_unique<TdmImpostos>(conexaoNfVarPed());
        TImpostosProd tributacao;
        impostos->CarregaImpostos(produto, cliente, tributacao, false, codOper);
        // An item without a CST has nothing to be matched with the CFOP and passes.
        if (tributacao.CST.trimmed().isEmpty() || m_.Selecao().FCFOPPermitidoCST(tributacao.CST, cfop))
            continue;
        m_.Selecao().recusaPedido(
            Linha, QStringLiteral("CFOP NÃO CADASTRADO"),
            QStringLiteral("O CFOP %1 não está cadastrado para o código tributário %2 do produto %3 - %4.")
                .arg(cfop, tributacao.CST, produto, descricao));
        return false;
    }
    return true;
}

// Decides whether the order at a row may stay in the selection. The items are taxed and checked
// first, then come the checks on the order, and the first refusal ends the run, so later checks
// can count on the earlier ones having passed. Rows the selection marks as ignored pass without
// any check.
bool TChecagensNfVarPed::FValidaTributacaoPedido(int Linha)
{
    if (m_.Selecao().FIgnorarValidacaoPedido(Linha))
        return true;
    const TLinhaPedidoNfVarPed& l = m_.Pedidos()[Linha];
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const bool imprime = v_.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S");
    // Each order's items are checked from empty lists; the reasons of a
    // failed check are this order's refusal.
    PLimpaListasTributarias();
    // The pre-check only ever sets this flag, so a value left by an earlier order would make this
    // one look blocked by its items.
    ProblemaTributarioBloqueante_ = false;
    const bool falhou = !FPreValidaTributacaoItens(l.Codempresa, l.Tipopedido, l.Codpedido);
    // Separates items with filed problems from failures that leave nothing to list, such as an
    // order that could not be loaded or a failed profile.
    const bool bloqueante = falhou && ProblemaTributarioBloqueante_;
    // The reasons are shown only if items filed them; otherwise segue is true and falhou alone
    // carries the failure. A blocked order can still go on if its sole problem is services without
    // ISS rate and the clerk agrees.
    const bool segue = !bloqueante || FExibeInconsistenciasTributarias(false, l.Codpedido);
    // Needed even after the display method, which clears the lists itself, because that method is
    // skipped when nothing blocked.
    PLimpaListasTributarias();
    ProblemaTributarioBloqueante_ = false;
    // Types "55" and "65" had their codes checked item by item in FValidaImpostosItem, so they
    // need only the outcome of that. The other types are checked for CST, ICMS items and IPI here.
    if (l.Tipopedido == QLatin1String("55") || l.Tipopedido == QLatin1String("65")) {
        if (!segue)
            return false;
    } else {
        // Only services without ISS rate, which the clerk chose to bill,
        // let an order whose items failed go on.
        if (falhou && (!bloqueante || !segue))
            return false;
        // The service check runs first and, if it refuses, the order is not read again for the
        // substitution check.
        if (m_.Selecao().FRecusaServicosSemISS(l.Codempresa, l.Tipopedido, l.Codpedido) || !FValidaSTPorCST(Linha))
            return false;
        // Applies only where services would share the NF-e with goods, since with an NFS-e they
        // are billed apart.
        if (m_.UsaNFe() && !m_.UsaNFSe() && imprime &&
            !m_.Selecao().FNFeTemItemICMS(l.Codempresa, l.Codpedido, cliente, l.Tipopedido)) {
            m_.Selecao().recusaPedido(Linha, QStringLiteral("ITEM SUJEITO AO ICMS"),
                                      QStringLiteral("A NF-e deve ter pelo menos um item de produto sujeito ao ICMS."));
            return false;
        }
        // Asked for printed documents of any kind, not just for an NF-e.
        if (imprime && m_.Selecao().FPedidoTemIPI(l.Codempresa, l.Codpedido, cliente, l.Tipopedido)) {
            m_.Selecao().recusaPedido(
                Linha, QStringLiteral("ALÍQUOTA DE IPI"),
                QStringLiteral("Não é permitido emitir nota fiscal de pedido com alíquota de IPI.\rUtilize a "
                               "rotina digitação/emissão de nota fiscal."));
            return false;
        }
    }
    // Back to the checks shared by all types; this one concerns only coupons and lets the others
    // through.
    if (!FValidaCFOPCupom(Linha))
        return false;
    // Comes last because it depends only on the type and the chosen operation and needs nothing
    // from the items.
    if (FPedidoSTManual(l.Tipopedido)) {
        m_.Selecao().recusaPedido(
            Linha, QStringLiteral("ST MANUAL"),
            QStringLiteral("Não é permitido emitir nota fiscal de pedido com ST informado manualmente.\r"
                           "Utilize a rotina digitação/emissão de nota fiscal."));
        return false;
    }
    return true;
}
