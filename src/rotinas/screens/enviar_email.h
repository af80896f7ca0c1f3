#pragma once

#include "core/rede/config_mail.h"
#include "core/screens/frm_basico.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;
class TRadioGroup;
class TSQLConnection;

// "Formulário de Configuração e Envio de E-mails": where the installation
// sets how the program sends e-mail ("ConfigMail.ini"), and the engine other
// screens drive to send one: they fill edtPara, edtAssunto, mmMensagem and
// the attachments (Anexos, or the one path of lblAnexo) and call Enviar.
// It sends by SMTP, or hands the message to the desktop's mail program.
class TfEnviarEmail : public TFrmBasico {
    Q_OBJECT
public:
    // Conexao: the main window's connection (none: the registered one).
    explicit TfEnviarEmail(QWidget* Pai = nullptr, TSQLConnection* Conexao = nullptr);
    ~TfEnviarEmail() override;

    // Sends the filled message by the chosen option; non-zero on success.
    // With Levantar failures raise, without they are shown.
    int Enviar(bool Levantar);
    int EnviarSMTP(bool Levantar);
    // Raises "Email não foi enviado!" on every failure.
    int EnviarMAPI(bool Levantar);

    // Shows the form modally on Conta's values and writes them back on OK;
    // the file is never read nor written. True on OK.
    static bool ConfigurarConta(TConfigEmail& Conta);

    void CarregarConfiguracao();
    // The checks of saving, in order; false (warning shown) at the first
    // that fails.
    bool ValidarConfiguracao();
    void SalvarConfiguracao();
    static bool ValidarEmail(const QString& Email);
    // The memo as plain text for the desktop's mail program.
    QString TextoMensagem() const;
    QString TabelaParaTexto() const;

    // Buttons and switches.
    void btnSalvarClick();
    void btnLimparClick();
    void btnTestarClick();
    void chkAutenticadoClick();
    void openvioClick();
    void chkProvedorClick();
    void btnInfoProvedorClick();
    // Changing tabs: false when the configuration tab must stay.
    bool PodeTrocarAba();

    QStringList Anexos;
    // The text of the plain part an SMTP message with files carries beside
    // its HTML body (empty by default).
    QString TextoAlternativo;
    bool ModoConta = false;

    QTabWidget* PageControl;
    QWidget* tsConfiguracao;
    QWidget* tsEnvio;
    QLineEdit* edtNomeEmpresa;
    QLineEdit* edtDe;
    QLineEdit* edtSMTP;
    QCheckBox* chkAutenticado;
    QWidget* pnlAutenticacao;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    TRadioGroup* openvio;
    QCheckBox* chkSSL;
    QCheckBox* chkProvedor;
    QPushButton* btnInfoProvedor;
    QLabel* lblDe;
    QLineEdit* edtPara;
    QLineEdit* edtAssunto;
    QTextEdit* mmMensagem;
    QPushButton* btnTestar;
    QLabel* lblAguarde;
    QPushButton* btnSair;
    QPushButton* btnSalvar;
    QPushButton* btnLimpar;
    QLabel* lblAnexo;

    bool TeclaEnter(int& Tecla) override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    void montarTela();
    void atualizarLinhaDe();
    void habilitarOpcaoEnvio();
    void mostrarContaNaTela(const TConfigEmail& Conta);
    TConfigEmail contaDaTela() const;
    bool avisar(const QString& Texto, QWidget* Controle);
    bool validarCampoAoSair(QWidget* Campo);
    int falhar(bool Levantar, const QString& Texto);

    TSQLConnection* conexao_;
    bool utilizaNFe_ = false;
    bool utilizaNFSe_ = false;
    bool utilizaNFCe_ = false;
    bool utilizaSAT_ = false;
    int abaAtual_ = 0;
    bool trocandoAba_ = false;
};
