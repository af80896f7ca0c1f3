#pragma once

#include <QDialog>
#include <QString>

class QRadioButton;
class QTableWidget;

// Copies the access rights of another user onto the user being edited.
class TFImportaPermissao : public QDialog {
    Q_OBJECT
public:
    TFImportaPermissao(QWidget* Dono, const QString& UsuarioDestino);

    QString UsuarioDestino;
    QString UsuarioOrigem;

    // Marks the row and takes its user as the source.
    void MarcaLinha(int Linha);
    // "&OK": asks, then copies in one transaction.
    void BtOkClick();
    QTableWidget* Grade() const { return grade_; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    QTableWidget* grade_;
    QRadioButton* todosModulos_;
};
