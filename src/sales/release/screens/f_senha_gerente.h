#pragma once

#include "core/screens/frm_basico.h"

class QLineEdit;
class QPushButton;

// "Senha": asks for the password the caller expects; three wrong ones end
// the question with a refusal. Enter presses "&OK"; Esc and "&Cancel"
// refuse.
class TFSenhaGerente : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFSenhaGerente(const QString& Senha, QWidget* Pai = nullptr);
    ~TFSenhaGerente() override;

    // Shows the prompt modally; true only when it ended with "&OK" after the
    // right password.
    static bool FSolicitaSenha(const QString& Senha);

    QLineEdit* Password;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    void OKBtnClick();
    int Tentativas() const { return tentativas_; }

protected:
    bool TeclaEnter(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    QString senha_;
    int tentativas_ = 0;
    bool registrado_ = false;
};

// "Liberação": only collects a password and hands it back; the caller
// compares it with its own. "&Cancelar" hands back the cancel filler, which
// no typed password matches (the edit upper-cases what is typed, the filler
// ends in a lower-case letter); Esc hands back what was typed.
class TFSenhaLib : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFSenhaLib(QWidget* Pai = nullptr);
    ~TFSenhaLib() override;

    // The text handed back when the prompt is cancelled with its button.
    static const QString kPreenchimentoCancelado;

    // Shows the prompt modally and answers the text of the edit as the
    // prompt ended.
    static void PedeSenha(QString& Senha);

    QLineEdit* EdtSenha;
    QPushButton* btOkReceber;
    QPushButton* btCancReceber;

    void btCancReceberClick();

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool registrado_ = false;
};
