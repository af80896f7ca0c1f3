// The ICMS ST of the invoice items on the older path and its lines in the
// additional data.

#include "core/db/sql_connection.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/difal/st_por_uf.h"
#include "model/impostos/difal/st_por_uf_dao.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf_dao.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"

using namespace Qt::StringLiterals;

namespace {

// Per-installation options (PARADIV keys, off without a row): the ST of a
// state's register instead of the product's, and the ST value on the item's
// own ICMS rate.
const QString kUsaSTDoCadastroDeEstados = u"USASTDOCADASTRODEESTADOS"_s;
const QString kCalculaSTPelaAliquotaICMS = u"CALCULASTPELAALIQUOTAICMS"_s;

const QString kQuebraST = u"\r\n"_s;

double R2(double Valor) { return FArredonda(2, Valor); }

// A missing row and a value other than 1 both count as off, so a stored 0 or 2 changes nothing in
// the calculation.
bool opcaoLigada(const QString& Chave)
{
    const auto linha = TParametrosBO::getInstancia()->RetornaParaDiv(Chave);
    return linha && linha->GetCampoInteger() == 1;
}

// The settings of one of the product's ST regions.
struct TRegiaoST {
    // Tem is "S" when the region has ST. PercBase and Aliquota are percentages: a PercBase of 140
    // makes the ST base 140% of the item's value.
    QString Tem;
    double PercBase, Aliquota, MVA;
};

// Regions 1 to 4 have their own product fields. Region 0 and any other number fall to the
// unnumbered fields, so PCalculaSTItem has to keep -1 (no region found) away from here, and does.
TRegiaoST regiaoDoProduto(const TProduto& p, int Regiao)
{
    switch (Regiao) {
    case 1:
        return {p.GetSubstribsaidar1(), p.GetPercbasesubstribsaidar1(), p.GetPercicmssubstribsaidar1(),
                p.GetPercivasubstribsaida1()};
    case 2:
        return {p.GetSubstribsaidar2(), p.GetPercbasesubstribsaidar2(), p.GetPercicmssubstribsaidar2(),
                p.GetPercivasubstribsaida2()};
    case 3:
        return {p.GetSubstribsaidar3(), p.GetPercbasesubstribsaidar3(), p.GetPercicmssubstribsaidar3(),
                p.GetPercivasubstribsaida3()};
    case 4:
        return {p.GetSubstribsaidar4(), p.GetPercbasesubstribsaidar4(), p.GetPercicmssubstribsaidar4(),
                p.GetPercivasubstribsaida4()};
    default:
        return {p.GetSubstribsaida(), p.GetPercbasesubstribsaida(), p.GetPercicmssubstribsaida(),
                p.GetPercivasubstribsaida()};
    }
}

// Called inside the catch blocks of the state lookups, it replaces the error with one that names
// the state and keeps the cause. It never returns, so a lookup either ends normally or throws.
[[noreturn]] void falhaSTEstado(const QString& UF, const std::exception& e)
{
    throw Exception(u"Erro ao obter dados de Substituição Tributária do Estado "_s + UF + kQuebraST + u"Movito: "_s
                    + MensagemDe(e));
}

}  // namespace

// Returns the index, 0 to 3, of the parameter list that holds the client's state, or -1 when the
// client, the state, the parameters or a match is missing. With ICMS by region switched off the
// answer is 0, the same as a match in the first list.
int TImpostosFatura::FAchaRegiaoIcms() const
{
    auto* bo = TParametrosBO::getInstancia();
    const auto paracad = bo->RetornaParacad();
    if (paracad && paracad->GetIcmsporregiao() == u"N"_s)
        return 0;
    const TCliente* cliente = m_.Entrada().Cliente();
    if (!cliente)
        return -1;
    // Estadoent comes first and Estado only fills in when it is blank. PCalculaSTItem looks up its
    // rates by Estado alone, so one client can have two different states in play.
    QString uf = cliente->GetEstadoent().trimmed();
    if (uf.isEmpty())
        uf = cliente->GetEstado().trimmed();
    const auto parafat = bo->RetornaParafat();
    // An empty state has to stop here: every string contains the empty string, so the search below
    // would answer region 0.
    if (uf.isEmpty() || !parafat)
        return -1;
    const QString listas[] = {parafat->GetRegiao00(), parafat->GetRegiao01(), parafat->GetRegiao02(),
                              parafat->GetRegiao03()};
    // The first list that contains the state wins, whatever the letter case. With SP in both the
    // second and the third list the result is 1.
    for (int i = 0; i < 4; ++i)
        if (listas[i].contains(uf, Qt::CaseInsensitive))
            return i;
    return -1;
}

// Reads the reduction from the product's detail row. A product without that row, or a region
// outside 0 to 4, gives 0, while a database error is thrown on with its cause.
double TImpostosFatura::FPercReducaoBaseST(const QString& CodProd, int Regiao)
{
    try {
        const auto d = TProdutodetalheDao(m_.Conexao()).RetornaProdutodetalhe(CodProd);
        if (!d)
            return 0;
        switch (Regiao) {
        case 0: return d->GetPercbaseredst();
        case 1: return d->GetPercbaseredst1();
        case 2: return d->GetPercbaseredst2();
        case 3: return d->GetPercbaseredst3();
        case 4: return d->GetPercbaseredst4();
        default: return 0;
        }
    } catch (const std::exception& e) {
        throw Exception(u"Ocorreu um erro ao buscar percentual de redução da base ST. "_s + MensagemDe(e));
    }
}

void TImpostosFatura::PBuscaSTSaidaPorUF(const QString& UF, const QString& CodProd, double& MVA, double& PercBase,
                                         double& Aliquota)
{
    // Cleared first so that nothing of an earlier call survives. The DAO takes base, MVA and rate,
    // while this method takes MVA, base and rate; all are doubles, so a swap would compile without
    // complaint.
    MVA = PercBase = Aliquota = 0;
    try {
        TSTPorUFDao(m_.Conexao()).LeSTSaida(UF, CodProd, PercBase, MVA, Aliquota);
    } catch (const std::exception& e) {
        falhaSTEstado(UF, e);
    }
}

void TImpostosFatura::PBuscaSTEstado(const QString& UF, double& Aliquota, double& Reducao, double& MVA,
                                     double& PercBase)
{
    // Reducao has no source in the state register and stays 0. A state that is not found leaves
    // all four at 0, which means no percentage-based ST for the item.
    Aliquota = Reducao = MVA = PercBase = 0;
    try {
        if (const auto estado = TEstadosDao(m_.Conexao()).Busca(UF)) {
            Aliquota = estado->AliqIcmsST;
            PercBase = estado->BaseIcmsST;
            MVA = estado->Mva;
        }
    } catch (const std::exception& e) {
        falhaSTEstado(UF, e);
    }
}

void TImpostosFatura::PBuscaSTPerfilUF(const QString& UF, int IdTributacao, double& MVA, double& PercBase,
                                       double& Aliquota)
{
    MVA = PercBase = Aliquota = 0;
    try {
        // The order here is rate, base, MVA, different again from LeSTSaida.
        TPerfilimposto_tributacao_ufDAO(m_.Conexao()).LeSTDoEstado(IdTributacao, UF, Aliquota, PercBase, MVA);
    } catch (const std::exception& e) {
        falhaSTEstado(UF, e);
    }
}

// Works in three steps: choose the percentages, derive base and value from them, then let a
// maximum sale price replace both. The figures are also added to the running totals, so the caller
// must zero those before the first item.
void TImpostosFatura::PCalculaSTItem(const TPedidoi& Item, TResultadoST& Resultado)
{
    // Cleared before the early returns, so a skipped item does not hand back the figures of the
    // previous one.
    Resultado = {};
    const TCdoperc* op = m_.CdOperc();
    if (op && op->GetSubstribmanual() == u"S"_s)
        return;
    const TCliente* cliente = m_.Entrada().Cliente();
    if (!cliente || cliente->GetTipocliente() == u"0"_s)
        return;

    auto* bo = TParametrosBO::getInstancia();
    const auto paranf = bo->RetornaParanf();
    const QString codProd = Item.GetCodprod();
    const int regiao = FAchaRegiaoIcms();
    const auto produto = TProdutoDaoImpl(m_.Conexao()).RetornaProduto(codProd);
    const auto detalhe = TProdutodetalheDao(m_.Conexao()).RetornaProdutodetalhe(codProd);

    double aliquota = 0, percBase = 0, mva = 0, reducao = 0;
    if (produto) {
        const QString uf = cliente->GetEstado().trimmed();
        const bool temST = produto->GetSubstribsaida() == u"S"_s;
        // A region whose flag is not "S" changes nothing: the zeros above stay and no base is
        // derived from percentages.
        auto tomaRegiao = [&](int r) {
            const TRegiaoST s = regiaoDoProduto(*produto, r);
            if (s.Tem != u"S"_s)
                return;
            percBase = s.PercBase;
            aliquota = s.Aliquota;
            mva = s.MVA;
            reducao = FPercReducaoBaseST(codProd, r);
        };
        // One source is used per item: the state register if the option is on, else the tax
        // profile when its id is 1 or more, else the rates by state and product, the person type
        // or the client's region, in that order.
        if (opcaoLigada(kUsaSTDoCadastroDeEstados)) {
            if (temST)
                PBuscaSTEstado(uf, aliquota, reducao, mva, percBase);
            reducao = 0;
        } else if (Item.GetId_PerfilImposto_Tributacao() < 1) {
            const auto parafat = bo->RetornaParafat();
            // Clients of type "F" ignore the region found above. They take region 3 when their
            // state equals the whole trimmed Regiao00 text, and region 4 otherwise.
            const QString regiao00 = parafat ? parafat->GetRegiao00().trimmed() : QString();
            if (paranf && paranf->GetUsaSTnaSaidaPorUF() == u"S"_s && temST)
                PBuscaSTSaidaPorUF(uf, codProd, mva, percBase, aliquota);
            else if (cliente->GetPessoa_fj() == u"F"_s)
                tomaRegiao(uf != regiao00 ? 4 : 3);
            else if (regiao == 0) {
                // A product without a segment gives ST to clients of any segment; one with a
                // segment gives it only to clients of that same segment.
                const QString segmento = produto->GetCodsegmentosubtribsaida().trimmed();
                if (segmento.isEmpty() || segmento == cliente->GetCodsegmento().trimmed())
                    tomaRegiao(0);
            } else if (regiao == 1 || regiao == 2)
                tomaRegiao(regiao);
        } else
            PBuscaSTPerfilUF(uf, Item.GetId_PerfilImposto_Tributacao(), mva, percBase, aliquota);
    }

    const double quantidade = Item.GetQuantidade();
    const double preco = Item.GetPrecounit();
    double baseIpi = 0;
    // Ten units at 100.00 with a prorated total of 950.00 give an IPI base of 950.00 when
    // Descabateipi is "S" and 1000.00 otherwise.
    if (Item.GetAliqipi() > 0)
        baseIpi = (paranf && paranf->GetDescabateipi() == u"S"_s) ? Item.GetTotalrateado() : quantidade * preco;

    double baseST = 0, valorST = 0;
    if (percBase > 0) {
        const double ipi = FArredondaFormato(2, Item.GetAliqipi() / 100 * baseIpi);
        const double inicial = (paranf && paranf->GetDescbaseicmsst() == u"N"_s) ? R2(preco * quantidade)
                                                                                 : R2(Item.GetTotalrateado());
        // With a starting value of 1000.00, IPI of 100.00 and a percentage of 140, the base is
        // 1540.00 when IPI belongs to it and 1400.00 when it does not.
        baseST = (op && op->GetIpibasest() == u"S"_s) ? percBase * (inicial + ipi) / 100 : inicial * percBase / 100;
        baseST = R2(baseST);
    }
    if (baseST > 0) {
        if (opcaoLigada(kCalculaSTPelaAliquotaICMS)) {
            // The item's own ICMS base, after both discounts, comes off the ST base before the
            // rate is applied. Ten units at 100.00, no discount, ICMS base 100% and rate 18 give
            // 1000.00; an ST base of 1400.00 then yields 18% of 400.00, or 72.00.
            const double propria =
                Item.GetAliqicm() > 0
                    ? Item.GetBaseicm() / 100
                          * ((1 - Item.GetDescontopercentual() / 100) * ((preco - Item.GetDescontovlr()) * quantidade))
                    : 0;
            valorST = Item.GetAliqicm() * (baseST - propria) / 100;
        } else
            valorST = R2(baseST * aliquota / 100);
    }
    // A maximum sale price overrides the figures above. Ten units at 100.00 with a maximum of
    // 150.00, rate 18 and prorated total 1000.00 give a base of 1500.00 and a value of 270.00 -
    // 180.00 = 90.00. A maximum below the price removes the ST.
    if (detalhe && detalhe->GetPrecomaxvenda() > 0 && produto && produto->GetSubstribsaida() == u"S"_s) {
        const double maximo = detalhe->GetPrecomaxvenda();
        if (maximo >= preco) {
            baseST = R2(quantidade * maximo);
            valorST = R2(baseST * aliquota / 100 - Item.GetTotalrateado() * aliquota / 100);
        } else
            baseST = valorST = 0;
    }

    // The entry document holds the ST per item as well, found by product code and grade; an item
    // it does not have is passed over.
    if (TDigitacaoEmissaoNfBO* doc = m_.Entrada().GetDigitacaoEmissaoNfBO())
        if (auto* itemDoc = doc->LocalizarItem({codProd, Item.GetCodgrade()})) {
            itemDoc->SetVlrIcmsST(valorST);
            itemDoc->SetVlrBaseIcmsST(baseST);
        }

    totalBaseST_ = R2(totalBaseST_ + baseST);
    totalValorST_ = R2(totalValorST_ + valorST);
    somaPercBaseST_ += percBase;
    // The first field and the two totals accumulate up to this item; the others belong to this
    // item alone. After two items at 140 the first field holds 280, a sum and not an average.
    Resultado = {somaPercBaseST_, aliquota, mva, reducao, totalValorST_, totalBaseST_, baseST, valorST};
}

// True means the operation takes its ST from the items as they stand and the matter is settled, so
// PCalculaSTSaida goes no further.
bool TImpostosFatura::FSTManual()
{
    const TCdoperc* op = m_.CdOperc();
    if (!op || op->GetSubstribmanual() != u"S"_s)
        return false;
    IVisaoFatura& v = m_.Visao();
    if (!emitirNF()) {
        // Takes the ST of the previous call out of the total. Zeroing it afterwards keeps a second
        // call from subtracting it again.
        definirValor(u"ValorNotaFiscal"_s, m_.Numero(u"ValorNotaFiscal"_s) - valorSTNota_);
        valorSTNota_ = baseSTNota_ = 0;
        return true;
    }
    const bool informados = m_.Totais().FComplementoImpostosInformados();
    for (const QString& c : {u"IcmsSubsTrib"_s, u"BaseCalcSubsTrib"_s, u"edtPercMVA"_s, u"lblMVA"_s})
        v.Habilitar(c, informados);
    valorSTNota_ = baseSTNota_ = 0;
    for (const TPedidoi& i : m_.Entrada().PedidoI()) {
        valorSTNota_ += i.GetVlricmsst();
        baseSTNota_ += i.GetVlrbaseicmsst();
    }
    // ST meant only for the additional data stays out of the total; PAdicionaMensagemST writes it
    // there.
    if (op->GetStdadosadicnaodestacar() != u"S"_s)
        definirValor(u"ValorNotaFiscal"_s, m_.Numero(u"ValorNotaFiscal"_s) + valorSTNota_);
    return true;
}

void TImpostosFatura::PCalculaSTSaida()
{
    // Both paths add the ST to whatever ValorNotaFiscal holds, so the caller must first write the
    // total without ST. Two runs over the same total would add it twice.
    if (FSTManual())
        return;
    const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
    if (!paracad || paracad->GetSubstribsaida() != u"S"_s || m_.Totais().FComplementoImpostosInformados())
        return;
    // PCalculaSTItem adds to these, so each run has to start at zero.
    totalBaseST_ = totalValorST_ = somaPercBaseST_ = 0;
    TResultadoST r;
    for (const TPedidoi& i : m_.Entrada().PedidoI())
        PCalculaSTItem(i, r);
    valorSTNota_ = totalValorST_;
    baseSTNota_ = totalBaseST_;
    const TCdoperc* op = m_.CdOperc();
    if (emitirNF()) {
        if ((!op || op->GetStdadosadicnaodestacar() != u"S"_s) && !m_.Totais().FDevolucaoImpostosInformados())
            definirValor(u"ValorNotaFiscal"_s, m_.Numero(u"ValorNotaFiscal"_s) + valorSTNota_);
    } else {
        // totalValorST_ keeps the computed amount, which the subtraction below still needs.
        valorSTNota_ = baseSTNota_ = 0;
        // The clerk has just cleared "Emitir NF": the ST leaves the total.
        if (m_.Visao().Focado() == u"CheckImprimir"_s)
            definirValor(u"ValorNotaFiscal"_s, m_.Numero(u"ValorNotaFiscal"_s) - totalValorST_);
    }
}

bool TImpostosFatura::FSTNaoDestacado() const
{
    // Holds only for operation letters A and B, in either case, and needs an operation; without
    // one the answer is false.
    const QString letra = m_.Entrada().TpOperacao().toUpper();
    const TCdoperc* op = m_.CdOperc();
    return (letra == u"A"_s || letra == u"B"_s) && op && op->GetStnfnaodestaca().toUpper() == u"S"_s;
}

void TImpostosFatura::PAdicionaMensagemST()
{
    // The flag is raised only once a positive value turns up, so a call made before the ST is
    // calculated does not use up the single message.
    const TCdoperc* op = m_.CdOperc();
    const bool naoDestacar = op && op->GetStdadosadicnaodestacar() == u"S"_s;
    if ((!FSTNaoDestacado() && !naoDestacar) || mensagemSTExibida_)
        return;
    const bool manual = op && op->GetSubstribmanual() == u"S"_s;
    // A manual operation leaves PCalculaSTSaida before the computed totals are refreshed, so its
    // figures come from the sums made in FSTManual.
    const double valorST = manual ? valorSTNota_ : totalValorST_;
    const double baseST = manual ? baseSTNota_ : totalBaseST_;
    IVisaoFatura& v = m_.Visao();
    QStringList linhas = v.Linhas(u"DadosAdic"_s);
    auto acrescenta = [&](double Valor, const QString& Rotulo) {
        if (Valor <= 0)
            return;
        const QString linha = Rotulo + formatoBR::numero(Valor, 2, false);
        // A line already in the memo is not repeated but still counts as shown.
        if (!linhas.join(u'\n').contains(linha))
            linhas << linha;
        mensagemSTExibida_ = true;
    };
    acrescenta(valorST, u"Valor ICMS ST "_s);
    acrescenta(baseST, u"Base cálculo ST "_s);
    v.DefinirLinhas(u"DadosAdic"_s, linhas);
}

void TImpostosFatura::PZeraSTItensNota(const QString& NumNf, const QString& Serie, const QString& CodEmpresa)
{
    TNfsaidiDao(m_.Conexao()).ZeraSTDaNota(NumNf, Serie, CodEmpresa);
}

// Compares the document's ST base with the sum over its items. It returns false only when they
// differ and at least one item was left out because of its CSOSN; that list is then shown to the
// user. A document without items passes.
bool TImpostosFatura::FVerificaSomaST(TVendaNF* VendaNF)
{
    try {
        if (!VendaNF || !VendaNF->vItens || VendaNF->vItens->Count() == 0)
            return true;
        // The lists are searched as plain text. The mid calls below skip the first character of
        // the code, so "060" is looked up as "60" and "0102" as "102".
        const QString csts = u"10/30/41/60/70/90"_s;
        const QString csosns = u"101/102/103/300/400/500"_s;
        auto consta = [](const QString& Lista, const QString& Codigo) {
            // An empty code would be found in any list, so it is refused first.
            return !Codigo.isEmpty() && Lista.contains(Codigo);
        };
        listaInconsistencias::Limpar();
        bool listou = false;
        double soma = 0;
        for (const auto& item : VendaNF->vItens->Itens()) {
            TICMS* icms = item->GetImpostos() ? item->GetImpostos()->GetICMS() : nullptr;
            if (!icms)
                continue;
            if (!consta(csts, icms->GetCST().mid(1, 2)))
                continue;
            if (consta(csosns, icms->GetCSOSN().mid(1, 3))) {
                const QString curta = u"O CSOSN \""_s + icms->GetCSOSN()
                                      + u"\" não entra no somatório de ST dos itens."_s;
                const auto& produto = item->GetProduto();
                listaInconsistencias::Adicionar(produto ? produto->GetCodprod() : QString(),
                                                produto ? produto->GetDescricao() : QString(), curta,
                                                curta + kQuebraST + u"O sistema faz o cálculo de ST com base no cadastro"_s
                                                    + u" do produto, se for necessário, faça o ajuste no item da nota."_s,
                                                1);
                listou = true;
            } else
                soma += icms->GetBaseICMSST();
        }
        // The tolerance absorbs the noise of adding doubles. A document base of 1400.00 with
        // 400.00 of it on a listed item leaves a sum of 1000.00, so the check fails and the list
        // is displayed.
        if (qAbs(VendaNF->GetTotalBaseICMSST() - soma) > 0.001) {
            if (!listou)
                return true;
            listaInconsistencias::Exibir();
            return false;
        }
        listaInconsistencias::Limpar();
        return true;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao verificar se os itens vão mostrar ST."_s + kQuebraST + MensagemDe(e));
    }
}
