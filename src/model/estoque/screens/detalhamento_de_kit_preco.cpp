// Prices of the kit detail dialog: the kit price, its split over the
// components (with the unit discount and surcharge), the rounding left over,
// special prices and price legends, and the prices handed to the items.
#include "model/estoque/screens/detalhamento_de_kit.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/detalhamento_kit_bo.h"
#include "model/estoque/rateio_preco_kit.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/preco_bo.h"
#include "model/pedidos/kits/kitcab.h"
#include "model/pedidos/kits/kititem.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/precos/precosespeciais.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

#include <QLabel>
#include <QTableView>
#include <cmath>

// Price of the kit itself, under grade "0000", at the given level. kit_ is dereferenced unchecked,
// so callers test it first. Nivel travels by reference into precoBO, which is why PAlternaPreco
// stores the variable after the call and not the number it computed.
double TFrmDetalhamentoDeKit::precoKitNivel(int& Nivel)
{
    auto precos = precoBO::getInstancia(filial(), args_.TelaOrigem);
    // A sale type, when given, decides the price; a blank or all-space one falls through to the
    // current price of the level.
    if (!args_.TipoVenda.trimmed().isEmpty())
        return precos->RetornaPrecoTipoVenda(Nivel, args_.TipoVenda, kit_->GetCodprod(), QStringLiteral("0000"),
                                             false, false);
    return precos->RetornaPrecoAtual(Nivel, kit_->GetCodprod(), QStringLiteral("0000"), false, false);
}

// Works in three passes: price each component and sum the totals, let Rateia split the kit price
// over a copy of the rows, then let AjustaSobra place the rounding remainder. The rows are written
// back after the second and again after the third pass.
void TFrmDetalhamentoDeKit::PRateiaPreco(int Nivel, double Acrescimo, double Desconto, double Preco)
{
    if (!kit_ || !kit_->GetItens() || !cdsKitItens->Active())
        return;
    // The grid must not follow the cursor through the passes. Both ways out of this method, normal
    // and failed, switch the controls on again.
    cdsKitItens->DisableControls();
    try {
        auto precos = precoBO::getInstancia(filial(), args_.TelaOrigem);
        // While PAlternaPreco runs, AlternandoPreco is set and the component prices go by level,
        // even if the dialog was opened with a sale type.
        const bool porTipoVenda = !AlternandoPreco && !args_.TipoVenda.trimmed().isEmpty();
        const int tipoPreco = kit_->GetTipopreco();
        QString legenda = TDetalhamentoKitBO::LegendaPreco(Nivel, porTipoVenda);
        if (args_.OrigemDav && precosEspeciais_ && !LegendaPrecoEspecial.isEmpty())
            legenda = LegendaPrecoEspecial;
        // Has to be set before the loop, because PrecoDav receives the label's text as the legend
        // of the normal price.
        lblPreco->setText(legenda);

        double s1 = 0;
        cdsKitItens->First();
        while (!cdsKitItens->Eof()) {
            TKititem* comp = componente(kitItens("id").AsInteger());
            // Rows with lot or serial control are priced under grade "0000" in PrecoDav below, not
            // under the component's own grade.
            const bool loteOuSerie = kitItens("Lote").Value().toBool() || kitItens("Serie").Value().toBool();
            cdsKitItens->Edit();
            kitItens("Precounit")
                .SetValue(TDetalhamentoKitBO::PrecoComponente(*precos, Nivel, porTipoVenda, args_.TipoVenda, *comp,
                                                              loteOuSerie));
            if (tipoPreco == 1) {
                // Every row weighs the same: each gets 1/N of the kit price.
                kitItens("Precototal").SetValue(Preco);
                if (PrecoEspecialKit)
                    kitItens("TipoPreco").SetValue(QStringLiteral("E"));
            } else if (args_.OrigemDav) {
                const QString grade = loteOuSerie ? QStringLiteral("0000") : comp->GetCodgrade();
                const auto dav = regras().PrecoDav(kitItens("Precounit").AsFloat(), lblPreco->text(), Nivel, *comp,
                                                   grade, args_.TipoVenda.trimmed(), args_.CodCliente, tipoPreco);
                // The normal price must be saved before the next line overwrites Precounit;
                // aplicarPrecos reads PrecounitAux to show a special price as a discount.
                if (dav.GuardaPrecoNormal)
                    kitItens("PrecounitAux").SetValue(kitItens("Precounit").AsFloat());
                kitItens("Precounit").SetValue(dav.Precounit);
                kitItens("LegendaPreco").SetValue(dav.Legenda);
                kitItens("TipoPreco").SetValue(dav.TipoPreco);
                if (dav.Precoespecial > 0)
                    kitItens("Precoespecial").SetValue(dav.Precoespecial);
                // Computed after Precounit took the price from PrecoDav, so the total follows the
                // price really used: 3 units at 20 give 60.
                kitItens("Precototal").SetValue(kitItens("Quantidade").AsFloat() * kitItens("Precounit").AsFloat());
            }
            s1 += kitItens("Precototal").AsFloat();
            cdsKitItens->Post();
            cdsKitItens->Next();
        }
        lblPreco->setVisible(true);

        // The split runs over the rows as read; each row is written back.
        QList<rateioPrecoKit::TLinha> linhas;
        cdsKitItens->First();
        while (!cdsKitItens->Eof()) {
            linhas.append({kitItens("Quantidade").AsFloat(), kitItens("Precounit").AsFloat(),
                           kitItens("Precototal").AsFloat(), kitItens("Descunit").AsFloat(),
                           kitItens("Acresunit").AsFloat()});
            cdsKitItens->Next();
        }
        const auto gravaLinhas = [&] {
            cdsKitItens->First();
            for (const rateioPrecoKit::TLinha& l : linhas) {
                cdsKitItens->Edit();
                kitItens("Precounit").SetValue(l.Precounit);
                kitItens("Precototal").SetValue(l.Precototal);
                kitItens("Descunit").SetValue(l.Descunit);
                kitItens("Acresunit").SetValue(l.Acresunit);
                cdsKitItens->Post();
                cdsKitItens->Next();
            }
        };
        // The result is kept because AjustaSobra needs it later, once the price field has its
        // final value.
        const rateioPrecoKit::TResultado rateio =
            rateioPrecoKit::Rateia(linhas, tipoPreco, Preco, Desconto, Acrescimo);
        gravaLinhas();
        kitItens("Precototal").EditMask = MascaraValor;
        // With price type 0 the kit costs the sum of its components, so rows of 30 and 45 show 75
        // whatever Preco came in. Other types keep the price passed in.
        edtPreco->SetValue(tipoPreco == 0 ? s1 : Preco);
        // Discount and surcharge are per kit: price 100, discount 10 and surcharge 5 give 95, and
        // 3 kits give 285. edtQuantidadeChange repeats this formula, so change both together.
        edtTotalProduto->SetValue((edtPreco->Value() - edtDescUnitario->Value() + edtAcrescUnitario->Value()) *
                                  quantidadeKit());
        // Runs after edtPreco is set, since the remainder is measured against the price the field
        // holds.
        rateioPrecoKit::AjustaSobra(linhas, rateio, edtPreco->Value());
        gravaLinhas();
        cdsKitItens->First();
        cdsKitItens->EnableControls();
    } catch (const std::exception& e) {
        // The failure may have struck between Edit and Post; the half-made edit is dropped before
        // the cursor moves.
        if (cdsKitItens->State() != TClientDataSet::dsBrowse)
            cdsKitItens->Cancel();
        cdsKitItens->First();
        cdsKitItens->EnableControls();
        produto::FalharComClasse(QString(), e);
    }
}

// Steps through the price levels 0, 1, 2, 3 and back to 0, and splits the kit price of the new
// level with the current discount and surcharge.
void TFrmDetalhamentoDeKit::PAlternaPreco()
{
    if (!kit_)
        return;
    try {
        AlternandoPreco = true;
        int nivel = NivelPreco == 3 ? 0 : NivelPreco + 1;
        const double preco = precoKitNivel(nivel);
        PRateiaPreco(nivel, edtAcrescUnitario->Value(), edtDescUnitario->Value(), preco);
        // Stored only after the split succeeded, so a failure leaves the dialog on the former
        // level.
        NivelPreco = nivel;
        AlternandoPreco = false;
    } catch (const std::exception& e) {
        // Reset before the error is passed on, or later splits would go on ignoring the sale type.
        AlternandoPreco = false;
        produto::FalharComClasse(QString(), e);
    }
}

// Splits again with the values now in the fields. Until configurado_ is set it does nothing, so
// focus changes while the dialog is being built cause no split. edtDescUnitarioExit calls it as
// well, after a valid discount.
void TFrmDetalhamentoDeKit::edtPrecoExit()
{
    if (kit_ && configurado_)
        PRateiaPreco(NivelPreco, edtAcrescUnitario->Value(), edtDescUnitario->Value(), edtPreco->Value());
}

void TFrmDetalhamentoDeKit::edtDescUnitarioExit()
{
    // Only Enter confirms the discount; leaving the field by another key or the mouse neither
    // checks nor splits it.
    if (UltimaTecla != VK_RETURN)
        return;
    if (FValidaDesconto()) {
        edtPrecoExit();
        if (!edtAcrescUnitario->isEnabled())
            grdItensKit->setFocus();
    } else {
        edtDescUnitario->setFocus();
    }
}

// Only the total depends on the number of kits. The component rows hold values for one kit, so no
// new split is needed.
void TFrmDetalhamentoDeKit::edtQuantidadeChange()
{
    edtTotalProduto->SetValue(quantidadeKit() *
                              (edtPreco->Value() - edtDescUnitario->Value() + edtAcrescUnitario->Value()));
}

// Accepts a discount from 0 up to, but not including, the kit price: at 100, 99.99 passes and 100
// is refused. With a price of 0 even a discount of 0 is refused. A refused value is cleared here,
// while the focus is left to the caller.
bool TFrmDetalhamentoDeKit::FValidaDesconto()
{
    try {
        if (edtDescUnitario->Value() < 0) {
            TMessageUtil::MostrarAlerta(QStringLiteral("O desconto unitário não pode ser menor que zero."));
            edtDescUnitario->clear();
            return false;
        }
        if (edtDescUnitario->Value() >= edtPreco->Value()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O desconto unitário não pode ser maior ou igual ao valor do kit."));
            edtDescUnitario->clear();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        // No value is returned on this path, so FalharComClasse has to leave by throwing.
        produto::FalharComClasse(QString(), e);
    }
}

// Tells whether some component has a total of zero or less, stopping at the first. A closed
// dataset counts as having none. The clerk's row is restored afterwards, unlike in PRateiaPreco,
// which ends on the first row.
bool TFrmDetalhamentoDeKit::FExisteItemSemValor()
{
    if (!cdsKitItens->Active())
        return false;
    const int registro = cdsKitItens->RecNo();
    cdsKitItens->DisableControls();
    bool semValor = false;
    for (cdsKitItens->First(); !cdsKitItens->Eof(); cdsKitItens->Next())
        if (kitItens("Precototal").AsFloat() <= 0) {
            semValor = true;
            break;
        }
    cdsKitItens->SetRecNo(registro);
    cdsKitItens->EnableControls();
    return semValor;
}

// Adds the customer and the kit's price type to the caller's arguments. Legenda is an in-out
// argument, and kit_ must be set.
double TFrmDetalhamentoDeKit::FPrecoEspecial(QString& Legenda, const QString& Grade, double Preco,
                                             const TColPrecosespeciais* PrecosEspeciais, const QString& TipoVenda)
{
    return regras().PrecoEspecial(Legenda, Grade, Preco, PrecosEspeciais, TipoVenda, args_.CodCliente,
                                  kit_->GetTipopreco());
}

// Reads the current row of cdsKitItens, so the caller must stand on the component that Item
// represents. The row's values are set first; for a DAV, the special price may then replace some
// of them.
void TFrmDetalhamentoDeKit::aplicarPrecos(TItem& Item)
{
    const auto rp = [this](double v) { return FArredondaFormato(casasPreco_, v); };
    const double quantidade = kitItens("Quantidade").AsFloat();
    // Descunit and Acresunit cover the row's whole quantity here, while the item wants them per
    // unit: a discount of 6 over 3 units becomes 2.
    Item.SetDesconto(rp(FDivide(kitItens("Descunit").AsFloat(), quantidade)));
    Item.SetAcrescimo(rp(FDivide(kitItens("Acresunit").AsFloat(), quantidade)));
    Item.SetPrecoVenda(rp(kitItens("Precounit").AsFloat()));
    Item.SetTipoPreco(kitItens("TipoPreco").AsString());
    Item.SetPrecoEspecial(kitItens("Precoespecial").AsFloat());
    Item.SetLegendaPrecoUtilizado(kitItens("LegendaPreco").AsString());
    if (!args_.OrigemDav)
        return;
    // With price type 1 the special price belongs to the kit, so each component carries its own
    // share as special price, under the kit's legend.
    if (kit_->GetTipopreco() == 1) {
        if (precosEspeciais_ && !LegendaPrecoEspecial.isEmpty()) {
            Item.SetTipoPreco(QStringLiteral("E"));
            Item.SetPrecoEspecial(kitItens("Precounit").AsFloat());
            Item.SetLegendaPrecoUtilizado(LegendaPrecoEspecial);
        }
    } else if (Item.GetPrecoEspecial() > 0 && regras().PrecoEspecialComoDesconto() > 0) {
        // The special price shows as a discount on the normal price.
        const double normal = kitItens("PrecounitAux").AsFloat();
        Item.SetPrecoVenda(rp(normal));
        // Normal 50 and special 45 give price 50, discount 5, surcharge 0. Normal 45 and special
        // 50 give price 45, discount 0, surcharge 5. Both replace the discount and surcharge set
        // at the top.
        const double d = normal - kitItens("Precounit").AsFloat();
        Item.SetDesconto(d > 0 ? rp(d) : 0);
        Item.SetAcrescimo(d > 0 ? 0 : rp(std::fabs(d)));
    }
}
