/*
 * Writes the remaining tax groups of an NF-e item: IPI, PIS, COFINS, ISSQN and the destination
 * state's ICMS share. Methods that get an item read it through TItemNFe, whose accessors turn
 * absent or null fields into empty text or zero; the tests that skip a group or pick a default
 * rely on that. PIS and COFINS go through one shared routine that receives plain numbers and
 * returns an amount to its caller. Tags are written in the sequence the NF-e schema expects, so
 * the order of the calls matters.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerador_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/generator/grupo_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/fiscal/consultas_tributarias.h"

#include <libxml/tree.h>

namespace impostosItemNFeDetalhe {

using G = TClassGerarXmlNfe;

using Grupo = TGrupoXmlNFe;

inline Grupo novo(xmlDocPtr D, xmlNodePtr Pai, const char* Nome) { return TGrupoXmlNFe::Novo(D, Pai, Nome); }

bool umDe(const QString& Valor, std::initializer_list<const char*> Valores)
{
    for (const char* v : Valores)
        if (Valor == QLatin1String(v))
            return true;
    return false;
}

// The IPI rate as the layout takes it: two decimals, or a whole number when
// the branch does not print decimals (Decimais false).
QString aliquotaIPI(double Aliquota, bool Decimais)
{
    const double a = FArredondaFormato(2, Aliquota);
    return Decimais ? G::FFormataNumero(a, 2) : G::FFormataNumero(a, 0);
}

// PIS and COFINS share their shapes; only the names differ.
double grupoContribuicao(xmlDocPtr D, xmlNodePtr Imposto, const char* Nome, double Valor, double Aliquota,
                         double Base, const QString& Cst)
{
    const QString nome = QString::fromLatin1(Nome);
    // Cut, not rounded: 1.659 becomes 1.65.
    const double cortado = G::FTruncaDecimais(Valor, 2);
    // A blank CST becomes 99, which ends up in the "Outr" subgroup below.
    const QString cst = Cst.trimmed().isEmpty() ? QStringLiteral("99") : Cst.trimmed();
    xmlNodePtr grupo = G::FCriarElemento(D, nome);
    G::PAdicionarNo(Imposto, grupo);
    const auto sub = [&](const char* Sufixo) {
        return novo(D, grupo, (nome + QString::fromLatin1(Sufixo)).toLatin1().constData());
    };
    // Tag names are built from the tax name, giving pPIS and vPIS or pCOFINS and vCOFINS. The byte
    // arrays must stay alive while the lambda uses their constData pointers.
    const QByteArray p = ("p" + nome).toLatin1(), v = ("v" + nome).toLatin1();
    const auto aliquota = [&](Grupo& g) {
        g("CST", cst);
        g("vBC", Base);
        g(p.constData(), Aliquota, 4);
        g(v.constData(), cortado);
    };
    // CST 03 is charged by quantity, so Base holds a quantity and Aliquota an amount per unit,
    // both with four decimals.
    if (cst == QLatin1String("03")) {
        Grupo g = sub("Qtde");
        g("CST", cst);
        if (Base > 0) {
            g("qBCProd", Base, 4);
            g("vAliqProd", Aliquota, 4);
            g(v.constData(), cortado);
        } else {
            g("qBCProd", QStringLiteral("0.0000"));
            g("vAliqProd", QStringLiteral("0.0000"));
            g(v.constData(), QStringLiteral("0.00"));
        }
        return cortado;
    }
    // Untaxed codes carry nothing but the CST, and the return is zero whatever Valor holds.
    if (umDe(cst, {"04", "05", "06", "07", "08", "09"})) {
        sub("NT")("CST", cst);
        return 0;
    }
    // 01 and 02 go to "Aliq" and any code not handled above to "Outr"; both take the same four
    // tags.
    Grupo g = sub(umDe(cst, {"01", "02"}) ? "Aliq" : "Outr");
    aliquota(g);
    return cortado;
}

}  // namespace impostosItemNFeDetalhe

// A missing column and a null one both read as empty text, so a misspelt name raises no error and
// behaves like a blank field.
QString TItemNFe::texto(const char* Nome) const
{
    const TField* f = q.FindField(QString::fromLatin1(Nome));
    return !f || f->IsNull() ? QString() : f->AsString().trimmed();
}

double TItemNFe::valor(const char* Nome) const
{
    const TField* f = q.FindField(QString::fromLatin1(Nome));
    return !f || f->IsNull() ? 0.0 : f->AsFloat();
}

// Same contract as TItemNFe over a map: an absent key yields an invalid QVariant, which counts as
// null.
QString TLinhaNFe::texto(const char* Nome) const
{
    const QVariant v = m.value(QString::fromLatin1(Nome));
    return v.isNull() ? QString() : db::comoTexto(v).trimmed();
}

double TLinhaNFe::valor(const char* Nome) const
{
    const QVariant v = m.value(QString::fromLatin1(Nome));
    return v.isNull() ? 0.0 : db::comoReal(v);
}

bool TGeradorNFe::FImprimeDecimaisIPI()
{
    return g_.paranfeLogada->GetImpdecimaisipi().trimmed() == QLatin1String("S");
}

// Writes the item's IPI group, or nothing when it has neither a CST nor a rate above 0.001.
// BaseAlternativa stands in for the taxable base when the item has none stored.
void TGeradorNFe::PGerarGrupoIPI(xmlNodePtr Imposto, const TItemNFe& Item, double BaseAlternativa)
{
    using namespace impostosItemNFeDetalhe;
    QString cst = Item.texto("CSTIPI");
    if (cst.isEmpty()) {
        if (!(Item.valor("ALIQIPI") > 0.001))
            return;
        // With a rate but no CST, the code follows the invoice direction: 50 for an outgoing note,
        // 00 otherwise.
        cst = g_.tpNF == QLatin1String("1") ? QStringLiteral("50") : QStringLiteral("00");
    }
    Grupo ipi = novo(g_.documento, Imposto, "IPI");
    const QString enq = Item.texto("CODENQIPI");
    ipi("cEnq", enq.isEmpty() ? QStringLiteral("999") : enq);
    // These codes are not taxed, so IPINT takes the CST alone, with no base, rate or value.
    if (umDe(cst, {"01", "02", "03", "04", "05", "51", "52", "53", "54", "55"})) {
        novo(g_.documento, ipi.no, "IPINT")("CST", cst);
        return;
    }
    Grupo trib = novo(g_.documento, ipi.no, "IPITrib");
    trib("CST", cst);
    const double base = Item.valor("VLRBASEIPI");
    trib("vBC", base > 0 ? base : BaseAlternativa);
    trib("pIPI", aliquotaIPI(Item.valor("ALIQIPI"), FImprimeDecimaisIPI()));
    trib("vIPI", FArredondaFormato(3, Item.valor("VALORIPI")));
}

void TGeradorNFe::PGerarGrupoIPITotais(xmlNodePtr Imposto, double Base, double Valor)
{
    using namespace impostosItemNFeDetalhe;
    if (!(Valor > 0))
        return;
    // Checked before any node is created, so a zero base raises the error without leaving a
    // partial IPI group in the document.
    if (Base == 0)
        throw std::runtime_error("Division by zero");
    Grupo ipi = novo(g_.documento, Imposto, "IPI");
    ipi("cEnq", QStringLiteral("999"));
    Grupo trib = novo(g_.documento, ipi.no, "IPITrib");
    trib("CST", QStringLiteral("50"));
    trib("vBC", Base);
    trib("pIPI", aliquotaIPI(Valor / Base * 100, FImprimeDecimaisIPI()));
    trib("vIPI", FArredondaFormato(3, Valor));
}

double TClassGerarXmlNfe::FGerarGrupoPIS(xmlDocPtr Documento, xmlNodePtr Imposto, double Valor, double Aliquota,
                                         double Base, const QString& Cst)
{
    return impostosItemNFeDetalhe::grupoContribuicao(Documento, Imposto, "PIS", Valor, Aliquota, Base, Cst);
}

double TClassGerarXmlNfe::FGerarGrupoCOFINS(xmlDocPtr Documento, xmlNodePtr Imposto, double Valor, double Aliquota,
                                            double Base, const QString& Cst)
{
    return impostosItemNFeDetalhe::grupoContribuicao(Documento, Imposto, "COFINS", Valor, Aliquota, Base, Cst);
}

// Tipo 1 picks the first indicator and any other number the second; PGerarGrupoISSQN passes 1 for
// indISS and 2 for indIncentivo.
QString TClassGerarXmlNfe::PRetornaIndicadorISS(TSQLConnection* Conexao, const QString& CodEmpresa, int Tipo)
{
    return TFiliaisDao(Conexao).RetornaIndicadoresISS(CodEmpresa).value(Tipo == 1 ? 0 : 1);
}

void TGeradorNFe::PGerarGrupoISSQN(xmlNodePtr Imposto, const TItemNFe& Item, const QString& CidadeServico, double Base,
                                   bool IssRetido)
{
    using namespace impostosItemNFeDetalhe;
    Grupo iss = novo(g_.documento, Imposto, "ISSQN");
    iss("vBC", Base);
    iss("vAliq", Item.valor("ALIQISS"));
    iss("vISSQN", Item.valor("VALORISS"));
    iss("cMunFG", CidadeServico);
    TListaServicosNfe dados;
    // The service list code depends on the product and on g_.codEmpresa, whereas the two
    // indicators at the end are read for the logged branch.
    consultasTributarias::PRetornaDadosISS(g_.conexao, Item.texto("CODPROD"), g_.codEmpresa, {}, dados);
    iss("cListServ", FStrZero(dados.CodigoListaServico, 5));
    // Withholding is all or nothing: the retained amount repeats the full ISS value.
    if (IssRetido)
        iss("vISSRet", Item.valor("VALORISS"));
    const QString logada = g_.filialLogada->GetCodempresa();
    iss("indISS", Nfe::PRetornaIndicadorISS(g_.conexao, logada, 1));
    iss("indIncentivo", Nfe::PRetornaIndicadorISS(g_.conexao, logada, 2));
}

// Writes the ICMS split owed on interstate sales to buyers who are not ICMS contributors. It is
// skipped when indIEDest is 1 or 2, when both states are the same, or when either the interstate
// rate or the sharing percentage is not positive.
void TGeradorNFe::PGerarGrupoICMSUFDest(xmlNodePtr Imposto, const TItemNFe& Item)
{
    using namespace impostosItemNFeDetalhe;
    if (umDe(g_.indIEDest, {"1", "2"}) || g_.ufFilialLogada == g_.campo("ESTADO") || !(Item.valor("ALIQICMSINTER") > 0)
        || !(Item.valor("ALIQICMSOPINTERESTADUAL") > 0))
        return;
    Grupo g = novo(g_.documento, Imposto, "ICMSUFDest");
    g("vBCUFDest", Item.valor("BASEDEST"));
    // FCP is charged on the same base as the destination ICMS, so BASEDEST is written twice.
    g("vBCFCPUFDest", Item.valor("BASEDEST"));
    g("pFCPUFDest", Item.valor("ALIQFCPUFDEST"));
    g("pICMSUFDest", Item.valor("ALIQICMSUFDEST"));
    g("pICMSInter", Item.valor("ALIQICMSINTER"));
    g("pICMSInterPart", Item.valor("ALIQICMSOPINTERESTADUAL"));
    g("vFCPUFDest", Item.valor("VLRFCPUFDEST"));
    g("vICMSUFDest", Item.valor("VLRICMSUFDEST"));
    g("vICMSUFRemet", Item.valor("VLRICMSUFORIG"));
}
