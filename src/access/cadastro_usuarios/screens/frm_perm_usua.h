#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QTableWidget;
class TSQLConnection;

// A user the rights can be copied to, with its mark: "M" marked, "D" or
// blank not.
struct TMarcaPermissao {
    QString Marcador;
    QString Usuario;
};

// Marks, on the register's list of users, the ones its rights are copied to
// at its next save.
class TFrmPermUsua : public QDialog {
    Q_OBJECT
public:
    TFrmPermUsua(QWidget* Dono, TSQLConnection* Conexao);

    // Shows the list and returns when the dialog closes, the marks set.
    void PMostra(QList<TMarcaPermissao>& Dados);

    void AlternaLinha(int Linha);
    void MarcarTodos(bool Valor);
    QTableWidget* Grade() const { return grade_; }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    void mostrarLinha(int Linha);
    QTableWidget* grade_;
    QList<TMarcaPermissao>* dados_ = nullptr;
};
