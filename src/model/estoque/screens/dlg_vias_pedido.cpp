/*
 * Asks the clerk for a number of copies in a small modal form and hands the answer back as text.
 * Registrar stores a callback under TPerguntaVias; a call to it builds a fresh box, runs it, and
 * gives the text on OK or no value otherwise.
 */
#include "model/estoque/screens/dlg_vias_pedido.h"

#include "core/screens/dialogo_modal.h"
#include "model/estoque/documentos/dm_imprime_pedido.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

TDlgViasPedido::TDlgViasPedido(QWidget* Pai) : QDialog(Pai), edVias_(new QLineEdit(QStringLiteral("1"), this))
{
    setWindowTitle(QStringLiteral("Informe o número de vias do pedido"));
    edVias_->setObjectName(QStringLiteral("EdVias"));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("No. Vias: "), edVias_);
    layout->addRow(botoes);
}

void TDlgViasPedido::Registrar()
{
    Registro<TPerguntaVias>::registrar([]() -> std::optional<QString> {
        TDlgViasPedido dlg;
        if (dialogoModal::executar(dlg) != QDialog::Accepted)
            return std::nullopt;
        // The field has no validator, so the text can be empty or not a number.
        return dlg.EdVias()->text();
    });
}
