#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/pedidos/itens/veiculos/pedidoi_veiculo_dao.h"
#include "model/produto/cadastro/anp/produtoanp_dao.h"
#include "nfe/generator/consultas_geracao_nfe.h"
#include "nfe/generator/geracao_nfe.h"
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

inline Grupo novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome) { return TGrupoXmlNFe::Novo(D, Pai, Nome); }

QString data(const QDateTime& Data)
{
    return Data.isValid() ? G::FFormataDataXML(Data.date()) : QString();
}

}  // namespace gruposEspecificosDetalhe

void TClassGerarXmlNfe::FCarregaInfoImportacao(TGeracaoNFe& Ger)
{
    TGeracaoNFe::InfoImportacao& info = Ger.dadosImportacao;
    info = {};
    const TCdoperc& op = *Ger.operacao;
    const QString tp = op.GetTpoperacao().trimmed().toUpper();
    if (!(tp == QLatin1String("A") || (tp == QLatin1String("D") && op.GetNotaComplementoImportacao() == 1)))
        return;
    if (!FOperacaoImportacao(Ger.campo("NOP"), Ger.campo("NOP2")) || FDevolucaoVenda(op))
        return;
    const TImportacaoComplnfe c =
        TComplnfeDao(Ger.conexao).RetornaDadosImportacao(Ger.codEmpresa, Ger.numNF, Ger.serie);
    if (!c.Existe)
        return;
    info.existe = true;
    info.numero = c.NroDocImp;
    info.dataRegistro = gruposEspecificosDetalhe::data(c.DtRegDI);
    info.dataDesembaraco = gruposEspecificosDetalhe::data(c.DtDesembaraco);
    info.uf = c.UFLocEmbarque;
    info.local = c.NomeLocEmbarque;
    info.via = c.ViaTransp;
    info.exportador = Ger.campo("CODCLIENTE");
    for (const TImportacaoItemComplnfei& l :
         TComplnfeiDao(Ger.conexao).RetornaImportacaoItens(Ger.codEmpresa, Ger.numNF, Ger.serie)) {
        const QString prod = l.CodProd;
        if (info.produtos.contains(prod))
            continue;
        info.produtos.insert(prod, {l.CodFabric, l.VlrBcII, l.VlrDespAdu, l.VlrII, l.VlrIOF, l.AfrmmItem});
    }
}

void TClassGerarXmlNfe::PGerarGrupoDI(TGeracaoNFe& Ger, xmlNodePtr Prod, bool Complemento, const QString& CodProd)
{
    using namespace gruposEspecificosDetalhe;
    const TGeracaoNFe::InfoImportacao& info = Ger.dadosImportacao;
    const TGeracaoNFe::InfoImportacao::Produto produto = info.produtos.value(CodProd);
    Grupo di = novo(Ger.documento, Prod, "DI");
    di("nDI", info.numero);
    di("dDI", info.dataRegistro);
    di("xLocDesemb", info.local);
    di("UFDesemb", info.uf);
    di("dDesemb", info.dataDesembaraco);
    di("tpViaTransp", info.via);
    if (info.via == QLatin1String("1"))
        di("vAFRMM", produto.afrmm);
    di("tpIntermedio", QStringLiteral("1"));
    di("cExportador", info.exportador);
    Grupo adi = novo(Ger.documento, di.no, "adi");
    adi("nAdicao", Complemento ? QStringLiteral("100") : QStringLiteral("1"));
    adi("nSeqAdic", QStringLiteral("1"));
    adi("cFabricante", Complemento ? QStringLiteral("000000000") : produto.fabricante);
}

void TClassGerarXmlNfe::PGerarGrupoII(TGeracaoNFe& Ger, xmlNodePtr Imposto, const QString& CodProd)
{
    const TGeracaoNFe::InfoImportacao::Produto produto = Ger.dadosImportacao.produtos.value(CodProd);
    gruposEspecificosDetalhe::Grupo ii = gruposEspecificosDetalhe::novo(Ger.documento, Imposto, "II");
    ii("vBC", produto.baseII);
    ii("vDespAdu", produto.despesas);
    ii("vII", produto.ii);
    ii("vIOF", produto.iof);
    Ger.totalII += produto.ii;
}

bool TClassGerarXmlNfe::FUnidadeTributavelAnp(TGeracaoNFe& Ger, const QString& CodigoAnp, QString& Unidade)
{
    if (CodigoAnp.trimmed().isEmpty())
        return false;
    try {
        return TProdutoanpDAO(Ger.conexao).RetornaUnidadeTributavelMonofasico(CodigoAnp.trimmed(), Unidade);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8("Falha ao verificar tipo de operação.") + MensagemDe(e));
    }
}

void TClassGerarXmlNfe::PGerarGrupoComb(TGeracaoNFe& Ger, const TItemNFe& Item, xmlNodePtr Prod)
{
    using namespace gruposEspecificosDetalhe;
    const QString anp = Item.texto("CODPRODANP");
    if (FCfopCombustivel(Item.texto("CFOP")) && anp.isEmpty())
        throw Exception(QStringLiteral("O código de produto ANP não foi encontrado para o produto (") + Item.texto("CODPROD")
                        + QStringLiteral(").\rVerifique no cadastro do produto se esta informado o campo \"Produto ANP\" "
                                         "na aba complementos corretamente."));
    if (anp.isEmpty())
        return;
    Grupo comb = novo(Ger.documento, Prod, "comb");
    comb("cProdANP", anp);
    if (Ger.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")) {
        QString desc = FRemoveAcentos(Item.texto("DESCPRODANP"));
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
    comb("UFCons", Ger.ufDestinatario.isEmpty() ? Ger.campo("ESTADO") : Ger.ufDestinatario);
    const auto paramecf = Ger.parametros->RetornaParamecf();
    const QString cfop = Item.texto("CFOP");
    if (paramecf && paramecf->GetUsaposto().trimmed() == QLatin1String("S")
        && (cfop == QLatin1String("5656") || cfop == QLatin1String("5667")))
        PGerarGrupoEncerrante(Ger, comb.no, Item);
    if (Item.valor("PERCBIO") > 0.001)
        comb("pBio", Item.valor("PERCBIO"), 4);
    if (FAnpMonofasico(Ger, anp)) {
        Grupo origem = novo(Ger.documento, comb.no, "origComb");
        origem("indImport", QStringLiteral("0"));
        origem("cUFOrig", QString::number(FRetornaCodigoUF(Ger.ufFilialLogada)));
        origem("pOrig", 100.0, 4);
    }
}

QString TClassGerarXmlNfe::FGrupoCombustivel(TGeracaoNFe& Ger)
{
    const auto paramecf = Ger.parametros->RetornaParamecf();
    return paramecf ? paramecf->GetGrupocombustivel().trimmed() : QString();
}

void TClassGerarXmlNfe::PGerarGrupoEncerrante(TGeracaoNFe& Ger, xmlNodePtr Comb, const TItemNFe& Item)
{
    using namespace gruposEspecificosDetalhe;
    const QString grupo = FGrupoCombustivel(Ger);
    const bool grupoCombustivel = !grupo.isEmpty() && Item.texto("CODGRUPO") == grupo;
    QString bico, bomba, tanque;
    double inicial = 0, final_ = 0;
    try {
        const QString codBico = Item.texto("CODBICO");
        TEncerranteNFe leitura;
        if (!TConsultasGeracaoNFe(Ger.conexao)
                 .Encerrante(Item.texto("NUMNF"), Item.texto("SERIE"), Item.texto("CODPROD"), Item.texto("CODGRADE"),
                             grupoCombustivel ? &codBico : nullptr, leitura))
            return;
        bico = leitura.Bico;
        bomba = leitura.Bomba;
        tanque = leitura.Tanque;
        inicial = grupoCombustivel ? Item.valor("ENCERRANTEINICIAL") : leitura.Inicial;
        final_ = grupoCombustivel ? Item.valor("ENCERRANTEFINAL") : leitura.Final;
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Erro ao verificar abastecimentos na tabela MVABAST."));
        return;
    }
    Grupo enc = novo(Ger.documento, Comb, "encerrante");
    enc("nBico", bico);
    if (grupoCombustivel)
        enc("nBomba", bomba);
    enc("nTanque", tanque);
    enc("vEncIni", inicial, 3);
    enc("vEncFin", final_, 3);
}

bool TClassGerarXmlNfe::FAnpMonofasico(TGeracaoNFe& Ger, const QString& CodigoAnp)
{
    if (CodigoAnp.trimmed().isEmpty())
        return false;
    try {
        return TProdutoanpDAO(Ger.conexao).GeraOrigemCombustivelMonofasico(CodigoAnp.trimmed());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao verificar Origem Combustivel ANP Monofasico.") + MensagemDe(e));
    }
}

QString TClassGerarXmlNfe::PGerarGrupoVeicProd(TGeracaoNFe& Ger, xmlNodePtr Prod, const TItemNFe& Item)
{
    using namespace gruposEspecificosDetalhe;
    const QString tipo = Ger.campo("TIPOPEDIDO"), pedido = Ger.campo("CODPEDIDO"), produto = Item.texto("CODPROD"),
                  grade = Item.texto("CODGRADE");
    if (Ger.codEmpresa.isEmpty() || tipo.isEmpty() || pedido.isEmpty() || produto.isEmpty() || grade.isEmpty())
        return {};
    try {
        const QVariantMap linha = TPedidoiVeiculoDAO(Ger.conexao)
                                      .RetornaLinhaItem(Ger.codEmpresa, tipo, pedido, produto, grade,
                                                        Item.texto("ID_ITEM"));
        if (linha.isEmpty())
            return {};
        const TLinhaNFe v{linha};
        const auto zero = [&v](const char* Campo) {
            const QString t = v.texto(Campo);
            return t.isEmpty() ? QStringLiteral("0") : t;
        };
        Grupo g = novo(Ger.documento, Prod, "veicProd");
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
        throw Exception(QStringLiteral("Houve um erro ao gerar a tag <veicprod>\r") + MensagemDe(e) + QLatin1Char('\r')
                        + QString::fromLatin1(typeid(e).name()));
    }
}
