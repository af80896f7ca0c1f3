// The tax tab of the kit detail dialog: one tax row per component, where
// its values come from, which fields the clerk may change, the checks of
// each field and of all components at OK, and the taxes handed to the items.
#include "model/estoque/screens/detalhamento_de_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"
#include "core/texto/preenchimento.h"
#include "model/estoque/detalhamento_kit_bo.h"
#include "model/impostos/codigos/piscofins/valida_pis_cofins.h"
#include "model/impostos/screens/campos_edit.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/comum/falha_produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/fiscal/cst_ipi_dao.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The tax row's fields, by the position the handlers address them with.
const char* const kCamposTributoKit[] = {"Indice",      "AliqIpi",        "ValorIpi",  "CstIpi",   "AliqIss",
                                         "AliqIcmsSt",  "AliqIcms",       "BaseIcms",  "ValorIcmsSt",
                                         "BaseCalculoSt", "Cst",          "Csosn",     "Cfop",     "Cfps",
                                         "CstPis",      "AliqPis",        "CstCofins", "AliqCofins",
                                         "TipoCalculoIPI"};

// Enables or disables a field together with its label, which the field carries in the dynamic
// property "rotulo". Without that property only the field changes.
void habilitarComRotuloKit(QWidget* Campo, bool Habilitar)
{
    Campo->setEnabled(Habilitar);
    if (auto* rotulo = qobject_cast<QWidget*>(Campo->property("rotulo").value<QObject*>()))
        rotulo->setEnabled(Habilitar);
}

// Entry CFOPs want an IPI CST below 50, exit ones 50 or more; only a
// warning.
void avisarCstIpiCfopKit(const QString& Cfop, const QString& CstIpi)
{
    // With either code blank there is nothing to compare; missing codes are the concern of
    // FValidaCfop and FValidaCstIpi.
    if (Cfop.trimmed().isEmpty() || CstIpi.trimmed().isEmpty())
        return;
    const int cst = CstIpi.trimmed().toInt();
    // The first digit tells the direction. CFOP 1102 with CST 53 warns as an entry, 5102 with CST
    // 03 as an exit; other first digits give no warning.
    const QChar d = Cfop.trimmed().at(0);
    if ((d == QLatin1Char('1') || d == QLatin1Char('2') || d == QLatin1Char('3')) && cst >= 50)
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para operações de entrada(CFOP iniciando por 1, 2 ou 3), o CST IPI deve ser menor que 50."));
    else if ((d == QLatin1Char('5') || d == QLatin1Char('6') || d == QLatin1Char('7')) && cst < 50)
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Para operações de saída(CFOP iniciando por 5, 6 ou 7), o CST IPI deve ser maior ou igual a 50."));
}

}  // namespace

// ---- the rows --------------------------------------------------------------

void TFrmDetalhamentoDeKit::preencherTributo(int Indice, TKititem& Componente, TItem* ItemDocumento,
                                             TItem* Provisorio)
{
    // Adds one tax row for one component. The values come from the stored order item if there is
    // one, else from the provisional item, else from the product register. The row is posted even
    // when no source is found, with just its key and a blank CFPS.
    cdsTributos->Append();
    // This is the link between the two datasets: localizarTributo and aplicarImpostos look for the
    // kit row's id in this field, so Indice has to be that id.
    tributos("Indice").SetValue(Indice);
    tributos("Cfps").SetValue(QString());
    TProduto* produto = Componente.GetProduto().get();
    // Shared by the three sources, so that a component with MPdoBem set gets CST 09 and rate 0 for
    // both PIS and COFINS, whatever its source says.
    auto pisCofins = [&](const QString& CstPis, double AliqPis, const QString& CstCofins, double AliqCofins) {
        const bool mpDoBem = Componente.GetMPdoBem() != 0;
        tributos("CstPis").SetValue(mpDoBem ? QStringLiteral("09") : CstPis);
        tributos("AliqPis").SetValue(mpDoBem ? 0.0 : AliqPis);
        tributos("CstCofins").SetValue(mpDoBem ? QStringLiteral("09") : CstCofins);
        tributos("AliqCofins").SetValue(mpDoBem ? 0.0 : AliqCofins);
    };
    if (ItemDocumento) {
        // A stored line: the taxes stored with its order item.
        TItemBO* itemBO = TItemBO::getInstancia(conexao_, filial());
        const std::unique_ptr<TPedidoi> convertido = itemBO->ConvertePedidoi(*ItemDocumento);
        // Either step may come back empty: the conversion, or the search for the stored item. The
        // tax values are then left unset.
        const std::unique_ptr<TPedidoi> p = convertido ? regras().ItemGravado(*convertido) : nullptr;
        if (p) {
            tributos("Cfop").SetValue(p->GetCfop());
            tributos("AliqIpi").SetValue(p->GetAliqipi());
            // Marks the IPI as calculated by rate, so PRecalculaIpi works out the value from the
            // stored rate.
            tributos("TipoCalculoIPI").SetValue(1);
            tributos("CstIpi").SetValue(p->GetCSTIPI());
            tributos("AliqIss").SetValue(p->GetAliqiss());
            tributos("Cst").SetValue(p->GetCodtribut());
            tributos("AliqIcmsSt").SetValue(p->GetAliqicmsst());
            tributos("AliqIcms").SetValue(p->GetAliqicm());
            tributos("BaseIcms").SetValue(p->GetBaseicm());
            tributos("ValorIcmsSt").SetValue(p->GetVlricmsst());
            tributos("BaseCalculoSt").SetValue(p->GetVlrbaseicmsst());
            tributos("Csosn").SetValue(p->GetCodcsosn());
            pisCofins(p->GetCstpis(), p->GetAliqpis(), p->GetCstcofins(), p->GetAliqcofins());
        }
    } else if (produto) {
        // A freshly read detail replaces the product's own; if none is found, the product keeps
        // what it had. The raw pointer below must be taken after this, as the replaced object may
        // be gone.
        if (auto detalhe = regras().DetalheProduto(produto->GetCodprod()))
            produto->SetProdutodetalhe(std::move(detalhe));
        TProdutodetalhe* detalhe = produto->GetProdutodetalhe();
        if (Provisorio) {
            TImposto& imp = *Provisorio->GetImpostos();
            const double aliqIpi = imp.GetIPI()->GetAliquota();
            const double valorIpi = imp.GetIPI()->GetValor();
            tributos("AliqIpi").SetValue(aliqIpi);
            tributos("ValorIpi").SetValue(valorIpi);
            // IPI counts as fixed by value (0) only when there is a value and no rate. Value 3.50
            // with rate 0 gives 0; value 3.50 with rate 5 gives 1. PRecalculaIpi uses this to
            // choose which of the two it derives.
            tributos("TipoCalculoIPI").SetValue(valorIpi > 0 && aliqIpi == 0 ? 0 : 1);
            // Left blank for the clerk to fill in; FValidaCstIpi insists on a code once the IPI
            // rate is above zero.
            tributos("CstIpi").SetValue(QString());
            tributos("AliqIss").SetValue(imp.GetISS()->GetAliquota());
            tributos("AliqIcmsSt").SetValue(imp.GetICMS()->GetAliquotaICMSST());
            tributos("AliqIcms").SetValue(imp.GetICMS()->GetAliquota());
            tributos("BaseIcms").SetValue(imp.GetICMS()->GetBasePerc());
            tributos("ValorIcmsSt").SetValue(0.0);
            tributos("BaseCalculoSt").SetValue(0.0);
            tributos("Cst").SetValue(imp.GetICMS()->GetCST());
            tributos("Csosn").SetValue(imp.GetICMS()->GetCSOSN());
            tributos("Cfop").SetValue(imp.GetCFOP());
            pisCofins(imp.GetPIS()->GetCST(), imp.GetPIS()->GetAliquota(), imp.GetCOFINS()->GetCST(),
                      imp.GetCOFINS()->GetAliquota());
        } else {
            // No invoice to load rates on: the product register's values.
            const double aliqIpi = produto->GetAliqipi();
            const double valorIpi = produto->GetValoripi();
            tributos("AliqIpi").SetValue(aliqIpi);
            tributos("ValorIpi").SetValue(valorIpi);
            tributos("TipoCalculoIPI").SetValue(valorIpi > 0 && aliqIpi == 0 ? 0 : 1);
            tributos("CstIpi").SetValue(QString());
            tributos("AliqIss").SetValue(produto->GetAliqiss());
            tributos("AliqIcmsSt").SetValue(produto->GetPercicmssubstribsaida());
            tributos("AliqIcms").SetValue(produto->GetAliqicmsreg00());
            tributos("BaseIcms").SetValue(produto->GetBaseicmsreg00());
            tributos("ValorIcmsSt").SetValue(0.0);
            tributos("BaseCalculoSt").SetValue(0.0);
            tributos("Cst").SetValue(produto->GetCodtribut00());
            // The product may have no detail. CSOSN and the PIS/COFINS codes then start blank and
            // the rates at 0.
            tributos("Csosn").SetValue(detalhe ? detalhe->GetCodcsosn() : QString());
            // Only the first four characters of the header's CFOP are taken, so "5102001" would
            // give "5102".
            tributos("Cfop").SetValue(args_.CfopCabecalho.left(4));
            pisCofins(detalhe ? detalhe->GetPis_cst() : QString(), detalhe ? detalhe->GetAliqpis() : 0,
                      detalhe ? detalhe->GetCofins_cst() : QString(), detalhe ? detalhe->GetAliqcofins() : 0);
        }
    }
    cdsTributos->Post();
}

// Moves cdsTributos to the tax row of the current component. On true, tributos() refers to that
// row, which is what the callers rely on; on false the cursor must not be trusted. No current
// line, or a closed or empty dataset, gives false.
bool TFrmDetalhamentoDeKit::localizarTributo()
{
    const int id = linhaAtual();
    if (id < 0 || !cdsTributos->Active() || cdsTributos->IsEmpty())
        return false;
    return cdsTributos->Locate(QStringLiteral("Indice"), {id});
}

// Copies the current component's tax row into the fields. It is the opposite of PGravaTributo, and
// the validators that read the fields depend on it having run for the row. If no tax row is found,
// the fields keep what they show.
void TFrmDetalhamentoDeKit::PMostraTributos()
{
    if (!localizarTributo())
        return;
    auto numero = [this](TNumEdit* e, const char* c) { e->SetValue(tributos(c).AsFloat()); };
    auto texto = [this](QLineEdit* e, const char* c) { e->setText(tributos(c).AsString()); };
    numero(edtAliqIpi, "AliqIpi");
    numero(edtValorIpi, "ValorIpi");
    texto(edtCstIpi, "CstIpi");
    numero(edtAliqIss, "AliqIss");
    numero(edtAliqIcmsSt, "AliqIcmsSt");
    numero(edtAliqIcms, "AliqIcms");
    numero(edtBaseIcms, "BaseIcms");
    numero(edtValorIcmsSt, "ValorIcmsSt");
    numero(edtBaseCalculoSt, "BaseCalculoSt");
    texto(edtCst, "Cst");
    texto(edtCsosn, "Csosn");
    texto(edtCfop, "Cfop");
    texto(edtCfps, "Cfps");
    texto(edtCstPis, "CstPis");
    numero(edtAliqPis, "AliqPis");
    texto(edtCstCofins, "CstCofins");
    numero(edtAliqCofins, "AliqCofins");
}

// Pos is an index into kCamposTributoKit: 1 is AliqIpi, 2 ValorIpi, 12 Cfop. It is not range
// checked, and the callers pass bare numbers, so a name inserted in the middle of the table would
// send values to the wrong field. Without a tax row nothing is stored.
void TFrmDetalhamentoDeKit::PGravaTributo(int Pos, const QVariant& Valor)
{
    if (!localizarTributo())
        return;
    cdsTributos->Edit();
    tributos(kCamposTributoKit[Pos]).SetValue(Valor);
    cdsTributos->Post();
}

// Keeps the three IPI fields and the CST help button in the same state.
void TFrmDetalhamentoDeKit::habilitarIpi(bool Habilitar)
{
    for (QWidget* w : {static_cast<QWidget*>(edtAliqIpi), static_cast<QWidget*>(edtValorIpi),
                       static_cast<QWidget*>(edtCstIpi)})
        habilitarComRotuloKit(w, Habilitar);
    btnInfoCstIpi->setEnabled(Habilitar);
}

// Sets which tax fields the clerk may change, from the operation and the current component. It
// works on the current row, so it has to run again when the row changes, as FValidaTributos does
// for each one.
void TFrmDetalhamentoDeKit::PHabilitaTributos()
{
    // For a locked invoice item, or without components, the fields stay as they were.
    if (BloquearAlteracaoItemNF || !cdsKitItens->Active() || cdsKitItens->IsEmpty())
        return;
    // There may be no operation; the tests below check op first and then leave the fields tied to
    // it alone.
    const TCdoperc* op = operacao_.get();
    const QString tp = op ? op->GetTpoperacao() : QString();
    const bool ipi = op && (tp == QLatin1String("2") || op->GetIpi() == QLatin1String("S") ||
                            (tp == QLatin1String("B") && op->GetDevcmp() == QLatin1String("S")));
    if (ipi)
        habilitarIpi(true);
    if (op && op->GetSubstribmanual() == QLatin1String("S")) {
        // With manual substitution the three ST fields are closed first and opened again only if
        // the customer is cleared for it. Without manual substitution they are not touched.
        for (QWidget* w : {static_cast<QWidget*>(edtValorIcmsSt), static_cast<QWidget*>(edtBaseCalculoSt),
                           static_cast<QWidget*>(edtAliqIcmsSt)})
            habilitarComRotuloKit(w, false);
        if (regras().SubstituicaoManualLiberada(args_.CodCliente))
            for (QWidget* w : {static_cast<QWidget*>(edtValorIcmsSt), static_cast<QWidget*>(edtBaseCalculoSt),
                               static_cast<QWidget*>(edtAliqIcmsSt)})
                habilitarComRotuloKit(w, true);
    }
    // Sets the same IPI widgets as the operation test above, so the answer for the product is the
    // one that stands.
    PHabilitaIpiPorProduto(kitItens("Codprod").AsString());
    // ISS opens for operation types 1 and 4 that are not exempt, and only if the rules allow
    // editing. None of this depends on the component, so there is no branch that closes the field
    // for the next row.
    if (op && (tp == QLatin1String("1") || tp == QLatin1String("4")) && op->GetIsencaoiss() != QLatin1String("S")) {
        if (regras().IssEditavel())
            habilitarComRotuloKit(edtAliqIss, true);
    }
    if (op && QStringList{"2", "3", "4", "A", "B"}.contains(tp) && op->GetIcms() == QLatin1String("S")) {
        habilitarComRotuloKit(edtAliqIcms, true);
        habilitarComRotuloKit(edtBaseIcms, true);
    }
    for (QWidget* w : {edtCst, edtCfop, edtCsosn})
        habilitarComRotuloKit(w, true);
    // A nonzero value closes the PIS/COFINS fields, since preencherTributo fixed their content at
    // CST 09 and rate 0. The label shows only for the value 1.
    const bool mpDoBem = kitItens("MPdobem").AsInteger() != 0;
    lblMPdoBem->setVisible(kitItens("MPdobem").AsInteger() == 1);
    for (QWidget* w : {static_cast<QWidget*>(edtCstPis), static_cast<QWidget*>(edtAliqPis),
                       static_cast<QWidget*>(edtCstCofins), static_cast<QWidget*>(edtAliqCofins)})
        habilitarComRotuloKit(w, !mpDoBem);
    btnInfPisCofins->setEnabled(!mpDoBem);
}

// The operation goes along, possibly null, as the answer depends on it as well as on the product.
void TFrmDetalhamentoDeKit::PHabilitaIpiPorProduto(const QString& Codprod)
{
    habilitarIpi(regras().IpiEditavel(Codprod, operacao_.get()));
}

// ---- IPI -------------------------------------------------------------------

void TFrmDetalhamentoDeKit::PCalculaValorIpi()
{
    // The rate is stored first, then turned into a value over the whole quantity: 10 % on 2 kits
    // of 3 units at 50 is 10 % of 300, so 30. A refused rate leaves zero in the value field, and
    // that zero is what gets stored below.
    PGravaTributo(1, edtAliqIpi->Value());
    if (FValidaAliqIpi())
        edtValorIpi->SetValue(edtAliqIpi->Value() / 100 *
                              (kitItens("Precounit").AsFloat() * (quantidadeKit() * kitItens("Quantidade").AsFloat())));
    PGravaTributo(2, edtValorIpi->Value());
}

void TFrmDetalhamentoDeKit::PCalculaAliqIpi()
{
    // Must come before the check, because FValidaValorIpi reads the value from the tax row and not
    // from the field.
    PGravaTributo(2, edtValorIpi->Value());
    if (FValidaValorIpi()) {
        const double base = quantidadeKit() * kitItens("Precounit").AsFloat() * kitItens("Quantidade").AsFloat();
        // The reverse of PCalculaValorIpi: a value of 30 over a base of 300 gives 10 %. A base of
        // zero gives rate 0 and avoids the division.
        edtAliqIpi->SetValue(base == 0 ? 0 : edtValorIpi->Value() * 100 / base);
    }
    PGravaTributo(1, edtAliqIpi->Value());
}

// Brings the IPI of the components into line with a new number of kits, passed in Quantidade. It
// works on the stored rows only, so the fields show the result after the next PMostraTributos.
void TFrmDetalhamentoDeKit::PRecalculaIpi(double Quantidade)
{
    if (!cdsKitItens->Active() || cdsKitItens->IsEmpty())
        return;
    cdsKitItens->DisableControls();
    for (cdsKitItens->First(); !cdsKitItens->Eof(); cdsKitItens->Next()) {
        // A component without a tax row is skipped; continue still runs the loop's Next.
        if (!localizarTributo())
            continue;
        const double unit = kitItens("Precounit").AsFloat();
        cdsTributos->Edit();
        // By rate: 3 units, 2 kits, unit price 50 and 10 % give a value of 30. By value, 5 over a
        // unit price of 50 gives a rate of 10, and the number of kits plays no part.
        if (tributos("TipoCalculoIPI").AsInteger() == 1)
            tributos("ValorIpi").SetValue(kitItens("Quantidade").AsFloat() * Quantidade * unit *
                                          tributos("AliqIpi").AsFloat() / 100);
        else
            // By value: the rate follows, over the unit price alone.
            tributos("AliqIpi").SetValue(unit == 0 ? 0.0 : tributos("ValorIpi").AsFloat() * 100 / unit);
        cdsTributos->Post();
    }
    // The cursor ends on the first component, not on the one selected before.
    cdsKitItens->First();
    cdsKitItens->EnableControls();
}

// The rule itself lives in TDetalhamentoKitBO, which answers with the refusal text, empty meaning
// accepted. It is told whether the operation has Devcmp "S". A refusal zeroes both the rate and
// the value field, since each is derived from the other.
bool TFrmDetalhamentoDeKit::FValidaAliqIpi()
{
    const QString texto = TDetalhamentoKitBO::RecusaAliqIpi(
        edtAliqIpi->Value(), operacao_ && operacao_->GetDevcmp() == QLatin1String("S"));
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto);
    edtValorIpi->SetValue(0);
    edtAliqIpi->SetValue(0);
    edtAliqIpi->setFocus();
    return false;
}

// Checks the value stored in the tax row, so an edited field must be saved by PGravaTributo
// beforehand. Without a tax row there is nothing to refuse.
bool TFrmDetalhamentoDeKit::FValidaValorIpi()
{
    if (!localizarTributo())
        return true;
    const double valor = tributos("ValorIpi").AsFloat();
    // Price of the component over all kits: 2 kits of 3 units at 50 make 300. The row's own total
    // and quantity go along for the business rule to compare.
    const double total = quantidadeKit() * kitItens("Precounit").AsFloat() * kitItens("Quantidade").AsFloat();
    const QString texto = TDetalhamentoKitBO::RecusaValorIpi(valor, total, kitItens("Precototal").AsFloat(),
                                                             kitItens("Quantidade").AsFloat());
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto);
    edtAliqIpi->SetValue(0);
    edtValorIpi->SetValue(0);
    edtValorIpi->setFocus();
    return false;
}

// A filled code is checked by FRecusaCSTIPI; a blank one is accepted unless the IPI rate is above
// zero.
bool TFrmDetalhamentoDeKit::FValidaCstIpi()
{
    QString texto = edtCstIpi->text();
    if (!texto.trimmed().isEmpty()) {
        const QString recusa = FRecusaCSTIPI(conexao_, texto);
        if (!recusa.isEmpty())
            TMessageUtil::MostrarAlerta(recusa, edtCstIpi);
        // The text goes back into the field even when refused, so a change made to it during the
        // check is what the clerk sees.
        edtCstIpi->setText(texto);
        return recusa.isEmpty();
    }
    if (edtAliqIpi->Value() > 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CST do IPI não pode ficar em branco!"));
        edtCstIpi->setFocus();
        return false;
    }
    return true;
}

void TFrmDetalhamentoDeKit::btnInfPisCofinsClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("As informações referentes ao PIS/COFINS utilizam por padrão as configurações feitas no "
                       "cadastro de produtos.\rPara alterar a informação para um item da nota, clicar no campo "
                       "desejado e efetuar a alteração."));
}

// ---- percentages, ST, codes ------------------------------------------------

bool TFrmDetalhamentoDeKit::FValidaPercentual(TNumEdit* Campo, const QString& Nome, double Maximo)
{
    // Shared check for ISS, ICMS rate and ICMS base; Maximo is the highest percentage allowed. A
    // refused value is cleared and the field takes the focus, so callers need only pass the result
    // on.
    const QString mensagem = TDetalhamentoKitBO::RecusaPercentual(Campo->Value(), Nome, Maximo);
    if (!mensagem.isEmpty()) {
        TMessageUtil::MostrarAlerta(mensagem);
        Campo->clear();
        Campo->setFocus();
        return false;
    }
    return true;
}

bool TFrmDetalhamentoDeKit::FValidaAliqIcmsSt()
{
    // The ST value goes along because the rule judges the rate together with it; both fields must
    // show the same component.
    const QString texto = TDetalhamentoKitBO::RecusaAliqIcmsSt(edtAliqIcmsSt->Value(), edtValorIcmsSt->Value());
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto);
    edtAliqIcmsSt->clear();
    edtAliqIcmsSt->setFocus();
    return false;
}

bool TFrmDetalhamentoDeKit::FValidaValorIcmsSt()
{
    // A closed field is not judged, as the clerk could not correct it. A refused value stays in
    // the field, unlike a refused percentage.
    if (edtValorIcmsSt->isEnabled() && edtValorIcmsSt->Value() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor ICMS ST não pode ser menor que zero."));
        edtValorIcmsSt->setFocus();
        return false;
    }
    return true;
}

bool TFrmDetalhamentoDeKit::FValidaBaseIcmsSt()
{
    // Same rule as for the ST value: only an open field is checked, and zero is accepted.
    if (edtBaseCalculoSt->isEnabled() && edtBaseCalculoSt->Value() < 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Base ST não pode ser menor que zero."));
        edtBaseCalculoSt->setFocus();
        return false;
    }
    return true;
}

// The code comes from the caller, but ICMS rate and base come from the fields. PMostraTributos
// must therefore have loaded the same component, or the code is judged against another row's
// figures.
bool TFrmDetalhamentoDeKit::FValidaCst(const QString& Cst)
{
    const QString texto = regras().ErroCst(Cst, edtAliqIcms->Value(), edtBaseIcms->Value());
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto);
    edtCst->setFocus();
    return false;
}

bool TFrmDetalhamentoDeKit::FValidaCsosn()
{
    // A closed field passes whatever it holds, blank included.
    if (!edtCsosn->isEnabled())
        return true;
    const QString csosn = edtCsosn->text().trimmed();
    if (!csosn.isEmpty()) {
        // Padded to four digits before the lookup, so "102" is searched as "0102", and the field
        // shows the padded code.
        edtCsosn->setText(FStrZero(csosn, 4));
        if (!regras().CsosnCadastrado(edtCsosn->text())) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Código de CSOSN não cadastrado."));
            edtCsosn->clear();
            edtCsosn->setFocus();
            return false;
        }
        return true;
    }
    // Blank is acceptable unless the business rule makes CSOSN mandatory.
    if (TDetalhamentoKitBO::CsosnObrigatorio()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O campo CSOSN não pode ficar em branco."));
        edtCsosn->setFocus();
        return false;
    }
    return true;
}

// The code must be filled and belong to one of the two CFOPs of the invoice header. The focus is
// not set here: both SairCampoTributo and FValidaTributos move it to edtCfop on a refusal.
bool TFrmDetalhamentoDeKit::FValidaCfop(const QString& Cfop)
{
    if (Cfop.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("CFOP não pode ficar em branco."));
        return false;
    }
    if (TDetalhamentoKitBO::CfopDoCabecalho(Cfop, args_.CfopCabecalho, args_.CfopCabecalho2))
        return true;
    TMessageUtil::MostrarAlerta(
        QStringLiteral("CFOP inválido.\rInforme um CFOP que pertença aos CFOP´s do cabeçalho da nota."));
    return false;
}

bool TFrmDetalhamentoDeKit::FExigeCfps(const QString& Codprod)
{
    return regras().ExigeCfps(Codprod);
}

bool TFrmDetalhamentoDeKit::FValidaCfps()
{
    // The product decides whether CFPS matters; if it does not, the field passes unread.
    if (!FExigeCfps(kitItens("Codprod").AsString()))
        return true;
    // Both refusals fill the same text, so the message, the clearing and the focus are handled
    // once at the end.
    QString texto;
    const QString codigo = edtCfps->text().trimmed();
    if (codigo.isEmpty()) {
        texto = QStringLiteral("O código CFPS não pode ficar em branco.");
    } else {
        if (!regras().CfpsCadastrado(codigo))
            texto = QStringLiteral("O código CFPS e inválido.");
    }
    if (texto.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(texto);
    edtCfps->clear();
    edtCfps->setFocus();
    return false;
}

// Wraps the two fields in adapters so the shared PIS/COFINS validator can work on them. With
// ValidarAliquota false only the code is of interest, as on leaving the CST field; true includes
// the rate. A missing operation counts as one that generates PIS/COFINS.
bool TFrmDetalhamentoDeKit::FValidaPis(bool ValidarAliquota)
{
    TCampoEdit cst(edtCstPis);
    TCampoNumEdit aliquota(edtAliqPis);
    const bool naoGera = operacao_ && operacao_->GetNaogerapiscofins() == 1;
    return TValidaPisCofins(1).ValidaCSTPis(cst, aliquota, ValidarAliquota, naoGera, true, false);
}

// Counterpart of FValidaPis on the COFINS fields; keep the arguments of both calls in step.
bool TFrmDetalhamentoDeKit::FValidaCofins(bool ValidarAliquota)
{
    TCampoEdit cst(edtCstCofins);
    TCampoNumEdit aliquota(edtAliqCofins);
    const bool naoGera = operacao_ && operacao_->GetNaogerapiscofins() == 1;
    return TValidaPisCofins(1).ValidaCSTCofins(cst, aliquota, ValidarAliquota, naoGera, true, false);
}

// ---- leaving the fields ----------------------------------------------------

void TFrmDetalhamentoDeKit::SairCampoTributo(QWidget* Campo)
{
    // Leaving a field in general stores its value in the tax row, while the check runs only if
    // Enter was pressed. So a clerk can move away with the mouse without messages, and
    // FValidaTributos checks everything again at OK.
    const bool enter = UltimaTecla == VK_RETURN;
    bool ok = true;
    // Pads a code with zeros to its length, but leaves a blank one blank, since "000" would count
    // as a filled code.
    auto preenchido = [](QLineEdit* e, int n) {
        return e->text().trimmed().isEmpty() ? QString() : FStrZero(e->text().trimmed(), n);
    };
    if (Campo == edtAliqIpi) {
        if (enter)
            PCalculaValorIpi();
        // Forgets the key, so that the Enter handled here is not taken for another one when focus
        // next changes.
        UltimaTecla = 0;
    } else if (Campo == edtValorIpi) {
        // Enter derives the rate from the value; otherwise the value is stored and the rate stays
        // as it is.
        if (enter)
            PCalculaAliqIpi();
        else
            PGravaTributo(2, edtValorIpi->Value());
        UltimaTecla = 0;
    } else if (Campo == edtCstIpi) {
        PGravaTributo(3, edtCstIpi->text());
        // The comparison with the CFOP comes only after a valid CST, and being a mere warning it
        // does not change ok.
        if (enter && (ok = FValidaCstIpi()))
            avisarCstIpiCfopKit(edtCfop->text(), edtCstIpi->text());
        UltimaTecla = 0;
    } else if (Campo == edtAliqIss) {
        PGravaTributo(4, edtAliqIss->Value());
        // Any ISS rate from 0 to 100 % is a rate the service may carry.
        ok = !enter || FValidaPercentual(edtAliqIss, QString(), 100);
    } else if (Campo == edtAliqIcms) {
        PGravaTributo(6, edtAliqIcms->Value());
        ok = !enter || FValidaPercentual(edtAliqIcms, QStringLiteral("Alíquota de ICMS"), 100);
    } else if (Campo == edtBaseIcms) {
        // The ICMS base is treated as a percentage, not an amount, and its ceiling is 200 where
        // the rates stop at 100.
        PGravaTributo(7, edtBaseIcms->Value());
        ok = !enter || FValidaPercentual(edtBaseIcms, QStringLiteral("Base de ICMS"), 200);
    } else if (Campo == edtAliqIcmsSt) {
        PGravaTributo(5, edtAliqIcmsSt->Value());
        ok = !enter || FValidaAliqIcmsSt();
    } else if (Campo == edtValorIcmsSt) {
        PGravaTributo(8, edtValorIcmsSt->Value());
        ok = !enter || FValidaValorIcmsSt();
    } else if (Campo == edtBaseCalculoSt) {
        PGravaTributo(9, edtBaseCalculoSt->Value());
        ok = !enter || FValidaBaseIcmsSt();
    } else if (Campo == edtCst) {
        PGravaTributo(10, preenchido(edtCst, 3));
        ok = !enter || FValidaCst(edtCst->text());
    } else if (Campo == edtCsosn) {
        PGravaTributo(11, preenchido(edtCsosn, 4));
        ok = !enter || FValidaCsosn();
    } else if (Campo == edtCfop) {
        PGravaTributo(12, edtCfop->text());
        ok = !enter || FValidaCfop(edtCfop->text());
        // FValidaCfop reports the refusal but leaves the focus to its caller.
        if (!ok)
            edtCfop->setFocus();
    } else if (Campo == edtCfps) {
        ok = !enter || FValidaCfps();
    } else if (Campo == edtCstPis) {
        PGravaTributo(14, preenchido(edtCstPis, 2));
        // The code alone: the validator's answer tells nothing here.
        if (enter)
            FValidaPis(false);
    } else if (Campo == edtAliqPis) {
        // Here the rate counts too, so the validator's answer decides ok, unlike on leaving the
        // CST field.
        PGravaTributo(15, edtAliqPis->Value());
        ok = !enter || FValidaPis(true);
    } else if (Campo == edtCstCofins) {
        PGravaTributo(16, preenchido(edtCstCofins, 2));
        if (enter)
            FValidaCofins(false);
    } else if (Campo == edtAliqCofins) {
        PGravaTributo(17, edtAliqCofins->Value());
        ok = !enter || FValidaCofins(true);
    }
    // The outcome is left on the widget as a property, as this method returns nothing. It is true
    // also when no check ran.
    Campo->setProperty("validado", ok);
}

// ---- all components at OK --------------------------------------------------

bool TFrmDetalhamentoDeKit::FValidaTributos()
{
    // Walks the components and runs the field checks on each, stopping at the first refusal. The
    // cursor then stays on the component at fault, with its values in the fields, ready to be
    // corrected; only full success returns to the first row.
    try {
        // The tax tab comes to the front first, so the field that receives the focus is one the
        // clerk can see.
        pgcDetalhes->setCurrentWidget(tabTributos);
        for (cdsKitItens->First(); !cdsKitItens->Eof(); cdsKitItens->Next()) {
            // The checks read the edit fields, so these must be loaded from the row first. This
            // also places cdsTributos on the row that the tributos() calls below read.
            PMostraTributos();
            // The field at fault takes the focus, so the row's fields are
            // enabled as a click on the row would.
            PHabilitaTributos();
            // The || chain ends at the first refusal, so the clerk gets one message at a time. The
            // order of the calls is the order in which errors are reported.
            if (!FValidaAliqIpi() || !FValidaValorIpi() || !FValidaCstIpi() || !FValidaCsosn() ||
                !FValidaAliqIcmsSt() || !FValidaCst(tributos("Cst").AsString()))
                return false;
            if (!FValidaCfop(tributos("Cfop").AsString())) {
                edtCfop->setFocus();
                return false;
            }
            if (!FValidaCfps() || !FValidaPercentual(edtAliqIss, QString(), 100) ||
                !FValidaPercentual(edtAliqIcms, QStringLiteral("Alíquota de ICMS"), 100) ||
                !FValidaPercentual(edtBaseIcms, QStringLiteral("Base de ICMS"), 200) || !FValidaValorIcmsSt() ||
                !FValidaBaseIcmsSt())
                return false;
            // The focus goes to the CST field whether the code or the rate was refused.
            if (!FValidaPis(true)) {
                edtCstPis->setFocus();
                return false;
            }
            if (!FValidaCofins(true)) {
                edtCstCofins->setFocus();
                return false;
            }
        }
        cdsKitItens->First();
        return true;
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

// ---- into the items --------------------------------------------------------

void TFrmDetalhamentoDeKit::aplicarImpostos(TItem& Item, const TKititem& Componente)
{
    // Finds the tax row by the id of the current kit row, so the caller must stand on the
    // component that matches Item. Without a tax row the item keeps the taxes it already has.
    if (!cdsTributos->Active() || !cdsTributos->Locate(QStringLiteral("Indice"), {kitItens("id").AsInteger()}))
        return;
    // The tax objects are changed in place inside the item; the item must already have them, as
    // they are dereferenced unchecked.
    TImposto& imp = *Item.GetImpostos();
    imp.GetIPI()->SetAliquota(tributos("AliqIpi").AsFloat());
    imp.GetIPI()->SetValor(tributos("ValorIpi").AsFloat());
    imp.GetIPI()->SetCST(tributos("CstIpi").AsString());
    imp.GetISS()->SetAliquota(tributos("AliqIss").AsFloat());
    TICMS& icms = *imp.GetICMS();
    icms.SetAliquotaICMSST(tributos("AliqIcmsSt").AsFloat());
    icms.SetAliquota(tributos("AliqIcms").AsFloat());
    icms.SetBase(tributos("BaseIcms").AsFloat());
    icms.SetValorICMSST(tributos("ValorIcmsSt").AsFloat());
    icms.SetBaseICMSST(tributos("BaseCalculoSt").AsFloat());
    icms.SetCST(tributos("Cst").AsString());
    icms.SetCSOSN(tributos("Csosn").AsString());
    imp.SetCFOP(tributos("Cfop").AsString());
    // For a component with MPdoBem 1, CST 09 and rate 0 override whatever the tax row holds, for
    // PIS and COFINS alike.
    const bool mpDoBem = Componente.GetMPdoBem() == 1;
    imp.GetPIS()->SetCST(mpDoBem ? QStringLiteral("09") : tributos("CstPis").AsString());
    imp.GetPIS()->SetAliquota(mpDoBem ? 0 : tributos("AliqPis").AsFloat());
    imp.GetCOFINS()->SetCST(mpDoBem ? QStringLiteral("09") : tributos("CstCofins").AsString());
    imp.GetCOFINS()->SetAliquota(mpDoBem ? 0 : tributos("AliqCofins").AsFloat());
    // The CSOSN is also written to the product's detail, so whoever shares that product object
    // sees the change. The const on Componente does not prevent this, since the product is reached
    // through a pointer.
    if (Componente.GetProduto() && Componente.GetProduto()->GetProdutodetalhe())
        Componente.GetProduto()->GetProdutodetalhe()->SetCodcsosn(tributos("Csosn").AsString());
}
