#pragma once

#include "access/biometria/senha_biometrica.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class IDispositivoBiometrico;
class TCustomConnection;
class TSQLConnection;

// The program's fingerprint reader: the operations of TSenhaBiometrica run on
// a fingerprint device reached through its driver. DefineOperacao only
// records the operation; it runs each time a finger is placed on the open
// device (OnCaptura first, which may stop it with ECapturaInterrompida, then
// the operation, then OnMensagem), so a pending
// operation repeats at every capture until the enrolment's last step, or a
// full set of templates, turns it into a check.
class TLeitorBiometrico : public TSenhaBiometrica {
public:
    // Owns the device; its captures come to PCapturou from now on.
    explicit TLeitorBiometrico(std::unique_ptr<IDispositivoBiometrico> Dispositivo);
    ~TLeitorBiometrico() override;

    int IdDispositivo() override;
    int NumeroDispositivo() override;
    QString RetornaVersao() override;
    bool Disponivel() override;
    bool AtivaLeitor() override;
    bool DesativaLeitor() override;
    std::unique_ptr<TUsuarioBiometrico> IdentificaUsuario(const TColecaoUsuarioBiometrico& Candidatos) override;
    QString RetornaTemplate() override;

    // A finger was placed: runs the pending operation on its capture. A
    // failure of the operation is raised after OnMensagem was told. The
    // device's captures that arrive through the event loop show such a
    // failure in the standard error box.
    void PCapturou();

    IDispositivoBiometrico* Dispositivo() const { return dispositivo_.get(); }

private:
    QString PassoCadastro();
    QString Conferencia();
    QString Leitura();
    QString Captura();

    std::unique_ptr<IDispositivoBiometrico> dispositivo_;
};

// The one reader of the program, shared by every screen that uses one. It is
// created by the first screen that needs it, from the installation's reader
// model (PARACAD.ModeloLeitorDigital, trimmed: "0" or "1" a reader, anything
// else none); the device comes from the installation settings
// (LeitorBiometrico). It lives until the program ends.
namespace leitorBiometrico {

// The reader; nullptr while none was created.
TSenhaBiometrica* Atual();
// The reader, created now when there is none and the model asks for one;
// nullptr when the model or the installation names no reader. A device that
// cannot be set up raises "Erro ao inicializar leitor biométrico. ...".
TSenhaBiometrica* Cria(const QString& Modelo);
// The installation's reader model as it stands now: PARACAD.ModeloLeitorDigital
// trimmed, read on the connection given; empty when the column, the row or
// the read is missing.
QString ModeloConfigurado(TSQLConnection* Conexao);
// Puts a reader in place (tests, and the program's start); nullptr takes the
// current one away and frees it.
void Define(std::unique_ptr<TSenhaBiometrica> Leitor);

// The people the reader identifies among and the customers' photos, read on
// the connection given (TDigitaisDao).
std::unique_ptr<TColecaoUsuarioBiometrico> UsuariosComDigitais(TCustomConnection* Conexao, const QString& Exceto = {},
                                                               bool SomenteGerentes = false);
std::unique_ptr<TColecaoUsuarioBiometrico> ClientesComDigitais(TCustomConnection* Conexao, bool PorNome);
std::optional<QByteArray> FotoCliente(TCustomConnection* Conexao, const QString& CodCliente);

}  // namespace leitorBiometrico
