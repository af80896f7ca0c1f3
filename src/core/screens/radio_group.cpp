#include "core/screens/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& Titulo, const QStringList& Itens, int Colunas, QWidget* Pai)
    : QGroupBox(Titulo, Pai), grupo_(new QButtonGroup(this)), colunas_(std::max(Colunas, 1))
{
    new QGridLayout(this);
    for (const auto& item : Itens)
        AdicionarItem(item);
    connect(grupo_, &QButtonGroup::idToggled, this, [this](int id, bool marcado) {
        if (marcado)
            emit escolhaMudou(id);
    });
}

void TRadioGroup::AdicionarItem(const QString& Texto)
{
    auto* botao = new QRadioButton(Texto, this);
    const int i = static_cast<int>(botoes_.size());
    const int linhas = 5;
    static_cast<QGridLayout*>(layout())->addWidget(botao, colunas_ > 1 ? i % linhas : i, colunas_ > 1 ? i / linhas : 0);
    grupo_->addButton(botao, i);
    botoes_ << botao;
}

int TRadioGroup::ItemIndex() const
{
    return grupo_->checkedId();
}

void TRadioGroup::SetItemIndex(int Indice)
{
    if (Indice >= 0 && Indice < botoes_.size()) {
        botoes_.at(Indice)->setChecked(true);
    } else if (auto* b = grupo_->checkedButton()) {
        grupo_->setExclusive(false);
        b->setChecked(false);
        grupo_->setExclusive(true);
    }
}
