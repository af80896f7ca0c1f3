#pragma once

#include "core/interface/cadastro_digitais.h"
#include "core/screens/frm_basico.h"

#include <QString>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TColecaoUsuarioBiometrico;
class TCustomConnection;
class TSenhaBiometrica;

// "Cadastro de Digitais": enrols and tests the three fingerprint templates of
// one user or, in customer mode, one customer, on the program's shared
// reader. A finger that already belongs to someone else on file is refused.
// The screen stores nothing: it hands the templates back to the register
// that called it, which saves them with its own record.
class TCadDigitais : public TFrmBasico {
    Q_OBJECT
public:
    // Conexao: where the people already enrolled are read (not owned).
    explicit TCadDigitais(TCustomConnection* Conexao, QWidget* Pai = nullptr);
    ~TCadDigitais() override;

    // Shows the screen for the person of that key (login name, or customer
    // code in customer mode) holding the templates Atuais, and answers the
    // templates to keep: the reader's after a successful enrolment or test
    // that was not refused as a duplicate, otherwise Atuais.
    static TDigitais PCadastraDigitais(TCustomConnection* Conexao, const TDigitais& Atuais, const QString& Chave,
                                       bool ModoCliente, QWidget* Dono = nullptr);

    bool ModoCliente = false;

    // The buttons (F3, F4, F2).
    void BtnCadastrarClick();
    void BtnTestarClick();
    void PReativaLeitor();
    // The reader's message after each operation.
    void PAtualizaStatus(const QString& Mensagem);
    // Refuses the templates now on the reader when they belong to someone on
    // file: tells the user and raises ECapturaInterrompida.
    void PVerificaDuplicidade();

    QLabel* LbMensagem;
    QLabel* LbNumLeitores;
    QLabel* LbLeitorAtual;
    QPlainTextEdit* MeNumSerie;
    QPushButton* BtnCadastrar;
    QPushButton* BtnTestar;
    QPushButton* BtReativarLeitor;
    QPushButton* BtnOK;

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaF3(int& Tecla) override;
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void Prepara(const TDigitais& Atuais, const QString& Chave);
    void FCarregaDigitaisCadastradas();
    void HabilitaBotoes(bool Habilitar);
    void DesligaLeitor();

    TCustomConnection* conexao_;
    QString chave_;
    std::unique_ptr<TColecaoUsuarioBiometrico> candidatos_;
    // A duplicate was refused after the last operation asked for.
    bool duplicadaRecusada_ = false;
};

// The enrolment as the registers reach it (ICadastroDigitais), on the main
// window's connection; registered at start-up. A customer's enrolment
// activates the reader first.
class TCadastroDigitaisTela : public ICadastroDigitais {
public:
    bool LeitorDisponivel() const override;
    TDigitais Cadastra(QWidget* Dono, const QString& Chave, bool ModoCliente, const TDigitais& Atuais) override;
};
