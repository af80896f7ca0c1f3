/*
 * Writes the parts of an NF-e that only some items need: import declaration and import tax, fuel
 * data with pump readings, and vehicle data. FCarregaInfoImportacao fills g_.dadosImportacao once
 * for the invoice, and the DI and II groups then look up their product in it, so it has to run
 * first. The fuel group calls the pump and single-phase origin helpers while its own tags are
 * being written, because their position in the XML depends on it. Groups made here are attached to
 * their parent at creation, so the checks that may skip a group come before it.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/produto/cadastro/anp/produtoanp_dao.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/grupo_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/pdv/paramecf.h"
#include "core/funcoes/message_util.h"

#include <libxml/tree.h>

#include <typeinfo>

namespace gruposEspecificosDetalhe {

using G = TClassGerarXmlNfe;

using Grupo = TGrupoXmlNFe;

// The node is already under Pai on return, so its place among the siblings is fixed by when this
// is called, not by when it is filled.
inline Grupo novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome) { return TGrupoXmlNFe::Novo(D, Pai, Nome); }

// An invalid date, such as a null column, gives an empty string and so an empty tag.
QString data(const QDateTime& Data)
{
    return Data.isValid() ? G::FFormataDataXML(Data.date()) : QString();
}

}  // namespace gruposEspecificosDetalhe

// Loads the import data only for operation type A, or type D marked as an import complement, whose
// NOP is an import and which is not a sales return. All other paths leave existe false and the
// product list empty.
void TGeradorNFe::FCarregaInfoImportacao()
{
    TGeracaoNFe::InfoImportacao& info = g_.dadosImportacao;
    // Reset before any check, so data from an earlier invoice cannot remain after an early return.
    info = {};
    const TCdoperc& op = *g_.operacao;
    const QString tp = op.GetTpoperacao().trimmed().toUpper();
    if (!(tp == QLatin1String("A") || (tp == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1)))
        return;
    if (!Nfe::FOperacaoImportacao(g_.campo("NOP"), g_.campo("NOP2")) || Nfe::FDevolucaoVenda(op))
        return;
    const TImportacaoComplnfe c = TComplnfeDao(g_.conexao).RetornaDadosImportacao(g_.codEmpresa, g_.numNF, g_.serie);
    if (!c.Existe)
        return;
    info.existe = true;
    info.numero = c.NroDocImp;
    info.dataRegistro = gruposEspecificosDetalhe::data(c.DtRegDI);
    info.dataDesembaraco = gruposEspecificosDetalhe::data(c.DtDesembaraco);
    info.uf = c.UFLocEmbarque;
    info.local = c.NomeLocEmbarque;
    info.via = c.ViaTransp;
    info.exportador = g_.campo("CODCLIENTE");
    for (const TImportacaoItemComplnfei& l :
         TComplnfeiDao(g_.conexao).RetornaImportacaoItens(g_.codEmpresa, g_.numNF, g_.serie)) {
        const QString prod = l.CodProd;
        // The first row of a product wins. Later rows with the same code are ignored, not added
        // up.
        if (info.produtos.contains(prod))
            continue;
        // The values are matched by position, so this order must follow the field order of
        // Produto.
        info.produtos.insert(prod, {l.CodFabric, l.VlrBcII, l.VlrDespAdu, l.VlrII, l.VlrIOF, l.AfrmmItem});
    }
}

// Combines invoice-level data (number, dates, place, transport) with the product's own entry. A
// product without an entry gets a default Produto, not an error. Complemento replaces the addition
// number with 100 and the manufacturer with nine zeros.
void TGeradorNFe::PGerarGrupoDI(xmlNodePtr Prod, bool Complemento, const QString& CodProd)
{
    using namespace gruposEspecificosDetalhe;
    const TGeracaoNFe::InfoImportacao& info = g_.dadosImportacao;
    const TGeracaoNFe::InfoImportacao::Produto produto = info.produtos.value(CodProd);
    Grupo di = novo(g_.documento, Prod, "DI");
    di("nDI", info.numero);
    di("dDI", info.dataRegistro);
    di("xLocDesemb", info.local);
    di("UFDesemb", info.uf);
    di("dDesemb", info.dataDesembaraco);
    di("tpViaTransp", info.via);
    // The AFRMM value goes out only for transport route 1; for other routes the tag is absent, not
    // zero.
    if (info.via == QLatin1String("1"))
        di("vAFRMM", produto.afrmm);
    di("tpIntermedio", QStringLiteral("1"));
    di("cExportador", info.exportador);
    Grupo adi = novo(g_.documento, di.no, "adi");
    adi("nAdicao", Complemento ? QStringLiteral("100") : QStringLiteral("1"));
    adi("nSeqAdic", QStringLiteral("1"));
    adi("cFabricante", Complemento ? QStringLiteral("000000000") : produto.fabricante);
}

void TGeradorNFe::PGerarGrupoII(xmlNodePtr Imposto, const QString& CodProd)
{
    const TGeracaoNFe::InfoImportacao::Produto produto = g_.dadosImportacao.produtos.value(CodProd);
    gruposEspecificosDetalhe::Grupo ii = gruposEspecificosDetalhe::novo(g_.documento, Imposto, "II");
    ii("vBC", produto.baseII);
    ii("vDespAdu", produto.despesas);
    ii("vII", produto.ii);
    ii("vIOF", produto.iof);
    // Each call adds to the invoice's II total, so a second call for the same item would count its
    // tax twice.
    g_.totalII += produto.ii;
}

// A blank code returns false without a query and leaves Unidade untouched. Query errors are
// rethrown, so false never hides a failure.
bool TGeradorNFe::FUnidadeTributavelAnp(const QString& CodigoAnp, QString& Unidade)
{
    if (CodigoAnp.trimmed().isEmpty())
        return false;
    try {
        return TProdutoanpDAO(g_.conexao).RetornaUnidadeTributavelMonofasico(CodigoAnp.trimmed(), Unidade);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Falha ao verificar tipo de operação.") + MensagemDe(e));
    }
}

// An item with a fuel CFOP must have an ANP code, and the exception stops the invoice if it does
// not. Any other item without a code just gets no group.
void TGeradorNFe::PGerarGrupoComb(const TItemNFe& Item, xmlNodePtr Prod)
{
    using namespace gruposEspecificosDetalhe;
    const QString anp = Item.texto("CODPRODANP");
    if (Nfe::FCfopCombustivel(Item.texto("CFOP")) && anp.isEmpty())
        throw Exception(QStringLiteral("O código de produto ANP não foi encontrado para o produto (") + Item.texto("CODPROD")
                        + QStringLiteral(").\rVerifique no cadastro do produto se esta informado o campo \"Produto ANP\" "
                                         "na aba complementos corretamente."));
    if (anp.isEmpty())
        return;
    Grupo comb = novo(g_.documento, Prod, "comb");
    comb("cProdANP", anp);
    // The description and the four shares exist only for this layout, compared as text. The shares
    // are further limited to a single ANP code.
    if (g_.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")) {
        QString desc = Nfe::FRemoveAcentos(Item.texto("DESCPRODANP"));
        desc.replace(QLatin1Char('\r'), QLatin1Char(' '));
        desc.remove(QLatin1Char('\n'));
        comb("descANP", desc.trimmed());
        if (anp == QLatin1String("210203001")) {
            comb("pGLP", Item.valor("PERCGLPDERIVADO"), 4);
            comb("pGNn", Item.valor("PERCGASNATURAL"), 4);
            comb("pGNi", Item.valor("PERCGASNATURALINTERNACIONAL"), 4);
            comb("vPart", Item.valor("VALORPARTIDAANP"));
        }
    }
    // Uses the state PGerarTagDest stored, and the invoice's ESTADO only when that is empty.
    comb("UFCons", g_.ufDestinatario.isEmpty() ? g_.campo("ESTADO") : g_.ufDestinatario);
    const auto paramecf = g_.parametros->RetornaParamecf();
    const QString cfop = Item.texto("CFOP");
    // Pump readings need both the station parameter and one of two CFOPs. The call stands here
    // because the schema puts encerrante after UFCons and before pBio.
    if (paramecf && paramecf->GetUsaposto().trimmed() == QLatin1String("S")
        && (cfop == QLatin1String("5656") || cfop == QLatin1String("5667")))
        PGerarGrupoEncerrante(comb.no, Item);
    // The threshold treats tiny remainders as zero: 0.001 writes nothing, 12 writes 12.0000.
    if (Item.valor("PERCBIO") > 0.001)
        comb("pBio", Item.valor("PERCBIO"), 4);
    // Declares a single origin, the logged branch's state, with the full 100 percent.
    if (FAnpMonofasico(anp)) {
        Grupo origem = novo(g_.documento, comb.no, "origComb");
        origem("indImport", QStringLiteral("0"));
        origem("cUFOrig", QString::number(Nfe::FRetornaCodigoUF(g_.ufFilialLogada)));
        origem("pOrig", 100.0, 4);
    }
}

// Returns an empty string when the parameter record is missing, which PGerarGrupoEncerrante takes
// as no fuel group being set.
QString TGeradorNFe::FGrupoCombustivel()
{
    const auto paramecf = g_.parametros->RetornaParamecf();
    return paramecf ? paramecf->GetGrupocombustivel().trimmed() : QString();
}

// Nozzle, pump and tank come from the reading found for the item. The start and end values come
// from the item itself when it is in the fuel group, otherwise from that reading.
void TGeradorNFe::PGerarGrupoEncerrante(xmlNodePtr Comb, const TItemNFe& Item)
{
    using namespace gruposEspecificosDetalhe;
    const QString grupo = FGrupoCombustivel();
    // Without the empty test, an item with a blank group would match a blank parameter.
    const bool grupoCombustivel = !grupo.isEmpty() && Item.texto("CODGRUPO") == grupo;
    QString bico, bomba, tanque;
    double inicial = 0, final_ = 0;
    try {
        const QString codBico = Item.texto("CODBICO");
        TEncerranteNFe leitura;
        // The nozzle is passed only for fuel group items; others send a null pointer. No reading
        // found means no group.
        if (!TConsultasGeracaoNFe(g_.conexao)
                 .Encerrante(Item.texto("NUMNF"), Item.texto("SERIE"), Item.texto("CODPROD"), Item.texto("CODGRADE"),
                             grupoCombustivel ? &codBico : nullptr, leitura))
            return;
        bico = leitura.Bico;
        bomba = leitura.Bomba;
        tanque = leitura.Tanque;
        inicial = grupoCombustivel ? Item.valor("ENCERRANTEINICIAL") : leitura.Inicial;
        final_ = grupoCombustivel ? Item.valor("ENCERRANTEFINAL") : leitura.Final;
    } catch (const std::exception&) {
        // Unlike the other lookups here, a failure only shows an alert. The group is left out and
        // the invoice goes on.
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao verificar abastecimentos na tabela MVABAST."));
        return;
    }
    Grupo enc = novo(g_.documento, Comb, "encerrante");
    enc("nBico", bico);
    if (grupoCombustivel)
        enc("nBomba", bomba);
    enc("nTanque", tanque);
    enc("vEncIni", inicial, 3);
    enc("vEncFin", final_, 3);
}

// Decides whether the fuel group gets an origin. A blank code is false without a query, and query
// errors stop the invoice.
bool TGeradorNFe::FAnpMonofasico(const QString& CodigoAnp)
{
    if (CodigoAnp.trimmed().isEmpty())
        return false;
    try {
        return TProdutoanpDAO(g_.conexao).GeraOrigemCombustivelMonofasico(CodigoAnp.trimmed());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao verificar Origem Combustivel ANP Monofasico.") + MensagemDe(e));
    }
}

// Returns the item's additional text, cut to 500 characters, for the caller to use. The result is
// empty when a key is blank or the order item has no vehicle row, and no group is written in
// either case.
QString TGeradorNFe::PGerarGrupoVeicProd(xmlNodePtr Prod, const TItemNFe& Item)
{
    using namespace gruposEspecificosDetalhe;
    const QString tipo = g_.campo("TIPOPEDIDO"), pedido = g_.campo("CODPEDIDO"), produto = Item.texto("CODPROD"),
                  grade = Item.texto("CODGRADE");
    if (g_.codEmpresa.isEmpty() || tipo.isEmpty() || pedido.isEmpty() || produto.isEmpty() || grade.isEmpty())
        return {};
    try {
        const QVariantMap linha
            = TPedidoiVeiculoDAO(g_.conexao)
                  .RetornaLinhaItem(g_.codEmpresa, tipo, pedido, produto, grade, Item.texto("ID_ITEM"));
        if (linha.isEmpty())
            return {};
        const TLinhaNFe v{linha};
        // For fields where a blank must go out as 0; the other text fields are written as they
        // are, even when blank.
        const auto zero = [&v](const char* Campo) {
            const QString t = v.texto(Campo);
            return t.isEmpty() ? QStringLiteral("0") : t;
        };
        Grupo g = novo(g_.documento, Prod, "veicProd");
        g("tpOp", v.texto("TIPOOPERACAO"));
        g("chassi", v.texto("CHASSI"));
        g("cCor", v.texto("CODIGOCOR"));
        g("xCor", v.texto("DESCRICAOCOR"));
        g("pot", zero("POTENCIAMOTOR"));
        g("cilin", zero("CILINDRADAS"));
        g("pesoL", v.valor("PESOLIQUIDO"), 4);
        g("pesoB", v.valor("PESOBRUTO"), 4);
        g("nSerie", v.texto("SERIE"));
        g("tpComb", v.texto("COMBUSTIVEL"));
        g("nMotor", v.texto("NUMEROMOTOR"));
        g("CMT", v.valor("CAPACIDADEMAXTRACAO"), 4);
        g("dist", zero("DISTANCIAENTREEIXOS"));
        g("anoMod", v.texto("ANOMODELOFABRICACAO"));
        g("anoFab", v.texto("ANOFABRICACAO"));
        g("tpPint", v.texto("TIPOPINTURA"));
        g("tpVeic", v.texto("TIPOVEICULO"));
        g("espVeic", v.texto("ESPECIEVEICULO"));
        g("VIN", v.texto("CONDICAOVIN"));
        g("condVeic", v.texto("CONDICAOVEICULO"));
        g("cMod", v.texto("CODIGOMARCAMODELO"));
        g("cCorDENATRAN", v.texto("CODIGOCORDENATRAN"));
        g("lota", zero("LOTACAO"));
        g("tpRest", v.texto("RESTRICAO"));
        return v.texto("INFADPROD").left(500);
    } catch (const std::exception& e) {
        // The exception's type name is added because the message alone may not tell which kind of
        // error occurred; its spelling varies by compiler.
        throw Exception(QStringLiteral("Houve um erro ao gerar a tag <veicprod>\r") + MensagemDe(e) + QLatin1Char('\r')
                        + QString::fromLatin1(typeid(e).name()));
    }
}
