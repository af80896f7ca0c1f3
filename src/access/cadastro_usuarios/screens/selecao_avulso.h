#pragma once

#include <QDialog>

class QListWidget;

// Which of the four sale prices and the cost price a user may change.
class TFSelecaoAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFSelecaoAvulso(QWidget* Pai = nullptr);

    // Shows the choices of Atual ("1/3/C" style); Resultado receives the
    // checked prices in normal form, built again after OK.
    void PSelecionaPrecos(const QString& Atual, QString& Resultado);
    void MarcarTodos(bool Valor);
    QString Texto() const;

private:
    QListWidget* lista_;
};
