/*
 * Shows five price choices as check boxes and converts them to and from the text kept for a user.
 * PSelecionaPrecos is the entry point: it sets the boxes from the current text, runs the dialog
 * modally and builds the new text through Texto(). The conversion itself lies in cadastroUsuarios,
 * and the two sides agree by position in a list of booleans.
 */
#include "access/cadastro_usuarios/screens/selecao_avulso.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "core/screens/dialogo_modal.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

TFSelecaoAvulso::TFSelecaoAvulso(QWidget* Pai) : QDialog(Pai)
{
    setObjectName(QStringLiteral("FSelecaoAvulso"));
    setWindowTitle(QStringLiteral("Seleção de Preços (PDV)"));
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("Precos"));
    // The order is the contract with PrecosDoTexto and TextoPrecos: index 0 is "Preço 1" and index
    // 4 is "Preço Custo". Reordering these rows would change which price a mark stands for.
    for (const char* p : {"Preço 1", "Preço 2", "Preço 3", "Preço 4", "Preço Custo"}) {
        auto* item = new QListWidgetItem(QString::fromUtf8(p), lista_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    auto botao = [this](const char* nome, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    QPushButton* marca = botao("BtMarca", "&Marca Todos");
    QPushButton* desmarca = botao("BtDesmarca", "&Desmarca Todos");
    QPushButton* ok = botao("BtOk", "&Ok");
    QPushButton* cancela = botao("BtCancela", "&Cancela");
    ok->setDefault(true);  // Enter clicks "&Ok"; Esc is the dialog's cancel
    connect(marca, &QPushButton::clicked, this, [this] { MarcarTodos(true); });
    connect(desmarca, &QPushButton::clicked, this, [this] { MarcarTodos(false); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lista_, 0, 0, 1, 2);
    layout->addWidget(marca, 1, 0);
    layout->addWidget(desmarca, 1, 1);
    layout->addWidget(ok, 2, 0);
    layout->addWidget(cancela, 2, 1);
}

void TFSelecaoAvulso::MarcarTodos(bool Valor)
{
    for (int i = 0; i < lista_->count(); ++i)
        lista_->item(i)->setCheckState(Valor ? Qt::Checked : Qt::Unchecked);
}

QString TFSelecaoAvulso::Texto() const
{
    QList<bool> precos;
    for (int i = 0; i < lista_->count(); ++i)
        precos << (lista_->item(i)->checkState() == Qt::Checked);
    return cadastroUsuarios::TextoPrecos(precos);
}

void TFSelecaoAvulso::PSelecionaPrecos(const QString& Atual, QString& Resultado)
{
    const QList<bool> precos = cadastroUsuarios::PrecosDoTexto(Atual);
    // value(i) gives false past the end of the list, so a short list leaves the remaining boxes
    // unchecked, and marks from an earlier call are overwritten.
    for (int i = 0; i < lista_->count(); ++i)
        lista_->item(i)->setCheckState(precos.value(i) ? Qt::Checked : Qt::Unchecked);
    // Set before the dialog runs, so a cancel returns the current choices rebuilt by Texto(), not
    // an empty string.
    Resultado = Texto();
    if (dialogoModal::executar(*this) == QDialog::Accepted)
        Resultado = Texto();
}
