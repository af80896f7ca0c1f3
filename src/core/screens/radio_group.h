#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A titled group of radio buttons laid out in columns, read and set by the
// index of the chosen item (-1: none), as the screens' option groups are.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& Titulo, const QStringList& Itens, int Colunas = 1, QWidget* Pai = nullptr);

    int ItemIndex() const;
    void SetItemIndex(int Indice);
    int Count() const { return static_cast<int>(botoes_.size()); }
    QRadioButton* Botao(int Indice) const { return botoes_.value(Indice); }
    void AdicionarItem(const QString& Texto);

signals:
    void escolhaMudou(int Indice);

private:
    QButtonGroup* grupo_;
    QList<QRadioButton*> botoes_;
    int colunas_;
};
