#pragma once

#include "access/biometria/biometria_cliente.h"
#include "core/screens/frm_basico.h"

#include <QByteArray>
#include <QString>
#include <memory>

class QLabel;
class QPushButton;
class TColecaoUsuarioBiometrico;
class TSQLConnection;

// "Senha biométrica": identifies a customer by fingerprint on the shared
// reader, either to find him (no customer expected) or to confirm that the
// person at the counter is the customer already chosen (CodClienteEsperado,
// the code zero-padded to 8 digits). Three failed attempts hand over to the
// manager release. The outcome is left in the check the caller hands over
// (access/biometria_cliente.h), or in the screen's own one.
class TFSenhaBiometrica : public TFrmBasico {
    Q_OBJECT
public:
    // Conexao: where the customers, their photos and the reader model are
    // read (not owned).
    explicit TFSenhaBiometrica(TSQLConnection* Conexao, QWidget* Pai = nullptr);
    ~TFSenhaBiometrica() override;

    // Shows the screen modally for the customer expected (empty: any); the
    // outcome goes to Verificacao (not owned; null: the screen's own check).
    static void Identifica(TSQLConnection* Conexao, const QString& CodClienteEsperado,
                           TVerificacaoBiometrica* Verificacao = nullptr, QWidget* Dono = nullptr);

    int Tentativas = 0;
    bool ClienteIdentificado = false;
    QString CodClienteEsperado;
    // The check this identification fills.
    TVerificacaoBiometrica& Verificacao() { return *verificacao_; }

    // Starts the reader and asks for a reading.
    void PVerificaLeitorBiometrico();
    // The reader's message after a reading: identifies the finger.
    void PVerificaSenhaBiometrica();
    std::unique_ptr<TColecaoUsuarioBiometrico> FRetornaClientesBiometria();
    void PCarregaImagem(const QByteArray& Foto);
    void PReativaLeitorBiometrico();
    // The manager release after the third failure; closes when released.
    void PInformaSenha();
    bool FVerificaSenhaAlcada();
    void btnBtOkClick();
    void btnBtCancelarClick();

    QLabel* ImgFotoCliente;
    QLabel* ImgAux;
    QLabel* imgCapturaDigital;
    QLabel* imgCapturaDigitalAux;
    QLabel* lblMensagem;
    QLabel* lblCodigoCliente;
    QLabel* lblNomeCliente;
    QPushButton* btnBtOk;
    QPushButton* btnBtCancelar;
    QPushButton* btnBtReativarLeitor;

protected:
    bool TeclaF2(int& Tecla) override;
    bool TeclaEsc(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;
    void closeEvent(QCloseEvent* Evento) override;

private:
    void MostraFotoEspera();
    void MostraDedoNaoReconhecido(bool NaoReconhecido);
    void FalhaTentativa(const QString& Aviso);
    void DesligaLeitor();

    TSQLConnection* conexao_;
    std::unique_ptr<TColecaoUsuarioBiometrico> candidatos_;
    bool leitorDesligado_ = false;
    TVerificacaoBiometrica propria_;
    TVerificacaoBiometrica* verificacao_ = &propria_;
};
