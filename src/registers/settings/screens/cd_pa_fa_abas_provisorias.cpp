// TEMPORARY: plain stand-ins for the tabs built elsewhere, one bare control
// per catalogue parameter of the tab so that the load and the save run,
// until those tabs are merged in (this file then goes).
#include "registers/settings/catalogo_parametros_faturamento.h"
#include "registers/settings/screens/cd_pa_fa.h"
#include "registers/settings/screens/cd_pa_fa_montagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// Walks the whole catalogue and builds a control for each parameter whose Aba matches, in
// catalogue order. A page passed in must not have a layout yet, because Qt keeps the first layout
// set on a widget. Without one, the new page has no parent and the caller places it.
QWidget* abasProvisoriasPagina(TMontagemCdPaFa& M, int Aba, QWidget* Pagina = nullptr)
{
    using catalogoFat::TTipo;
    auto* pagina = Pagina ? Pagina : new QWidget;
    auto* grade = new QGridLayout(pagina);
    int i = 0;
    for (const catalogoFat::TParametro& p : catalogoFat::Parametros()) {
        if (p.Aba != Aba)
            continue;
        const QString nome = catalogoFat::Texto(p.Controle);
        QWidget* w = nullptr;
        switch (p.Tipo) {
        case TTipo::SN:
        case TTipo::UmZero:
        case TTipo::Marca:
            w = M.Caixa(nome);
            // Caixa has already set the catalogue caption; this puts the control's name in its
            // place.
            static_cast<QCheckBox*>(w)->setText(nome);
            break;
        case TTipo::Indice:
        case TTipo::IndiceTexto:
        case TTipo::Letras:
            // Each item's text equals its own index, so a value read by index and one read by text
            // agree.
            w = M.Opcoes(nome, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
            break;
        default:
            w = M.Campo(nome, 0, 80);
            break;
        }
        // Three controls to a row. The counter moves only for parameters of this tab, so skipped
        // ones leave no gap: the fifth match has i = 4 and goes to row 1, column 1.
        grade->addWidget(w, i / 3, i % 3);
        ++i;
    }
    return pagina;
}

}  // namespace

QWidget* TFCdPaFa::montarAbaOutros()
{
    return abasProvisoriasPagina(*montagem_, catalogoFat::abaOutros);
}

QWidget* TFCdPaFa::montarAbaCliente()
{
    return abasProvisoriasPagina(*montagem_, catalogoFat::abaCliente);
}

QWidget* TFCdPaFa::montarAbaNotasFiscais()
{
    return abasProvisoriasPagina(*montagem_, catalogoFat::abaNotasFiscais);
}

QWidget* TFCdPaFa::montarAbaIntegracaoB2B()
{
    return abasProvisoriasPagina(*montagem_, catalogoFat::abaIntegracaoB2B);
}

void TFCdPaFa::montarAbaPrecoSemImposto(QVBoxLayout*)
{
}
