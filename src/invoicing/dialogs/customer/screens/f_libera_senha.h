#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Liberação com Senha": the release password or a manager's authorisation
// lets a billing go on.
class TFLiberaSenha : public QDialog {
    Q_OBJECT
public:
    explicit TFLiberaSenha(QWidget* Dono = nullptr);

    // Shows the dialog modally; true when released.
    static bool Liberar();

    QLabel* Label1;
    QLineEdit* EdSenha;
    QPushButton* BtSenhaAlcada;
    QPushButton* BtOk;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void confirma();
};

// A yes/no question with a title, a message and a "do not show again"
// box, all set by the caller ("Alerta").
class TfrmModalPerguntaGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TfrmModalPerguntaGenerica(QWidget* Dono = nullptr);

    void DefineLargura(int Largura) { setFixedWidth(Largura); }
    void DefineAltura(int Altura) { setFixedHeight(Altura); }
    void DefineTitulo(const QString& Titulo);
    void DefineMensagem(const QString& Mensagem);
    void DefineTextoCiente(const QString& Texto);
    bool Ciente() const;

    QLabel* LblTitulo;
    QLabel* LblTexto;
    QCheckBox* ChkCiente;
    QPushButton* BtOk;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* Evento) override;
};
