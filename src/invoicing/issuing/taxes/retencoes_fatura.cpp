// The taxes the customer withholds on services: the figures beside the
// invoice total, the manual retentions of a goods invoice, the ISS base
// deductions and the checks of the INSS and ISS rates.

#include "core/db/sql_connection.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <QHash>
#include <typeinfo>

using namespace Qt::StringLiterals;

namespace {

const QString kQuebraRet = u"\r\n"_s;

// Used for the ISS and IRRF amounts, while PIS, COFINS and CSLL go through FArredonda. Keep each
// tax on its own rounding function, or totals may shift by a cent.
double RF(double Valor) { return FArredondaFormato(2, Valor); }

// Whether each product of a walk is a service, read once per product.
class TServicos {
public:
    explicit TServicos(TSQLConnection* Conexao) : dao_(Conexao) {}
    bool Servico(const QString& CodProd)
    {
        auto it = cache_.find(CodProd);
        if (it == cache_.end()) {
            const auto p = dao_.RetornaProduto(CodProd);
            // A product that is not found counts as goods, and that answer is cached too.
            it = cache_.insert(CodProd, p && p->GetTipoprod().trimmed() == u"S"_s);
        }
        return *it;
    }

private:
    TProdutoDaoImpl dao_;
    // Lives only as long as the walk that created it, so a changed product type is seen by the
    // next call.
    QHash<QString, bool> cache_;
};

// Reads the branch again on each call and may return null, which each caller has to test.
std::unique_ptr<TFiliais> filialLogada(TSQLConnection* Conexao)
{
    return TFiliaisDao(Conexao).Busca(TMotorFatura::Filial());
}

}  // namespace

// --- the retentions beside the total -------------------------------------

int TImpostosFatura::FTipoItensPedido()
{
    TServicos servicos(m_.Conexao());
    // A bit mask: 1 for goods, 2 for services, 3 for an order with both, 0 for an order without
    // items. The callers compare against these exact values.
    int tipo = 0;
    for (const TPedidoi& i : m_.Entrada().PedidoI()) {
        if (servicos.Servico(i.GetCodprod()))
            tipo |= 2;
        else
            tipo |= 1;
        // Both bits are set, so no further item can change the answer.
        if (tipo == 3)
            break;
    }
    return tipo;
}

// Looks at the items of the document being issued, not at the entry form's order items as
// FTipoItensPedido does. Items with no product attached are passed over.
bool TImpostosFatura::FPossuiItemServico() const
{
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->vItens)
        return false;
    for (const auto& item : doc->vItens->Itens())
        if (item->GetProduto() && item->GetProduto()->GetTipoprod().trimmed() == u"S"_s)
            return true;
    return false;
}

// The operation type must be 1, 3 or 4, and the customer must be flagged for PIS/COFINS retention
// and not opt for the Simples. After that a service always qualifies, while goods depend on the
// customer's segment.
bool TImpostosFatura::FRetemPisCofins(bool Servico)
{
    const QString letra = m_.Entrada().TpOperacao().trimmed();
    if (letra != u"1"_s && letra != u"3"_s && letra != u"4"_s)
        return false;
    const TCliente* c = m_.Entrada().Cliente();
    if (!c || c->GetRetempisconfis() != u"S"_s || c->GetOptantesimples() == u"S"_s)
        return false;
    // The segment is looked up only for goods, since a service short-circuits the test.
    return Servico || consultasTributarias::FSegmentoRetemPisCofins(c->GetCodsegmento(), m_.Conexao());
}

// Fills retencoesServico_, which PAtualizaRetencoes later reads for invoices that are not NFS-e,
// so this has to run before that total is shown.
void TImpostosFatura::PCalculaRetencoesServico(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    // Cleared before the tests below, so an early return leaves zeros rather than the figures of
    // the previous order.
    retencoesServico_ = {};
    if (!FPossuiItemServico() || !emitirNF() || FTipoItensPedido() == 3 || m_.FUsaNFSe())
        return;
    TRetencoesServico& r = retencoesServico_;
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    const TCliente* cliente = m_.Entrada().Cliente();
    const TCdoperc* op = m_.CdOperc();
    const auto filial = filialLogada(m_.Conexao());
    const bool filialRetemISS = filial && filial->GetGeraRetencaoISS() == 1;
    const bool clienteRetemISS = cliente && cliente->GetRetemiss() == u"S"_s;
    // IRRF applies only to a legal entity (J) outside the Simples; without a customer there is
    // none.
    const bool calculaIRRF =
        cliente && cliente->GetOptantesimples() != u"S"_s && cliente->GetPessoa_fj() == u"J"_s;
    // With no operation loaded, PIS/COFINS counts as generated and only the customer's conditions
    // decide.
    const bool retemPisCofins = (!op || op->GetNaogerapiscofins() != 1) && FRetemPisCofins(true);

    // The items come from the database, not from the entry form, so only stored changes count. A
    // null CANCELADO is taken as not cancelled.
    const QList<TPedidoi> itens = TPedidoiDaoImpl(m_.Conexao())
                                      .RetornaLinhas(TCondicaoSQL(u"CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = "
                                                                  ":PTIPOPEDIDO AND CODPEDIDO = :PCODPEDIDO AND "
                                                                  "COALESCE(CANCELADO, 'N') = 'N'"_s,
                                                                  {{u"PCODEMPRESA"_s, CodEmpresa},
                                                                   {u"PTIPOPEDIDO"_s, TipoPedido},
                                                                   {u"PCODPEDIDO"_s, CodPedido}}),
                                                     u"SEQUENCIA"_s);
    TServicos servicos(m_.Conexao());
    double totalServicos = 0;
    bool outrosItens = false;
    for (const TPedidoi& i : itens) {
        // Goods, and services with no ISS rate, stay out of every sum here. One such item is also
        // enough to clear the IRRF after the loop.
        if (!servicos.Servico(i.GetCodprod()) || i.GetAliqiss() <= 0) {
            outrosItens = true;
            continue;
        }
        const double total = i.GetTotalrateado();
        if (retemPisCofins && paratlm) {
            r.AliquotaPis = paratlm->GetPercpis();
            // Each tax is rounded per item and then added up. At 0.65%, two items of 102.00 give
            // 0.66 + 0.66 = 1.32, whereas the rate on 204.00 would give 1.33.
            const double pis = FArredonda(2, paratlm->GetPercpis() * total / 100);
            r.AliquotaCofins = paratlm->GetPerccofins();
            const double cofins = FArredonda(2, paratlm->GetPerccofins() * total / 100);
            r.TotalPis += pis;
            r.TotalCofins += cofins;
            r.AliquotaCSLL = paratlm->GetPerccsll();
            r.BaseCSLL += total;
            const double csll = FArredonda(2, total * paratlm->GetPerccsll() / 100);
            r.TotalCSLL += csll;
            r.BasePisCofins += total;
            r.PisCofinsCsllRetidos += pis + cofins + csll;
        }
        totalServicos += RF(total);
        // The ISS is withheld only when both the branch and the customer are set to do so.
        if (filialRetemISS && clienteRetemISS) {
            r.BaseISS += RF(total);
            r.ValorISS += RF(total * i.GetAliqiss() / 100);
            // As the rate prints on the invoice: decimal comma.
            const QString aliquota = QString::number(i.GetAliqiss(), 'g', 15).replace(u'.', u',');
            // Each rate added carries its own slash, so 5 followed by 2 builds "5/2/".
            if (!r.AliquotasISS.contains(aliquota))
                r.AliquotasISS += aliquota + u'/';
        }
        if (calculaIRRF && paratlm) {
            r.AliquotaIRRF = paratlm->GetAliqirrf();
            // Assigned, not added, because it is worked out on the running total of services. With
            // a 1.5% rate and a minimum of 10.00, a first item of 500.00 gives 7.50 and is zeroed;
            // a second one brings the total to 1000.00 and the IRRF to 15.00, which stays.
            r.ValorIRRF = RF(totalServicos * r.AliquotaIRRF / 100);
            if (paratlm->GetVlrminimoirrf() > r.ValorIRRF)
                r.ValorIRRF = 0;
        }
    }
    // An order mixing in other items carries no IRRF, but the ISS and PIS/COFINS/CSLL sums of its
    // services are kept.
    if (outrosItens)
        r.AliquotaIRRF = r.ValorIRRF = 0;
    // The minimum is tested against the three taxes together, and an amount equal to it is kept.
    // Only the combined figure is zeroed; the totals and bases per tax remain.
    if (paratlm && paratlm->GetVlrminpiscofins() > r.PisCofinsCsllRetidos)
        r.PisCofinsCsllRetidos = 0;
    // Keeps the first seven characters: 2.5 and 3.5 build "2,5/3,5/", which is stored as
    // "2,5/3,5".
    r.AliquotasISS = r.AliquotasISS.left(7);
}

// Repeats the calculation for the order number currently on the form.
void TImpostosFatura::PRecalculaRetencoesServico()
{
    PCalculaRetencoesServico(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota,
                             m_.Visao().Texto(u"NumOrdem"_s));
}

void TImpostosFatura::PAtualizaRetencoes(bool Mostrar)
{
    IVisaoFatura& v = m_.Visao();
    // The field is zeroed and the button disabled first, so each early return below leaves a
    // consistent screen.
    definirValor(u"Retencoes"_s, 0);
    v.Habilitar(u"btnRetencoes"_s, false);
    const int tipoItens = FTipoItensPedido();
    TVendaNF* doc = m_.Documento();
    // Outside operation type 1, an order that is not purely services shows the retentions held by
    // the document, whatever Mostrar says.
    if (m_.Entrada().TpOperacao().trimmed() != u"1"_s && tipoItens != 2) {
        if (doc && doc->RetencoesImpostosProdutos)
            definirValor(u"Retencoes"_s, doc->RetencoesImpostosProdutos->GetTotalRetencoes());
        return;
    }
    v.Habilitar(u"lbRetencoes"_s, Mostrar);
    if (!Mostrar)
        return;
    const auto filial = filialLogada(m_.Conexao());
    // Mixed orders show retentions only for a branch in DF; a branch that is not found counts as
    // being elsewhere.
    if ((!filial || filial->GetEstado() != u"DF"_s) && tipoItens == 3)
        return;
    // For an NFS-e the figure comes from the document, since PCalculaRetencoesServico leaves its
    // own result empty in that case.
    if (m_.FUsaNFSe()) {
        const double total = doc ? doc->GetTotalRetencoesServico() : 0;
        definirValor(u"Retencoes"_s, total);
        v.Habilitar(u"btnRetencoes"_s, total > 0);
        return;
    }
    const TCliente* cliente = m_.Entrada().Cliente();
    double total = retencoesServico_.ValorIRRF;
    if (filial && filial->GetGeraRetencaoISS() == 1 && cliente && cliente->GetRetemiss() == u"S"_s)
        total += retencoesServico_.ValorISS;
    if (cliente && cliente->GetRetempisconfis() == u"S"_s)
        total += retencoesServico_.PisCofinsCsllRetidos;
    definirValor(u"Retencoes"_s, total);
}

double TImpostosFatura::FIRRFComoDesconto() const
{
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->RetencoesImpostosProdutos)
        return 0;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    if (!paranf || paranf->GetExibeIRRFComoDescontoDANFE() != 1)
        return 0;
    const double irrf = doc->RetencoesImpostosProdutos->GetVlrIrrf();
    return irrf > 0 ? irrf : 0;
}

// Starts from the amount on the screen, so the Retencoes field must be up to date. IRRF shown as a
// discount is taken out here: 150.00 withheld, 50.00 of it such IRRF, gives 100.00.
double TImpostosFatura::FRetencoesDeduzidasPagamento() const
{
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->RetencoesImpostosProdutos)
        return 0;
    return m_.Numero(u"Retencoes"_s) - FIRRFComoDesconto();
}

// --- retentions and service invoices --------------------------------------

void TImpostosFatura::edINSSExit()
{
    // The rate is checked only when the field is left with Enter, and the result is ignored: the
    // totals and texts below are refreshed either way.
    if (ultimaTeclaEnter())
        FValidaPercentualINSS();
    // The functions in vizinhos_ are optional, so each one is tested before it is called.
    if (vizinhos_.FValidaFreteDesconto)
        vizinhos_.FValidaFreteDesconto(u"edINSS"_s);
    m_.Textos().PMontaDadosAdicionais(true);
    if (vizinhos_.FAtualizaTotaisNota)
        vizinhos_.FAtualizaTotaisNota();
}

bool TImpostosFatura::FValidaPercentualINSS()
{
    IVisaoFatura& v = m_.Visao();
    const QString edit = u"edINSS"_s;
    if (v.Texto(edit).trimmed().isEmpty())
        v.DefinirTexto(edit, u"0,00"_s);
    // The sign is read from the text, and a negative entry is reset to 0 before focus returns to
    // the field.
    if (v.Texto(edit).trimmed().startsWith(u'-')) {
        TMessageUtil::MostrarAlerta(u"O percentual não pode ser negativo."_s);
        definirValor(edit, 0);
        v.Focar(edit);
        return false;
    }
    // The upper limit applies only when retained INSS is asked for. Exactly 100 passes, and a
    // larger value stays in the field to be corrected.
    if (m_.FSolicitaInssRetido() && m_.Numero(edit) > 100) {
        TMessageUtil::MostrarAlerta(u"O percentual de INSS não pode ser maior que 100%."_s);
        v.Focar(edit);
        return false;
    }
    return true;
}

void TImpostosFatura::btnRetencoesClick()
{
    TVendaNF* doc = m_.Documento();
    TMessageUtil::MostrarInformacao(u"Detalhes das retenções."_s + kQuebraRet + kQuebraRet
                                    + (doc ? doc->TextoRetencoes : QString()));
}

void TImpostosFatura::btnInfRetImpostosClick()
{
    if (m_.FUsaNFSe() && FTipoItensPedido() == 2) {
        TMessageUtil::MostrarAlerta(
            u"Para a emissão de NFS-e, as retenções de impostos são realizadas automaticamente com base nos dados "
            "de configuração do sistema e não podem ser inseridas manualmente, uma vez que devem incidir sobre "
            "o(s) valor(es) do(s) serviço(s).\r\rPara conferir os valores gerados, use o botão \"Detalhes das "
            "retenções\", localizado ao lado do campo \"Retenções\"."_s);
        return;
    }
    try {
        IVisaoFatura& v = m_.Visao();
        TVendaNF* doc = m_.Documento();
        // Taken before the dialog opens, to tell afterwards whether the total has changed.
        const double anterior = m_.Numero(u"Retencoes"_s);
        std::optional<TRetencoesimpostosprodutos> atual;
        // The dialog receives a copy; the document's own object is replaced only once the dialog
        // has returned.
        if (doc && doc->RetencoesImpostosProdutos)
            atual = *doc->RetencoesImpostosProdutos;
        const TCliente* cliente = m_.Entrada().Cliente();
        const double aliquotaIRRF = TImpostoBO::getInstancia(m_.Conexao(), TMotorFatura::Filial())
                                        ->RetornaAliquotaIRRFCidade(cliente ? cliente->GetCodcidade() : QString(),
                                                                    true);
        const auto informadas = TMotorFatura::Dialogos().InformarRetencoesImpostos(
            atual, doc, cliente, m_.Numero(u"ValorNotaFiscal"_s), m_.Numero(u"edINSS"_s), aliquotaIRRF);
        // An empty result removes the retentions the document had, and the field below then goes
        // to 0.
        if (doc)
            doc->RetencoesImpostosProdutos =
                informadas ? std::make_shared<TRetencoesimpostosprodutos>(*informadas) : nullptr;

        double retencoes = 0;
        if (informadas) {
            retencoes = informadas->GetTotalRetencoes();
            const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
            if (paranf && paranf->GetExibeIRRFComoDescontoDANFE() == 1)
                definirValor(u"edtRetIRRF"_s, informadas->GetVlrIrrf());
        }
        definirValor(u"Retencoes"_s, retencoes);

        // Payment forms already entered were split over the old net value, so they are cleared
        // when a positive retention total differs from the previous one. The 0.001 margin keeps
        // floating-point noise from counting as a change.
        if (retencoes > 0 && m_.Numero(u"TotalFormasPagamento"_s) > 0 && qAbs(retencoes - anterior) > 0.001) {
            TMessageUtil::MostrarInformacao(u"Houve alteração do valor líquido para a nota.\r"
                                            "As formas de pagamento deverão ser informadas novamente."_s);
            m_.Financeiro().PLimpaFormasPagamento();
            const TCdoperc* op = m_.CdOperc();
            // Payment forms can be entered only when no payment term is chosen and the operation
            // uses them; otherwise the term information is shown instead.
            const bool habilita = m_.Entrada().Campos().CodPrazo.trimmed().isEmpty() && op
                                  && op->GetUsaformadepagamento() == u"S"_s;
            v.Habilitar(u"btnFormaPagamento"_s, habilita);
            v.Mostrar(u"sbInformacaoPrazo"_s, !habilita);
            if (vizinhos_.PMostraResumoFormasPagamento)
                vizinhos_.PMostraResumoFormasPagamento();
        }
        if (vizinhos_.FAtualizaTotaisNota)
            vizinhos_.FAtualizaTotaisNota();
        m_.Textos().PMontaDadosAdicionais(true);
    } catch (const std::exception& e) {
        // The error is raised again with its class name on a second line: ClassName for the
        // application's own exceptions, the runtime type name for others.
        const auto* movanta = dynamic_cast<const EMovanta*>(&e);
        throw Exception(MensagemDe(e) + kQuebraRet
                        + QString::fromLatin1(movanta ? movanta->ClassName() : typeid(e).name()));
    }
}

// The order matters: the note type is set before the dialog opens, the taxes are recalculated
// after it, and only then are the service total, the invoice value and the retentions read from
// the document.
void TImpostosFatura::PInformaDeducoesISS()
{
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return;
    TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr)->DefineTipoNota(*doc, false);
    TMotorFatura::Dialogos().InformarDeducoesISS({doc});
    TImpostoBO* impostos = TImpostoBO::getInstancia(m_.Conexao(), TMotorFatura::Filial());
    impostos->CalcularImpostos(*doc, false);
    doc->TotalNFSe = impostos->RetornaTotalNFServico(*doc);
    definirValor(u"ValorNotaFiscal"_s, doc->GetTotalNota());
    if (vizinhos_.PMostraResumoFormasPagamento)
        vizinhos_.PMostraResumoFormasPagamento();
    PAtualizaRetencoes(emitirNF() && doc->GetTotalRetencoesServico() > 0);
}

void TImpostosFatura::CbSerieNFseChange() { m_.Numeracao().DefinirSerieAtual(m_.Visao().Texto(u"CbSerieNFse"_s)); }

bool TImpostosFatura::edtNumeroArtKeyPress(QChar Tecla)
{
    // Besides digits, backspace (8) and Enter (13) are let through so the field can still be
    // edited and confirmed.
    return (Tecla >= u'0' && Tecla <= u'9') || Tecla == QChar(8) || Tecla == QChar(13);
}

// Returns true when issuing may go on, either because no question is needed or because the user
// confirmed.
bool TImpostosFatura::FConfirmaAliquotaISSZerada()
{
    if (!emitirNF())
        return true;
    const TCliente* cliente = m_.Entrada().Cliente();
    const QString retemIss = cliente ? cliente->GetRetemiss().trimmed() : QString();
    TVendaNF* doc = m_.Documento();
    if (doc && doc->TipoNota == 1) {
        const auto filial = filialLogada(m_.Conexao());
        // The comparison with N is exact, so a missing customer or an empty flag does not qualify
        // for this exemption.
        if (filial && !filial->GetCodcidade().trimmed().isEmpty() && filial->GetRegimetributario() != u"S"_s
            && retemIss == u"N"_s) {
            const auto cidade = TCidadesDao(m_.Conexao()).Busca(filial->GetCodcidade());
            if (cidade && cidade->GetCodmunicipio().trimmed() == u"5300108"_s)
                return true;
        }
    }
    if (m_.FUsaNFSe())
        if (const auto paranfse = TParametrosBO::getInstancia()->RetornaParanfse()) {
            const int aliquota = paranfse->GetALIQISSPREFEITURA();
            // Setting 1 skips the question for every customer, setting 2 only for one marked as
            // not withholding ISS.
            if (aliquota == 1 || (aliquota == 2 && retemIss == u"N"_s))
                return true;
        }
    TServicos servicos(m_.Conexao());
    QString lista;
    for (const TPedidoi& i : m_.Entrada().PedidoI())
        if (servicos.Servico(i.GetCodprod()) && i.GetAliqiss() <= 0)
            lista += i.GetCodprod() + u',';
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    // The question is also skipped for orders imported with type 56, even if some services have a
    // zero rate.
    if (lista.isEmpty() || (pedido && pedido->GetTipopedidoimportado() == u"56"_s))
        return true;
    // Drops the trailing comma; the list is known not to be empty at this point.
    lista.chop(1);
    return TMessageUtil::Confirmar(u"Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja continuar?.\r Abaixo "
                                   "o(s) código(s) do(s) serviço(s):\n\r"_s
                                   + lista + u"."_s);
}
